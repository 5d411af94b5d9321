// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_controls.h"

#include <array>
#include <cstddef>

namespace mz {

// The status bar's six fields, left to right: level, problem (or time left), average
// score, time bonus, score and total score. All six show at once in the middle of a Ten
// Problem Game.
inline constexpr std::size_t kStatusFieldCount = 6;
std::array<const Control*, kStatusFieldCount> status_fields(const BoardControls& controls);

// A field's place across the bar, in designed pixels.
struct StatusSpan {
    int left = 0;
    int width = 0;
    friend bool operator==(const StatusSpan&, const StatusSpan&) = default;
};

// Where the fields go when their captions need `needs` pixels (0 for a field that shows
// nothing). Each field keeps its designed place while every caption fits it, which the
// English ones do. When a longer caption (another language's) needs more, its field
// takes the room the others leave unused, in proportion to what each leaves, and the
// fields move along to make it; the gaps between them and the bar's two ends stay
// where they were. A caption longer than all the bar's room gets its share and is
// drawn smaller by its label.
std::array<StatusSpan, kStatusFieldCount> status_spans(
    const std::array<StatusSpan, kStatusFieldCount>& designed,
    const std::array<int, kStatusFieldCount>& needs);

}  // namespace mz
