// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "records/game_record.h"
#include "support/board_harness.h"

namespace mz {
namespace {

using test::BoardHarness;
using test::MemoryGameRecords;
using test::ProblemScript;
using test::settings_for;

// Keeps only the sound events, in their order: any event that begins with "cue " (rfind at
// position 0 is a prefix test) or is exactly "beep". Other host events are dropped, and empty
// input gives an empty list.
std::vector<std::string> cues_and_beeps(const std::vector<std::string>& events) {
    std::vector<std::string> sounds;
    for (const std::string& event : events) {
        if (event.rfind("cue ", 0) == 0 || event == "beep") {
            sounds.push_back(event);
        }
    }
    return sounds;
}

// Whether the line the game wrote reads back as `written`, by the reader every
// view of the file uses.
::testing::AssertionResult reads_back(const std::string& line_with_end, const GameRecord& written) {
    // Cuts the line at its first carriage return. With none, find returns npos and substr keeps
    // the whole string.
    const std::string line = line_with_end.substr(0, line_with_end.find('\r'));
    GameRecord read;
    // A line the parser refuses and a line it parses to a different record are reported apart, so
    // a failure says which of the two happened.
    if (!parse_record_line(line, read))
        return ::testing::AssertionFailure() << line << " is read as a damaged line";
    if (!(read == written))
        return ::testing::AssertionFailure() << line << " reads back otherwise";
    return ::testing::AssertionSuccess();
}

// One problem of a game: wrong clicks at once, then the right one after a while;
// the next tick (0.1 s later) ends it.
struct Play {
    // Wrong squares clicked at once, taken in order from wrong_squares(). It is used directly as
    // an index, so it must not exceed that list's size.
    int wrong_clicks;
    // Milliseconds run before the right click. The tick that follows adds 0.1 s, so 2000 ends the
    // problem at 2.1 s.
    int right_after_ms;
    // The problem's expected score. Each wrong click halves the base of 100 by integer division
    // (50, 25, 12, 6) and leaves no time bonus.
    int points;
};

// Plays a whole ten-problem game, checking the labels after each problem, then the game-over
// panel, the chalk board's timing and cheer, and the hand-over to the summary.
TEST(TenProblemGame, PlaysFromLoadToShowScores) {
    // Without wrong clicks the score is 100 plus 1.25 times the seconds left before 22 s, rounded
    // to nearest: 0.1 s gives 127.375, so 127. The ten scores sum to 787, the final score checked
    // below.
    const Play plays[] = {
        {0, 2000, 125},   // ends at 2.1 s: 1.25 * 19.9 = 24.875
        {0, 0, 127},      // ends 0.1 s after the reveal: 27.375
        {0, 30000, 100},  // no bonus after 22 s
        {1, 1000, 50},   {2, 1000, 25},   {3, 1000, 12},
        {4, 1000, 6},    {0, 10000, 115},  // 14.875 at 10.1 s
        {0, 20000, 102},                   // 2.375 at 20.1 s
        {0, 2000, 125},
    };
    BoardHarness board(settings_for(GameKind::ten_problem));
    // Starts from not_saved so that the saved value checked at the end can only come from this
    // game writing its record.
    board.app.last_game_save = GameSave::not_saved;  // as after a game that could not be saved
    board.load();
    int total = 0;
    int number = 0;
    for (const Play& play : plays) {
        ++number;
        SCOPED_TRACE(testing::Message() << "problem " << number);
        board.start_and_reveal();
        EXPECT_EQ(board.c().Problem_number_label.caption(),
                  "Problem " + number_text(number) + " of 10");
        EXPECT_EQ(board.c().score_label.caption(), "Score  128");
        const std::vector<int> wrong = board.wrong_squares();
        for (int k = 0; k < play.wrong_clicks; ++k) {
            // Answer squares are 12 to 16, so square - 11 picks cross 1 to 5.
            const int square = wrong[static_cast<std::size_t>(k)];
            board.model.click_square(square);
            const Control& cross = board.c().Big_red_X[square - 11];
            EXPECT_TRUE(cross.visible());
            EXPECT_EQ(cross.left(), board.c().puzzle_square[square].left());
            // The cross sits at the square's left edge, 4 pixels above its top.
            EXPECT_EQ(cross.top(), board.c().puzzle_square[square].top() - 4);
            EXPECT_EQ(board.c().time_bonus.caption(), "Time Bonus 0");
        }
        // After wrong clicks the label already shows the halved score, for example "Score" plus
        // number_text(50) after one wrong click.
        if (play.wrong_clicks > 0) {
            EXPECT_EQ(board.c().score_label.caption(), "Score " + number_text(play.points));
        }
        board.run_ms(play.right_after_ms);
        board.model.click_square(board.right_square());
        // The start label hides on the right click and comes back only after the next tick ends
        // the problem.
        EXPECT_FALSE(board.c().start_label.visible());
        board.tick1();
        total += play.points;
        EXPECT_EQ(board.s().total_score, total);
        EXPECT_EQ(board.c().total_game_score_label.caption(), "Total Score " + number_text(total));
        // The average uses integer division: after three problems 352 / 3 gives 117.
        EXPECT_EQ(board.c().average_score_label.caption(),
                  "Average Score" + number_text(total / number));
        EXPECT_TRUE(board.c().start_label.visible());
        if (number < 10) {
            EXPECT_EQ(board.c().start_label.caption(), "Next Problem");
            EXPECT_EQ(board.c().start_label.font_size(), 12);
            // The data file stays empty until the tenth problem ends. Only then is the single
            // record line written.
            EXPECT_EQ(board.data_file_text(), "");
        }
        if (number == 3) {
            EXPECT_EQ(board.c().average_score_label.caption(), "Average Score 117");
        }
    }

    // The end of the game.
    EXPECT_EQ(board.c().start_label.caption(), "show scores");
    EXPECT_EQ(board.c().instruction_label.caption(),
              "Now click on the show scores button to see your results.");
    EXPECT_TRUE(board.c().chalk_board.visible());
    EXPECT_TRUE(board.c().advanced_game_over.visible());
    EXPECT_FALSE(board.c().solutions_label.visible()) << "nothing peeks out above the panel";
    EXPECT_EQ(board.c().advanced_well_done_label.caption(), "Well Done, Ann!!!");
    EXPECT_FALSE(board.c().correct_image.visible());
    EXPECT_FALSE(board.c().formula_label.visible());
    EXPECT_EQ(board.app.final_score, 787);
    EXPECT_EQ(board.app.games_played, 1);
    EXPECT_FALSE(board.app.tried_time_trial);
    // The fourth field is false in the ten-problem records here and true in the time-trial records
    // below.
    const GameRecord expected{"Ann Lee", "03-14-1998", 1, false, 787, 30};
    EXPECT_EQ(board.data_file_text(), format_record_line(expected));
    EXPECT_EQ(board.app.last_game_save, GameSave::saved);  // the summary reads it from the file

    // The chalk board: a cheer on its tenth tick, down after its fortieth.
    board.host.take();
    // Holds chalk_board_ticks at the first tick where the cheer cue appears. Forty-five ticks of
    // 100 ms run past the board's forty, so the test also shows the count stops at 40.
    int cheer_tick = 0;
    for (int i = 0; i < 45; ++i) {
        board.run_ms(100);
        if (board.host.count("cue cheer.wav") > 0 && cheer_tick == 0) {
            cheer_tick = board.s().chalk_board_ticks;
        }
    }
    EXPECT_EQ(cheer_tick, 10);
    EXPECT_EQ(board.host.count("cue cheer.wav"), 1);
    EXPECT_EQ(board.s().chalk_board_ticks, 40);
    EXPECT_FALSE(board.c().chalk_board.visible());
    EXPECT_TRUE(board.c().correct_image.visible());
    EXPECT_TRUE(board.c().formula_label.visible());

    // "show scores" hands over to the summary; the record is not written twice.
    board.host.take();
    board.model.click_start();
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"cue Musica.wav", "summary"}));
    EXPECT_TRUE(board.s().leaving_board);
    // Five seconds later a second start click adds no event, and the file still holds exactly one
    // line.
    board.run_ms(5000);
    board.model.click_start();
    EXPECT_TRUE(board.host.events.empty());
    EXPECT_EQ(board.data_file_text(), format_record_line(expected));
}

