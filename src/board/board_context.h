// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_controls.h"
#include "board/board_events.h"
#include "board/board_host.h"
#include "board/board_state.h"
#include "board/game_phase.h"
#include "common/clock.h"
#include "common/random.h"
#include "functions/function_graph.h"
#include "functions/working.h"
#include "records/game_records.h"
#include "state/app_state.h"
#include "state/settings.h"

namespace mz {

// One visit to the game board: its variables, its controls and window, the menu
// check marks, and the program-wide services it uses. The rules of set-up, the
// game clock, answers and Combat are free functions over this record; they move
// the game from phase to phase with enter() and tell what happened with publish().
struct BoardContext {
    BoardContext(AppState& app_state, const Clock& game_clock, Random& source,
                 GameRecords& game_records, BoardHost& board_host)
        : app(app_state),
          clock(game_clock),
          random(source),
          records(game_records),
          host(board_host) {}

    AppState& app;
    const Clock& clock;
    Random& random;
    GameRecords& records;  // where a finished game is stored
    BoardHost& host;

    BoardState state;
    BoardControls controls;
    BoardWindow window;
    MenuChecks menu;

    // Seconds on the game clock since `start`, to the microsecond: the clock's
    // readings are sums of tick lengths, and a countdown that has run exactly
    // 5.5 s must read 5.5, not 5.4999999.
    double seconds_since(double start) const {
        return std::round((clock.now() - start) * 1e6) / 1e6;
    }

    // Whoever listens to the board's events: the window, the screen reader, tests.
    std::vector<std::function<void(const BoardEvent&)>> listeners;

    // Tells every listener what just happened on the board.
    void publish(const BoardEvent& event) const {
        for (const auto& listener : listeners) {
            listener(event);
        }
    }

    // Moves the game to `phase`. A step the rules do not allow is a fault of the
    // program and throws, in a release build too.
    void enter(GamePhase phase) {
        if (!may_follow(state.phase_, phase)) {
            throw std::logic_error("the game cannot go from phase " +
                                   std::to_string(static_cast<int>(state.phase_)) + " to " +
                                   std::to_string(static_cast<int>(phase)));
        }
        state.phase_ = phase;
    }
    GamePhase phase() const { return state.phase(); }

    // Plays the cue unless the Sound setting silences it.
    void play(Cue cue) {
        if (cue_heard(cue, app.sound_on)) {
            host.play_cue(cue);
        }
    }
    void beep_gated() {
        if (app.sound_on) {
            host.beep();
        }
    }

    // The five answer squares take clicks exactly when they show the hand.
    void set_answer_squares_clickable(bool clickable) {
        for (int place = 0; place < kAnswerCount; ++place) {
            controls.puzzle_square[answer_square(place)].set_pointer(clickable ? Pointer::hand
                                                                               : Pointer::no_drop);
        }
    }

    void show_start_button() {
        controls.start_label.show();
        controls.start_image.show();
        controls.start_background_panel.show();
    }

    // The start button offers the next problem, in its smaller caption font.
    void offer_next_problem(std::string_view caption) {
        controls.start_label.set_font_size(kNextProblemFont);
        controls.start_label.set_caption(caption);
        show_start_button();
    }

    // The problem is over (answered right, or nobody found it): the formula shows,
    // replacing the hint if that shows, and the listeners hear the rule, how the hidden
    // y comes from its x and the function's graph. Never before: it gives the answer away.
    void show_rule() {
        controls.formula_label.set_caption(state.formula_text);
        controls.formula_label.show();
        publish(board_event::FormulaShown{state.formula_text});
        const auto hidden = static_cast<std::size_t>(state.hidden_column);
        const Working working =
            work_out(state.function_number, state.x_values.at(hidden), state.params);
        FunctionGraph graph = graph_of(state.function_number, state.params, state.x_values,
                                       state.y_values, state.hidden_column);
        std::string graph_text = graph_description(graph);
        publish(board_event::WorkingShown{.text = working_text(working),
                                          .graph = std::move(graph),
                                          .graph_text = std::move(graph_text)});
    }

    // The value an answer square holds.
    int answer_in(int square) const {
        return state.answer_choices.at(static_cast<std::size_t>(answer_place(square)));
    }

    // An answer square goes with its frame and its red cross.
    void hide_answer_square(int square) {
        controls.puzzle_square[square].hide();
        controls.puzzle_square_background[square].hide();
        controls.Big_red_X[cross_of(square)].hide();
    }

    // Skip Problem is shown enabled and takes the keyboard focus, or goes.
    void show_skip_button() {
        controls.skip_problem_command.show();
        controls.skip_problem_command.set_enabled(true);
        ++window.skip_focus_serial;
    }
    void hide_skip_button() {
        controls.skip_problem_command.hide();
        controls.skip_problem_command.set_enabled(false);
    }

    // The two players' name panels, score labels and instruction lines.
    std::array<Control*, 6> combat_panels() {
        return {&controls.q_player_label,
                &controls.q_player_score_label,
                &controls.p_player_label,
                &controls.p_player_score_label,
                &controls.q_combat_instructions_label,
                &controls.p_combat_instructions_label};
    }

    static constexpr double kNextProblemFont = 12;
};

}  // namespace mz
