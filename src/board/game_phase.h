// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace mz {

// Where the game on the board stands. It is the one record of it: the clocks, the
// keys and the quit question ask the phase, never a caption or a colour.
//
// A one-player problem goes waiting (or between_problems) -> revealing ->
// answering -> answered -> between_problems, and after the last one game_over;
// a Time Trial whose time runs out while a problem is open goes answering ->
// game_over.
// A Combat problem goes revealing -> answering (buzzing open) -> buzzed_in, and
// after a miss -> steal -> buzzed_in once more; a right answer leads to answered,
// a problem nobody solves (or one skipped) straight to between_problems. A skip
// during a steal leaves the steal's countdown running to its end.
enum class GamePhase {
    waiting,           // the board is set up; the start button offers the first problem
    revealing,         // the columns come out one by one
    answering,         // the answers are on view; in Combat, buzzing is open
    buzzed_in,         // Combat: a player has buzzed in and has 5 seconds to answer
    steal,             // Combat: the other player has 10 seconds to buzz in
    answered,          // the right answer is in; the next tick of the game clock ends the problem
    between_problems,  // the start button offers the next problem
    game_over,         // the start button offers the scores or, in Combat, a new game
};

// The problem is on view: its hint, time bonus and time-trial clock run.
constexpr bool problem_on_view(GamePhase phase) {
    return phase == GamePhase::answering || phase == GamePhase::buzzed_in ||
           phase == GamePhase::steal || phase == GamePhase::answered;
}

// Whether the game may go from phase `from` straight to phase `to`: the arrows
// above, and no others.
constexpr bool may_follow(GamePhase from, GamePhase to) {
    using enum GamePhase;
    switch (to) {
        case revealing:
            // A Combat problem skipped during a steal keeps the steal's countdown
            // running until the next problem starts.
            return from == waiting || from == between_problems || from == steal;
        case answering:
            return from == revealing;
        case buzzed_in:
            return from == answering || from == steal;
        case steal:
            return from == buzzed_in;
        case answered:
            return from == answering || from == buzzed_in;
        case between_problems:
            return from == answered || from == answering || from == buzzed_in || from == steal;
        case game_over:
            return from == answered || from == answering;
        case waiting:
            break;
    }
    return false;  // only a fresh board waits
}

}  // namespace mz
