#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string_view>

#include "common/clock.h"
#include "common/random.h"
#include "flow/screen_flow.h"
#include "state/app_state.h"

namespace mz::ui {

class Dialogs;

// Plays the game's sound cues and the alert beep.
class CuePlayer {
  public:
    virtual ~CuePlayer() = default;
    virtual void play(std::string_view name) = 0;
    virtual void beep() = 0;
};

// The Qt side of the screen flow: it creates and destroys the windows the flow
// asks for and holds what every window shares (the program state, the clock and
// random source, the sound player and the dialog port).
class Shell final : public FlowHost {
  public:
    Shell(AppState& state, Dialogs& dialogs, CuePlayer& sound, Clock& clock, Random& random);
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    AppState& state() { return state_; }
    ScreenFlow& flow() { return flow_; }
    Dialogs& dialogs() { return dialogs_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }

    // The splash's load step: start-up values, the data file and the roster.
    void start();

    void play_cue(std::string_view name) override;
    void beep();

    // The window of that kind now open, or null.
    QWidget* window(Window which) const;
    // Opens the help window on a help topic, or brings the open one forward unchanged.
    void open_help(int topic);
    // The about box.
    void show_about(QWidget* parent);
    // Every window calls this from its close event once it has agreed to close.
    void window_closing(Window which, QWidget* widget);

    // FlowHost
    void open_window(Window which) override;
    void close_window(Window which) override;
    bool ask_quit() override;
    void end_program() override;

    // Set when the program has ended (tests read it instead of quitting the event loop).
    bool ended() const { return ended_; }

  private:
    QWidget* create(Window which);

    AppState& state_;
    Dialogs& dialogs_;
    CuePlayer& sound_;
    Clock& clock_;
    Random& random_;
    ScreenFlow flow_;
    std::array<QPointer<QWidget>, 6> windows_{};
    bool ended_ = false;
};

}  // namespace mz::ui
