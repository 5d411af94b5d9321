// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "state/app_state.h"
#include "state/level_code.h"
#include "state/settings.h"

namespace mz {
namespace {

// Counts the checked items of one submenu; the template accepts any of the fixed-size check
// arrays, whatever their length.
template <std::size_t N>
int count_checked(const std::array<bool, N>& marks) {
    return static_cast<int>(std::count(marks.begin(), marks.end(), true));
}

// Sums the checks across the three Level submenus. A well-formed state gives exactly 1, since one
// level code picks one item in one submenu.
int level_checks(const MenuChecks& c) {
    return count_checked(c.level_set_menu) + count_checked(c.function_set_menu) +
           count_checked(c.fun_group_menu);
}

TEST(AppState, StartUpValuesAreANewPlayersLevelOneTenProblemGame) {
    AppState s;
    EXPECT_EQ(s.level_code, 1);
    EXPECT_TRUE(s.ten_problem_game());
    EXPECT_FALSE(s.time_trial_game());
    EXPECT_FALSE(s.combat_game());
    EXPECT_EQ(s.game_type(), 1);
    EXPECT_EQ(s.hint_delay_seconds, 30);
    EXPECT_TRUE(s.sound_on);
    EXPECT_TRUE(s.flask_graphics_on);
    EXPECT_TRUE(s.tutorial_pending);
    EXPECT_FALSE(s.tried_time_trial);
    EXPECT_EQ(s.games_played, 0);
    EXPECT_EQ(s.data_file_path, "fmath.txt");
}

TEST(LevelMenus, EachItemSetsItsCodeAndChecksOnlyItself) {
    struct Item {
        const char* what;
        AfterCommand (*command)(AppState&, int);
        int index;
        int code;
    };
    // Each kind maps its zero-based item index to a code its own way: game level i stores i + 1,
    // function i stores -(i + 1) and group i stores -(21 + i). So group 6, at index 5, stores -26.
    const Item items[] = {
        {"level 1", choose_game_level, 0, 1},
        {"level 20", choose_game_level, 19, 20},
        {"function 1", choose_function_practice, 0, -1},
        {"function 20", choose_function_practice, 19, -20},
        {"group 1", choose_group_practice, 0, -21},
        {"group 6", choose_group_practice, 5, -26},
    };
    for (const auto& item : items) {
        AppState s;
        EXPECT_EQ(item.command(s, item.index), AfterCommand::reopen_board) << item.what;
        EXPECT_EQ(s.level_code, item.code) << item.what;
        const MenuChecks c = menu_checks(s);
        EXPECT_EQ(level_checks(c), 1) << item.what;
        // The code's sign and size pick the submenu: positive codes are game levels, -1 to -20 are
        // functions, and lower codes are groups.
        if (item.code >= 1) {
            EXPECT_TRUE(c.level_set_menu.at(static_cast<std::size_t>(item.index))) << item.what;
        } else if (item.code >= -20) {
            EXPECT_TRUE(c.function_set_menu.at(static_cast<std::size_t>(item.index))) << item.what;
        } else {
            EXPECT_TRUE(c.fun_group_menu.at(static_cast<std::size_t>(item.index))) << item.what;
        }
    }
}

// The index of the one checked item of a kind's Level submenu, or -1 when that
// submenu has no item checked or more than one.
int checked_item(const MenuChecks& c, LevelKind kind) {
    const auto only = [](const auto& marks) {
        if (count_checked(marks) != 1)
            return -1;
        return static_cast<int>(std::find(marks.begin(), marks.end(), true) - marks.begin());
    };
    switch (kind) {
        case LevelKind::game_level:
            return only(c.level_set_menu);
        case LevelKind::single_function:
            return only(c.function_set_menu);
        case LevelKind::function_group:
            // The group case breaks to the shared return below the switch, so every path returns a
            // value.
            break;
    }
    return only(c.fun_group_menu);
}

// The Level menu's items and the codes the data file may hold are one set: every item
// stores a valid code that leads back to the item (and checks it alone), and every
// valid code is an item's, so a returning player always finds their level checked.
TEST(LevelMenus, EveryItemStoresAValidCodeAndEveryValidCodeIsAnItem) {
    using Command = AfterCommand (*)(AppState&, int);
    const std::array<Command, 3> commands = {choose_game_level, choose_function_practice,
                                             choose_group_practice};
    std::set<int> codes;
    std::set<int> positions;
    for (const LevelRange& range : kLevelRanges) {
        // The command is picked by casting range.kind to an index. This relies on LevelKind's
        // values lining up with the order game level, function, group in commands.
        const Command command = commands.at(static_cast<std::size_t>(range.kind));
        for (int i = 0; i < range.count; ++i) {
            AppState s;
            command(s, i);
            const int code = s.level_code;
            const LevelCode level(code);
            EXPECT_TRUE(is_valid_level_code(code)) << code;
            EXPECT_EQ(level.kind(), range.kind) << code;
            EXPECT_EQ(level.menu_index(), i) << code;
            EXPECT_EQ(level.number(), i + 1) << code;
            // menu_position numbers items across all submenus together; mapping that position back
            // must give the same level.
            EXPECT_EQ(LevelCode::at_menu_position(level.menu_position()), level) << code;
            const MenuChecks c = menu_checks(s);
            EXPECT_EQ(level_checks(c), 1) << code;
            EXPECT_EQ(checked_item(c, range.kind), i) << code;
            codes.insert(code);
            positions.insert(level.menu_position());
        }
        // One past the submenu's end is no item: it plays level 1, not the first item
        // of the next submenu.
        EXPECT_EQ(LevelCode::at(range.kind, range.count).code(), 1);
        EXPECT_EQ(LevelCode::at(range.kind, -1).code(), 1);
    }
    // Every item stored a distinct code. The next three checks show that the positions run from 0
    // to kLevelCodeCount - 1, with as many positions as codes, so there is no gap or repeat.
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(kLevelCodeCount));
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), kLevelCodeCount - 1);
    EXPECT_EQ(positions.size(), codes.size());
    int valid = 0;
    // Scans every value an int16 field can hold, -32768 to 32767, so a valid code that no item
    // stores cannot go unnoticed.
    for (int code = std::numeric_limits<std::int16_t>::min();
         code <= std::numeric_limits<std::int16_t>::max(); ++code) {
        if (!is_valid_level_code(code))
            continue;
        ++valid;
        EXPECT_TRUE(codes.contains(code)) << code << " is valid but no menu item stores it";
    }
    EXPECT_EQ(valid, kLevelCodeCount);
}