// With sound off the chalk board still comes down within 5 s, but no cheer cue is ever sent.
TEST(TenProblemGame, ChalkBoardCheersOnlyWithSound) {
    AppState settings = settings_for(GameKind::ten_problem);
    settings.sound_on = false;
    BoardHarness board(settings);
    board.load();
    for (int i = 0; i < 10; ++i) {
        board.start_and_reveal();
        board.model.click_square(board.right_square());
        board.tick1();
    }
    ASSERT_TRUE(board.c().chalk_board.visible());
    board.run_ms(5000);
    EXPECT_FALSE(board.c().chalk_board.visible());
    EXPECT_EQ(board.host.count("cue cheer.wav"), 0);
}

// The clock counts whole seconds of problems on view, rounded down: 3.6 s shows 30 - 3 = 27. A
// problem ending at 0.9 s uses none of them.
TEST(TimeTrial, CountsWholeSecondsOnViewAndEndsWhenTheTimeRunsOut) {
    BoardHarness board(settings_for(GameKind::time_trial, -1));  // Function 1: 30 seconds
    board.load();
    ASSERT_EQ(board.app.time_limit_seconds, 30);

    board.start();
    // While a time-trial problem reveals, the number label is visible but empty; the clock shows
    // only once the problem is on view.
    EXPECT_EQ(board.c().Problem_number_label.caption(), "");
    EXPECT_TRUE(board.c().Problem_number_label.visible());
    board.reveal();
    EXPECT_EQ(board.c().Problem_number_label.caption(), "Time Left 30");
    board.run_ms(800);
    board.model.click_square(board.right_square());
    board.tick1();  // ends at 0.9 s on view: no whole second used
    EXPECT_EQ(board.s().elapsed_trial_seconds, 0);
    // In a time trial the average label stays empty.
    EXPECT_EQ(board.c().average_score_label.caption(), "");

    board.start_and_reveal();
    EXPECT_EQ(board.c().Problem_number_label.caption(), "Time Left 30");
    board.run_ms(3600);
    EXPECT_EQ(board.c().Problem_number_label.caption(), "Time Left 27");
    board.model.click_square(board.right_square());
    // 0.1 s of tick on top of 3.6 s gives 3.7 s, so 3 whole seconds are used.
    board.tick1();  // ends at 3.7 s: 3 seconds used
    EXPECT_EQ(board.s().elapsed_trial_seconds, 3);
    EXPECT_EQ(board.c().start_label.caption(), "Next Problem");

    // The last problem: the clock runs out while it is open. The pupil has had every
    // second, so the game ends there; the open problem scores nothing.
    board.start_and_reveal();
    EXPECT_EQ(board.c().Problem_number_label.caption(), "Time Left 27");
    // 27 s remain; 26.9 s leaves the clock at 1. The next tick reaches 27.0 s, the clock hits 0
    // with the problem open, and time is up.
    board.run_ms(26900);
    EXPECT_EQ(board.c().Problem_number_label.caption(), "Time Left 1");
    EXPECT_EQ(board.s().phase(), GamePhase::answering);
    board.host.take();
    board.tick1();
    EXPECT_EQ(board.c().Problem_number_label.caption(), "Time Is Up!");
    EXPECT_EQ(board.s().phase(), GamePhase::game_over);
    // All 30 seconds count as used even though the open problem scores nothing.
    EXPECT_EQ(board.s().elapsed_trial_seconds, 30);
    EXPECT_EQ(board.c().start_label.caption(), "show scores");
    EXPECT_TRUE(board.c().start_label.visible());
    EXPECT_TRUE(board.c().advanced_game_over.visible());
    // Once time is up, every answer square, right or wrong, stops taking clicks.
    EXPECT_FALSE(board.c().skip_problem_command.visible());
    for (const int square : board.wrong_squares())
        EXPECT_FALSE(board.c().puzzle_square[square].clickable());
    EXPECT_FALSE(board.c().puzzle_square[board.right_square()].clickable());
    EXPECT_TRUE(board.app.tried_time_trial);
    EXPECT_EQ(board.app.games_played, 1);
    // 126 (26.375 at 0.9 s) + 123 (22.875 at 3.7 s); the open problem adds nothing.
    const GameRecord expected{"Ann Lee", "03-14-1998", -1, true, 249, 30};
    EXPECT_EQ(board.data_file_text(), format_record_line(expected));

    // A late click on the open problem's right answer changes nothing.
    board.model.click_square(board.right_square());
    board.run_ms(1000);
    EXPECT_EQ(board.s().total_score, 249);
    EXPECT_EQ(board.data_file_text(), format_record_line(expected));

    board.host.take();
    board.model.click_start();
    EXPECT_EQ(board.host.count("summary"), 1);
}

