// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "player_test_files.h"

namespace mz {
namespace {

using test::TempDir;

// Ann Lee's games over three days, written out of date order as a file shared with
// other players is; each of her games has a score of its own, so a list of scores
// names the games. Around them: another player, a name that differs only in case, a
// line whose score cannot be read and a game whose date cannot be.
constexpr const char* kAnnFile =
    "\"Ann Lee\",\"03-15-2024\",5,#FALSE#,820,30\r\n"
    "\"Bob\",\"03-14-2024\",5,#FALSE#,1200,30\r\n"
    "\"Ann Lee\",\"03-14-2024\",5,#TRUE#,460,30\r\n"
    "\"Ann Lee\",\"03-14-2024\",5,#FALSE#,12x4,30\r\n"
    "\"Ann Lee\",\"03-14-2024\",-3,#FALSE#,1000,1000\r\n"
    "\"Ann Lee\",\"02-30-2024\",5,#FALSE#,901,30\r\n"
    "\"ann lee\",\"03-16-2024\",5,#FALSE#,1280,30\r\n"
    "\"Ann Lee\",\"03-16-2024\",-22,#TRUE#,151,15\r\n"
    "\"Ann Lee\",\"03-15-2024\",5,#FALSE#,1231,30\r\n";

class ProgressFile : public ::testing::Test {
  protected:
    ProgressFile() {
        test::write_file(folder_.file("fmath.txt"), kAnnFile);
        FileGameRecords records(folder_.file("fmath.txt"));
        FileRead<ProgressModel> read = read_progress(records, "Ann Lee");
        result_ = std::move(read.file);
        model_ = std::move(read.value);
    }

    std::vector<int> scores(const std::vector<std::uint32_t>& rows) const {
        std::vector<int> out;
        for (const std::uint32_t row : rows)
            out.push_back(model_.games().at(row).score);
        return out;
    }
    static std::vector<int> scores(const std::vector<ChartPoint>& points) {
        std::vector<int> out;
        for (const ChartPoint& point : points)
            out.push_back(point.score);
        return out;
    }

