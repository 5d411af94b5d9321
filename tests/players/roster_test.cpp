// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The roster read at start-up: which names the sign-in list offers, in which
// order, and when the file is no score file at all.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "player_test_files.h"
#include "players/name_text.h"
#include "players/sign_in.h"

namespace mz {
namespace {

using test::make_record;
using test::read_file;
using test::scan_all;
using test::TempDir;
using test::write_file;

const std::string kAnnLine = "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30\r\n";
const std::string kBobLine = "\"Bob\",\"03-14-1998\",-3,#TRUE#,250,1000\r\n";

// The roster by its definition: every record of the file read whole, each name
// once in the order of its first record, names the game cannot append again
// left out.
std::vector<std::string> roster_by_definition(const std::string& path) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const GameRecord& record : scan_all(path)) {
        if (name_fits_record_line(record.name) && !has_control_character(record.name) &&
            is_valid_utf8(record.name) && seen.insert(record.name).second) {
            names.push_back(record.name);
        }
    }
    return names;
}

class RosterTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string path = dir.file("fmath.txt");
};

TEST_F(RosterTest, OffersEachNameOnceFromItsFirstRecordAndOnlyNamesThatCanBeAppended) {
    const std::string tail = ",\"03-14-1998\",5,#FALSE#,1130,30\r\n";
    write_file(path,
               "\xEF\xBB\xBF" + kAnnLine +                             // a byte-order mark: Ann Lee
                   "\"Zed\",\"03-14-1998\",6,#FALSE#,broken,30\r\n" +  // no record: not yet Zed
                   std::string(2, '\0') + kBobLine +                   // zero bytes: Bob
                   "\"Kim\tLee\"" + tail +                             // a tab: not offered
                   "Say \"Hi\"" + tail +                               // a quote: not offered
                   "\"Ren\x81\"" + tail +                 // a C1 control in Windows-1252
                   std::string(1, '\0') + "Amy" + tail +  // a zero byte in the name
                   "\"Ren\xe9\x65\"" + tail +             // Renée in Windows-1252
                   "\"Zed\"" + tail +                     // now a record: Zed
                   "\"Ren\xc3\xa9\x65\"" + tail +         // Renée in UTF-8: listed already
                   "  " + kAnnLine +                      // listed already
                   "\"ann lee\"" + tail);
    const std::vector<std::string> expected = {"Ann Lee", "Bob", "Renée", "Zed", "ann lee"};
    const FileRead<std::vector<std::string>> read = read_roster(path);
    EXPECT_EQ(read.value, expected);
    EXPECT_TRUE(read.file.ok);
    EXPECT_EQ(roster_by_definition(path), expected);

    AppState state;
    state.data_file_path = path;
    const RosterLoad load = load_roster(state);
    EXPECT_TRUE(load.file.ok);
    EXPECT_FALSE(load.not_a_score_file);
    EXPECT_EQ(state.roster_names, expected);
}

