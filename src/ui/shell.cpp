// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shell.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <exception>
#include <utility>

#include "players/record_file.h"
#include "players/sign_in.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/goodbye_window.h"
#include "ui/help_window.h"
#include "ui/keyboard_focus.h"
#include "ui/late_library.h"
#include "ui/sign_in_window.h"
#include "ui/splash_window.h"
#include "ui/summary_window.h"
#include "ui/widget_kit.h"

namespace mz::ui {

RosterArrival read_roster_at(const std::string& path) {
    AppState own;
    own.data_file_path = path;
    RosterArrival arrival;
    arrival.load = load_roster(own);
    arrival.names = std::move(own.roster_names);
    return arrival;
}

namespace {

// While a message box is open over the splash its show stands still, so the splash
// cannot hand over to the sign-in screen beneath a box that holds the keyboard and mouse.
class SplashHold {
  public:
    explicit SplashHold(QWidget* splash) : splash_(qobject_cast<SplashWindow*>(splash)) {
        if (splash_)
            splash_->hold();
    }
    ~SplashHold() {
        if (splash_)
            splash_->resume();
    }
    SplashHold(const SplashHold&) = delete;
    SplashHold& operator=(const SplashHold&) = delete;

  private:
    QPointer<SplashWindow> splash_;
};

}  // namespace

Shell::Shell(AppState& state, Dialogs& dialogs, CuePlayer& sound, Clock& clock, Random& random,
             RosterReader read_roster, std::chrono::milliseconds score_file_wait)
    : state_(state),
      dialogs_(dialogs),
      sound_(sound),
      clock_(clock),
      random_(random),
      flow_(state, *this),
      saver_(state, score_file_wait),
      read_roster_(std::move(read_roster)) {
    QObject::connect(&saver_, &ScoreSaver::finished, &roster_inbox_,
                     [this](bool ok, const QString& reason) {
                         if (!ok)
                             tell_score_not_saved(reason);
                     });
    // In every window a screen reader reads only what has something to say: no
    // shadows, pictures, rules or empty panels.
    read_only_readable_children();
    // Outside the board a pupil who plays by keys sees the focus and presses with Enter.
    show_keyboard_focus_and_press_on_enter();
}

Shell::~Shell() {
    ended_ = true;
    // A program closed while a long file is still being read waits for the read here, with
    // every window already gone; the worker holds no window and no part of the state.
    if (roster_worker_.joinable())
        roster_worker_.join();
    for (auto& w : windows_) {
        delete w.data();
    }
}

void Shell::start() {
    // The splash's load step: start-up values and a fresh seed.
    state_ = AppState{};
    random_.reseed();
    read_roster_beside();
    flow_.start();
}

void Shell::wait_for_roster_read() {
    if (roster_worker_.joinable())
        roster_worker_.join();
}

void Shell::read_roster_again() {
    read_roster_beside();
}

void Shell::read_roster_beside() {
    if (roster_worker_.joinable())
        roster_worker_.join();
    roster_arrived_ = false;
    const unsigned serial = ++roster_serial_;
    // The roster is read beside the window on screen, which shows at once: a file of
    // millions of games takes seconds to read, and the splash's show runs on its own
    // timer meanwhile.
    roster_worker_ = std::thread([this, serial, path = state_.data_file_path] {
        auto arrival = std::make_shared<RosterArrival>();
        try {
            *arrival = read_roster_(path);
        } catch (const std::exception& error) {
            *arrival = RosterArrival{RosterLoad{FileResult{false, error.what()}}, {}};
        }
        QMetaObject::invokeMethod(
            &roster_inbox_, [this, serial, arrival] { roster_read(serial, std::move(*arrival)); },
            Qt::QueuedConnection);
    });
}

void Shell::roster_read(unsigned serial, RosterArrival arrival) {
    if (ended_ || serial != roster_serial_)
        return;
    state_.roster_names = std::move(arrival.names);
    roster_arrived_ = true;
    tell_about_score_file(arrival.load);
    // A sign-in screen opened before the roster came shows its names now (and runs an OK
    // that was waiting for them).
    if (auto* sign_in = qobject_cast<SignInWindow*>(window(Window::sign_in)))
        sign_in->roster_arrived();
}

void Shell::tell_about_score_file(const RosterLoad& load) {
    QString text;
    if (!load.file) {
        // The game still runs: new players can sign in, but nothing can be saved or read back.
        // TRANSLATORS: {file} is the score file's name, {reason} why it cannot be used.
        text = qstring(fill(mz::tr("The score file \"{file}\" cannot be used here ({reason}).\n"
                                   "You can play, but your scores may not be saved."),
                            {{"file", state_.data_file_path}, {"reason", load.file.reason}}));
    } else if (load.not_a_score_file) {
        // Say so rather than showing an empty list as if nobody had played: the file may be
        // someone's scores in another encoding, so it is never rewritten, only added to.
        // TRANSLATORS: {file} is the score file's name.
        text = qstring(fill(mz::tr("The score file \"{file}\" could not be read as a score file.\n"
                                   "You can play; the file is left as it is and new scores are "
                                   "added at its end."),
                            {{"file", state_.data_file_path}}));
    } else {
        return;
    }
    const SplashHold hold(window(Window::splash));
    dialogs_.warning(message_parent(), QStringLiteral("Math Zentrix"), text);
}

void Shell::tell_score_not_saved(const QString& reason) {
    // Over the summary when it is open (a second try), else over the board.
    QWidget* parent = window(Window::summary);
    if (parent == nullptr)
        parent = window(Window::board);
    if (parent == nullptr)
        parent = message_parent();
    dialogs_.warning(
        parent, qtr("Score not saved"),
        // TRANSLATORS: {file} is the score file's name, {reason} why the score could not be
        // written ("No space left on device", "The score file is busy").
        qstring(fill(mz::tr("Your score could not be saved to \"{file}\": {reason}.\n"
                            "The game keeps it until you close Math Zentrix: the score summary "
                            "can try to save it again."),
                     {{"file", state_.data_file_path}, {"reason", reason.toStdString()}})));
}

QWidget* Shell::message_parent() const {
    for (const Window which : {Window::splash, Window::sign_in}) {
        if (QWidget* open = window(which))
            return open;
    }
    return QApplication::activeWindow();
}

// The board and the screen flow have already applied the Sound setting; the splash and
// the help window play only cues that sound whatever it says.
void Shell::play_cue(Cue cue) {
    sound_.play(cue);
}

void Shell::beep() {
    sound_.beep();
}

QWidget* Shell::window(Window which) const {
    return windows_[static_cast<std::size_t>(which)];
}

QWidget* Shell::create(Window which) {
    switch (which) {
        case Window::splash:
            return new SplashWindow(*this);
        case Window::sign_in:
            return new SignInWindow(*this);
        case Window::board:
            return new BoardWindow(*this);
        case Window::summary:
            return new SummaryWindow(*this);
        case Window::help:
            return new HelpWindow(*this);
        case Window::goodbye:
            return new GoodbyeWindow(*this);
    }
    return nullptr;
}

void Shell::open_window(Window which) {
    QWidget* widget = create(which);
    windows_[static_cast<std::size_t>(which)] = widget;
    widget->show();
    widget->raise();
    widget->activateWindow();
    if (auto* shown = dynamic_cast<ShownWindow*>(widget))
        shown->after_shown();
}

void Shell::close_window(Window which) {
    QPointer<QWidget> widget = windows_[static_cast<std::size_t>(which)];
    windows_[static_cast<std::size_t>(which)] = nullptr;
    if (widget) {
        widget->close();  // its close rule finds the leaving flag set and asks nothing
    }
}

void Shell::open_help(int topic) {
    state_.help_topic = static_cast<std::int16_t>(topic);
    QWidget* open = window(Window::help);
    if (open != nullptr) {
        // One help window at a time: a second command only brings it forward, unchanged.
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // Over the window whose Help menu opened it, where the pupil is looking.
    const QWidget* over = QApplication::activeWindow();
    auto* help = new HelpWindow(*this);
    windows_[static_cast<std::size_t>(Window::help)] = help;
    flow_.help_opened();
    if (over != nullptr && over != help)
        place_over(help, over);
    help->show();
}

void Shell::window_closing(Window which, QWidget* widget) {
    if (ended_)
        return;
    auto& slot = windows_[static_cast<std::size_t>(which)];
    if (slot == widget) {
        slot = nullptr;
    } else if (slot != nullptr) {
        return;  // a newer window of that kind is already open
    }
    flow_.window_closed(which);
}

void Shell::switch_player(Window from) {
    // The board knows whether a game would be lost; the flow decides what follows.
    const auto* board = qobject_cast<BoardWindow*>(window(Window::board));
    const bool game_in_progress =
        from == Window::board && board != nullptr && board->model().game_in_progress();
    const std::string before = state_.player_name;
    flow_.switch_player(from, game_in_progress);
    // The last pupil's games never stay on screen for the next one.
    if (state_.player_name != before)
        delete progress_.window.data();
}

void Shell::open_progress(QWidget* parent) {
    QString why;
    const ProgressLibrary* library = progress_library(why);
    if (library == nullptr) {
        dialogs_.warning(parent, QStringLiteral("Math Zentrix"), missing_part_message(why));
        return;
    }
    progress_.window = library->show_progress(progress_.window.data(), state_.player_name,
                                              state_.data_file_path, dialogs_, parent);
}

void Shell::show_about(QWidget* parent) {
    dialogs_.information(parent, qtr("About Math Zentrix"), QStringLiteral("Math Zentrix"));
}

bool Shell::ask_quit() {
    QWidget* parent = QApplication::activeWindow();
    const SplashHold hold(window(Window::splash));
    return dialogs_.ask_quit(parent);
}

bool Shell::ask_drop_game(DropGame why) {
    return dialogs_.ask_drop_game(QApplication::activeWindow(), why);
}

void Shell::end_program() {
    // Every window goes without its close rule being asked.
    ended_ = true;
    for (auto& w : windows_) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
        w = nullptr;
    }
    QCoreApplication::quit();
}

}  // namespace mz::ui
