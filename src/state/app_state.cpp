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

std::string game_window_caption(const AppState& state, int blanks_after_dash) {
    const GameKindInfo& kind = game_kind_info(state.game_kind);
    const std::string level =
        std::string(static_cast<std::size_t>(blanks_after_dash), ' ') + state.level_title;
    // The pattern filled with the kind of game and the blanks of {gap}, which space the
    // title's parts out across its bar. (Combat's title names no player.)
    const std::string name = isolated_name(state.player_first_name);
    const auto make = [&](std::string_view pattern, std::string_view game, std::string_view gap) {
        return fill(pattern, {{"level", level}, {"name", name}, {"gap", gap}, {"game", game}});
    };
    // Words in another language are often longer than the English ones: the gap gives
    // up as many blanks as they add, keeping one, so that the title is no longer than
    // the English and the window manager has no cause to cut it short. In English the
    // gap is the kind's full gap.
    const std::string_view game = tr(kind.title);
    const std::string_view pattern = tr(kind.window_caption);
    const std::size_t shown = text_width(make(pattern, game, ""));
    const std::size_t english = text_width(make(kind.window_caption, kind.title, ""));
    const auto longer = static_cast<int>(shown > english ? shown - english : 0);
    const auto gap = static_cast<std::size_t>(std::max(1, kind.window_caption_gap - longer));
    return make(pattern, game, std::string(gap, ' '));
}

}  // namespace mz
