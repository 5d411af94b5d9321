// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/level_code.h"

#include "common/number_text.h"
#include "common/translate.h"

namespace mz {
namespace {

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The range of a valid code, and the code's index in it.
struct Place {
    const LevelRange* range;
    int index;
};

Place place_of(int code) {
    int position = level_menu_position(code);
    for (const LevelRange& range : kLevelRanges) {
        if (position < range.count)
            return Place{&range, position};
        position -= range.count;
    }
    return Place{&kLevelRanges.front(), 0};  // no valid code gets here
}

}  // namespace

bool is_valid_level_code(int code) {
    return level_menu_position(code) >= 0;
}

std::int16_t normalized_level_code(int code) {
    return is_valid_level_code(code) ? static_cast<std::int16_t>(code) : kStartLevelCode;
}

LevelCode::LevelCode(int stored) : code_(normalized_level_code(stored)) {}

LevelCode LevelCode::at(LevelKind kind, int menu_index) {
    const int count = level_range(kind).count;
    return LevelCode(menu_index >= 0 && menu_index < count ? level_code_at(kind, menu_index)
                                                           : kStartLevelCode);
}

LevelCode LevelCode::for_game_level(int menu_index) {
    return at(LevelKind::game_level, menu_index);
}

LevelCode LevelCode::for_function(int menu_index) {
    return at(LevelKind::single_function, menu_index);
}

LevelCode LevelCode::for_group(int menu_index) {
    return at(LevelKind::function_group, menu_index);
}

LevelCode LevelCode::at_menu_position(int position) {
    return LevelCode(level_code_at_position(position));
}

LevelKind LevelCode::kind() const {
    return place_of(code_).range->kind;
}

int LevelCode::number() const {
    return place_of(code_).index + 1;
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
    // TRANSLATORS: The level on the score summary's rank card, under the kind of game:
    // at most about 20 letters there; shorten "Function Group" if it is longer in your
    // language. {number} is the group's number with a blank before it.
    return fill(trc("summary card", "Function Group {number}"),
                {{"number", number_text(number())}});
}

bool is_valid_hint_delay(int seconds) {
    return hint_delay_item(seconds) >= 0;
}

std::int16_t normalized_hint_delay(int seconds) {
    return is_valid_hint_delay(seconds) ? static_cast<std::int16_t>(seconds) : kStartHintDelay;
}

}  // namespace mz
