#include "state/level_code.h"

#include "common/number_text.h"

namespace mz {
namespace {

constexpr int kLevels = 20;
constexpr int kFunctions = 20;
constexpr int kGroups = 6;
// Group n is stored as -(kFunctions + n), below the single functions.
constexpr int kFirstGroupCode = -(kFunctions + 1);

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

}  // namespace

bool is_valid_level_code(int code) {
    return (code >= 1 && code <= kLevels) || (code >= -(kFunctions + kGroups) && code <= -1);
}

std::int16_t normalized_level_code(int code) {
    return is_valid_level_code(code) ? static_cast<std::int16_t>(code) : kStartLevelCode;
}

LevelCode::LevelCode(int stored) : code_(normalized_level_code(stored)) {}

LevelCode LevelCode::for_game_level(int menu_index) {
    return LevelCode(menu_index + 1);
}

LevelCode LevelCode::for_function(int menu_index) {
    return LevelCode(-(menu_index + 1));
}

LevelCode LevelCode::for_group(int menu_index) {
    return LevelCode(kFirstGroupCode - menu_index);
}

LevelKind LevelCode::kind() const {
    if (code_ >= 1)
        return LevelKind::game_level;
    if (code_ > kFirstGroupCode)
        return LevelKind::single_function;
    return LevelKind::function_group;
}

int LevelCode::number() const {
    switch (kind()) {
        case LevelKind::game_level:
            return code_;
        case LevelKind::single_function:
            return -code_;
        case LevelKind::function_group:
            break;
    }
    return kFirstGroupCode + 1 - code_;
}

std::string LevelCode::board_title() const {
    switch (kind()) {
        case LevelKind::game_level:
            return " Level" + number_text(number()) + blanks(23);
        case LevelKind::single_function:
            return " Function" + number_text(number()) + blanks(17);
        case LevelKind::function_group:
            break;
    }
    return " Function Group" + number_text(number()) + blanks(11);
}

std::string LevelCode::summary_text() const {
    switch (kind()) {
        case LevelKind::game_level:
            return " LEVEL" + number_text(number());
        case LevelKind::single_function:
            return "Function " + number_text(number());
        case LevelKind::function_group:
            break;
    }
    return "Function Group " + number_text(number());
}

bool is_valid_hint_delay(int seconds) {
    return seconds == kNoHint || (seconds >= 5 && seconds <= 60 && seconds % 5 == 0);
}

std::int16_t normalized_hint_delay(int seconds) {
    return is_valid_hint_delay(seconds) ? static_cast<std::int16_t>(seconds) : kStartHintDelay;
}

}  // namespace mz
