// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "common/cue.h"
#include "state/app_state.h"

namespace mz {

// The game's top-level windows. The help window opens beside any of them and
// closes on its own; it only counts for "the last window closed ends the program".
enum class Window { splash, sign_in, board, summary, help, goodbye };

// Why a game in progress would be lost, so the question can say what happens next.
enum class DropGame {
    switch_player,  // Player > Switch Player
    new_setting,    // a Level, kind of game or hint delay command, which starts a new game
};

// The question asked before a game in progress is dropped: its title and text (English
// message ids, shown through tr()). No, the default, keeps the game as it was.
struct DropGameQuestion {
    const char* title;
    const char* text;
};
DropGameQuestion drop_game_question(DropGame why);

// What the flow needs from the windowing shell.
class FlowHost {
  public:
    virtual ~FlowHost() = default;
    // Creates the window afresh (its load step runs) and shows it.
    virtual void open_window(Window window) = 0;
    // Destroys the window. The flow has set the window's leaving flag first, so
    // the window's close rule lets it go without a question.
    virtual void close_window(Window window) = 0;
    // The modal quit confirmation, "Are You Sure You Want To Quit?" / "Quit?",
    // No being the default. True when the player answers Yes.
    virtual bool ask_quit() = 0;
    // The modal question before a game in progress is lost (drop_game_question), No
    // being the default. True when the player answers Yes.
    virtual bool ask_drop_game(DropGame why) = 0;
    // Starts the cue; the flow has already applied the Sound setting.
    virtual void play_cue(Cue cue) = 0;
    // Destroys every window without running any close rule, and ends the program.
    virtual void end_program() = 0;
    // Reads the roster from the data file again, as at start-up, beside the window
    // that is open; until it has come the sign-in list is empty and OK waits for it.
    virtual void read_roster_again() = 0;
};

// Which window opens or closes on which trigger, and when the player is asked
// whether to quit. A window the program closes itself sets its leaving flag
// first, so only the player's own close requests are questioned.
class ScreenFlow {
  public:
    ScreenFlow(AppState& state, FlowHost& host) : state_(state), host_(host) {}

    void start();  // the splash opens first; nothing else runs before it

    void splash_finished();  // tick 73 of the animation, or any key on the splash
    // A typed name passed its checks, or a listed name was taken: the click sound.
    void sign_in_accepted();
    void signed_in();        // the player is signed in (OK, Enter or a pick from the list)
    void rebuild_board();    // a Level, game or hint delay command, or Combat "Play Again"
    void game_over();        // the start button reads "show scores" and is clicked
    void summary_shown();    // the applause, when the sound is on
    void promotion_shown();  // a new rank is cheered whatever the sound setting
    void summary_play_again();

    // Player > Switch Player, from the board or the summary: every window goes
    // without its close rule (no quit question, no goodbye screen) and the sign-in
    // window opens for the next pupil, with the roster read afresh and the last
    // player signed out. `game_in_progress`: the board holds a game that has started
    // and not ended; it would be lost, so the player is asked first whether to drop
    // it (ask_drop_game), and No changes nothing. Yes drops that game without a record, as a new
    // Level does. The summary and a board between games ask nothing. True when the
    // switch went ahead.
    bool switch_player(Window from, bool game_in_progress);

    // The Exit command of the sign-in screen, the board or the summary.
    void exit_command(Window window);
    // A close request reaching a window (its close box, or the program closing it).
    // True when the window may close now.
    bool close_requested(Window window);
    void goodbye_exit();  // the goodbye screen's Exit button

    void help_opened();
    // Every window reports here once it is gone; the last one ends the program.
    void window_closed(Window window);

    bool is_open(Window window) const { return open_[index(window)]; }
    bool leaving(Window window) const { return leaving_[index(window)]; }

  private:
    static std::size_t index(Window window) { return static_cast<std::size_t>(window); }
    void open(Window window);
    void close(Window window);  // sets the leaving flag, then closes
    bool any_open() const;
    void play(Cue cue);  // unless the Sound setting silences it

    // Transitions close one window before opening the next; the gap between the
    // two must not count as "the last window closed".
    struct Busy {
        explicit Busy(int& depth) : depth_(depth) { ++depth_; }
        ~Busy() { --depth_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        int& depth_;
    };
    int busy_ = 0;

    AppState& state_;
    FlowHost& host_;
    std::array<bool, 6> open_{};
    std::array<bool, 6> leaving_{};
    bool ended_ = false;
};

}  // namespace mz
