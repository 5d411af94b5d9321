// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/answer_checking.h"

#include <string>

#include "board/board_texts.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "play/combat.h"
#include "play/game_rules.h"

namespace mz {
namespace {

namespace text = board_text;

// How far the pointer may stray from a pressed control before the pressed look
// goes: 660 twips (44 pixels) from a square, 600 twips (40 pixels) from the start
// button, measured right and down from its corner.
constexpr int kTwipsPerPixel = 15;
constexpr int kSquareStrayTwips = 660;
constexpr int kStartStrayTwips = 600;
constexpr int kCrossAboveSquare = 4;

// The red cross lies over its square and takes the mouse without reacting.
bool covered_by_cross(const BoardContext& board, int index) {
    return is_answer_square(index) && board.controls.Big_red_X[cross_of(index)].visible();
}

bool on_board(int index) {
    return index >= 0 && index <= kLastAnswerSquare;
}

bool strayed(int x, int y, int limit_twips) {
    const int x_twips = x * kTwipsPerPixel;
    const int y_twips = y * kTwipsPerPixel;
    return x_twips < 0 || x_twips > limit_twips || y_twips < 0 || y_twips > limit_twips;
}

void wrong_answer(BoardContext& board, int index) {
    BoardState& s = board.state;
    BoardControls& c = board.controls;
    // 100, 50, 25, 12, 6: halves go to the even neighbour.
    s.problem_score = saturate_int16(round_half_even_ratio(s.problem_score, 2));
    board.publish(board_event::AnswerChecked{
        .right = false, .value = board.answer_in(index), .points = s.problem_score});
    if (board.app.combat_game()) {
        combat_wrong_answer(board, index);
    }
    if (!board.app.combat_game()) {
        c.time_bonus.set_caption(fill(tr(text::kTimeBonus), {{"points", "0"}}));
        c.score_label.set_caption(
            fill(tr(text::kScore), {{"points", number_text(s.problem_score)}}));
    }
    s.answered_wrong = true;  // the bonus stops; the problem stays open
    board.play(Cue::wrong_answer);
    const Control& square = c.puzzle_square[index];
    Control& cross = c.Big_red_X[cross_of(index)];
    cross.move_to(square.left(), square.top() - kCrossAboveSquare);
    cross.show();
}

void right_answer(BoardContext& board, int index) {
    BoardState& s = board.state;
    BoardControls& c = board.controls;
    board.publish(board_event::AnswerChecked{
        .right = true, .value = board.answer_in(index), .points = problem_points(s)});
    c.X_label.hide();
    c.Y_label.hide();
    c.initial_instructions_textbox.hide();
    board.set_answer_squares_clickable(false);
    if (!board.app.combat_game()) {
        c.total_game_score_label.show();
    } else {
        combat_right_answer(board);
    }
    board.enter(GamePhase::answered);
    c.correct_image.show();
    c.instruction_label.set_caption(tr(text::kClickNextProblem));
    // The chosen square is the only candidate left.
    for (int j = kFirstAnswerSquare; j <= kLastAnswerSquare; ++j) {
        if (j != index) {
            board.hide_answer_square(j);
        }
    }
    board.play(Cue::right_answer);
    board.show_rule();
}

}  // namespace

void click_square(BoardContext& board, int index) {
    if (!on_board(index)) {
        return;
    }
    Control& square = board.controls.puzzle_square[index];
    if (!square.visible() || covered_by_cross(board, index)) {
        return;
    }
    // Only answer squares ever show the hand; every other square just beeps.
    if (!square.clickable() || !is_answer_square(index)) {
        board.beep_gated();
        return;
    }
    board.controls.puzzle_square_yellow.hide();
    board.play(Cue::click);
    const int value = board.answer_in(index);
    if (value != board.state.correct_answer) {
        wrong_answer(board, index);
    } else {
        right_answer(board, index);
    }
}

void square_mouse_down(BoardContext& board, int index) {
    if (!on_board(index)) {
        return;
    }
    const Control& square = board.controls.puzzle_square[index];
    if (!square.visible() || covered_by_cross(board, index) || !square.clickable()) {
        return;
    }
    Control& frame = board.controls.puzzle_square_yellow;
    frame.move_to(board.controls.puzzle_square_background[index].left() + 1, square.top());
    frame.show();
}

void square_mouse_move(BoardContext& board, int index, int x, int y) {
    if (!on_board(index) || covered_by_cross(board, index)) {
        return;
    }
    if (strayed(x, y, kSquareStrayTwips)) {
        board.controls.puzzle_square_yellow.hide();
    }
}

void start_mouse_down(BoardContext& board) {
    if (board.controls.start_image.visible()) {
        board.controls.start_dark.show();
    }
}

void start_mouse_move(BoardContext& board, int x, int y) {
    if (strayed(x, y, kStartStrayTwips)) {
        board.controls.start_dark.hide();
    }
}

}  // namespace mz
