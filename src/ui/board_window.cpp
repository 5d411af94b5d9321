#include "ui/board_window.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "ui/board_announcer.h"
#include "ui/board_menus.h"
#include "ui/control_widgets.h"
#include "ui/dialogs.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/widget_kit.h"

namespace mz::ui {
BoardWindow::BoardWindow(Shell& shell)
    : GameWindow(shell, Window::board),
      records_(shell.state().data_file_path),
      model_(shell.state(), shell.clock(), shell.random(), records_, *this) {
    setObjectName("series_form");

    client_ = new QWidget(this);
    client_->setObjectName("series_form_client");
    set_client_area(client_, 632, 404, rgb(kCyan));
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // no resizing, no maximising

    BoardMenuCommands commands;
    commands.game_level = [this](int i) { forward([&] { model_.choose_game_level(i); }); };
    commands.function_practice = [this](int i) {
        forward([&] { model_.choose_function_practice(i); });
    };
    commands.group_practice = [this](int i) { forward([&] { model_.choose_group_practice(i); }); };
    commands.game = [this](GameKind kind) { forward([&] { model_.choose_game(kind); }); };
    commands.hint_delay = [this](int i) { forward([&] { model_.choose_hint_delay(i); }); };
    commands.sound = [this](bool on) { forward([&] { model_.choose_sound(on); }); };
    commands.flask_graphics = [this](bool on) {
        forward([&] { model_.choose_flask_graphics(on); });
    };
    commands.help = [this](int topic) { shell_.open_help(topic); };
    commands.about = [this] { shell_.show_about(this); };
    commands.exit = [this] { shell_.flow().exit_command(Window::board); };
    menus_ = std::make_unique<BoardMenus>(menuBar(), commands);

    build_controls();
    announcer_ = std::make_unique<BoardAnnouncer>(client_);

    // The load step runs before the board is first shown; it may show the
    // time-trial suggestion.
    model_.load();
    render();

    connect(&timer1_, &QTimer::timeout, this, &BoardWindow::tick1);
    connect(&timer2_, &QTimer::timeout, this, &BoardWindow::tick2);
    timer1_.setInterval(model_.window().timer1_interval_ms);
    timer2_.setInterval(model_.window().timer2_interval_ms);
    timer1_.start();
    timer2_.start();
}

BoardWindow::~BoardWindow() = default;

void BoardWindow::tick1() {
    forward([this] { model_.on_timer1(); });
}

void BoardWindow::tick2() {
    forward([this] { model_.on_timer2(); });
}

void BoardWindow::after_shown() {
    activateWindow();
    client_->setFocus();
    // The time-trial suggestion of the load step, now over the shown board.
    while (!pending_info_.empty()) {
        const auto [title, text] = pending_info_.front();
        pending_info_.erase(pending_info_.begin());
        shell_.dialogs().information(this, title, text);
    }
}

void BoardWindow::build_controls() {
    std::map<Parent, QWidget*> containers{{Parent::window, client_}};
    model_.controls().for_each_control(
        [&](std::string_view name, int index, const Control& control) {
            QWidget* parent = containers.at(control.look().parent);
            QWidget* widget = create_control_widget(parent, name, index, control);
            if (control.look().kind == ControlKind::picture_box)
                containers[control.look().holds] = widget;
            entries_.push_back(Entry{&control, widget, control.revision(), control.stack_order()});
        });
    restack();
    for (const auto& entry : entries_)
        wire_events(entry);
}

void BoardWindow::restack() {
    // Back to front: what the game sent back, then each control's layer, then the order
    // of creation. Raising every widget in that order stacks each container's children.
    std::vector<const Entry*> order;
    order.reserve(entries_.size());
    for (const auto& entry : entries_)
        order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
        const auto key = [](const Entry* e) {
            return std::pair(e->control->stack_order(), e->control->look().layer);
        };
        return key(a) < key(b);
    });
    for (const Entry* entry : order)
        entry->widget->raise();
}