// A right answer on the last second still counts: the time is up only once the
// clock shows 0 with the problem still open.
TEST(TimeTrial, AnAnswerInTheLastSecondCountsAndEndsTheGame) {
    // 29.9 s on view shows 1 second left. The click and the tick end the problem at exactly 30.0
    // s, which still counts: the score is 100, with no bonus after 22 s.
    BoardHarness board(settings_for(GameKind::time_trial, -1));
    board.load();
    board.start_and_reveal();
    board.run_ms(29900);
    EXPECT_EQ(board.c().Problem_number_label.caption(), "Time Left 1");
    board.model.click_square(board.right_square());
    board.tick1();
    EXPECT_EQ(board.s().phase(), GamePhase::game_over);
    EXPECT_EQ(board.c().Problem_number_label.caption(), "Time Left 0");
    EXPECT_EQ(board.s().total_score, 100);
    EXPECT_EQ(board.data_file_text(),
              format_record_line(GameRecord{"Ann Lee", "03-14-1998", -1, true, 100, 30}));
}

// 258 instant answers give 258 * 127 = 32766, and the 259th would reach 32893. The total must stop
// at 32767 instead of wrapping negative, which the ASSERT_GE on each problem would catch.
TEST(TimeTrial, AMarathonScoreStopsAtTheLargestScoreInsteadOfWrapping) {
    BoardHarness board(settings_for(GameKind::time_trial));
    board.load();
    // Answered at once, a problem is worth 127 and uses no time-trial seconds.
    for (int i = 0; i < 259; ++i) {
        board.start_and_reveal();
        board.model.click_square(board.right_square());
        board.tick1();
        ASSERT_GE(board.s().total_score, 0) << "problem " << i + 1;
    }
    EXPECT_EQ(board.s().total_score, 32767);
    board.start_and_reveal();
    // The last problem stays open for 120 s before its right click; the score stays at 32767 and
    // the record still reads back.
    board.run_ms(120000);
    board.model.click_square(board.right_square());
    board.tick1();
    EXPECT_EQ(board.app.final_score, 32767);
    const GameRecord expected{"Ann Lee", "03-14-1998", 1, true, 32767, 30};
    EXPECT_EQ(board.data_file_text(), format_record_line(expected));
    EXPECT_TRUE(reads_back(board.data_file_text(), expected));
}

