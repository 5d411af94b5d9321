// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_date.h"

#include <algorithm>
#include <cstdio>

namespace mz {

namespace {

// Reads `min_digits` to `max_digits` decimal digits at `pos` (and moves past them).
bool read_digits(std::string_view text, std::size_t& pos, std::size_t min_digits,
                 std::size_t max_digits, unsigned& value) {
    std::size_t count = 0;
    value = 0;
    while (pos < text.size() && count < max_digits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + static_cast<unsigned>(text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= min_digits;
}

bool read_dash(std::string_view text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] != '-')
        return false;
    ++pos;
    return true;
}

}  // namespace

std::string format_record_date(const CivilDate& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
    return text;
}

std::string format_record_date(std::chrono::year_month_day date) {
    return format_record_date(CivilDate{static_cast<int>(date.year()),
                                        static_cast<int>(static_cast<unsigned>(date.month())),
                                        static_cast<int>(static_cast<unsigned>(date.day()))});
}

std::optional<std::chrono::year_month_day> parse_record_date(std::string_view text) {
    unsigned month = 0;
    unsigned day = 0;
    unsigned year = 0;
    const auto digit = [&](std::size_t i) { return static_cast<unsigned>(text[i] - '0'); };
    // As the game writes it, "MM-DD-YYYY", the layout of nearly every record: read
    // at once (one test for all eight digits), the same as below.
    if (text.size() == 10 && text[2] == '-' && text[5] == '-' &&
        std::max({digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(8),
                  digit(9)}) <= 9) {
        month = digit(0) * 10 + digit(1);
        day = digit(3) * 10 + digit(4);
        year = ((digit(6) * 10 + digit(7)) * 10 + digit(8)) * 10 + digit(9);
    } else {
        std::size_t pos = 0;
        // After at most two digits a third one is not part of the month or the
        // day: the dash check that follows refuses it.
        if (!read_digits(text, pos, 1, 2, month) || !read_dash(text, pos) ||
            !read_digits(text, pos, 1, 2, day) || !read_dash(text, pos) ||
            !read_digits(text, pos, 4, 4, year) || pos != text.size()) {
            return std::nullopt;
        }
    }
    if (year == 0)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(year)},
                                           std::chrono::month{month}, std::chrono::day{day}};
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string iso_date_text(std::chrono::year_month_day date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::int32_t day_number(std::chrono::year_month_day date) {
    return static_cast<std::int32_t>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::chrono::year_month_day civil_date(std::int32_t day_number) {
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(day_number)));
}

std::chrono::year_month_day to_year_month_day(const CivilDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

}  // namespace mz
