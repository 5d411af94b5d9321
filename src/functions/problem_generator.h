// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/random.h"
#include "functions/function_catalogue.h"

namespace mz {

// The x values are drawn from 1 .. kLargestX; some functions' columns are moved up by
// their group (see x_range).
inline constexpr int kLargestX = 20;

// The x values a problem of the function may show, first to last.
struct XRange {
    int first = 1;
    int last = kLargestX;
};
XRange x_range(int function_number);

// One generated problem: six columns of (x, y), one y hidden behind "?", and five
// candidate answers for the purple squares.
struct PuzzleProblem {
    std::int16_t function_number = 1;
    FunctionParams params;
    std::array<std::int16_t, 6> x_values{};  // distinct, ascending; column i shows x_values[i-1]
    std::array<std::int16_t, 6> y_values{};  // y_values[i] = f(x_values[i])
    std::int16_t hidden_column = 1;          // 1..6
    std::int16_t correct_answer = 0;         // y of the hidden column
    std::array<std::int16_t, 5> answer_choices{};
    std::int16_t answer_slot = 1;  // 1..5: answer_choices[answer_slot-1] == correct_answer
    double choice_step = 1.0;      // half the spacing of the candidates
    std::string formula_text;
    std::string hint_text;
};

// The five candidates and where the answer sits among them.
struct AnswerChoices {
    std::int16_t answer_slot = 1;
    double choice_step = 1.0;
    std::array<std::int16_t, 5> answer_choices{};
};

// The function of the next problem for a level code, each allowed one with equal chance.
int choose_function(int level_code, Random& random);

// Chooses the function once, then makes up to ten attempts at x values, parameters,
// y values and the hidden column; for Functions 9..17 an attempt whose visible key
// values repeat too often (more than 3 equal pairs) is drawn again. Fills
// everything but the answer choices, which build_answer_choices adds.
PuzzleProblem generate_problem(int level_code, bool tutorial_pending, Random& random);

// Spreads five candidates around the answer: 2 apart up to |answer| 20, a tenth of
// the answer apart beyond, the answer itself in a random slot.
AnswerChoices build_answer_choices(int correct_answer, Random& random);

// generate_problem followed by build_answer_choices: a problem ready for the board.
PuzzleProblem make_problem(int level_code, bool tutorial_pending, Random& random);

// The variety measure of Functions 9..17: how many pairs of visible columns (the hidden
// one left out) share a key value. More than 3 makes generate_problem draw again.
int count_equal_key_pairs(int function_number, const std::array<std::int16_t, 6>& x_values,
                          int hidden_column);

}  // namespace mz
