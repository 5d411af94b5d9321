// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One file, every view of it: the sign-in list, a returning player's settings, the
// score summary, My Progress, the teacher's report and the CSV read the same records
// from the same lines, and date the same games on the same days. Each view once read
// lines and dates its own way, so a hand-edited "3-4-2024" was a day in My Progress
// and no day in the report and the CSV.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player_test_files.h"
#include "players/class_report.h"
#include "players/progress.h"
#include "players/score_summary.h"
#include "players/sign_in.h"

namespace mz {
namespace {

using std::chrono::year;
using std::chrono::year_month_day;

// Ann Lee's games, some dated by hand with a leading zero left out, some with dates
// that name no day; a damaged line of hers, another player, and a name an older
// machine stored in Windows-1252 (0xE9 is "é").
struct FixtureLine {
    std::string line;
    std::optional<year_month_day> day;  // for Ann's games: the day every view gives it
};

const std::vector<FixtureLine> kFixture = {
    {"\"Ann Lee\",\"03-14-2024\",5,#FALSE#,1000,30", year{2024} / 3 / 14},
    {"\"Ann Lee\",\"3-4-2024\",5,#FALSE#,900,30", year{2024} / 3 / 4},  // her first day
    {"\"Bob\",\"1-2-2024\",-3,#TRUE#,400,1000", std::nullopt},
    {"\"Ann Lee\",\"02-29-2023\",5,#FALSE#,800,30", std::nullopt},       // no such day
    {"  Ann Lee ,  3-5-2024 ,5, #false# ,950,30", year{2024} / 3 / 5},   // all by hand
    {"\"Ann Lee\",\"03-14-24\",5,#TRUE#,700,30", std::nullopt},          // which century?
    {"\"Ann Lee\",\"03-14-2024\",5,#FALSE#,12x4,30", std::nullopt},      // damaged: no game
    {"\"Ann Lee\",\"3-15-2024\",5,#TRUE#,500,30", year{2024} / 3 / 15},  // her last day
    {"\"Ren\xE9\",\"12-1-2023\",-22,#FALSE#,600,15", std::nullopt},
};
constexpr std::size_t kDamagedLine = 6;
constexpr const char* kAnn = "Ann Lee";

// The date column of the CSV's rows of `name`, in file order.
std::vector<std::string> csv_dates_of(const std::string& csv, const std::string& name) {
    std::vector<std::string> dates;
    for (std::size_t start = csv.find("\r\n") + 2; start < csv.size();) {
        const std::size_t end = csv.find("\r\n", start);
        const std::string row = csv.substr(start, end - start);
        start = end + 2;
        const std::size_t comma = row.find(',');
        if (row.substr(0, comma) == name)
            dates.push_back(row.substr(comma + 1, row.find(',', comma + 1) - comma - 1));
    }
    return dates;
}

TEST(RecordViews, EveryViewReadsTheSameGamesOnTheSameDays) {
    test::TempDir dir;
    const std::string path = dir.file("fmath.txt");
    std::string file;
    for (const FixtureLine& f : kFixture)
        file += f.line + "\r\n";
    test::write_file(path, file);

    // Ann's games as the lines say, in file order.
    std::vector<std::optional<year_month_day>> ann_days;
    for (std::size_t i = 0; i < kFixture.size(); ++i) {
        if (i != kDamagedLine && kFixture[i].line.find("Ann Lee") != std::string::npos)
            ann_days.push_back(kFixture[i].day);
    }
    ASSERT_EQ(ann_days.size(), 6u);

    // The CSV: every game, each of Ann's dated as the rule says.
    std::string csv;
    const ClassRead csv_read = write_records_csv(path, [&](std::string_view p) { csv += p; });
    ASSERT_TRUE(csv_read.result);
    EXPECT_EQ(csv_read.records, 8);
    EXPECT_EQ(csv_read.damaged_lines, 1);
    EXPECT_EQ(csv_dates_of(csv, kAnn),
              (std::vector<std::string>{"2024-03-14", "2024-03-04", "02-29-2023", "2024-03-05",
                                        "03-14-24", "2024-03-15"}));
    EXPECT_EQ(csv_dates_of(csv, "Bob"), std::vector<std::string>{"2024-01-02"});
    EXPECT_EQ(csv_dates_of(csv, "Ren\xC3\xA9"), std::vector<std::string>{"2023-12-01"});

    // My Progress: the same games, on the same days.
    FileGameRecords records(path);
    const FileRead<ProgressModel> progress = read_progress(records, kAnn);
    ASSERT_TRUE(progress.file);
    ASSERT_EQ(progress.value.games().size(), ann_days.size());
    std::vector<std::optional<std::int32_t>> progress_days(ann_days.size());
    for (const ProgressGame& game : progress.value.games())
        progress_days.at(static_cast<std::size_t>(game.file_order)) = game.day;
    const std::vector<std::string> csv_dates = csv_dates_of(csv, kAnn);
    for (std::size_t i = 0; i < ann_days.size(); ++i) {
        ASSERT_EQ(progress_days[i].has_value(), ann_days[i].has_value()) << "game " << i;
        if (ann_days[i]) {
            EXPECT_EQ(*progress_days[i], day_number(*ann_days[i])) << "game " << i;
            EXPECT_EQ(csv_dates[i], iso_date_text(civil_date(*progress_days[i]))) << "game " << i;
        }
    }

    // The report: her first and last days are the hand-edited ones, her games the
    // same six on the same levels and kinds.
    ClassReport report;
    const ClassRead report_read = read_class_report(path, report);
    ASSERT_TRUE(report_read.result);
    EXPECT_EQ(report_read.records, csv_read.records);
    EXPECT_EQ(report_read.damaged_lines, csv_read.damaged_lines);
    const std::vector<PlayerStanding> players = report.standings("");
    ASSERT_EQ(players.size(), 3u);
    const PlayerStanding& ann = players[0];
    ASSERT_EQ(ann.name, kAnn);
    EXPECT_EQ(ann.games, 6);
    EXPECT_EQ(ann.first_date, "2024-03-04");
    EXPECT_EQ(ann.last_date, "2024-03-15");
    EXPECT_EQ(ann.levels, (std::vector<LevelStanding>{{5, false, 4, 1000, 4, 912.5, 2},
                                                      {5, true, 2, 700, 2, 600.0, 4}}));
    EXPECT_EQ(players[1].first_date, "2024-01-02");
    EXPECT_EQ(players[2].name, "Ren\xC3\xA9");
    EXPECT_EQ(players[2].first_date, "2023-12-01");

    // The score summary counts the games the report counts on that level and kind.
    for (const LevelStanding& level : ann.levels) {
        const FileRead<ScoreSummary> summary =
            read_score_summary(records, ScoreQuery{kAnn, level.level_code, level.time_trial, 0});
        ASSERT_TRUE(summary.file);
        EXPECT_EQ(summary.value.match_count, level.games) << level.time_trial;
        EXPECT_EQ(summary.value.highest_score, level.best_score) << level.time_trial;
    }

    // The sign-in list offers the report's players, and signing in brings back
    // Ann's last game (a Time Trial on level 5) after counting all six.
    const FileRead<std::vector<std::string>> roster = read_roster(path);
    ASSERT_TRUE(roster.file);
    EXPECT_EQ(roster.value, (std::vector<std::string>{kAnn, "Bob", "Ren\xC3\xA9"}));
    AppState state;
    state.data_file_path = path;
    ASSERT_TRUE(sign_in_returning_player(state, records, kAnn));
    EXPECT_EQ(state.games_played, ann.games);
    EXPECT_EQ(state.level_code, 5);
    EXPECT_TRUE(state.time_trial_game());
}

}  // namespace
}  // namespace mz
