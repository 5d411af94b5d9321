// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/game_phase.h"
#include "functions/function_catalogue.h"

namespace mz {

// The variables of one visit to the game board. A new BoardState holds the value
// of every variable before the board's load step; the load step sets the rest.
// Times are readings of the monotonic game clock, in seconds.
struct BoardState {
    // Where each flask piece starts every problem (pixels inside the flask).
    std::array<std::int16_t, 10> initial_square_left{};
    std::array<std::int16_t, 10> initial_square_top{};
    std::int16_t flask_shake_step = 0;  // 30 with flask graphics, 200 without
    std::int16_t revealed_count = 0;    // columns shown so far, 0..6
    std::int16_t correct_answer = 0;
    std::int16_t problem_score = 0;  // 100 at a problem's start, halved by each wrong answer
    std::int16_t total_score = 0;
    double problem_start_time = 0;  // when the problem started, then when it came on view
    bool answered_wrong = false;
    std::int16_t problem_number = 0;
    std::int16_t bonus_points = 0;
    std::int16_t elapsed_trial_seconds = 0;  // whole seconds of the time trial used up
    // The time trial's seconds left as last shown; -1 before its first problem is on view.
    int time_left_seconds = -1;
    bool leaving_board = false;  // the program itself closes the board: no quit question

    // Combat.
    std::int16_t p_score = 0;
    std::int16_t q_score = 0;
    bool p_buzzed_in = false;
    bool q_buzzed_in = false;
    std::int16_t buzz_count = 0;    // buzz-ins on the current problem (1 or 2)
    std::int16_t buzz_elapsed = 0;  // rounded seconds since the last buzz-in
    std::int16_t answer_time_limit = 0;
    double buzz_time = 0;
    std::int16_t steal_time_limit = 0;
    std::int16_t steal_elapsed = 0;
    double steal_start_time = 0;
    // A player who missed, ran out of time or did not steal is out of the current
    // problem: their buzz key is refused and their panel turns grey.
    bool q_locked_out = false;
    bool p_locked_out = false;

    // The problem on the board: its columns' x and y, left to right, and the
    // column (0..5) whose y is hidden.
    std::array<std::int16_t, 6> x_values{};
    std::array<std::int16_t, 6> y_values{};
    std::int16_t hidden_column = 0;
    // The problem's function and its parameters, for the working shown once it is over.
    std::int16_t function_number = 1;
    FunctionParams params;
    std::array<std::int16_t, 5> answer_choices{};
    std::string formula_text;
    std::string hint_text;
    std::int16_t answer_slot = 0;
    double choice_step = 0;
    std::int16_t reveal_tick_count = 0;  // a column shows on every third tick of a reveal
    std::int16_t blink_tick_count = 0;
    std::int16_t chalk_board_ticks = 0;

    // Where the game stands.
    GamePhase phase() const { return phase_; }

  private:
    friend struct BoardContext;  // the one that moves the game on, by the rules of may_follow
    GamePhase phase_ = GamePhase::waiting;
};

}  // namespace mz
