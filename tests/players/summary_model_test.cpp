// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/summary_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player_test_files.h"

namespace mz {
namespace {

// The program state of a player who has just finished a game.
AppState finished_game(std::int16_t final_score, bool time_trial = false,
                       std::int16_t level_code = 5) {
    // The level title carries a leading blank and 23 trailing ones; the expected window caption
    // keeps the leading blank and drops the trailing ones.
    AppState state;
    state.player_name = "Ann Lee";
    state.player_first_name = "Ann";
    state.level_code = level_code;
    // select_game sets the kind that time_trial_game() later reports, which summary_of uses to
    // build matching records.
    select_game(state, time_trial ? GameKind::time_trial : GameKind::ten_problem);
    state.final_score = final_score;
    state.level_title = " Level 5" + std::string(23, ' ');
    return state;
}

// The summary of `scores` (oldest first) as the player's games on the state's
// level and kind, with a game of someone else and one of the other kind mixed in
// to show that only the player's own games count.
ScoreSummary summary_of(const AppState& state, const std::vector<int>& scores) {
    // The tally keeps only records matching the query from the state. The lower-case "ann lee" and
    // every other-kind record score 1280, so the expected highest score would be 1280 if either
    // were counted.
    ScoreTally tally(score_query_for(state));
    GameRecord other;
    other.name = "ann lee";  // another player: names match case included
    other.level = state.level_code;
    other.time_trial = state.time_trial_game();
    other.score = 1280;
    tally.add(other);
    for (const int score : scores) {
        GameRecord record;
        record.name = state.player_name;
        record.level = state.level_code;
        record.time_trial = state.time_trial_game();
        record.score = static_cast<std::int16_t>(score);
        tally.add(record);
        // The same record is reused with its kind flipped to add one non-matching game after each
        // matching one.
        record.time_trial = !state.time_trial_game();  // the other kind of game
        record.score = 1280;
        tally.add(record);
    }
    return tally.summary();
}

// After one game the average is hidden and there is no promotion. Each high score is printed as a
// blank, the number and three blanks. The 16 rank labels are two ladders of eight, so index 9 is
// the second ladder's LEARNER.
TEST(SummaryTexts, FirstGameOnALevelHidesTheAverageAndListsOneScore) {
    const AppState state = finished_game(1130);
    const SummaryTexts t = make_summary_texts(summary_of(state, {1130}), state);

    EXPECT_FALSE(t.average_shown);
    EXPECT_FALSE(t.promotion);
    EXPECT_EQ(t.high_scores_label, "Your Highest Scores:   1130   ");
    EXPECT_EQ(t.player_score.caption, " 1130");
    EXPECT_EQ(t.player_highest_score.caption, " 1130");
    EXPECT_EQ(t.your_last_10_game_label, "YOUR LAST  1 GAME");
    EXPECT_EQ(t.rank_for_10_label, "For Your Last  1 Games");
    EXPECT_EQ(t.level_label, "Ten Problem Game");
    EXPECT_EQ(t.level_number_label, " LEVEL 5");
    EXPECT_EQ(t.window_caption, "Math Zentrix -  Level 5 - Ann Playing - Ten Problem Game");
    // The designed Ten Problem captions stay on both ladders.
    EXPECT_EQ(t.rank_name_label[0], "   0   NOVICE");
    EXPECT_EQ(t.rank_name_label[9], "  800   LEARNER");
    EXPECT_EQ(t.rank_name_label[15], "  1230   EINSTEIN");
}

TEST(SummaryTexts, ThreeGamesShowTheHighestTheWholeAverageAndTheBestScoresLine) {
    const AppState state = finished_game(1000);
    const SummaryTexts t = make_summary_texts(summary_of(state, {700, 900, 1000}), state);

    EXPECT_TRUE(t.average_shown);
    EXPECT_EQ(t.player_highest_score.caption, " 1000");
    EXPECT_EQ(t.player_highest_score.left, 119);
    // 866.67 shows its whole part, three digits, so it moves right.
    EXPECT_EQ(t.player_average_score.caption, " 866");
    EXPECT_EQ(t.player_average_score.left, 127);
    EXPECT_EQ(t.player_average_score.top, 60);
    // Shadows sit one pixel right of and below their label; average labels sit at top 60, score
    // labels at top 40.
    EXPECT_EQ(t.player_average_score.shadow_left(), 128);
    EXPECT_EQ(t.player_average_score.shadow_top(), 61);
    EXPECT_EQ(t.high_scores_label,
              "Your Highest Scores:  " + std::string(" 1000   ") + " 900   " + " 700   ");
    EXPECT_EQ(t.your_last_10_game_label, "YOUR LAST  3 GAME");
    EXPECT_EQ(t.rank_for_10_label, "For Your Last  3 Games");
}

// Twelve games of 100 to 1200: the average covers the last ten, 300 to 1200, giving 7500 / 10 =
// 750, and the list holds the best ten in descending order.
TEST(SummaryTexts, TenOrMoreGamesCountTheLastTenAndListTheBestTen) {
    const AppState state = finished_game(500);
    std::vector<int> scores;
    for (int i = 1; i <= 12; ++i) {
        scores.push_back(i * 100);  // 100 .. 1200
    }
    const SummaryTexts t = make_summary_texts(summary_of(state, scores), state);

    EXPECT_EQ(t.your_last_10_game_label, "YOUR LAST  10 GAME");
    EXPECT_EQ(t.rank_for_10_label, "For Your Last  10 Games");
    EXPECT_EQ(t.player_average_score.caption, " 750");  // 300 .. 1200
    EXPECT_EQ(t.high_scores_label,
              "Your Highest Scores:   1200    1100    1000    900    800    700    600    500  "
              "  400    300   ");
}

// Four-digit scores start at left 119 and shorter ones at 127; the 999 and 1000 cases pin the
// boundary, and 0 shows that one digit moves no further than three.
TEST(SummaryTexts, ScoreLabelsMoveRightBelowAThousandAndTheirShadowsFollow) {
    struct Case {
        int score;
        int left;
    };
    const Case cases[] = {{950, 127}, {1240, 119}, {999, 127}, {1000, 119}, {0, 127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        const AppState state = finished_game(static_cast<std::int16_t>(c.score));
        const SummaryTexts t = make_summary_texts(summary_of(state, {c.score}), state);
        for (const ScoreText* label : {&t.player_score, &t.player_highest_score}) {
            EXPECT_EQ(label->left, c.left);
            EXPECT_EQ(label->top, 40);
            EXPECT_EQ(label->shadow_left(), c.left + 1);
            EXPECT_EQ(label->shadow_top(), 41);
        }
        EXPECT_EQ(t.player_score.caption, " " + std::to_string(c.score));
    }
}

// Time Trial captions are used on both ladders, with wider padding from CALCULATOR on, and a score
// of 1000 ranks "math whiz" through rank_name.
TEST(SummaryTexts, TimeTrialPutsItsCaptionsOnBothLaddersAndAThousandIsMathWhiz) {
    const AppState state = finished_game(1000, true);
    const ScoreSummary summary = summary_of(state, {1000});
    const SummaryTexts t = make_summary_texts(summary, state);

    EXPECT_EQ(t.level_label, "Time Trial Game");
    EXPECT_EQ(rank_name(summary.game_rank), "math whiz");
    const char* const expected[] = {
        "   0   NOVICE",      "  150   LEARNER",     "  300   VETERAN",      "    450   CALCULATOR",
        "    600   MATH PRO", "    750   MATH WHIZ", "  1000   MATH GENIUS", "  1250   EINSTEIN"};
    for (int rung = 0; rung < kRungCount; ++rung) {
        EXPECT_EQ(t.rank_name_label[static_cast<std::size_t>(rung)], expected[rung % 8])
            << "rung " << rung;
    }
    EXPECT_TRUE(t.window_caption.ends_with(" Playing - Time Trial Game"));
}

TEST(SummaryTexts, LevelNumberNamesTheLevelTheFunctionOrTheGroup) {
    // Positive codes are levels, -1 to -20 are functions, and -21 to -26 are function groups
    // numbered from 1, so -22 becomes group 2.
    const std::pair<int, const char*> cases[] = {
        {1, " LEVEL 1"},
        {20, " LEVEL 20"},
        {-1, "Function  1"},
        {-20, "Function  20"},
        {-21, "Function Group  1"},
        {-22, "Function Group  2"},
        {-26, "Function Group  6"},
    };
    for (const auto& [level_code, text] : cases) {
        const AppState state = finished_game(900, false, static_cast<std::int16_t>(level_code));
        EXPECT_EQ(make_summary_texts(summary_of(state, {900}), state).level_number_label, text);
    }
}

// Promotion compares the average of the ten games before this one with the average of the last
// ten, which includes it.
TEST(SummaryTexts, PromotionNamesTheOldAndTheNewRankInCapitals) {
    const AppState state = finished_game(1015);
    // First ten average 790 (novice); the last ten average 812.5 (player).
    const std::vector<int> scores = {790, 790, 790, 790, 790, 790, 790, 790, 790, 790, 1015};
    const SummaryTexts t = make_summary_texts(summary_of(state, scores), state);

    ASSERT_TRUE(t.promotion);
    EXPECT_EQ(t.promotion_texts.congratulations_label, "Congratulations, Ann!!!!");
    EXPECT_EQ(t.promotion_texts.promotion_label, "You've been promoted...");
    EXPECT_EQ(t.promotion_texts.old_rank_label, "Your old rank was NOVICE.");
    EXPECT_EQ(t.promotion_texts.new_rank_label, "Your new rank is LEARNER.");
    EXPECT_EQ(t.promotion_texts.good_work_label, "Keep up the good work!!!");

    // Two-word names come out whole: 1090 -> 1105 moves calculator to math pro.
    std::vector<int> higher(10, 1090);
    // Nine of the ten 1090s plus this 1240 make the new last ten.
    higher.push_back(1240);
    const AppState best = finished_game(1240);
    const SummaryTexts u = make_summary_texts(summary_of(best, higher), best);
    ASSERT_TRUE(u.promotion);
    EXPECT_EQ(u.promotion_texts.old_rank_label, "Your old rank was CALCULATOR.");
    EXPECT_EQ(u.promotion_texts.new_rank_label, "Your new rank is MATH PRO.");
}

// An empty tally gives 0 for the highest and the average, shows the average anyway, and leaves
// only the prefix of the high-scores line; the game's own score still comes from the state.
TEST(SummaryTexts, NoGamesFoundShowZerosAndAnEmptyLine) {
    // A file that could not be read: nothing matched, not even this game.
    const AppState state = finished_game(880);
    const SummaryTexts t = make_summary_texts(ScoreTally(score_query_for(state)).summary(), state);
    EXPECT_EQ(t.player_score.caption, " 880");
    EXPECT_EQ(t.player_highest_score.caption, " 0");
    EXPECT_EQ(t.player_average_score.caption, " 0");
    EXPECT_EQ(t.high_scores_label, "Your Highest Scores:  ");
    EXPECT_TRUE(t.average_shown);
    EXPECT_FALSE(t.promotion);
}

// Not saved, the current game is added to the file's three: (700 + 900 + 1000 + 1240) / 4 = 960.
// Once saved, it is read back from the file instead of being added, so the count stays at 4.
TEST(SummaryTexts, AGameThatCouldNotBeSavedIsCountedAndSaysSo) {
    // Three games in the file, then a fourth, the best, whose record could not be
    // written: the summary the window reads still counts it.
    test::TempDir dir;
    AppState state = finished_game(1240);
    state.data_file_path = dir.file("fmath.txt");
    for (const int score : {700, 900, 1000}) {
        ASSERT_TRUE(append_game_record(
            state.data_file_path,
            test::make_record("Ann Lee", 5, false, static_cast<std::int16_t>(score))));
    }
    // One reader serves both summaries, and the second one still sees the line appended after it
    // was built.
    FileGameRecords records(state.data_file_path);
    state.last_game_save = GameSave::not_saved;
    const SummaryTexts t = make_summary_texts(read_summary_after_game(state, records).value, state);
    EXPECT_EQ(t.player_score.caption, " 1240");
    EXPECT_EQ(t.player_highest_score.caption, " 1240");
    EXPECT_EQ(t.player_average_score.caption, " 960");
    EXPECT_EQ(t.your_last_10_game_label, "YOUR LAST  4 GAME");
    EXPECT_EQ(t.rank_for_10_label, "For Your Last  4 Games");
    EXPECT_EQ(t.high_scores_label, "Your Highest Scores:   1240    1000    900    700   ");
    EXPECT_EQ(t.not_saved_label, "(This score could not be saved.)");

    // Saved, the same game is read back from the file and nothing is noted.
    ASSERT_TRUE(
        append_game_record(state.data_file_path, test::make_record("Ann Lee", 5, false, 1240)));
    state.last_game_save = GameSave::saved;
    const SummaryTexts saved =
        make_summary_texts(read_summary_after_game(state, records).value, state);
    EXPECT_EQ(saved.rank_for_10_label, "For Your Last  4 Games");
    EXPECT_EQ(saved.player_highest_score.caption, " 1240");
    EXPECT_EQ(saved.not_saved_label, "");
}

// One ladder's rungs as text, NOVICE first: '+' shown, '-' hidden.
std::string ladder(const RankLadders& ladders, int first_rung) {
    // kRankCount rungs from first_rung: 0 for the This Game ladder, kAverageLadderFirstRung for
    // the average ladder.
    std::string out;
    for (int rung = first_rung; rung < first_rung + kRankCount; ++rung) {
        out += ladders.rung_visible(rung) ? '+' : '-';
    }
    return out;
}

TEST(RankLadders, GapRunsDownToTheRankThenItsRungBlinksForever) {
    struct Case {
        int rank;
        std::vector<std::string> first_ticks;  // after ticks 1, 2, 3, ...
    };
    // For rank 3, ticks 1 to 4 hide rungs 0 to 3 in turn; rung 3 is then shown and hidden on
    // alternate ticks. For rank 0 there is no run, and the first tick already shows every rung.
    const Case cases[] = {
        {0, {"++++++++", "-+++++++", "++++++++", "-+++++++"}},
        {3, {"-+++++++", "+-++++++", "++-+++++", "+++-++++", "++++++++", "+++-++++", "++++++++"}},
        {7,
         {"-+++++++", "+-++++++", "++-+++++", "+++-++++", "++++-+++", "+++++-++", "++++++-+",
          "+++++++-", "++++++++", "+++++++-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The same rank on the This Game ladder, and rank 0 on the average ladder
        // against it, shows that each ladder runs on its own rank.
        RankLadders on_game(c.rank, 0);
        RankLadders on_average(0, c.rank);
        EXPECT_EQ(ladder(on_game, 0), "++++++++");  // all shown before the first tick
        for (std::size_t i = 0; i < c.first_ticks.size(); ++i) {
            on_game.tick();
            on_average.tick();
            EXPECT_EQ(ladder(on_game, 0), c.first_ticks[i]) << "tick " << i + 1;
            EXPECT_EQ(ladder(on_average, kAverageLadderFirstRung), c.first_ticks[i])
                << "tick " << i + 1;
            EXPECT_EQ(ladder(on_game, kAverageLadderFirstRung), ladder(on_average, 0));
        }
        // Long after, the reached rung still blinks, one tick on and one off, with
        // every other rung shown and the counters still small.
        std::string shown(kRankCount, '+');
        std::string gap = shown;
        gap[static_cast<std::size_t>(c.rank)] = '-';
        // Twenty thousand ticks check that the blink never skips a tick and that the step counter
        // stops growing at no more than rank + 2.
        bool previous = on_game.rung_visible(c.rank);
        for (int tick = 0; tick < 20000; ++tick) {
            on_game.tick();
            const bool now = on_game.rung_visible(c.rank);
            ASSERT_NE(now, previous) << "tick " << tick;
            ASSERT_EQ(ladder(on_game, 0), now ? shown : gap);
            ASSERT_LE(on_game.game_rank_step(), c.rank + 2);
            previous = now;
        }
    }
}

TEST(RankLadders, StepCountersCountTicksUntilTheRankIsReached) {
    // Game rank 3 and average rank 6: both counters still read 5 after five ticks, which is rank +
    // 2 for the game ladder, the most the blinking test allows.
    RankLadders ladders(3, 6);
    EXPECT_EQ(ladders.game_rank_step(), 0);
    EXPECT_EQ(ladders.average_rank_step(), 0);
    for (int tick = 1; tick <= 5; ++tick) {
        ladders.tick();
        EXPECT_EQ(ladders.game_rank_step(), tick);
        EXPECT_EQ(ladders.average_rank_step(), tick);
    }
}

}  // namespace
}  // namespace mz
