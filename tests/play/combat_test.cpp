// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/rounding.h"
#include "support/board_harness.h"

namespace mz {
namespace {

using test::BoardHarness;
using test::settings_for;

// A Combat board with its first problem on view.
class CombatTest : public testing::Test {
  protected:
    // Each test starts with the board loaded and the first problem revealed; host.take() then
    // drops the host events of the setup, so a test's own take() sees only what its actions
    // caused.
    CombatTest() : board(settings_for(GameKind::combat)) {
        board.load();
        board.start_and_reveal();
        board.host.take();
    }

    const BoardControls& c() const { return board.c(); }
    const BoardState& s() const { return board.s(); }

    // A panel that is locked out has kLockedOutGrey as its back colour; the tests read it to tell
    // which player the board has locked out.
    bool grey(const Control& panel) const { return panel.back_colour() == kLockedOutGrey; }

    // Only the right square is left, framed in yellow.
    void expect_solution_shown() const {
        // The answer squares are 12 to 16; once a problem closes, only the right one stays
        // visible, the yellow Combat frame sits on it by left and top, and the formula label shows
        // the problem's formula_text.
        const int right = board.right_square();
        for (int i = 12; i <= 16; ++i) {
            EXPECT_EQ(c().puzzle_square[i].visible(), i == right) << "square " << i;
        }
        EXPECT_TRUE(c().puzzle_square_yellow_combat.visible());
        EXPECT_EQ(c().puzzle_square_yellow_combat.left(), c().puzzle_square[right].left());
        EXPECT_EQ(c().puzzle_square_yellow_combat.top(), c().puzzle_square[right].top());
        EXPECT_TRUE(c().formula_label.visible());
        EXPECT_EQ(c().formula_label.caption(), s().formula_text);
        expect_problem_closed();
    }

    // Checked after a tick as well as after a solution, because after a right answer the start
    // label appears only on the next tick.
    void expect_problem_closed() const {
        EXPECT_TRUE(c().start_label.visible());
        EXPECT_EQ(c().start_label.caption(), "Next Problem");
        EXPECT_EQ(c().instruction_label.caption(), "Please click on next problem button.");
    }

    BoardHarness board;
};

TEST_F(CombatTest, TheRevealOffersBuzzingAndSkip) {
    // key_preview is on in Combat so that the board sees the Q and P keys before any control does;
    // CombatKeys below checks that it is off in one-player games.
    EXPECT_TRUE(board.model.window().key_preview);
    for (const Control* shown :
         {&c().q_player_label, &c().p_player_label, &c().q_player_score_label,
          &c().p_player_score_label, &c().q_combat_instructions_label,
          &c().p_combat_instructions_label, &c().skip_problem_command}) {
        EXPECT_TRUE(shown->visible());
    }
    EXPECT_TRUE(c().skip_problem_command.enabled());
    EXPECT_GT(board.model.window().skip_focus_serial, 0u);
    EXPECT_FALSE(c().instruction_label.visible());
    EXPECT_FALSE(c().score_label.visible());
    // No square takes an answer before a buzz-in.
    board.model.click_square(board.right_square());
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"beep"}));
    EXPECT_NE(s().phase(), GamePhase::answered);
}

TEST_F(CombatTest, NoBuzzWhileTheProblemIsRevealed) {
    // Skip closes the first problem; start then shows the second, and one tick into it the problem
    // is still being revealed, when a buzz key is consumed but ignored.
    board.model.click_skip();
    board.start();
    board.tick1();
    EXPECT_TRUE(board.model.key_press(U'q'));  // taken by the board all the same
    EXPECT_FALSE(s().q_buzzed_in);
    board.reveal();
    EXPECT_TRUE(board.model.key_press(U'q'));
    EXPECT_TRUE(s().q_buzzed_in);
}

