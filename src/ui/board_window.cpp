// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <map>

#include "ui/board_announcer.h"
#include "ui/board_menus.h"
#include "ui/control_widgets.h"
#include "ui/dialogs.h"
#include "ui/keyboard_focus.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/widget_kit.h"
#include "ui/working_view.h"

namespace mz::ui {
namespace {

// The board's client area as designed.
constexpr QSize kDesignedClient(632, 404);

}  // namespace

BoardWindow::BoardWindow(Shell& shell)
    : GameWindow(shell, Window::board),
      model_(shell.state(), shell.clock(), shell.random(), shell.saver(), *this) {
    setObjectName("series_form");

    // The board in the middle of a stage of its own colour: the stage takes whatever
    // room the window has, never less than the designed size.
    stage_ = new QWidget(this);
    stage_->setObjectName("series_form_stage");
    set_client_area(stage_, kDesignedClient.width(), kDesignedClient.height(), rgb(kCyan));
    stage_->setMinimumSize(kDesignedClient);
    stage_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    stage_->installEventFilter(this);
    setCentralWidget(stage_);
    client_ = new QWidget(stage_);
    client_->setObjectName("series_form_client");
    set_client_area(client_, kDesignedClient.width(), kDesignedClient.height(), rgb(kCyan));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    BoardMenuCommands commands;
    // These commands start a new game on a new board: a game in progress is lost, so the
    // pupil is asked first, and No leaves the game as it was.
    const auto new_game_setting = [this](auto choose) {
        return [this, choose](auto item) {
            if (may_drop_game())
                forward([&] { (model_.*choose)(item); });
        };
    };
    commands.game_level = new_game_setting(&BoardModel::choose_game_level);
    commands.function_practice = new_game_setting(&BoardModel::choose_function_practice);
    commands.group_practice = new_game_setting(&BoardModel::choose_group_practice);
    commands.game = new_game_setting(&BoardModel::choose_game);
    commands.hint_delay = new_game_setting(&BoardModel::choose_hint_delay);
    commands.sound = [this](bool on) { forward([&] { model_.choose_sound(on); }); };
    commands.flask_graphics = [this](bool on) {
        forward([&] { model_.choose_flask_graphics(on); });
    };
    commands.help = [this](int topic) { shell_.open_help(topic); };
    commands.about = [this] { shell_.show_about(this); };
    commands.exit = [this] { shell_.flow().exit_command(Window::board); };
    commands.my_progress = [this] { shell_.open_progress(this); };
    commands.switch_player = [this] { shell_.switch_player(Window::board); };
    commands.zoom = [this](Zoom zoom) { set_zoom(zoom); };
    commands.full_screen = [this] { toggle_full_screen(); };
    commands.show_working = [this](bool on) { set_show_working(on); };
    menus_ = std::make_unique<BoardMenus>(menuBar(), commands);

    working_ = std::make_unique<WorkingView>(client_, shell_.state().combat_game());
    build_controls();
    announcer_ = std::make_unique<BoardAnnouncer>(client_);
    announcer_->tell_working(working_->wanted());
    // The screen reader hears the board's events; it speaks them once the step that
    // caused them is on the screen.
    model_.subscribe([this](const BoardEvent& event) {
        working_->hear(event);
        announcer_->hear(event);
    });
    // The finished game is written beside the board; the scores wait for it.
    connect(&shell_.saver(), &ScoreSaver::finished, this, [this] {
        forward([&] { model_.game_saved(); });
        if (summary_waits_for_save_ && !shell_.saver().busy()) {
            summary_waits_for_save_ = false;
            shell_.flow().game_over();
        }
    });
    // At the size chosen last, before the load step places the window; the menus are
    // as large as the board.
    scale_menus(menuBar(), menu_factor(saved_zoom()));
    resize(window_size_for(saved_zoom()));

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

// The focus moves once more while the window's widgets are torn down; the board no
// longer follows it by then.
BoardWindow::~BoardWindow() {
    disconnect(focus_changes_);
}

void BoardWindow::set_show_working(bool on) {
    working_->set_wanted(on);
    announcer_->tell_working(on);
    for (const auto& entry : entries_) {
        if (entry.control == &model_.controls().formula_label)
            apply(entry);
    }
    menus_->show_working(on);
    if (!save_show_working(on))
        tell_setting_not_kept(this);
}

void BoardWindow::tick1() {
    forward([this] { model_.on_timer1(); });
}

void BoardWindow::tick2() {
    forward([this] { model_.on_timer2(); });
}

QSize BoardWindow::window_size_for(Zoom zoom) const {
    // The menu bar keeps its size; the room below it is the board's.
    const auto menu_height = [this](int width) {
        const QWidget* bar = menuWidget();
        if (bar == nullptr || bar->isHidden())
            return 0;
        const int height = bar->heightForWidth(width);
        return std::max(height > 0 ? height : bar->sizeHint().height(), bar->minimumHeight());
    };
    QSize room = kDesignedClient;
    if (zoom == Zoom::fit_to_screen) {
        const QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        if (on != nullptr) {
            // What the window's frame takes is known once the window is on screen.
            const QSize frame = frameGeometry().size() - geometry().size();
            room = on->availableGeometry().size() - frame;
            room.rheight() -= menu_height(room.width());
        }
    }
    const ViewScale scale(zoom_factor(zoom, kDesignedClient, room));
    const QSize board = scale.size(kDesignedClient);
    return {board.width(), board.height() + menu_height(board.width())};
}

void BoardWindow::set_zoom(Zoom zoom) {
    if (!save_zoom(zoom))
        tell_setting_not_kept(this);
    if (isFullScreen() || isMaximized())
        showNormal();
    // The board grows (or shrinks) round its middle, where the pupil is looking.
    const QPoint middle = frameGeometry().center();
    scale_menus(menuBar(), menu_factor(zoom));
    resize(window_size_for(zoom));
    move(pos() + middle - frameGeometry().center());
    keep_on_screen();
}

double BoardWindow::menu_factor(Zoom zoom) const {
    const QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QSize room = on != nullptr ? on->availableGeometry().size() : kDesignedClient;
    // Fit to Screen: the board's factor, near enough (the bar's own height aside).
    return zoom_factor(zoom, kDesignedClient, room);
}

void BoardWindow::toggle_full_screen() {
    if (isFullScreen()) {
        if (maximised_before_full_screen_)
            showMaximized();
        else
            showNormal();
        return;
    }
    maximised_before_full_screen_ = isMaximized();
    showFullScreen();
}

void BoardWindow::keep_on_screen() {
    const QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (on == nullptr || isFullScreen() || isMaximized())
        return;
    const QRect available = on->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint at = frame.topLeft();
    at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - frame.width())));
    at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        move(at);
}

