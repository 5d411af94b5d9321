/*
 * Checks the function catalogue's number helpers, the twenty numbered functions, their formula,
 * hint and caption texts, the level-to-function tables and the parameter draw, mostly against
 * const tables of expected values. Small builders fill a FunctionParams in field order coef_a,
 * coef_b, divisor, sign, so each case sets only the fields its function reads. Table tests loop
 * over an array of Case structs and tag each failure with the row's label, x or function number.
 * The draw tests feed a ScriptedRandom fixed values so the drawn parameters are predictable and
 * the number of draws can be counted.
 */
#include "engine/function_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mz {
namespace {

// Sets coef_a and coef_b and leaves divisor and sign at zero; the int16_t casts are needed because
// converting a plain int argument inside a brace list would otherwise be a narrowing error.
FunctionParams with_a_b(int a, int b) {
    return {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), 0, 0};
}
// Used for functions 2 and 3, whose values read b alone, so a stays zero.
FunctionParams with_b(int b) {
    return with_a_b(0, b);
}
// Used for Function 4, ax², with b left at zero.
FunctionParams with_a(int a) {
    return with_a_b(a, 0);
}
// Sets divisor and sign and zeroes both coefficients, for the remainder and plus-or-minus
// functions.
FunctionParams with_d_s(int d, int s) {
    return {0, 0, static_cast<std::int16_t>(d), static_cast<std::int16_t>(s)};
}
// Sign is fixed at +1 rather than 0 when a case only cares about the divisor.
FunctionParams with_d(int d) {
    return with_d_s(d, 1);
}
// Divisor stays 0; used for functions 5, 10, 13 and 16, whose value and text depend on the sign.
FunctionParams with_s(int s) {
    return with_d_s(0, s);
}

// ---------------------------------------------------------------- number helpers

TEST(NumberHelpers, GiveTheGamesExamples) {
    // One row per x: its divisor count, its largest divisor below itself and the largest prime not
    // above it. For x = 9 that is 3 (1, 3 and 9), 3 and 7.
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
    // SCOPED_TRACE adds x to every failure inside the loop, so a wrong helper value points at its
    // row.
    for (const Case& c : cases) {
        SCOPED_TRACE("x = " + std::to_string(c.x));
        EXPECT_EQ(factor_count(c.x), c.factors);
        EXPECT_EQ(largest_proper_factor(c.x), c.largest_factor);
        EXPECT_EQ(largest_prime_at_most(c.x), c.largest_prime);
    }
    // x = 1 is kept out of the table; only its divisor count, the single divisor 1, is asserted.
    EXPECT_EQ(factor_count(1), 1);
}

// Rebuilds each helper's value by brute force for every x from 2 to 21 and compares it with the
// helper.
TEST(NumberHelpers, AgreeWithTheirDefinitionsOverTheWholeDomain) {
    for (int x = 2; x <= 21; ++x) {
        SCOPED_TRACE("x = " + std::to_string(x));
        int divisors = 0;
        int largest_below_x = 0;
        // Trial-divides by every k up to x; since k only rises, the last divisor below x is the
        // largest proper factor. For x = 20 the divisors are 1, 2, 4, 5, 10 and 20, giving 6 and
        // 10.
        for (int k = 1; k <= x; ++k) {
            if (x % k == 0) {
                ++divisors;
                largest_below_x = k < x ? k : largest_below_x;
            }
        }
        EXPECT_EQ(factor_count(x), divisors);
        EXPECT_EQ(largest_proper_factor(x), largest_below_x);

        // The returned value is confirmed prime by having exactly two divisors, and no number
        // between it and x may have two, so no larger prime was skipped. For x = 21, 20 and 21
        // both fail the test, leaving 19.
        const int prime = largest_prime_at_most(x);
        EXPECT_LE(prime, x);
        EXPECT_EQ(factor_count(prime), 2);
        for (int between = prime + 1; between <= x; ++between) {
            EXPECT_NE(factor_count(between), 2) << between << " is a larger prime";
        }
    }
}

// base_digits returns the base-b digits packed into a decimal int, so 21 in base 3 (2·9 + 1·3 + 0)
// comes back as 210.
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

