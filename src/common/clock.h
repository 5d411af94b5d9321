// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace mz {

// A calendar day, for the date written with each finished game.
struct CivilDate {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// Where the game reads time. now() is monotonic seconds with fractions: it never
// jumps back, so a problem that spans midnight (or a change of the system time)
// keeps its time bonus, hint and time-trial clock right.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
    virtual CivilDate today() const = 0;
};

// The real clock: steady_clock for elapsed times, the local calendar for dates.
class SystemClock final : public Clock {
  public:
    double now() const override;
    CivilDate today() const override;
};

}  // namespace mz