TEST_F(CombatTest, ABuzzInGivesThatPlayerTheSquares) {
    // Keys other than Q and P are not taken and return false; an upper-case Q buzzes in like a
    // lower-case one.
    EXPECT_FALSE(board.model.key_press(U'x'));
    EXPECT_FALSE(s().q_buzzed_in || s().p_buzzed_in);
    EXPECT_TRUE(board.model.key_press(U'Q'));
    EXPECT_TRUE(s().q_buzzed_in);
    // buzz_count counts the buzz-ins on this problem; the steal in the next test takes it to 2.
    EXPECT_EQ(s().buzz_count, 1);
    EXPECT_TRUE(c().q_player_border_shape.visible());
    EXPECT_TRUE(grey(c().p_player_label));
    EXPECT_TRUE(grey(c().p_player_score_label));
    EXPECT_FALSE(grey(c().q_player_label));
    EXPECT_TRUE(c().instruction_label.visible());
    EXPECT_EQ(c().instruction_label.caption(), "Player Q please click on the correct answer.");
    EXPECT_FALSE(c().q_combat_instructions_label.visible());
    EXPECT_FALSE(c().p_combat_instructions_label.visible());
    EXPECT_FALSE(c().skip_problem_command.visible());
    EXPECT_FALSE(c().skip_problem_command.enabled());
    for (int i = 12; i <= 16; ++i) {
        EXPECT_TRUE(c().puzzle_square[i].clickable());
    }
    // The other key waits: buzzing is closed while Q answers.
    EXPECT_TRUE(board.model.key_press(U'p'));
    EXPECT_FALSE(s().p_buzzed_in);
    // The first tick of the answer clock, 0.1 s in, still reads 5 seconds left; the caption uses
    // the average score label.
    board.run_ms(100);
    EXPECT_TRUE(c().average_score_label.visible());
    EXPECT_EQ(c().average_score_label.caption(), "Time Left 5");
}

TEST_F(CombatTest, AWrongAnswerCostsAPointAndOpensTheSteal) {
    board.model.key_press(U'p');
    board.model.click_square(board.wrong_squares()[0]);
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"cue Musica.wav", "cue m_error.wav"}));
    EXPECT_EQ(s().p_score, -1);
    EXPECT_EQ(c().p_player_score_label.caption(), "Score -1");
    // In Combat the total game score label shows P's score and the time bonus label shows Q's, as
    // the checks on Q's score further down confirm.
    EXPECT_EQ(c().total_game_score_label.caption(), "P's Score  -1");
    EXPECT_TRUE(grey(c().p_player_label));
    EXPECT_FALSE(grey(c().q_player_label));
    EXPECT_FALSE(grey(c().q_player_score_label));
    EXPECT_FALSE(c().p_player_border_shape.visible());
    EXPECT_TRUE(c().q_combat_instructions_label.visible());
    EXPECT_TRUE(c().skip_problem_command.visible());
    EXPECT_TRUE(c().skip_problem_command.enabled());
    // The top line names the player who may steal now, not the one who missed.
    EXPECT_EQ(c().instruction_label.caption(), "Player Q may steal: press Q within 10 seconds.");
    EXPECT_EQ(s().phase(), GamePhase::steal);
    // During a steal no square takes a click until the stealing player buzzes in.
    for (int i = 12; i <= 16; ++i) {
        EXPECT_FALSE(c().puzzle_square[i].clickable());
    }
    // The steal clock starts from 10 seconds and still reads 10 on its first tick.
    board.run_ms(100);
    EXPECT_EQ(c().average_score_label.caption(), "Steal Time 10");

    // P is out of this problem; Q steals it.
    board.model.key_press(U'p');
    EXPECT_FALSE(s().p_buzzed_in);
    board.model.key_press(U'q');
    EXPECT_TRUE(s().q_buzzed_in);
    // Q's steal is the second buzz-in on this problem.
    EXPECT_EQ(s().buzz_count, 2);
    EXPECT_NE(s().phase(), GamePhase::steal);
    board.model.click_square(board.right_square());
    EXPECT_EQ(s().q_score, 1);
    EXPECT_EQ(c().q_player_score_label.caption(), "Score 1");
    EXPECT_EQ(c().time_bonus.caption(), "Q's Score  1");
    EXPECT_FALSE(s().q_buzzed_in);
    // The start label stays hidden until the tick after the right answer, which closes the
    // problem.
    EXPECT_FALSE(c().start_label.visible());
    board.tick1();
    expect_problem_closed();
    EXPECT_EQ(s().total_score, 0);  // Combat keeps no one-player total
}

