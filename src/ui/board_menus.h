// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "state/app_state.h"
#include "state/game_shape.h"
#include "state/settings.h"
#include "ui/view_scale.h"

namespace mz::ui {

// What the board's menu items do, bound by the board window.
struct BoardMenuCommands {
    std::function<void(int)> game_level;         // "Zentrix Game" item 0..19
    std::function<void(int)> function_practice;  // "Individual Function Practice" item 0..19
    std::function<void(int)> group_practice;     // "Function Group Practice" item 0..5
    std::function<void(GameKind)> game;          // Options
    std::function<void(int)> hint_delay;         // Hint Delay item 0..12
    std::function<void(bool)> sound;             // Sound On / Off
    std::function<void(bool)> flask_graphics;    // Flask Graphics On / Off
    std::function<void(Zoom)> zoom;              // Zoom: 100 %, 150 %, 200 %, Fit to Screen
    std::function<void()> full_screen;           // Full Screen and back (F11 on the board)
    std::function<void(bool)> show_working;      // Show the Working on / off
    std::function<void(int)> help;               // a Help item, by help topic
    std::function<void()> about;
    std::function<void()> my_progress;    // Player > My Progress
    std::function<void()> switch_player;  // Player > Switch Player
    std::function<void()> exit;
};

// What a screen reader is told an item of a menu (or of the bar) is: an item that
// opens a menu is a menu; an item with a mark is a radio button when it is one of an
// exclusive group (one choice of several) and a check box otherwise, so that its state
// is spoken whether it is marked or not; any other item is a menu item. Qt's own menu
// items tell none of this on Linux: they are all plain menu items there.
QAccessible::Role menu_item_role(const QAction* action);

// Makes the menus, the menu bars and their items tell a screen reader the roles above
// (once per program; every menu made afterwards answers with them).
void tell_menu_roles();

// The five help topics that the board's and the summary's Help menus share, each
// opening its topic through `open`.
void add_help_topics(QMenu* help, const std::function<void(int topic)>& open);

// The Player menu, on the board's and the summary's bars: "My Progress" opens the
// signed-in player's chart of every game, "Switch Player" goes back to the sign-in
// window for the next pupil without restarting.
struct PlayerMenu {
    QAction* my_progress = nullptr;
    QAction* switch_player = nullptr;
};
PlayerMenu add_player_menu(QMenuBar* bar, const std::function<void()>& my_progress,
                           const std::function<void()>& switch_player);

// Gives every item of every menu on the bar a key of its own (see state/menu_keys.h):
// an item whose caption has one keeps it, the others get the first free digit or
// letter of their caption.
void give_menu_keys(QMenuBar* bar);

// F10 opens the bar's first menu, as in most desktop programs: from there the arrow
// keys reach every menu. (Alt and a menu's underlined letter open that menu.)
void add_menu_bar_key(QMenuBar* bar);

// The board's menu bar, its items named and captioned as the game has them; each menu
// and command on the bar has its own underlined letter, and F10 reaches the bar.
class BoardMenus {
  public:
    BoardMenus(QMenuBar* bar, const BoardMenuCommands& commands);

    // Puts every check mark where the settings say.
    void set_checks(const MenuChecks& checks);
    // Marks the zoom the player chose last (the one the board is drawn at); the Zoom
    // menu also looks again each time it opens.
    void show_zoom(Zoom zoom);
    // The check mark of Show the Working.
    void show_working(bool on);
    // Marks the language kept in the settings (the one the next start speaks); the
    // Language menu also looks again each time it opens.
    void show_language();

    std::array<QAction*, kLevelCount> level_set_menu{};
    std::array<QAction*, kFunctionCount> function_set_menu{};
    std::array<QAction*, kGroupCount> fun_group_menu{};
    std::array<QAction*, kHintDelayCount> hint_delay_menu{};
    std::array<QAction*, 2> sound_control_menu{};
    std::array<QAction*, 2> flask_graphics_menu{};
    // In the order of enum Zoom: 100 %, 150 %, 200 %, Fit to Screen.
    std::array<QAction*, 4> zoom_menu{};
    QAction* full_screen_menu = nullptr;
    QAction* show_working_menu = nullptr;
    // System Language, English, then each language with a catalogue.
    std::vector<QAction*> language_menu;
    QAction* ten_problem_game_menu = nullptr;
    QAction* time_trial_menu = nullptr;
    QAction* combat_menu = nullptr;
    PlayerMenu player_menu;
    QAction* exit_menu = nullptr;

  private:
    // The Options item of a kind of game.
    QAction*& game_menu(GameKind kind);
    // An item with a mark in `group`: the board, not the click, sets the marks.
    QAction* marked_item(QMenu* menu, QActionGroup* group, const QString& caption,
                         const QString& name, std::function<void()> run);
    // Puts the marks back as the board last set them.
    void restore_checks();

    std::optional<MenuChecks> shown_checks_;
};

}  // namespace mz::ui
