// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "functions/function_catalogue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "state/settings.h"
#include "support/scripted_random.h"

namespace mz {
namespace {

// Sets coef_a and coef_b and leaves divisor and sign at zero; casting each int to int16_t keeps
// the brace initialisation from being a narrowing error.
FunctionParams with_a_b(int a, int b) {
    return {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), 0, 0};
}
// Used for functions 2 and 3, which read b only; a is zero.
FunctionParams with_b(int b) {
    return with_a_b(0, b);
}
// Used for Function 4, ax², with b left at zero.
FunctionParams with_a(int a) {
    return with_a_b(a, 0);
}
// Sets divisor and sign and leaves both coefficients zero.
FunctionParams with_d_s(int d, int s) {
    return {0, 0, static_cast<std::int16_t>(d), static_cast<std::int16_t>(s)};
}
// Keeps sign at +1, not 0, when only the divisor matters, as for functions 6 and 8.
FunctionParams with_d(int d) {
    return with_d_s(d, 1);
}
// Divisor 0 with a chosen sign, for the plus-or-minus functions 5, 10, 13 and 16.
FunctionParams with_s(int s) {
    return with_d_s(0, s);
}

// ---------------------------------------------------------------- number helpers

TEST(NumberHelpers, GiveTheGamesExamples) {
    // Each row lists x with its divisor count, its largest divisor below x and its largest prime
    // at most x: for 16 these are 5 (1, 2, 4, 8, 16), 8 and 13.
    struct Case {
        int x;
        int factors;
        int largest_factor;
        int largest_prime;
    };
    const Case cases[] = {
        {2, 2, 1, 2},   {4, 3, 2, 3},   {9, 3, 3, 7},   {10, 4, 5, 7},   {12, 6, 6, 11},
        {13, 2, 1, 13}, {14, 4, 7, 13}, {16, 5, 8, 13}, {20, 6, 10, 19}, {21, 4, 7, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        EXPECT_EQ(factor_count(c.x), c.factors);
        EXPECT_EQ(largest_proper_factor(c.x), c.largest_factor);
        EXPECT_EQ(largest_prime_at_most(c.x), c.largest_prime);
    }
    // x = 1 is outside the table; only its divisor count, 1, is asserted.
    EXPECT_EQ(factor_count(1), 1);
}

// Cross-checks the three helpers against brute force across x = 2 to 21, the same range the other
// tests use.
TEST(NumberHelpers, AgreeWithTheirDefinitionsOverTheWholeDomain) {
    for (int x = 2; x <= 21; ++x) {
        SCOPED_TRACE("x = " + std::to_string(x));
        int divisors = 0;
        int largest_below_x = 0;
        // Counting every divisor up to x while keeping the latest one below x gives both expected
        // values in one pass; for x = 12 that is 6 divisors and a largest proper factor of 6.
        for (int k = 1; k <= x; ++k) {
            if (x % k == 0) {
                ++divisors;
                largest_below_x = k < x ? k : largest_below_x;
            }
        }
        EXPECT_EQ(factor_count(x), divisors);
        EXPECT_EQ(largest_proper_factor(x), largest_below_x);

        // A value with exactly two divisors is prime; requiring none of prime + 1 up to x to have
        // two shows it is the largest. For x = 16, the numbers 14, 15 and 16 fail and 13 passes.
        const int prime = largest_prime_at_most(x);
        EXPECT_LE(prime, x);
        EXPECT_EQ(factor_count(prime), 2);
        for (int between = prime + 1; between <= x; ++between) {
            EXPECT_NE(factor_count(between), 2) << between << " is a larger prime";
        }
    }
}

// Digits come back packed as a decimal integer: 8 in base 3 is 2·3 + 2, returned as 22, and x = 1
// is 1 in any base.
TEST(NumberHelpers, BaseDigitsGivesTheGamesExamples) {
    struct Case {
        int x;
        int base;
        int digits;
    };
    const Case cases[] = {
        {2, 3, 2},    {3, 3, 10},   {8, 3, 22}, {9, 3, 100}, {21, 3, 210}, {4, 4, 10},
        {16, 4, 100}, {21, 4, 111}, {4, 5, 4},  {5, 5, 10},  {21, 5, 41},  {1, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base_digits(c.x, c.base), c.digits) << c.x << " in base " << c.base;
    }
}

// Decodes each packed result by taking decimal digits from the low end and weighting them by
// rising powers of the base, then checks the sum equals x for bases 3 to 5.
TEST(NumberHelpers, BaseDigitsReadBackToX) {
    for (int base = 3; base <= 5; ++base) {
        for (int x = 1; x <= 21; ++x) {
            int rest = base_digits(x, base);
            int value = 0;
            int place = 1;
            // For base_digits(21, 5) = 41 the loop sums 1·1 + 4·5 = 21; a digit of 5 or more would
            // fail EXPECT_LT.
            while (rest > 0) {
                const int digit = rest % 10;
                EXPECT_LT(digit, base) << x << " in base " << base;
                value += digit * place;
                place *= base;
                rest /= 10;
            }
            EXPECT_EQ(value, x) << "base " << base;
        }
    }
}

// ---------------------------------------------------------------- the functions

TEST(EvaluateFunction, ComputesEveryFunctionAndItsEdgeCases) {
    // what labels the row in failure output, function_number picks the function, and y is the
    // value expected at x with those params.
    struct Case {
        const char* what;
        int function_number;
        int x;
        FunctionParams params;
        int y;
    };
    // Functions 1 to 5 are polynomials built from a, b and sign: x = 5 with b = −2 gives 25 − 10 =
    // 15 for x² + bx, and (x − 1)² at x = 1 is 0. Functions 6 to 8 use x mod d: 12 mod 6 is 0, so
    // 12 × 0 = 0.
    const Case cases[] = {
        {"ax+b", 1, 4, with_a_b(2, 3), 11},
        {"ax+b below zero", 1, 1, with_a_b(1, -5), -4},
        {"x^2+b", 2, 2, with_b(-5), -1},
        {"x^2+bx", 3, 5, with_b(-2), 15},
        {"ax^2", 4, 5, with_a(3), 75},
        {"(x+1)^2", 5, 3, with_s(1), 16},
        {"(x-1)^2 at x = 1", 5, 1, with_s(-1), 0},
        {"remainder, x below d", 6, 3, with_d(5), 3},
        {"remainder, x a multiple of d", 6, 10, with_d(5), 0},
        {"x plus remainder", 7, 7, with_d_s(4, 1), 10},
        {"x minus remainder", 7, 7, with_d_s(4, -1), 4},
        {"x plus remainder, multiple of d", 7, 10, with_d_s(5, 1), 10},
        {"x minus remainder, multiple of d", 7, 10, with_d_s(5, -1), 10},
        {"x times remainder", 8, 7, with_d(4), 21},
        {"x times remainder, multiple of d", 8, 12, with_d(6), 0},
        {"factors of 1", 9, 1, {}, 1},
        {"factors of 12", 9, 12, {}, 6},
        {"x minus factors at 1", 10, 1, with_s(-1), 0},
        {"x minus factors at 2", 10, 2, with_s(-1), 0},
        {"x plus factors", 10, 12, with_s(1), 18},
        {"x times factors", 11, 12, {}, 72},
        {"largest factor of a prime", 12, 13, {}, 1},
        {"largest factor of 20", 12, 20, {}, 10},
        {"x plus largest factor", 13, 9, with_s(1), 12},
        {"x times largest factor", 14, 21, {}, 147},
        {"largest prime of a prime", 15, 13, {}, 13},
        {"largest prime of 21", 15, 21, {}, 19},
        {"x minus largest prime of a prime", 16, 13, with_s(-1), 0},
        {"x plus largest prime", 16, 10, with_s(1), 17},
        {"x times largest prime", 17, 21, {}, 399},
        {"base three of 2", 18, 2, {}, 2},
        {"base three of 3", 18, 3, {}, 10},
        {"base three of 9", 18, 9, {}, 100},
        {"base three of 21", 18, 21, {}, 210},
        {"base four of 21", 19, 21, {}, 111},
        {"base five of 4", 20, 4, {}, 4},
        {"base five of 5", 20, 5, {}, 10},
    };
    // Factor rows: 12 has 6 divisors, so x + count is 18 and x × count is 72; 13 minus its largest
    // prime, 13, is 0, and 9 plus its largest proper factor, 3, is 12.
    for (const Case& c : cases) {
        EXPECT_EQ(evaluate_function(c.function_number, c.x, c.params), c.y) << c.what;
    }
}

// Subtracting the largest proper factor halves an even x because x/2 is its largest divisor below
// x: 14 − 7 = 7.
TEST(EvaluateFunction, XMinusLargestFactorHalvesEveryEvenX) {
    for (int x = 2; x <= 20; x += 2) {
        EXPECT_EQ(evaluate_function(13, x, with_s(-1)), x / 2) << "x = " << x;
    }
}

// key_value returns the helper value each factor or prime function is built on, checked against
// the helpers directly for every function and every x from 2 to 21.
TEST(KeyValue, IsTheNumberTheVarietyTestCompares) {
    for (int x = 2; x <= 21; ++x) {
        for (int f = 1; f <= kFunctionCount; ++f) {
            // Functions outside 9 to 17 expect 0, so the remainder, polynomial and base functions
            // give no key value.
            int expected = 0;
            if (f >= 9 && f <= 11)
                expected = factor_count(x);
            if (f >= 12 && f <= 14)
                expected = largest_proper_factor(x);
            if (f >= 15 && f <= 17)
                expected = largest_prime_at_most(x);
            EXPECT_EQ(key_value(f, x), expected) << "Function " << f << ", x = " << x;
        }
    }
}

// ---------------------------------------------------------------- texts

TEST(FormulaText, MatchesTheBoardsWordingByteForByte) {
    struct Case {
        int function_number;
        FunctionParams params;
        std::string text;
    };
    // Coefficients other than 1 print with a leading space and a 1 is dropped, so a = 2 gives "
    // 2x" and a = 1 gives "x"; a zero b removes its term, a negative b prints as " - " with its
    // magnitude, and the base functions print the base in digits.
    const Case cases[] = {
        {1, with_a_b(2, 3), "y =  2x  +  3"},
        {1, with_a_b(1, 3), "y = x  +  3"},
        {1, with_a_b(2, 0), "y =  2x "},
        {1, with_a_b(1, 0), "y = x "},
        {1, with_a_b(3, -1), "y =  3x  -  1"},
        {1, with_a_b(1, -4), "y = x  -  4"},
        {2, with_b(3), "y = x² +  3"},
        {2, with_b(0), "y = x²"},
        {2, with_b(-5), "y = x² -  5"},
        {3, with_b(4), "y = x² +  4x"},
        {3, with_b(1), "y = x² + x"},
        {3, with_b(0), "y = x²"},
        {3, with_b(-1), "y = x² - x"},
        {3, with_b(-2), "y = x² -  2x"},
        {4, with_a(3), "y =  3x²"},
        {4, with_a(1), "y = x²"},
        {5, with_s(1), "y = (x+1)²"},
        {5, with_s(-1), "y = (x - 1)²"},
        {6, with_d(4), "y = the remainder of x divided by  4"},
        {7, with_d_s(3, 1), "y = x plus the remainder of x divided by  3"},
        {7, with_d_s(6, -1), "y = x minus the remainder of x divided by  6"},
        {8, with_d(5), "y = x times the remainder of x divided by  5"},
        {9, {}, "y = The number of factors of x."},
        {10, with_s(1), "y = x plus the number of factors of x."},
        {10, with_s(-1), "y = x minus the number of factors of x."},
        {11, {}, "y = x times the number of factors of x."},
        {12, {}, "y = The largest factor of x besides itself."},
        {13, with_s(1), "y = x plus the largest factor of x besides itself."},
        {13, with_s(-1), "y = x minus the largest factor of x besides itself."},
        {14, {}, "y = x times the largest factor of x besides itself."},
        {15, {}, "y = The largest prime contained in the number."},
        {16, with_s(1), "y = x plus the largest prime contained in the number."},
        {16, with_s(-1), "y = x minus the largest prime contained in the number."},
        {17, {}, "y = x times the largest prime contained in the number."},
        {18, {}, "y = x in base 3."},
        {19, {}, "y = x in base 4."},
        {20, {}, "y = x in base 5."},
    };
    // Functions 5, 10, 13 and 16 switch wording on the sign: +1 gives "(x+1)²" or "plus", −1 gives
    // "(x - 1)²" or "minus".
    for (const Case& c : cases) {
        EXPECT_EQ(build_formula_text(c.function_number, c.params), c.text)
            << "Function " << c.function_number;
    }
}

// The formula text is passed in already built; the hint either prefixes it with "Hint: " or
// replaces it with the family wording, chosen by function and level code.
TEST(HintText, GivesTheExactFormulaEarlyAndInPracticeAndTheFamilyLater) {
    struct Case {
        int function_number;
        int level_code;
        std::string formula;
        std::string hint;
    };
    const std::string quadratic = "Hint:   y = ax²+ bx + c; a, b, and c are integers.";
    // In these rows every negative level code gives the exact formula. At positive levels Function
    // 1 is exact only at Level 1, functions 2 to 5 stay exact through Level 5 and switch to the
    // family at Level 6, and functions 6 to 20 give their family; rows with an empty formula show
    // the family hint does not read it.
    const Case cases[] = {
        {1, 1, "y =  2x ", "Hint: y =  2x "},
        {1, 1, "y =  2x  +  3", "Hint: y =  2x  +  3"},
        {1, 2, "y =  2x  +  3", "Hint:   y = ax + b, a and b are integers."},
        {1, 20, "y = x ", "Hint:   y = ax + b, a and b are integers."},
        {1, -1, "y = x  -  4", "Hint: y = x  -  4"},
        {2, 5, "y = x² +  3", "Hint: y = x² +  3"},
        {2, 6, "y = x² +  3", quadratic},
        {2, -21, "y = x² +  3", "Hint: y = x² +  3"},
        {3, 3, "y = x² -  2x", "Hint: y = x² -  2x"},
        {3, 6, "y = x² -  2x", quadratic},
        {4, 19, "y =  3x²", quadratic},
        {4, -4, "y =  3x²", "Hint: y =  3x²"},
        {5, 5, "y = (x+1)²", "Hint: y = (x+1)²"},
        {5, 6, "y = (x+1)²", "Hint:   y = (x + 1)², or y = (x - 1)²"},
        {6, 6, "y = the remainder of x divided by  4", "Hint:   functions using remainders."},
        {7, 8, "", "Hint:   functions using remainders."},
        {8, -22, "y = x times the remainder of x divided by  5",
         "Hint: y = x times the remainder of x divided by  5"},
        {9, 9, "", "Hint:   functions using the number of factors of x."},
        {11, 20, "", "Hint:   functions using the number of factors of x."},
        {12, 12, "", "Hint:   functions using the largest factor of x besides itself."},
        {14, 20, "", "Hint:   functions using the largest factor of x besides itself."},
        {15, 15, "", "Hint:   functions using the largest prime contained in x."},
        {17, 20, "", "Hint:   functions using the largest prime contained in x."},
        {18, 18, "", "Hint:   y is x expressed in base 3, 4 or 5."},
        {20, 20, "", "Hint:   y is x expressed in base 3, 4 or 5."},
        {19, -26, "y = x in base 4.", "Hint: y = x in base 4."},
        {16, -16, "y = x minus the largest prime contained in the number.",
         "Hint: y = x minus the largest prime contained in the number."},
        // A level code no menu gives (a damaged data file) is played as Level 1.
        {1, 0, "y =  2x ", "Hint: y =  2x "},
        {1, 99, "y =  2x ", "Hint: y =  2x "},
    };
    // Failures report both the function number and the level code, since the same function yields
    // different hints by level.
    for (const Case& c : cases) {
        EXPECT_EQ(build_hint_text(c.function_number, c.level_code, c.formula), c.hint)
            << "Function " << c.function_number << " at level code " << c.level_code;
    }
}

// Every item of the Level submenus and of the Hint Delay menu, byte for byte: each
// written alike, its number in digits (the menu adds the keys).
TEST(Captions, MatchTheMenusByteForByte) {
    // item names the menu entry in failure output, shown holds what the code gives and designed
    // the exact expected caption.
    struct Caption {
        const char* item;
        std::string_view shown;
        std::string_view designed;
    };
    // Twenty function captions, six group captions, twenty level captions and thirteen Hint Delay
    // items: twelve delays from 5 to 60 seconds in steps of 5, then No Hint.
    const Caption captions[] = {
        {"Function 1", function_caption(1), "Function 1 - ax + b"},
        {"Function 2", function_caption(2), "Function 2 - x² + b"},
        {"Function 3", function_caption(3), "Function 3 - x² + bx"},
        {"Function 4", function_caption(4), "Function 4 - ax²"},
        {"Function 5", function_caption(5), "Function 5 - (x - 1)² or (x + 1)²"},
        {"Function 6", function_caption(6),
         "Function 6 - the remainder of x divided by 3, 4, 5 or 6"},
        {"Function 7", function_caption(7),
         "Function 7 - x plus or minus the remainder of x divided by 3, 4, 5 or 6"},
        {"Function 8", function_caption(8),
         "Function 8 - x times the remainder of x divided by 3, 4, 5 or 6"},
        {"Function 9", function_caption(9), "Function 9 - the number of factors (divisors) of x"},
        {"Function 10", function_caption(10),
         "Function 10 - x plus or minus the number of factors of x"},
        {"Function 11", function_caption(11), "Function 11 - x times the number of factors of x"},
        {"Function 12", function_caption(12),
         "Function 12 - the largest factor of x besides itself"},
        {"Function 13", function_caption(13),
         "Function 13 - x plus or minus the largest factor of x besides itself"},
        {"Function 14", function_caption(14),
         "Function 14 - x times the largest factor of x besides itself"},
        {"Function 15", function_caption(15),
         "Function 15 - the largest prime contained in the number"},
        {"Function 16", function_caption(16),
         "Function 16 - x plus or minus the largest prime contained in the number"},
        {"Function 17", function_caption(17),
         "Function 17 - x times the largest prime contained in the number"},
        {"Function 18", function_caption(18), "Function 18 - x in base 3"},
        {"Function 19", function_caption(19), "Function 19 - x in base 4"},
        {"Function 20", function_caption(20), "Function 20 - x in base 5"},
        {"Group 1", group_caption(1), "Function Group 1 - ax² + bx + c; a, b and c are integers"},
        {"Group 2", group_caption(2), "Function Group 2 - functions using remainders"},
        {"Group 3", group_caption(3),
         "Function Group 3 - functions using the number of factors of x"},
        {"Group 4", group_caption(4),
         "Function Group 4 - functions using the largest factor of x besides itself"},
        {"Group 5", group_caption(5),
         "Function Group 5 - functions using the largest prime contained in x"},
        {"Group 6", group_caption(6), "Function Group 6 - y is x expressed in base 3, 4 or 5"},
        {"Level 1", level_caption(1), "Level 1 - the function ax + b"},
        {"Level 2", level_caption(2), "Level 2 - either of 2 functions"},
        {"Level 3", level_caption(3), "Level 3 - any one of 3 functions"},
        {"Level 4", level_caption(4), "Level 4 - any one of 4 functions"},
        {"Level 5", level_caption(5), "Level 5 - any one of 5 functions"},
        {"Level 6", level_caption(6), "Level 6 - any one of 6 functions"},
        {"Level 7", level_caption(7), "Level 7 - any one of 7 functions"},
        {"Level 8", level_caption(8), "Level 8 - any one of 8 functions"},
        {"Level 9", level_caption(9), "Level 9 - any one of 9 functions"},
        {"Level 10", level_caption(10), "Level 10 - any one of 10 functions"},
        {"Level 11", level_caption(11), "Level 11 - any one of 11 functions"},
        {"Level 12", level_caption(12), "Level 12 - any one of 12 functions"},
        {"Level 13", level_caption(13), "Level 13 - any one of 13 functions"},
        {"Level 14", level_caption(14), "Level 14 - any one of 14 functions"},
        {"Level 15", level_caption(15), "Level 15 - any one of 15 functions"},
        {"Level 16", level_caption(16), "Level 16 - any one of 16 functions"},
        {"Level 17", level_caption(17), "Level 17 - any one of 17 functions"},
        {"Level 18", level_caption(18), "Level 18 - any one of 18 functions"},
        {"Level 19", level_caption(19), "Level 19 - any one of 19 functions"},
        {"Level 20", level_caption(20), "Level 20 - any one of 20 functions"},
        {"Hint Delay item 0", kHintDelayCaptions[0], "5 Seconds"},
        {"Hint Delay item 1", kHintDelayCaptions[1], "10 Seconds"},
        {"Hint Delay item 2", kHintDelayCaptions[2], "15 Seconds"},
        {"Hint Delay item 3", kHintDelayCaptions[3], "20 Seconds"},
        {"Hint Delay item 4", kHintDelayCaptions[4], "25 Seconds"},
        {"Hint Delay item 5", kHintDelayCaptions[5], "30 Seconds"},
        {"Hint Delay item 6", kHintDelayCaptions[6], "35 Seconds"},
        {"Hint Delay item 7", kHintDelayCaptions[7], "40 Seconds"},
        {"Hint Delay item 8", kHintDelayCaptions[8], "45 Seconds"},
        {"Hint Delay item 9", kHintDelayCaptions[9], "50 Seconds"},
        {"Hint Delay item 10", kHintDelayCaptions[10], "55 Seconds"},
        {"Hint Delay item 11", kHintDelayCaptions[11], "60 Seconds"},
        {"Hint Delay item 12", kHintDelayCaptions[12], "No Hint"},
    };
    // 20 + 6 + 20 + 13 = 59, so this count confirms no menu item was left out of the table.
    EXPECT_EQ(std::size(captions), 59U);
    for (const Caption& c : captions) {
        EXPECT_EQ(c.shown, c.designed) << c.item;
    }
    // Numbers just past each range give an empty caption rather than a neighbouring one.
    EXPECT_EQ(function_caption(0), "");
    EXPECT_EQ(function_caption(21), "");
    EXPECT_EQ(group_caption(7), "");
    EXPECT_EQ(level_caption(21), "");
}

// ---------------------------------------------------------------- levels and groups

TEST(FunctionsForLevel, FollowsLevelsPracticeAndGroups) {
    struct Case {
        int level_code;
        std::vector<int> functions;
    };
    // Codes 1 to 20 play functions 1 up to the level, −1 to −20 practise that single function, and
    // −21 to −26 practise groups 1 to 6; −25, for example, gives group 5, functions 15 to 17.
    const Case cases[] = {
        {1, {1}},
        {2, {1, 2}},
        {5, {1, 2, 3, 4, 5}},
        {-1, {1}},
        {-13, {13}},
        {-20, {20}},
        {-21, {2, 3, 4, 5}},
        {-22, {6, 7, 8}},
        {-23, {9, 10, 11}},
        {-24, {12, 13, 14}},
        {-25, {15, 16, 17}},
        {-26, {18, 19, 20}},
        // Codes no menu gives are played as Level 1.
        {0, {1}},
        {21, {1}},
        {-27, {1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(functions_for_level(c.level_code), c.functions) << "level code " << c.level_code;
    }
    // ASSERT_EQ stops the test on a wrong size, so back() is not read from a list of the wrong
    // length; each level n must then end with function n.
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::vector<int> functions = functions_for_level(level);
        ASSERT_EQ(functions.size(), static_cast<std::size_t>(level));
        EXPECT_EQ(functions.back(), level);
    }
}

// Builds each group's members from function_group_of and checks practice code −20 − group gives
// exactly them, so group 6 is code −26.
TEST(FunctionsForLevel, GroupPracticeUsesExactlyTheGroupsMembers) {
    for (int group = 1; group <= kGroupCount; ++group) {
        std::vector<int> members;
        for (int f = 1; f <= kFunctionCount; ++f) {
            if (function_group_of(f) == group)
                members.push_back(f);
        }
        EXPECT_EQ(functions_for_level(-20 - group), members) << "group " << group;
    }
    // Function 1 has group 0, so it belongs to no group and group 1's practice list begins at
    // Function 2.
    EXPECT_EQ(function_group_of(1), 0);
}

// ---------------------------------------------------------------- parameters

TEST(DrawParameters, DrawsAThenBThenDThenSFromTheirRanges) {
    struct Case {
        const char* what;
        int function_number;
        int level_code;
        bool tutorial;
        // One value serves all four draws, so each row shows every parameter at the same point of
        // its range.
        double r;  // every one of the four draws
        FunctionParams expected;
    };
    // kLow gives each range's lowest value and kHigh, just under 1, its highest, as the first two
    // rows show.
    constexpr double kLow = 0.0;
    constexpr double kHigh = 0.999;
    // Ranges are a 1–3, b −5–4, divisor 3–6 and sign −1 or +1; Function 1 at Levels 1 and 2, in
    // practice or with an unknown code narrows a to 1–2 and b to −1–3. At r = 0.5 the values 2, 0,
    // 5 fit index floor(r × size) of each range. Tutorial fixes a = 2 and b = 0 but still draws
    // divisor and sign.
    const Case cases[] = {
        {"lowest", 4, 7, false, kLow, {1, -5, 3, -1}},
        {"highest", 4, 7, false, kHigh, {3, 4, 6, 1}},
        {"Function 1 at Level 3: full ranges", 1, 3, false, kHigh, {3, 4, 6, 1}},
        {"Function 1 at Level 1: narrow, lowest", 1, 1, false, kLow, {1, -1, 3, -1}},
        {"Function 1 at Level 2: narrow, highest", 1, 2, false, kHigh, {2, 3, 6, 1}},
        {"Function 1 practice: narrow", 1, -1, false, kHigh, {2, 3, 6, 1}},
        {"a damaged level code plays as Level 1", 1, 40, false, kHigh, {2, 3, 6, 1}},
        {"Function 2 at Level 2: a and b not narrowed", 2, 2, false, kHigh, {3, 4, 6, 1}},
        {"sign: the lower half gives -1", 5, -5, false, 0.49, {2, -1, 4, -1}},
        {"sign: the upper half gives +1", 5, -5, false, 0.5, {2, 0, 5, 1}},
        {"tutorial overrides a and b only", 1, 1, true, kLow, {2, 0, 3, -1}},
    };
    // A fresh ScriptedRandom per case holds exactly four values; remaining() reaching 0 shows each
    // row took all four, even for functions that read neither divisor nor sign.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random({c.r, c.r, c.r, c.r});
        const FunctionParams p =
            draw_parameters(c.function_number, c.level_code, c.tutorial, random);
        EXPECT_EQ(p.coef_a, c.expected.coef_a);
        EXPECT_EQ(p.coef_b, c.expected.coef_b);
        EXPECT_EQ(p.divisor, c.expected.divisor);
        EXPECT_EQ(p.sign, c.expected.sign);
        EXPECT_EQ(random.remaining(), 0U) << "all four parameters are drawn for every problem";
    }
}

// Each of the four draws is built to give a different value, so taking them out of order would put
// a value in the wrong field: Function 7 at Level 9 must get a = 2, b = −3, divisor 5 and sign −1.
TEST(DrawParameters, TakesTheDrawsInTheOrderABDS) {
    // Distinct draws show which draw fed which parameter.
    ScriptedRandom random({r_for(2, 3, 1), r_for(-3, 10, -5), r_for(5, 4, 3), r_for(0, 2, 0)});
    const FunctionParams p = draw_parameters(7, 9, false, random);
    EXPECT_EQ(p.coef_a, 2);
    EXPECT_EQ(p.coef_b, -3);
    EXPECT_EQ(p.divisor, 5);
    EXPECT_EQ(p.sign, -1);
}

}  // namespace
}  // namespace mz
