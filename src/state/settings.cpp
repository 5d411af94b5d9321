// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/settings.h"

#include "state/level_code.h"

namespace mz {

// The menu index goes through LevelCode::for_game_level, so an index outside the submenu stores
// level 1 rather than a stray code. For example, index 4 stores 5.
AfterCommand choose_game_level(AppState& state, int menu_index) {
    state.level_code = LevelCode::for_game_level(menu_index).code();
    return AfterCommand::reopen_board;
}

// The index becomes a negative code: index 6 stores -7. An index outside 0..19 stores level 1.
AfterCommand choose_function_practice(AppState& state, int menu_index) {
    state.level_code = LevelCode::for_function(menu_index).code();
    return AfterCommand::reopen_board;
}

// Groups follow the functions: index 1 stores -22. An index outside 0..5 stores level 1.
AfterCommand choose_group_practice(AppState& state, int menu_index) {
    state.level_code = LevelCode::for_group(menu_index).code();
    return AfterCommand::reopen_board;
}

AfterCommand choose_game(AppState& state, GameKind kind) {
    select_game(state, kind);
    return AfterCommand::reopen_board;
}

// An index below zero or past the table's end falls back to the start-up delay instead of reading
// outside kHintDelays.
std::int16_t hint_delay_for_item(int menu_index) {
    if (menu_index < 0 || menu_index >= kHintDelayCount)
        return kStartHintDelay;
    return kHintDelays[static_cast<std::size_t>(menu_index)].seconds;
}

AfterCommand choose_hint_delay(AppState& state, int menu_index) {
    state.hint_delay_seconds = hint_delay_for_item(menu_index);
    return AfterCommand::reopen_board;
}

// Sound and Flask Graphics only flip a flag, so a game in progress goes on.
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
    // Building a LevelCode normalizes the stored number. A damaged code reads as level 1, so
    // kind() and menu_index() always name an item the arrays have.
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
    // hint_delay_item gives a negative item for seconds that match no menu entry; that case checks
    // nothing.
    if (const int item = hint_delay_item(state.hint_delay_seconds); item >= 0)
        checks.hint_delay_menu[static_cast<std::size_t>(item)] = true;
    // Exactly one of "On" and "Off" is checked, from the one flag.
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
