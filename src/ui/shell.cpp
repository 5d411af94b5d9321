#include "ui/shell.h"

#include <QApplication>
#include <QMessageBox>

#include "players/data_file.h"
#include "players/sign_in.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/goodbye_window.h"
#include "ui/help_window.h"
#include "ui/sign_in_window.h"
#include "ui/splash_window.h"
#include "ui/summary_window.h"

namespace mz::ui {

Shell::Shell(AppState& state, Dialogs& dialogs, CuePlayer& sound, Clock& clock, Random& random)
    : state_(state),
      dialogs_(dialogs),
      sound_(sound),
      clock_(clock),
      random_(random),
      flow_(state, *this) {}

Shell::~Shell() {
    ended_ = true;
    for (auto& w : windows_) {
        delete w.data();
    }
}

void Shell::start() {
    // The splash's load step: start-up values, a fresh seed, the data file and the roster.
    state_ = AppState{};
    random_.reseed();
    const FileResult roster = load_roster(state_).file;
    if (!roster) {
        // The game still runs: new players can sign in, but nothing can be saved or read back.
        dialogs_.warning(nullptr, QStringLiteral("Math Zentrix"),
                         QStringLiteral("The score file \"%1\" cannot be used here (%2).\n"
                                        "You can play, but your scores may not be saved.")
                             .arg(QString::fromStdString(state_.data_file_path),
                                  QString::fromStdString(roster.reason)));
    }
    flow_.start();
}

void Shell::play_cue(std::string_view name) {
    sound_.play(name);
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
    if (auto* board = qobject_cast<BoardWindow*>(widget)) {
        board->after_shown();  // the time-trial suggestion comes over the shown board
    }
    if (auto* summary = qobject_cast<SummaryWindow*>(widget)) {
        summary->after_shown();
    }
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
    auto* help = new HelpWindow(*this);
    windows_[static_cast<std::size_t>(Window::help)] = help;
    flow_.help_opened();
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

void Shell::show_about(QWidget* parent) {
    dialogs_.information(parent, QStringLiteral("About Math Zentrix"),
                         QStringLiteral("Math Zentrix"));
}

bool Shell::ask_quit() {
    QWidget* parent = QApplication::activeWindow();
    return dialogs_.ask_quit(parent);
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
