// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/flask_animation.h"

#include "common/rounding.h"

namespace mz {
namespace {

// The flask's walls: the left wall is x = 221 - 0.78 y, the right wall
// x = 341 + 0.772 y. The left sidestep tests its own line, y = 180 - 0.78 x.
constexpr double kLeftWallX = 221;
constexpr double kLeftWallSlope = 0.78;
constexpr double kRightWallX = 341;
constexpr double kRightWallSlope = 0.772;
constexpr double kRightWallYPerX = 1.295;  // the right wall solved for y
constexpr double kRightWallYAtZero = 442;
constexpr double kLeftStepLineY = 180;
constexpr double kLeftStepSlope = 0.78;
constexpr int kMiddle = 286;       // pieces left of this are judged by the left wall
constexpr int kDropCeiling = 111;  // a drop needs top < 111 - s

}  // namespace

FlaskPiece flask_move(FlaskPiece piece, int step, double r) {
    if (piece.top <= kFlaskNeckTop) {
        return piece;
    }
    const double s = step;
    const double left = piece.left;
    const double top = piece.top;
    const double width = piece.width;
    switch (round_half_even(4.0 * r + 1.0)) {
        case 1: {
            // A jump only when the piece still fits between the walls up there.
            const double new_top = top - 3.0 * s;
            const bool fits = piece.left < kMiddle
                                  ? left > kLeftWallX - kLeftWallSlope * new_top
                                  : left + width < kRightWallX + kRightWallSlope * new_top;
            if (fits) {
                piece.top -= 3 * step;
            }
            break;
        }
        case 2:
            // Only pieces below the neck move at all, and they are all lower than
            // this, so the drop never happens.
            if (piece.top < kDropCeiling - step) {
                piece.top += step;
            }
            break;
        case 3:
            if (top > kRightWallYPerX * (left + s + width) - kRightWallYAtZero) {
                piece.left += step;
            } else {
                piece.left -= step;
            }
            break;
        case 4:
            if (top > kLeftStepLineY - kLeftStepSlope * (left - s)) {
                piece.left -= step;
            } else {
                piece.left += step;
            }
            break;
        default:
            break;  // 5: the piece rests this tick
    }
    return piece;
}

void shake_flask(std::span<FlaskPiece> pieces, int step, Random& random) {
    for (FlaskPiece& piece : pieces) {
        if (piece.top > kFlaskNeckTop) {
            piece = flask_move(piece, step, random.next());
        }
    }
}

}  // namespace mz