void BoardWindow::wire_events(const Entry& entry) {
    switch (entry.control->look().click) {
        case ClickRole::square: {
            auto* label = static_cast<ControlLabel*>(entry.widget);
            const int i = static_cast<int>(entry.control - &model_.controls().puzzle_square[0]);
            label->events.mouse_down = [this, i] { forward([&] { model_.square_mouse_down(i); }); };
            label->events.mouse_move = [this, i](int x, int y) {
                forward([&] { model_.square_mouse_move(i, x, y); });
            };
            label->events.click = [this, i] { forward([&] { model_.click_square(i); }); };
            break;
        }
        case ClickRole::combat_panel: {
            auto* label = static_cast<ControlLabel*>(entry.widget);
            label->events.click = [this] { forward([this] { model_.click_combat_label(); }); };
            break;
        }
        case ClickRole::start_button:
            start_image_ = entry.widget;
            start_image_->installEventFilter(this);
            start_image_->setMouseTracking(false);
            break;
        case ClickRole::skip_button:
            skip_button_ = entry.widget;
            skip_button_->installEventFilter(this);
            connect(static_cast<QPushButton*>(skip_button_), &QPushButton::clicked, this,
                    [this] { forward([this] { model_.click_skip(); }); });
            break;
        case ClickRole::none:
            if (entry.control->look().kind == ControlKind::label) {
                // Captions that take no click let it through to what lies under them.
                entry.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            break;
    }
}

template <class F>
void BoardWindow::forward(F&& event) {
    if (leaving_)
        return;
    event();
    if (!leaving_)
        render();
}

void BoardWindow::render() {
    bool restack_needed = false;
    for (auto& entry : entries_) {
        const Control& control = *entry.control;
        if (control.revision() == entry.revision)
            continue;
        entry.revision = control.revision();
        apply_control(entry.widget, control);
        entry.widget->setAccessibleName(accessible_name_of(control));
        if (control.stack_order() != entry.stack_order) {
            entry.stack_order = control.stack_order();
            restack_needed = true;
        }
    }
    if (restack_needed)
        restack();
    const mz::BoardWindow& window = model_.window();
    const QString caption = QString::fromStdString(window.caption);
    if (windowTitle() != caption)
        setWindowTitle(caption);
    if (shown_pointer_ != window.pointer) {
        shown_pointer_ = window.pointer;
        client_->setCursor(cursor_of(window.pointer, client_));
    }
    if (timer1_.interval() != window.timer1_interval_ms)
        timer1_.setInterval(window.timer1_interval_ms);
    if (window.placement_serial != placement_serial_) {
        placement_serial_ = window.placement_serial;
        place(window.lift_above_centre_twips);
    }
    if (window.skip_focus_serial != skip_focus_serial_) {
        skip_focus_serial_ = window.skip_focus_serial;
        if (skip_button_ != nullptr && skip_button_->isVisible())
            skip_button_->setFocus();
    }
    if (shown_checks_ != model_.menu_checks()) {
        shown_checks_ = model_.menu_checks();
        menus_->set_checks(*shown_checks_);
    }
    announcer_->observe(model_);
}

QWidget* BoardWindow::widget_of(const Control& control) const {
    for (const auto& entry : entries_) {
        if (entry.control == &control)
            return entry.widget;
    }
    return nullptr;
}

bool BoardWindow::offer_key(QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const char32_t key = text.toUcs4().value(0);
    bool took = false;
    forward([&] { took = model_.key_press(key); });
    return took;
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    if (!offer_key(event))
        QMainWindow::keyPressEvent(event);
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == start_image_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    start_pressed_ = true;
                    forward([this] { model_.start_mouse_down(); });
                }
                return true;
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                forward([&] { model_.start_mouse_move(p.x(), p.y()); });
                return true;
            }
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton && start_pressed_) {
                    start_pressed_ = false;
                    if (start_image_->rect().contains(mouse->position().toPoint())) {
                        forward([this] { model_.click_start(); });
                    }
                }
                return true;
            }
            default:
                break;
        }
    }
    if (watched == skip_button_ && event->type() == QEvent::KeyPress &&
        model_.window().key_preview) {
        // Key preview: in Combat the Q and P keys reach the board before the
        // focused Skip button.
        if (offer_key(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// When the player answers No to quitting, the game and its clocks go on as they were.
bool BoardWindow::may_close() {
    return leaving_ || GameWindow::may_close();
}

void BoardWindow::closing() {
    leaving_ = true;
    model_.prepare_to_leave();
    timer1_.stop();
    timer2_.stop();
}

void BoardWindow::play_cue(Cue cue) {
    shell_.play_cue(cue);
}

void BoardWindow::beep() {
    shell_.beep();
}

void BoardWindow::show_info(std::string_view title, std::string_view text) {
    if (!isVisible()) {
        pending_info_.emplace_back(qstring(title), qstring(text));
        return;
    }
    shell_.dialogs().information(this, qstring(title), qstring(text));
}

void BoardWindow::reopen_board() {
    shell_.flow().rebuild_board();
}

void BoardWindow::open_summary() {
    shell_.flow().game_over();
}

void BoardWindow::score_not_saved(const std::string& path, const std::string& reason) {
    shell_.dialogs().warning(
        this, QStringLiteral("Score not saved"),
        QStringLiteral("Your score could not be saved to \"%1\": %2.\n"
                       "The game is over as usual, but this game will not count in your history.")
            .arg(QString::fromStdString(path), QString::fromStdString(reason)));
}

}  // namespace mz::ui