void BoardWindow::fit_board() {
    const double factor = fit_factor(kDesignedClient, stage_->size());
    if (factor != scale().factor()) {
        apply_scale(client_, factor);
        // Every control again, from its record: places, fonts and captions that had
        // to be fitted to their room are worked out afresh at the new size.
        lay_out_status_bar();
        for (const auto& entry : entries_)
            apply(entry);
        focus_frame_->refresh();
    }
    // Centred across; down at the foot of the room, so that the status bar is the
    // window's last line, as a status bar is (the stage draws it on to both edges).
    client_->move((stage_->width() - client_->width()) / 2, stage_->height() - client_->height());
}

void BoardWindow::paint_stage() {
    // Where the board leaves room at its sides (full screen, maximised), its status bar
    // runs on to the window's edges.
    const QWidget* bar = widget_of(model_.controls().status_bar_image);
    if (bar == nullptr || !bar->isVisible() || client_->width() >= stage_->width())
        return;
    const QRect band(0, bar->mapTo(stage_, QPoint(0, 0)).y(), stage_->width(), bar->height());
    QPainter painter(stage_);
    painter.drawPixmap(band.topLeft(),
                       art::pixmap(art::Role::status_bar, band.size(), devicePixelRatioF()));
}

void BoardWindow::after_shown() {
    activateWindow();
    if (model_.controls().start_image.visible())
        start_image_->setFocus(Qt::ActiveWindowFocusReason);
    else
        client_->setFocus(Qt::ActiveWindowFocusReason);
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
    focus_frame_ = new FocusFrame(client_);
    restack();
    for (const auto& entry : entries_)
        wire_events(entry);
    focus_changes_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget* /*old*/, QWidget* now) { frame_focus(now); });
}