// The best Ten Problem Game a pupil can play, every problem answered right at
// once, and the least, every one answered after all wrong answers and the bonus
// gone: both lines read back as the game wrote them (a reader that refused a
// score the game can reach would lose the pupil's game).
TEST(TenProblemGame, TheBestAndTheLeastScoresReadBack) {
    // Best: 10 * 127 = 1270. Least: all four wrong squares clicked leaves 6 points, and 30 s more
    // removes any bonus, so at most 60 in all.
    for (const bool best : {true, false}) {
        SCOPED_TRACE(best ? "best" : "least");
        BoardHarness board(settings_for(GameKind::ten_problem));
        board.load();
        for (int i = 0; i < 10; ++i) {
            board.start_and_reveal();
            if (!best) {
                for (const int square : board.wrong_squares())
                    board.model.click_square(square);
                board.run_ms(30000);
            }
            board.model.click_square(board.right_square());
            board.tick1();
        }
        // The score is taken as std::int16_t and placed in the expected record as it stands.
        const std::int16_t score = board.app.final_score;
        if (best)
            EXPECT_GE(score, 1270);
        else
            EXPECT_LE(score, 10 * 6);
        const GameRecord expected{"Ann Lee", "03-14-1998", 1, false, score, 30};
        EXPECT_EQ(board.data_file_text(), format_record_line(expected));
        EXPECT_TRUE(reads_back(board.data_file_text(), expected));
    }
}

