// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <string>
#include <utility>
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

// Each test gets a fresh fixture, so the file is written and read anew every time. Of Ann's
// nine-line file, six lines become games: the damaged 12x4 line is dropped, and Bob's and the
// lower-case "ann lee" lines belong to other players.
class ProgressFile : public ::testing::Test {
  protected:
    // The reading happens here, before any test body runs. So a test that needs the file to have
    // read well must check result_ itself, as the first test does.
    ProgressFile() {
        test::write_file(folder_.file("fmath.txt"), kAnnFile);
        FileGameRecords records(folder_.file("fmath.txt"));
        FileRead<ProgressModel> read = read_progress(records, "Ann Lee");
        // result_ and model_ are moved out of one FileRead. The read status and the games then
        // stay side by side for the whole test.
        result_ = std::move(read.file);
        model_ = std::move(read.value);
    }

    // Rows are indices into model_.games(), which is in date order. at() makes a bad index fail
    // the test with an exception rather than read past the end.
    std::vector<int> scores(const std::vector<std::uint32_t>& rows) const {
        std::vector<int> out;
        for (const std::uint32_t row : rows)
            out.push_back(model_.games().at(row).score);
        return out;
    }
    // The chart-point overload turns a drawn series into its scores. Each of Ann's scores is
    // distinct, so the list alone shows which games were drawn.
    static std::vector<int> scores(const std::vector<ChartPoint>& points) {
        std::vector<int> out;
        for (const ChartPoint& point : points)
            out.push_back(point.score);
        return out;
    }

    // folder_ is declared before result_ and model_, so it is destroyed after them. The temporary
    // folder outlives everything read from it.
    TempDir folder_;
    FileResult result_;
    ProgressModel model_;
};

constexpr auto kTen = GameKind::ten_problem;
constexpr auto kTrial = GameKind::time_trial;

// view.series[0] holds the drawn Ten Problem games and series[1] the Time Trial ones. The undated
// 901 shows up only in rows, never in a series.
TEST_F(ProgressFile, ShowsTheGamesEachFilterLetsThroughInDateOrder) {
    ASSERT_TRUE(result_.ok) << result_.reason;
    struct Case {
        const char* what;
        ProgressFilter filter;
        std::vector<int> rows;
        std::vector<int> ten_series;
        std::vector<int> trial_series;
        // The bands cases show how bands_shown is chosen. With no kind chosen, it follows the
        // kinds among the rows, and both kinds are shown when there are no rows. With a kind
        // chosen, only that kind is shown, even when no game passes.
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
    // The same model answers every filter. A view must leave the model unchanged, or later cases
    // would see altered games.
    for (const Case& c : cases) {
        const ProgressView view = model_.view(c.filter);
        EXPECT_EQ(scores(view.rows), c.rows) << c.what;
        EXPECT_EQ(scores(view.series[0]), c.ten_series) << c.what;
        EXPECT_EQ(scores(view.series[1]), c.trial_series) << c.what;
        EXPECT_EQ(view.bands_shown, c.bands) << c.what;
    }
}

// Ann's six games in date order are 460, 1000, 901, 820, 1231 and 151. file_order counts only her
// readable games, so 460 is 1, not the third line of the file.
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
    // The game dated 02-30 keeps its file_order of 3 but has no day. The field is empty rather
    // than a guessed date.
    EXPECT_FALSE(games[2].day.has_value());
    EXPECT_EQ(games[2].file_order, 3);

    // A score reaches a rank when it is above the rank's threshold.
    // 460 is above 450 (Time Trial); 1000 is not above 1000, so VETERAN; 1231 is EINSTEIN.
    const std::vector<int> ranks = {3, 2, 2, 1, 7, 1};
    // Traced against the bands in the rank-bands test: 901 lies in Ten Problem's 901..1001 band,
    // so it ranks 2 like 1000. 151 is the lower edge of Time Trial's LEARNER band, so it ranks 1.
    for (std::size_t i = 0; i < games.size(); ++i)
        EXPECT_EQ(games[i].rank, ranks[i]) << "score " << games[i].score;

    // Each level appears once. In these games, first appearance by date and by file give the same
    // order, so this check cannot tell the two apart.
    EXPECT_EQ(model_.levels_played(), (std::vector<std::int16_t>{5, -3, -22}));
}

