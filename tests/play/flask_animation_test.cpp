// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/flask_animation.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/random.h"
#include "support/scripted_random.h"

namespace mz {
namespace {

// r picks the move: d = round(4r + 1).
constexpr double kJump = 0.05;      // d = 1
constexpr double kDrop = 0.25;      // d = 2
constexpr double kRightStep = 0.5;  // d = 3
constexpr double kLeftStep = 0.75;  // d = 4
constexpr double kRest = 0.95;      // d = 5

struct MoveCase {
    const char* what;
    FlaskPiece piece;
    int step;
    double r;
    FlaskPiece expected;
};

TEST(FlaskMove, FollowsTheWallsOfTheFlask) {
    const MoveCase cases[] = {
        // Square 8 fits under the right wall 90 pixels higher: 343 < 341 + 0.772 * 59.
        {"square 8 jumps at once", {295, 149, 48}, 30, kJump, {295, 59, 48}},
        // Square 0 does not: 145 is not right of the left wall at 85 (154.7).
        {"square 0 may not jump yet", {145, 175, 48}, 30, kJump, {145, 175, 48}},
        {"square 0 after a step right", {175, 175, 48}, 30, kJump, {175, 85, 48}},
        {"a drop never happens below the neck", {250, 153, 48}, 30, kDrop, {250, 153, 48}},
        {"a drop never happens unseen either", {250, 90, 48}, 200, kDrop, {250, 90, 48}},
        // 1.295 * (253 + 30 + 48) - 442 = -13.4: room on the right.
        {"step towards the right wall", {253, 175, 48}, 30, kRightStep, {283, 175, 48}},
        // 1.295 * (400 + 30 + 48) - 442 = 177.0: no room, back left.
        {"right wall reached", {400, 160, 48}, 30, kRightStep, {370, 160, 48}},
        // 180 - 0.78 * (250 - 30) = 8.4: room on the left.
        {"step towards the left wall", {250, 153, 48}, 30, kLeftStep, {220, 153, 48}},
        // 180 - 0.78 * (40 - 30) = 172.2: no room, back right.
        {"left line reached", {40, 170, 48}, 30, kLeftStep, {70, 170, 48}},
        {"rest", {250, 153, 48}, 30, kRest, {250, 153, 48}},
        {"in the neck: not even a jump", {250, 85, 48}, 30, kJump, {250, 85, 48}},
        {"in the neck: not even a step", {250, 60, 48}, 30, kRightStep, {250, 60, 48}},
    };
    for (const MoveCase& c : cases) {
        EXPECT_EQ(flask_move(c.piece, c.step, c.r), c.expected) << c.what;
    }
}

TEST(FlaskMove, TheMoveBandsSplitTheDrawsAsRoundingHalfEvenDoes) {
    // 4r + 1 = 1.5 rounds to 2 (a drop, so nothing), 4.5 rounds to 4 (a left step).
    const FlaskPiece square8{295, 149, 48};
    EXPECT_EQ(flask_move(square8, 30, 0.1249), (FlaskPiece{295, 59, 48}));
    EXPECT_EQ(flask_move(square8, 30, 0.125), square8);
    EXPECT_EQ(flask_move(square8, 30, 0.875), (FlaskPiece{265, 149, 48}));
    EXPECT_EQ(flask_move(square8, 30, 0.8751), square8);
}

const std::array<FlaskPiece, 10> kStartPieces = {{{145, 175, 48},
                                                  {363, 167, 48},
                                                  {311, 173, 48},
                                                  {128, 168, 48},
                                                  {365, 153, 48},
                                                  {198, 177, 48},
                                                  {250, 153, 48},
                                                  {197, 151, 48},
                                                  {295, 149, 48},
                                                  {253, 175, 48}}};

TEST(ShakeFlask, OnlyPiecesBelowTheNeckDraw) {
    std::array<FlaskPiece, 10> pieces = kStartPieces;
    pieces[2].top = 85;
    pieces[7].top = 40;
    ScriptedRandom random(std::vector<double>(8, kRest));
    shake_flask(pieces, 30, random);
    EXPECT_EQ(random.used(), 8u);
    EXPECT_EQ(random.remaining(), 0u);
}

// Over many shaken reveals: no piece ever goes down, and a piece that has reached
// the neck stays where it stopped.
TEST(ShakeFlask, PiecesOnlyRiseAndStopInTheNeck) {
    for (int step : {30, 200}) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            SystemRandom random(seed);
            std::array<FlaskPiece, 10> pieces = kStartPieces;
            std::array<bool, 10> in_neck{};
            std::array<FlaskPiece, 10> stopped_at{};
            for (int tick = 0; tick < 18; ++tick) {
                const std::array<FlaskPiece, 10> before = pieces;
                shake_flask(pieces, step, random);
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    ASSERT_LE(pieces[i].top, before[i].top) << "seed " << seed << " piece " << i;
                    if (in_neck[i]) {
                        ASSERT_EQ(pieces[i], stopped_at[i]) << "seed " << seed << " piece " << i;
                    } else if (pieces[i].top <= kFlaskNeckTop) {
                        in_neck[i] = true;
                        stopped_at[i] = pieces[i];
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace mz