    TempDir folder_;
    FileResult result_;
    ProgressModel model_;
};

constexpr auto kTen = GameKind::ten_problem;
constexpr auto kTrial = GameKind::time_trial;

TEST_F(ProgressFile, ShowsTheGamesEachFilterLetsThroughInDateOrder) {
    ASSERT_TRUE(result_.ok) << result_.reason;
    struct Case {
        const char* what;
        ProgressFilter filter;
        std::vector<int> rows;
        std::vector<int> ten_series;
        std::vector<int> trial_series;
        std::array<bool, kRecordedKindCount> bands;
    };
    // The game of 02-30 has no date: it stays right after the game before it in the
    // file (1000, of 03-14) and is listed but not drawn.
    const Case cases[] = {
        {"all", {}, {460, 1000, 901, 820, 1231, 151}, {1000, 820, 1231}, {460, 151}, {true, true}},
        {"level 5", {5, {}}, {460, 901, 820, 1231}, {820, 1231}, {460}, {true, true}},
        {"function 3", {-3, {}}, {1000}, {1000}, {}, {true, false}},
        {"group 2", {-22, {}}, {151}, {}, {151}, {false, true}},
        {"ten problem", {{}, kTen}, {1000, 901, 820, 1231}, {1000, 820, 1231}, {}, {true, false}},
        {"level 5 time trial", {5, kTrial}, {460}, {}, {460}, {false, true}},
        {"nothing: function 3 time trial", {-3, kTrial}, {}, {}, {}, {false, true}},
        {"a level never played", {7, {}}, {}, {}, {}, {true, true}},
    };
    for (const Case& c : cases) {
        const ProgressView view = model_.view(c.filter);
        EXPECT_EQ(scores(view.rows), c.rows) << c.what;
        EXPECT_EQ(scores(view.series[0]), c.ten_series) << c.what;
        EXPECT_EQ(scores(view.series[1]), c.trial_series) << c.what;
        EXPECT_EQ(view.bands_shown, c.bands) << c.what;
    }
}

TEST_F(ProgressFile, KeepsEachGamesFieldsAndRank) {
    const std::vector<ProgressGame>& games = model_.games();
    ASSERT_EQ(games.size(), 6U);
    const ProgressGame& first = games[0];  // 03-14-2024, the second of Ann's lines
    EXPECT_EQ(first.file_order, 1);
    EXPECT_EQ(first.day, day_number(std::chrono::year{2024} / 3 / 14));
    EXPECT_EQ(first.level_code, 5);
    EXPECT_TRUE(first.time_trial);
    EXPECT_EQ(first.hint_delay, 30);
    const ProgressGame& no_hint = games[1];
    EXPECT_EQ(no_hint.level_code, -3);
    EXPECT_EQ(no_hint.hint_delay, 1000);
    EXPECT_FALSE(games[2].day.has_value());
    EXPECT_EQ(games[2].file_order, 3);

    // A score reaches a rank when it is above the rank's threshold.
    // 460 is above 450 (Time Trial); 1000 is not above 1000, so VETERAN; 1231 is EINSTEIN.
    const std::vector<int> ranks = {3, 2, 2, 1, 7, 1};
    for (std::size_t i = 0; i < games.size(); ++i)
        EXPECT_EQ(games[i].rank, ranks[i]) << "score " << games[i].score;

    EXPECT_EQ(model_.levels_played(), (std::vector<std::int16_t>{5, -3, -22}));
}

TEST_F(ProgressFile, SharesOutADayAmongItsGamesInTheOrderPlayed) {
    const std::int32_t day = day_number(std::chrono::year{2024} / 3 / 14);
    const std::vector<ProgressGame>& games = model_.games();
    EXPECT_DOUBLE_EQ(games[0].position, day + 0.25);
    EXPECT_DOUBLE_EQ(games[1].position, day + 0.75);
    EXPECT_DOUBLE_EQ(games[3].position, day + 1.25);  // 820, then 1231 on 03-15
    EXPECT_DOUBLE_EQ(games[4].position, day + 1.75);
    EXPECT_DOUBLE_EQ(games[5].position, day + 2.5);  // alone on 03-16
}

TEST_F(ProgressFile, SortsTheRowsByAColumnKeepingDateOrderAmongEqualValues) {
    struct Case {
        ProgressColumn column;
        bool ascending;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {ProgressColumn::date, true, {460, 1000, 901, 820, 1231, 151}},
        {ProgressColumn::date, false, {151, 1231, 820, 901, 1000, 460}},
        {ProgressColumn::score, true, {151, 460, 820, 901, 1000, 1231}},
        {ProgressColumn::score, false, {1231, 1000, 901, 820, 460, 151}},
        // Hint delays 30, 1000, 30, 30, 30, 15: the four of 30 seconds stay in date order.
        {ProgressColumn::hint_delay, true, {151, 460, 901, 820, 1231, 1000}},
        {ProgressColumn::hint_delay, false, {1000, 460, 901, 820, 1231, 151}},
        // Level 5, then Function 3, then Group 2, as the Level menu lists them.
        {ProgressColumn::level, true, {460, 901, 820, 1231, 1000, 151}},
        {ProgressColumn::kind, false, {460, 151, 1000, 901, 820, 1231}},
        // Ranks 3, 2, 2, 1, 7, 1.
        {ProgressColumn::rank, true, {820, 151, 1000, 901, 460, 1231}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> rows = model_.view({}).rows;
        model_.sort_rows(rows, c.column, c.ascending);
        EXPECT_EQ(scores(rows), c.rows)
            << static_cast<int>(c.column) << (c.ascending ? " up" : " down");
    }
}

TEST(Progress, RankBandsStartOneAboveEachThreshold) {
    struct Band {
        const char* name;
        int lower;
        int upper;
    };
    constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr int kPastHighest = std::numeric_limits<std::int16_t>::max() + 1;
    const std::vector<Band> ten = {
        {"NOVICE", kLowest, 801},    {"LEARNER", 801, 901},
        {"VETERAN", 901, 1001},      {"CALCULATOR", 1001, 1101},
        {"MATH PRO", 1101, 1151},    {"MATH WHIZ", 1151, 1201},
        {"MATH GENIUS", 1201, 1231}, {"EINSTEIN", 1231, kPastHighest},
    };
    const std::vector<Band> trial = {
        {"NOVICE", kLowest, 151},    {"LEARNER", 151, 301},
        {"VETERAN", 301, 451},       {"CALCULATOR", 451, 601},
        {"MATH PRO", 601, 751},      {"MATH WHIZ", 751, 1001},
        {"MATH GENIUS", 1001, 1251}, {"EINSTEIN", 1251, kPastHighest},
    };
    for (const auto& [kind, expected] : {std::pair{kTen, ten}, std::pair{kTrial, trial}}) {
        const std::vector<RankBand> bands = rank_bands(kind);
        ASSERT_EQ(bands.size(), expected.size());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].rank, static_cast<int>(i));
            EXPECT_EQ(bands[i].name, expected[i].name);
            EXPECT_EQ(bands[i].lower, expected[i].lower) << expected[i].name;
            EXPECT_EQ(bands[i].upper, expected[i].upper) << expected[i].name;
        }
        // Each game's rank is the band its score lies in, at both edges of every band.
        for (const RankBand& band : bands) {
            for (const int score : {band.lower, band.upper - 1}) {
                ProgressModel model;
                model.add(
                    test::make_record("Ann", 1, kind == kTrial, static_cast<std::int16_t>(score)));
                model.finish();
                EXPECT_EQ(model.games().at(0).rank, band.rank) << score;
            }
        }
    }
}

