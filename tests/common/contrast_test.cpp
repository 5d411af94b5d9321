// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "common/contrast.h"

namespace mz {
namespace {

// Ratios worked out apart from the game, from the guidelines' formula, to two decimals.
TEST(ContrastRatio, KnownPairsEitherWayRound) {
    const struct {
        std::uint32_t a, b;
        double ratio;
    } cases[] = {
        {0x000000, 0xFFFFFF, 21.0},   // the most there is
        {0x777777, 0x777777, 1.0},    // the same colour
        {0x000000, 0x0000FF, 2.44},   // black on pure blue: too little for any text
        {0xFFFFFF, 0x0000FF, 8.59},   // white on pure blue
        {0xFFFF00, 0x0000C0, 11.10},  // yellow on the dark blue of the summary
        {0x767676, 0xFFFFFF, 4.54},   // the lightest grey that passes on white
        {0x777777, 0xFFFFFF, 4.48},   // one step lighter fails
        {0xFF0000, 0xFFFFFF, 4.00},   // red on white: large text only
        {0x808080, 0x000000, 5.32},   // a channel on the curve's steep part
        {0x0A0A0A, 0x000000, 1.06},   // below the curve's knee (linear part)
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.005) << std::hex << c.a << " on " << c.b;
        EXPECT_DOUBLE_EQ(contrast_ratio(c.a, c.b), contrast_ratio(c.b, c.a));
    }
}

TEST(ContrastRatio, LargeTextNeedsLess) {
    EXPECT_EQ(needed_contrast(12, true), 4.5);
    EXPECT_EQ(needed_contrast(13.5, true), 4.5);
    EXPECT_EQ(needed_contrast(14, true), 3.0);
    EXPECT_EQ(needed_contrast(14.25, false), 4.5);
    EXPECT_EQ(needed_contrast(17.9, false), 4.5);
    EXPECT_EQ(needed_contrast(18, false), 3.0);
}

}  // namespace
}  // namespace mz
