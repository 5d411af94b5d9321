// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/board_controls.h"
#include "board/board_setup.h"
#include "board/board_texts.h"
#include "support/board_harness.h"

namespace mz {
namespace {

using test::BoardHarness;
using test::settings_for;

// Builds the run of blanks that ends each expected level caption, for example blanks(23) after "
// Level 3" and blanks(17) after " Function 1", so a case can state its caption without counting
// spaces by hand.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// "name" or "name(index)" of every visible control, containers included.
std::set<std::string> visible_controls(const BoardControls& controls) {
    // A set, so the tests compare without caring about the order in which for_each_control visits
    // the controls.
    std::set<std::string> names;
    controls.for_each_control([&names](std::string_view name, int index, const Control& control) {
        if (control.visible()) {
            // An index below zero marks a control that stands alone; one in an array gets its
            // index, so the fourth start square reads "initial_square(3)".
            names.insert(index < 0 ? std::string(name)
                                   : std::string(name) + "(" + std::to_string(index) + ")");
        }
    });
    return names;
}

// What shows on screen: a control counts only when every container it sits in shows.
std::set<std::string> on_screen(const BoardControls& c) {
    std::set<std::string> names;
    for (const std::string& name : visible_controls(c)) {
        // rfind(prefix, 0) == 0 is a starts-with test, so "initial_square(3)" counts as in the
        // flask along with every "bottle_" name.
        const bool in_flask = name.rfind("bottle_", 0) == 0 || name.rfind("initial_square", 0) == 0;
        const bool in_chalk = name == "solutions_label" || name == "advanced_game_over" ||
                              name == "advanced_well_done_label" || name == "happy_face" ||
                              name == "advanced_game_over_label";
        // bottle_image is the flask itself and is judged only by its own visibility; any other
        // flask or chalk name is dropped when its container is hidden, even though its own record
        // says visible.
        if ((in_flask && name != "bottle_image" && !c.bottle_image.visible()) ||
            (in_chalk && !c.chalk_board.visible())) {
            continue;
        }
        names.insert(name);
    }
    return names;
}

TEST(BoardCreation, ShowsOnlyTheStartButtonAndTheStatusBar) {
    // Compared as whole sets, so any extra control that shows at creation fails the test as surely
    // as a missing one.
    const BoardControls created;
    EXPECT_EQ(on_screen(created),
              (std::set<std::string>{"start_background_panel", "start_label", "start_image",
                                     "status_bar_image", "game_level_label"}));
    EXPECT_EQ(created.start_label.caption(), "start");
    EXPECT_EQ(created.start_image.pointer(), Pointer::hand);
    for (const Control& square : created.puzzle_square) {
        EXPECT_EQ(square.pointer(), Pointer::no_drop);
    }
}

TEST(BoardCreation, ResetMovesEveryRevisionPastTheOldOnes) {
    BoardControls controls;
    controls.start_label.set_caption("Next Problem");
    controls.start_label.set_caption("Play Again");
    // Two caption changes before the reset have moved the label's revision; square 3 was never
    // touched, yet its revision must still grow.
    const std::uint32_t label_revision = controls.start_label.revision();
    const std::uint32_t square_revision = controls.puzzle_square[3].revision();
    controls.reset_to_creation();
    // The caption is back at its value from creation, but the revision is greater than before, so
    // a revision never falls back to an earlier number.
    EXPECT_EQ(controls.start_label.caption(), "start");
    EXPECT_GT(controls.start_label.revision(), label_revision);
    EXPECT_GT(controls.puzzle_square[3].revision(), square_revision);
}

TEST(BoardCreation, AnUnchangedValueKeepsTheRevision) {
    BoardControls controls;
    const std::uint32_t before = controls.start_label.revision();
    // Each of these three calls gives a value the label already has: its own caption, shown while
    // shown, and its own place.
    controls.start_label.set_caption("start");
    controls.start_label.show();
    controls.start_label.move_to(controls.start_label.left(), controls.start_label.top());
    EXPECT_EQ(controls.start_label.revision(), before);
    // Only a real change, here from shown to hidden, moves the revision.
    controls.start_label.hide();
    EXPECT_GT(controls.start_label.revision(), before);
}

struct LoadCase {
    const char* what;
    GameKind game;
    // The code names what is played: a positive code is a level, -1 and -2 play Functions 1 and 2,
    // -26 plays Function Group 6, and 0 falls back to level 1.
    int level_code;
    bool flask;
    std::string caption;
    std::string level_label;
    int tick_ms;
    int flask_step;
    int time_limit;
};

TEST(BoardLoad, CaptionClockAndLimitFollowTheSettings) {
    const std::string one_player = " - Ann Playing - ";
    const std::string two_players = " - Players P and Q Playing - ";
    const LoadCase cases[] = {
        {"level 3", GameKind::ten_problem, 3, true,
         "Math Zentrix - Level 3" + one_player + "Ten Problem Game", " Level 3" + blanks(23), 100,
         30, 120},
        {"function 1 trial without flask", GameKind::time_trial, -1, false,
         "Math Zentrix - Function 1" + one_player + "Time Trial Game", " Function 1" + blanks(17),
         50, 200, 30},
        {"function 2 trial", GameKind::time_trial, -2, true,
         "Math Zentrix - Function 2" + one_player + "Time Trial Game", " Function 2" + blanks(17),
         100, 30, 120},
        {"group 6 combat", GameKind::combat, -26, true,
         "Math Zentrix - Function Group 6" + two_players + "Combat Game",
         " Function Group 6" + blanks(11), 100, 30, 120},
        {"a damaged level code plays level 1", GameKind::ten_problem, 0, true,
         "Math Zentrix - Level 1" + one_player + "Ten Problem Game", " Level 1" + blanks(23), 100,
         30, 120},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        AppState settings = settings_for(c.game, c.level_code);
        // The flask is set after settings_for so each case chooses it; the last check shows that
        // the flask's visibility follows it.
        settings.flask_graphics_on = c.flask;
        BoardHarness board(settings);
        board.load();
        EXPECT_EQ(board.model.window().caption, c.caption);
        EXPECT_EQ(board.c().game_level_label.caption(), c.level_label);
        EXPECT_EQ(board.app.level_title, c.level_label);
        EXPECT_EQ(board.model.window().timer1_interval_ms, c.tick_ms);
        // The second timer ticks every 100 ms in every case.
        EXPECT_EQ(board.model.window().timer2_interval_ms, 100);
        EXPECT_EQ(board.s().flask_shake_step, c.flask_step);
        EXPECT_EQ(board.app.time_limit_seconds, c.time_limit);
        EXPECT_EQ(board.c().bottle_image.visible(), c.flask);
    }
}

TEST(BoardLoad, CombatBoardShowsBothScoresAndKeepsItsPanelsHidden) {
    // Combat shows the flask with its ten start squares, and reuses the labels that a one-player
    // game empties to show each player's score.
    BoardHarness board(settings_for(GameKind::combat));
    board.load();
    const BoardControls& c = board.c();
    EXPECT_EQ(on_screen(c), (std::set<std::string>{
                                "start_background_panel", "start_label",       "start_image",
                                "status_bar_image",       "game_level_label",  "bottle_image",
                                "bottle_Line1",           "bottle_Line2",      "bottle_Line3",
                                "bottle_shape1",          "initial_square(0)", "initial_square(1)",
                                "initial_square(2)",      "initial_square(3)", "initial_square(4)",
                                "initial_square(5)",      "initial_square(6)", "initial_square(7)",
                                "initial_square(8)",      "initial_square(9)", "time_bonus",
                                "total_game_score_label"}));
    EXPECT_EQ(c.total_game_score_label.caption(), "P's Score  0");
    EXPECT_EQ(c.time_bonus.caption(), "Q's Score  0");
    EXPECT_EQ(c.q_player_score_label.caption(), "Score 0");
    EXPECT_EQ(c.p_player_score_label.caption(), "Score 0");
    // The "Correct!" picture sits lower in Combat (300) than in a one-player game (195).
    EXPECT_EQ(c.correct_image.top(), 300);
    EXPECT_EQ(c.q_player_label.left(), 132);
    EXPECT_EQ(c.p_player_score_label.top(), c.p_player_label.top() + 46);
    EXPECT_EQ(c.p_combat_instructions_label.top(), c.q_combat_instructions_label.top() + 24);
    EXPECT_EQ(c.skip_problem_command.pointer(), Pointer::hand);
}

TEST(BoardLoad, OnePlayerBoardEmptiesTheScoreCaptionsAndNamesThePlayer) {
    BoardHarness board(settings_for(GameKind::ten_problem));
    board.load();
    // The same two labels as in Combat are emptied here, and time_bonus is hidden too.
    EXPECT_EQ(board.c().total_game_score_label.caption(), "");
    EXPECT_EQ(board.c().time_bonus.caption(), "");
    EXPECT_FALSE(board.c().time_bonus.visible());
    // "Ann" comes from settings_for; the greeting names the player.
    EXPECT_EQ(board.c().advanced_well_done_label.caption(), "Well Done, Ann!!!");
    EXPECT_EQ(board.c().correct_image.top(), 195);
}

TEST(BoardLoad, LinesTheSquaresUpOnTheirPanelsAndFrames) {
    BoardHarness board(settings_for(GameKind::ten_problem));
    board.load();
    const BoardControls& c = board.c();
    for (int k = 0; k < 6; ++k) {
        // Six columns 70 pixels apart from 156, so k = 2 puts squares 2 and 8 at 296; squares k
        // and k + 6 share a column.
        EXPECT_EQ(c.puzzle_square[k].left(), 156 + 70 * k);
        EXPECT_EQ(c.puzzle_square[k + 6].left(), c.puzzle_square[k].left());
    }
    for (int i = 0; i <= 16; ++i) {
        // All 17 squares, 0 to 16, have a frame 2 pixels left of them and 5 above.
        EXPECT_EQ(c.puzzle_square_background[i].left(), c.puzzle_square[i].left() - 2);
        EXPECT_EQ(c.puzzle_square_background[i].top(), c.puzzle_square[i].top() - 5);
    }
    EXPECT_EQ(c.Q_background_image.left(), 90);
    EXPECT_EQ(c.Q_background_image.top(), 131);
    EXPECT_EQ(c.start_dark.left(), 40);
    EXPECT_EQ(c.start_dark.top(), 47);
    EXPECT_EQ(c.chalk_board.left(), 6);
    EXPECT_EQ(c.chalk_board.top(), 187);
    EXPECT_EQ(c.bottle_image.left(), 39);
    for (int i = 0; i < 10; ++i) {
        // The start squares' places kept in the board's state must match where their controls
        // stand, for all ten.
        EXPECT_EQ(board.s().initial_square_left[static_cast<std::size_t>(i)],
                  c.initial_square[i].left());
        EXPECT_EQ(board.s().initial_square_top[static_cast<std::size_t>(i)],
                  c.initial_square[i].top());
    }
}

TEST(BoardLoad, NamesTheGameAndChecksTheMenus) {
    // Code -23 selects a function group, so no level menu item is checked and item 2 of the group
    // menu is.
    AppState settings = settings_for(GameKind::ten_problem, -23);
    // A hint delay of 1000 checks item 12 of the delay menu.
    settings.hint_delay_seconds = 1000;
    settings.sound_on = false;
    BoardHarness board(settings);
    board.load();
    EXPECT_TRUE(board.app.ten_problem_game());
    EXPECT_EQ(board.app.game_type_title(), "Ten Problem Game");
    const MenuChecks& menu = board.model.menu_checks();
    EXPECT_TRUE(menu.fun_group_menu[2]);
    EXPECT_EQ(std::count(menu.level_set_menu.begin(), menu.level_set_menu.end(), true), 0);
    EXPECT_TRUE(menu.hint_delay_menu[12]);
    // With sound off, the second entry of the pair is the checked one.
    EXPECT_EQ(menu.sound_control_menu, (std::array<bool, 2>{false, true}));
    EXPECT_TRUE(menu.ten_problem_game_menu);
    EXPECT_FALSE(menu.time_trial_menu);
}

struct SuggestionCase {
    int games_played;
    bool tried_time_trial;
    bool suggested;
};

// The suggestion needs both conditions: exactly three games played and no Time Trial tried.
TEST(BoardLoad, SuggestsTheTimeTrialAtExactlyThreeGames) {
    const SuggestionCase cases[] = {
        {3, false, true}, {2, false, false}, {4, false, false}, {3, true, false}};
    for (const SuggestionCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.games_played << " games, tried " << c.tried_time_trial);
        AppState settings = settings_for(GameKind::ten_problem);
        settings.games_played = static_cast<std::int16_t>(c.games_played);
        settings.tried_time_trial = c.tried_time_trial;
        BoardHarness board(settings);
        board.load();
        EXPECT_EQ(board.host.count("info Try the time-trial game."), c.suggested ? 1 : 0);
        // Games played grows by one only when the suggestion shows: 3 becomes 4, while 2, 4 or an
        // earlier Time Trial leave the count as it was.
        EXPECT_EQ(board.app.games_played, c.games_played + (c.suggested ? 1 : 0));
        if (c.suggested) {
            EXPECT_EQ(board.host.info_texts.at(0), std::string(board_text::kTryTimeTrialText));
        }
    }
}

TEST(BoardLoad, SuggestsTheTimeTrialOnlyOncePerRun) {
    AppState settings = settings_for(GameKind::ten_problem);
    settings.games_played = 3;
    BoardHarness first(settings);
    first.load();
    ASSERT_EQ(first.host.count("info Try the time-trial game."), 1);
    // The next board of the run (after a settings command) gets the state as left.
    BoardHarness second(first.app);
    second.load();
    EXPECT_EQ(second.host.count("info Try the time-trial game."), 0);
}

TEST(BoardCommands, SoundAndFlaskActInPlace) {
    BoardHarness board(settings_for(GameKind::ten_problem));
    board.load();
    board.start();
    board.tick1();
    // Sound and flask change the board in place, with no "reopen" asked of the host, unlike the
    // commands in the next test.
    board.model.choose_sound(false);
    board.model.choose_flask_graphics(false);
    EXPECT_FALSE(board.app.sound_on);
    EXPECT_EQ(board.model.menu_checks().sound_control_menu, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(board.model.menu_checks().flask_graphics_menu, (std::array<bool, 2>{false, true}));
    EXPECT_FALSE(board.c().bottle_image.visible());
    // The tick and the flask step keep their values until the board is rebuilt.
    EXPECT_EQ(board.model.window().timer1_interval_ms, 100);
    EXPECT_EQ(board.s().flask_shake_step, 30);
    board.model.choose_flask_graphics(true);
    EXPECT_TRUE(board.c().bottle_image.visible());
    // The problem goes on.
    board.reveal();
    EXPECT_TRUE(problem_on_view(board.s().phase()));
    EXPECT_EQ(board.host.count("reopen"), 0);
}

TEST(BoardCommands, LevelGameAndHintCommandsRebuildTheBoardAndDropTheGame) {
    using Command = void (*)(BoardModel&);
    const Command commands[] = {
        [](BoardModel& m) { m.choose_game_level(4); },
        [](BoardModel& m) { m.choose_function_practice(0); },
        [](BoardModel& m) { m.choose_group_practice(5); },
        [](BoardModel& m) { m.choose_game(GameKind::combat); },
        [](BoardModel& m) { m.choose_hint_delay(12); },
    };
    for (Command command : commands) {
        // A fresh board for each command, so the "reopen" count of exactly one belongs to that
        // command alone.
        BoardHarness board(settings_for(GameKind::ten_problem));
        board.load();
        board.start_and_reveal();
        command(board.model);
        EXPECT_EQ(board.host.count("reopen"), 1);
        EXPECT_TRUE(board.s().leaving_board);
        // The old board takes nothing more: no answer, no end of the problem.
        board.host.take();
        board.model.click_square(board.right_square());
        board.run_ms(1000);
        EXPECT_TRUE(board.host.events.empty());
        EXPECT_NE(board.s().phase(), GamePhase::answered);
        // An empty data file text shows that no result of the dropped game was written.
        EXPECT_EQ(board.data_file_text(), "");
    }
}

// The view draws, stacks and wires each control from its own record, so every record must
// say what it needs: a picture for every image, a container for every picture box that
// holds controls, and the answer squares' click.
TEST(BoardCreation, EveryControlCarriesWhatTheViewNeedsToDrawIt) {
    const BoardControls created;
    // The containers met so far; for_each_control must visit each container before the controls
    // placed in it.
    std::set<Parent> held;
    created.for_each_control([&](std::string_view name, int index, const Control& control) {
        const ControlLook& look = control.look();
        const std::string where = std::string(name) + "(" + std::to_string(index) + ")";
        if (look.kind == ControlKind::image) {
            EXPECT_NE(look.picture, PictureRole::none) << where;
        }
        if (look.kind == ControlKind::picture_box && look.holds != Parent::window) {
            // insert(...).second is false when the container is already taken, so each container
            // is held by one picture box only.
            EXPECT_TRUE(held.insert(look.holds).second) << where << " holds a taken container";
        }
        if (look.parent != Parent::window) {
            EXPECT_TRUE(held.count(look.parent)) << where << " is placed before its container";
        }
    });
    for (int i = 0; i <= 16; ++i) {
        // All 17 squares, 0 to 16, take a square click; Q_label, checked next, takes none.
        EXPECT_EQ(created.puzzle_square[i].look().click, ClickRole::square) << i;
    }
    EXPECT_EQ(created.Q_label.look().click, ClickRole::none);
    // Stacking: frames behind the squares, the crosses and the yellow frames in front of
    // them, the game-over panel over the SOLUTIONS caption.
    EXPECT_LT(created.puzzle_square_background[12].look().layer,
              created.puzzle_square[12].look().layer);
    EXPECT_LT(created.puzzle_square[12].look().layer, created.Big_red_X[1].look().layer);
    EXPECT_LT(created.Big_red_X[1].look().layer, created.puzzle_square_yellow.look().layer);
    EXPECT_LT(created.solutions_label.look().layer, created.advanced_game_over.look().layer);
    // The chalk board's lower edge runs behind the status bar, whose texts stay whole.
    EXPECT_LT(created.chalk_board.look().layer, created.status_bar_image.look().layer);
}

TEST(BoardCreation, TheStatusBarsLabelsSitSideBySideOnThePartOfTheBarInTheWindow) {
    // All six show at once in the middle of a Ten Problem Game; the bar runs past both
    // edges of the 632-pixel window, so only its part inside the window can be read.
    const BoardControls created;
    // Listed from left to right as they should stand on the bar.
    const Control* in_order[] = {&created.game_level_label,    &created.Problem_number_label,
                                 &created.average_score_label, &created.time_bonus,
                                 &created.score_label,         &created.total_game_score_label};
    const int bar_left = created.status_bar_image.left();
    // The bar starts left of the window, so -bar_left is the window's left edge in the bar's own
    // pixels; a bar at -20 makes it 20.
    int free_from = -bar_left;  // the window's left edge, in the bar's pixels
    for (const Control* label : in_order) {
        EXPECT_EQ(label->look().parent, Parent::status_bar_image);
        // Each label must start at or after the right end of the one before, so no two overlap.
        EXPECT_GE(label->left(), free_from) << label->caption() << " overlaps the one before";
        free_from = label->left() + label->width();
    }
    // 632 - bar_left is the window's right edge in the bar's pixels, so the last label must end
    // inside the window.
    EXPECT_LE(free_from, 632 - bar_left) << "the last label runs out of the window";
}

}  // namespace
}  // namespace mz
