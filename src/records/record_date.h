// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calendar of "fmath.txt": how a finished game's date is written, and the one
// rule by which every view (My Progress, the teacher's report, the CSV) reads a
// date back as a day. Plain text rules on std::chrono's Gregorian calendar.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/clock.h"

namespace mz {

// "MM-DD-YYYY": the month and the day in two digits, the year in four, as the game
// writes every record ("03-14-1998").
std::string format_record_date(const CivilDate& date);
std::string format_record_date(std::chrono::year_month_day date);

// The day a record's date names, or none.
//
// A date is the month, the day and the year, in that order, joined by "-": the
// month and the day in one or two digits, the year in exactly four (0001 to 9999),
// and nothing else: no blanks, no signs, no other separator. It must be a day of
// the Gregorian calendar (02-29 only in a leap year).
//
// Why one or two digits: the game writes "03-14-1998", but a teacher mending the
// file by hand may well write "3-14-1998", and read with the month first (the only
// order the file has) that names the same day. A two-digit year ("03-14-98") could
// be any century, and "03/14/1998" or "1998-03-14" are other layouts, so those
// leave the game undated rather than guessed at: it still counts everywhere, it
// only has no place on a time axis and no first or last date.
std::optional<std::chrono::year_month_day> parse_record_date(std::string_view text);

// "YYYY-MM-DD", how the report and the CSV give a day.
std::string iso_date_text(std::chrono::year_month_day date);

// A day as the number of days since 01-01-1970 (negative before it), the number
// My Progress and the report order games by; and the day of such a number.
std::int32_t day_number(std::chrono::year_month_day date);
std::chrono::year_month_day civil_date(std::int32_t day_number);

// The clock's day in the calendar's own type.
std::chrono::year_month_day to_year_month_day(const CivilDate& date);

}  // namespace mz
