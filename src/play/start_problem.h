// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_context.h"

namespace mz {

// The click of the start button: clears the board of the last problem, then
// either ends the game (the score summary opens) or draws the next problem and
// starts revealing it; the game clock takes over from there. A click on "Play
// Again" after a Combat game first rebuilds the board and then starts its first
// problem.
void start_problem(BoardContext& board);

}  // namespace mz
