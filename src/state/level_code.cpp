// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/level_code.h"

#include "common/number_text.h"
#include "common/translate.h"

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

// The titles name the level, the function or the group by number, as the Level menu does.
// TRANSLATORS: The status bar and the window's title. {number} is 1 to 20.
constexpr const char* kLevelTitle = N_("Level {number}");
// TRANSLATORS: The status bar, the window's title and the score summary. {number} is 1
// to 20; in the summary it has a blank before it.
constexpr const char* kFunctionTitle = N_("Function {number}");
// TRANSLATORS: The status bar, the window's title and the score summary. {number} is 1
// to 6; in the summary it has a blank before it.
constexpr const char* kGroupTitle = N_("Function Group {number}");
// TRANSLATORS: The score summary, in capitals. {number} is 1 to 20.
constexpr const char* kSummaryLevelTitle = N_("LEVEL {number}");

std::string LevelCode::board_title() const {
    // The blanks round the title space out the status bar and the window's title.
    switch (kind()) {
        case LevelKind::game_level:
            return " " + fill(tr(kLevelTitle), {{"number", number()}}) + blanks(23);
        case LevelKind::single_function:
            return " " + fill(tr(kFunctionTitle), {{"number", number()}}) + blanks(17);
        case LevelKind::function_group:
            break;
    }
    return " " + fill(tr(kGroupTitle), {{"number", number()}}) + blanks(11);
}

std::string LevelCode::summary_text() const {
    switch (kind()) {
        case LevelKind::game_level:
            return " " + fill(tr(kSummaryLevelTitle), {{"number", number()}});
        case LevelKind::single_function:
            return fill(tr(kFunctionTitle), {{"number", number_text(number())}});
        case LevelKind::function_group:
            break;
    }
    return fill(tr(kGroupTitle), {{"number", number_text(number())}});
}

bool is_valid_hint_delay(int seconds) {
    return seconds == kNoHint || (seconds >= 5 && seconds <= 60 && seconds % 5 == 0);
}

std::int16_t normalized_hint_delay(int seconds) {
    return is_valid_hint_delay(seconds) ? static_cast<std::int16_t>(seconds) : kStartHintDelay;
}

}  // namespace mz