TEST(LevelMenus, GroupSixChecksOnlyTheGroupItem) {
    AppState s;
    choose_group_practice(s, 5);
    EXPECT_EQ(s.level_code, -26);
    const MenuChecks c = menu_checks(s);
    EXPECT_EQ(count_checked(c.level_set_menu), 0);
    EXPECT_EQ(count_checked(c.function_set_menu), 0);
    EXPECT_EQ(count_checked(c.fun_group_menu), 1);
    EXPECT_TRUE(c.fun_group_menu[5]);
}

TEST(LevelCode, DamagedValuesAreTreatedAsTheStartUpValues) {
    // Zero, the values just past each end (21 and -27) and far-off values are invalid. Each
    // normalises to 1, and menu_checks then checks the Level 1 item rather than none.
    for (int bad : {0, 21, -27, 999, -32768}) {
        EXPECT_FALSE(is_valid_level_code(bad)) << bad;
        EXPECT_EQ(normalized_level_code(bad), 1) << bad;
        AppState s;
        s.level_code = static_cast<std::int16_t>(bad);
        const MenuChecks c = menu_checks(s);
        EXPECT_EQ(level_checks(c), 1) << bad;
        EXPECT_TRUE(c.level_set_menu[0]) << bad;
    }
    for (int good : {1, 20, -1, -20, -21, -26}) {
        EXPECT_EQ(normalized_level_code(good), good);
    }
    // number() counts within its kind: -22 is the second group and -7 the seventh function.
    EXPECT_EQ(LevelCode(-22).number(), 2);
    EXPECT_EQ(LevelCode(-7).number(), 7);
    EXPECT_EQ(LevelCode(13).number(), 13);

    // Delays that are not items read as 30. These include 0, negatives and 65, which lies just
    // past the 60-second item. 1000 (No Hint) and 45 are items and are kept.
    for (int bad : {0, 7, 65, 999, -5}) {
        EXPECT_EQ(normalized_hint_delay(bad), 30) << bad;
    }
    EXPECT_EQ(normalized_hint_delay(1000), 1000);
    EXPECT_EQ(normalized_hint_delay(45), 45);
}

