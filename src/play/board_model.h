// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "board/board_context.h"
#include "board/board_controls.h"
#include "board/board_events.h"
#include "board/board_host.h"
#include "board/board_state.h"
#include "common/clock.h"
#include "common/random.h"
#include "records/game_records.h"
#include "state/app_state.h"
#include "state/settings.h"

namespace mz {

// The game board without a screen: the window forwards every event here and then
// copies the controls (those whose revision changed) and the window record onto
// the screen. The model decides everything; effects it cannot make itself go to
// the host. Once the board has handed over (the summary or a rebuilt board opens)
// it ignores every further event.
//
// One problem, start to end: start_problem (play/start_problem.cpp) draws it and
// starts the reveal; timer1_tick (play/game_clock.cpp) reveals it and runs its
// clocks; click_square (play/answer_checking.cpp, Combat in play/combat.cpp)
// takes the answers; the next timer1_tick ends the problem or the game.
class BoardModel {
  public:
    // A finished one-player game is appended to `records`.
    BoardModel(AppState& app, const Clock& clock, Random& random, GameRecords& records,
               BoardHost& host)
        : board_(app, clock, random, records, host) {}
    BoardModel(const BoardModel&) = delete;
    BoardModel& operator=(const BoardModel&) = delete;

    // The board's load step; call once, before the window is first shown and
    // before its timers start. It may ask the host to show the time-trial
    // suggestion.
    void load();

    // start_image.
    void click_start();
    void start_mouse_down();
    void start_mouse_move(int x, int y);

    // puzzle_square[index], index 0..16.
    void click_square(int index);
    void square_mouse_down(int index);
    void square_mouse_move(int index, int x, int y);

    // A key press (its character). While window().key_preview is on the view offers
    // every key here before the focused control, otherwise only keys that no
    // control takes. True: the board took the key, the focused control must not
    // see it.
    bool key_press(char32_t key);

    void click_skip();  // skip_problem_command
    // q_player_label, p_player_label, their score labels or combat instructions.
    void click_combat_label();

    void on_timer1();  // every window().timer1_interval_ms
    void on_timer2();  // every window().timer2_interval_ms

    // Settings commands. Level, game and hint delay rebuild the board through the
    // host; Sound and Flask Graphics act in place.
    void choose_game_level(int menu_index);
    void choose_function_practice(int menu_index);
    void choose_group_practice(int menu_index);
    void choose_game(GameKind kind);
    void choose_hint_delay(int menu_index);
    void choose_sound(bool on);
    void choose_flask_graphics(bool on);

    // The store has answered the save of the finished game (the program's store
    // answers later, from the event loop): the instruction asks for the scores again.
    void game_saved();

    // A problem has been started and the game has not ended: closing the board now
    // would lose the game (nothing of it is recorded until it ends). Between games,
    // before the first problem or once the start button offers the scores (or, in
    // Combat, a new game), there is nothing to lose.
    bool game_in_progress() const;

    // Where the game stands now.
    GamePhase phase() const { return board_.state.phase(); }

    // `listener` hears every event of the board from now on, as it happens, inside
    // the call that caused it (a click, a key, a tick). The window, the screen
    // reader and the tests learn what happened this way.
    void subscribe(std::function<void(const BoardEvent&)> listener);

    // The board is about to close on the program's own initiative (its Exit
    // command, answered Yes): no quit question, no further events.
    void prepare_to_leave() { board_.state.leaving_board = true; }

    const BoardControls& controls() const { return board_.controls; }
    const BoardWindow& window() const { return board_.window; }
    const BoardState& state() const { return board_.state; }
    const MenuChecks& menu_checks() const { return board_.menu; }
    const AppState& app() const { return board_.app; }

  private:
    bool closed() const { return board_.state.leaving_board; }
    void reopen_after(AfterCommand after);

    BoardContext board_;
};

}  // namespace mz