// For each storage failure the game makes a single append attempt, marks the game not saved, and
// still reaches "show scores" and the summary.
TEST(GameEnd, ARecordThatCannotBeStoredIsReportedAndTheGameStillEnds) {
    using Failure = MemoryGameRecords::Failure;
    struct Case {
        Failure failure;
        std::string reason;
    };
    const Case cases[] = {{Failure::permission_denied, "Permission denied"},
                          {Failure::disk_full, "No space left on device"}};
    for (const Case& c : cases) {
        BoardHarness board(settings_for(GameKind::ten_problem));
        board.records.fail_appends(c.failure);
        board.load();
        for (int i = 0; i < 10; ++i) {
            board.start_and_reveal();
            board.model.click_square(board.right_square());
            board.tick1();
        }
        EXPECT_EQ(board.records.appends_tried, 1) << c.reason;
        // The summary counts this game from memory.
        EXPECT_EQ(board.app.last_game_save, GameSave::not_saved) << c.reason;
        EXPECT_EQ(board.c().start_label.caption(), "show scores");
        EXPECT_TRUE(board.c().chalk_board.visible());
        board.model.click_start();
        EXPECT_EQ(board.host.count("summary"), 1) << c.reason;
    }
}

// hint_item picks the delay through hint_delay_for_item. shown_after_ms counts from the reveal, at
// 100 ms per tick, to the tick on which the hint first shows.
struct HintCase {
    const char* what;
    int hint_item;
    bool sound;
    int shown_after_ms;  // -1: never
};

// A 5 s delay shows the hint on the tick at 5.1 s, the first tick after the delay.
TEST(Hint, ShowsOnceOnTheFirstTickAfterTheDelay) {
    const HintCase cases[] = {
        {"5 seconds", 0, true, 5100},
        {"5 seconds, sound off", 0, false, 5100},
        {"60 seconds", 11, true, 60100},
        {"no hint", 12, true, -1},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.what);
        AppState settings = settings_for(GameKind::ten_problem);
        settings.hint_delay_seconds = hint_delay_for_item(c.hint_item);
        settings.sound_on = c.sound;
        BoardHarness board(settings);
        board.load();
        board.start_and_reveal();
        board.host.take();
        int shown_at = -1;
        // Counts 100 ms per tick1. It stops at the hint or at 1,200,000 ms, so "no hint" ends with
        // shown_at still -1.
        for (int ms = 100; ms <= 1200000 && shown_at < 0; ms += 100) {
            board.tick1();
            if (board.c().formula_label.visible()) {
                shown_at = ms;
            }
        }
        EXPECT_EQ(shown_at, c.shown_after_ms);
        if (c.shown_after_ms < 0) {
            continue;
        }
        EXPECT_EQ(board.c().formula_label.caption(), board.s().hint_text);
        board.run_ms(30000);
        EXPECT_TRUE(board.c().formula_label.visible());
        // Thirty seconds more bring no second beep, so the hint beeps once, and only with sound
        // on.
        EXPECT_EQ(board.host.count("beep"), c.sound ? 1 : 0);
        // The right answer puts the formula in the hint's place.
        board.model.click_square(board.right_square());
        EXPECT_EQ(board.c().formula_label.caption(), board.s().formula_text);
        EXPECT_NE(board.s().formula_text, board.s().hint_text);
    }
}

struct RevealCase {
    bool flask;
    bool sound;
    int reveal_ms;
};

