// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "functions/problem_generator.h"

#include <algorithm>

#include "common/rounding.h"
#include "state/level_code.h"

namespace mz {
namespace {

constexpr int kColumnCount = 6;
constexpr int kChoiceCount = 5;
constexpr int kMaxAttempts = 10;
constexpr int kMaxHiddenDraws = 20;

// A hidden y above this is hard to work out in one's head; the column search avoids it.
constexpr int kComfortableAnswer = 100;
// Up to |answer| 20 the candidates are 2 apart; beyond, a tenth of the answer apart.
constexpr int kSmallAnswer = 20;
// More equal key values than this among the visible columns give too little to go on.
constexpr int kMaxEqualKeyPairs = 3;

using XValues = std::array<int, kColumnCount>;

// Draws floor(n r) + 1 until the value differs from the first `filled` x values.
int draw_distinct(Random& random, int n, const XValues& x, int filled) {
    for (;;) {
        const int value = random.draw(n, 1);
        bool taken = false;
        for (int j = 0; j < filled; ++j) {
            taken = taken || x[static_cast<std::size_t>(j)] == value;
        }
        if (!taken) {
            return value;
        }
    }
}

// The first x is at most 5, so one column always has a small y to hide; the second and
// third come from 1..10 and the last three from 1..20.
XValues draw_x_values(Random& random) {
    XValues x{};
    x[0] = random.draw(5, 1);
    x[1] = draw_distinct(random, 10, x, 1);
    x[2] = draw_distinct(random, 10, x, 2);
    for (int i = 3; i < kColumnCount; ++i) {
        x[static_cast<std::size_t>(i)] = draw_distinct(random, kLargestX, x, i);
    }
    return x;
}

bool uses_key_values(int function_number) {
    return group_of_function(function_number).key != VarietyKey::none;
}

// Draws a column until its y is at most 100, at most 20 times; the last draw stands.
int draw_hidden_column(Random& random, const std::array<std::int16_t, kColumnCount>& y) {
    int column = 1;
    for (int draw = 1; draw <= kMaxHiddenDraws; ++draw) {
        column = random.draw(kColumnCount, 1);
        if (y[static_cast<std::size_t>(column - 1)] <= kComfortableAnswer) {
            break;
        }
    }
    return column;
}

}  // namespace

int count_equal_key_pairs(int function_number, const std::array<std::int16_t, 6>& x_values,
                          int hidden_column) {
    int pairs = 0;
    for (int i = 1; i <= kColumnCount; ++i) {
        for (int j = i + 1; j <= kColumnCount; ++j) {
            if (i == hidden_column || j == hidden_column) {
                continue;
            }
            if (key_value(function_number, x_values[static_cast<std::size_t>(i - 1)]) ==
                key_value(function_number, x_values[static_cast<std::size_t>(j - 1)])) {
                ++pairs;
            }
        }
    }
    return pairs;
}

int choose_function(int level_code, Random& random) {
    const LevelCode level(level_code);
    switch (level.kind()) {
        case LevelKind::game_level:
            if (level.number() == 1) {
                return 1;  // Level 1 has only y = ax + b; nothing is drawn
            }
            return random.draw(level.number(), 1);
        case LevelKind::single_function:
            return level.number();
        case LevelKind::function_group:
            break;
    }
    // Group practice draws evenly among the group's members.
    const std::vector<int> members = functions_for_level(level.code());
    return random.draw(static_cast<int>(members.size()), members.front());
}

XRange x_range(int function_number) {
    const int shift = group_of_function(function_number).x_shift;
    return {.first = 1 + shift, .last = kLargestX + shift};
}

PuzzleProblem generate_problem(int level_code, bool tutorial_pending, Random& random) {
    const int code = LevelCode(level_code).code();
    PuzzleProblem problem;
    const int function_number = choose_function(code, random);
    problem.function_number = static_cast<std::int16_t>(function_number);

    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        random.reseed();
        XValues x = draw_x_values(random);
        // Where x = 1 would be dull or undefined (no factor below 1, no prime, the same
        // digit in every base), the function's group moves the columns up.
        const int shift = x_range(function_number).first - 1;
        for (int& value : x) {
            value += shift;
        }
        std::ranges::sort(x);
        problem.params = draw_parameters(function_number, code, tutorial_pending, random);
        for (std::size_t i = 0; i < x.size(); ++i) {
            problem.x_values[i] = static_cast<std::int16_t>(x[i]);
            problem.y_values[i] =
                static_cast<std::int16_t>(evaluate_function(function_number, x[i], problem.params));
        }
        problem.hidden_column =
            static_cast<std::int16_t>(draw_hidden_column(random, problem.y_values));
        // Factor counts, largest factors and largest primes repeat a lot; when too many
        // visible columns share a key value the pupil cannot tell the function apart,
        // so the problem is drawn again (the tenth attempt stands whatever it shows).
        if (!uses_key_values(function_number) || attempt == kMaxAttempts ||
            count_equal_key_pairs(function_number, problem.x_values, problem.hidden_column) <=
                kMaxEqualKeyPairs) {
            break;
        }
    }

    problem.correct_answer = problem.y_values[static_cast<std::size_t>(problem.hidden_column - 1)];
    problem.formula_text = build_formula_text(function_number, problem.params);
    problem.hint_text = build_hint_text(function_number, code, problem.formula_text);
    return problem;
}

AnswerChoices build_answer_choices(int correct_answer, Random& random) {
    random.reseed();
    AnswerChoices choices;
    choices.answer_slot = static_cast<std::int16_t>(random.draw(kChoiceCount, 1));
    const bool large = correct_answer > kSmallAnswer || correct_answer < -kSmallAnswer;
    choices.choice_step = large ? 0.05 * correct_answer : 1.0;
    for (int k = 1; k <= kChoiceCount; ++k) {
        const long long offset = k - choices.answer_slot;
        long long candidate = 0;
        if (large) {
            // answer + 2 * (answer / 20) * offset, kept as an exact fraction so that a
            // true .5 (25 * 0.9 = 22.5) rounds to the even neighbour every time.
            candidate =
                round_half_even_ratio(static_cast<long long>(correct_answer) * (10 + offset), 10);
        } else {
            candidate = correct_answer + 2 * offset;
        }
        choices.answer_choices[static_cast<std::size_t>(k - 1)] = saturate_int16(candidate);
    }
    return choices;
}

PuzzleProblem make_problem(int level_code, bool tutorial_pending, Random& random) {
    PuzzleProblem problem = generate_problem(level_code, tutorial_pending, random);
    const AnswerChoices choices = build_answer_choices(problem.correct_answer, random);
    problem.answer_slot = choices.answer_slot;
    problem.choice_step = choices.choice_step;
    problem.answer_choices = choices.answer_choices;
    return problem;
}

}  // namespace mz
