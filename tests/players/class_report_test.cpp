// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/class_report.h"

#include <gtest/gtest.h>
#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/translate.h"
#include "player_test_files.h"
#include "players/line_reader.h"
#include "players/score_summary.h"
#include "records/record_date.h"
#include "state/level_code.h"
#include "support/test_catalogues.h"

namespace mz {
namespace {

using test::TempDir;

// Zoë's twelve Level 3 games: the first two are her best and drop out of the
// last ten, whose average (1099.0, "calculator") is a rank below that of all
// twelve (1124.2, "math pro").
constexpr int kZoeScores[12] = {1250, 1250, 1000, 1100, 1150, 1050,
                                1100, 1120, 1080, 1130, 1160, 1100};

// The day the reports are made on: Zoë's last game, 2024-04-12.
const std::int32_t kReportDay = day_number(
    std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::April, std::chrono::day{12}});

std::string zoe_day(int game) {
    return "04-" + std::string(game < 9 ? "0" : "") + std::to_string(game + 1) + "-2024";
}

// A class's file: a name with a comma, a Unicode name, one stored in
// Windows-1252 (0xE9 is "é"), a name holding a quote (only an unquoted field
// can), game levels, functions and groups of both kinds, dates that are no
// day, two damaged lines (no six fields; a level the game has not) and a
// blank line.
std::string class_file() {
    std::string file =
        "\"Lee, Ann\",\"03-14-2024\",5,#FALSE#,1000,30\r\n"
        "\"Ren\xE9\",\"12-01-2023\",-23,#FALSE#,950,15\r\n"
        "this line is damaged\r\n"
        "\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\",\"03-15-2024\",-12,#TRUE#,410,1000\r\n";
    for (int game = 0; game < 12; ++game) {
        file += "\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\",\"" + zoe_day(game) + "\",3,#FALSE#," +
                std::to_string(kZoeScores[game]) + ",30\r\n";
    }
    file +=
        "\"Ann\",\"01-01-2024\",0,#FALSE#,900,30\r\n"
        "\r\n"
        "O\"Neil,\"01-02-2024\",1,#FALSE#,500,30\r\n"
        "\"Lee, Ann\",\"02-29-2024\",5,#FALSE#,800,30\r\n"
        "\"Lee, Ann\",\"03,14,2024\",2,#TRUE#,200,1000\r\n"
        "\"Ren\xE9\",\"13-45-2023\",-7,#FALSE#,700,20\r\n";
    return file;
}

struct FieldCase {
    std::string_view field;
    std::string_view csv;
};

TEST(ClassReport, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
    const FieldCase cases[] = {
        {"Ann Lee", "Ann Lee"},
        {"", ""},
        {"Lee, Ann", "\"Lee, Ann\""},
        {"O\"Neil", "\"O\"\"Neil\""},
        {"\"", "\"\"\"\""},
        {"a\rb", "\"a\rb\""},
        {"a\nb", "\"a\nb\""},
        {"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"},
        {"a;b 'c'", "a;b 'c'"},
    };
    for (const FieldCase& c : cases) {
        std::string out = "x,";
        append_csv_field(out, c.field);
        EXPECT_EQ(out, "x," + std::string(c.csv)) << c.field;
    }
}

// Names a pupil could plant in the shared file: a formula a spreadsheet would run,
// escape sequences a terminal would obey (OSC 52 writes the clipboard, CSI 2J
// clears the screen), and the other control bytes. Each is read from a real file
// line and must reach the CSV as exactly `cell` and the report as `shown`.
struct HostileName {
    std::string_view line_name;  // the name field as it stands in the line
    std::string_view cell;       // the CSV cell
    std::string_view shown;      // the report's name line
};

TEST(ClassReport, HostileNamesReachNeitherSpreadsheetNorTerminalAsCommands) {
    const std::string_view fffd = "\xEF\xBF\xBD";
    const auto r = [&](std::string_view before, std::string_view after) {
        return std::string(before) + std::string(fffd) + std::string(after);
    };
    const std::string osc52 = r("", "]52;c;ZXZpbA==") + std::string(fffd) + "Ann";
    const std::string tab = r("", "Tab");
    const std::string cr = r("", "CR");
    const std::string nul = r("A", "B");
    const std::string bel = r("Bell", "");
    const std::string csi = r("A", "2J");  // C1 CSI, U+009B
    const std::string del = r("A", "");
    const HostileName cases[] = {
        {"\"=cmd|' /C calc'!A0\"", "\"'=cmd|' /C calc'!A0\"", "=cmd|' /C calc'!A0"},
        {"\"+1+2\"", "\"'+1+2\"", "+1+2"},
        {"\"-2+3\"", "\"'-2+3\"", "-2+3"},
        {"\"@SUM(A1)\"", "\"'@SUM(A1)\"", "@SUM(A1)"},
        {"\"=1,2\"", "\"'=1,2\"", "=1,2"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\"", "=HYPERLINK(\"x\")"},
        {"\"\x1B]52;c;ZXZpbA==\x07"
         "Ann\"",
         osc52, osc52},
        {"\"\tTab\"", tab, tab},
        {"\"\rCR\"", cr, cr},
        {std::string_view("\"A\0B\"", 5), nul, nul},
        {"\"Bell\x07\"", bel, bel},
        {"\"A\xC2\x9B"
         "2J\"",
         csi, csi},
        {"\"A\x7F\"", del, del},
        // A name that is no formula stays as it is; a quote is doubled, as RFC 4180 asks.
        {"O\"Neil", "\"O\"\"Neil\"", "O\"Neil"},
        {"\"Ann = Lee-Smith\"", "Ann = Lee-Smith", "Ann = Lee-Smith"},
        {"\"'quoted\"", "'quoted", "'quoted"},
        {"\"Zo\xC3\xAB\"", "Zo\xC3\xAB", "Zo\xC3\xAB"},
        // A direction override cannot turn the report's text after the name around.
        {"\"Zed \xE2\x80\xAEgnihtemos\"", "Zed \xE2\x80\xAEgnihtemos",
         "\xE2\x81\xA8Zed \xE2\x80\xAEgnihtemos\xE2\x81\xA9"},
    };
    for (const HostileName& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.line_name)));
        TempDir dir;
        const std::string path = dir.file("fmath.txt");
        test::write_file(path, std::string(c.line_name) + ",\"03-14-2024\",5,#FALSE#,900,30\r\n");
        std::string csv;
        const ClassRead read = write_records_csv(path, [&](std::string_view p) { csv += p; });
        ASSERT_TRUE(read.result) << read.result.reason;
        EXPECT_EQ(read.records, 1);
        EXPECT_EQ(csv, std::string(kCsvHeader) + std::string(c.cell) +
                           ",2024-03-14,Level 5,Ten Problem Game,900,30\r\n");
        ClassReport report;
        ASSERT_TRUE(read_class_report(path, report).result);
        std::string text;
        write_class_report(report, "", kReportDay, [&](std::string_view p) { text += p; });
        // The name stands in the class table's row and over the player's block, as
        // text both times; no control character reaches the terminal anywhere.
        const std::string shown(c.shown);
        const std::size_t row = text.find('\n', text.find("\nName ") + 1) + 1;
        EXPECT_EQ(text.substr(row, shown.size() + 2), shown + "  ") << text;
        const std::size_t block = text.find("\n\n", text.find("days ago."));
        EXPECT_EQ(text.substr(block, text.find("\n  Games:") - block), "\n\n" + shown);
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char byte) {
            return byte != '\n' && static_cast<unsigned char>(byte) < 0x20;
        }));
    }
}