// A day's games are spread across the day in play order. With n dated games on a day, the k-th
// sits at day + (k + 0.5) / n: two games give 0.25 and 0.75, one gives 0.5.
TEST_F(ProgressFile, SharesOutADayAmongItsGamesInTheOrderPlayed) {
    const std::int32_t day = day_number(std::chrono::year{2024} / 3 / 14);
    const std::vector<ProgressGame>& games = model_.games();
    // 03-14 counts two games, not three. The undated 901 sits between them in the list but takes
    // no share of the day.
    EXPECT_DOUBLE_EQ(games[0].position, day + 0.25);
    EXPECT_DOUBLE_EQ(games[1].position, day + 0.75);
    EXPECT_DOUBLE_EQ(games[3].position, day + 1.25);  // 820, then 1231 on 03-15
    EXPECT_DOUBLE_EQ(games[4].position, day + 1.75);
    EXPECT_DOUBLE_EQ(games[5].position, day + 2.5);  // alone on 03-16
}

// rows comes from view({}), so each case starts again from date order. The stable order among
// equal values shows even when sorting descending: the four 30-second hint delays keep date order
// both ways.
TEST_F(ProgressFile, SortsTheRowsByAColumnKeepingDateOrderAmongEqualValues) {
    struct Case {
        ProgressColumn column;
        bool ascending;
        std::vector<int> rows;
    };
    // Level sorts in menu order, not by number: 5 before -3 before -22. Kind descending puts the
    // Time Trial games first, so ascending puts Ten Problem first.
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
    // Rank compares only the rank number, across both kinds. Time Trial's 151 (rank 1) falls among
    // the Ten Problem games of rank 1 by date.
    for (const Case& c : cases) {
        std::vector<std::uint32_t> rows = model_.view({}).rows;
        model_.sort_rows(rows, c.column, c.ascending);
        EXPECT_EQ(scores(rows), c.rows)
            << static_cast<int>(c.column) << (c.ascending ? " up" : " down");
    }
}

// A band covers lower up to, but not including, upper. Because kLowest and kPastHighest are the
// int16 limits, every score a record can hold falls in exactly one band of each kind.
TEST(Progress, RankBandsStartOneAboveEachThreshold) {
    struct Band {
        const char* name;
        int lower;
        int upper;
    };
    constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
    // One past the int16 maximum is needed because upper is exclusive. Stopping at 32767 would
    // leave that score outside EINSTEIN.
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
    // Each kind's bands are numbered from 0 in ladder order. The table of thresholds is checked
    // edge by edge, and the names are checked against the score summary's ladder.
    for (const auto& [kind, expected] : {std::pair{kTen, ten}, std::pair{kTrial, trial}}) {
        const std::vector<RankBand> bands = rank_bands(kind);
        ASSERT_EQ(bands.size(), expected.size());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].rank, static_cast<int>(i));
            // The words of the score summary's ladder of the kind: LEARNER where the
            // promotion panel says PLAYER, and the top rung as that ladder spells it.
            if (i + 1 < bands.size()) {
                // The top rung is left out here. Only rank_table's spelling of it is checked.
                EXPECT_EQ(bands[i].name, expected[i].name);
            }
            EXPECT_EQ(bands[i].name, rank_table(kind == kTrial).rung_words[i]);
            EXPECT_EQ(bands[i].lower, expected[i].lower) << expected[i].name;
            EXPECT_EQ(bands[i].upper, expected[i].upper) << expected[i].name;
        }
        // Each game's rank is the band its score lies in, at both edges of every band.
        for (const RankBand& band : bands) {
            // Both ends of every band are tried: lower, and upper - 1, the highest score still
            // inside it. For EINSTEIN those are 1231 (or 1251) and 32767, and both fit the int16
            // cast.
            for (const int score : {band.lower, band.upper - 1}) {
                // A model of a single game per score, built by add and then finish before games()
                // is read. This keeps ranks from depending on other games.
                ProgressModel model;
                model.add(
                    test::make_record("Ann", 1, kind == kTrial, static_cast<std::int16_t>(score)));
                model.finish();
                EXPECT_EQ(model.games().at(0).rank, band.rank) << score;
            }
        }
    }
}

