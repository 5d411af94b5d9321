// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/clock.h"
#include "common/number_text.h"
#include "common/random.h"
#include "common/rounding.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"

namespace mz {
namespace {

// number_text puts a blank before zero and positive numbers and a minus before negative ones, so
// the sign always takes one character; the last check shows the doubled blank this leaves inside
// "Problem  3 of 10".
TEST(NumberText, BlankBeforeZeroAndPositiveMinusBeforeNegative) {
    EXPECT_EQ(number_text(3), " 3");
    EXPECT_EQ(number_text(0), " 0");
    EXPECT_EQ(number_text(1250), " 1250");
    EXPECT_EQ(number_text(-7), "-7");
    EXPECT_EQ("Problem " + number_text(3) + " of 10", "Problem  3 of 10");
}

// Only exact halves go to the even neighbour (22.5 to 22, 27.5 to 28, -3.5 to -4); other values
// round to the nearest whole number, so -0.4 gives 0.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        long long expected;
    };
    const Case cases[] = {
        {27.5, 28}, {22.5, 22}, {12.5, 12}, {0.5, 0},  {1.5, 2},       {-2.5, -2},
        {-3.5, -4}, {2.4, 2},   {2.6, 3},   {-0.4, 0}, {1004.5, 1004}, {1005.5, 1006},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round_half_even(c.value), c.expected) << c.value;
    }
}

TEST(RoundHalfEven, ExactRatiosNeverSlipOffATie) {
    // 32.5 written as 65/2 must round to 32, as 0.05 * 25 in doubles might not.
    struct Case {
        long long num, den, expected;
    };
    // Each ratio is num/den: 65/2 is 32.5 and gives 32, -15/10 is -1.5 and gives -2, 25/10 is 2.5
    // and gives 2, while 231/10 is 23.1 and simply rounds down to 23.
    const Case cases[] = {
        {65, 2, 32},   {55, 2, 28},     {45, 2, 22}, {-45, 2, -22}, {-55, 2, -28},
        {231, 10, 23}, {-231, 10, -23}, {7, 1, 7},   {-15, 10, -2}, {25, 10, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round_half_even_ratio(c.num, c.den), c.expected) << c.num << "/" << c.den;
    }
}

// Values outside -32768 to 32767 become the nearest end of that range; values inside it pass
// through unchanged.
TEST(Saturate, ClampsToSixteenBitsInsteadOfWrapping) {
    EXPECT_EQ(saturate_int16(32767), 32767);
    EXPECT_EQ(saturate_int16(40000), 32767);
    EXPECT_EQ(saturate_int16(-40000), -32768);
    EXPECT_EQ(saturate_int16(-5), -5);
}

// draw(5, -1) yields five values from -1 to 3, so v + 1 indexes counts 0 to 4; 50000 draws over
// five values expect about 10000 each, and 500 allows for sampling spread.
TEST(Random, DrawCoversExactlyItsRangeEvenly) {
    SystemRandom random(42);
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 50000; ++i) {
        const int v = random.draw(5, -1);  // -1 .. 3
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 3);
        ++counts.at(static_cast<std::size_t>(v + 1));
    }
    for (int c : counts) {
        EXPECT_NEAR(c, 10000, 500);
    }
}

TEST(Random, DrawNeverReachesTheTopEvenForTheLargestDraw) {
    // A script of 0.0 gives the bottom of the range; values just under 1.0, up to the largest
    // double below 1.0, give the top value (6 or 20) and never one past it.
    ScriptedRandom random({0.0, 0.999999999999, 1.0 - 0x1.0p-53});
    EXPECT_EQ(random.draw(6, 1), 1);
    EXPECT_EQ(random.draw(6, 1), 6);
    EXPECT_EQ(random.draw(20, 1), 20);
}

TEST(Random, ReseedsInQuickSuccessionGiveDifferentSequences) {
    // Ten re-seeds within a microsecond must not repeat: each attempt of the
    // generator re-seeds, and identical attempts would make the retries useless.
    SystemRandom random;
    // The set keeps only distinct three-value sequences, so a size of 10 means no two re-seeds
    // started alike.
    std::set<std::vector<double>> sequences;
    for (int i = 0; i < 10; ++i) {
        random.reseed();
        sequences.insert({random.next(), random.next(), random.next()});
    }
    EXPECT_EQ(sequences.size(), 10U);
}

// The script is returned in order; once it runs out, next throws std::out_of_range unless a
// fallback value was given, which is then returned on every later call. reseed is only counted.
TEST(Random, ScriptedDrawsFollowTheScriptThenTheFallbackOrThrow) {
    ScriptedRandom scripted({0.1, 0.2});
    scripted.reseed();
    EXPECT_DOUBLE_EQ(scripted.next(), 0.1);
    EXPECT_DOUBLE_EQ(scripted.next(), 0.2);
    EXPECT_THROW(scripted.next(), std::out_of_range);
    EXPECT_EQ(scripted.reseeds(), 1);

    ScriptedRandom with_fallback({0.3}, 0.5);
    EXPECT_DOUBLE_EQ(with_fallback.next(), 0.3);
    EXPECT_DOUBLE_EQ(with_fallback.next(), 0.5);
    EXPECT_DOUBLE_EQ(with_fallback.next(), 0.5);

    // r_for(v, 6, 1) gives the script value that makes draw(6, 1) return v, checked here for every
    // face from 1 to 6.
    for (int v = 1; v <= 6; ++v) {
        ScriptedRandom r({r_for(v, 6, 1)});
        EXPECT_EQ(r.draw(6, 1), v);
    }
}

// Two reads of the system clock must not go backwards, and today's date must fall in a plausible
// range; the fake clock changes only through advance.
TEST(Clock, SystemClockIsMonotonicAndFakeClockMovesOnlyWhenTold) {
    SystemClock system;
    const double a = system.now();
    const double b = system.now();
    EXPECT_LE(a, b);
    const CivilDate today = system.today();
    EXPECT_GE(today.year, 2000);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);

    FakeClock fake(10.0);
    EXPECT_DOUBLE_EQ(fake.now(), 10.0);
    fake.advance(0.25);
    EXPECT_DOUBLE_EQ(fake.now(), 10.25);
}

}  // namespace
}  // namespace mz