TEST(ClassReport, DatesThatNameNoDayAreCellsOfTextToo) {
    const FieldCase cases[] = {
        {"=1+1", "\"'=1+1\""},          {"-5-2024", "\"'-5-2024\""},
        {"@now", "\"'@now\""},          {"+03-14-2024", "\"'+03-14-2024\""},
        {"\x1B[2J", "\xEF\xBF\xBD[2J"}, {"03-14-24", "03-14-24"},
    };
    for (const FieldCase& c : cases) {
        std::string csv;
        append_csv_record(csv, test::make_record("Ann", 1, false, 900, 30, std::string(c.field)));
        EXPECT_EQ(csv, "Ann," + std::string(c.csv) + ",Level 1,Ten Problem Game,900,30\r\n")
            << c.field;
    }
    // The numbers are the game's own and stay numbers, a negative one too (no
    // formula): a spreadsheet sorts and adds them.
    std::string csv;
    append_csv_record(csv, test::make_record("Ann", -3, true, -5, -1, "03-14-2024"));
    EXPECT_EQ(csv, "Ann,2024-03-14,Function 3,Time Trial Game,-5,-1\r\n");
}

TEST(ClassReport, CsvWithAByteOrderMarkOnlyWhenAskedAndNeverAlone) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    test::write_file(path, "\"Zo\xC3\xAB\",\"03-14-2024\",5,#FALSE#,900,30\r\n");
    const std::string rows = "Zo\xC3\xAB,2024-03-14,Level 5,Ten Problem Game,900,30\r\n";
    std::string plain;
    std::string marked;
    EXPECT_TRUE(write_records_csv(path, [&](std::string_view p) { plain += p; }).result);
    EXPECT_TRUE(write_records_csv(
                    path, [&](std::string_view p) { marked += p; }, CsvByteOrderMark::with)
                    .result);
    EXPECT_EQ(plain, std::string(kCsvHeader) + rows);
    EXPECT_EQ(marked, "\xEF\xBB\xBF" + std::string(kCsvHeader) + rows);
    // A file that cannot be read gives no output, not even the mark.
    bool wrote = false;
    EXPECT_FALSE(write_records_csv(
                     dir.file("missing.txt"), [&](std::string_view) { wrote = true; },
                     CsvByteOrderMark::with)
                     .result);
    EXPECT_FALSE(wrote);
}

