// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/app_state.h"

#include "common/isolated_name.h"
#include "common/translate.h"

#include <algorithm>
#include <string_view>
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
    return game_kind_info(game_kind).game_type;
}

std::string AppState::game_type_title() const {
    return game_type_title_for(game_kind);
}

const char* game_type_title_for(GameKind kind) {
    return tr(game_kind_info(kind).title).data();
}

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string game_window_caption(const AppState& state, int blanks_after_dash) {
    const GameKindInfo& kind = game_kind_info(state.game_kind);
    // The title names the level, the player and the game once each, with no blanks to
    // space them out: a title longer than its bar is cut in the middle by the window
    // manager, and the middle is the player's name. The level title's own blanks,
    // which place it on the status bar, stay there.
    const std::string level = std::string(static_cast<std::size_t>(blanks_after_dash), ' ') +
                              std::string(trimmed(state.level_title));
    return fill(tr(kind.window_caption), {{"level", level},
                                          {"name", isolated_name(state.player_first_name)},
                                          {"game", tr(kind.title)}});
}

}  // namespace mz
