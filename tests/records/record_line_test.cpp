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

#include "common/clock.h"
#include "records/game_record.h"
#include "records/game_records.h"
#include "records/record_date.h"
#include "state/game_shape.h"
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

// Whether two readings of a line agree: the same six fields or none.
::testing::AssertionResult same_fields(std::string_view line, const char* what,
                                       const std::optional<RecordFields>& read,
                                       const std::optional<RecordFields>& rule) {
    if (read.has_value() != rule.has_value()) {
        return ::testing::AssertionFailure() << "\"" << shown(line) << "\": the " << what << " "
                                             << (read ? "reads" : "refuses") << " it";
    }
    if (read && (read->name != rule->name || read->date != rule->date ||
                 read->level != rule->level || read->time_trial != rule->time_trial ||
                 read->score != rule->score || read->hint_delay != rule->hint_delay)) {
        return ::testing::AssertionFailure()
               << "\"" << shown(line) << "\": the " << what << " reads \"" << shown(read->name)
               << "\", \"" << shown(read->date) << "\", " << read->level << ", " << read->time_trial
               << ", " << read->score << ", " << read->hint_delay;
    }
    return ::testing::AssertionSuccess();
}

// Whether the reader and the rules read `line` alike: the same six fields or
// none, both by the reading rules alone and with the values a game can leave,
// and the same raw name or none.
::testing::AssertionResult reads_by_the_rules(std::string_view line) {
    ::testing::AssertionResult syntax = same_fields(line, "reading rules", read_record_syntax(line),
                                                    test::reference_record_syntax(line));
    if (!syntax)
        return syntax;
    ::testing::AssertionResult fields =
        same_fields(line, "reader", read_record_fields(line), test::reference_record_fields(line));
    if (!fields)
        return fields;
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
        "1000",     "1",         "20",       "-26",      "\"-21\"junk", "5 5",      "٣",
        "21",       "-27",       "60",       "65",       "1280",        "1281"};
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
    const std::vector<std::string> dates = {"\"03-14-1998\"",
                                            "\"3-4-2021\"",
                                            "03-14-1998",
                                            " \"03-14-1998\" ",
                                            "\"03-14-1998\"x",
                                            "\"\"",
                                            "",
                                            "\"03,14,1998\"",
                                            "\"2\"0\"",
                                            "\"03-14-1998",
                                            "3\"",
                                            "x\"03-14-1998\"",
                                            "\"12-31-1968\"",
                                            "\"1-1-1969\"",
                                            "\"12-31-9999\"",
                                            "\"02-30-9999\""};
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

// Lines whose every field is readable but whose values no game leaves: each is
// a damaged line, which every view skips, and its values are not believed.
TEST(RecordLine, ValuesNoGameLeavesMakeADamagedLine) {
    struct Case {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"level 0, which no menu has", "\"Ann\",\"03-14-2024\",0,#FALSE#,800,30"},
        {"level 21", "\"Ann\",\"03-14-2024\",21,#FALSE#,800,30"},
        {"group 7", "\"Ann\",\"03-14-2024\",-27,#FALSE#,800,30"},
        {"level 32767", "\"Ann\",\"03-14-2024\",32767,#FALSE#,800,30"},
        {"level -32768", "\"Ann\",\"03-14-2024\",-32768,#FALSE#,800,30"},
        {"a negative score", "\"Ann\",\"03-14-2024\",5,#FALSE#,-1,30"},
        {"score -32768", "\"Ann\",\"03-14-2024\",5,#TRUE#,-32768,30"},
        {"a Ten Problem score above ten perfect problems",
         "\"Ann\",\"03-14-2024\",5,#FALSE#,1281,30"},
        {"a Ten Problem score of 32767", "\"Ann\",\"03-14-2024\",5,#FALSE#,32767,30"},
        {"hint delay -5", "\"Ann\",\"03-14-2024\",5,#FALSE#,800,-5"},
        {"hint delay 0", "\"Ann\",\"03-14-2024\",5,#FALSE#,800,0"},
        {"hint delay 7, no menu item", "\"Ann\",\"03-14-2024\",5,#FALSE#,800,7"},
        {"hint delay 65", "\"Ann\",\"03-14-2024\",5,#FALSE#,800,65"},
        {"hint delay 999", "\"Ann\",\"03-14-2024\",5,#FALSE#,800,999"},
        {"year 9999", "\"Ann\",\"12-31-9999\",5,#FALSE#,800,30"},
        {"year 2263", "\"Ann\",\"01-01-2263\",5,#FALSE#,800,30"},
        {"year 1968", "\"Ann\",\"12-31-1968\",5,#FALSE#,800,30"},
        {"year 0001", "\"Ann\",\"01-01-0001\",5,#FALSE#,800,30"},
        {"year 9999 mended by hand", "Ann,3-4-9999,5,#true#,800,30"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(read_record_syntax(c.line).has_value()) << c.what << ": the fields read";
        EXPECT_FALSE(read_record_fields(c.line).has_value()) << c.what;
        GameRecord record;
        EXPECT_FALSE(parse_record_line(c.line, record)) << c.what;
    }
}

// Every value a finished game can leave reads back as it was written: every
// Level menu code, every Hint Delay menu delay, the least and most of each kind
// of game, the first and last days of the years the clock can say, and today.
// (tests/play plays the best games there are and reads their lines back too.)
TEST(RecordLine, EveryValueAGameLeavesReadsBack) {
    const std::string today = format_record_date(SystemClock().today());
    const std::vector<std::string> dates = {today,        "12-31-1969", "01-01-1970",
                                            "03-14-1998", "02-29-2024", "04-12-2262",
                                            "12-31-2262", "02-30-2024"};  // the last undated
    const std::pair<bool, std::int16_t> scores[] = {{false, 0}, {false, 1270}, {false, 1280},
                                                    {true, 0},  {true, 1280},  {true, 32767}};
    int lines = 0;
    for (int position = 0; position < kLevelCodeCount; ++position) {
        for (const HintDelayItem& hint : kHintDelays) {
            for (const auto& [time_trial, score] : scores) {
                for (const std::string& date : dates) {
                    const GameRecord written{
                        .name = "Ann Lee",
                        .date = date,
                        .level = static_cast<std::int16_t>(level_code_at_position(position)),
                        .time_trial = time_trial,
                        .score = score,
                        .hint_delay = hint.seconds};
                    std::string line = format_record_line(written);
                    line.resize(line.size() - 2);  // without CR LF
                    GameRecord read;
                    ASSERT_TRUE(parse_record_line(line, read)) << line;
                    EXPECT_EQ(read, written) << line;
                    ++lines;
                }
            }
        }
    }
    EXPECT_EQ(lines, 46 * 13 * 6 * 8);
}

}  // namespace
}  // namespace mz
