#include "state/app_state.h"

namespace mz {

void select_game(AppState& state, GameKind kind) {
    state.ten_problem_game = kind == GameKind::ten_problem;
    state.time_trial_game = kind == GameKind::time_trial;
    state.combat_game = kind == GameKind::combat;
    switch (kind) {
        case GameKind::ten_problem:
            state.game_type = 1;
            break;
        case GameKind::time_trial:
            state.game_type = 2;
            break;
        case GameKind::combat:
            state.game_type = 3;
            break;
    }
}

GameKind selected_game(const AppState& state) {
    if (state.combat_game)
        return GameKind::combat;
    if (state.time_trial_game)
        return GameKind::time_trial;
    return GameKind::ten_problem;
}

const char* game_type_title_for(GameKind kind) {
    switch (kind) {
        case GameKind::time_trial:
            return "Time Trial Game";
        case GameKind::combat:
            return "Combat Game";
        case GameKind::ten_problem:
            break;
    }
    return "Ten Problem Game";
}

}  // namespace mz
