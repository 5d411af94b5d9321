// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace mz {

// The game's source of chance: uniform draws in [0, 1). The rules re-seed it
// from the clock at fixed points (every problem, every generation attempt, the
// answer choices).
class Random {
  public:
    virtual ~Random() = default;
    // A uniform draw r in [0, 1).
    virtual double next() = 0;
    // Starts a fresh sequence seeded from the clock.
    virtual void reseed() = 0;

    // floor(n * r) + m: each of m .. m + n - 1 with equal chance.
    int draw(int n, int m) {
        const double r = next();
        int k = static_cast<int>(static_cast<double>(n) * r);
        if (k >= n)
            k = n - 1;  // guards an r that rounds up to 1 in n * r
        return k + m;
    }
};

// The real generator. Seeding only from a coarse clock would give identical
// sequences to re-seeds made within one clock step (ten generation attempts in
// one millisecond would all be the same), so every re-seed mixes the
// high-resolution clock with a counter that differs on every call.
class SystemRandom final : public Random {
  public:
    SystemRandom();
    explicit SystemRandom(std::uint64_t fixed_seed);  // for reproducible runs
    double next() override;
    void reseed() override;

  private:
    std::mt19937_64 engine_;
    std::uint64_t reseed_count_ = 0;
};

}  // namespace mz
