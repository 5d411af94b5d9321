// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "functions/function_graph.h"
#include "state/app_state.h"

namespace mz {

// Combat's two players at one keyboard.
enum class CombatPlayer { q, p };

constexpr CombatPlayer other_player(CombatPlayer who) {
    return who == CombatPlayer::q ? CombatPlayer::p : CombatPlayer::q;
}

// What happens on the board, as the board says it. The window, the screen reader
// and the tests hear these instead of reading the board's captions back.
namespace board_event {

// The start button was pressed and problem `number` (1, 2, ...) of a game of
// `kind` is drawn.
struct ProblemStarted {
    int number = 0;
    GameKind kind = GameKind::ten_problem;
};
// Column `column` (0..5, left to right) came out: its x and its y, or no y where
// the y is the hidden one.
struct ColumnRevealed {
    int column = 0;
    int x = 0;
    std::optional<int> y;
};
// The five answers are on view, left to right.
struct AnswersOffered {
    std::array<int, 5> values{};
};
// A new player's first problem: the worked example under it.
struct WorkedExampleShown {
    std::string text;
};
// An answer was clicked. `points` is what the problem is worth now (a one-player
// game: 100 plus the time bonus after a right answer at once, halved by each wrong one).
struct AnswerChecked {
    bool right = false;
    int value = 0;
    int points = 0;
};
struct HintShown {
    std::string text;
};
// The function's formula: after the right answer, or when nobody found it.
struct FormulaShown {
    std::string text;
};
// Right after FormulaShown: how the hidden y comes from its x, as one sentence in
// the player's language, and the function's graph with its description in words.
struct WorkingShown {
    std::string text;
    FunctionGraph graph;
    std::string graph_text;
};
// A time trial's seconds left, each time the whole number changes.
struct TimeLeft {
    int seconds = 0;
};
// A one-player problem ended; its points are in `total`.
struct ProblemEnded {
    int total = 0;
};
// The last problem ended: the game's total (one player) and the cheer on the
// chalk board.
struct GameOver {
    int total = 0;
    std::string cheer;
};
struct BuzzedIn {
    CombatPlayer who = CombatPlayer::q;
};
// The player who buzzed in let the 5 seconds run out.
struct TimedOut {
    CombatPlayer who = CombatPlayer::q;
};
struct ScoreChanged {
    CombatPlayer who = CombatPlayer::q;
    int score = 0;
};
// The other player may steal the problem within `seconds` (10).
struct Steal {
    CombatPlayer thief = CombatPlayer::q;
    int seconds = 0;  // to buzz in
};
// Nobody solved the Combat problem: the right answer is framed.
struct SolutionShown {
    int answer = 0;
};
struct CombatWon {
    CombatPlayer winner = CombatPlayer::q;
    int winner_score = 0;
    int loser_score = 0;
};

}  // namespace board_event

using BoardEvent =
    std::variant<board_event::ProblemStarted, board_event::ColumnRevealed,
                 board_event::AnswersOffered, board_event::WorkedExampleShown,
                 board_event::AnswerChecked, board_event::HintShown, board_event::FormulaShown,
                 board_event::WorkingShown, board_event::TimeLeft, board_event::ProblemEnded,
                 board_event::GameOver, board_event::BuzzedIn, board_event::TimedOut,
                 board_event::ScoreChanged, board_event::Steal, board_event::SolutionShown,
                 board_event::CombatWon>;

}  // namespace mz
