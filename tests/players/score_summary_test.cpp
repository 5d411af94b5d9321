// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/score_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "player_test_files.h"
#include "players/class_report.h"
#include "players/progress.h"

namespace mz {
namespace {

using test::make_record;
using test::TempDir;

// Builds the query a tally is asked about: the player, level and kind to match, plus the score of
// the game just finished, which alone decides game_rank.
ScoreQuery query(std::int16_t final_score, bool time_trial = false, std::int16_t level = 5) {
    return ScoreQuery{"Ann Lee", level, time_trial, final_score};
}

// The summary of the given scores, all games of Ann Lee on level 5 of one kind.
ScoreSummary summary_of(const std::vector<int>& scores, bool time_trial = false) {
    // The newest score, the last in the list, is taken as the game just finished, so game_rank
    // reflects it; an empty list asks about a score of 0. The scores are then added oldest first,
    // as a file would hold them.
    ScoreTally tally(
        query(static_cast<std::int16_t>(scores.empty() ? 0 : scores.back()), time_trial));
    for (const int s : scores)
        tally.add(make_record("Ann Lee", 5, time_trial, static_cast<std::int16_t>(s)));
    return tally.summary();
}

// One row of the whole-number band table: the kind of game, a single game's score, and the
// game_rank that score must get.
struct GameRankCase {
    bool time_trial;
    std::int16_t score;
    int rank;
};

TEST(ScoreSummary, GameRankUsesTheWholeNumberBands) {
    // Each band is probed at both edges. A score equal to a threshold stays in the rank below and
    // the next whole number reaches it: 800 gives 0 and 801 gives 1. Scores past the top
    // threshold, like 2000, stay at rank 7.
    const GameRankCase cases[] = {
        {false, 0, 0},    {false, 800, 0},  {false, 801, 1},  {false, 900, 1},  {false, 901, 2},
        {false, 1100, 3}, {false, 1101, 4}, {false, 1150, 4}, {false, 1200, 5}, {false, 1201, 6},
        {false, 1230, 6}, {false, 1231, 7}, {false, 2000, 7}, {true, 150, 0},   {true, 151, 1},
        {true, 450, 2},   {true, 451, 3},   {true, 1000, 5},  {true, 1250, 6},  {true, 1251, 7},
        {false, -5, 0},  // only a damaged file holds a negative score
    };
    for (const GameRankCase& c : cases) {
        EXPECT_EQ(summary_of({c.score}, c.time_trial).game_rank, c.rank)
            << c.score << (c.time_trial ? " trial" : "");
    }
    // A Time Trial score of 1000 lands in rank 5, whose name is "math whiz".
    EXPECT_EQ(rank_name(summary_of({1000}, true).game_rank), "math whiz");
}

// real_number_rank works the other way round from the game rank: a value equal to the threshold
// already reaches the rank, so 800.0 gives 1 while 799.9 gives 0.
TEST(ScoreSummary, RealNumberBandsBeginAtTheirThreshold) {
    const RankTable& ten = rank_table(false);
    EXPECT_EQ(real_number_rank(ten, 799.9), 0);
    EXPECT_EQ(real_number_rank(ten, 800.0), 1);
    EXPECT_EQ(real_number_rank(ten, 1229.9), 6);
    EXPECT_EQ(real_number_rank(ten, 1230.0), 7);
    EXPECT_EQ(real_number_rank(rank_table(true), 1249.9), 6);
    EXPECT_EQ(real_number_rank(rank_table(true), 1250.0), 7);
}

// The summary carries the captions of the table for the kind of game asked about, normal games and
// Time Trials each having their own eight thresholds and padding.
TEST(ScoreSummary, LadderCaptionsAndNamesOfTheTableInForce) {
    const std::array<std::string_view, 8> ten = {
        "   0   NOVICE",     "  800   LEARNER",    "  900   VETERAN",      "  1000   CALCULATOR",
        "  1100   MATH PRO", "  1150   MATH WHIZ", "  1200   MATH GENIUS", "  1230   EINSTEIN"};
    const std::array<std::string_view, 8> trial = {
        "   0   NOVICE",      "  150   LEARNER",     "  300   VETERAN",      "    450   CALCULATOR",
        "    600   MATH PRO", "    750   MATH WHIZ", "  1000   MATH GENIUS", "  1250   EINSTEIN"};
    EXPECT_EQ(summary_of({900}, false).ladder_captions, ten);
    EXPECT_EQ(summary_of({900}, true).ladder_captions, trial);
    // rank_name maps a rank index to the word used in messages, which is not always the caption's
    // word in lower case: rank 1 is "player".
    const char* names[] = {"novice",   "player",    "veteran",     "calculator",
                           "math pro", "math whiz", "math genius", "Einstein"};
    for (int rank = 0; rank < 8; ++rank)
        EXPECT_EQ(rank_name(rank), names[rank]);
}

// The summary's ladders, My Progress's bands and the teacher's report rank by one table.
// The score a rung shows is where its rank begins: a game of exactly that score is still
// in the rank below (the summary's game rank, My Progress's band), an average of exactly
// that score has reached it (the report's rank, like the summary's average).
TEST(ScoreSummary, LaddersBandsAndReportAgreeAtEveryRungsScore) {
    // Every rung above rank 0 of each kind's table is checked against three rankers at once, so a
    // change to one table shows up in all of them.
    for (const GameKind kind : kRecordedKinds) {
        const bool time_trial = kind == GameKind::time_trial;
        const RankTable& table = rank_table(time_trial);
        const std::vector<RankBand> bands = rank_bands(kind);
        ASSERT_EQ(bands.size(), static_cast<std::size_t>(kRankCount));
        for (int rank = 1; rank < kRankCount; ++rank) {
            // Each caption starts with its threshold after some blanks; std::stoi skips the blanks
            // and stops at the blank after the digits, so "  800   LEARNER" gives 800.
            const std::string rung(table.ladder_captions[static_cast<std::size_t>(rank)]);
            const int shown = std::stoi(rung);  // the blanks before the score are skipped
            const std::string what = rung + (time_trial ? " (Time Trial)" : "");
            // The band for My Progress starts one above the shown score, 801 for the 800 rung.
            EXPECT_EQ(bands[static_cast<std::size_t>(rank)].lower, shown + 1) << what;
            // Traced on the 800 rung: a game of 800 is rank 0, a game of 801 is rank 1, and a
            // one-game average of exactly 800 is already rank 1.
            EXPECT_EQ(summary_of({shown}, time_trial).game_rank, rank - 1) << what;
            EXPECT_EQ(summary_of({shown + 1}, time_trial).game_rank, rank) << what;
            EXPECT_EQ(summary_of({shown}, time_trial).average_rank, rank) << what;
            // A report holding one game ranks that player's level by an average equal to the
            // rung's score, which must reach the rung as the summary's average does.
            ClassReport report;
            report.add(make_record("Ann Lee", 5, time_trial, static_cast<std::int16_t>(shown)));
            const std::vector<PlayerStanding> players = report.standings("");
            ASSERT_EQ(players.size(), 1U);
            ASSERT_EQ(players[0].levels.size(), 1U);
            EXPECT_EQ(players[0].levels[0].time_trial, time_trial) << what;
            EXPECT_EQ(players[0].levels[0].rank, rank) << what;
        }
    }
}

// Three games sum to 2600. Fewer than eleven games give no earlier average, so earlier_average
// stays 0 and no promotion is possible.
TEST(ScoreSummary, ThreeGamesGiveHighestAverageAndBestScores) {
    const ScoreSummary s = summary_of({700, 900, 1000});
    EXPECT_EQ(s.match_count, 3);
    EXPECT_EQ(s.highest_score, 1000);
    EXPECT_EQ(s.shown_count, 3);
    EXPECT_DOUBLE_EQ(s.recent_average, 2600.0 / 3);
    // Truncating the average gives 866, not the 867 that rounding would give.
    EXPECT_EQ(static_cast<int>(s.recent_average), 866);
    EXPECT_EQ(s.best_scores, (std::vector<int>{1000, 900, 700}));
    EXPECT_EQ(s.earlier_average, 0);
    EXPECT_FALSE(s.promotion);
}

TEST(ScoreSummary, FirstGameOnALevel) {
    const ScoreSummary s = summary_of({950});
    EXPECT_EQ(s.match_count, 1);
    EXPECT_EQ(s.shown_count, 1);
    EXPECT_EQ(s.best_scores, std::vector<int>{950});
    EXPECT_DOUBLE_EQ(s.recent_average, 950.0);
    EXPECT_FALSE(s.promotion);
}

// The only record is another player's, so every count and average is zero, yet the queried 900
// still falls in the 801 to 900 band.
TEST(ScoreSummary, NoMatchingGameGivesZeros) {
    ScoreTally tally(query(900));
    tally.add(make_record("Bob", 5, false, 1200));
    const ScoreSummary s = tally.summary();
    EXPECT_EQ(s.match_count, 0);
    EXPECT_EQ(s.highest_score, 0);
    EXPECT_TRUE(s.best_scores.empty());
    EXPECT_EQ(s.shown_count, 0);
    EXPECT_EQ(s.recent_average, 0.0);
    EXPECT_EQ(s.average_rank, 0);
    EXPECT_EQ(s.game_rank, 1);  // this game's own score still ranks
    EXPECT_FALSE(s.promotion);
}

struct PromotionCase {
    const char* what;
    // Of the eleven, the first ten make the earlier average and the last ten the recent one.
    std::vector<int> scores;  // eleven games, oldest first
    bool time_trial;
    int earlier_average;
    double recent_average;
    const char* old_rank;
    const char* new_rank;
    bool promotion;
};

// Builds eleven scores that are all `middle` except the first and the last, so each average shifts
// by only one end.
std::vector<int> eleven(int first, int middle, int last) {
    std::vector<int> scores(11, middle);
    scores.front() = first;
    scores.back() = last;
    return scores;
}

// Traced on the first case: the earlier ten sum to 700 + 9 × 800 = 7900, giving 790 (novice), and
// the recent ten sum to 9 × 800 + 925 = 8125, giving 812.5 (player). The second case shows the
// whole-number earlier average of exactly 800 still reads as novice while 800.5 reads as player.
// In the lower-average case, 1000 + 9 × 890 = 9010 gives 901 (veteran) and 9 × 890 + 490 = 8500
// gives 850.
TEST(ScoreSummary, PromotionNeedsAHigherAverageAndANewRankName) {
    const PromotionCase cases[] = {
        {"790 to 812.5", eleven(700, 800, 925), false, 790, 812.5, "novice", "player", true},
        {"800 to 800.5", eleven(800, 800, 805), false, 800, 800.5, "novice", "player", true},
        {"1240 to 1260, Einstein both", eleven(1060, 1260, 1260), false, 1240, 1260.0, "Einstein",
         "Einstein", false},
        {"an earlier average above 1250", eleven(1255, 1255, 1265), false, 1255, 1256.0, "Einstein",
         "Einstein", false},
        {"a lower average never promotes", eleven(1000, 890, 490), false, 901, 850.0, "veteran",
         "player", false},
        {"higher but the same rank", eleven(810, 850, 890), false, 846, 854.0, "player", "player",
         false},
        {"Time Trial bands", eleven(100, 140, 250), true, 136, 151.0, "novice", "player", true},
    };
    for (const PromotionCase& c : cases) {
        const ScoreSummary s = summary_of(c.scores, c.time_trial);
        EXPECT_EQ(s.match_count, 11) << c.what;
        EXPECT_EQ(s.shown_count, 10) << c.what;
        EXPECT_EQ(s.earlier_average, c.earlier_average) << c.what;
        EXPECT_DOUBLE_EQ(s.recent_average, c.recent_average) << c.what;
        EXPECT_EQ(s.old_rank_name, c.old_rank) << c.what;
        EXPECT_EQ(s.new_rank_name, c.new_rank) << c.what;
        EXPECT_EQ(s.promotion, c.promotion) << c.what;
    }
    // Ten games give no earlier average, so no promotion whatever the scores.
    EXPECT_FALSE(summary_of(std::vector<int>(10, 1300)).promotion);
}

// The earlier averages come to 1004.5 and 1005.5, and each is rounded to its even neighbour.
TEST(ScoreSummary, EarlierAverageRoundsHalvesToEven) {
    // Ten games before the last one summing to 10045 and 10055.
    std::vector<int> a(11, 1000);
    a[0] = 1045;
    std::vector<int> b(11, 1000);
    b[0] = 1055;
    EXPECT_EQ(summary_of(a).earlier_average, 1004);
    EXPECT_EQ(summary_of(b).earlier_average, 1006);
}

// The query's score is 900, and only games whose name, level and kind match it exactly are
// tallied.
TEST(ScoreSummary, OnlyThisPlayersGamesOnThisLevelAndKindCount) {
    ScoreTally tally(query(900));
    tally.add(make_record("Ann Lee", 5, false, 900));
    tally.add(make_record("ann lee", 5, false, 1200));  // another player
    tally.add(make_record("Ann", 5, false, 1200));
    tally.add(make_record("Ann Lee ", 5, false, 1200));
    tally.add(make_record("Ann Lee", 6, false, 1200));   // another level
    tally.add(make_record("Ann Lee", -5, false, 1200));  // Function 5 practice is not level 5
    tally.add(make_record("Ann Lee", 5, true, 1200));    // a Time Trial
    tally.add(make_record("Ann Lee", 5, false, 700));
    const ScoreSummary s = tally.summary();
    // Only the 900 and the 700 games match: the name match keeps case, length and trailing blanks,
    // and a negative level code is a different level.
    EXPECT_EQ(s.match_count, 2);
    EXPECT_EQ(s.highest_score, 900);
    EXPECT_EQ(s.best_scores, (std::vector<int>{900, 700}));
}

// The one-pass tally against the plain reading of the rules (keep every score,
// sort them, average the ends), over long random histories: no cap applies.
TEST(ScoreSummary, OnePassAgreesWithKeepingEveryScore) {
    // The fixed seed makes every run draw the same histories, so a failure repeats.
    std::mt19937 random(7);
    // The short counts sit on both sides of the ten-game window and the first earlier average;
    // 25000 checks that nothing is capped.
    for (const int games : {1, 9, 10, 11, 12, 21, 500, 25000}) {
        std::vector<int> scores(static_cast<std::size_t>(games));
        for (int& s : scores)
            s = static_cast<int>(random() % 1300);
        const ScoreSummary s = summary_of(scores);

        const int n = games;
        const int shown = std::min(n, 10);
        // The recent average is the plain mean of the last min(n, 10) scores.
        const double recent = std::accumulate(scores.end() - shown, scores.end(), 0.0) / shown;
        // The earlier average takes the ten games before the newest one, rounded half to even, and
        // exists only beyond ten games.
        const long long earlier =
            n > 10 ? round_half_even_ratio(
                         std::accumulate(scores.end() - 11, scores.end() - 1, 0LL), 10)
                   : 0;
        std::vector<int> sorted = scores;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        // best_scores holds at most ten scores, highest first.
        sorted.resize(static_cast<std::size_t>(std::min(n, 10)));

        EXPECT_EQ(s.match_count, n);
        EXPECT_EQ(s.highest_score, sorted.front());
        EXPECT_EQ(s.best_scores, sorted) << games;
        EXPECT_EQ(s.shown_count, shown);
        EXPECT_DOUBLE_EQ(s.recent_average, recent) << games;
        EXPECT_EQ(s.earlier_average, earlier) << games;
    }
}

// Of the five records appended, Bob's and the Time Trial do not match, leaving Ann Lee's three
// normal games on level 5.
TEST(ScoreSummary, ReadFromTheDataFile) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    for (const GameRecord& r :
         {make_record("Ann Lee", 5, false, 700), make_record("Bob", 5, false, 1250),
          make_record("Ann Lee", 5, false, 900), make_record("Ann Lee", 5, true, 1250),
          make_record("Ann Lee", 5, false, 1000)}) {
        ASSERT_TRUE(append_game_record(path, r));
    }
    AppState state;
    state.data_file_path = path;
    state.player_name = "Ann Lee";
    state.level_code = 5;
    state.final_score = 1000;
    FileGameRecords file(path);
    const FileRead<ScoreSummary> read = read_score_summary(file, score_query_for(state));
    EXPECT_TRUE(read.file.ok);
    const ScoreSummary& s = read.value;
    EXPECT_EQ(s.match_count, 3);
    EXPECT_EQ(s.best_scores, (std::vector<int>{1000, 900, 700}));
    // The final score of 1000 falls in the 901 to 1000 band.
    EXPECT_EQ(s.game_rank, 2);