// The frame marks the focused start button or answer square; Skip Problem, a real
// button, shows its focus itself.
void BoardWindow::frame_focus(QWidget* focused) {
    if (focused == nullptr || focused->window() != this || !focused->isVisible()) {
        focus_frame_->follow(nullptr);
        return;
    }
    if (focused == start_image_) {
        focus_frame_->follow(focused);
        return;
    }
    const BoardControls& controls = model_.controls();
    for (const AnswerSquare& square : answer_squares_) {
        if (square.widget == focused) {
            // Round the square and its cube frame, so the cube shows whole.
            const QWidget* cube = widget_of(controls.puzzle_square_background[square.index]);
            focus_frame_->follow(focused, design_geometry(focused).united(design_geometry(cube)));
            return;
        }
    }
    focus_frame_->follow(nullptr);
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
    // The working over the board's controls, under the chalk board of the game's end.
    working_->stack_under(widget_of(model_.controls().chalk_board));
    focus_frame_->raise();  // over everything, or it could not be seen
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
            if (entry.control->look().speech == Speech::answer) {
                answer_squares_.push_back(AnswerSquare{i, label});
                label->installEventFilter(this);
            }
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
            leave_keys_to_window(skip_button_);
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

void BoardWindow::apply(const Entry& entry) {
    std::optional<QRect> place = status_place(*entry.control);
    // With the working on, the formula (and the hint before it) keeps clear of the graph.
    if (&*entry.control == &model_.controls().formula_label && working_->wanted())
        place = working_->beside_graph(QRect(entry.control->left(), entry.control->top(),
                                             entry.control->width(), entry.control->height()));
    apply_control(entry.widget, *entry.control, place);
}

bool BoardWindow::lay_out_status_bar() {
    const auto fields = status_fields(model_.controls());
    std::array<StatusSpan, kStatusFieldCount> designed{};
    for (std::size_t i = 0; i < kStatusFieldCount; ++i) {
        designed[i] = {fields[i]->left(), fields[i]->width()};
        if (fields[i]->visible())
            status_needs_[i] = std::max(status_needs_[i], caption_need(client_, *fields[i]));
    }
    const auto spans = status_spans(designed, status_needs_);
    const bool moved = spans != status_spans_;
    status_spans_ = spans;
    return moved;
}

std::optional<QRect> BoardWindow::status_place(const Control& control) const {
    const auto fields = status_fields(model_.controls());
    for (std::size_t i = 0; i < kStatusFieldCount; ++i) {
        if (fields[i] == &control) {
            const StatusSpan& span = status_spans_[i];
            return QRect(span.left, control.top(), span.width, control.height());
        }
    }
    return std::nullopt;
}

void BoardWindow::render() {
    bool restack_needed = false;
    // A longer caption on the status bar moves its fields before any is drawn.
    const bool status_moved = lay_out_status_bar();
    for (auto& entry : entries_) {
        const Control& control = *entry.control;
        if (control.revision() == entry.revision &&
            !(status_moved && status_place(control).has_value()))
            continue;
        entry.revision = control.revision();
        if (&control == &model_.controls().start_label) {
            // "Next Problem" and its longer translations take two lines, broken between
            // their words in the size designed for them, rather than run past the
            // panel's edges; the one word "start" keeps its one tall line.
            if (auto* start = qobject_cast<QLabel*>(entry.widget))
                start->setWordWrap(control.caption().find(' ') != std::string::npos);
        }
        apply(entry);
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
        if (!isFullScreen() && !isMaximized()) {
            place(window.lift_above_centre_twips);
            keep_on_screen();
        }
    }
    if (window.skip_focus_serial != skip_focus_serial_) {
        skip_focus_serial_ = window.skip_focus_serial;
        if (skip_button_ != nullptr && skip_button_->isVisible())
            skip_button_->setFocus();
    }
    settle_focus();
    if (shown_checks_ != model_.menu_checks()) {
        shown_checks_ = model_.menu_checks();
        menus_->set_checks(*shown_checks_);
    }
    announcer_->announce_news();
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

// The keypad belongs to the screen reader: its Enter, and its arrows, Home, End...
// with Num Lock off, review the screen, so they never press or move anything on the
// board. The digits of a keypad with Num Lock on answer like the others.
bool BoardWindow::screen_reader_key(const QKeyEvent* event) {
    if ((event->modifiers() & Qt::KeypadModifier) == 0)
        return false;
    const QString text = event->text();
    return event->key() == Qt::Key_Enter || text.size() != 1 || !text.at(0).isDigit();
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    if (screen_reader_key(event))
        return;
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            toggle_full_screen();
        return;
    }
    if (!offer_key(event) && !board_key(event))
        QMainWindow::keyPressEvent(event);
}

namespace {

bool with_command_modifier(const QKeyEvent* event) {
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

bool is_enter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The next (or previous) of `ring` after the focused widget, going round; the first
// (or last) when the focus is elsewhere.
QWidget* step_round(const std::vector<QWidget*>& ring, const QWidget* focused, bool next) {
    const auto at = std::find(ring.begin(), ring.end(), focused);
    if (at == ring.end())
        return next ? ring.front() : ring.back();
    const auto size = static_cast<std::ptrdiff_t>(ring.size());
    const std::ptrdiff_t place = (at - ring.begin() + (next ? 1 : size - 1)) % size;
    return ring[static_cast<std::size_t>(place)];
}

}  // namespace

std::vector<BoardWindow::AnswerSquare> BoardWindow::answer_squares_in_place() const {
    std::vector<AnswerSquare> squares = answer_squares_;
    const BoardControls& controls = model_.controls();
    std::stable_sort(
        squares.begin(), squares.end(), [&controls](const AnswerSquare& a, const AnswerSquare& b) {
            return controls.puzzle_square[a.index].left() < controls.puzzle_square[b.index].left();
        });
    return squares;
}

std::vector<QWidget*> BoardWindow::focus_ring() const {
    const BoardControls& controls = model_.controls();
    std::vector<QWidget*> ring;
    if (controls.start_image.visible())
        ring.push_back(start_image_);
    // A crossed square is out of the running: the focus passes it by (it stays in
    // the ring only while it has the focus, so the next step starts from there).
    const QWidget* focused = focusWidget();
    for (const AnswerSquare& square : answer_squares_in_place()) {
        const bool crossed = controls.Big_red_X[square.index - 11].visible();
        if (controls.puzzle_square[square.index].visible() &&
            (!crossed || square.widget == focused))
            ring.push_back(square.widget);
    }
    const Control& skip = controls.skip_problem_command;
    if (skip.visible() && skip.enabled())
        ring.push_back(skip_button_);
    return ring;
}

bool BoardWindow::focusNextPrevChild(bool next) {
    const std::vector<QWidget*> ring = focus_ring();
    if (ring.empty())
        client_->setFocus(Qt::OtherFocusReason);
    else
        step_round(ring, focusWidget(), next)
            ->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void BoardWindow::move_among_squares(bool rightwards) {
    std::vector<QWidget*> row = focus_ring();
    std::erase_if(row, [this](QWidget* w) { return w == start_image_ || w == skip_button_; });
    if (!row.empty())
        step_round(row, focusWidget(), rightwards)->setFocus(Qt::OtherFocusReason);
}

// A press of the start button is its mouse down and its click, as the mouse makes them.
void BoardWindow::press_start() {
    forward([this] {
        model_.start_mouse_down();
        model_.click_start();
    });
}

// The same for an answer square: the model decides what a press there means (an
// answer, a beep, or nothing under a red cross).
void BoardWindow::press_square(int index) {
    forward([this, index] {
        model_.square_mouse_down(index);
        model_.click_square(index);
    });
}

// Keys that no control took: 1 to 5 answer with the square in that place, left to
// right; Left and Right move the focus along the squares. A key held down presses
// only once.
bool BoardWindow::board_key(QKeyEvent* event) {
    if (with_command_modifier(event))
        return false;
    // R tells the problem on the board again to a pupil who listens to it.
    if (event->key() == Qt::Key_R && (event->modifiers() & Qt::ShiftModifier) == 0) {
        if (!event->isAutoRepeat())
            announcer_->repeat_problem();
        return true;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        move_among_squares(event->key() == Qt::Key_Right);
        return true;
    }
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const int place = text.at(0).digitValue();
    const std::vector<AnswerSquare> squares = answer_squares_in_place();
    if (place < 1 || place > static_cast<int>(squares.size()))
        return false;
    if (!event->isAutoRepeat())
        press_square(squares[static_cast<std::size_t>(place - 1)].index);
    return true;
}

// A key on the focused start button, answer square or Skip Problem.
bool BoardWindow::button_key(QObject* watched, QKeyEvent* event) {
    if (watched != start_image_ && watched != skip_button_ &&
        std::none_of(answer_squares_.begin(), answer_squares_.end(),
                     [watched](const AnswerSquare& s) { return s.widget == watched; }))
        return false;
    // Key preview: in Combat the Q and P keys reach the board before the focused control.
    if (model_.window().key_preview && offer_key(event))
        return true;
    if (with_command_modifier(event))
        return false;
    if (watched == skip_button_) {
        // Space is the button's own key; Enter presses it as well.
        if (!is_enter(event))
            return false;
        if (!event->isAutoRepeat())
            static_cast<QPushButton*>(skip_button_)->click();
        return true;
    }
    if (!is_enter(event) && event->key() != Qt::Key_Space)
        return false;
    if (event->isAutoRepeat())
        return true;
    if (watched == start_image_) {
        press_start();
        return true;
    }
    for (const AnswerSquare& square : answer_squares_) {
        if (square.widget == watched) {
            press_square(square.index);
            break;
        }
    }
    return true;
}

// The start button takes the focus whenever it comes back; a focus left on a control
// that went out of sight goes back to the board. The start button's description
// says what a press does now ("Next Problem", "show scores").
void BoardWindow::settle_focus() {
    const BoardControls& controls = model_.controls();
    const bool start_shown = controls.start_image.visible();
    if (start_shown && !start_was_shown_)
        start_image_->setFocus(Qt::OtherFocusReason);
    start_was_shown_ = start_shown;
    QWidget* focused = focusWidget();
    if (isVisible() && focused != nullptr && !focused->isVisible())
        client_->setFocus(Qt::OtherFocusReason);
    frame_focus(focusWidget());
    const QString description =
        start_shown ? QString::fromStdString(controls.start_label.caption()) : QString();
    if (start_image_->accessibleDescription() != description)
        start_image_->setAccessibleDescription(description);
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stage_ && event->type() == QEvent::Resize)
        fit_board();
    if (watched == stage_ && event->type() == QEvent::Paint)
        paint_stage();
    if (watched == start_image_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    start_pressed_ = true;
                    forward([this] { model_.start_mouse_down(); });
                }
                return true;
            case QEvent::MouseButtonDblClick:
                return true;  // a double click counts as one click
            case QEvent::MouseMove: {
                const QPoint p =
                    scale().to_design(static_cast<QMouseEvent*>(event)->position().toPoint());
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
    if (event->type() == QEvent::KeyPress && screen_reader_key(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && button_key(watched, static_cast<QKeyEvent*>(event)))
        return true;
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

bool BoardWindow::may_drop_game() {
    if (!model_.game_in_progress() || shell_.dialogs().ask_drop_game(this, DropGame::new_setting))
        return true;
    // No: the game goes on, and the choice the click marked is unmarked again.
    shown_checks_.reset();
    render();
    return false;
}

void BoardWindow::reopen_board() {
    shell_.flow().rebuild_board();
}

void BoardWindow::open_summary() {
    // The summary reads the file: it opens once the game just finished is in it (or
    // could not be written). The board says meanwhile that it is saving.
    if (shell_.saver().busy()) {
        summary_waits_for_save_ = true;
        return;
    }
    shell_.flow().game_over();
}

}  // namespace mz::ui
