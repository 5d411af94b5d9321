// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "functions/working.h"

#include "functions/function_graph.h"
#include "functions/problem_generator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>

#include "support/test_catalogues.h"

namespace mz {
namespace {

// Every parameter the generator draws for a function, at the level codes that draw
// them differently: the early levels (Function 1's small a and b), the last level,
// the function's own practice, and a new player's worked first problem.
std::vector<FunctionParams> drawn_parameters(int function_number) {
    // Parameters come from a reseeded SystemRandom, so the set collected can vary between runs;
    // the SCOPED_TRACE in the test below prints the working of any failing case.
    SystemRandom random;
    random.reseed();
    // Keyed on all four fields of FunctionParams, so a parameter set that is drawn again, at the
    // same or another level code, is checked only once; five level codes of 400 draws each give at
    // most 2000 sets.
    std::set<std::tuple<int, int, int, int>> seen;
    std::vector<FunctionParams> all;
    // The first four codes are levels, and the last, negative one is the function's own practice,
    // the same code that make_problem receives in the graph test below.
    for (const int level_code : {1, 2, 3, 20, -function_number}) {
        for (int draw = 0; draw < 400; ++draw) {
            // Only draw 0 of each level code asks for the tutorial form, so each code gives one
            // worked-first-problem draw beside 399 ordinary ones.
            const bool tutorial = draw == 0;
            const FunctionParams p = draw_parameters(function_number, level_code, tutorial, random);
            if (seen.insert({p.coef_a, p.coef_b, p.divisor, p.sign}).second)
                all.push_back(p);
        }
    }
    return all;
}

// Used on the character just before the trailing y, to tell a y that ends the sentence from one
// that is only the tail of a longer number.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// For every function, every parameter drawn and every x the board can show: the
// working's steps agree with the rule, and its sentence ends in the hidden y.
TEST(Working, EndsInTheHiddenYForEveryFunctionParameterAndX) {
    // Twenty functions, each drawn parameter set and x from 1 to 20 make the full grid; ASSERT
    // rather than EXPECT ends the test at the first failing case, so one fault does not flood the
    // log.
    for (int f = 1; f <= 20; ++f) {
        for (const FunctionParams& p : drawn_parameters(f)) {
            for (int x = 1; x <= 20; ++x) {
                const Working w = work_out(f, x, p);
                const std::string text = working_text(w);
                // std::to_string writes a negative y with its minus sign, so the ends_with check
                // below also covers negative results.
                const std::string y = std::to_string(evaluate_function(f, x, p));
                SCOPED_TRACE(text);
                ASSERT_EQ(w.y, evaluate_function(f, x, p));
                // The text must be longer than y itself, so the character read into before always
                // exists.
                ASSERT_GT(text.size(), y.size());
                ASSERT_TRUE(text.ends_with(y)) << "function " << f << ", x = " << x;
                // Example: for "y = 2 · 7 + 3 = 17", y is "17" and before is a space; a text
                // ending "= 117" would give '1' and one ending "= -17" would give '-', and both
                // are rejected when y is 17.
                const char before = text[text.size() - y.size() - 1];
                ASSERT_FALSE(is_digit(before) || before == '-') << "ends in another number";
                // Functions 6 to 8 divide x by the divisor; quotient and remainder must rebuild x,
                // with the remainder below the divisor, e.g. 17 = 3 · 5 + 2.
                if (f >= 6 && f <= 8) {
                    ASSERT_EQ(w.quotient * p.divisor + w.remainder, x);
                    ASSERT_LT(w.remainder, p.divisor);
                }
                // Functions 9 to 14 list factors, each of which must divide x (12 lists 1, 2, 3,
                // 4, 6 and 12); Functions 15 to 17 list primes, which are checked here only to be
                // at most x.
                if (f >= 9 && f <= 17) {
                    for (const int n : w.listed)
                        ASSERT_TRUE(f >= 15 ? n <= x : x % n == 0) << n;
                }
                // Functions 18 to 20 write x in a base: every digit is below the base, and the
                // digits times their place values add back to x, e.g. 20 in base 4 is 1 · 16 + 1 ·
                // 4 + 0 · 1.
                if (f >= 18) {
                    int value = 0;
                    for (std::size_t i = 0; i < w.listed.size(); ++i) {
                        ASSERT_LT(w.listed[i], w.base);
                        value += w.listed[i] * w.place_values[i];
                    }
                    ASSERT_EQ(value, x);
                    // A leading zero would still add up to x, so it needs a check of its own.
                    ASSERT_NE(w.listed.front(), 0) << "no leading zero";
                }
            }
        }
    }
}

// One expected working: the function, its x and parameters, and the full sentence in each
// language, compared exactly.
struct WorkingCase {
    int function_number;
    int x;
    FunctionParams params;
    const char* english;
    const char* german;
};

// One case of each function, in English and in the game's German catalogue.
const WorkingCase kCases[] = {
    {1,
     7,
     {.coef_a = 2, .coef_b = 3},
     "y = 2x + 3, so for x = 7: y = 2 · 7 + 3 = 17",
     "y = 2x + 3, also für x = 7: y = 2 · 7 + 3 = 17"},
    {1,
     2,
     {.coef_a = 1, .coef_b = -1},
     "y = x - 1, so for x = 2: y = 2 - 1 = 1",
     "y = x - 1, also für x = 2: y = 2 - 1 = 1"},
    {1,
     20,
     {.coef_a = 1, .coef_b = 0},
     "y = x, so for x = 20: y = 20",
     "y = x, also für x = 20: y = 20"},
    {2,
     4,
     {.coef_b = -3},
     "y = x² - 3, so for x = 4: y = 4 · 4 - 3 = 13",
     "y = x² - 3, also für x = 4: y = 4 · 4 - 3 = 13"},
    {3,
     5,
     {.coef_b = 2},
     "y = x² + 2x, so for x = 5: y = 5 · 5 + 2 · 5 = 35",
     "y = x² + 2x, also für x = 5: y = 5 · 5 + 2 · 5 = 35"},
    {4,
     3,
     {.coef_a = 3},
     "y = 3x², so for x = 3: y = 3 · 3 · 3 = 27",
     "y = 3x², also für x = 3: y = 3 · 3 · 3 = 27"},
    {5,
     6,
     {.sign = -1},
     "y = (x - 1)², so for x = 6: y = (6 - 1) · (6 - 1) = 25",
     "y = (x - 1)², also für x = 6: y = (6 - 1) · (6 - 1) = 25"},
    {6,
     17,
     {.divisor = 5},
     "17 divided by 5 is 3 remainder 2, so y = 2",
     "17 geteilt durch 5 ist 3 Rest 2, also y = 2"},
    {7,
     9,
     {.divisor = 4, .sign = -1},
     "9 divided by 4 is 2 remainder 1, so y = 9 - 1 = 8",
     "9 geteilt durch 4 ist 2 Rest 1, also y = 9 - 1 = 8"},
    {8,
     6,
     {.divisor = 3},
     "6 divided by 3 is 2 remainder 0, so y = 6 · 0 = 0",
     "6 geteilt durch 3 ist 2 Rest 0, also y = 6 · 0 = 0"},
    {9,
     12,
     {},
     "the factors of 12 are 1, 2, 3, 4, 6 and 12: 6 factors, so y = 6",
     "die Teiler von 12 sind 1, 2, 3, 4, 6 und 12: 6 Teiler, also y = 6"},
    {10,
     1,
     {.sign = 1},
     "the factors of 1 are 1: 1 factor, so y = 1 + 1 = 2",
     "die Teiler von 1 sind 1: 1 Teiler, also y = 1 + 1 = 2"},
    {11,
     7,
     {},
     "the factors of 7 are 1 and 7: 2 factors, so y = 7 · 2 = 14",
     "die Teiler von 7 sind 1 und 7: 2 Teiler, also y = 7 · 2 = 14"},
    {12,
     15,
     {},
     "the factors of 15 below 15 are 1, 3 and 5; the largest is 5, so y = 5",
     "die Teiler von 15 unter 15 sind 1, 3 und 5; der größte ist 5, also y = 5"},
    {13,
     1,
     {.sign = -1},
     "1 has no factor below itself, which counts as 0, so y = 1",
     "1 hat keinen Teiler unter sich selbst, das zählt als 0, also y = 1"},
    {14,
     8,
     {},
     "the factors of 8 below 8 are 1, 2 and 4; the largest is 4, so y = 8 · 4 = 32",
     "die Teiler von 8 unter 8 sind 1, 2 und 4; der größte ist 4, also y = 8 · 4 = 32"},
    {15,
     20,
     {},
     "the primes up to 20 are 2, 3, 5, 7, 11, 13, 17 and 19; the largest is 19, so y = 19",
     "die Primzahlen bis 20 sind 2, 3, 5, 7, 11, 13, 17 und 19; die größte ist 19, also y = 19"},
    {16,
     4,
     {.sign = 1},
     "the primes up to 4 are 2 and 3; the largest is 3, so y = 4 + 3 = 7",
     "die Primzahlen bis 4 sind 2 und 3; die größte ist 3, also y = 4 + 3 = 7"},
    {17,
     2,
     {},
     "the primes up to 2 are 2; the largest is 2, so y = 2 · 2 = 4",
     "die Primzahlen bis 2 sind 2; die größte ist 2, also y = 2 · 2 = 4"},
    {18, 7, {}, "7 = 2 · 3 + 1, so 7 in base 3 is 21", "7 = 2 · 3 + 1, also ist 7 zur Basis 3 21"},
    {19,
     20,
     {},
     "20 = 1 · 16 + 1 · 4 + 0, so 20 in base 4 is 110",
     "20 = 1 · 16 + 1 · 4 + 0, also ist 20 zur Basis 4 110"},
    {20,
     3,
     {},
     "3 is less than 5, so 3 in base 5 is 3",
     "3 ist kleiner als 5, also ist 3 zur Basis 5 3"},
};

// Under this fixture the text first comes out in English; the test switches to German itself with
// choose_language.
class WorkingText : public test::CatalogueTest {};

TEST_F(WorkingText, SaysEachFunctionsRuleInEnglishAndInGerman) {
    for (const WorkingCase& c : kCases) {
        SCOPED_TRACE(c.function_number);
        EXPECT_EQ(working_text(work_out(c.function_number, c.x, c.params)), c.english);
    }
    // ASSERT, so a failed switch stops the test before every German case fails on English text.
    ASSERT_TRUE(choose_language("de"));
    for (const WorkingCase& c : kCases) {
        SCOPED_TRACE(c.function_number);
        EXPECT_EQ(working_text(work_out(c.function_number, c.x, c.params)), c.german);
    }
}

// The graph beside the working, for every function, parameter drawn and set of six
// columns the generator makes: its points are the columns, its curve (Functions 1..5)
// or pattern (the others) goes through every column, and its axes hold all it draws.
TEST(FunctionGraph, ItsPointsAreTheColumnsAndItsAxesHoldWhatItDraws) {
    // Each problem comes from make_problem at the function's practice code, with draw 0 as the
    // tutorial, so the graph is checked on the same columns a player sees.
    SystemRandom random;
    random.reseed();
    for (int f = 1; f <= 20; ++f) {
        for (int draw = 0; draw < 300; ++draw) {
            const PuzzleProblem problem = make_problem(-f, draw == 0, random);
            SCOPED_TRACE(testing::Message() << "function " << f << ", " << problem.formula_text);
            // The problem numbers its hidden column from 1 and graph_of takes it from 0, hence the
            // -1 here and the check that the graph keeps that index.
            const FunctionGraph graph = graph_of(f, problem.params, problem.x_values,
                                                 problem.y_values, problem.hidden_column - 1);
            ASSERT_EQ(graph.hidden_column, problem.hidden_column - 1);
            const auto within = [](const GraphAxis& axis, double value) {
                return axis.low <= value && value <= axis.high;
            };
            // Both axes must contain 0 and begin and end on multiples of their step; the fit_axis
            // cases further down show values that meet these rules.
            for (const GraphAxis& axis : {graph.x_axis, graph.y_axis}) {
                ASSERT_LE(axis.low, 0);
                ASSERT_GE(axis.high, 0);
                ASSERT_EQ(axis.low % axis.step, 0);
                ASSERT_EQ(axis.high % axis.step, 0);
                // About five marks: never so many that their labels run together.
                ASSERT_LE((axis.high - axis.low) / axis.step, 10);
            }
            for (std::size_t i = 0; i < 6; ++i) {
                const GraphPoint column{problem.x_values[i], problem.y_values[i]};
                ASSERT_EQ(graph.columns[i], column);
                ASSERT_TRUE(within(graph.x_axis, column.x) && within(graph.y_axis, column.y));
                // A curve must pass through each column exactly; a pattern is indexed from the
                // first x of the function's range, so the column with that x is pattern[0].
                if (graph.curve) {
                    ASSERT_DOUBLE_EQ(graph.curve->at(column.x), column.y);
                } else {
                    const int first = x_range(f).first;
                    ASSERT_EQ(graph.pattern.at(static_cast<std::size_t>(column.x - first)), column);
                }
            }
            // Only Functions 1 to 5 get a curve, and every other function gets a pattern; a graph
            // with a curve must leave its pattern empty.
            ASSERT_EQ(graph.curve.has_value(), f <= 5);
            if (graph.curve) {
                ASSERT_TRUE(graph.pattern.empty());
                // The curve is sampled every quarter unit across the whole x axis, because between
                // or beyond the columns a parabola can reach values that no column shows, and the
                // y axis must still hold them.
                for (double x = graph.x_axis.low; x <= graph.x_axis.high; x += 0.25)
                    ASSERT_TRUE(within(graph.y_axis, graph.curve->at(x))) << x;
            } else {
                // A pattern has kLargestX points at consecutive x from the range's first, each
                // with its y from evaluate_function, so it shows the function beyond the six
                // columns.
                ASSERT_EQ(graph.pattern.size(), static_cast<std::size_t>(kLargestX));
                for (std::size_t i = 0; i < graph.pattern.size(); ++i) {
                    const GraphPoint& p = graph.pattern[i];
                    ASSERT_EQ(p.x, x_range(f).first + static_cast<int>(i));
                    ASSERT_EQ(p.y, evaluate_function(f, p.x, problem.params));
                    ASSERT_TRUE(within(graph.x_axis, p.x) && within(graph.y_axis, p.y));
                }
            }
        }
    }
}

// The expected axes reach 0 even when the range does not ({3, 7} gives 0 to 8 in twos, {-12, -2}
// gives -15 to 0 in fives), turn the empty range {0, 0} into 0 to 1, and keep the marks few, as
// {0, 441} giving 0 to 500 in hundreds shows.
TEST(FunctionGraph, AxesRunFromZeroInStepsOfOneTwoOrFive) {
    struct Case {
        int least, most;
        GraphAxis axis;
    };
    const Case cases[] = {{1, 17, {0, 20, 5}},    {0, 20, {0, 20, 5}},    {-6, 40, {-10, 40, 10}},
                          {3, 7, {0, 8, 2}},      {0, 0, {0, 1, 1}},      {5, 400, {0, 400, 100}},
                          {-3, 3, {-4, 4, 2}},    {-12, -2, {-15, 0, 5}}, {0, 1, {0, 1, 1}},
                          {0, 441, {0, 500, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.least << ".." << c.most);
        EXPECT_EQ(fit_axis(c.least, c.most), c.axis);
    }
}

// Builds the six y values from the rule itself, so each case needs only its x values; hidden is a
// 0-based column index.
FunctionGraph graph_for(int f, FunctionParams params, std::array<std::int16_t, 6> x, int hidden) {
    std::array<std::int16_t, 6> y{};
    for (std::size_t i = 0; i < 6; ++i)
        y[i] = static_cast<std::int16_t>(evaluate_function(f, x[i], params));
    return graph_of(f, params, x, y, hidden);
}

class GraphDescription : public test::CatalogueTest {};

TEST_F(GraphDescription, TellsTheRiseOfALineOrListsThePoints) {
    const std::array<std::int16_t, 6> x = {1, 2, 4, 7, 9, 12};
    // The sign of the slope picks the words: coef_a 2 reads "up by 2", and coef_a -3 reads "down
    // by 3".
    EXPECT_EQ(graph_description(graph_for(1, {.coef_a = 2, .coef_b = 3}, x, 3)),
              "The points lie on a straight line: y goes up by 2 each time x goes up by 1.");
    EXPECT_EQ(graph_description(graph_for(1, {.coef_a = -3, .coef_b = 40}, x, 0)),
              "The points lie on a straight line: y goes down by 3 each time x goes up by 1.");
    // y = x² - 1 gives (2, 3) at x = 2, and hidden index 1 names that point as the hidden one.
    EXPECT_EQ(graph_description(graph_for(2, {.coef_b = -1}, x, 1)),
              "The points lie on a parabola: (1, 0), (2, 3), (4, 15), (7, 48), (9, 80) and "
              "(12, 143); the hidden one is (2, 3).");
    // Function 6 with divisor 3 gives the remainders 1, 2, 1, 1, 0 and 0; hidden index 5 is the
    // last point, (12, 0).
    EXPECT_EQ(graph_description(graph_for(6, {.divisor = 3}, x, 5)),
              "The graph shows the function for every x from 1 to 20. The problem's points are "
              "(1, 1), (2, 2), (4, 1), (7, 1), (9, 0) and (12, 0); the hidden one is (12, 0).");
    ASSERT_TRUE(choose_language("de"));
    EXPECT_EQ(graph_description(graph_for(1, {.coef_a = 2, .coef_b = 3}, x, 3)),
              "Die Punkte liegen auf einer Geraden: y steigt um 2, wenn x um 1 steigt.");
}

}  // namespace
}  // namespace mz
