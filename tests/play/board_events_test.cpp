// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games of each kind played under the fake clock: the board says what
// happens as events, in order, and its phase follows the game.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "board/board_events.h"
#include "support/board_harness.h"

namespace mz {
namespace {

using test::BoardHarness;
using test::settings_for;
using Heard = std::vector<std::string>;

std::string player(CombatPlayer who) {
    return who == CombatPlayer::q ? "Q" : "P";
}

// One short line per event, so a game reads as a list.
std::string line(const BoardEvent& event) {
    namespace e = board_event;
    return std::visit(
        [](const auto& x) -> std::string {
            using E = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<E, e::ProblemStarted>) {
                return "problem " + std::to_string(x.number);
            } else if constexpr (std::is_same_v<E, e::ColumnRevealed>) {
                return "column " + std::to_string(x.column) + ": " + std::to_string(x.x) + " " +
                       (x.y ? std::to_string(*x.y) : "?");
            } else if constexpr (std::is_same_v<E, e::AnswersOffered>) {
                std::string out = "answers";
                for (int value : x.values) {
                    out += " " + std::to_string(value);
                }
                return out;
            } else if constexpr (std::is_same_v<E, e::WorkedExampleShown>) {
                return "worked example";
            } else if constexpr (std::is_same_v<E, e::AnswerChecked>) {
                return std::string(x.right ? "right " : "wrong ") + std::to_string(x.value) +
                       " for " + std::to_string(x.points);
            } else if constexpr (std::is_same_v<E, e::HintShown>) {
                return "hint";
            } else if constexpr (std::is_same_v<E, e::FormulaShown>) {
                return "formula";
            } else if constexpr (std::is_same_v<E, e::WorkingShown>) {
                return "working";
            } else if constexpr (std::is_same_v<E, e::TimeLeft>) {
                return "time left " + std::to_string(x.seconds);
            } else if constexpr (std::is_same_v<E, e::ProblemEnded>) {
                return "total " + std::to_string(x.total);
            } else if constexpr (std::is_same_v<E, e::GameOver>) {
                return "game over " + std::to_string(x.total) + ": " + x.cheer;
            } else if constexpr (std::is_same_v<E, e::BuzzedIn>) {
                return player(x.who) + " buzzed in";
            } else if constexpr (std::is_same_v<E, e::TimedOut>) {
                return player(x.who) + " timed out";
            } else if constexpr (std::is_same_v<E, e::ScoreChanged>) {
                return player(x.who) + " score " + std::to_string(x.score);
            } else if constexpr (std::is_same_v<E, e::Steal>) {
                return player(x.thief) + " may steal";
            } else if constexpr (std::is_same_v<E, e::SolutionShown>) {
                return "solution " + std::to_string(x.answer);
            } else {
                static_assert(std::is_same_v<E, e::CombatWon>);
                return player(x.winner) + " won " + std::to_string(x.winner_score) + " to " +
                       std::to_string(x.loser_score);
            }
        },
        event);
}

// A board whose events are kept, taken a step at a time.
class Game {
  public:
    explicit Game(const AppState& settings) : board(settings) {
        board.model.subscribe([this](const BoardEvent& event) { heard_.push_back(line(event)); });
        board.load();
    }
    Heard take() {
        Heard taken;
        taken.swap(heard_);
        return taken;
    }
    GamePhase phase() const { return board.model.phase(); }

    BoardHarness board;

