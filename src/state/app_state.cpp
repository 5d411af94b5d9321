// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/app_state.h"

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

namespace {

// The kinds of game by their English names.
const char* english_game_type_title(GameKind kind) {
    switch (kind) {
        case GameKind::time_trial:
            return N_("Time Trial Game");
        case GameKind::combat:
            return N_("Combat Game");
        case GameKind::ten_problem:
            break;
    }
    return N_("Ten Problem Game");
}

// The window's title with its blanks: `make(pattern, game, gap)` fills a pattern with
// the kind of game and the blanks of {gap}, which space the title's parts out across
// its bar. Words in another language are often longer than the English ones: the gap
// gives up as many blanks as they add, keeping one, so that the title is no longer
// than the English and the window manager has no cause to cut it short. In English
// the gap is the full `blanks`.
template <typename Make>
std::string spaced_caption(const char* pattern, GameKind kind, int blanks, const Make& make) {
    const std::string_view english_game = english_game_type_title(kind);
    const std::string_view game = tr(english_game.data());
    const std::size_t shown = text_width(make(tr(pattern), game, ""));
    const std::size_t english = text_width(make(pattern, english_game, ""));
    const auto longer = static_cast<int>(shown > english ? shown - english : 0);
    const auto gap = static_cast<std::size_t>(std::max(1, blanks - longer));
    return make(tr(pattern), game, std::string(gap, ' '));
}

}  // namespace

const char* game_type_title_for(GameKind kind) {
    return tr(english_game_type_title(kind)).data();
}

std::string game_window_caption(const AppState& state, int blanks_after_dash) {
    const std::string level =
        std::string(static_cast<std::size_t>(blanks_after_dash), ' ') + state.level_title;
    if (state.combat_game()) {
        // TRANSLATORS: The window's title in Combat. {level} is the level title with the
        // blanks round it (" Level 3" and 23 blanks), {gap} 14 blanks that space the title
        // out (fewer when the words are longer than the English), {game} "Combat Game".
        const char* const pattern = N_("Math Zentrix -{level} Players P and Q Playing{gap}{game}");
        return spaced_caption(
            pattern, state.game_kind, 14,
            [&level](std::string_view filled, std::string_view game, std::string_view gap) {
                return fill(filled, {{"level", level}, {"gap", gap}, {"game", game}});
            });
    }
    // TRANSLATORS: The window's title. {level} is the level title with the blanks round
    // it (" Level 3" and 23 blanks), {name} the player's first name, {gap} 26 blanks that
    // space the title out (fewer when the words are longer than the English), {game} the
    // kind of game ("Ten Problem Game").
    const char* const pattern = N_("Math Zentrix -{level}{name} Playing{gap}{game}");
    return spaced_caption(
        pattern, state.game_kind, 26,
        [&level, &state](std::string_view filled, std::string_view game, std::string_view gap) {
            return fill(filled, {{"level", level},
                                 {"name", state.player_first_name},
                                 {"gap", gap},
                                 {"game", game}});
        });
}

}  // namespace mz
