// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/clock.h"
#include "common/random.h"
#include "players/sign_in.h"
#include "screens/screen_flow.h"
#include "state/app_state.h"
#include "ui/score_saver.h"

namespace mz::ui {

class Dialogs;

// What the start-up read of the score file hands back: how the read went and the
// roster's names, first appearance first.
struct RosterArrival {
    RosterLoad load;
    std::vector<std::string> names;
};

// Reads the roster of the score file at `path`, making the file when it is
// missing. It runs on a worker thread, so it must touch nothing but its own values.
using RosterReader = std::function<RosterArrival(const std::string& path)>;

// The program's reader: load_roster on a state of its own.
RosterArrival read_roster_at(const std::string& path);

// The Qt side of the screen flow: it creates and destroys the windows the flow
// asks for and holds what every window shares (the program state, the clock and
// random source, the sound player and the dialog port).
class Shell final : public FlowHost {
  public:
    Shell(AppState& state, Dialogs& dialogs, CuePlayer& sound, Clock& clock, Random& random,
          RosterReader read_roster = read_roster_at,
          std::chrono::milliseconds score_file_wait = kAppendLockWait);
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    AppState& state() { return state_; }
    ScreenFlow& flow() { return flow_; }
    Dialogs& dialogs() { return dialogs_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    // Where finished games go: the score file, written beside the windows. A game
    // that could not be written is kept here to try again.
    ScoreSaver& saver() { return saver_; }

    // The splash's load step: start-up values and a fresh seed; then the splash
    // opens at once while the roster is read beside it (a long file takes seconds).
    void start();
    // Whether the roster has reached state().roster_names. Until then the sign-in
    // list is empty and a typed name waits for it.
    bool roster_arrived() const { return roster_arrived_; }
    // Blocks until the roster read in progress, if any, has finished; what it read
    // then waits in the event queue.
    void wait_for_roster_read();

    void play_cue(Cue cue) override;
    void beep();

    // The window of that kind now open, or null.
    QWidget* window(Window which) const;
    // Opens the help window on a help topic, or brings the open one forward unchanged.
    void open_help(int topic);
    // Player > Switch Player, from the board or the summary: back to the sign-in
    // window for the next pupil, without restarting the program.
    void switch_player(Window from);
    // Player > My Progress: the signed-in player's games as a chart and a table.
    void open_progress(QWidget* parent);
    // The about box.
    void show_about(QWidget* parent);
    // Every window calls this from its close event once it has agreed to close.
    void window_closing(Window which, QWidget* widget);

    // FlowHost
    void open_window(Window which) override;
    void close_window(Window which) override;
    bool ask_quit() override;
    bool ask_drop_game(DropGame why) override;
    void end_program() override;
    void read_roster_again() override;

    // Set when the program has ended (tests read it instead of quitting the event loop).
    bool ended() const { return ended_; }

  private:
    QWidget* create(Window which);
    // Reads the roster on a worker thread; the sign-in list waits for it meanwhile.
    void read_roster_beside();
    // On the GUI thread, once the worker has read the roster (read number `serial`).
    void roster_read(unsigned serial, RosterArrival arrival);
    // The one message about a score file that cannot be used or read.
    void tell_about_score_file(const RosterLoad& load);
    // The warning after a finished game could not be written to the score file.
    void tell_score_not_saved(const QString& reason);
    // The window a message box comes over: the splash or sign-in screen while they
    // are open, else the active window.
    QWidget* message_parent() const;

    AppState& state_;
    Dialogs& dialogs_;
    CuePlayer& sound_;
    Clock& clock_;
    Random& random_;
    ScreenFlow flow_;
    ScoreSaver saver_;
    std::array<QPointer<QWidget>, 6> windows_{};
    bool ended_ = false;

    RosterReader read_roster_;
    bool roster_arrived_ = false;
    // Counts the reads, so a read that a newer one replaced is never taken for it.
    unsigned roster_serial_ = 0;
    // Receives the worker's result on the GUI thread; the worker is joined before
    // it goes, so the worker never posts to a receiver that is gone.
    QObject roster_inbox_;
    std::thread roster_worker_;

    // The My Progress window while it is open, one at a time; it goes with the shell.
    struct KeptWindow {
        KeptWindow() = default;
        ~KeptWindow() { delete window.data(); }
        KeptWindow(const KeptWindow&) = delete;
        KeptWindow& operator=(const KeptWindow&) = delete;
        QPointer<QWidget> window;
    };
    KeptWindow progress_;
};

}  // namespace mz::ui