// Each expected axis below can be checked against the invariants asserted after the comparison.
// For example, 600..1200 by 100 holds 700 and 1100, both ends are multiples of 100, and it spans
// six steps.
TEST(Progress, TheScoreAxisFitsTheScoresOnRoundTicks) {
    struct Case {
        const char* what;
        int lowest;
        int highest;
        ScoreAxis axis;
    };
    const Case cases[] = {
        {"a Ten Problem pupil between 700 and 1100: not from 0", 700, 1100, {600, 1200, 100}},
        {"close scores get a plot a hundred tall", 1000, 1010, {940, 1060, 20}},
        {"one score", 1000, 1000, {940, 1060, 20}},
        {"scores near 0 start at 0", 20, 450, {0, 500, 100}},
        {"a single score of 0 never goes below 0", 0, 0, {0, 120, 20}},
        {"a whole Time Trial range", 0, 1500, {0, 1600, 200}},
        {"a long Time Trial", 2400, 2650, {2350, 2700, 50}},
        {"the most a record holds", -32768, 32767, {-40000, 40000, 10000}},
        {"only a damaged file holds a negative score", -40, 900, {-200, 1000, 200}},
        {"given the wrong way round", 1100, 700, {600, 1200, 100}},
    };
    for (const Case& c : cases) {
        // Input given as highest below lowest must give the same axis. The 1100, 700 case expects
        // the same axis as 700, 1100.
        const ScoreAxis axis = fit_score_axis(c.lowest, c.highest);
        EXPECT_EQ(axis, c.axis) << c.what << ": " << axis.floor << ".." << axis.ceiling << " by "
                                << axis.step;
        // Every score on the plot, ends and ticks on whole steps, at most eight steps.
        EXPECT_LE(axis.floor, std::min(c.lowest, c.highest)) << c.what;
        EXPECT_GE(axis.ceiling, std::max(c.lowest, c.highest)) << c.what;
        EXPECT_EQ(axis.floor % axis.step, 0) << c.what;
        EXPECT_EQ(axis.ceiling % axis.step, 0) << c.what;
        EXPECT_LE((axis.ceiling - axis.floor) / axis.step, 8) << c.what;
    }
}

// Bands are cut to the axis. The first band kept starts at the floor, and the last one ends at the
// ceiling.
TEST(Progress, OnlyTheBandsWithinTheAxisAreShownCutToIt) {
    struct Case {
        const char* what;
        GameKind kind;
        ScoreAxis axis;
        std::vector<std::array<int, 3>> bands;  // rank, lower, upper
    };
    // On 600..1200, MATH GENIUS starts at 1201, past the ceiling, so it is dropped. MATH WHIZ is
    // cut from 1201 to 1200.
    const Case cases[] = {
        {"600..1200 holds Ten Problem's NOVICE to MATH WHIZ",
         kTen,
         {600, 1200, 100},
         {{0, 600, 801},
          {1, 801, 901},
          {2, 901, 1001},
          {3, 1001, 1101},
          {4, 1101, 1151},
          {5, 1151, 1200}}},
        {"thin bands at the top",
         kTen,
         {1200, 1240, 10},
         {{5, 1200, 1201}, {6, 1201, 1231}, {7, 1231, 1240}}},
        {"the edge of a band on the floor", kTen, {1201, 1220, 10}, {{6, 1201, 1220}}},
        {"all within one band", kTrial, {0, 120, 20}, {{0, 0, 120}}},
        {"Time Trial from 0 to 1600",
         kTrial,
         {0, 1600, 200},
         {{0, 0, 151},
          {1, 151, 301},
          {2, 301, 451},
          {3, 451, 601},
          {4, 601, 751},
          {5, 751, 1001},
          {6, 1001, 1251},
          {7, 1251, 1600}}},
    };
    // In the floor-edge case, MATH WHIZ ends at 1201, where that axis begins. It would be empty,
    // so only MATH GENIUS remains.
    for (const Case& c : cases) {
        std::vector<std::array<int, 3>> got;
        for (const RankBand& band : bands_in_range(c.kind, c.axis))
            got.push_back({band.rank, band.lower, band.upper});
        EXPECT_EQ(got, c.bands) << c.what;
    }
}

