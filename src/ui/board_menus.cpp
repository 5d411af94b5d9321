// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_menus.h"

#include <QActionGroup>
#include <QMenu>
#include <QShortcut>
#include <span>

#include "functions/function_catalogue.h"
#include "screens/help_texts.h"
#include "state/game_shape.h"
#include "state/level_code.h"
#include "ui/language.h"
#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

QAction* item(QMenu* menu, const QString& caption, const QString& name, std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, action, [run = std::move(run), action] {
        // The check marks follow the settings, not the click: the board sets them.
        action->setChecked(!action->isChecked());
        run();
    });
    return action;
}

QAction* command(QMenu* menu, const QString& caption, const QString& name,
                 std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, action, std::move(run));
    return action;
}

QString indexed(const char* name, int i) {
    return QString("%1_%2").arg(QLatin1String(name)).arg(i);
}

}  // namespace

PlayerMenu add_player_menu(QMenuBar* bar, const std::function<void()>& my_progress,
                           const std::function<void()>& switch_player) {
    QMenu* player = bar->addMenu(qtr("&Player"));
    player->setObjectName("player_menu");
    PlayerMenu made;
    made.my_progress = command(player, qtr("My &Progress..."), "my_progress_menu", my_progress);
    made.switch_player =
        command(player, qtr("&Switch Player..."), "switch_player_menu", switch_player);
    return made;
}

void add_help_topics(QMenu* help, const std::function<void(int topic)>& open) {
    struct Topic {
        const char* caption;
        const char* name;
        int topic;
    };
    static constexpr Topic kTopics[] = {
        {N_("&Instructions"), "instructions_menu", kHelpInstructions},
        {N_("&Scoring"), "scoring_menu", kHelpScoring},
        {N_("&Combat! Game Instructions"), "combat_game_instructions_menu", kHelpCombat},
        {N_("&Why Play?"), "why_play_menu", kHelpWhyPlay},
        {N_("Game &Tips and Strategies"), "suggestions_menu", kHelpTips},
    };
    for (const Topic& topic : kTopics) {
        const int chosen = topic.topic;
        command(help, qtr(topic.caption), topic.name, [open, chosen] { open(chosen); });
    }
}

void add_menu_bar_key(QMenuBar* bar) {
    // Qt on Linux gives F10 no meaning of its own. The shortcut lives on the bar, so it
    // answers while the bar's window is the active one.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        for (QAction* action : bar->actions()) {
            if (action->menu() != nullptr && action->isVisible() && action->isEnabled()) {
                bar->setActiveAction(action);
                return;
            }
        }
    });
}