TEST_F(CombatTest, TheAnswerClockRunsOutAtFiveAndAHalfSeconds) {
    // The count left is 5 minus the elapsed seconds rounded half to even: 3.5 s rounds to 4 and
    // reads 1, 5.4 s reads 0, and Q stays buzzed in throughout.
    board.model.key_press(U'q');
    for (int tenths = 1; tenths <= 54; ++tenths) {
        board.run_ms(100);
        const long long left = 5 - round_half_even(tenths / 10.0);  // 2.5 s reads 3
        ASSERT_EQ(c().average_score_label.caption(), "Time Left " + std::to_string(left)) << tenths;
        ASSERT_TRUE(s().q_buzzed_in);
    }
    board.run_ms(100);  // 5.5 s rounds to 6: too late
    EXPECT_EQ(c().average_score_label.caption(), "Time Left -1");
    EXPECT_EQ(c().instruction_label.caption(), "Player P may steal: press P within 10 seconds.");
    // Running out of time costs Q a point just as a wrong answer would, and it opens the steal for
    // P.
    EXPECT_EQ(s().q_score, -1);
    EXPECT_EQ(c().q_player_score_label.caption(), "Score -1");
    EXPECT_EQ(c().time_bonus.caption(), "Q's Score  -1");
    EXPECT_TRUE(grey(c().q_player_label));
    EXPECT_EQ(s().phase(), GamePhase::steal);
    EXPECT_TRUE(c().p_combat_instructions_label.visible());
    EXPECT_FALSE(c().start_label.visible());

    // Nobody steals: "Steal Time 10" down to 0, then one tick at -1 closes it.
    board.run_ms(100);
    EXPECT_EQ(c().average_score_label.caption(), "Steal Time 10");
    board.run_ms(10400);  // 10.5 s rounds to the even 10: still open
    EXPECT_EQ(c().average_score_label.caption(), "Steal Time 0");
    EXPECT_EQ(s().phase(), GamePhase::steal);
    board.host.take();
    // At 10.6 s of steal time the clock rounds to 11 and reads -1, which ends the steal: P is
    // greyed, Skip goes away, and the solution shows with a single beep.
    board.run_ms(100);
    EXPECT_EQ(c().average_score_label.caption(), "Steal Time -1");
    EXPECT_NE(s().phase(), GamePhase::steal);
    EXPECT_TRUE(grey(c().p_player_label));
    EXPECT_FALSE(c().p_combat_instructions_label.visible());
    EXPECT_FALSE(c().skip_problem_command.visible());
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"beep"}));
    expect_solution_shown();
    EXPECT_EQ(s().p_score, 0);  // letting a steal pass costs nothing
}

TEST_F(CombatTest, BothPlayersFailingByClickingShowsTheSolution) {
    // Two different wrong squares, one for each player.
    const int p_wrong = board.wrong_squares()[0];
    const int q_wrong = board.wrong_squares()[1];
    board.model.key_press(U'p');
    board.model.click_square(p_wrong);
    board.model.key_press(U'q');
    // Cleared after Q's buzz, so the events below come from Q's miss alone, which puts a beep
    // between the two cues that a single miss plays.
    board.host.take();
    board.model.click_square(q_wrong);
    EXPECT_EQ(board.host.take(),
              (std::vector<std::string>{"cue Musica.wav", "beep", "cue m_error.wav"}));
    EXPECT_EQ(s().p_score, -1);
    EXPECT_EQ(s().q_score, -1);
    EXPECT_TRUE(grey(c().p_player_label));
    EXPECT_TRUE(grey(c().q_player_label));
    // The last wrong square stays with its cross; the first went with its cross.
    EXPECT_TRUE(c().puzzle_square[q_wrong].visible());
    // Each answer square s has its cross at Big_red_X[s - 11], so squares 12 to 16 use crosses 1
    // to 5, and index 0 is off the array.
    EXPECT_TRUE(c().Big_red_X[q_wrong - 11].visible());
    EXPECT_FALSE(c().puzzle_square[p_wrong].visible());
    EXPECT_FALSE(c().Big_red_X[p_wrong - 11].visible());
    EXPECT_TRUE(c().puzzle_square[board.right_square()].visible());
    EXPECT_TRUE(c().puzzle_square_yellow_combat.visible());
    EXPECT_EQ(c().puzzle_square_yellow_combat.left(),
              c().puzzle_square[board.right_square()].left());
    EXPECT_TRUE(c().formula_label.visible());
    expect_problem_closed();
    EXPECT_NE(s().phase(), GamePhase::steal);
    // With the problem closed, both buzz keys are ignored.
    board.model.key_press(U'p');
    board.model.key_press(U'q');
    EXPECT_FALSE(s().p_buzzed_in || s().q_buzzed_in);
}