TEST(LevelCode, EachMenuItemGivesItsCodeKindNumberAndTexts) {
    struct Case {
        LevelCode level;
        int code;
        LevelKind kind;
        int number;
        int menu_index;
        std::string board_title;
        std::string summary_text;
    };
    // Board titles get a fixed number of blanks per kind, not a fixed width. " Level 1" and "
    // Level 20" both get 23, function titles 17 and group titles 11. Function and group summaries
    // put two spaces before the number. The last two cases build the level 1 game level from the
    // invalid codes 0 and -27.
    const auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    const Case cases[] = {
        {LevelCode::for_game_level(0), 1, LevelKind::game_level, 1, 0, " Level 1" + blanks(23),
         " LEVEL 1"},
        {LevelCode::for_game_level(19), 20, LevelKind::game_level, 20, 19, " Level 20" + blanks(23),
         " LEVEL 20"},
        {LevelCode::for_function(0), -1, LevelKind::single_function, 1, 0,
         " Function 1" + blanks(17), "Function  1"},
        {LevelCode::for_function(19), -20, LevelKind::single_function, 20, 19,
         " Function 20" + blanks(17), "Function  20"},
        {LevelCode::for_group(0), -21, LevelKind::function_group, 1, 0,
         " Function Group 1" + blanks(11), "Function Group  1"},
        {LevelCode::for_group(5), -26, LevelKind::function_group, 6, 5,
         " Function Group 6" + blanks(11), "Function Group  6"},
        {LevelCode(0), 1, LevelKind::game_level, 1, 0, " Level 1" + blanks(23), " LEVEL 1"},
        {LevelCode(-27), 1, LevelKind::game_level, 1, 0, " Level 1" + blanks(23), " LEVEL 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.level.code(), c.code) << c.code;
        EXPECT_EQ(c.level, LevelCode(c.code)) << "the stored number gives the same level";
        EXPECT_EQ(c.level.kind(), c.kind) << c.code;
        EXPECT_EQ(c.level.number(), c.number) << c.code;
        EXPECT_EQ(c.level.menu_index(), c.menu_index) << c.code;
        EXPECT_EQ(c.level.board_title(), c.board_title) << c.code;
        EXPECT_EQ(c.level.summary_text(), c.summary_text) << c.code;
    }
}

TEST(HintDelayMenu, ItemsGiveFiveSecondStepsAndNoHintIsOneThousand) {
    // Items 0 to 11 give 5 to 60 seconds in steps of five; item 12 stores 1000.
    for (int i = 0; i < 12; ++i) {
        AppState s;
        EXPECT_EQ(choose_hint_delay(s, i), AfterCommand::reopen_board);
        EXPECT_EQ(s.hint_delay_seconds, 5 * (i + 1));
        const MenuChecks c = menu_checks(s);
        EXPECT_EQ(count_checked(c.hint_delay_menu), 1);
        EXPECT_TRUE(c.hint_delay_menu.at(static_cast<std::size_t>(i)));
    }
    AppState s;
    choose_hint_delay(s, 12);
    EXPECT_EQ(s.hint_delay_seconds, 1000);
    const MenuChecks c = menu_checks(s);
    EXPECT_EQ(count_checked(c.hint_delay_menu), 1);
    EXPECT_TRUE(c.hint_delay_menu[12]);

    AppState damaged;
    damaged.hint_delay_seconds = 7;
    // Unlike a damaged level code, a delay that matches no item leaves the Hint Delay menu with
    // nothing checked, since menu_checks does not normalise it.
    EXPECT_EQ(count_checked(menu_checks(damaged).hint_delay_menu), 0);

    // Every delay is written alike, its number and "Seconds"; the last item gives none.
    for (int i = 0; i + 1 < kHintDelayCount; ++i) {
        const auto item = static_cast<std::size_t>(i);
        EXPECT_EQ(kHintDelayCaptions[item], std::to_string(kHintDelays[item].seconds) + " Seconds")
            << i;
    }
    EXPECT_EQ(kHintDelayCaptions[12], "No Hint");
}

// Every delay a data file may hold is either a Hint Delay item, kept and checked, or
// none, read as 30 seconds and leaving the menu unchecked.
TEST(HintDelayMenu, EveryStoredDelayIsAnItemOrBecomesThirtySeconds) {
    std::set<int> items;
    for (int i = 0; i < kHintDelayCount; ++i) {
        AppState s;
        choose_hint_delay(s, i);
        items.insert(s.hint_delay_seconds);
    }
    // Every item must store a different delay, or the set would hold fewer than kHintDelayCount
    // values.
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kHintDelayCount));
    int mismatches = 0;
    for (int seconds = std::numeric_limits<std::int16_t>::min();
         seconds <= std::numeric_limits<std::int16_t>::max(); ++seconds) {
        const bool item = items.contains(seconds);
        AppState s;
        s.hint_delay_seconds = static_cast<std::int16_t>(seconds);
        const bool agrees = is_valid_hint_delay(seconds) == item &&
                            normalized_hint_delay(seconds) == (item ? seconds : 30) &&
                            count_checked(menu_checks(s).hint_delay_menu) == (item ? 1 : 0);
        // Failures are counted over all 65,536 values, but only the first five are reported, so
        // one broken rule does not flood the output.
        if (!agrees && ++mismatches <= 5)
            ADD_FAILURE() << seconds << " seconds";
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(OptionsMenu, EachGameSetsTheFourFieldsTogether) {
    struct Case {
        GameKind kind;
        bool ten, trial, combat;
        int type;
        const char* title;
    };
    const Case cases[] = {
        {GameKind::ten_problem, true, false, false, 1, "Ten Problem Game"},
        {GameKind::time_trial, false, true, false, 2, "Time Trial Game"},
        {GameKind::combat, false, false, true, 3, "Combat Game"},
    };
    for (const auto& c : cases) {
        AppState s;
        // These two choices leave time trial selected, so each case must also clear whatever the
        // earlier choices set.
        select_game(s, GameKind::combat);  // start from another choice
        select_game(s, GameKind::time_trial);
        EXPECT_EQ(choose_game(s, c.kind), AfterCommand::reopen_board);
        EXPECT_EQ(s.ten_problem_game(), c.ten);
        EXPECT_EQ(s.time_trial_game(), c.trial);
        EXPECT_EQ(s.combat_game(), c.combat);
        EXPECT_EQ(s.game_type(), c.type);
        EXPECT_EQ(s.game_type_title(), c.title);
        const MenuChecks m = menu_checks(s);
        EXPECT_EQ(m.ten_problem_game_menu, c.ten);
        EXPECT_EQ(m.time_trial_menu, c.trial);
        EXPECT_EQ(m.combat_menu, c.combat);
    }
}

TEST(SettingsMenu, SoundAndFlaskActInPlaceAndMoveTheirChecks) {
    AppState s;
    // Sound and flask choices return stays_open, whereas the level, hint and game choices reopen
    // the board.
    EXPECT_EQ(choose_sound(s, false), AfterCommand::stays_open);
    EXPECT_EQ(choose_flask_graphics(s, false), AfterCommand::stays_open);
    MenuChecks c = menu_checks(s);
    // Index 0 of each pair marks the setting on and index 1 off, so turning a setting off checks
    // the second.
    EXPECT_EQ(c.sound_control_menu, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(c.flask_graphics_menu, (std::array<bool, 2>{false, true}));
    choose_sound(s, true);
    c = menu_checks(s);
    EXPECT_EQ(c.sound_control_menu, (std::array<bool, 2>{true, false}));
}

}  // namespace
}  // namespace mz
