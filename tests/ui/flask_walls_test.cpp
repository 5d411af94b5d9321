// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The squares bubble up inside the flask only if the glass in the picture stands where the
// motion puts its walls. The walls are found here from the motion itself (where it lets a
// square jump and where it does not) and then looked for in the rendered picture.

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "play/flask_animation.h"
#include "ui/art.h"

namespace mz {
namespace {

constexpr int kStep = 30;      // a jump lifts a square by 3 x 30 pixels
constexpr double kJump = 0.0;  // the draw that makes a square try to jump
constexpr int kSquareWidth = 48;
constexpr int kMiddle = 286;  // squares left of this are held by the left wall

const QColor kGlass(0xE8, 0xFF, 0xFF);

bool jumps_to(int left, int top_after) {
    const FlaskPiece piece{left, top_after + 3 * kStep, kSquareWidth};
    return flask_move(piece, kStep, kJump).top == top_after;
}

// The pixel column the left wall crosses at height y: the motion lets a square jump to y
// only when its left edge is right of the wall.
std::optional<int> left_wall_column(int y) {
    for (int left = 0; left < kMiddle; ++left) {
        if (jumps_to(left, y)) {
            return left - 1;
        }
    }
    return std::nullopt;
}

// The same for the right wall, which a square's right edge must stay left of.
std::optional<int> right_wall_column(int y) {
    std::optional<int> last;
    for (int left = kMiddle; left < 563; ++left) {
        if (jumps_to(left, y)) {
            last = left + kSquareWidth;
        }
    }
    return last;
}

bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && a.alpha() == 255;
}

class FlaskWalls : public ::testing::TestWithParam<double> {};

TEST_P(FlaskWalls, StandWhereTheMotionKeepsTheSquares) {
    const qreal dpr = GetParam();
    const QImage flask =
        art::pixmap(art::Role::flask, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(flask.size(), QSize(563, 214) * dpr);
    // The colour at picture pixel (x, y), sampled at the pixel's middle.
    const auto at = [&](int x, int y) {
        return flask.pixelColor(static_cast<int>((x + 0.5) * dpr),
                                static_cast<int>((y + 0.5) * dpr));
    };

    // From just below the rim at the mouth down to the flask's bottom.
    for (int y = 12; y <= 205; ++y) {
        const auto left = left_wall_column(y);
        const auto right = right_wall_column(y);
        ASSERT_TRUE(left && right) << "the motion has no walls at y " << y;
        const std::string where = " at y " + std::to_string(y);

        EXPECT_TRUE(near(at(*left, y), kGlass, 10))
            << "left wall x " << *left << where << ": " << at(*left, y).name().toStdString();
        EXPECT_TRUE(near(at(*right, y), kGlass, 10))
            << "right wall x " << *right << where << ": " << at(*right, y).name().toStdString();

        if (y <= 195) {  // above the rounded bottom corners
            // Outside the glass: nothing but the board behind it.
            EXPECT_EQ(at(*left - 12, y).alpha(), 0) << "outside left" << where;
            EXPECT_EQ(at(*right + 12, y).alpha(), 0) << "outside right" << where;
            // Inside: the flask's contents, not more glass.
            EXPECT_FALSE(near(at(*left + 12, y), kGlass, 20)) << "inside left" << where;
            EXPECT_FALSE(near(at(*right - 12, y), kGlass, 20)) << "inside right" << where;
            EXPECT_EQ(at(*left + 12, y).alpha(), 255) << "inside left" << where;
            EXPECT_EQ(at(*right - 12, y).alpha(), 255) << "inside right" << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Art, FlaskWalls, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "at1x" : "at2x"; });

}  // namespace
}  // namespace mz
