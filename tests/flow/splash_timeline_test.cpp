/*
 * Checks the splash sequence: the colour fade used for caption and shadow, and the tick-by-tick
 * timeline that fades in, shows bulbs and title, plays one drumroll and hands over control once.
 * The timeline test calls tick() 73 times in order and inspects each step's flags and the
 * timeline's getters after it.
 */
#include <gtest/gtest.h>

#include "flow/splash_timeline.h"

namespace mz {
namespace {

TEST(SplashTimeline, FadeGoesFromBlueThroughGreyToYellow) {
    struct Case {
        int k;
        Rgb caption, shadow;
    };
    // Caption red and green rise and blue falls by about a tenth of 255 per step, giving 0x1A and
    // 0xE6 at step 1; the shadow keeps only the falling blue, reaching black at step 10.
    const Case cases[] = {
        {0, 0x0000FF, 0x0000FF},
        {1, 0x1A1AE6, 0x0000E6},
        {5, 0x808080, 0x000080},
        {10, 0xFFFF00, 0x000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplashTimeline::fade_colour(c.k), c.caption) << c.k;
        EXPECT_EQ(SplashTimeline::fade_shadow_colour(c.k), c.shadow) << c.k;
    }
}

TEST(SplashTimeline, RunsItsShowAndHandsOverAtTickSeventyThree) {
    SplashTimeline t;
    EXPECT_EQ(t.presents_colour(), SplashTimeline::kBackground);
    int drumrolls = 0;
    int hand_overs = 0;
    for (int tick = 1; tick <= 73; ++tick) {
        const auto step = t.tick();
        drumrolls += step.play_drumroll ? 1 : 0;
        hand_overs += step.hand_over ? 1 : 0;
        // The presented colour at tick t is fade step t − 1 and the title colour is step t − 41,
        // so the title starts at step 1 and turns yellow at tick 51.
        if (tick == 1) {
            EXPECT_TRUE(step.play_drumroll);
            EXPECT_EQ(t.presents_colour(), 0x0000FFU) << "step 0 is still blue";
        }
        if (tick == 11) {
            EXPECT_EQ(t.presents_colour(), 0xFFFF00U);
        }
        EXPECT_EQ(t.bulbs_visible(), tick >= 13) << tick;
        EXPECT_EQ(t.title_visible(), tick >= 42) << tick;
        if (tick == 42) {
            EXPECT_EQ(t.title_colour(), 0x1A1AE6U) << "the title never shows pure blue";
        }
        if (tick == 51) {
            EXPECT_EQ(t.title_colour(), 0xFFFF00U);
        }
        EXPECT_EQ(step.hand_over, tick == 73) << tick;
    }
    EXPECT_EQ(drumrolls, 1);
    EXPECT_EQ(hand_overs, 1);
    EXPECT_EQ(t.title_shadow_colour(), 0x000000U);
}

}  // namespace
}  // namespace mz
