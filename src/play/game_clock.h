// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_context.h"

namespace mz {

// One tick of Timer1 (every 100 ms, 50 ms without flask graphics), in this
// order: the hint once its delay has passed; the flask shake and the reveal of
// one column every third tick while a problem is revealed; the time-trial clock
// and the time bonus while it is on view; and, once it has been answered, the
// end of the problem: its points go to the total, and the start button offers the
// next problem or the game ends (a one-player game appends its record).
void timer1_tick(BoardContext& board);

// The Timer2 duties that are not Combat's (they run after the Combat steps): the
// start button's caption blinks, and the chalk board that closes a game comes
// down after 4 seconds, with a cheer after the first.
void blink_and_chalk_board(BoardContext& board);

}  // namespace mz
