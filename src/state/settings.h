// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/app_state.h"
#include "state/game_shape.h"

namespace mz {

// What the board does after a settings command: the Level, Options and Hint Delay
// commands rebuild the board (dropping a game in progress without a record); Sound
// and Flask Graphics act in place.
enum class AfterCommand { reopen_board, stays_open };

AfterCommand choose_game_level(AppState& state, int menu_index);  // "Zentrix Game" item
AfterCommand choose_function_practice(AppState& state,
                                      int menu_index);  // "Individual Function Practice"
AfterCommand choose_group_practice(AppState& state, int menu_index);  // "Function Group Practice"
AfterCommand choose_game(AppState& state, GameKind kind);             // Options menu
AfterCommand choose_hint_delay(AppState& state, int menu_index);  // 0..11 -> 5..60 s, 12 -> no hint
AfterCommand choose_sound(AppState& state, bool on);
AfterCommand choose_flask_graphics(AppState& state, bool on);

// Seconds for Hint Delay item i (kHintDelays): 5 * (i + 1), and 1000 for item 12
// ("No Hint"); the start-up 30 seconds for an item the menu does not have.
std::int16_t hint_delay_for_item(int menu_index);

// Captions of the Hint Delay items ("5 Seconds" .. "60 Seconds", "No Hint"): the
// English message ids of kHintDelays (each a whole literal), shown through tr().
inline constexpr std::array<std::string_view, kHintDelayCount> kHintDelayCaptions = [] {
    std::array<std::string_view, kHintDelayCount> captions{};
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = kHintDelays[i].caption;
    return captions;
}();

// Every check mark of the board's menus, derived from the settings.
struct MenuChecks {
    std::array<bool, kLevelCount> level_set_menu{};
    std::array<bool, kFunctionCount> function_set_menu{};
    std::array<bool, kGroupCount> fun_group_menu{};
    std::array<bool, kHintDelayCount> hint_delay_menu{};
    std::array<bool, 2> sound_control_menu{};   // [0] "On", [1] "Off"
    std::array<bool, 2> flask_graphics_menu{};  // [0] "On", [1] "Off"
    bool ten_problem_game_menu = false;
    bool time_trial_menu = false;
    bool combat_menu = false;

    friend bool operator==(const MenuChecks&, const MenuChecks&) = default;
};

// The check marks for the current settings. A damaged level code checks level 1;
// a hint delay that matches no item leaves all thirteen unchecked.
MenuChecks menu_checks(const AppState& state);

}  // namespace mz
