// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "state/game_shape.h"

namespace mz {

constexpr std::int16_t kStartLevelCode = 1;

// One signed number names what problems are drawn from; it is what the data file
// stores and what AppState::level_code holds. Its ranges are those of kLevelRanges
// (state/game_shape.h):
//   1 .. 20    game level n, mixing Functions 1..n   ("Zentrix Game" item n - 1)
//  -1 .. -20   practice of Function n alone          ("Individual Function Practice" item n - 1)
//  -21 .. -26  practice of Function Group n - 20     ("Function Group Practice" item n - 21)
// The program itself never produces any other value. Only a damaged data file can
// hand sign-in another one (0 included); such a value is treated as the start-up
// value, level 1.
class LevelCode {
  public:
    // A stored number: a valid code stays as it is, anything else becomes level 1.
    explicit LevelCode(int stored = kStartLevelCode);

    // Item `menu_index` of the submenu of `kind`; an index the submenu does not have
    // gives level 1.
    static LevelCode at(LevelKind kind, int menu_index);
    static LevelCode for_game_level(int menu_index);  // index 0..19 -> 1..20
    static LevelCode for_function(int menu_index);    // index 0..19 -> -1..-20
    static LevelCode for_group(int menu_index);       // index 0..5 -> -21..-26
    // The code at a place of the Level menu's order (see menu_position); level 1 for a
    // place outside 0 .. kLevelCodeCount - 1.
    static LevelCode at_menu_position(int position);

    std::int16_t code() const { return code_; }  // the stored number
    LevelKind kind() const;
    // The number shown to the player: the level (1..20), the function (1..20) or the group (1..6).
    int number() const;
    // The index of the item in its Level submenu (0..19, 0..19 or 0..5).
    int menu_index() const { return number() - 1; }
    // The place in the Level menu's order, the three submenus one after the other:
    // levels at 0..19, functions at 20..39, groups at 40..45.
    int menu_position() const { return level_menu_position(code_); }

    // The board's level title, blanks included: " Level 3" + 23 blanks,
    // " Function 7" + 17 blanks, " Function Group 2" + 11 blanks.
    std::string board_title() const;
    // The summary's level text: " LEVEL 5", "Function  7", "Function Group  2".
    std::string summary_text() const;

    friend bool operator==(LevelCode, LevelCode) = default;

  private:
    std::int16_t code_;
};

bool is_valid_level_code(int code);
// A valid code unchanged; anything else becomes level 1.
std::int16_t normalized_level_code(int code);

// The hint delay is one of the Hint Delay menu's (kHintDelays: 5, 10, ... 60 seconds or
// 1000, no hint). A value that matches no menu item (only a damaged data file gives one)
// is treated as 30 seconds.
bool is_valid_hint_delay(int seconds);
std::int16_t normalized_hint_delay(int seconds);

}  // namespace mz