  private:
    Heard heard_;
};

// The default scripted problem: x 1 2 4 9 13 17, y = x + 3, the third y hidden,
// the answers 5 7 9 11 13 with 7 the right one.
const Heard kRevealed = {"column 0: 1 4",      "column 1: 2 5",   "column 2: 4 ?",
                         "column 3: 9 12",     "column 4: 13 16", "column 5: 17 20",
                         "answers 5 7 9 11 13"};

Heard problem_heard(int number) {
    Heard heard = {"problem " + std::to_string(number)};
    heard.insert(heard.end(), kRevealed.begin(), kRevealed.end());
    return heard;
}

TEST(BoardEvents, ATenProblemGameTellsEachProblemItsAnswersAndItsEnd) {
    Game game(settings_for(GameKind::ten_problem));
    EXPECT_EQ(game.take(), Heard{}) << "setting up the board is no news";
    EXPECT_EQ(game.phase(), GamePhase::waiting);
    EXPECT_FALSE(game.board.model.game_in_progress());

    int total = 0;
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(testing::Message() << "problem " << number);
        game.board.start();
        EXPECT_EQ(game.phase(), GamePhase::revealing);
        EXPECT_TRUE(game.board.model.game_in_progress());
        game.board.reveal();
        EXPECT_EQ(game.take(), problem_heard(number));
        EXPECT_EQ(game.phase(), GamePhase::answering);

        // The first problem: two misses, then the right answer for a quarter.
        if (number == 1) {
            game.board.model.click_square(12);
            game.board.model.click_square(14);
            EXPECT_EQ(game.take(), (Heard{"wrong 5 for 50", "wrong 9 for 25"}));
            EXPECT_EQ(game.phase(), GamePhase::answering);
        }
        game.board.model.click_square(13);
        // At once: 100 and a bonus of 28 as the score label shows it; the problem
        // ends on the next tick, 0.1 s later, when the bonus has come down to 27.
        const int shown = number == 1 ? 25 : 128;
        EXPECT_EQ(game.take(),
                  (Heard{"right 7 for " + std::to_string(shown), "formula", "working"}));
        EXPECT_EQ(game.phase(), GamePhase::answered);

        game.board.tick1();
        total += number == 1 ? 25 : 127;
        Heard ended = {"total " + std::to_string(total)};
        if (number == 10) {
            ended.push_back("game over " + std::to_string(total) + ": Well Done, Ann!!!");
        }
        EXPECT_EQ(game.take(), ended);
        EXPECT_EQ(game.phase(), number == 10 ? GamePhase::game_over : GamePhase::between_problems);
    }
    EXPECT_FALSE(game.board.model.game_in_progress()) << "the game is recorded, nothing to lose";
    ASSERT_EQ(game.board.records.records.size(), 1U);
    EXPECT_EQ(game.board.records.records[0].score, total);

    game.board.run_ms(6000);  // the chalk board comes and goes
    EXPECT_EQ(game.take(), Heard{});
    game.board.model.click_start();
    EXPECT_EQ(game.board.host.take().back(), "summary");
    EXPECT_EQ(game.take(), Heard{}) << "no eleventh problem is started";
}

TEST(BoardEvents, TheHintIsToldWhenItsDelayHasPassedAndOnlyOnce) {
    AppState settings = settings_for(GameKind::ten_problem);
    settings.hint_delay_seconds = 5;
    Game game(settings);
    game.board.start_and_reveal();
    game.take();
    game.board.run_ms(4900);
    EXPECT_EQ(game.take(), Heard{});
    game.board.run_ms(300);
    EXPECT_EQ(game.take(), Heard{"hint"});
    game.board.run_ms(10000);
    EXPECT_EQ(game.take(), Heard{});
}

TEST(BoardEvents, ATimeTrialCountsDownItsSecondsAndEndsWhenTheyAreUsedUp) {
    Game game(settings_for(GameKind::time_trial, -1));  // Function 1: 30 seconds
    std::vector<int> told;
    int problems = 0;
    while (game.phase() != GamePhase::game_over && problems < 10) {
        ++problems;
        game.board.start_and_reveal();
        game.board.run_ms(12000);  // 12 whole seconds on view per problem
        game.board.model.click_square(13);
        game.board.tick1();
        for (const std::string& heard : game.take()) {
            if (heard.rfind("time left ", 0) == 0) {
                told.push_back(std::stoi(heard.substr(10)));
            } else if (heard.rfind("problem ", 0) == 0) {
                EXPECT_EQ(heard, "problem " + std::to_string(problems));
            }
        }
    }
    EXPECT_EQ(problems, 3) << "12 + 12 + 12 seconds use up 30";
    EXPECT_EQ(game.phase(), GamePhase::game_over);
    // Every second once, from 30 down to 0, carried on from problem to problem
    // (18 and 6 were the last of the first two problems, and the next began there).
    std::vector<int> expected;
    for (int left = 30; left >= 0; --left) {
        expected.push_back(left);
    }
    EXPECT_EQ(told, expected);
    EXPECT_EQ(game.board.records.records.size(), 1U);
}

