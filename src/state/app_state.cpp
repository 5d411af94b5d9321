// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/app_state.h"

#include "common/translate.h"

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
            return tr("Time Trial Game").data();
        case GameKind::combat:
            return tr("Combat Game").data();
        case GameKind::ten_problem:
            break;
    }
    return tr("Ten Problem Game").data();
}

std::string game_window_caption(const AppState& state, int blanks_after_dash) {
    const std::string level =
        std::string(static_cast<std::size_t>(blanks_after_dash), ' ') + state.level_title;
    if (state.combat_game()) {
        return fill(
            // TRANSLATORS: The window's title in Combat. {level} is the level title with the
            // blanks round it (" Level 3" and 23 blanks), {gap} 14 blanks that space the title
            // out, {game} "Combat Game".
            tr("Math Zentrix -{level} Players P and Q Playing{gap}{game}"),
            {{"level", level}, {"gap", std::string(14, ' ')}, {"game", state.game_type_title()}});
    }
    // TRANSLATORS: The window's title. {level} is the level title with the blanks round
    // it (" Level 3" and 23 blanks), {name} the player's first name, {gap} 26 blanks that
    // space the title out, {game} the kind of game ("Ten Problem Game").
    return fill(tr("Math Zentrix -{level}{name} Playing{gap}{game}"),
                {{"level", level},
                 {"name", state.player_first_name},
                 {"gap", std::string(26, ' ')},
                 {"game", state.game_type_title()}});
}

}  // namespace mz