// Damaged, blank and over-long lines at known places: each line is counted once,
// and the first ten skipped ones are named by their numbers, an over-long line
// among them in its place (the line reader passes over it unseen).
TEST(ClassReport, SkippedLinesAreNamedByNumberAndEveryLineIsCounted) {
    const std::string game = "\"Ann\",\"03-14-2024\",5,#FALSE#,900,30\r\n";
    const std::string too_long(kMaxRecordLineBytes + 1, 'x');
    std::string file = game +                                           // 1
                       "garbage\r\n" +                                  // 2 damaged
                       "  \r\n" +                                       // 3 blank
                       game +                                           // 4
                       too_long + "\r\n" +                              // 5 too long
                       "\"Ann\",\"03-14-2024\",0,#FALSE#,900,30\r\n" +  // 6 no such level
                       game;                                            // 7
    for (int line = 8; line <= 19; ++line)
        file += "\"Ann\",\"03-14-2024\",5,#MAYBE#,900,30\n";  // damaged
    file += too_long;                                         // 20 too long, no line end
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    test::write_file(path, file);

    using Why = SkippedLine::Why;
    const std::vector<SkippedLine> listed = {
        {2, Why::damaged},  {5, Why::too_long}, {6, Why::damaged},  {8, Why::damaged},
        {9, Why::damaged},  {10, Why::damaged}, {11, Why::damaged}, {12, Why::damaged},
        {13, Why::damaged}, {14, Why::damaged}};
    ClassReport report;
    const ClassRead reads[] = {
        read_class_report(path, report),
        write_records_csv(path, [](std::string_view) {}),
    };
    for (const ClassRead& read : reads) {
        ASSERT_TRUE(read.result) << read.result.reason;
        EXPECT_EQ(read.lines, 20);
        EXPECT_EQ(read.records, 3);
        EXPECT_EQ(read.damaged_lines, 14);
        EXPECT_EQ(read.blank_lines, 1);
        EXPECT_EQ(read.long_lines, 2);
        EXPECT_EQ(read.skipped_lines(), 16);
        EXPECT_EQ(read.listed_skipped, listed);
    }

    // Few skipped lines are all named, the over-long one at the end too.
    test::write_file(path, game + too_long + "\n\n" + game + "x\n" + too_long);
    const ClassRead few = write_records_csv(path, [](std::string_view) {});
    EXPECT_EQ(few.lines, 6);
    EXPECT_EQ(few.listed_skipped, (std::vector<SkippedLine>{
                                      {2, Why::too_long}, {5, Why::damaged}, {6, Why::too_long}}));
    EXPECT_EQ(skipped_line_text({7, Why::damaged}), "line 7: damaged, skipped");
    EXPECT_EQ(skipped_line_text({12, Why::too_long}), "line 12: too long, skipped");
    EXPECT_EQ(more_skipped_lines_text(5), "and 5 more");
}

// A file with bytes but no line the game reads as a record is no score file, by
// the sign-in list's rule: the report and the CSV say so as for a file they
// cannot open, and write nothing. An empty file is a score file without games; a
// line on a level the game has not holds values no game leaves, so it is no record.
TEST(ClassReport, AFileWithBytesButNoRecordIsNoScoreFile) {
    const struct {
        std::string bytes;
        bool score_file;
    } cases[] = {
        {std::string(300, '\0'), false},
        {std::string(100, '\0') + "\n" + std::string(100, '\0'), false},
        {"\r\n\r\n", false},
        {"\xEF\xBB\xBF", false},
        {std::string("\xFF\xFE\"\0A\0\"\0,\0", 10), false},  // UTF-16
        {std::string(kMaxRecordLineBytes + 1, '\0'), false},
        {"", true},
        {"\"Ann\",\"03-14-2024\",0,#FALSE#,900,30\r\n", false},
    };
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes.substr(0, 20)));
        test::write_file(path, c.bytes);
        bool wrote = false;
        const ClassRead csv = write_records_csv(path, [&](std::string_view) { wrote = true; });
        ClassReport report;
        const ClassRead read = read_class_report(path, report);
        for (const ClassRead& r : {csv, read}) {
            EXPECT_EQ(r.result.ok, c.score_file);
            EXPECT_EQ(r.result.reason,
                      c.score_file ? "" : "not a score file (no line of it holds a game)");
            EXPECT_EQ(r.records, 0);
        }
        EXPECT_EQ(wrote, c.score_file);
    }
}

TEST(ClassReport, DatesAndLevelsAsATeacherReadsThem) {
    const FieldCase dates[] = {
        {"03-14-2024", "2024-03-14"}, {"02-29-2024", "2024-02-29"},  // a leap day
        {"12-31-1998", "1998-12-31"}, {"02-29-2023", "02-29-2023"},  // no such day
        {"13-01-2024", "13-01-2024"}, {"00-10-2024", "00-10-2024"},
        {"3-14-2024", "2024-03-14"},  {"12-1-2024", "2024-12-01"},  // a leading zero left out
        {"2-29-2023", "2-29-2023"},   {"03/14/2024", "03/14/2024"},
        {"03-14-24", "03-14-24"},     {"", ""},
        {"0a-14-2024", "0a-14-2024"},
    };
    for (const FieldCase& c : dates)
        EXPECT_EQ(iso_date(c.field), c.csv) << c.field;

    const struct {
        std::int16_t code;
        std::string_view label;
    } levels[] = {{1, "Level 1"},       {20, "Level 20"}, {-1, "Function 1"},
                  {-20, "Function 20"}, {-21, "Group 1"}, {-26, "Group 6"}};
    for (const auto& c : levels)
        EXPECT_EQ(level_label(c.code), c.label) << c.code;
    EXPECT_EQ(game_kind_name(false), "Ten Problem Game");
    EXPECT_EQ(game_kind_name(true), "Time Trial Game");
}

