// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/clock.h"

namespace mz {

// A clock for tests: it stands still until advanced.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(double start = 1000.0, CivilDate date = {1998, 3, 14})
        : now_(start), date_(date) {}
    double now() const override { return now_; }
    CivilDate today() const override { return date_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }
    void set_date(CivilDate date) { date_ = date; }

  private:
    double now_;
    CivilDate date_;
};

}  // namespace mz
