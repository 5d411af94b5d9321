// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one reader of a record line reads eight bytes at a time and every number's
// digits at once; here it is held to the reading rules written out plainly
// (support/record_line_reference.h) on lines bent every way a hand edit, a torn
// write or a prank can bend them.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "records/game_record.h"
#include "records/game_records.h"
#include "support/record_line_reference.h"

namespace mz {
namespace {

std::string shown(std::string_view line) {
    std::string out;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Whether the reader and the rules read `line` alike: the same six fields or
// none, and the same raw name or none.
::testing::AssertionResult reads_by_the_rules(std::string_view line) {
    const std::optional<RecordFields> read = read_record_fields(line);
    const std::optional<RecordFields> rule = test::reference_record_fields(line);
    if (read.has_value() != rule.has_value()) {
        return ::testing::AssertionFailure()
               << "\"" << shown(line) << "\": the reader " << (read ? "reads" : "refuses") << " it";
    }
    if (read && (read->name != rule->name || read->date != rule->date ||
                 read->level != rule->level || read->time_trial != rule->time_trial ||
                 read->score != rule->score || read->hint_delay != rule->hint_delay)) {
        return ::testing::AssertionFailure()
               << "\"" << shown(line) << "\": read as \"" << shown(read->name) << "\", \""
               << shown(read->date) << "\", " << read->level << ", " << read->time_trial << ", "
               << read->score << ", " << read->hint_delay;
    }
    std::string_view raw;
    const bool has_raw = read_raw_name(line, raw);
    const std::optional<std::string_view> rule_raw = test::reference_raw_name(line);
    if (has_raw != rule_raw.has_value() || (has_raw && raw != *rule_raw))
        return ::testing::AssertionFailure() << "\"" << shown(line) << "\": raw name differs";
    return ::testing::AssertionSuccess();
}

// Numbers of every length round the eight bytes read at once, with signs,
// leading zeros, blanks, quotes and the edges of 16 bits, at every place in the
// line: the last field reaches the line's end, where fewer than eight bytes
// remain.
TEST(RecordLine, NumbersReadAsTheRulesReadThem) {
    const std::vector<std::string> numbers = {
        "0",        "5",         "-5",       "05",       "-0",          "+5",       "",
        "-",        "--5",       "5-",       "5.5",      "1e3",         "0x1F",     "12x4",
        "32767",    "32768",     "-32768",   "-32769",   "99999",       "65535",    "123456",
        "0032767",  "00032768",  "-0032768", "00000012", "000000012",   "99999999", "999999999",
        "-9999999", "-99999999", " 5",       "5 ",       "\t-17\t",     "\"30\"",   "\"3\"0",
        "1000",     "1",         "20",       "-26",      "\"-21\"junk", "5 5",      "٣"};
    const std::vector<std::string> names = {"\"Ann\"", "\"Ann Lee\"", "\"Priya Khan 2\"", "A",
                                            "\"\""};
    int lines = 0;
    for (const std::string& name : names) {
        for (const std::string& a : numbers) {
            for (const std::string& b : numbers) {
                const std::string line = name + ",\"03-14-1998\"," + a + ",#FALSE#," + b + "," + a;
                EXPECT_TRUE(reads_by_the_rules(line));
                EXPECT_TRUE(reads_by_the_rules(name + ",\"03-14-1998\",5,#TRUE#," + a + "," + b));
                lines += 2;
            }
        }
    }
    EXPECT_GT(lines, 15000);
}

// Lines put together from bent pieces, then sometimes torn at any place, so that
// every field also ends near the line's end and lines shorter than eight bytes
// come up.
TEST(RecordLine, BentAndTornLinesReadAsTheRulesReadThem) {
    std::mt19937 random(20260314);
    const auto pick = [&](const std::vector<std::string>& from) -> const std::string& {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const std::vector<std::string> before = {"",
                                             "",
                                             "",
                                             " ",
                                             "\t ",
                                             std::string(1, '\0'),
                                             std::string("\0\0 ", 3),
                                             "\xEF\xBB\xBF",
                                             "\xEF\xBB\xBF \xEF\xBB\xBF",
                                             "\xEF\xBB",
                                             "x"};
    const std::vector<std::string> names = {"\"Ann\"",
                                            "\"Ann Lee\"",
                                            "\"Zo\xC3\xAB\"",
                                            "\"Ren\xE9\"",
                                            "\"\"",
                                            "\"1234567\"",
                                            "\"12345678\"",
                                            "\"123456789\"",
                                            "\"A,B\"",
                                            "\"Ann\"x",
                                            "\"Ann",
                                            "Ann Lee",
                                            "Ann Lee  ",
                                            "O\"Neil",
                                            "",
                                            "\"Sixteen chars!!!\"",
                                            "\"Seventeen chars!!\"",
                                            "\"a\"b\""};
    const std::vector<std::string> dates = {
        "\"03-14-1998\"",  "\"3-4-2021\"", "03-14-1998", " \"03-14-1998\" ",
        "\"03-14-1998\"x", "\"\"",         "",           "\"03,14,1998\"",
        "\"2\"0\"",        "\"03-14-1998", "3\"",        "x\"03-14-1998\""};
    const std::vector<std::string> numbers = {
        "5",   "-21",   "05",     "1130",      "30",   "1000",  "-0", "+5",      "",
        " 7 ", "32768", "-32768", "000000030", "12x4", "\"5\"", "-",  "99999999"};
    const std::vector<std::string> flags = {
        "#FALSE#", "#TRUE#",     "#false#", "#True#",   "#MAYBE#",   "TRUE",         " #TRUE#",
        "#TRUE# ", "\"#TRUE#\"", "#TRUE",   "#FALSE#x", "\x03TRUE#", "#TRU\xC3\x89#"};
    for (int i = 0; i < 60000; ++i) {
        std::string line = pick(before) + pick(names);
        const std::vector<std::string> rest = {pick(dates), pick(numbers), pick(flags),
                                               pick(numbers), pick(numbers)};
        const std::size_t fields =
            chance(90) ? 5 : std::uniform_int_distribution<std::size_t>(0, 7)(random);
        for (std::size_t f = 0; f < fields; ++f)
            line += "," + (f < rest.size() ? rest[f] : pick(numbers));
        if (chance(20))
            line.resize(std::uniform_int_distribution<std::size_t>(0, line.size())(random));
        ASSERT_TRUE(reads_by_the_rules(line)) << "line " << i;
    }
}

// Games kept after a failed save go out before a newer one, in the order played,
// and nothing after the first game that cannot be written: the next try starts there.
TEST(GameRecordsInOrder, WritesUpToTheFirstFailureAndSaysWhy) {
    const std::vector<GameRecord> games = {{"Ann Lee", "03-14-1998", 1, false, 500, 30},
                                           {"Ann Lee", "03-14-1998", 2, false, 600, 30},
                                           {"Ann Lee", "03-14-1998", 3, true, 700, 30}};
    struct Case {
        int fail_at;  // the append that fails (0: none)
        std::size_t written;
    };
    for (const Case c : {Case{0, 3}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
        std::vector<GameRecord> file;
        int tried = 0;
        const AppendedInOrder appended = append_in_order(games, [&](const GameRecord& game) {
            if (++tried == c.fail_at)
                return FileResult{false, "No space left on device"};
            file.push_back(game);
            return FileResult{};
        });
        EXPECT_EQ(appended.written, c.written) << c.fail_at;
        EXPECT_EQ(appended.file.ok, c.fail_at == 0);
        EXPECT_EQ(appended.file.reason, c.fail_at == 0 ? "" : "No space left on device");
        EXPECT_EQ(file, std::vector<GameRecord>(games.begin(), games.begin() + c.written));
        EXPECT_EQ(tried, c.fail_at == 0 ? 3 : c.fail_at) << "nothing tried after a failure";
    }
}

}  // namespace
}  // namespace mz