TEST(ClassReport, CsvHoldsEveryReadableRecordInFileOrder) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    test::write_file(path, class_file());
    std::string csv;
    int pieces = 0;
    const ClassRead read = write_records_csv(path, [&](std::string_view piece) {
        csv += piece;
        ++pieces;
    });
    ASSERT_TRUE(read.result) << read.result.reason;
    EXPECT_EQ(read.records, 19);
    EXPECT_EQ(read.damaged_lines, 2);

    std::string expected =
        "name,date,level,game,score,hint_delay\r\n"
        "\"Lee, Ann\",2024-03-14,Level 5,Ten Problem Game,1000,30\r\n"
        "Ren\xC3\xA9,2023-12-01,Group 3,Ten Problem Game,950,15\r\n"
        "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m,2024-03-15,Function 12,Time Trial Game,410,1000\r\n";
    for (int game = 0; game < 12; ++game) {
        expected += "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m,2024-04-" +
                    std::string(game < 9 ? "0" : "") + std::to_string(game + 1) +
                    ",Level 3,Ten Problem Game," + std::to_string(kZoeScores[game]) + ",30\r\n";
    }
    expected +=
        "\"O\"\"Neil\",2024-01-02,Level 1,Ten Problem Game,500,30\r\n"
        "\"Lee, Ann\",2024-02-29,Level 5,Ten Problem Game,800,30\r\n"
        "\"Lee, Ann\",\"03,14,2024\",Level 2,Time Trial Game,200,1000\r\n"
        "Ren\xC3\xA9,13-45-2023,Function 7,Ten Problem Game,700,20\r\n";
    EXPECT_EQ(csv, expected);
    EXPECT_EQ(pieces, 1);  // a small file goes out in one piece
}

TEST(ClassReport, LongCsvIsWrittenInPiecesAsTheFileIsRead) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    std::string file;
    for (int i = 0; i < 20000; ++i)
        file += "\"Ann Lee\",\"03-14-2024\"," + std::to_string(i % 20 + 1) + ",#FALSE#,900,30\r\n";
    test::write_file(path, file);
    std::size_t largest = 0;
    std::string csv;
    write_records_csv(path, [&](std::string_view piece) {
        largest = std::max(largest, piece.size());
        csv += piece;
    });
    // About a megabyte of CSV, never held whole.
    EXPECT_GT(csv.size(), std::size_t{900} << 10);
    EXPECT_LT(largest, std::size_t{100} << 10);
    std::size_t lines = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 20001u);
    EXPECT_TRUE(csv.ends_with("\r\nAnn Lee,2024-03-14,Level 20,Ten Problem Game,900,30\r\n"));
}

TEST(ClassReport, StandingsOfEachPlayerLevelAndKind) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    test::write_file(path, class_file());
    ClassReport report;
    const ClassRead read = read_class_report(path, report);
    ASSERT_TRUE(read.result) << read.result.reason;
    EXPECT_EQ(read.damaged_lines, 2);

    const std::vector<PlayerStanding> players = report.standings("");
    ASSERT_EQ(players.size(), 4u);

    // Two games whose average is exactly 900.0: a real number at a threshold
    // has reached that rank ("veteran"), though a single score of 900 has not.
    const PlayerStanding& lee = players[0];
    EXPECT_EQ(lee.name, "Lee, Ann");
    EXPECT_EQ(lee.games, 3);
    EXPECT_EQ(lee.first_date, "2024-02-29");  // the earliest day, not the first line
    EXPECT_EQ(lee.last_date, "2024-03-14");
    EXPECT_EQ(lee.highest_level, 5);
    EXPECT_EQ(lee.levels, (std::vector<LevelStanding>{{2, true, 1, 200, 1, 200.0, 1},
                                                      {5, false, 2, 1000, 2, 900.0, 2}}));

    const PlayerStanding& neil = players[1];
    EXPECT_EQ(neil.name, "O\"Neil");
    EXPECT_EQ(neil.levels, (std::vector<LevelStanding>{{1, false, 1, 500, 1, 500.0, 0}}));

    // Only practice, and one date that is no day.
    const PlayerStanding& rene = players[2];
    EXPECT_EQ(rene.name, "Ren\xC3\xA9");
    EXPECT_EQ(rene.games, 2);
    EXPECT_EQ(rene.first_date, "2023-12-01");
    EXPECT_EQ(rene.last_date, "2023-12-01");
    EXPECT_EQ(rene.highest_level, 0);
    EXPECT_EQ(rene.levels, (std::vector<LevelStanding>{{-7, false, 1, 700, 1, 700.0, 0},
                                                       {-23, false, 1, 950, 1, 950.0, 2}}));

    const PlayerStanding& zoe = players[3];
    EXPECT_EQ(zoe.name, "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m");
    EXPECT_EQ(zoe.games, 13);
    EXPECT_EQ(zoe.first_date, "2024-03-15");
    EXPECT_EQ(zoe.last_date, "2024-04-12");
    EXPECT_EQ(zoe.highest_level, 3);
    ASSERT_EQ(zoe.levels.size(), 2u);
    EXPECT_EQ(zoe.levels[0], (LevelStanding{3, false, 12, 1250, 10, 1099.0, 3}));
    EXPECT_EQ(rank_name(zoe.levels[0].rank), "calculator");
    EXPECT_EQ(zoe.levels[1], (LevelStanding{-12, true, 1, 410, 1, 410.0, 2}));
}

