// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace mz {

// Rounds to the nearest integer; an exact half goes to the even neighbour
// (27.5 -> 28, 22.5 -> 22, 12.5 -> 12, -2.5 -> -2). Every rounding of the
// game's rules that is not called "floor" or "whole part" is this one.
long long round_half_even(double value);

// The same rounding for an exact fraction numerator / denominator (denominator
// > 0). Used where a decimal factor such as 0.05 would make a binary double land
// just beside a designed .5 tie.
long long round_half_even_ratio(long long numerator, long long denominator);

// Clamps a wide integer into the signed 16-bit range the game's counters use,
// so a long time trial saturates instead of wrapping to a negative score.
std::int16_t saturate_int16(long long value);

}  // namespace mz
