// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "functions/problem_generator.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mz {
namespace {

using Column6 = std::array<std::int16_t, 6>;
using Choices5 = std::array<std::int16_t, 5>;

// Writes down the draws of a scripted problem in the order the generator asks for them,
// in the game's own terms (values, not raw r), so a test reads like the problem it makes.
class Script {
  public:
    // One draw of floor(n r) + m giving `value`.
    Script& draw(int value, int n, int m) {
        draws_.push_back(r_for(value, n, m));
        return *this;
    }
    // The x draws as they come, repeats included: a value already taken is drawn again
    // for the same column, from that column's range (1..5, 1..10, 1..10, then 1..20).
    Script& x_draws(std::initializer_list<int> values) {
        std::vector<int> taken;
        for (const int value : values) {
            const std::size_t column = taken.size();
            const int n = column == 0 ? 5 : column < 3 ? 10 : 20;
            draw(value, n, 1);
            if (std::find(taken.begin(), taken.end(), value) == taken.end()) {
                taken.push_back(value);
            }
        }
        return *this;
    }
    Script& params(int a, int b, int d, int s) {
        return draw(a, 3, 1).draw(b, 10, -5).draw(d, 4, 3).draw(s < 0 ? 0 : 1, 2, 0);
    }
    // Function 1 below level code 3 draws a from 1..2 and b from -1..3.
    Script& narrow_params(int a, int b, int d, int s) {
        return draw(a, 2, 1).draw(b, 5, -1).draw(d, 4, 3).draw(s < 0 ? 0 : 1, 2, 0);
    }
    Script& hidden_draws(std::initializer_list<int> columns) {
        for (const int column : columns) {
            draw(column, 6, 1);
        }
        return *this;
    }
    Script& slot(int answer_slot) { return draw(answer_slot, 5, 1); }

    ScriptedRandom random() const { return ScriptedRandom(draws_); }

  private:
    std::vector<double> draws_;
};

// ---------------------------------------------------------------- choosing the function

TEST(ChooseFunction, DrawsOnlyWhereTheLevelOffersAChoice) {
    struct Case {
        int level_code;
        double r;
        int function_number;
        bool draws;
    };
    const Case cases[] = {
        {1, 0.9, 1, false},    {2, 0.49, 1, true},   {2, 0.5, 2, true},      {7, 0.0, 1, true},
        {20, 0.999, 20, true}, {-1, 0.9, 1, false},  {-17, 0.9, 17, false},  {-21, 0.0, 2, true},
        {-21, 0.999, 5, true}, {-22, 0.5, 7, true},  {-23, 0.0, 9, true},    {-24, 0.999, 14, true},
        {-25, 0.5, 16, true},  {-26, 0.0, 18, true}, {-26, 0.999, 20, true}, {0, 0.9, 1, false},
        {21, 0.9, 1, false},   {-27, 0.9, 1, false},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.r});
        EXPECT_EQ(choose_function(c.level_code, random), c.function_number)
            << "level code " << c.level_code << ", r " << c.r;
        EXPECT_EQ(random.used(), c.draws ? 1U : 0U) << "level code " << c.level_code;
    }
}

// ---------------------------------------------------------------- worked problems

TEST(GenerateProblem, LevelThreeWorkedExample) {
    ScriptedRandom random = Script()
                                .draw(3, 3, 1)  // Level 3 picks Function 3
                                .x_draws({5, 4, 9, 13, 2, 17})
                                .params(1, -2, 3, 1)
                                .hidden_draws({3})
                                .slot(2)
                                .random();
    const PuzzleProblem p = make_problem(3, false, random);

    EXPECT_EQ(p.function_number, 3);
    EXPECT_EQ(p.params.coef_b, -2);
    EXPECT_EQ(p.x_values, (Column6{2, 4, 5, 9, 13, 17}));
    EXPECT_EQ(p.y_values, (Column6{0, 8, 15, 63, 143, 255}));
    EXPECT_EQ(p.hidden_column, 3);
    EXPECT_EQ(p.correct_answer, 15);
    EXPECT_EQ(p.answer_slot, 2);
    EXPECT_EQ(p.answer_choices, (Choices5{13, 15, 17, 19, 21}));
    EXPECT_EQ(p.formula_text, "y = x² -  2x");
    EXPECT_EQ(p.hint_text, "Hint: y = x² -  2x");
    EXPECT_EQ(random.remaining(), 0U);
    EXPECT_EQ(random.reseeds(), 2) << "one generation attempt and the answer choices";
}

