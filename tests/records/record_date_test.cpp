// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one date rule of "fmath.txt", by which My Progress, the teacher's report and
// the CSV all read a record's date.

#include "records/record_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace mz {
namespace {

using std::chrono::year;
using std::chrono::year_month_day;

// One row of the table: a label for failure output, the text as it would stand in a record's date
// field, and the day parse_record_date must return for it.
struct DateCase {
    const char* what;
    std::string text;
    std::optional<year_month_day> day;  // none: the game is left undated
};

// gtest finds this printer by argument-dependent lookup, since it sits in DateCase's namespace, so
// a failing row shows as its label and quoted text rather than as a dump of the struct's bytes.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.what << " \"" << c.text << "\"";
}

// An empty fixture; each of the three tables given to INSTANTIATE_TEST_SUITE_P below runs
// NamesADayOrNone once per row.
class RecordDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(RecordDate, NamesADayOrNone) {
    const DateCase& c = GetParam();
    const std::optional<year_month_day> day = parse_record_date(c.text);
    // Presence is asserted first, so a case that got a day where none was expected, or none where
    // one was, stops here before either optional is dereferenced.
    ASSERT_EQ(day.has_value(), c.day.has_value());
    if (day) {
        EXPECT_EQ(*day, *c.day);
    }
}

// Rows cover the leap rule both ways: 2024 is divisible by 4, and 2000 is divisible by 400, so
// each has a February 29. The last two rows are the ends of the range a four-digit year can hold,
// 0001 and 9999.
INSTANTIATE_TEST_SUITE_P(
    AsTheGameWritesIt, RecordDate,
    ::testing::Values(
        DateCase{"a day", "03-14-1998", year{1998} / 3 / 14},
        DateCase{"the last day of a year", "12-31-1969", year{1969} / 12 / 31},
        DateCase{"a leap day", "02-29-2024", year{2024} / 2 / 29},
        DateCase{"a leap day of a year divisible by 400", "02-29-2000", year{2000} / 2 / 29},
        DateCase{"a year before 1000, in four digits", "01-09-0999", year{999} / 1 / 9},
        DateCase{"the first day four digits hold", "01-01-0001", year{1} / 1 / 1},
        DateCase{"the last day four digits hold", "12-31-9999", year{9999} / 12 / 31}));

// A teacher mending the file by hand may drop a leading zero: read with the month
// first, as the whole file is, that still names one day.
INSTANTIATE_TEST_SUITE_P(
    HandEditedWithOneDigit, RecordDate,
    ::testing::Values(DateCase{"a one-digit month", "3-14-1998", year{1998} / 3 / 14},
                      DateCase{"a one-digit day", "03-4-2021", year{2021} / 3 / 4},
                      DateCase{"both in one digit", "3-4-2021", year{2021} / 3 / 4},
                      DateCase{"a one-digit leap day", "2-29-2024", year{2024} / 2 / 29},
                      DateCase{"a two-digit month with a one-digit day", "12-1-2024",
                               year{2024} / 12 / 1}));

