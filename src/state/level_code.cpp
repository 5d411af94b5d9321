#include "state/level_code.h"

namespace mz {

bool is_valid_level_code(int code) {
    return (code >= 1 && code <= 20) || (code >= -26 && code <= -1);
}

std::int16_t normalized_level_code(int code) {
    return is_valid_level_code(code) ? static_cast<std::int16_t>(code) : kStartLevelCode;
}

LevelKind level_kind(int code) {
    const int c = normalized_level_code(code);
    if (c >= 1)
        return LevelKind::game_level;
    if (c >= -20)
        return LevelKind::single_function;
    return LevelKind::function_group;
}

int level_number(int code) {
    const int c = normalized_level_code(code);
    switch (level_kind(c)) {
        case LevelKind::game_level:
            return c;
        case LevelKind::single_function:
            return -c;
        case LevelKind::function_group:
            break;
    }
    return -c - 20;
}

int level_menu_index(int code) {
    return level_number(code) - 1;
}

std::int16_t level_code_for_game_level(int menu_index) {
    return static_cast<std::int16_t>(menu_index + 1);
}
std::int16_t level_code_for_function(int menu_index) {
    return static_cast<std::int16_t>(-(menu_index + 1));
}
std::int16_t level_code_for_group(int menu_index) {
    return static_cast<std::int16_t>(-(menu_index + 21));
}

bool is_valid_hint_delay(int seconds) {
    return seconds == kNoHint || (seconds >= 5 && seconds <= 60 && seconds % 5 == 0);
}

std::int16_t normalized_hint_delay(int seconds) {
    return is_valid_hint_delay(seconds) ? static_cast<std::int16_t>(seconds) : kStartHintDelay;
}

}  // namespace mz
