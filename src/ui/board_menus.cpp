// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_menus.h"

#include <QAccessibleWidget>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <memory>
#include <span>

#include "functions/function_catalogue.h"
#include "screens/help_texts.h"
#include "state/game_shape.h"
#include "state/level_code.h"
#include "state/menu_keys.h"
#include "ui/language.h"
#include "ui/widget_kit.h"
#include "ui/working_view.h"

namespace mz::ui {
namespace {

// A caption as spoken: without the "&" that underlines a letter ("&&" is one "&")
// and without the key shown after a tab.
QString spoken_caption(const QString& text) {
    QString spoken;
    const QString caption = text.section(QLatin1Char('\t'), 0, 0);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        spoken += caption[i];
    }
    return spoken;
}

// The menu or the bar an item is shown in.
QWidget* owner_of(const QAction* action) {
    for (QObject* object : action->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if ((qobject_cast<QMenu*>(object) != nullptr ||
             qobject_cast<QMenuBar*>(object) != nullptr) &&
            widget->actions().contains(const_cast<QAction*>(action)))
            return widget;
    }
    return nullptr;
}

QAccessibleInterface* item_interface(QAction* action) {
    return QAccessible::queryAccessibleInterface(action);
}

// The items of a menu or of the bar, and where an item is among them.
int index_of_item(const QWidget* owner, const QAccessibleInterface* child) {
    if (owner == nullptr || child == nullptr)
        return -1;
    return static_cast<int>(owner->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

// One item of a menu or of the bar, as a screen reader sees it: its role as
// menu_item_role() says, its caption, its mark, whether it is the one the arrow keys
// reached, and the one thing it does (open its menu, or run).
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    MenuItemAccessible(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}

    bool isValid() const override { return !action_.isNull() && !owner_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        return owner_.isNull() ? nullptr : owner_->window()->windowHandle();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() != nullptr
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int childCount() const override { return action_->menu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu()
                   ? 0
                   : -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spoken_caption(action_->text());
        if (t == QAccessible::Accelerator) {
            if (!action_->shortcut().isEmpty())
                return action_->shortcut().toString();
            return action_->text().section(QLatin1Char('\t'), 1);
        }
        return {};
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override {
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            place = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            place = menu->actionGeometry(action_);
        return place.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return menu_item_role(action_); }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !owner_->isVisible() || !action_->isVisible();
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.focusable = !state.disabled;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            state.focused = bar->activeAction() == action_;
        else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            state.focused = menu->activeAction() == action_;
        if (action_->menu() != nullptr) {
            state.hasPopup = true;
            state.expanded = action_->menu()->isVisible();
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (action_.isNull() || action_->isSeparator())
            return {};
        return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled())
            return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (action_->menu() != nullptr && action_->menu()->isVisible())
                action_->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
                bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
                menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

  private:
    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

// A menu (or the bar) whose children are its items, whatever role each item has.
class MenuAccessible final : public QAccessibleWidget {
  public:
    MenuAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(widget()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> items = widget()->actions();
        return index >= 0 && index < items.size() ? item_interface(items[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return index_of_item(widget(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* item = child(i);
            if (item != nullptr && item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        // A menu belongs to the item that opens it.
        if (auto* menu = qobject_cast<QMenu*>(widget())) {
            QAction* opener = menu->menuAction();
            if (opener != nullptr && owner_of(opener) != nullptr)
                return item_interface(opener);
        }
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override {
        QString said = QAccessibleWidget::text(t);
        if (said.isEmpty() && t == QAccessible::Name) {
            if (auto* menu = qobject_cast<QMenu*>(widget()))
                said = spoken_caption(menu->title());
        }
        return said;
    }
};

// Tells a screen reader that the keys have reached this item.
void tell_focus(QAction* item) {
    if (QAccessibleInterface* reached = QAccessible::queryAccessibleInterface(item)) {
        QAccessibleEvent focus(reached, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

QAccessibleInterface* menu_interfaces(const QString& key, QObject* object) {
    if (key == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        QWidget* owner = owner_of(action);
        return owner != nullptr ? new MenuItemAccessible(owner, action) : nullptr;
    }
    if (key == QLatin1String("QMenu"))
        return new MenuAccessible(static_cast<QWidget*>(object), QAccessible::PopupMenu);
    if (key == QLatin1String("QMenuBar"))
        return new MenuAccessible(static_cast<QWidget*>(object), QAccessible::MenuBar);
    return nullptr;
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

QAccessible::Role menu_item_role(const QAction* action) {
    if (action->isSeparator())
        return QAccessible::Separator;
    if (action->menu() != nullptr)
        return QAccessible::PopupMenu;
    if (!action->isCheckable())
        return QAccessible::MenuItem;
    const QActionGroup* group = action->actionGroup();
    return group != nullptr && group->exclusionPolicy() == QActionGroup::ExclusionPolicy::Exclusive
               ? QAccessible::RadioButton
               : QAccessible::CheckBox;
}

void tell_menu_roles() {
    static bool told = false;
    if (!told) {
        QAccessible::installFactory(menu_interfaces);
        told = true;
    }
}

PlayerMenu add_player_menu(QMenuBar* bar, const std::function<void()>& my_progress,
                           const std::function<void()>& switch_player) {
    tell_menu_roles();
    QMenu* player = bar->addMenu(qtr("&Player"));
    player->setObjectName("player_menu");
    PlayerMenu made;
    made.my_progress = command(player, qtr("My &Progress..."), "my_progress_menu", my_progress);
    made.switch_player =
        command(player, qtr("&Switch Player..."), "switch_player_menu", switch_player);
    return made;
}

void add_help_topics(QMenu* help, const std::function<void(int topic)>& open) {
    tell_menu_roles();
    struct Topic {
        int topic;
        const char* name;
    };
    static constexpr Topic kTopics[] = {
        {kHelpInstructions, "instructions_menu"},
        {kHelpScoring, "scoring_menu"},
        {kHelpCombat, "combat_game_instructions_menu"},
        {kHelpWhyPlay, "why_play_menu"},
        {kHelpTips, "suggestions_menu"},
    };
    for (const Topic& topic : kTopics) {
        const int chosen = topic.topic;
        command(help, qstring(help_menu_caption(chosen)), topic.name,
                [open, chosen] { open(chosen); });
    }
}

void give_menu_keys(QMenuBar* bar) {
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        const QList<QAction*> items = menu->actions();
        std::vector<std::string> captions;
        captions.reserve(static_cast<std::size_t>(items.size()));
        for (const QAction* item : items)
            captions.push_back(item->text().toStdString());
        const std::vector<std::string> keyed = keyed_captions(captions);
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!items[i]->isSeparator())
                items[i]->setText(qstring(keyed[static_cast<std::size_t>(i)]));
        }
    }
}

void add_menu_bar_key(QMenuBar* bar) {
    // Right and Left in an open menu close it and move along the bar, opening the next
    // menu. Closing it hands the focus back to the window for a moment, so a screen
    // reader hears the window's focused control (the start button) and then nothing of
    // what the keys reached on the bar, nor the first item they quietly reached in the
    // menu that opened. So once a menu of the bar has closed, the bar tells again what
    // has the focus on it, and the menu that opened waits for Down to reach (and speak)
    // its first item, as when Alt and a letter open it.
    auto closed = std::make_shared<int>(0);
    auto told = std::make_shared<int>(0);
    for (QAction* entry : bar->actions()) {
        if (QMenu* menu = entry->menu())
            QObject::connect(menu, &QMenu::aboutToHide, bar, [closed] { ++*closed; });
    }
    QObject::connect(bar, &QMenuBar::hovered, bar, [bar, closed, told](QAction* reached) {
        QTimer::singleShot(0, bar, [bar, closed, told, reached = QPointer<QAction>(reached)] {
            if (reached.isNull() || bar->activeAction() != reached || *closed == *told)
                return;
            *told = *closed;
            if (QMenu* menu = reached->menu(); menu != nullptr && menu->isVisible())
                menu->setActiveAction(nullptr);
            tell_focus(reached);
        });
    });
    // Left (or Escape) in a submenu closes it and goes back to the item that opened it,
    // which Qt does not tell a screen reader: the item tells it once the submenu is gone.
    for (QMenu* submenu : bar->findChildren<QMenu*>()) {
        auto* opener_menu = qobject_cast<QMenu*>(submenu->parentWidget());
        if (opener_menu == nullptr)
            continue;
        QObject::connect(submenu, &QMenu::aboutToHide, opener_menu, [opener_menu, submenu] {
            QTimer::singleShot(0, opener_menu,
                               [opener_menu, opener = QPointer<QAction>(submenu->menuAction())] {
                                   if (!opener.isNull() && opener_menu->isVisible() &&
                                       opener_menu->activeAction() == opener)
                                       tell_focus(opener);
                               });
        });
    }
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
    tell_menu_roles();
    // TRANSLATORS: Menus and their items: "&" marks the letter that opens the item with
    // Alt; give each item of one menu a letter of its own.
    QMenu* level_menu = bar->addMenu(qtr("&Level"));
    level_menu->setObjectName("level_menu");
    // A submenu for each kind of level, in the order of the game's level ranges, each
    // with an item for every code of its range. One level is played at a time, so the
    // items of all three submenus are one choice.
    auto* levels = new QActionGroup(level_menu);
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
            submenu.items[static_cast<std::size_t>(i)] = marked_item(
                menu, levels, QString::fromUtf8(menu_caption(LevelCode::at(range.kind, i))),
                indexed(submenu.item_name, i), [choose = submenu.choose, i] { choose(i); });
        }
    }

    QMenu* options = bar->addMenu(qtr("&Options"));
    options->setObjectName("Options_menu");
    auto* games = new QActionGroup(options);
    for (const GameKindInfo& kind : kGameKinds) {
        game_menu(kind.kind) = marked_item(options, games, qtr(kind.menu_caption), kind.menu_name,
                                           [c, chosen = kind.kind] { c.game(chosen); });
    }

    QMenu* settings = bar->addMenu(qtr("&Settings"));
    settings->setObjectName("settings_menu");
    QMenu* sound = settings->addMenu(qtr("&Sound"));
    sound->setObjectName("sound_menu");
    auto* sounds = new QActionGroup(sound);
    sound_control_menu[0] =
        marked_item(sound, sounds, qtr("O&n"), "sound_control_menu_0", [c] { c.sound(true); });
    sound_control_menu[1] =
        marked_item(sound, sounds, qtr("O&ff"), "sound_control_menu_1", [c] { c.sound(false); });
    QMenu* hints = settings->addMenu(qtr("&Hint Delay"));
    hints->setObjectName("hint_delay_list");
    auto* delays = new QActionGroup(hints);
    for (int i = 0; i < kHintDelayCount; ++i) {
        hint_delay_menu[static_cast<std::size_t>(i)] =
            marked_item(hints, delays, qtr(kHintDelays[static_cast<std::size_t>(i)].caption),
                        indexed("hint_delay_menu", i), [c, i] { c.hint_delay(i); });
    }
    // The working of the hidden y and the function's graph, once each problem is over.
    show_working_menu = command(settings, qtr("Show the &Working"), "show_working_menu",
                                [this, c] { c.show_working(show_working_menu->isChecked()); });
    show_working_menu->setCheckable(true);
    show_working_menu->setChecked(saved_show_working());
    QMenu* flask = settings->addMenu(qtr("&Flask Graphics"));
    flask->setObjectName("flask_menu");
    auto* flasks = new QActionGroup(flask);
    flask_graphics_menu[0] = marked_item(flask, flasks, qtr("O&n"), "flask_graphics_menu_0",
                                         [c] { c.flask_graphics(true); });
    flask_graphics_menu[1] = marked_item(flask, flasks, qtr("O&ff"), "flask_graphics_menu_1",
                                         [c] { c.flask_graphics(false); });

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
    struct GlossaryTopic {
        int topic;
        const char* name;
    };
    static constexpr GlossaryTopic kGlossary[] = {
        {kHelpFactors, "def_menu_0"},
        {kHelpPrimeNumbers, "def_menu_1"},
        {kHelpRemainders, "def_menu_2"},
    };
    for (const GlossaryTopic& entry : kGlossary) {
        const int topic = entry.topic;
        command(glossary, qstring(help_menu_caption(topic)), entry.name,
                [c, topic] { c.help(topic); });
    }
    command(help, qtr("&About Math Zentrix"), "about_menu", [c] { c.about(); });

    // "Exit" is a command on the bar itself.
    exit_menu = bar->addAction(qtr("&Exit"));
    exit_menu->setObjectName("exit_menu");
    QObject::connect(exit_menu, &QAction::triggered, exit_menu, [c] { c.exit(); });

    give_menu_keys(bar);
    add_menu_bar_key(bar);
}

QAction* BoardMenus::marked_item(QMenu* menu, QActionGroup* group, const QString& caption,
                                 const QString& name, std::function<void()> run) {
    // Each group is one choice of several (QActionGroup is exclusive unless told
    // otherwise): a screen reader hears each item as a radio button, marked or not.
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, action, [this, run = std::move(run)] {
        // The marks follow the settings, not the click: the click has moved the group's
        // mark, so it goes back to where the board put it, and the board moves it
        // when the setting changes.
        restore_checks();
        run();
    });
    return action;
}

void BoardMenus::restore_checks() {
    if (shown_checks_)
        set_checks(*shown_checks_);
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

void BoardMenus::show_working(bool on) {
    show_working_menu->setChecked(on);
}

void BoardMenus::show_zoom(Zoom zoom) {
    for (std::size_t i = 0; i < zoom_menu.size(); ++i)
        zoom_menu[i]->setChecked(static_cast<std::size_t>(zoom) == i);
}

void BoardMenus::set_checks(const MenuChecks& checks) {
    shown_checks_ = checks;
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
