#include "state/app_state.h"

#include <utility>

namespace mz {

void select_game(AppState& state, GameKind kind) {
    state.game_kind = kind;
}

void sign_out(AppState& state) {
    AppState next;
    next.sound_on = state.sound_on;
    next.flask_graphics_on = state.flask_graphics_on;
    next.data_file_path = std::move(state.data_file_path);
    state = std::move(next);
}

GameKind selected_game(const AppState& state) {
    return state.game_kind;
}

std::int16_t AppState::game_type() const {
    switch (game_kind) {
        case GameKind::time_trial:
            return 2;
        case GameKind::combat:
            return 3;
        case GameKind::ten_problem:
            break;
    }
    return 1;
}

std::string AppState::game_type_title() const {
    return game_type_title_for(game_kind);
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

std::string game_window_caption(const AppState& state, int blanks_after_dash) {
    std::string caption = "Math Zentrix -" +
                          std::string(static_cast<std::size_t>(blanks_after_dash), ' ') +
                          state.level_title;
    if (state.combat_game()) {
        caption += " Players P and Q Playing" + std::string(14, ' ');
    } else {
        caption += state.player_first_name + " Playing" + std::string(26, ' ');
    }
    return caption + state.game_type_title();
}

}  // namespace mz
