// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_context.h"

namespace mz {

// The player's mouse on the board. Positions are pixels from the control's
// top-left corner.

// A click on puzzle_square[index] (0..16). A square that does not show the hand
// only beeps; one covered by its red cross takes no click at all. A clickable
// square is the answer: a wrong one halves the problem's points and gets a cross,
// the right one shows the formula; the next Timer1 tick ends the problem.
void click_square(BoardContext& board, int index);

// The pressed look of an answer square: a yellow frame while the button is held
// on a clickable square, gone once the pointer strays far off it.
void square_mouse_down(BoardContext& board, int index);
void square_mouse_move(BoardContext& board, int index, int x, int y);

// The pressed look of the start button: a dark square over it.
void start_mouse_down(BoardContext& board);
void start_mouse_move(BoardContext& board, int x, int y);

}  // namespace mz
