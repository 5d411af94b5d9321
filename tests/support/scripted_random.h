// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/random.h"

namespace mz {

// A test double that returns a scripted list of draws. After the list it
// returns `then` forever when one was given, and throws otherwise, so a test
// notices a rule that draws more often than it expects. Re-seeding does not
// disturb the script.
class ScriptedRandom final : public Random {
  public:
    explicit ScriptedRandom(std::vector<double> draws, std::optional<double> then = std::nullopt)
        : draws_(std::move(draws)), then_(then) {}
    double next() override;
    void reseed() override { ++reseeds_; }
    void push(double r) { draws_.push_back(r); }
    std::size_t used() const { return pos_; }
    std::size_t remaining() const { return draws_.size() - pos_; }
    int reseeds() const { return reseeds_; }

  private:
    std::vector<double> draws_;
    std::size_t pos_ = 0;
    std::optional<double> then_;
    int reseeds_ = 0;
};

// The draw r that makes floor(n * r) + m give `value` (the middle of its band),
// for scripting draws readably in tests: r_for(value, n, m).
inline double r_for(int value, int n, int m) {
    return (static_cast<double>(value - m) + 0.5) / static_cast<double>(n);
}

}  // namespace mz
