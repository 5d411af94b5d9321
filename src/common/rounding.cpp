// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/rounding.h"

#include <cmath>
#include <limits>

namespace mz {

long long round_half_even(double value) {
    // nearbyint honours the default rounding mode, round-to-nearest-even.
    return static_cast<long long>(std::nearbyint(value));
}

long long round_half_even_ratio(long long numerator, long long denominator) {
    // Floor division, then decide by comparing twice the remainder with the divisor.
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        quotient -= 1;
    }
    const long long twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && (quotient % 2 != 0))) {
        quotient += 1;
    }
    return quotient;
}

std::int16_t saturate_int16(long long value) {
    constexpr long long lo = std::numeric_limits<std::int16_t>::min();
    constexpr long long hi = std::numeric_limits<std::int16_t>::max();
    if (value < lo)
        return static_cast<std::int16_t>(lo);
    if (value > hi)
        return static_cast<std::int16_t>(hi);
    return static_cast<std::int16_t>(value);
}

}  // namespace mz