TEST(Reveal, OneColumnEveryThirdTickWithCuesThatAlwaysPlay) {
    const RevealCase cases[] = {{true, true, 1800}, {true, false, 1800}, {false, true, 900}};
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "flask " << c.flask << " sound " << c.sound);
        AppState settings = settings_for(GameKind::ten_problem);
        settings.flask_graphics_on = c.flask;
        settings.sound_on = c.sound;
        BoardHarness board(settings);
        board.load();
        board.start();
        EXPECT_EQ(board.model.window().pointer, Pointer::hourglass);
        EXPECT_EQ(board.c().bottle_image.visible(), c.flask);
        const int tick_ms = board.model.window().timer1_interval_ms;
        for (int tick = 1; tick <= 18; ++tick) {
            board.tick1();
            // Every third tick shows one more column: tick 3 shows one, tick 18 all six. Squares k
            // and k + 6 are that column's pair, and square 12 shows only on tick 18.
            const int columns = tick / 3;
            ASSERT_EQ(board.s().revealed_count, columns) << "tick " << tick;
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(board.c().puzzle_square[k].visible(), k < columns);
                EXPECT_EQ(board.c().puzzle_square[k + 6].visible(), k < columns);
                EXPECT_EQ(board.c().xy_back_shape[k].visible(), k < columns);
            }
            EXPECT_EQ(problem_on_view(board.s().phase()), tick == 18);
            EXPECT_EQ(board.c().puzzle_square[12].visible(), tick == 18);
        }
        EXPECT_EQ(18 * tick_ms, c.reveal_ms);
        std::vector<std::string> expected;
        // Only the opening music follows the sound setting; the six pops and the final laser cue
        // play even with sound off.
        if (c.sound) {
            expected.push_back("cue Musica.wav");
        }
        expected.insert(expected.end(), 6, "cue pop.wav");
        expected.push_back("cue laserppt.wav");
        EXPECT_EQ(cues_and_beeps(board.host.take()), expected);
        // Each panel goes behind everything as it shows, the squares stay in front.
        for (int k = 1; k < 6; ++k) {
            EXPECT_LT(board.c().xy_back_shape[k].stack_order(),
                      board.c().xy_back_shape[k - 1].stack_order());
        }
        EXPECT_LT(board.c().xy_back_shape[0].stack_order(),
                  board.c().puzzle_square[0].stack_order());
        EXPECT_EQ(board.model.window().pointer, Pointer::arrow);
        EXPECT_FALSE(board.c().bottle_image.visible());
        EXPECT_TRUE(board.c().instruction_label.visible());
        EXPECT_EQ(board.c().instruction_label.caption(),
                  "Please click on the correct answer from the purple squares below.");
        for (int i = 12; i <= 16; ++i) {
            EXPECT_TRUE(board.c().puzzle_square[i].clickable());
        }
        // The hidden y: a white "?" on a white panel.
        EXPECT_EQ(board.c().puzzle_square[8].caption(), "?");
        EXPECT_EQ(board.c().puzzle_square[8].text_colour(), kWhite);
        EXPECT_EQ(board.c().xy_back_shape[2].back_colour(), kWhite);
        EXPECT_EQ(board.c().xy_back_shape[1].back_colour(), kYellow);
    }
}

// The next problem hides another column: the last hidden column turns yellow again
// and its y value black, so only the new one shows a white "?" on white.
TEST(Reveal, TheNextProblemHidesAnotherColumnOnFreshPanels) {
    BoardHarness board(settings_for(GameKind::ten_problem));
    board.load();
    ProblemScript first;
    first.hidden = 3;
    board.start_and_reveal(first);
    board.model.click_square(board.right_square());
    board.tick1();
    ProblemScript second;
    second.hidden = 1;
    board.start_and_reveal(second);
    ASSERT_TRUE(problem_on_view(board.s().phase()));
    const std::array<std::string, 6> y = {"?", "5", "7", "12", "16", "20"};  // y = x + 3
    for (std::size_t k = 0; k < y.size(); ++k) {
        // hidden = 1 names the first column, index 0. The third column, hidden in the first
        // problem, must be back to yellow with a black value.
        const bool hidden = k == 0;
        const Control& y_square = board.c().puzzle_square[static_cast<int>(k) + 6];
        EXPECT_EQ(y_square.caption(), y[k]) << "column " << k + 1;
        EXPECT_EQ(y_square.text_colour(), hidden ? kWhite : kBlack) << "column " << k + 1;
        EXPECT_EQ(board.c().xy_back_shape[static_cast<int>(k)].back_colour(),
                  hidden ? kWhite : kYellow)
            << "column " << k + 1;
    }
}