    // A file that cannot be read reports a failure and still yields an empty summary.
    FileGameRecords missing(dir.file("missing.txt"));
    const FileRead<ScoreSummary> none = read_score_summary(missing, score_query_for(state));
    EXPECT_FALSE(none.file.ok);
    EXPECT_EQ(none.value.match_count, 0);
}

// A game whose record could not be written is summed up exactly as if it had been:
// the summary after a failed save equals the one after the same game was appended.
TEST(ScoreSummary, AGameThatCouldNotBeSavedCountsAsTheLastGame) {
    struct Case {
        const char* what;
        std::vector<int> earlier;  // the player's games already in the file, oldest first
        std::int16_t score;        // the game just finished
        bool promotion;
    };
    // In the last case the earlier ten average 1090 (calculator) and the recent ten sum to 9 ×
    // 1090 + 1240 = 11050, giving 1105 (math pro), hence a promotion. The second case has only
    // four games, so no earlier average exists.
    const Case cases[] = {
        {"no file yet: the first game", {}, 880, false},
        {"a new highest score", {700, 900, 1000}, 1240, false},
        {"below the best", {700, 900, 1000}, 650, false},
        {"the eleventh game brings a promotion", std::vector<int>(10, 1090), 1240, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        AppState state;
        state.data_file_path = dir.file("fmath.txt");
        state.player_name = "Ann Lee";
        state.level_code = 5;
        state.final_score = c.score;
        for (const int s : c.earlier) {
            ASSERT_TRUE(
                append_game_record(state.data_file_path,
                                   make_record("Ann Lee", 5, false, static_cast<std::int16_t>(s))));
        }

        FileGameRecords records(state.data_file_path);
        // Marking the game as not saved makes read_summary_after_game add final_score as the
        // newest game itself, since the file does not hold it yet.
        state.last_game_save = GameSave::not_saved;
        const ScoreSummary unsaved = read_summary_after_game(state, records).value;

        // Appending the same game and marking it saved gives the reference summary, counted from
        // the file alone.
        ASSERT_TRUE(
            append_game_record(state.data_file_path, make_record("Ann Lee", 5, false, c.score)));
        state.last_game_save = GameSave::saved;
        const ScoreSummary saved = read_summary_after_game(state, records).value;

        // The unsaved game must be counted once, on top of the earlier games in the file.
        EXPECT_EQ(unsaved.match_count, static_cast<std::int64_t>(c.earlier.size()) + 1);
        // The highest score includes the game just finished; with no earlier games it is compared
        // against 0.
        EXPECT_EQ(unsaved.highest_score,
                  std::max<int>(c.score, c.earlier.empty() ? 0
                                                           : *std::max_element(c.earlier.begin(),
                                                                               c.earlier.end())));
        EXPECT_EQ(unsaved.match_count, saved.match_count);
        EXPECT_EQ(unsaved.highest_score, saved.highest_score);
        EXPECT_EQ(unsaved.best_scores, saved.best_scores);
        EXPECT_EQ(unsaved.shown_count, saved.shown_count);
        EXPECT_DOUBLE_EQ(unsaved.recent_average, saved.recent_average);
        EXPECT_EQ(unsaved.earlier_average, saved.earlier_average);
        EXPECT_EQ(unsaved.game_rank, saved.game_rank);
        EXPECT_EQ(unsaved.average_rank, saved.average_rank);
        EXPECT_EQ(unsaved.promotion, c.promotion);
        EXPECT_EQ(saved.promotion, c.promotion);
        EXPECT_EQ(unsaved.new_rank_name, saved.new_rank_name);
    }
}

}  // namespace
}  // namespace mz
