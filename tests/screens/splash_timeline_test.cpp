// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "screens/splash_timeline.h"

namespace mz {
namespace {

// Fade step k runs from 0 to 10. The caption goes from blue 0x0000FF through grey 0x808080 at k =
// 5 to yellow 0xFFFF00. Its shadow keeps only a blue channel, which falls from 0xFF to 0x00.
TEST(SplashTimeline, FadeGoesFromBlueThroughGreyToYellow) {
    struct Case {
        int k;
        Rgb caption, shadow;
    };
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
    // Before the first tick the timeline shows the background colour, not the first fade colour.
    EXPECT_EQ(t.presents_colour(), SplashTimeline::kBackground);
    int drumrolls = 0;
    int hand_overs = 0;
    for (int tick = 1; tick <= 73; ++tick) {
        const auto step = t.tick();
        drumrolls += step.play_drumroll ? 1 : 0;
        hand_overs += step.hand_over ? 1 : 0;
        // Tick n shows fade step n - 1, so tick 1 is still pure blue and tick 11 reaches step 10,
        // full yellow.
        if (tick == 1) {
            EXPECT_TRUE(step.play_drumroll);
            EXPECT_EQ(t.presents_colour(), 0x0000FFU) << "step 0 is still blue";
        }
        if (tick == 11) {
            EXPECT_EQ(t.presents_colour(), 0xFFFF00U);
        }
        EXPECT_EQ(t.bulbs_visible(), tick >= 13) << tick;
        EXPECT_EQ(t.title_visible(), tick >= 42) << tick;
        // The title's fade starts one step in: tick 42 already shows step 1 and tick 51 shows step
        // 10. The shadow ends black once the title's fade is done.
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

// While held, ticks neither move splash_tick nor fire the drumroll or the hand-over. Holds nest,
// so each hold needs its own resume before the show runs again.
TEST(SplashTimeline, AHeldShowStandsStillAndHandsOverOnlyAfterEveryHoldIsResumed) {
    // Held before the first tick, mid-fade, and one tick before the hand-over.
    for (const int held_at : {0, 10, 72}) {
        SplashTimeline t;
        for (int i = 0; i < held_at; ++i)
            t.tick();
        const Rgb colour = t.presents_colour();
        t.hold();
        t.hold();  // a second box over the first
        for (int i = 0; i < 200; ++i) {
            const auto step = t.tick();
            EXPECT_FALSE(step.hand_over || step.play_drumroll) << held_at;
        }
        t.resume();
        EXPECT_TRUE(t.held()) << "one box is still open";
        EXPECT_FALSE(t.tick().hand_over) << held_at;
        t.resume();
        EXPECT_EQ(t.splash_tick(), held_at) << held_at;
        EXPECT_EQ(t.presents_colour(), colour) << held_at;

        int ticks_to_hand_over = 0;
        bool drumroll = false;
        // The 100-tick cap ends the loop if a hand-over never comes.
        for (bool handed_over = false; !handed_over && ticks_to_hand_over < 100;) {
            const auto step = t.tick();
            handed_over = step.hand_over;
            drumroll = drumroll || step.play_drumroll;
            ++ticks_to_hand_over;
        }
        // The show carries on from where it stood. From 72 a single tick hands over, and from 0 it
        // takes kLastTick ticks, which the previous test's hand-over at tick 73 makes 73.
        EXPECT_EQ(ticks_to_hand_over, SplashTimeline::kLastTick - held_at) << held_at;
        EXPECT_EQ(drumroll, held_at == 0) << "the roll comes on the first tick that runs";
    }
}

}  // namespace
}  // namespace mz