TEST_F(CombatTest, BothPlayersRunningOutOfTimeShowsTheSolution) {
    // Q lets 5.5 s pass, the point at which the answer clock reads -1, and this opens P's steal.
    board.model.key_press(U'q');
    board.run_ms(5500);
    ASSERT_EQ(s().phase(), GamePhase::steal);
    // P buzzes in during the steal and gets the same 5.5 s, so a second timeout closes the problem
    // with a beep and costs P a point as well.
    board.model.key_press(U'p');
    board.host.take();
    board.run_ms(5500);
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"beep"}));
    EXPECT_EQ(s().q_score, -1);
    EXPECT_EQ(s().p_score, -1);
    EXPECT_EQ(c().total_game_score_label.caption(), "P's Score  -1");
    EXPECT_EQ(c().average_score_label.caption(), "Time Left -1");
    EXPECT_NE(s().phase(), GamePhase::steal);
    expect_solution_shown();
}

TEST_F(CombatTest, SkipBeforeAnyBuzzLocksBothPlayersOut) {
    // Skipping before anyone buzzes greys both players and goes straight to between_problems, with
    // one beep and the solution on view.
    board.model.click_skip();
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"beep"}));
    EXPECT_TRUE(grey(c().q_player_label));
    EXPECT_TRUE(grey(c().p_player_label));
    EXPECT_FALSE(c().q_combat_instructions_label.visible());
    EXPECT_FALSE(c().p_combat_instructions_label.visible());
    EXPECT_FALSE(c().skip_problem_command.visible());
    EXPECT_EQ(s().phase(), GamePhase::between_problems);
    expect_solution_shown();
    // Both keys are still taken by the board, even though nobody can buzz in.
    EXPECT_TRUE(board.model.key_press(U'q'));
    EXPECT_TRUE(board.model.key_press(U'P'));
    EXPECT_FALSE(s().p_buzzed_in || s().q_buzzed_in);
    // The skipped problem adds nothing and does not end the game.
    board.run_ms(30000);
    EXPECT_EQ(s().q_score, 0);
    EXPECT_EQ(s().p_score, 0);
    EXPECT_EQ(c().start_label.caption(), "Next Problem");
}

TEST_F(CombatTest, SkipDuringAStealLeavesItsCountdownRunning) {
    board.model.key_press(U'p');
    board.model.click_square(board.wrong_squares()[0]);
    // 2 s into the steal; on the first tick after Skip the steal clock reads 10 - round(2.1) = 8.
    board.run_ms(2000);
    board.host.take();
    board.model.click_skip();
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"beep"}));
    EXPECT_TRUE(grey(c().q_player_label));
    EXPECT_TRUE(grey(c().p_player_label));
    expect_solution_shown();
    // Skip during a steal shows the solution but leaves the phase at steal, with its countdown
    // still running.
    EXPECT_EQ(s().phase(), GamePhase::steal);
    board.run_ms(100);
    EXPECT_EQ(c().average_score_label.caption(), "Steal Time 8");
    board.model.key_press(U'q');
    // Q cannot steal a skipped problem, even though the countdown is still running.
    EXPECT_FALSE(s().q_buzzed_in);
    // When the steal runs out its closing steps run again, beep included.
    board.run_ms(9000);
    EXPECT_NE(s().phase(), GamePhase::steal);
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"beep"}));
    expect_solution_shown();
}

TEST_F(CombatTest, ClicksOnThePlayerPanelsOnlyBeep) {
    board.model.click_combat_label();
    EXPECT_EQ(board.host.take(), (std::vector<std::string>{"beep"}));
    // With sound off, the same click produces no host event at all.
    board.model.choose_sound(false);
    board.model.click_combat_label();
    EXPECT_TRUE(board.host.events.empty());
}

// The winning key and the well-done text expected for it, trailing space included.
struct WinnerCase {
    char32_t key;
    const char* well_done;
};