// The roster settles most lines by their raw first field; it must still agree
// with reading every record whole, whatever mixture of spellings, damage and
// repeats the file holds.
TEST_F(RosterTest, AgreesWithReadingEveryRecordWhole) {
    std::vector<std::string> spellings = {
        "\"Ann Lee\"",
        "\"ann lee\"",
        "Ann Lee",
        "  \"Ann Lee\" ",
        "\"Ren\xe9\x65\"",
        "\"Ren\xc3\xa9\x65\"",
        "Ren\xe9\x65",
        "\"Ann Lee\"junk",
        "\"Zo\xeb\"",
        "\"Zo\xc3\xab\"",
        "\"Kim\tLee\"",
        "\"Ren\x81\"",
        "\xEF\xBB\xBF\"Bob\"",
        "\"Bob\"",
        "Bob ",
        "\"\"",
        "\"Maximilian Alexander Smith-Jones\"",
        "\"Maximilian Alexandra Smith-Jones\"",  // differs in the middle only
        "\"12345678\"",
        "\"1234567812345678\"",
        "\"12345678123456781\"",
    };
    // Many players of every name length, so that the names fill more than
    // one table and some share their first and last bytes.
    for (int i = 0; i < 400; ++i) {
        spellings.push_back("\"P" + std::string(std::size_t(i % 37), '-') + std::to_string(i) +
                            std::string(std::size_t(i % 5), '+') + "\"");
    }
    const char* const rests[] = {
        ",\"03-14-1998\",5,#FALSE#,1130,30",
        ",\"03-14-1998\",5,#FALSE#,11x0,30",  // broken
        ",\"03-14-1998\",-21,#true#,900,1000",
        ",\"03-14-1998\",5,#FALSE#",  // too short
    };
    std::string content;
    unsigned state = 7;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        const unsigned draw = state >> 8;
        // The first spellings (the tricky ones) come up as often as all the
        // generated names together.
        const std::size_t spelling =
            draw % 2 == 0 ? (draw / 2) % 21 : (draw / 2) % spellings.size();
        content += spellings[spelling] + rests[(draw / 4096) % std::size(rests)] +
                   ((draw / 16384) % 5 == 0 ? "\n" : "\r\n");
        if ((draw / 65536) % 97 == 0)
            content += std::string(1, '\0');
    }
    write_file(path, content);
    const std::vector<std::string> expected = roster_by_definition(path);
    ASSERT_GE(expected.size(), 300u);
    EXPECT_EQ(read_roster(path).value, expected);
}

// A file that holds bytes but not one record: the game says so instead of
// quietly showing an empty list, and leaves the file as it is.
TEST_F(RosterTest, AFileWithoutAnyRecordIsToldApartFromAnEmptyOne) {
    const auto utf16 = [](const std::string& text, bool big_endian) {
        std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : text) {
            if (big_endian)
                out += '\0';
            out += c;
            if (!big_endian)
                out += '\0';
        }
        return out;
    };
    struct Case {
        const char* what;
        std::optional<std::string> content;  // nullopt: no file at all
        bool not_a_score_file;
        std::vector<std::string> roster;
    };
    const std::string unlisted = "\"Kim\tLee\",\"03-14-1998\",5,#FALSE#,1130,30\r\n";
    const std::vector<Case> cases = {
        {"UTF-16, little-endian", utf16(kAnnLine + kBobLine, false), true, {}},
        {"UTF-16, big-endian", utf16(kAnnLine + kBobLine, true), true, {}},
        {"CR-only line ends",
         "\"Ann "
         "Lee\",\"03-14-1998\",5,#FALSE#,1130,30\r\"Bob\",\"03-14-1998\",-3,#TRUE#,250,1000\r",
         true,
         {}},
        {"a letter in the file's place", "Dear parents,\r\nthe trip is on Monday.\r\n", true, {}},
        {"blank lines only", "\r\n\r\n", true, {}},
        {"empty", "", false, {}},
        {"missing, so made empty", std::nullopt, false, {}},
        {"records of a name that cannot be listed", unlisted, false, {}},
        {"a UTF-8 byte-order mark and records", "\xEF\xBB\xBF" + kAnnLine, false, {"Ann Lee"}},
        {"records after junk", "Dear parents,\r\n" + kBobLine, false, {"Bob"}},
    };
    for (const Case& c : cases) {
        std::remove(path.c_str());
        if (c.content)
            write_file(path, *c.content);
        AppState state;
        state.data_file_path = path;
        state.roster_names = {"left over"};
        const RosterLoad load = load_roster(state);
        EXPECT_TRUE(load.file.ok) << c.what << ": " << load.file.reason;
        EXPECT_EQ(load.not_a_score_file, c.not_a_score_file) << c.what;
        EXPECT_EQ(state.roster_names, c.roster) << c.what;
        EXPECT_EQ(read_file(path), c.content.value_or("")) << c.what;
    }
}

TEST_F(RosterTest, AnUnusableFileIsAFailureNotAStrangeFile) {
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);  // a folder named fmath.txt
    AppState state;
    state.data_file_path = path;
    const RosterLoad load = load_roster(state);
    EXPECT_FALSE(load.file.ok);
    EXPECT_EQ(load.file.reason, std::strerror(EISDIR));
    EXPECT_FALSE(load.not_a_score_file);
}

}  // namespace
}  // namespace mz