TEST(Progress, ScoreAxisReachesARoundHundredAboveTheScoresAndTheTopRank) {
    struct Case {
        std::vector<int> scores;
        std::optional<GameKind> kind;
        int floor;
        int ceiling;
    };
    const Case cases[] = {
        {{820}, kTen, 0, 1300},          // the top rank starts at 1231
        {{300}, kTrial, 0, 1300},        // and at 1251
        {{1300}, kTen, 0, 1400},         // a score on a hundred gets room above it
        {{2650}, kTrial, 0, 2700},       // a long Time Trial
        {{-40, 900}, kTen, -100, 1300},  // only a damaged file holds a negative score
    };
    for (const Case& c : cases) {
        ProgressModel model;
        for (const int score : c.scores) {
            model.add(
                test::make_record("Ann", 1, c.kind == kTrial, static_cast<std::int16_t>(score)));
        }
        model.finish();
        const ProgressView view = model.view(ProgressFilter{{}, c.kind});
        EXPECT_EQ(view.score_floor, c.floor) << c.scores.back();
        EXPECT_EQ(view.score_ceiling, c.ceiling) << c.scores.back();
    }
}

TEST(Progress, AGameWithoutADateBeforeAnyDatedOneComesFirst) {
    ProgressModel model;
    model.add(test::make_record("Ann", 1, false, 700, 30, "04-01-2024"));
    model.add(test::make_record("Ann", 1, false, 600, 30, "03-01-2024"));
    model.finish();
    ProgressModel undated_first;
    undated_first.add(test::make_record("Ann", 1, false, 500, 30, "someday"));
    undated_first.add(test::make_record("Ann", 1, false, 700, 30, "04-01-2024"));
    undated_first.add(test::make_record("Ann", 1, false, 600, 30, "03-01-2024"));
    undated_first.finish();
    EXPECT_EQ(model.games().front().score, 600);
    ASSERT_EQ(undated_first.games().size(), 3U);
    EXPECT_EQ(undated_first.games()[0].score, 500);
    EXPECT_EQ(undated_first.games()[1].score, 600);
    EXPECT_EQ(undated_first.view({}).series[0].size(), 2U);
}

TEST(Progress, AFileThatCannotBeReadGivesNoGamesAndSaysWhy) {
    TempDir folder;
    FileGameRecords missing(folder.file("fmath.txt"));
    const FileRead<ProgressModel> read = read_progress(missing, "Ann Lee");
    EXPECT_FALSE(read.file.ok);
    EXPECT_FALSE(read.file.reason.empty());
    EXPECT_TRUE(read.value.empty());

    test::write_file(folder.file("fmath.txt"), "\"Bob\",\"03-14-2024\",5,#FALSE#,1200,30\r\n");
    FileGameRecords others_only(folder.file("fmath.txt"));
    const FileRead<ProgressModel> others = read_progress(others_only, "Ann Lee");
    EXPECT_TRUE(others.value.empty());
    EXPECT_TRUE(others.file.ok);
}

}  // namespace
}  // namespace mz
