// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace mz {

// An RGB colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// The splash screen's 7.3-second show, one step per 100 ms tick: the
// "Tavisker Software Presents" caption fades from the blue background to yellow
// (its shadow to black), the bulbs light at 1.3 s, the title fades in from 4.2 s,
// and at 7.3 s the splash hands over to the sign-in screen.
class SplashTimeline {
  public:
    static constexpr Rgb kBackground = 0x0000FF;
    static constexpr int kLastTick = 73;

    // What one tick asks of the window.
    struct Step {
        bool play_drumroll = false;  // first tick only, whatever the sound setting
        bool hand_over = false;      // close the splash, open the sign-in screen
    };

    // One 100 ms tick; a held show stands still and asks nothing.
    Step tick();

    // While a message box is open over the splash its show stands still, so it can
    // never hand over to the sign-in screen beneath a box that still holds the
    // keyboard and mouse. Holds nest: the show goes on when each one is resumed.
    void hold() { ++holds_; }
    void resume() {
        if (holds_ > 0)
            --holds_;
    }
    bool held() const { return holds_ > 0; }

    int splash_tick() const { return splash_tick_; }
    Rgb presents_colour() const { return presents_colour_; }
    Rgb presents_shadow_colour() const { return presents_shadow_colour_; }
    Rgb title_colour() const { return title_colour_; }
    Rgb title_shadow_colour() const { return title_shadow_colour_; }
    bool bulbs_visible() const { return bulbs_visible_; }
    bool title_visible() const { return title_visible_; }

    // The colours of fade step k (0..10): the caption from blue through grey (k = 5)
    // to yellow, the shadow from blue to black.
    static Rgb fade_colour(int k);
    static Rgb fade_shadow_colour(int k);

  private:
    int splash_tick_ = 0;
    int holds_ = 0;
    // All four captions start in the background colour, so they are invisible until they fade in.
    Rgb presents_colour_ = kBackground;
    Rgb presents_shadow_colour_ = kBackground;
    Rgb title_colour_ = kBackground;
    Rgb title_shadow_colour_ = kBackground;
    bool bulbs_visible_ = false;
    bool title_visible_ = false;
};

}  // namespace mz
