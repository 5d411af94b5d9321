// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/board_model.h"

#include <utility>

#include "board/board_setup.h"
#include "board/board_texts.h"
#include "play/answer_checking.h"
#include "play/combat.h"
#include "play/game_clock.h"
#include "play/start_problem.h"

namespace mz {

void BoardModel::load() {
    load_board(board_);
}

// The game ends where the start button turns into "show scores" (or "Play Again"):
// that is the moment a one-player game is recorded.
bool BoardModel::game_in_progress() const {
    // A problem has started once problem_number is above 0; the game_over phase covers the moment
    // the start button offers the scores, so before the first problem and after the end both count
    // as nothing to lose.
    return !closed() && board_.state.problem_number > 0 &&
           board_.state.phase() != GamePhase::game_over;
}

void BoardModel::game_saved() {
    // Only a one-player game is saved, so Combat keeps its own instruction; an answer that comes
    // before game over or after the board has closed changes nothing.
    if (!closed() && board_.state.phase() == GamePhase::game_over && !board_.app.combat_game()) {
        board_.controls.instruction_label.set_caption(tr(board_text::kClickShowScores));
    }
}

void BoardModel::subscribe(std::function<void(const BoardEvent&)> listener) {
    // Listeners are kept in the order they subscribe, and this class offers no way to remove one.
    board_.listeners.push_back(std::move(listener));
}

void BoardModel::click_start() {
    // A click while the start image is hidden is ignored, so start_problem runs only when the
    // button is on screen.
    if (!closed() && board_.controls.start_image.visible()) {
        start_problem(board_);
    }
}

void BoardModel::start_mouse_down() {
    if (!closed()) {
        mz::start_mouse_down(board_);
    }
}

void BoardModel::start_mouse_move(int x, int y) {
    if (!closed()) {
        mz::start_mouse_move(board_, x, y);
    }
}

// The mouse handlers add only the closed() gate; the range and visibility checks are in
// answer_checking.cpp.
void BoardModel::click_square(int index) {
    if (!closed()) {
        mz::click_square(board_, index);
    }
}

void BoardModel::square_mouse_down(int index) {
    if (!closed()) {
        mz::square_mouse_down(board_, index);
    }
}

void BoardModel::square_mouse_move(int index, int x, int y) {
    if (!closed()) {
        mz::square_mouse_move(board_, index, x, y);
    }
}

bool BoardModel::key_press(char32_t key) {
    // A closed board returns false, so the focused control still gets the key.
    return !closed() && combat_key_press(board_, key);
}

void BoardModel::click_skip() {
    // The skip button must be both visible and enabled; skip_problem itself checks neither.
    const Control& skip = board_.controls.skip_problem_command;
    if (!closed() && skip.visible() && skip.enabled()) {
        skip_problem(board_);
    }
}

void BoardModel::click_combat_label() {
    if (!closed()) {
        combat_label_click(board_);
    }
}

void BoardModel::on_timer1() {
    if (!closed()) {
        timer1_tick(board_);
    }
}

void BoardModel::on_timer2() {
    // combat_tick returns false on every tick of the steal phase, so the blink and chalk step runs
    // only outside it.
    if (!closed() && combat_tick(board_)) {
        blink_and_chalk_board(board_);
    }
}

void BoardModel::reopen_after(AfterCommand after) {
    // Any other AfterCommand leaves the board as it is.
    if (after == AfterCommand::reopen_board) {
        // Whatever game was in progress is dropped without a record.
        board_.state.leaving_board = true;
        // leaving_board is set before the host call, so closed() is already true for any event
        // that arrives while the board is rebuilt.
        board_.host.reopen_board();
    }
}

void BoardModel::choose_game_level(int menu_index) {
    if (!closed()) {
        reopen_after(mz::choose_game_level(board_.app, menu_index));
    }
}

void BoardModel::choose_function_practice(int menu_index) {
    if (!closed()) {
        reopen_after(mz::choose_function_practice(board_.app, menu_index));
    }
}

void BoardModel::choose_group_practice(int menu_index) {
    if (!closed()) {
        reopen_after(mz::choose_group_practice(board_.app, menu_index));
    }
}

void BoardModel::choose_game(GameKind kind) {
    if (!closed()) {
        reopen_after(mz::choose_game(board_.app, kind));
    }
}

void BoardModel::choose_hint_delay(int menu_index) {
    if (!closed()) {
        reopen_after(mz::choose_hint_delay(board_.app, menu_index));
    }
}

void BoardModel::choose_sound(bool on) {
    if (!closed()) {
        mz::choose_sound(board_.app, on);
        // The pair is {on, off}, so exactly one of the two menu items is ticked.
        board_.menu.sound_control_menu = {on, !on};
    }
}

// The flask shows or hides at once; its tick and step keep their values until
// the board is next created.
void BoardModel::choose_flask_graphics(bool on) {
    if (!closed()) {
        mz::choose_flask_graphics(board_.app, on);
        board_.menu.flask_graphics_menu = {on, !on};
        // The bottle image follows the setting at once, without a rebuild.
        board_.controls.bottle_image.set_visible(on);
    }
}

}  // namespace mz