TEST(Reveal, TheFlaskShakesAndEveryProblemStartsItAfresh) {
    // A draw of 0.0 gives 4 * 0 + 1 = 1, a jump for every piece. Square 8 rises 90 pixels to 59;
    // square 0 at left 145 is not yet clear of the left wall.
    BoardHarness board(settings_for(GameKind::ten_problem), /*flask_draw=*/0.0);  // all jump
    board.load();
    board.start();
    board.tick1();
    EXPECT_EQ(board.c().initial_square[8].top(), 59);   // square 8 jumps at once
    EXPECT_EQ(board.c().initial_square[0].top(), 175);  // square 0 may not
    board.reveal();
    board.model.click_square(board.right_square());
    board.tick1();
    // A new start puts the squares back at their start places (295, 149 for square 8) and shows
    // them again.
    board.start();
    EXPECT_EQ(board.c().initial_square[8].top(), 149);
    EXPECT_EQ(board.c().initial_square[8].left(), 295);
    EXPECT_TRUE(board.c().initial_square[8].visible());
}

TEST(Reveal, TheWorkedExampleShowsOnANewPlayersFirstProblemOnly) {
    for (bool new_player : {true, false}) {
        SCOPED_TRACE(new_player ? "new player" : "returning player");
        AppState settings = settings_for(GameKind::ten_problem);
        // The worked example shows at the reveal only for a new player. Either way the pending
        // flag is cleared at that reveal, so it never shows on a later problem.
        settings.tutorial_pending = new_player;
        BoardHarness board(settings);
        board.load();
        board.start();
        board.tick1();
        EXPECT_FALSE(board.c().initial_instructions_textbox.visible());
        board.reveal();
        EXPECT_EQ(board.c().initial_instructions_textbox.visible(), new_player);
        EXPECT_FALSE(board.app.tutorial_pending);
        if (new_player) {
            // y = 2x whatever the scripted parameters: the worked example.
            EXPECT_EQ(board.s().formula_text, "y =  2x ");
        }
        board.model.click_square(board.right_square());
        EXPECT_FALSE(board.c().initial_instructions_textbox.visible());
        board.tick1();
        board.start_and_reveal();
        EXPECT_FALSE(board.c().initial_instructions_textbox.visible());
    }
}

// Clicks on squares outside 12 to 16, whether during the reveal or after it, only beep (and only
// with sound on). The problem score stays 100 and no wrong answer is recorded.
TEST(Clicks, SquaresThatAreNotClickableOnlyBeep) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        AppState settings = settings_for(GameKind::ten_problem);
        settings.sound_on = sound;
        BoardHarness board(settings);
        board.load();
        board.start();
        for (int i = 0; i < 3; ++i) {
            board.tick1();
        }
        board.host.take();
        board.model.click_square(0);  // the first column, shown while revealing
        board.model.click_square(6);
        EXPECT_EQ(board.host.take(), std::vector<std::string>(sound ? 2 : 0, "beep"));
        board.reveal();
        board.host.take();
        for (int square : {0, 5, 6, 8, 11}) {
            board.model.click_square(square);
        }
        const std::vector<std::string> beeps(sound ? 5 : 0, "beep");
        EXPECT_EQ(board.host.take(), beeps);
        EXPECT_EQ(board.s().problem_score, 100);
        EXPECT_FALSE(board.s().answered_wrong);
    }
}

// A second click or press on a crossed square sends no event, keeps the score at 50, and shows no
// yellow frame.
TEST(Clicks, ACrossedSquareTakesNoClick) {
    BoardHarness board(settings_for(GameKind::ten_problem));
    board.load();
    board.start_and_reveal();
    const int wrong = board.wrong_squares().front();
    board.model.click_square(wrong);
    EXPECT_EQ(board.host.take().back(), "cue m_error.wav");
    board.model.click_square(wrong);
    board.model.square_mouse_down(wrong);
    EXPECT_TRUE(board.host.events.empty());
    EXPECT_EQ(board.s().problem_score, 50);
    EXPECT_FALSE(board.c().puzzle_square_yellow.visible());
}

