#pragma once

#include <cstdint>

namespace mz {

// One signed number names what problems are drawn from:
//   1 .. 20    game level n, mixing Functions 1..n   ("Zentrix Game" item n - 1)
//  -1 .. -20   practice of Function n alone          ("Individual Function Practice" item n - 1)
//  -21 .. -26  practice of Function Group n - 20     ("Function Group Practice" item n - 21)
// The program itself never produces any other value. Only a damaged data file can
// hand sign-in another one (0 included); such a value is treated as the start-up
// value, level 1 (normalized_level_code).
enum class LevelKind { game_level, single_function, function_group };

constexpr std::int16_t kStartLevelCode = 1;
constexpr std::int16_t kStartHintDelay = 30;
constexpr std::int16_t kNoHint = 1000;

bool is_valid_level_code(int code);
// A valid code unchanged; anything else becomes level 1.
std::int16_t normalized_level_code(int code);

LevelKind level_kind(int code);  // of a normalized code

// The number shown to the player: the level (1..20), the function (1..20) or the group (1..6).
int level_number(int code);
// The index of the item in its Level submenu (0..19, 0..19 or 0..5).
int level_menu_index(int code);

std::int16_t level_code_for_game_level(int menu_index);  // index 0..19 -> 1..20
std::int16_t level_code_for_function(int menu_index);    // index 0..19 -> -1..-20
std::int16_t level_code_for_group(int menu_index);       // index 0..5 -> -21..-26

// The hint delay is 5, 10, ... 60 seconds or 1000 (no hint). A value that matches
// no menu item (only a damaged data file gives one) is treated as 30 seconds.
bool is_valid_hint_delay(int seconds);
std::int16_t normalized_hint_delay(int seconds);

}  // namespace mz
