// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's shape, written once: the functions and how they are grouped, the levels
// and the level codes that name them, the hint delays, the kinds of game and the ranks.
// The menus, the hints, the problem generator, the score summary, My Progress and the
// teacher's report iterate over these tables instead of counting for themselves, so a
// level or a group added here reaches every one of them.
//
// The texts here are English message ids (see common/translate.h): show them through
// tr() or trc("rank", ...).

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/translate.h"

namespace mz {

// ---------------------------------------------------------------- functions and groups

inline constexpr int kFunctionCount = 20;

// What the variety test compares between the visible columns of a problem: the number
// the group's functions are built from. Factor counts, largest factors and largest
// primes repeat a lot among small x, and too many equal ones give the pupil too little
// to go on.
enum class VarietyKey { none, factor_count, largest_proper_factor, largest_prime };

// Functions that belong together: Functions first..last. They share the hint that names
// their family, how the generator draws their x values and what its variety test looks
// at. Group 0 is Function 1 alone, the straight line the game starts with: it has a hint
// of its own but no item in Function Group Practice. Groups 1..6 are the practice groups.
struct FunctionGroup {
    int first = 1;
    int last = 1;
    // The hint that names the family: what a game level hints where it does not give
    // the formula itself.
    const char* family_hint = nullptr;
    // The levels that bring the group's functions in (up to the level of its last
    // member) hint the formula itself: the pupil meets the straight line and the
    // quadratics first and learns to read a formula from them.
    bool formula_hint_while_new = false;
    VarietyKey key = VarietyKey::none;
    // The six x values are drawn from 1 up and then moved up by this much: at x = 1
    // there is no factor below x, no prime, and the same digit in every base.
    int x_shift = 0;
};

inline constexpr std::array<FunctionGroup, 7> kFunctionGroups = {{
    {.first = 1,
     .last = 1,
     // TRANSLATORS: The hints name the family of the hidden function; keep the three
     // blanks after "Hint:" and the formulas as they are.
     .family_hint = N_("Hint:   y = ax + b, a and b are integers."),
     .formula_hint_while_new = true},
    {.first = 2,
     .last = 5,
     .family_hint = N_("Hint:   y = ax²+ bx + c; a, b, and c are integers."),
     .formula_hint_while_new = true},
    {.first = 6, .last = 8, .family_hint = N_("Hint:   functions using remainders.")},
    {.first = 9,
     .last = 11,
     .family_hint = N_("Hint:   functions using the number of factors of x."),
     .key = VarietyKey::factor_count},
    {.first = 12,
     .last = 14,
     .family_hint = N_("Hint:   functions using the largest factor of x besides itself."),
     .key = VarietyKey::largest_proper_factor,
     .x_shift = 1},
    {.first = 15,
     .last = 17,
     .family_hint = N_("Hint:   functions using the largest prime contained in x."),
     .key = VarietyKey::largest_prime,
     .x_shift = 1},
    {.first = 18,
     .last = 20,
     .family_hint = N_("Hint:   y is x expressed in base 3, 4 or 5."),
     .x_shift = 1},
}};

// The practice groups, Function Group 1..6.
inline constexpr int kGroupCount = static_cast<int>(kFunctionGroups.size()) - 1;

// A function whose family is narrower than its group's: its hint names that family.
// Function 5 is a quadratic, but always the square of x + 1 or x - 1.
struct OwnFamilyHint {
    int function = 0;
    const char* hint = nullptr;
};
inline constexpr std::array<OwnFamilyHint, 1> kOwnFamilyHints = {{
    {5, N_("Hint:   y = (x + 1)², or y = (x - 1)²")},
}};

// The group (0..6) that Function `function_number` belongs to; 0 for a number that
// names no function.
constexpr int function_group_number(int function_number) {
    for (std::size_t g = 0; g < kFunctionGroups.size(); ++g) {
        if (function_number >= kFunctionGroups[g].first &&
            function_number <= kFunctionGroups[g].last) {
            return static_cast<int>(g);
        }
    }
    return 0;
}

constexpr const FunctionGroup& group_of_function(int function_number) {
    return kFunctionGroups[static_cast<std::size_t>(function_group_number(function_number))];
}

// ---------------------------------------------------------------- levels and level codes

// Level n mixes Functions 1..n, so there are as many levels as functions.
inline constexpr int kLevelCount = kFunctionCount;

// What the problems are drawn from: a game level, one function, or a function group.
enum class LevelKind { game_level, single_function, function_group };

// One signed number, the level code, names what the problems are drawn from: it is what
// the data file stores. Each kind has a run of codes in the order of its Level submenu
// ("Zentrix Game", "Individual Function Practice", "Function Group Practice"): item i
// has the code first_code + step * i.
struct LevelRange {
    LevelKind kind;
    int count;       // items in its submenu
    int first_code;  // the code of item 0
    int step;        // +1 or -1
};

inline constexpr std::array<LevelRange, 3> kLevelRanges = {{
    {LevelKind::game_level, kLevelCount, 1, 1},                           // 1 .. 20
    {LevelKind::single_function, kFunctionCount, -1, -1},                 // -1 .. -20
    {LevelKind::function_group, kGroupCount, -(kFunctionCount + 1), -1},  // -21 .. -26
}};

// How many codes the program gives: every item of the three submenus.
inline constexpr int kLevelCodeCount = [] {
    int count = 0;
    for (const LevelRange& range : kLevelRanges)
        count += range.count;
    return count;
}();

constexpr const LevelRange& level_range(LevelKind kind) {
    return kLevelRanges[static_cast<std::size_t>(kind)];
}

// The code of item `menu_index` of the submenu of `kind` (an index outside the submenu
// gives a code no menu has).
constexpr int level_code_at(LevelKind kind, int menu_index) {
    const LevelRange& range = level_range(kind);
    return range.first_code + range.step * menu_index;
}

// Where a code stands when the three submenus are read one after the other, as the
// Level menu lists them: game levels 1..20 at 0..19, Functions 1..20 at 20..39, Groups
// 1..6 at 40..45. -1 for a code no menu has (only a damaged data file holds one).
constexpr int level_menu_position(int code) {
    int before = 0;
    for (const LevelRange& range : kLevelRanges) {
        const int index = (code - range.first_code) * range.step;
        if (index >= 0 && index < range.count)
            return before + index;
        before += range.count;
    }
    return -1;
}

// The code at a position of level_menu_position (0 .. kLevelCodeCount - 1); 0, which no
// menu has, for any other position.
constexpr int level_code_at_position(int position) {
    for (const LevelRange& range : kLevelRanges) {
        if (position >= 0 && position < range.count)
            return level_code_at(range.kind, position);
        position -= range.count;
    }
    return 0;
}

// ---------------------------------------------------------------- hint delays

// A problem's hint shows once it has been on view for the delay. "No Hint" is the delay
// 1000, which the data file stores as it stores the others.
inline constexpr std::int16_t kNoHint = 1000;
inline constexpr std::int16_t kStartHintDelay = 30;

struct HintDelayItem {
    std::int16_t seconds;
    const char* caption;  // the Hint Delay menu's item, without its key (see menu_keys.h)
};

inline constexpr std::array<HintDelayItem, 13> kHintDelays = {{
    // TRANSLATORS: The Hint Delay menu: how long a problem is on view before its hint
    // shows. Every item is written alike, the number in digits; the menu adds the
    // underlined key itself, so write no "&".
    {5, N_("5 Seconds")},
    {10, N_("10 Seconds")},
    {15, N_("15 Seconds")},
    {20, N_("20 Seconds")},
    {25, N_("25 Seconds")},
    {30, N_("30 Seconds")},
    {35, N_("35 Seconds")},
    {40, N_("40 Seconds")},
    {45, N_("45 Seconds")},
    {50, N_("50 Seconds")},
    {55, N_("55 Seconds")},
    {60, N_("60 Seconds")},
    {kNoHint, N_("No Hint")},
}};

inline constexpr int kHintDelayCount = static_cast<int>(kHintDelays.size());

// The Hint Delay item (0..12) of a delay; -1 for a delay no item gives (only a damaged
// data file holds one).
constexpr int hint_delay_item(int seconds) {
    for (std::size_t i = 0; i < kHintDelays.size(); ++i) {
        if (kHintDelays[i].seconds == seconds)
            return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------- kinds of game

// The three games. The first two are recorded in the data file, which tells them apart
// by its time-trial flag; Combat, for two players at one keyboard, is not recorded.
enum class GameKind { ten_problem, time_trial, combat };

inline constexpr int kRecordedKindCount = 2;

// TRANSLATORS: The window's title. {level} is the level title ("Level 3"), {name} the
// player's first name, {game} the kind of game ("Ten Problem Game"). Keep it short: a
// window manager cuts a title longer than its bar in the middle, where the name is.
inline constexpr auto kPlayerWindowCaption = N_("Math Zentrix - {level} - {name} Playing - {game}");

struct GameKindInfo {
    GameKind kind;
    std::int16_t game_type;    // 1, 2, 3: the kinds as the board numbers them
    const char* title;         // "Ten Problem Game": the summary, My Progress, the report
    const char* menu_caption;  // the Options menu's item, "&" before its letter
    const char* menu_name;     // that item's name
    // The board's and the summary's window title.
    const char* window_caption;
    bool recorded;         // written to the data file when it ends
    bool time_trial_flag;  // the data file's flag of a recorded kind
};

inline constexpr std::array<GameKindInfo, 3> kGameKinds = {{
    {.kind = GameKind::ten_problem,
     .game_type = 1,
     .title = N_("Ten Problem Game"),
     // TRANSLATORS: The Options menu's kinds of game; "&" marks the letter that chooses
     // the item with Alt.
     .menu_caption = N_("&Ten Problem Game"),
     .menu_name = "Ten_Problem_Game_Menu",
     .window_caption = kPlayerWindowCaption,
     .recorded = true,
     .time_trial_flag = false},
    {.kind = GameKind::time_trial,
     .game_type = 2,
     .title = N_("Time Trial Game"),
     .menu_caption = N_("T&ime Trial Game"),
     .menu_name = "Time_Trial_Menu",
     .window_caption = kPlayerWindowCaption,
     .recorded = true,
     .time_trial_flag = true},
    {.kind = GameKind::combat,
     .game_type = 3,
     .title = N_("Combat Game"),
     .menu_caption = N_("&Combat! Two Players"),
     .menu_name = "combat_menu",
     // TRANSLATORS: The window's title in Combat. {level} is the level title ("Level
     // 3"), {game} "Combat Game". Keep it short, as the one-player title.
     .window_caption = N_("Math Zentrix - {level} - Players P and Q Playing - {game}"),
     .recorded = false,
     .time_trial_flag = false},
}};

// The recorded kinds, in the order the data file's readers list them: Ten Problem first.
inline constexpr std::array<GameKind, kRecordedKindCount> kRecordedKinds = [] {
    std::array<GameKind, kRecordedKindCount> kinds{};
    for (std::size_t k = 0; k < kinds.size(); ++k)
        kinds[k] = static_cast<GameKind>(k);
    return kinds;
}();

constexpr const GameKindInfo& game_kind_info(GameKind kind) {
    return kGameKinds[static_cast<std::size_t>(kind)];
}

// The recorded kind that a record's time-trial flag names.
constexpr GameKind recorded_kind(bool time_trial) {
    for (const GameKindInfo& info : kGameKinds) {
        if (info.recorded && info.time_trial_flag == time_trial)
            return info.kind;
    }
    return GameKind::ten_problem;
}

// ---------------------------------------------------------------- ranks

inline constexpr int kRankCount = 8;

// Where a rank begins in one recorded kind of game, and its rung on the score summary's
// ladder: `indent` blanks, the threshold, three blanks and the rank's title
// ("  800   LEARNER").
struct RankRung {
    // The rank is reached above this score; rank 0's rung shows 0 and holds every score
    // up to rank 1's threshold.
    int threshold = 0;
    int indent = 2;  // the blanks before the score, which line the rungs up
};

struct Rank {
    const char* name;  // "novice": the teacher's report
    // "NOVICE": what the pupil sees, always the same word: the ladders, the promotion
    // panel and My Progress.
    const char* title;
    std::array<RankRung, kRecordedKindCount> rungs;  // by GameKind, Ten Problem first
};

// Every rank, the lowest first, with where it begins in each recorded kind of game.
// The teacher's report keeps its own small words ("player" for the rank the pupil
// sees as LEARNER): teachers read them in reports they already have, and may sort or
// search them.
inline constexpr std::array<Rank, kRankCount> kRanks = {{
    // TRANSLATORS: The ranks in the teacher's report (mathzentrix --report), lowest
    // first, in small letters where the language allows. They name the ranks the game
    // writes in capitals (NOVICE, LEARNER, VETERAN, ... EINSTEIN); "player" is the
    // report's word for LEARNER.
    {NC_("rank", "novice"),
     // TRANSLATORS: The ranks a player reaches, from the lowest: the score summary's
     // ladders, the promotion panel and My Progress write them, in capitals.
     NC_("rank", "NOVICE"),
     {{{0, 3}, {0, 3}}}},
    {NC_("rank", "player"), NC_("rank", "LEARNER"), {{{800, 2}, {150, 2}}}},
    {NC_("rank", "veteran"), NC_("rank", "VETERAN"), {{{900}, {300}}}},
    {NC_("rank", "calculator"), NC_("rank", "CALCULATOR"), {{{1000}, {450, 4}}}},
    {NC_("rank", "math pro"), NC_("rank", "MATH PRO"), {{{1100}, {600, 4}}}},
    {NC_("rank", "math whiz"), NC_("rank", "MATH WHIZ"), {{{1150}, {750, 4}}}},
    {NC_("rank", "math genius"), NC_("rank", "MATH GENIUS"), {{{1200}, {1000}}}},
    {NC_("rank", "Einstein"), NC_("rank", "EINSTEIN"), {{{1230}, {1250}}}},
}};

// The rung of rank 0..7 in a recorded kind of game (Ten Problem or Time Trial).
constexpr const RankRung& rank_rung(int rank, GameKind kind) {
    return kRanks[static_cast<std::size_t>(rank)].rungs[static_cast<std::size_t>(kind)];
}

// The word on the rung of `rank` in a recorded kind of game: the rank's title, the
// word the promotion panel and My Progress use, so a pupil reads one name for one rank
// wherever it is written. (Both ladders write it; `kind` is kept for the callers that
// go through the rungs of one ladder.)
constexpr const char* rung_word(int rank, GameKind /*kind*/) {
    return kRanks[static_cast<std::size_t>(rank)].title;
}

// ---------------------------------------------------------------- the tables hold together

namespace shape_checks {

constexpr bool groups_cover_the_functions() {
    int next = 1;
    for (const FunctionGroup& group : kFunctionGroups) {
        if (group.first != next || group.last < group.first || group.family_hint == nullptr)
            return false;
        next = group.last + 1;
    }
    return next == kFunctionCount + 1 && kFunctionGroups[0].last == 1;
}

constexpr bool level_ranges_in_order() {
    for (std::size_t k = 0; k < kLevelRanges.size(); ++k) {
        if (static_cast<std::size_t>(kLevelRanges[k].kind) != k || kLevelRanges[k].count < 1)
            return false;
    }
    return true;
}

// Every position names one code and every code one position, so no two items of the
// Level menu share a code.
constexpr bool level_codes_distinct() {
    for (int position = 0; position < kLevelCodeCount; ++position) {
        const int code = level_code_at_position(position);
        if (code == 0 || level_menu_position(code) != position)
            return false;
    }
    return true;
}

constexpr bool kinds_in_order() {
    for (std::size_t k = 0; k < kGameKinds.size(); ++k) {
        const GameKindInfo& info = kGameKinds[k];
        if (static_cast<std::size_t>(info.kind) != k || info.game_type != static_cast<int>(k) + 1)
            return false;
        // The recorded kinds come first, so they index the ranks' rungs.
        if (info.recorded != (static_cast<int>(k) < kRecordedKindCount))
            return false;
    }
    return recorded_kind(false) != recorded_kind(true);
}

constexpr bool ranks_rise() {
    for (std::size_t kind = 0; kind < kRecordedKindCount; ++kind) {
        for (std::size_t rank = 1; rank < kRanks.size(); ++rank) {
            if (kRanks[rank].rungs[kind].threshold <= kRanks[rank - 1].rungs[kind].threshold)
                return false;
        }
    }
    return true;
}

}  // namespace shape_checks

static_assert(shape_checks::groups_cover_the_functions());
static_assert(shape_checks::level_ranges_in_order());
static_assert(shape_checks::level_codes_distinct());
static_assert(shape_checks::kinds_in_order());
static_assert(shape_checks::ranks_rise());
static_assert(hint_delay_item(kStartHintDelay) >= 0 && hint_delay_item(kNoHint) >= 0);

}  // namespace mz