// After the right answer only the chosen square and its background stay among 12 to 16, with no
// crosses. Clicking it again just beeps.
TEST(Clicks, AfterTheRightAnswerOnlyTheChosenSquareRemains) {
    BoardHarness board(settings_for(GameKind::ten_problem));
    board.load();
    board.start_and_reveal();
    board.model.click_square(board.wrong_squares().back());
    const int right = board.right_square();
    board.model.click_square(right);
    for (int i = 12; i <= 16; ++i) {
        EXPECT_EQ(board.c().puzzle_square[i].visible(), i == right);
        EXPECT_EQ(board.c().puzzle_square_background[i].visible(), i == right);
        EXPECT_FALSE(board.c().Big_red_X[i - 11].visible());
        EXPECT_FALSE(board.c().puzzle_square[i].clickable());
    }
    EXPECT_TRUE(board.c().correct_image.visible());
    EXPECT_FALSE(board.c().X_label.visible());
    EXPECT_FALSE(board.c().Y_label.visible());
    EXPECT_TRUE(board.c().formula_label.visible());
    EXPECT_EQ(board.c().formula_label.caption(), board.s().formula_text);
    EXPECT_EQ(board.c().instruction_label.caption(), "Please click on next problem button.");
    board.host.take();
    board.model.click_square(right);
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"beep"}));
}

struct AnswerSoundCase {
    bool sound;
    bool right;
    std::vector<std::string> sounds;
};

TEST(Clicks, AnswerCuesFollowTheSoundSetting) {
    const AnswerSoundCase cases[] = {
        {true, true, {"cue Musica.wav", "cue tada.wav"}},
        {true, false, {"cue Musica.wav", "cue m_error.wav"}},
        {false, true, {}},
        {false, false, {}},
    };
    for (const AnswerSoundCase& c : cases) {
        AppState settings = settings_for(GameKind::ten_problem);
        settings.sound_on = c.sound;
        BoardHarness board(settings);
        board.load();
        board.start_and_reveal();
        board.host.take();
        // With sound on, an answer click plays the music cue and then tada or m_error; with sound
        // off it plays nothing. Only a right click moves the phase to answered.
        board.model.click_square(c.right ? board.right_square() : board.wrong_squares()[0]);
        EXPECT_EQ(board.host.take(), c.sounds) << c.sound << c.right;
        EXPECT_EQ(board.s().phase() == GamePhase::answered, c.right);
    }
}

TEST(Clicks, PressedLooksFollowTheMouse) {
    BoardHarness board(settings_for(GameKind::ten_problem));
    board.load();
    board.model.start_mouse_down();
    EXPECT_TRUE(board.c().start_dark.visible());
    // The start button's pressed look holds while the pointer stays within 0 to 40 on each axis:
    // (41, 0) and (-1, 10) hide it, and it does not come back.
    board.model.start_mouse_move(40, 40);
    EXPECT_TRUE(board.c().start_dark.visible());
    board.model.start_mouse_move(41, 0);
    EXPECT_FALSE(board.c().start_dark.visible());
    board.model.start_mouse_down();
    board.model.start_mouse_move(-1, 10);
    EXPECT_FALSE(board.c().start_dark.visible());

    board.model.start_mouse_down();
    // Starting a problem clears the pressed look. A press on square 12 before the reveal shows no
    // frame, because it is not yet clickable.
    board.start();
    EXPECT_FALSE(board.c().start_dark.visible());
    board.model.square_mouse_down(12);  // not yet clickable
    EXPECT_FALSE(board.c().puzzle_square_yellow.visible());
    board.reveal();
    board.model.square_mouse_down(14);
    const Control& frame = board.c().puzzle_square_yellow;
    EXPECT_TRUE(frame.visible());
    // The frame sits one pixel right of the square's background and level with the square's top. A
    // move to (10, 45) leaves the square and hides it, and the click hides it too.
    EXPECT_EQ(frame.left(), board.c().puzzle_square_background[14].left() + 1);
    EXPECT_EQ(frame.top(), board.c().puzzle_square[14].top());
    board.model.square_mouse_move(14, 44, 44);
    EXPECT_TRUE(frame.visible());
    board.model.square_mouse_move(14, 10, 45);
    EXPECT_FALSE(frame.visible());
    board.model.square_mouse_down(14);
    board.model.click_square(14);
    EXPECT_FALSE(frame.visible());
}

}  // namespace
}  // namespace mz
