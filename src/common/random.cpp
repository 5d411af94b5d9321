// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/random.h"

#include <chrono>

namespace mz {
namespace {

// SplitMix64: spreads nearby inputs (consecutive counters, close clock readings)
// over the whole seed space.
std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27U)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31U);
}

std::uint64_t clock_ticks() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

SystemRandom::SystemRandom() {
    reseed();
}

SystemRandom::SystemRandom(std::uint64_t fixed_seed) : engine_(splitmix64(fixed_seed)) {}

double SystemRandom::next() {
    // 53 random bits give a double uniform in [0, 1).
    return static_cast<double>(engine_() >> 11U) * 0x1.0p-53;
}

void SystemRandom::reseed() {
    ++reseed_count_;
    engine_.seed(splitmix64(clock_ticks() ^ splitmix64(reseed_count_)));
}

}  // namespace mz