// Reads each packed result back by peeling decimal digits from the right and weighting them by
// rising powers of the base; each digit must also be below the base.
TEST(NumberHelpers, BaseDigitsReadBackToX) {
    for (int base = 3; base <= 5; ++base) {
        for (int x = 1; x <= 21; ++x) {
            int rest = base_digits(x, base);
            int value = 0;
            int place = 1;
            // For base_digits(21, 4) = 111 the loop sums 1·1 + 1·4 + 1·16 = 21, and stops once the
            // remaining digits reach zero.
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
    // function_number picks one of the twenty functions, params carries only the fields it reads,
    // and y is the expected value for that x.
    struct Case {
        const char* what;
        int function_number;
        int x;
        FunctionParams params;
        int y;
    };
    // Rows pair a plain case with an edge case. Function 1 with a = 2, b = 3 at x = 4 gives 11.
    // Function 7 adds or subtracts x mod d by sign: 7 mod 4 is 3, so 10 and 4; at a multiple of d
    // the remainder is 0 and both signs give x.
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
    // Function 10 with sign −1 at x = 2 gives 2 − 2 = 0 and Function 17 at 21 gives 21 × 19 = 399;
    // each mismatch prints the row's label.
    for (const Case& c : cases) {
        EXPECT_EQ(evaluate_function(c.function_number, c.x, c.params), c.y) << c.what;
    }
}

// Function 13 with sign −1 subtracts the largest proper factor, which for an even x is x/2, so the
// result is x/2: 20 − 10 = 10.
TEST(EvaluateFunction, XMinusLargestFactorHalvesEveryEvenX) {
    for (int x = 2; x <= 20; x += 2) {
        EXPECT_EQ(evaluate_function(13, x, with_s(-1)), x / 2) << "x = " << x;
    }
}

// key_value gives the helper value behind functions 9 to 17: the divisor count for 9–11, the
// largest proper factor for 12–14, the largest prime for 15–17, and 0 for every other function,
// for each x from 2 to 21.
TEST(KeyValue, IsTheNumberTheVarietyTestCompares) {
    for (int x = 2; x <= 21; ++x) {
        for (int f = 1; f <= kFunctionCount; ++f) {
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
    // Rows pin exact spacing: a coefficient other than 1 prints with a leading space, a
    // coefficient of 1 is dropped, a zero b drops its term, and a negative b prints as " - " with
    // its magnitude, so a = 3, b = −1 gives "y =  3x  -  1". Function 3's bx term shows a b of ±1
    // as plain x.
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
        {18, {}, "y = x in base three."},
        {19, {}, "y = x in base four."},
        {20, {}, "y = x in base five."},
    };
    // Functions 9 to 20 use empty params except 10, 13 and 16, whose text switches between plus
    // and minus on the sign.
    for (const Case& c : cases) {
        EXPECT_EQ(build_formula_text(c.function_number, c.params), c.text)
            << "Function " << c.function_number;
    }
}

// build_hint_text takes the formula text already built and either prefixes it with "Hint: " or
// replaces it with the wording for the function's family, depending on the function and level
// code.
TEST(HintText, GivesTheExactFormulaEarlyAndInPracticeAndTheFamilyLater) {
    struct Case {
        int function_number;
        int level_code;
        std::string formula;
        std::string hint;
    };
    const std::string quadratic = "Hint:   y = ax²+ bx + c; a, b, and c are integers.";
    // In these rows any negative level code gives the exact formula; at positive levels Function 1
    // is exact only at Level 1, functions 2 to 5 are exact through Level 5 and give the family
    // from Level 6, and functions 6 to 20 give their family. An empty formula shows the family
    // hint ignores it.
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
        {18, 18, "", "Hint:   y is x expressed in base three, four, or five."},
        {20, 20, "", "Hint:   y is x expressed in base three, four, or five."},
        {19, -26, "y = x in base four.", "Hint: y = x in base four."},
        {16, -16, "y = x minus the largest prime contained in the number.",
         "Hint: y = x minus the largest prime contained in the number."},
        // A level code no menu gives (a damaged data file) is played as Level 1.
        {1, 0, "y =  2x ", "Hint: y =  2x "},
        {1, 99, "y =  2x ", "Hint: y =  2x "},
    };
    // Failures report both the function number and the level code, since one function gives
    // different hints at different levels.
    for (const Case& c : cases) {
        EXPECT_EQ(build_hint_text(c.function_number, c.level_code, c.formula), c.hint)
            << "Function " << c.function_number << " at level code " << c.level_code;
    }
}

// Spot-checks menu captions for exact spacing, then the numbered prefix of every function caption,
// the regular wording of levels 12 to 20, and empty strings for numbers out of range.
TEST(Captions, MatchTheMenusByteForByte) {
    EXPECT_EQ(function_caption(1), "Function 1      ax+ b");
    EXPECT_EQ(function_caption(4), "Function 4      ax² ");
    EXPECT_EQ(function_caption(6),
              "Function 6     The remainder of x divided by one of 3,4,5, or 6");
    EXPECT_EQ(function_caption(13),
              "Function 13    x plus or minus the largest factor of x besides itself");
    EXPECT_EQ(function_caption(20), "Function 20   x in base 5");
    EXPECT_EQ(group_caption(1), "Function Group 1   ax² + bx + c; a, b, and c are integers");
    EXPECT_EQ(group_caption(6), "Function Group 6   y is x expressed in base three, four, or five");
    // Levels 1 to 11 spell their number in words and their wording differs, such as Level 6 having
    // no space before its dash, so each is checked on its own; from 12 on the number appears in
    // digits.
    EXPECT_EQ(level_caption(1), "level one - function  ax+b");
    EXPECT_EQ(level_caption(2), "level two - either of two functions");
    EXPECT_EQ(level_caption(6), "level six- any one of six functions");
    EXPECT_EQ(level_caption(9), "level nine - any one of nine functions");
    EXPECT_EQ(level_caption(11), "level eleven - any one of eleven functions");
    EXPECT_EQ(level_caption(12), "level 12 - any one of 12 functions");
    EXPECT_EQ(level_caption(20), "level 20 - any one of 20 functions");

    // The trailing space in the prefix keeps "Function 1 " from matching the start of "Function
    // 10".
    for (int n = 1; n <= kFunctionCount; ++n) {
        const std::string prefix = "Function " + std::to_string(n) + " ";
        EXPECT_EQ(function_caption(n).substr(0, prefix.size()), prefix);
    }
    for (int level = 12; level <= kLevelCount; ++level) {
        const std::string n = std::to_string(level);
        EXPECT_EQ(level_caption(level), "level " + n + " - any one of " + n + " functions");
    }
    // Numbers just outside each range give an empty string rather than a neighbouring caption.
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
    // −21 to −26 practise groups 1 to 6; for example −22 gives group 2, functions 6 to 8.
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
    // ASSERT_EQ ends the test on a wrong size, so back() is never read from a list of the wrong
    // length, including an empty one.
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::vector<int> functions = functions_for_level(level);
        ASSERT_EQ(functions.size(), static_cast<std::size_t>(level));
        EXPECT_EQ(functions.back(), level);
    }
}

// Rebuilds each group's member list from function_group_of and checks that practice code −20 −
// group returns exactly that list, so group 3 is code −23.
TEST(FunctionsForLevel, GroupPracticeUsesExactlyTheGroupsMembers) {
    for (int group = 1; group <= kGroupCount; ++group) {
        std::vector<int> members;
        for (int f = 1; f <= kFunctionCount; ++f) {
            if (function_group_of(f) == group)
                members.push_back(f);
        }
        EXPECT_EQ(functions_for_level(-20 - group), members) << "group " << group;
    }
    // Function 1 belongs to no group, so group 1's practice list starts at Function 2.
    EXPECT_EQ(function_group_of(1), 0);
}

// ---------------------------------------------------------------- parameters

TEST(DrawParameters, DrawsAThenBThenDThenSFromTheirRanges) {
    // r is used for all four draws, so one row shows every parameter at the same point of its
    // range.
    struct Case {
        const char* what;
        int function_number;
        int level_code;
        bool tutorial;
        double r;  // every one of the four draws
        FunctionParams expected;
    };
    // The two ends of the draw: 0.0 gives each range's lowest value and 0.999 its highest, as the
    // first two rows show.
    constexpr double kLow = 0.0;
    constexpr double kHigh = 0.999;
    // The ranges are a 1–3, b −5–4, divisor 3–6 and sign −1 or +1; Function 1 at Levels 1 and 2,
    // in practice or with an unknown code narrows a to 1–2 and b to −1–3. At r = 0.49 the values
    // 2, −1, 4 fit index floor(r × size) of each range. Tutorial fixes a = 2, b = 0.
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
    // Each case gets a fresh ScriptedRandom holding exactly four values; remaining() at 0 shows
    // all four were taken in every row, even for functions that read neither divisor nor sign.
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

// Four different values mean a swapped draw order lands a value in the wrong field: Function 7 at
// Level 9 must get a = 2, b = −3, divisor 5 and sign −1.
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