TEST(ClassReport, LastTenFollowTheRingRoundManyTimes) {
    // 95 games: the last ten are the scores 85..94 (times ten), whatever came
    // before; the best stays the early 1300.
    ClassReport report;
    for (int game = 0; game < 95; ++game) {
        const int score = game == 3 ? 1300 : game * 10;
        report.add(test::make_record("Ann", 7, true, static_cast<std::int16_t>(score)));
    }
    const std::vector<PlayerStanding> players = report.standings("");
    ASSERT_EQ(players.size(), 1u);
    ASSERT_EQ(players[0].levels.size(), 1u);
    const LevelStanding& l = players[0].levels[0];
    EXPECT_EQ(l.games, 95);
    EXPECT_EQ(l.best_score, 1300);
    EXPECT_EQ(l.recent_count, 10);
    EXPECT_DOUBLE_EQ(l.recent_average, 895.0);
    EXPECT_EQ(rank_name(l.rank), "math whiz");  // Time Trial: 750 and above
}

TEST(ClassReport, ReportTextLinesUpItsColumns) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    test::write_file(path, class_file());
    ClassReport report;
    ASSERT_TRUE(read_class_report(path, report).result);
    const std::string header = "  Level        Game              Games  Best  Last 10  Rank\n";
    // The program writes the report a player at a time, from the report itself.
    std::string text;
    write_class_report(report, "", kReportDay, [&](std::string_view piece) { text += piece; });
    EXPECT_EQ(text, format_class_report(report.standings(""), kReportDay));
    EXPECT_EQ(text,
              "4 players, 19 games\n"
              "\n"
              "Name          Games  Last played                Highest level  Ten Problem trend  "
              "Time Trial trend  Needs help\n"
              "Lee, Ann          3  2024-03-14 (29 days ago)   Level 5        too few games      "
              "too few games     no recent games\n"
              "O\"Neil            1  2024-01-02 (101 days ago)  Level 1        too few games      "
              "-                 no recent games\n"
              "Ren\xC3\xA9              2  2023-12-01 (133 days ago)  -              too few games"
              "      -                 no recent games\n"
              "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m     13  2024-04-12 (today)         Level 3        "
              "too few games      too few games\n"
              "\n"
              "A pupil needs help when they have played 20 games of one kind, their last 20\n"
              "games brought no promotion, and in no kind of game is the average of their last\n"
              "10 games 5 % or more above that of the 10 before; or when their last game was\n"
              "14 or more days ago.\n"
              "\n"
              "Lee, Ann\n"
              "  Games: 3   First: 2024-02-29   Last: 2024-03-14   Highest level: Level 5\n" +
                  header +
                  "  Level 2      Time Trial Game       1   200    200.0  player\n"
                  "  Level 5      Ten Problem Game      2  1000    900.0  veteran\n"
                  "\n"
                  "O\"Neil\n"
                  "  Games: 1   First: 2024-01-02   Last: 2024-01-02   Highest level: Level 1\n" +
                  header +
                  "  Level 1      Ten Problem Game      1   500    500.0  novice\n"
                  "\n"
                  "Ren\xC3\xA9\n"
                  "  Games: 2   First: 2023-12-01   Last: 2023-12-01   Highest level: -\n" +
                  header +
                  "  Function 7   Ten Problem Game      1   700    700.0  novice\n"
                  "  Group 3      Ten Problem Game      1   950    950.0  veteran\n"
                  "\n"
                  "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\n"
                  "  Games: 13   First: 2024-03-15   Last: 2024-04-12   Highest level: Level 3\n" +
                  header +
                  "  Level 3      Ten Problem Game     12  1250   1099.0  calculator\n"
                  "  Function 12  Time Trial Game       1   410    410.0  veteran\n");
}