TEST(CombatGame, FirstToFiveWinsAndPlayAgainStartsAFreshBoard) {
    const WinnerCase cases[] = {{U'q', "Well Done, Player Q!!! "},
                                {U'p', "Well Done, Player P!!! "}};
    for (const WinnerCase& w : cases) {
        SCOPED_TRACE(w.well_done);
        BoardHarness board(settings_for(GameKind::combat));
        board.load();
        // The loser buzzes first on the first problem and misses; the winner steals.
        board.start_and_reveal();
        // The loser buzzes in first and misses, going to -1, and the winner steals for 1; four
        // more right answers take the winner to 5, which ends the game.
        board.model.key_press(w.key == U'q' ? U'p' : U'q');
        board.model.click_square(board.wrong_squares()[0]);
        board.model.key_press(w.key);
        board.model.click_square(board.right_square());
        board.tick1();
        for (int problem = 2; problem <= 5; ++problem) {
            ASSERT_EQ(board.c().start_label.caption(), "Next Problem");
            board.start_and_reveal();
            // The problem label has two spaces between the word and the number.
            EXPECT_EQ(board.c().Problem_number_label.caption(),
                      "Problem  " + std::to_string(problem));
            board.model.key_press(w.key);
            board.model.click_square(board.right_square());
            board.tick1();
        }
        const BoardControls& c = board.c();
        EXPECT_EQ(c.start_label.caption(), "Play Again");
        EXPECT_EQ(c.instruction_label.caption(),
                  "Click on the Play Again button to start another game.");
        EXPECT_EQ(c.advanced_well_done_label.caption(), w.well_done);
        EXPECT_TRUE(c.chalk_board.visible());
        for (const Control* hidden : {&c.q_player_label, &c.p_player_label, &c.q_player_score_label,
                                      &c.p_player_score_label, &c.q_combat_instructions_label,
                                      &c.p_combat_instructions_label, &c.q_player_border_shape,
                                      &c.p_player_border_shape, &c.skip_problem_command}) {
            EXPECT_FALSE(hidden->visible());
        }
        // A finished Combat game writes nothing to the data file, adds no played game and shows no
        // summary.
        EXPECT_EQ(board.data_file_text(), "");
        EXPECT_EQ(board.app.games_played, 0);
        EXPECT_EQ(board.host.count("summary"), 0);

        // Play Again: a fresh board with its first problem under way.
        const std::uint32_t placed = board.model.window().placement_serial;
        board.host.take();
        board.start();
        EXPECT_EQ(board.host.take(), (std::vector<std::string>{"cue Musica.wav"}));
        EXPECT_GT(board.model.window().placement_serial, placed);
        EXPECT_EQ(board.s().q_score, 0);
        EXPECT_EQ(board.s().p_score, 0);
        EXPECT_EQ(board.s().problem_number, 1);
        EXPECT_EQ(c.Problem_number_label.caption(), "Problem  1");
        EXPECT_EQ(c.total_game_score_label.caption(), "P's Score  0");
        EXPECT_EQ(c.time_bonus.caption(), "Q's Score  0");
        EXPECT_EQ(c.q_player_score_label.caption(), "Score 0");
        EXPECT_FALSE(c.chalk_board.visible());
        EXPECT_FALSE(c.start_label.visible());
        EXPECT_EQ(board.s().phase(), GamePhase::revealing);
        board.reveal();
        EXPECT_TRUE(c.q_player_label.visible());
    }
}

TEST(CombatGame, ScoresGoBelowZeroWithoutEndingTheGame) {
    BoardHarness board(settings_for(GameKind::combat));
    board.load();
    // In each round P buzzes in and misses, and Skip is clicked during the steal; 11 s more lets
    // that steal run out before the next problem starts.
    for (int problem = 1; problem <= 6; ++problem) {
        board.start_and_reveal();
        board.model.key_press(U'p');
        board.model.click_square(board.wrong_squares()[0]);
        board.model.click_skip();
        board.run_ms(11000);
    }
    // Six misses leave P at -6 while the board still offers Next Problem and shows no chalk board.
    EXPECT_EQ(board.s().p_score, -6);
    EXPECT_EQ(board.c().p_player_score_label.caption(), "Score -6");
    EXPECT_EQ(board.c().start_label.caption(), "Next Problem");
    EXPECT_FALSE(board.c().chalk_board.visible());
}

// In one-player games key_preview is off and key_press returns false, which leaves Q and P to the
// controls.
TEST(CombatKeys, OnePlayerGamesLeaveQAndPToTheControls) {
    BoardHarness board(settings_for(GameKind::ten_problem));
    board.load();
    board.start_and_reveal();
    EXPECT_FALSE(board.model.window().key_preview);
    EXPECT_FALSE(board.model.key_press(U'q'));
    EXPECT_FALSE(board.model.key_press(U'P'));
    EXPECT_FALSE(board.s().q_buzzed_in || board.s().p_buzzed_in);
    EXPECT_FALSE(board.c().puzzle_square_yellow_combat.visible());
}

}  // namespace
}  // namespace mz
