// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "functions/function_catalogue.h"

namespace mz {

// How the hidden y comes from its x, step by step, in the words of the function's own
// rule: shown once a problem is over, so that a pupil who found (or missed) the answer
// sees why it is that number.
//
// The steps are kept as numbers, worded only by working_text, so that the sentence
// can be said in every language and each number checked against the rule.
struct Working {
    int function_number = 0;
    int x = 0;
    int y = 0;  // the hidden y: evaluate_function(function_number, x, params)
    FunctionParams params;
    // Functions 6..8: x divided by the divisor.
    int quotient = 0;
    int remainder = 0;
    // Functions 9..14: the factors of x (9..11 all of them, 12..14 those below x);
    // 15..17: the primes up to x; 18..20: the digits of x in the base, first digit
    // first.
    std::vector<int> listed;
    // What the rule takes from the list: the number of factors (9..11), the largest
    // factor below x (12..14), the largest prime (15..17); 0 when the list is empty.
    int picked = 0;
    // Functions 18..20: the base, and the place value of each digit (9, 3, 1 in base 3).
    int base = 0;
    std::vector<int> place_values;
};

// The working for the hidden column of a problem of function 1..20.
Working work_out(int function_number, int x, const FunctionParams& params);

// The working as one sentence in the player's language, ending in the hidden y:
// "y = 2x + 3, so for x = 7: y = 2 · 7 + 3 = 17".
std::string working_text(const Working& working);

// "1, 2, 3, 4, 6 and 12" in the player's language; one number alone, as it is.
std::string listed_numbers(const std::vector<int>& numbers);
// The same for any items: "(1, 5), (2, 7) and (3, 9)".
std::string listed_items(const std::vector<std::string>& items);

}  // namespace mz
