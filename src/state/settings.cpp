// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/settings.h"

#include "common/translate.h"
#include "state/level_code.h"

namespace mz {

const std::array<std::string_view, 13> kHintDelayCaptions = {
    N_("5  Seconds"), N_("10 Seconds"), N_("15 Seconds"), N_("20 Seconds"), N_("25 Seconds"),
    N_("30 seconds"), N_("35 Seconds"), N_("40 Seconds"), N_("45 Seconds"), N_("50 Seconds"),
    N_("55 Seconds"), N_("60 Seconds"), N_("No Hint")};

AfterCommand choose_game_level(AppState& state, int menu_index) {
    state.level_code = LevelCode::for_game_level(menu_index).code();
    return AfterCommand::reopen_board;
}

AfterCommand choose_function_practice(AppState& state, int menu_index) {
    state.level_code = LevelCode::for_function(menu_index).code();
    return AfterCommand::reopen_board;
}

AfterCommand choose_group_practice(AppState& state, int menu_index) {
    state.level_code = LevelCode::for_group(menu_index).code();
    return AfterCommand::reopen_board;
}

AfterCommand choose_game(AppState& state, GameKind kind) {
    select_game(state, kind);
    return AfterCommand::reopen_board;
}

std::int16_t hint_delay_for_item(int menu_index) {
    if (menu_index == 12)
        return kNoHint;
    return static_cast<std::int16_t>(5 * (menu_index + 1));
}

AfterCommand choose_hint_delay(AppState& state, int menu_index) {
    state.hint_delay_seconds = hint_delay_for_item(menu_index);
    return AfterCommand::reopen_board;
}

AfterCommand choose_sound(AppState& state, bool on) {
    state.sound_on = on;
    return AfterCommand::stays_open;
}

AfterCommand choose_flask_graphics(AppState& state, bool on) {
    state.flask_graphics_on = on;
    return AfterCommand::stays_open;
}

MenuChecks menu_checks(const AppState& state) {
    MenuChecks checks;
    const LevelCode level(state.level_code);
    const auto index = static_cast<std::size_t>(level.menu_index());
    switch (level.kind()) {
        case LevelKind::game_level:
            checks.level_set_menu.at(index) = true;
            break;
        case LevelKind::single_function:
            checks.function_set_menu.at(index) = true;
            break;
        case LevelKind::function_group:
            checks.fun_group_menu.at(index) = true;
            break;
    }
    for (std::size_t i = 0; i < checks.hint_delay_menu.size(); ++i) {
        checks.hint_delay_menu[i] =
            hint_delay_for_item(static_cast<int>(i)) == state.hint_delay_seconds;
    }
    checks.sound_control_menu = {state.sound_on, !state.sound_on};
    checks.flask_graphics_menu = {state.flask_graphics_on, !state.flask_graphics_on};
    switch (selected_game(state)) {
        case GameKind::combat:
            checks.combat_menu = true;
            break;
        case GameKind::time_trial:
            checks.time_trial_menu = true;
            break;
        case GameKind::ten_problem:
            checks.ten_problem_game_menu = true;
            break;
    }
    return checks;
}

}  // namespace mz
