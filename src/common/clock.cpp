// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/clock.h"

#include <chrono>
#include <ctime>

namespace mz {

// Only differences between two readings mean anything: steady_clock counts from an unspecified
// start, here in seconds with fractions.
double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

CivilDate SystemClock::today() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts years since 1900 and tm_mon months from 0, hence the +1900 and +1.
    return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace mz