BoardMenus::BoardMenus(QMenuBar* bar, const BoardMenuCommands& c) {
    // TRANSLATORS: Menus and their items: "&" marks the letter that opens the item with
    // Alt; give each item of one menu a letter of its own.
    QMenu* level_menu = bar->addMenu(qtr("&Level"));
    level_menu->setObjectName("level_menu");
    // A submenu for each kind of level, in the order of the game's level ranges, each
    // with an item for every code of its range.
    struct LevelSubmenu {
        const char* caption;
        const char* name;
        const char* item_name;
        std::span<QAction*> items;
        std::function<void(int)> choose;
    };
    const std::array<LevelSubmenu, kLevelRanges.size()> submenus = {{
        {N_("&Zentrix Game"), "Multiple_fun_menu", "level_set_menu", level_set_menu, c.game_level},
        {N_("&Individual Function Practice"), "Ind_menu", "function_set_menu", function_set_menu,
         c.function_practice},
        {N_("Function &Group Practice"), "fun_group", "fun_group_menu", fun_group_menu,
         c.group_practice},
    }};
    for (const LevelRange& range : kLevelRanges) {
        const LevelSubmenu& submenu = submenus[static_cast<std::size_t>(range.kind)];
        QMenu* menu = level_menu->addMenu(qtr(submenu.caption));
        menu->setObjectName(submenu.name);
        for (int i = 0; i < range.count; ++i) {
            submenu.items[static_cast<std::size_t>(i)] =
                item(menu, QString::fromUtf8(menu_caption(LevelCode::at(range.kind, i))),
                     indexed(submenu.item_name, i), [choose = submenu.choose, i] { choose(i); });
        }
    }

    QMenu* options = bar->addMenu(qtr("&Options"));
    options->setObjectName("Options_menu");
    for (const GameKindInfo& kind : kGameKinds) {
        game_menu(kind.kind) = item(options, qtr(kind.menu_caption), kind.menu_name,
                                    [c, chosen = kind.kind] { c.game(chosen); });
    }

    QMenu* settings = bar->addMenu(qtr("&Settings"));
    settings->setObjectName("settings_menu");
    QMenu* sound = settings->addMenu(qtr("&Sound"));
    sound->setObjectName("sound_menu");
    sound_control_menu[0] = item(sound, qtr("O&n"), "sound_control_menu_0", [c] { c.sound(true); });
    sound_control_menu[1] =
        item(sound, qtr("O&ff"), "sound_control_menu_1", [c] { c.sound(false); });
    QMenu* hints = settings->addMenu(qtr("&Hint Delay"));
    hints->setObjectName("hint_delay_list");
    for (int i = 0; i < kHintDelayCount; ++i) {
        hint_delay_menu[static_cast<std::size_t>(i)] =
            item(hints, qtr(kHintDelays[static_cast<std::size_t>(i)].caption),
                 indexed("hint_delay_menu", i), [c, i] { c.hint_delay(i); });
    }
    QMenu* flask = settings->addMenu(qtr("&Flask Graphics"));
    flask->setObjectName("flask_menu");
    flask_graphics_menu[0] =
        item(flask, qtr("O&n"), "flask_graphics_menu_0", [c] { c.flask_graphics(true); });
    flask_graphics_menu[1] =
        item(flask, qtr("O&ff"), "flask_graphics_menu_1", [c] { c.flask_graphics(false); });

    // How large the board is drawn: one choice of four, marked as a radio button. The
    // mark follows the zoom the board keeps, not the click.
    QMenu* zoom = settings->addMenu(qtr("&Zoom"));
    zoom->setObjectName("zoom_menu");
    auto* zooms = new QActionGroup(zoom);
    zooms->setExclusive(true);
    struct ZoomItem {
        const char* caption;
        Zoom zoom;
    };
    static constexpr ZoomItem kZooms[] = {
        {N_("&100 %"), Zoom::normal},
        {N_("1&50 %"), Zoom::one_and_a_half},
        {N_("&200 %"), Zoom::double_size},
        {N_("&Fit to Screen"), Zoom::fit_to_screen},
    };
    for (std::size_t i = 0; i < std::size(kZooms); ++i) {
        const Zoom chosen = kZooms[i].zoom;
        zoom_menu[i] = command(zoom, qtr(kZooms[i].caption),
                               indexed("zoom_menu", static_cast<int>(i)), [this, c, chosen] {
                                   c.zoom(chosen);
                                   show_zoom(saved_zoom());
                               });
        zoom_menu[i]->setCheckable(true);
        zooms->addAction(zoom_menu[i]);
    }
    QObject::connect(zoom, &QMenu::aboutToShow, zoom, [this] { show_zoom(saved_zoom()); });
    show_zoom(saved_zoom());
    // F11 is the board's own key (it works with the menus closed); the item only shows
    // it, so the two never compete for the key.
    // TRANSLATORS: After the tab, the key that does the same; keep "F11".
    full_screen_menu =
        command(settings, qtr("F&ull Screen\tF11"), "full_screen_menu", [c] { c.full_screen(); });

    // The language of the texts: the desktop's, or one the player picks, from the next
    // start on. Each language is named in its own words.
    QMenu* language = settings->addMenu(qtr("&Language"));
    language->setObjectName("language_menu");
    auto* languages = new QActionGroup(language);
    languages->setExclusive(true);
    for (const LanguageChoice& choice : language_choices()) {
        const std::string code = choice.code;
        QAction* action =
            command(language, qstring(choice.name),
                    "language_menu_" + qstring(code.empty() ? "system" : code),
                    [bar, code] { choose_language_in_settings(bar->window(), code); });
        action->setCheckable(true);
        languages->addAction(action);
        language_menu.push_back(action);
    }
    QObject::connect(language, &QMenu::aboutToShow, language, [this] { show_language(); });
    show_language();

    player_menu = add_player_menu(
        bar, [c] { c.my_progress(); }, [c] { c.switch_player(); });

    QMenu* help = bar->addMenu(qtr("&Help"));
    help->setObjectName("help_menu");
    add_help_topics(help, c.help);
    QMenu* glossary = help->addMenu(qtr("&Glossary"));
    glossary->setObjectName("glossary_menu");
    command(glossary, qtr("&Factors"), "def_menu_0", [c] { c.help(kHelpFactors); });
    command(glossary, qtr("&Prime Numbers"), "def_menu_1", [c] { c.help(kHelpPrimeNumbers); });
    command(glossary, qtr("&Remainders"), "def_menu_2", [c] { c.help(kHelpRemainders); });
    command(help, qtr("&About Math Zentrix"), "about_menu", [c] { c.about(); });

    // "Exit" is a command on the bar itself.
    exit_menu = bar->addAction(qtr("&Exit"));
    exit_menu->setObjectName("exit_menu");
    QObject::connect(exit_menu, &QAction::triggered, exit_menu, [c] { c.exit(); });

    add_menu_bar_key(bar);
}

QAction*& BoardMenus::game_menu(GameKind kind) {
    switch (kind) {
        case GameKind::time_trial:
            return time_trial_menu;
        case GameKind::combat:
            return combat_menu;
        case GameKind::ten_problem:
            break;
    }
    return ten_problem_game_menu;
}

void BoardMenus::show_language() {
    const std::vector<LanguageChoice> choices = language_choices();
    const std::string kept = saved_language();
    for (std::size_t i = 0; i < language_menu.size() && i < choices.size(); ++i)
        language_menu[i]->setChecked(choices[i].code == kept);
}

void BoardMenus::show_zoom(Zoom zoom) {
    for (std::size_t i = 0; i < zoom_menu.size(); ++i)
        zoom_menu[i]->setChecked(static_cast<std::size_t>(zoom) == i);
}

void BoardMenus::set_checks(const MenuChecks& checks) {
    auto put = [](auto& actions, const auto& marks) {
        for (std::size_t i = 0; i < actions.size(); ++i)
            actions[i]->setChecked(marks[i]);
    };
    put(level_set_menu, checks.level_set_menu);
    put(function_set_menu, checks.function_set_menu);
    put(fun_group_menu, checks.fun_group_menu);
    put(hint_delay_menu, checks.hint_delay_menu);
    put(sound_control_menu, checks.sound_control_menu);
    put(flask_graphics_menu, checks.flask_graphics_menu);
    ten_problem_game_menu->setChecked(checks.ten_problem_game_menu);
    time_trial_menu->setChecked(checks.time_trial_menu);
    combat_menu->setChecked(checks.combat_menu);
}

}  // namespace mz::ui
