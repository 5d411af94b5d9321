// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/splash_timeline.h"

#include "common/rounding.h"

namespace mz {
namespace {

Rgb rgb(long long r, long long g, long long b) {
    return static_cast<Rgb>((r << 16U) | (g << 8U) | b);
}

}  // namespace

// Fade step k scales by 0.1; at k = 5, f = 0.5 gives 127.5 for every channel, which rounds
// half-even to 128, so the caption is grey 0x808080.
Rgb SplashTimeline::fade_colour(int k) {
    const double f = 0.1 * k;
    const long long rg = round_half_even(f * 255.0);
    const long long b = round_half_even((1.0 - f) * 255.0);
    return rgb(rg, rg, b);
}

Rgb SplashTimeline::fade_shadow_colour(int k) {
    const double f = 0.1 * k;
    return rgb(0, 0, round_half_even((1.0 - f) * 255.0));
}

SplashTimeline::Step SplashTimeline::tick() {
    Step step;
    if (held())
        return step;
    // The counter was 0 only before the first unheld tick, so the drumroll is asked for once.
    const int old = splash_tick_;
    ++splash_tick_;
    if (old == 0) {
        step.play_drumroll = true;
    }
    // Ticks 1..11 show fade steps 0..10, so the caption reaches yellow at tick 11 and keeps it
    // afterwards.
    if (splash_tick_ < 12) {
        presents_colour_ = fade_colour(splash_tick_ - 1);
        presents_shadow_colour_ = fade_shadow_colour(splash_tick_ - 1);
    }
    if (splash_tick_ == 13) {
        bulbs_visible_ = true;
    }
    if (splash_tick_ == 42) {
        title_visible_ = true;
    }
    // The title is first drawn at step 1, so it never shows the pure-blue step.
    if (splash_tick_ >= 42 && splash_tick_ <= 51) {
        // Ticks 42..51 map to fade steps 1..10.
        title_colour_ = fade_colour(splash_tick_ - 41);
        title_shadow_colour_ = fade_shadow_colour(splash_tick_ - 41);
    }
    // Only the tick that reaches 73 hands over; later ticks ask nothing.
    if (splash_tick_ == kLastTick) {
        step.hand_over = true;
    }
    return step;
}

}  // namespace mz