// Each text here must name no day. For example, 1900 is divisible by 100 but not by 400, so it is
// a common year with no February 29, while 2000 in the first table keeps its leap day.
INSTANTIATE_TEST_SUITE_P(
    NoDay, RecordDate,
    ::testing::Values(
        DateCase{"February 29 of a common year", "02-29-2023", std::nullopt},
        DateCase{"February 29 of a century not divisible by 400", "02-29-1900", std::nullopt},
        DateCase{"one-digit February 29 of a common year", "2-29-2023", std::nullopt},
        DateCase{"February 30", "02-30-2020", std::nullopt},
        DateCase{"April 31", "04-31-2021", std::nullopt},
        DateCase{"month 13", "13-01-2021", std::nullopt},
        DateCase{"month 0", "00-10-2021", std::nullopt},
        DateCase{"one-digit month 0", "0-10-2021", std::nullopt},
        DateCase{"day 0", "03-00-2021", std::nullopt},
        DateCase{"day 32", "01-32-2021", std::nullopt},
        DateCase{"year 0", "01-01-0000", std::nullopt},
        DateCase{"all zeros", "00-00-0000", std::nullopt},
        // Another century or another layout would be a guess.
        DateCase{"a two-digit year", "03-14-98", std::nullopt},
        DateCase{"a three-digit year", "03-14-998", std::nullopt},
        DateCase{"a five-digit year", "01-01-20200", std::nullopt},
        DateCase{"a three-digit month", "003-14-1998", std::nullopt},
        DateCase{"a three-digit day", "03-014-1998", std::nullopt},
        DateCase{"year first", "2021-03-14", std::nullopt},
        DateCase{"slashes", "03/14/1998", std::nullopt},
        DateCase{"dots", "03.14.1998", std::nullopt},
        DateCase{"a blank after", "03-14-1998 ", std::nullopt},
        DateCase{"a blank before", " 03-14-1998", std::nullopt},
        DateCase{"a blank inside", "03 -14-1998", std::nullopt},
        DateCase{"a plus sign", "+3-14-1998", std::nullopt},
        DateCase{"a minus sign", "-3-14-1998", std::nullopt},
        DateCase{"a sign before the day", "03-+4-1998", std::nullopt},
        DateCase{"a letter", "0a-14-2024", std::nullopt},
        DateCase{"a Windows-1252 byte", "1\xE9-01-2020", std::nullopt},
        DateCase{"full-width digits", "\xEF\xBC\x90\xEF\xBC\x93-14-1998", std::nullopt},
        DateCase{"something after the year", "03-14-1998x", std::nullopt},
        DateCase{"no year", "03-14-", std::nullopt},
        DateCase{"no day and year", "03-14", std::nullopt},
        DateCase{"dashes only", "--", std::nullopt}, DateCase{"empty", "", std::nullopt}));

// Every day the game can write reads back as that day, and the day numbers that
// order games count the days without a gap.
TEST(RecordDateCalendar, EveryWrittenDayReadsBackAsItself) {
    // Day numbers count from 1970-01-01 as 0, so the day before it is -1. For 2000-03-01: 30 years
    // of 365 days is 10950, plus 7 leap days (1972 to 1996), plus 31 + 29 for January and February
    // 2000, gives 11017.
    EXPECT_EQ(day_number(year{1970} / 1 / 1), 0);
    EXPECT_EQ(day_number(year{1969} / 12 / 31), -1);
    EXPECT_EQ(day_number(year{2000} / 3 / 1), 11017);
    // The two ends of the range four year digits can write; the loop walks between them.
    const std::int32_t first = day_number(year{1} / 1 / 1);
    const std::int32_t last = day_number(year{9999} / 12 / 31);
    // A step of 7 keeps the run short over roughly 3.65 million days, while still landing on every
    // weekday and on every day of the month in turn. The n + 1 check covers the day after each
    // visited day as well.
    for (std::int32_t n = first; n <= last; n += 7) {
        const year_month_day day = civil_date(n);
        // ASSERT stops at the first day that goes wrong, and the streamed n names it, instead of
        // reporting hundreds of thousands of failures.
        ASSERT_TRUE(day.ok()) << n;
        ASSERT_EQ(day_number(day), n);
        ASSERT_EQ(day_number(civil_date(n + 1)), n + 1);
        // Writing a day and reading the text back must give the same day, which ties the writer
        // and the reader to one rule.
        const std::string written = format_record_date(day);
        ASSERT_EQ(parse_record_date(written), day) << written;
        // The same day, built as the clock's CivilDate. Month and day pass through unsigned
        // because chrono's month and day convert explicitly only to unsigned. Both
        // format_record_date overloads must then write the same text, and to_year_month_day must
        // return the same day.
        const CivilDate clock{static_cast<int>(day.year()),
                              static_cast<int>(static_cast<unsigned>(day.month())),
                              static_cast<int>(static_cast<unsigned>(day.day()))};
        ASSERT_EQ(format_record_date(clock), written);
        ASSERT_EQ(to_year_month_day(clock), day);
    }
}

// iso_date_text writes the year first and pads it to four digits, as in 0999. The record form puts
// the month first and pads the month and day to two digits.
TEST(RecordDateCalendar, IsoTextOfADay) {
    EXPECT_EQ(iso_date_text(year{2024} / 3 / 4), "2024-03-04");
    EXPECT_EQ(iso_date_text(year{999} / 12 / 31), "0999-12-31");
    EXPECT_EQ(format_record_date(year{2024} / 3 / 4), "03-04-2024");
}

}  // namespace
}  // namespace mz
