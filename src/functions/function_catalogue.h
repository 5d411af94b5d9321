// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "state/game_shape.h"
#include "state/level_code.h"

namespace mz {

// The 20 functions of the game. Each problem hides one of them, fixed by its
// number and up to four parameters (each function uses only its own).
struct FunctionParams {
    std::int16_t coef_a = 0;   // a: Functions 1 and 4
    std::int16_t coef_b = 0;   // b: Functions 1, 2 and 3
    std::int16_t divisor = 0;  // d: Functions 6, 7 and 8
    std::int16_t sign = 0;     // s (+1 or -1): Functions 5, 7, 10, 13 and 16
};

// The 21 primes 2 .. 73, for "the largest prime contained in the number".
extern const std::array<std::int16_t, 21> kPrimeTable;

// Number helpers, for the domains the generator uses (x up to 21).
int factor_count(int x);           // x >= 1: divisors of x, 1 and x included
int largest_proper_factor(int x);  // x >= 2: largest divisor below x (1 for a prime)
int largest_prime_at_most(int x);  // 2 <= x <= 21
int base_digits(int x, int base);  // base 3..5, 1 <= x <= 21: x in that base, read as decimal

// y = f(x) for function 1..20.
int evaluate_function(int function_number, int x, const FunctionParams& params);

// The key value that the variety test compares for the functions of a group with a
// VarietyKey (factor count, largest proper factor or largest prime); 0 for the other
// functions.
int key_value(int function_number, int x);

// The formula as the board writes it after the answer, e.g. "y =  2x  +  3".
std::string build_formula_text(int function_number, const FunctionParams& params);

// The hint shown after the hint delay: the family of the function (its group's, or its
// own), but the exact formula in every practice and on the levels that bring in a group
// with formula_hint_while_new: Level 1 (Function 1), Levels 2..5 (Functions 2..5).
std::string build_hint_text(int function_number, int level_code, std::string_view formula_text);

// The functions that a level code may use, ascending.
std::vector<int> functions_for_level(int level_code);

// Draws the parameters of a problem: a, then b, then d, then s, each from its own
// range (Function 1 below level code 3 draws a in 1..2 and b in -1..3). A new
// player's worked first problem (tutorial_pending) uses a = 2 and b = 0.
FunctionParams draw_parameters(int function_number, int level_code, bool tutorial_pending,
                               Random& random);

// Menu captions, without the key the menu gives them (see state/menu_keys.h).
std::string_view function_caption(int function_number);  // "Function 1 - ax + b", ...
std::string_view group_caption(int group_number);        // 1..6
std::string_view level_caption(int level);  // 1..20, "Level 1 - the function ax + b", ...
// The caption of a level code's item in its Level submenu: level_caption,
// function_caption or group_caption of its number.
std::string_view menu_caption(LevelCode level);
int function_group_of(int function_number);  // 0 for Function 1, else 1..6

}  // namespace mz
