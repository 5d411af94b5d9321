// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "board/board_state.h"
#include "state/app_state.h"

namespace mz {

// A one-player problem is worth 100 points at its start; each wrong answer halves
// it, and a quick right answer adds the time bonus.
inline constexpr std::int16_t kFullProblemPoints = 100;
// The Ten Problem Game has ten problems; a Combat game goes to five points.
inline constexpr int kProblemsPerGame = 10;
inline constexpr int kCombatWinningScore = 5;

// What a right answer earns and the score label shows: 100 plus the time bonus at
// the first try, or the halved points once a wrong answer has stopped the bonus.
inline int problem_points(const BoardState& s) {
    return s.answered_wrong ? s.problem_score : kFullProblemPoints + s.bonus_points;
}

// Whether the game is over once `finished_problems` problems have been played:
// the Ten Problem Game after its tenth problem, the time trial once the seconds
// its problems were on view reach the limit, Combat when a player has five points.
inline bool game_is_over(const AppState& app, const BoardState& s, int finished_problems) {
    switch (selected_game(app)) {
        case GameKind::ten_problem:
            return finished_problems == kProblemsPerGame;
        case GameKind::time_trial:
            return s.elapsed_trial_seconds >= app.time_limit_seconds;
        case GameKind::combat:
            break;
    }
    return s.q_score == kCombatWinningScore || s.p_score == kCombatWinningScore;
}

}  // namespace mz