TEST(ClassReport, ReportShowsNoControlCharactersAndSaysWhenEmpty) {
    EXPECT_EQ(format_class_report({}, kReportDay), "No games recorded.\n");
    ClassReport report;
    // An escape sequence in a damaged name must not reach the terminal as one.
    report.add(test::make_record("A\x1B[2Jnn\tB\xC2\x85", 1, false, 900, 30, "no date"));
    const std::string text = format_class_report(report.standings(""), kReportDay);
    EXPECT_NE(text.find("\nA\xEF\xBF\xBD[2Jnn\xEF\xBF\xBD"
                        "B\xEF\xBF\xBD\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("First: -   Last: -"), std::string::npos) << text;
}

TEST(ClassReport, UnreadableFileGivesNoOutputAndSaysWhy) {
    TempDir dir;
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {{dir.file("missing.txt"), "No such file or directory"},
                 {dir.path(), "Is a directory"}};
    for (const Case& c : cases) {
        bool wrote = false;
        const ClassRead csv = write_records_csv(c.path, [&](std::string_view) { wrote = true; });
        EXPECT_FALSE(csv.result) << c.path;
        EXPECT_EQ(csv.result.reason, c.reason);
        EXPECT_FALSE(wrote) << c.path;
        ClassReport report;
        const ClassRead read = read_class_report(c.path, report);
        EXPECT_FALSE(read.result) << c.path;
        EXPECT_TRUE(report.standings("").empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.txt")));
}

// A file of lines made to try every branch of the reading: the game's own
// lines, and lines with each field bent (numbers of every length, signs,
// leading zeros, too large, blanks, lower-case or unknown flags, dates that
// are no day or not UTF-8, names that are not UTF-8, unquoted, empty or of
// every length round eight bytes, fields missing or added). The report read
// from it must be the report of the records the full reading rules
// (records/game_record.h) find in it, line by line.
TEST(ClassReport, ReadsEveryLineAsTheFullReadingRulesDo) {
    std::mt19937 random(20240314);
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const auto number = [&](int low, int high) {
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    std::vector<std::string> names = {"Ann",
                                      "Zo\xC3\xAB",
                                      "Ren\xE9",
                                      "",
                                      "A,B",
                                      "1234567",
                                      "12345678",
                                      "123456789",
                                      "Fifteen chars!!",
                                      "Sixteen chars!!!",
                                      "Seventeen chars!!",
                                      "\xEF\xBB\xBF"
                                      "Bom"};
    for (int k = 0; k < 300; ++k)  // more than the name table's first size holds
        names.push_back("Pupil " + std::to_string(k));
    const std::vector<std::string> odd_numbers = {
        "05",    "+5",    "-0",     "5.5", "",         " 5",  "5 ",   "99999", "-32768",
        "32767", "32768", "-32769", "-",   "00000012", "1e3", "0x1F", "-007",  "123456"};
    const std::vector<std::string> flags = {"#TRUE#",  "#FALSE#", "#true#",  "#False#",
                                            "#MAYBE#", "TRUE",    " #TRUE#", "#TRUE# "};
    const auto field_number = [&](int low, int high) {
        return chance(10) ? pick(odd_numbers) : number(low, high);
    };
    const auto date = [&] {
        if (chance(10)) {
            return pick({"02-30-2020", "02-29-2021", "02-29-2000", "02-29-1900", "2020-01-01", "",
                         "13-01-2020", "12-31-1999", "1\xE9-01-2020", "01-01-20200", "00-00-0000",
                         "3-4-2021", "12-1-1999", "2-29-2024", "2-29-2023", "1-1-0000"});
        }
        const std::string month = number(1, 12);
        const std::string day = number(1, 28);
        return std::string(month.size() == 1 ? "0" : "") + month + "-" +
               (day.size() == 1 ? "0" : "") + day + "-" + number(1990, 2030);
    };

    std::string file;
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i) {
        std::string name = pick(names);
        // (What follows a closing quote up to the comma is passed over.)
        std::string line = chance(3) ? name : "\"" + name + "\"" + (chance(2) ? "x" : "");
        if (chance(2))
            line = " " + line;
        std::vector<std::string> fields = {
            "\"" + date() + "\"" + (chance(2) ? " x" : ""), field_number(-27, 21),
            chance(5) ? pick(flags) : pick({"#TRUE#", "#FALSE#"}), field_number(-5, 1300),
            chance(10) ? pick(odd_numbers) : pick({"5", "30", "60", "1000", "7"})};
        if (chance(2))
            fields.erase(fields.begin() + std::uniform_int_distribution<int>(0, 4)(random));
        if (chance(2))
            fields.push_back("extra");
        for (const std::string& f : fields)
            line += "," + f;
        if (chance(1))
            line = line.substr(0, line.size() / 2);  // torn
        lines.push_back(line);
        file += line + (chance(10) ? "\n" : "\r\n");
        if (chance(1))
            file += "\r\n";  // a blank line
    }
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    test::write_file(path, file);

    ClassReport expected;
    std::string expected_csv(kCsvHeader);
    std::int64_t records = 0;
    std::int64_t damaged = 0;
    GameRecord record;
    for (const std::string& line : lines) {
        if (parse_record_line(line, record) && is_valid_level_code(record.level)) {
            ++records;
            expected.add(record);
            append_csv_record(expected_csv, record);
        } else {
            ++damaged;  // no generated line is blank
        }
    }
    ASSERT_GT(records, 10000);
    ASSERT_GT(damaged, 100);

    ClassReport report;
    const ClassRead read = read_class_report(path, report);
    ASSERT_TRUE(read.result) << read.result.reason;
    EXPECT_EQ(read.records, records);
    EXPECT_EQ(read.damaged_lines, damaged);
    EXPECT_EQ(read.records + read.damaged_lines + read.blank_lines + read.long_lines, read.lines);
    EXPECT_TRUE(report.standings("") == expected.standings(""));

    // The CSV reads the same lines the same way.
    std::string csv_text;
    const ClassRead csv =
        write_records_csv(path, [&](std::string_view piece) { csv_text += piece; });
    EXPECT_EQ(csv.records, records);
    EXPECT_EQ(csv.damaged_lines, damaged);
    EXPECT_EQ(std::count(csv_text.begin(), csv_text.end(), '\n'), records + 1);
    EXPECT_TRUE(csv_text == expected_csv);
}

TEST(ClassReport, DamagedLineCountReadsAsASentence) {
    EXPECT_EQ(damaged_lines_text(1), "1 damaged line skipped");
    EXPECT_EQ(damaged_lines_text(3), "3 damaged lines skipped");
}

// The report in the teacher's language, from small catalogues of the tests' own
// (fixtures/de.po, fixtures/es.po), chosen as "mathzentrix --lang" chooses.
class ReportLanguage : public test::CatalogueTest {};

// A player without a name, date or game level, and one whose labels are the widest
// in their columns.
std::vector<PlayerStanding> two_players() {
    PlayerStanding nameless;
    nameless.games = 1;
    nameless.levels = {{-23, false, 1, 950, 1, 950.0, 2}};
    nameless.kind_scores[0] = {950};
    PlayerStanding zoe;
    zoe.name = "Zoë";
    zoe.games = 13;
    zoe.first_date = "2024-03-15";
    zoe.last_date = "2024-04-12";
    zoe.highest_level = 3;
    zoe.last_day = kReportDay;
    zoe.levels = {{3, false, 12, 1250, 10, 1099.0, 3}, {-12, true, 1, 760, 1, 760.0, 5}};
    zoe.kind_scores = {std::vector<int>(std::begin(kZoeScores), std::end(kZoeScores)), {760}};
    zoe.games_since_promotion = 13;
    return {nameless, zoe};
}

TEST_F(ReportLanguage, WordsOfTheLanguageInColumnsAsWideAsTheirCharacters) {
    struct Case {
        const char* code;
        std::string report;
        std::string one_game;  // the first line of a report of one player's one game
        std::string empty;
        std::string damaged_1;
        std::string damaged_3;
    };
    // "Ø letzte 10" and "Función 12" hold a letter of two bytes: padded by bytes,
    // the columns under and after them would be a blank short.
    const Case cases[] = {
        {"en",
         "2 players, 14 games\n"
         "\n"
         "Name       Games  Last played         Highest level  Ten Problem trend  Time Trial trend"
         "  Needs help\n"
         "(no name)      1  -                   -              too few games      -\n"
         "Zoë           13  2024-04-12 (today)  Level 3        too few games      too few games\n"
         "\n"
         "A pupil needs help when they have played 20 games of one kind, their last 20\n"
         "games brought no promotion, and in no kind of game is the average of their last\n"
         "10 games 5 % or more above that of the 10 before; or when their last game was\n"
         "14 or more days ago.\n"
         "\n"
         "(no name)\n"
         "  Games: 1   First: -   Last: -   Highest level: -\n"
         "  Level        Game              Games  Best  Last 10  Rank\n"
         "  Group 3      Ten Problem Game      1   950    950.0  veteran\n"
         "\n"
         "Zoë\n"
         "  Games: 13   First: 2024-03-15   Last: 2024-04-12   Highest level: Level 3\n"
         "  Level        Game              Games  Best  Last 10  Rank\n"
         "  Level 3      Ten Problem Game     12  1250   1099.0  calculator\n"
         "  Function 12  Time Trial Game       1   760    760.0  math whiz\n",
         "1 player, 1 game", "No games recorded.\n", "1 damaged line skipped",
         "3 damaged lines skipped"},
        {"de",
         "2 Spieler, 14 Spiele\n"
         "\n"
         "Name          Spiele  Zuletzt gespielt    Höchste Stufe  Trend Zehn Aufgaben  "
         "Trend gegen die Uhr  Braucht Hilfe\n"
         "(ohne Namen)       1  -                   -              zu wenige Spiele     -\n"
         "Zoë               13  2024-04-12 (heute)  Stufe 3        zu wenige Spiele     "
         "zu wenige Spiele\n"
         "\n"
         "Ein Schüler braucht Hilfe, wenn er 20 Spiele einer Spielart gespielt hat, seine\n"
         "letzten 20 Spiele keinen Aufstieg brachten und in keiner Spielart der\n"
         "Durchschnitt seiner letzten 10 Spiele 5 % oder mehr über dem der 10 davor\n"
         "liegt; oder wenn sein letztes Spiel 14 oder mehr Tage zurückliegt.\n"
         "\n"
         "(ohne Namen)\n"
         "  Spiele: 1   Erstes: -   Letztes: -   Höchste Stufe: -\n"
         "  Stufe        Spielart             Spiele  Bestwert  Ø letzte 10  Rang\n"
         "  Gruppe 3     Zehn-Aufgaben-Spiel       1       950        950,0  Alter Hase\n"
         "\n"
         "Zoë\n"
         "  Spiele: 13   Erstes: 2024-03-15   Letztes: 2024-04-12   Höchste Stufe: Stufe 3\n"
         "  Stufe        Spielart             Spiele  Bestwert  Ø letzte 10  Rang\n"
         "  Stufe 3      Zehn-Aufgaben-Spiel      12      1250       1099,0  Rechenfuchs\n"
         "  Funktion 12  Spiel gegen die Uhr       1       760        760,0  Mathe-Ass\n",
         "1 Spieler, 1 Spiel", "Keine Spiele gespeichert.\n", "1 beschädigte Zeile übersprungen",
         "3 beschädigte Zeilen übersprungen"},
        {"es",
         "2 jugadores, 14 partidas\n"
         "\n"
         "Nombre        Partidas  Última partida    Nivel más alto  Tendencia diez problemas  "
         "Tendencia contrarreloj  Necesita ayuda\n"
         "(sin nombre)         1  -                 -               pocas partidas            -\n"
         "Zoë                 13  2024-04-12 (hoy)  Nivel 3         pocas partidas            "
         "pocas partidas\n"
         "\n"
         "Un alumno necesita ayuda cuando ha jugado 20 partidas de un mismo tipo, sus\n"
         "últimas 20 partidas no le han hecho subir de rango y en ningún tipo de juego la\n"
         "media de sus últimas 10 partidas supera en un 5 % o más la de las 10\n"
         "anteriores; o cuando su última partida fue hace 14 días o más.\n"
         "\n"
         "(sin nombre)\n"
         "  Partidas: 1   Primera: -   Última: -   Nivel más alto: -\n"
         "  Nivel       Juego                    Partidas  Mejor  Últimas 10  Rango\n"
         "  Grupo 3     Juego de diez problemas         1    950       950,0  veterano\n"
         "\n"
         "Zoë\n"
         "  Partidas: 13   Primera: 2024-03-15   Última: 2024-04-12   Nivel más alto: Nivel 3\n"
         "  Nivel       Juego                    Partidas  Mejor  Últimas 10  Rango\n"
         "  Nivel 3     Juego de diez problemas        12   1250      1099,0  calculista\n"
         "  Función 12  Juego contrarreloj              1    760       760,0  fenómeno\n",
         "1 jugador, 1 partida", "No hay partidas registradas.\n", "1 línea dañada omitida",
         "3 líneas dañadas omitidas"},
    };
    const GameRecord record = test::make_record("Zoë", -12, true, 760, 1000, "04-12-2024");
    for (const Case& c : cases) {
        ASSERT_TRUE(choose_language(c.code)) << c.code;
        EXPECT_EQ(format_class_report(two_players(), kReportDay), c.report) << c.code;
        std::vector<PlayerStanding> one = two_players();
        one.resize(1);
        const std::string text = format_class_report(one, kReportDay);
        EXPECT_EQ(text.substr(0, text.find('\n')), c.one_game) << c.code;
        EXPECT_EQ(format_class_report({}, kReportDay), c.empty) << c.code;
        EXPECT_EQ(damaged_lines_text(1), c.damaged_1) << c.code;
        EXPECT_EQ(damaged_lines_text(3), c.damaged_3) << c.code;
        // The CSV is data for other programs: the same in every language.
        std::string csv;
        append_csv_record(csv, record);
        EXPECT_EQ(csv, "Zoë,2024-04-12,Function 12,Time Trial Game,760,1000\r\n") << c.code;
    }
}

// The report is read by people: its averages take the language's own decimal mark
// (the real catalogues give French the same "," as German and Spanish),
// in every row and column width alike (a decimal comma is as wide as the point).
TEST_F(ReportLanguage, AveragesInTheLanguagesOwnForm) {
    const struct {
        const char* code;
        const char* average;  // of Zoë's last ten games
        const char* other;    // the same in the other form, which must not appear
        const char* rounded;  // 2600 / 3 to one decimal
    } cases[] = {
        {"en", "1099.0", "1099,0", "866.7"},
        {"de", "1099,0", "1099.0", "866,7"},
        {"es", "1099,0", "1099.0", "866,7"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(choose_language(c.code)) << c.code;
        const std::string report = format_class_report(two_players(), kReportDay);
        EXPECT_NE(report.find(c.average), std::string::npos) << c.code << "\n" << report;
        EXPECT_EQ(report.find(c.other), std::string::npos) << c.code << "\n" << report;
        EXPECT_EQ(decimal_text(2600.0 / 3, 1), c.rounded) << c.code;
    }
}

}  // namespace
}  // namespace mz