TEST(GenerateProblem, GroupSixWorkedExampleRedrawsAHiddenYAboveOneHundred) {
    ScriptedRandom random = Script()
                                .draw(19, 3, 18)  // Group 6 picks Function 19
                                .x_draws({2, 7, 5, 20, 10, 15})
                                .params(2, 0, 4, -1)
                                .hidden_draws({6, 5})  // 111 is too large, 100 is not
                                .slot(3)
                                .random();
    const PuzzleProblem p = make_problem(-26, false, random);

    EXPECT_EQ(p.function_number, 19);
    EXPECT_EQ(p.x_values, (Column6{3, 6, 8, 11, 16, 21}));
    EXPECT_EQ(p.y_values, (Column6{3, 12, 20, 23, 100, 111}));
    EXPECT_EQ(p.hidden_column, 5);
    EXPECT_EQ(p.correct_answer, 100);
    EXPECT_EQ(p.answer_choices, (Choices5{80, 90, 100, 110, 120}));
    EXPECT_DOUBLE_EQ(p.choice_step, 5.0);
    EXPECT_EQ(p.formula_text, "y = x in base 4.");
    EXPECT_EQ(p.hint_text, "Hint: y = x in base 4.");
    EXPECT_EQ(random.remaining(), 0U);
}

TEST(GenerateProblem, NewPlayersFirstProblemIsTwoX) {
    ScriptedRandom random =
        Script().x_draws({1, 2, 3, 4, 5, 6}).narrow_params(1, 3, 3, 1).hidden_draws({2}).random();
    const PuzzleProblem p = generate_problem(1, true, random);

    EXPECT_EQ(p.function_number, 1);
    EXPECT_EQ(p.params.coef_a, 2);
    EXPECT_EQ(p.params.coef_b, 0);
    EXPECT_EQ(p.y_values, (Column6{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(p.formula_text, "y =  2x ");
    EXPECT_EQ(p.hint_text, "Hint: y =  2x ");
    EXPECT_EQ(random.remaining(), 0U);
}

TEST(GenerateProblem, RepeatedXDrawsAreDrawnAgainAndTheColumnsSorted) {
    // 3 taken, then 7; 7 and 3 taken, then 9; 15; 9 taken, then 4; 20.
    ScriptedRandom random = Script()
                                .x_draws({3, 3, 7, 7, 3, 9, 15, 9, 4, 20})
                                .params(2, 1, 3, 1)
                                .hidden_draws({1})
                                .random();
    const PuzzleProblem p = generate_problem(-2, false, random);
    EXPECT_EQ(p.x_values, (Column6{3, 4, 7, 9, 15, 20}));
    EXPECT_EQ(random.remaining(), 0U);
}

TEST(GenerateProblem, FunctionsTwelveToTwentyNeverShowXOne) {
    struct Case {
        int level_code;
        Column6 x_values;
    };
    const Case cases[] = {
        {-11, {1, 2, 3, 10, 19, 20}},
        {-12, {2, 3, 4, 11, 20, 21}},
        {-15, {2, 3, 4, 11, 20, 21}},
        {-20, {2, 3, 4, 11, 20, 21}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random =
            Script().x_draws({1, 10, 2, 20, 3, 19}).params(1, 0, 3, 1).hidden_draws({1}).random();
        const PuzzleProblem p = generate_problem(c.level_code, false, random);
        EXPECT_EQ(p.x_values, c.x_values) << "level code " << c.level_code;
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(p.y_values[i], evaluate_function(p.function_number, p.x_values[i], p.params));
        }
    }
}

TEST(GenerateProblem, ALevelCodeNoMenuGivesIsPlayedAsLevelOne) {
    const auto script = [] {
        return Script().x_draws({4, 1, 8, 12, 2, 16}).narrow_params(2, 3, 5, -1).hidden_draws({4});
    };
    ScriptedRandom level_one = script().random();
    const PuzzleProblem expected = generate_problem(1, false, level_one);
    EXPECT_EQ(expected.formula_text, "y =  2x  +  3");

    for (const int code : {0, 21, -27, 999, -999}) {
        ScriptedRandom random = script().random();
        const PuzzleProblem p = generate_problem(code, false, random);
        EXPECT_EQ(p.function_number, 1) << code;
        EXPECT_EQ(p.y_values, expected.y_values) << code;
        EXPECT_EQ(p.formula_text, expected.formula_text) << code;
        EXPECT_EQ(p.hint_text, expected.hint_text) << code;
        EXPECT_EQ(random.remaining(), 0U) << code;
    }
}

// ---------------------------------------------------------------- the hidden column

// Function 4 with a = 3 at x = 5..10: only the first column (y = 75) is at most 100.
Script only_first_column_small(const std::vector<int>& hidden_draws) {
    Script script;
    script.x_draws({5, 6, 7, 8, 9, 10}).params(3, 0, 3, 1);
    for (const int column : hidden_draws) {
        script.hidden_draws({column});
    }
    return script;
}

TEST(HiddenColumn, IsTheFirstDrawnColumnOfAtMostOneHundred) {
    struct Case {
        const char* what;
        std::vector<int> draws;
        int hidden_column;
        std::size_t draws_left;
    };
    std::vector<int> nineteen_misses(19, 2);
    std::vector<int> found_on_twentieth = nineteen_misses;
    found_on_twentieth.push_back(1);
    std::vector<int> twenty_misses = nineteen_misses;
    twenty_misses.push_back(6);
    twenty_misses.push_back(1);  // a 21st draw would find column 1; it must not be made
    const Case cases[] = {
        {"misses, then a hit", {3, 6, 2, 1}, 1, 0},
        {"a hit on the twentieth draw", found_on_twentieth, 1, 0},
        {"twenty misses: the twentieth draw stands", twenty_misses, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random = only_first_column_small(c.draws).random();
        const PuzzleProblem p = generate_problem(-4, false, random);
        EXPECT_EQ(p.y_values, (Column6{75, 108, 147, 192, 243, 300}));
        EXPECT_EQ(p.hidden_column, c.hidden_column);
        EXPECT_EQ(p.correct_answer, p.y_values[static_cast<std::size_t>(c.hidden_column - 1)]);
        EXPECT_EQ(random.remaining(), c.draws_left);
    }
}

// ---------------------------------------------------------------- the variety test

TEST(GenerateProblem, RedrawsWhenVisibleKeyValuesRepeatTooOften) {
    struct Case {
        const char* what;
        int level_code;
        std::vector<int> hidden_per_attempt;
        int attempts;
        int hidden_column;
    };
    // Function 15 at x 2, 8, 9, 13, 14, 15: largest primes 2, 7, 7, 13, 13, 13.
    // Functions 9 and 6 at x 2..7: factor counts 2, 2, 3, 2, 4, 2.
    const Case cases[] = {
        {"F15 hiding x = 2 leaves 7,7,13,13,13: 4 pairs, then x = 13 leaves 2", -15, {1, 4}, 2, 4},
        {"F15 hiding x = 2 every time: the tenth attempt stands", -15, std::vector<int>(10, 1), 10,
         1},
        {"F9 hiding x = 2 leaves 2,3,2,4,2: 3 pairs stand", -9, {1}, 1, 1},
        {"F9 hiding x = 4 leaves 2,2,2,4,2: 6 pairs, redrawn", -9, {3, 1}, 2, 1},
        {"F6 has no variety test", -6, {3}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script script;
        for (const int hidden : c.hidden_per_attempt) {
            if (c.level_code == -15) {
                script.x_draws({1, 7, 8, 12, 13, 14});  // shifted by one to 2, 8, 9, 13, 14, 15
            } else {
                script.x_draws({2, 3, 4, 5, 6, 7});
            }
            script.params(1, 0, 5, 1).hidden_draws({hidden});
        }
        ScriptedRandom random = script.random();
        const PuzzleProblem p = generate_problem(c.level_code, false, random);
        EXPECT_EQ(p.hidden_column, c.hidden_column);
        EXPECT_EQ(random.reseeds(), c.attempts) << "every attempt starts from a fresh seed";
        EXPECT_EQ(random.remaining(), 0U);
    }
}

TEST(CountEqualKeyPairs, LeavesTheHiddenColumnOut) {
    const Column6 x{2, 8, 9, 13, 14, 15};
    EXPECT_EQ(count_equal_key_pairs(15, x, 1), 4);
    EXPECT_EQ(count_equal_key_pairs(15, x, 4), 2);
    EXPECT_EQ(count_equal_key_pairs(15, x, 2), 3);  // 2, 7, 13, 13, 13
}

// ---------------------------------------------------------------- answer choices

TEST(BuildAnswerChoices, SpreadsFiveCandidatesAroundTheAnswer) {
    struct Case {
        int answer;
        int slot;
        Choices5 choices;
        double step;
    };
    const Case cases[] = {
        {7, 3, {3, 5, 7, 9, 11}, 1.0},
        {3, 5, {-5, -3, -1, 1, 3}, 1.0},
        {0, 1, {0, 2, 4, 6, 8}, 1.0},
        {20, 1, {20, 22, 24, 26, 28}, 1.0},
        {-20, 5, {-28, -26, -24, -22, -20}, 1.0},
        {21, 1, {21, 23, 25, 27, 29}, 1.05},
        {40, 1, {40, 44, 48, 52, 56}, 2.0},
        // 22.5 and 32.5 go down to the even neighbour, 27.5 up to it.
        {25, 2, {22, 25, 28, 30, 32}, 1.25},
        {45, 1, {45, 50, 54, 58, 63}, 2.25},
        {100, 5, {60, 70, 80, 90, 100}, 5.0},
        {399, 3, {319, 359, 399, 439, 479}, 19.95},
        // Below -20 the step is negative, so the candidates run downwards.
        {-25, 2, {-22, -25, -28, -30, -32}, -1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.answer));
        ScriptedRandom random({r_for(c.slot, 5, 1)});
        const AnswerChoices got = build_answer_choices(c.answer, random);
        EXPECT_EQ(got.answer_slot, c.slot);
        EXPECT_EQ(got.answer_choices, c.choices);
        EXPECT_DOUBLE_EQ(got.choice_step, c.step);
        EXPECT_EQ(random.reseeds(), 1);
    }
}

// ---------------------------------------------------------------- properties of real problems

// A seeded generator whose re-seeds are reproducible too (the game's own generator
// re-seeds from the clock), so every run checks the same problems.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}
    double next() override { return static_cast<double>(engine_() >> 11U) * 0x1.0p-53; }
    void reseed() override {
        std::seed_seq sequence{seed_, ++reseeds_};
        engine_.seed(sequence);
    }

  private:
    std::uint64_t seed_;
    std::uint64_t reseeds_ = 0;
    std::mt19937_64 engine_;
};

// Counts the re-seeds of the source it wraps: the generator re-seeds once for every
// generation attempt and once more for the answer choices.
class CountingReseeds final : public Random {
  public:
    explicit CountingReseeds(Random& inner) : inner_(inner) {}
    double next() override { return inner_.next(); }
    void reseed() override {
        ++reseeds_;
        inner_.reseed();
    }
    int reseeds() const { return reseeds_; }

  private:
    Random& inner_;
    int reseeds_ = 0;
};

// A whole problem (make_problem) and the number of generation attempts it took.
std::pair<PuzzleProblem, int> make_counted(int level_code, bool tutorial, Random& random) {
    CountingReseeds counted(random);
    PuzzleProblem p = make_problem(level_code, tutorial, counted);
    return {p, counted.reseeds() - 1};
}

std::vector<int> all_level_codes() {
    std::vector<int> codes;
    for (int code = 1; code <= 20; ++code)
        codes.push_back(code);
    for (int code = -1; code >= -26; --code)
        codes.push_back(code);
    return codes;
}

// Everything a generated problem must satisfy, whatever the draws were.
void expect_well_formed(const PuzzleProblem& p, int attempts, int level_code) {
    const int f = p.function_number;
    const std::vector<int> allowed = functions_for_level(level_code);
    ASSERT_TRUE(std::find(allowed.begin(), allowed.end(), f) != allowed.end()) << "Function " << f;

    const bool narrow = f == 1 && level_code < 3;
    EXPECT_GE(p.params.coef_a, 1);
    EXPECT_LE(p.params.coef_a, narrow ? 2 : 3);
    EXPECT_GE(p.params.coef_b, narrow ? -1 : -5);
    EXPECT_LE(p.params.coef_b, narrow ? 3 : 4);
    EXPECT_GE(p.params.divisor, 3);
    EXPECT_LE(p.params.divisor, 6);
    EXPECT_TRUE(p.params.sign == 1 || p.params.sign == -1);

    const bool shifted = f >= 12;
    EXPECT_GE(p.x_values[0], shifted ? 2 : 1);
    EXPECT_LE(p.x_values[0], shifted ? 6 : 5);
    EXPECT_LE(p.x_values[5], shifted ? 21 : 20);
    for (std::size_t i = 0; i < 6; ++i) {
        if (i > 0) {
            EXPECT_LT(p.x_values[i - 1], p.x_values[i]) << "distinct and ascending";
        }
        EXPECT_EQ(p.y_values[i], evaluate_function(f, p.x_values[i], p.params));
    }
    // The smallest x always gives a y small enough to hide.
    EXPECT_LE(p.y_values[0], 100);

    ASSERT_GE(p.hidden_column, 1);
    ASSERT_LE(p.hidden_column, 6);
    EXPECT_EQ(p.correct_answer, p.y_values[static_cast<std::size_t>(p.hidden_column - 1)]);
    if (f >= 9 && f <= 17) {
        EXPECT_TRUE(attempts == 10 || count_equal_key_pairs(f, p.x_values, p.hidden_column) <= 3);
    } else {
        EXPECT_EQ(attempts, 1);
    }

    ASSERT_GE(p.answer_slot, 1);
    ASSERT_LE(p.answer_slot, 5);
    EXPECT_EQ(p.answer_choices[static_cast<std::size_t>(p.answer_slot - 1)], p.correct_answer);
    EXPECT_EQ(std::set<int>(p.answer_choices.begin(), p.answer_choices.end()).size(), 5U);
    if (p.correct_answer >= -20) {
        EXPECT_TRUE(std::is_sorted(p.answer_choices.begin(), p.answer_choices.end()));
    }
    if (std::abs(p.correct_answer) <= 20) {
        EXPECT_EQ(p.answer_choices[4] - p.answer_choices[0], 8) << "candidates 2 apart";
    }

    EXPECT_EQ(p.formula_text, build_formula_text(f, p.params));
    EXPECT_EQ(p.hint_text, build_hint_text(f, level_code, p.formula_text));
}

class EveryLevelCode : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevelCode, GeneratesWellFormedProblemsAndUsesEveryAllowedFunction) {
    const int level_code = GetParam();
    constexpr int kSeeds = 400;
    std::set<int> functions_seen;
    bool showed_x_one = false;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SeededRandom random(static_cast<std::uint64_t>(seed));
        const auto [p, attempts] = make_counted(level_code, false, random);
        expect_well_formed(p, attempts, level_code);
        if (HasFatalFailure() || HasNonfatalFailure()) {
            FAIL() << "seed " << seed;
        }
        functions_seen.insert(p.function_number);
        showed_x_one = showed_x_one || p.x_values[0] == 1;
    }
    const std::vector<int> allowed = functions_for_level(level_code);
    EXPECT_EQ(std::vector<int>(functions_seen.begin(), functions_seen.end()), allowed);
    // x = 1 comes up often for Functions 1..11 and never for 12..20.
    EXPECT_EQ(showed_x_one, allowed.front() <= 11);
}

TEST_P(EveryLevelCode, GameGeneratorReseededFromTheClockGivesWellFormedProblems) {
    const int level_code = GetParam();
    SystemRandom random(static_cast<std::uint64_t>(level_code + 100));
    for (int n = 0; n < 100; ++n) {
        const bool tutorial = n == 0;
        const auto [p, attempts] = make_counted(level_code, tutorial, random);
        expect_well_formed(p, attempts, level_code);
        if (tutorial) {
            // A new player's first problem fixes a = 2 and b = 0 whichever function comes up.
            EXPECT_EQ(p.params.coef_a, 2);
            EXPECT_EQ(p.params.coef_b, 0);
        }
        if (HasFatalFailure() || HasNonfatalFailure()) {
            FAIL() << "problem " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllCodes, EveryLevelCode, ::testing::ValuesIn(all_level_codes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param > 0 ? "level_" + std::to_string(info.param)
                                                   : "code_minus_" + std::to_string(-info.param);
                         });

// Each practice group of the game's shape against the problems the generator makes for
// it: the functions drawn are exactly the group's members, the columns start at
// 1 + x_shift, and in a group with a variety key the members' y are built from that key,
// in the groups' common pattern: the key itself, x plus or minus it, x times it. A
// group given the wrong members, key or shift fails here.
TEST(FunctionGroups, AgreeWithTheProblemsDrawnForThem) {
    for (int g = 1; g <= kGroupCount; ++g) {
        const FunctionGroup& group = kFunctionGroups[static_cast<std::size_t>(g)];
        const int code = LevelCode::for_group(g - 1).code();
        std::set<int> drawn;
        int smallest_x = 100;
        std::string first_mismatch;  // one is enough to show the fault
        for (int seed = 1; seed <= 200; ++seed) {
            SeededRandom random(static_cast<std::uint64_t>(seed) * 31U);
            const PuzzleProblem p = make_problem(code, false, random);
            const int f = p.function_number;
            drawn.insert(f);
            smallest_x = std::min<int>(smallest_x, p.x_values[0]);
            for (std::size_t i = 0; i < p.x_values.size() && first_mismatch.empty(); ++i) {
                const int x = p.x_values[i];
                const int key = key_value(f, x);
                const int built[] = {key, x + p.params.sign * key, x * key};
                const int member = f - group.first;
                const bool agrees = group.key == VarietyKey::none
                                        ? key == 0
                                        : member < 3 && p.y_values[i] == built[member];
                if (!agrees) {
                    first_mismatch = "Function " + std::to_string(f) +
                                     ", x = " + std::to_string(x) +
                                     ": y = " + std::to_string(p.y_values[i]) + ", key value " +
                                     std::to_string(key);
                }
            }
        }
        EXPECT_EQ(first_mismatch, "") << "group " << g;
        std::set<int> members;
        for (int f = group.first; f <= group.last; ++f)
            members.insert(f);
        EXPECT_EQ(drawn, members) << "group " << g;
        EXPECT_EQ(smallest_x, 1 + group.x_shift) << "group " << g;
    }
}

// A hidden y above 100 needs all 20 column draws to miss every column of at most 100:
// with m columns above 100 that happens with chance (m/6)^20. Over many problems the
// count must match the sum of those chances; searching too little (one draw) or too
// long (until found) would miss it by far.
TEST(HiddenColumnStatistics, LargeHiddenYIsAsRareAsTwentyMissesMakeIt) {
    constexpr int kSeeds = 20000;
    double expected = 0.0;
    int observed = 0;
    for (const int level_code : {-4}) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SeededRandom random(static_cast<std::uint64_t>(seed) * 7919U);
            const PuzzleProblem p = generate_problem(level_code, false, random);
            const auto large =
                std::count_if(p.y_values.begin(), p.y_values.end(), [](int y) { return y > 100; });
            expected += std::pow(static_cast<double>(large) / 6.0, 20.0);
            observed += p.correct_answer > 100 ? 1 : 0;
        }
    }
    const double margin = 4.0 * std::sqrt(expected) + 3.0;
    EXPECT_GT(expected, 10.0) << "the sample must be large enough to tell";
    EXPECT_LE(observed, expected + margin) << "expected about " << expected;
    std::printf("hidden y above 100: %d seen, %.1f expected\n", observed, expected);
    EXPECT_GE(observed, expected - margin) << "expected about " << expected;
}

}  // namespace
}  // namespace mz