// spread_labels takes label centres in any order and returns them in the same order. Overlapping
// labels move apart as a group about the mean of the centres they wanted.
TEST(Progress, BandLabelsArePushedApartAndKeptOnTheLine) {
    struct Case {
        const char* what;
        std::vector<double> wanted;
        std::vector<double> placed;
    };
    // Labels 10 tall on a line from 0 to 100.
    const Case cases[] = {
        {"apart already: each where it wants", {20, 50, 80}, {20, 50, 80}},
        {"two that overlap part about their middle", {50, 54}, {47, 57}},
        {"a thin band between two wide ones keeps its label",
         {30, 60, 63, 90},
         {30, 56.5, 66.5, 90}},
        {"a crowd pushes its neighbour on", {40, 41, 42, 55}, {29.5, 39.5, 49.5, 59.5}},
        {"pushed back below the top edge", {2, 3}, {5, 15}},
        {"pushed back above the bottom edge", {99, 97}, {95, 85}},
        {"in any order", {63, 30, 90, 60}, {66.5, 30, 90, 56.5}},
        {"too many for the line share it", {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, {}},
        {"none", {}, {}},
    };
    // Positions are only compared when a case gives them. The twelve-label case is checked by the
    // spacing and edge rules alone.
    for (const Case& c : cases) {
        const std::vector<double> placed = spread_labels(c.wanted, 10, 0, 100);
        ASSERT_EQ(placed.size(), c.wanted.size()) << c.what;
        if (!c.placed.empty()) {
            for (std::size_t i = 0; i < placed.size(); ++i)
                EXPECT_NEAR(placed[i], c.placed[i], 1e-9) << c.what << ", label " << i;
        }
        // Never two labels over one another when there is room, never off the line.
        std::vector<double> sorted = placed;
        std::sort(sorted.begin(), sorted.end());
        // When labels cannot fit at full height, the spacing rule shrinks to an even share of the
        // line. Twelve labels give 100 / 12 each instead of 10.
        const double need = c.wanted.size() * 10.0 <= 100 ? 10 : 100.0 / c.wanted.size();
        for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
            EXPECT_GE(sorted[i + 1] - sorted[i], need - 1e-9) << c.what;
        for (const double y : placed) {
            // A label's centre must stay half its spacing inside each end. With 2 and 3 wanted,
            // they are pushed to 5 and 15.
            EXPECT_GE(y, need / 2 - 1e-9) << c.what;
            EXPECT_LE(y, 100 - need / 2 + 1e-9) << c.what;
        }
    }
}

// running_average averages each game with up to nine before it. The eleventh value here is (9 ×
// 100 + 1100) / 10 = 200, once the first game has left the window.
TEST(Progress, TheTrendIsTheAverageOfTheLastTenGames) {
    struct Case {
        const char* what;
        std::vector<int> scores;
        std::vector<double> trend;
    };
    const Case cases[] = {
        {"no games", {}, {}},
        {"fewer than ten: the average of those played", {800, 900, 1000}, {800, 850, 900}},
        {"the eleventh game drops the first",
         {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 1100},
         {0, 50, 200.0 / 3, 75, 80, 250.0 / 3, 600.0 / 7, 87.5, 800.0 / 9, 90, 200}},
    };
    for (const Case& c : cases) {
        const std::vector<double> trend = running_average(c.scores);
        ASSERT_EQ(trend.size(), c.trend.size()) << c.what;
        for (std::size_t i = 0; i < trend.size(); ++i)
            EXPECT_NEAR(trend[i], c.trend[i], 1e-9) << c.what << ", game " << i;
    }
    // A window of three over a long run, against the sum worked out afresh each time.
    std::vector<int> scores;
    // The 50 scores wrap at 1300 so the window's sum both rises and falls. The check starts at the
    // third score, the first with a full window of three.
    for (int i = 0; i < 50; ++i)
        scores.push_back((i * 37) % 1300);
    const std::vector<double> trend = running_average(scores, 3);
    for (std::size_t i = 2; i < scores.size(); ++i)
        EXPECT_NEAR(trend[i], (scores[i] + scores[i - 1] + scores[i - 2]) / 3.0, 1e-9) << i;
}

// opening_kind picks the kind of the latest game by date. With no games it falls back to Ten
// Problem.
TEST(Progress, OpensOnTheKindOfTheLatestGameAndTrendsEachKindApart) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, bool>> games;  // date, Time Trial
        GameKind opening;
    };
    const Case cases[] = {
        {"no games", {}, kTen},
        {"a Time Trial last, though Ten Problem more often",
         {{"03-01-2024", false}, {"03-02-2024", false}, {"03-03-2024", true}},
         kTrial},
        {"the latest by date, not by place in the file",
         {{"03-05-2024", false}, {"03-02-2024", true}},
         kTen},
    };
    for (const Case& c : cases) {
        ProgressModel model;
        // Scores rise by 50 from 750, only to give each game a score of its own. Neither check
        // looks at their values.
        int score = 700;
        for (const auto& [date, trial] : c.games)
            model.add(test::make_record("Ann", 1, trial, static_cast<std::int16_t>(score += 50), 30,
                                        date));
        model.finish();
        EXPECT_EQ(opening_kind(model), c.opening) << c.what;
    }

    // The trend of a kind averages its own games only.
    ProgressModel model;
    model.add(test::make_record("Ann", 1, false, 800, 30, "03-01-2024"));
    model.add(test::make_record("Ann", 1, true, 200, 30, "03-02-2024"));
    model.add(test::make_record("Ann", 1, false, 1000, 30, "03-03-2024"));
    model.finish();
    // With Ten Problem chosen, the Time Trial 200 counts nowhere. It is not in the trend (800,
    // then (800 + 1000) / 2 = 900), not in the axis, which fits 800..1000, and the Time Trial
    // trend is empty.
    const ProgressView view = model.view({{}, kTen});
    EXPECT_EQ(view.trend[0], (std::vector<double>{800, 900}));
    EXPECT_TRUE(view.trend[1].empty());
    EXPECT_EQ(view.axis, fit_score_axis(800, 1000));
    ASSERT_FALSE(view.bands.empty());
    // The bands shown start and end exactly on the axis, as bands_in_range cuts them.
    EXPECT_EQ(view.bands.front().lower, view.axis.floor);
    EXPECT_EQ(view.bands.back().upper, view.axis.ceiling);
}

// An undated game keeps its place after the game before it in the file. With none before it, it
// stays at the front, ahead of every dated game.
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
    // Two drawn points from three games: the undated 500 is listed but not drawn.
    EXPECT_EQ(undated_first.view({}).series[0].size(), 2U);
}

// A missing file reads as a failure with a reason and no games. A file holding only other players
// reads as a success with no games, so an empty model alone does not show which case happened.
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
