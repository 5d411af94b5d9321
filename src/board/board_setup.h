// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_context.h"

namespace mz {

// The board's load step, run once when the board is created and before it is
// shown. It turns the settings of app_state into a ready board that waits for its
// start button: places, captions, the clock tick, the time-trial limit, the menu
// check marks, and, for a player with exactly three games and no time trial, the
// suggestion to try one (asked of the host as an information box).
void load_board(BoardContext& board);

// Puts every variable, control and the window back as the board is created, so a
// following load_board gives a fresh board ("Play Again" of a Combat game).
void reset_board(BoardContext& board);

}  // namespace mz
