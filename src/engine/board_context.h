#pragma once

#include <cmath>
#include <string_view>

#include "common/clock.h"
#include "common/random.h"
#include "engine/board_controls.h"
#include "engine/board_host.h"
#include "engine/board_state.h"
#include "state/app_state.h"
#include "state/settings.h"

namespace mz {

// One visit to the game board: its variables, its controls and window, the menu
// check marks, and the program-wide services it uses. The rules of set-up, the
// game clock, answers and Combat are free functions over this record.
struct BoardContext {
    BoardContext(AppState& app_state, const Clock& game_clock, Random& source,
                 BoardHost& board_host)
        : app(app_state), clock(game_clock), random(source), host(board_host) {}

    AppState& app;
    const Clock& clock;
    Random& random;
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

    // Cues that every player hears, and those that the Sound setting silences.
    void play_always(std::string_view file_name) { host.play_cue(file_name); }
    void play_gated(std::string_view file_name) {
        if (app.sound_on) {
            host.play_cue(file_name);
        }
    }
    void beep_gated() {
        if (app.sound_on) {
            host.beep();
        }
    }

    // The five answer squares take clicks exactly when they show the hand.
    void set_answer_squares_clickable(bool clickable) {
        for (int i = 12; i <= 16; ++i) {
            controls.puzzle_square[i].set_pointer(clickable ? Pointer::hand : Pointer::no_drop);
        }
    }

    void show_start_button() {
        controls.start_label.show();
        controls.start_image.show();
        controls.start_background_panel.show();
    }
};

}  // namespace mz
