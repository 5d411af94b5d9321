// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_context.h"

namespace mz {

// Combat: two players at one keyboard buzz in with Q and P. The first to buzz has
// 5 seconds to click the right square (+1); a wrong answer or the time running out
// costs a point (-1) and gives the other player 10 seconds to buzz in and steal.
// First to 5 wins. A player's lock-out on the current problem is the grey
// background of their name panel, which is what refuses their buzz key.

// A key press on the board. Q or P buzzes in while buzzing is open, the answers
// are on view and that player is not locked out. True when the board takes the
// key, so that the focused Skip button must not see it (Q and P, in either case,
// whenever key preview is on).
bool combat_key_press(BoardContext& board, char32_t key);

// The Combat steps of a Timer2 tick: the steal and answer countdowns. False when
// the tick ends here (a steal is open), so the blink and chalk board wait.
bool combat_tick(BoardContext& board);

// The Skip Problem button: everyone still in is locked out and the solution shows.
void skip_problem(BoardContext& board);

// A click on a player's panel, score or instructions: just a beep.
void combat_label_click(BoardContext& board);

// The answer test's steps for the player who buzzed in, called before the common
// steps of a wrong answer (the halving, the cross) and after the right answer's
// formula is up.
void combat_wrong_answer(BoardContext& board, int clicked_square);
void combat_right_answer(BoardContext& board);

}  // namespace mz
