// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

#include "common/random.h"

namespace mz {

// A flask piece: its place inside the flask picture (pixels, y growing downwards).
struct FlaskPiece {
    int left = 0;
    int top = 0;
    int width = 48;

    friend bool operator==(const FlaskPiece&, const FlaskPiece&) = default;
};

// A piece whose top is at most this high has risen into the neck and stays there.
constexpr int kFlaskNeckTop = 85;

// One move of one piece for the draw r in [0, 1) and the step s in pixels:
// d = round(4r + 1) picks a jump up by 3s where the sloping walls leave room (1),
// a drop that the neck rule never lets happen (2), a sidestep towards the right
// wall (3) or the left wall (4), or no move (5). A piece in the neck never moves.
FlaskPiece flask_move(FlaskPiece piece, int step, double r);

// One shake of the flask: every piece below the neck, in order, takes its own
// draw and moves by flask_move. Pieces in the neck draw nothing.
void shake_flask(std::span<FlaskPiece> pieces, int step, Random& random);

}  // namespace mz