TEST(BoardEvents, CombatTellsBuzzesMissesStealsTimeOutsAndTheWinner) {
    Game game(settings_for(GameKind::combat));
    game.board.start_and_reveal();
    EXPECT_EQ(game.take(), problem_heard(1));
    EXPECT_EQ(game.phase(), GamePhase::answering);

    // P misses, Q steals it.
    game.board.model.key_press(U'p');
    EXPECT_EQ(game.phase(), GamePhase::buzzed_in);
    game.board.model.click_square(12);
    EXPECT_EQ(game.phase(), GamePhase::steal);
    game.board.model.key_press(U'p');  // P is out of this problem
    game.board.model.key_press(U'q');
    game.board.model.click_square(13);
    EXPECT_EQ(game.take(),
              (Heard{"P buzzed in", "wrong 5 for 50", "P score -1", "Q may steal", "Q buzzed in",
                     "right 7 for 50", "Q score 1", "formula", "working"}));
    EXPECT_EQ(game.phase(), GamePhase::answered);
    game.board.tick1();
    EXPECT_EQ(game.phase(), GamePhase::between_problems);
    EXPECT_EQ(game.take(), Heard{}) << "Combat keeps no total";

    // Q lets the time run out and P does not steal: nobody solves it.
    game.board.start_and_reveal();
    game.take();
    game.board.model.key_press(U'q');
    game.board.run_ms(6000);
    EXPECT_EQ(game.phase(), GamePhase::steal);
    game.board.run_ms(11000);
    EXPECT_EQ(game.take(), (Heard{"Q buzzed in", "Q timed out", "Q score 0", "P may steal",
                                  "formula", "working", "solution 7"}));
    EXPECT_EQ(game.phase(), GamePhase::between_problems);

    // A skipped problem shows its solution and costs nobody a point.
    game.board.start_and_reveal();
    game.take();
    game.board.model.click_skip();
    EXPECT_EQ(game.take(), (Heard{"formula", "working", "solution 7"}));
    EXPECT_EQ(game.phase(), GamePhase::between_problems);
    game.board.model.key_press(U'q');
    EXPECT_EQ(game.take(), Heard{}) << "nobody buzzes in after the problem is over";

    // Q takes the next five and wins 5 to -1.
    for (int problem = 4; problem <= 8; ++problem) {
        game.board.start_and_reveal();
        game.board.model.key_press(U'q');
        game.board.model.click_square(13);
        game.board.tick1();
    }
    const Heard last = game.take();
    ASSERT_GE(last.size(), 2U);
    EXPECT_EQ(last[last.size() - 2], "Q won 5 to -1");
    EXPECT_EQ(last.back(), "game over 0: Well Done, Player Q!!! ");
    EXPECT_EQ(game.phase(), GamePhase::game_over);
    EXPECT_FALSE(game.board.model.game_in_progress());

    // Play Again: a fresh board, scores 0 : 0, problem 1.
    game.board.start();
    EXPECT_EQ(game.take(), Heard{"problem 1"});
    EXPECT_EQ(game.board.s().q_score, 0);
    EXPECT_TRUE(game.board.model.game_in_progress());
}

// A control off its array is a fault of the program and fails loudly in every
// build, instead of reading another control's memory.
TEST(BoardFaults, AControlOffItsArrayThrowsAndAClickOffTheBoardIsIgnored) {
    Game game(settings_for(GameKind::ten_problem));
    const BoardControls& c = game.board.c();
    EXPECT_THROW((void)c.puzzle_square[kLastAnswerSquare + 1], std::out_of_range);
    EXPECT_THROW((void)c.Big_red_X[0], std::out_of_range);
    EXPECT_NO_THROW((void)c.Big_red_X[cross_of(kLastAnswerSquare)]);
    // A click on a square the board does not have is no fault: it is ignored.
    game.board.model.click_square(kLastAnswerSquare + 1);
    game.board.model.click_square(-1);
    EXPECT_EQ(game.phase(), GamePhase::waiting);
}

}  // namespace
}  // namespace mz
