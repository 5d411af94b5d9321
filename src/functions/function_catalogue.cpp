// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "functions/function_catalogue.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/translate.h"

namespace mz {

const std::array<std::int16_t, 21> kPrimeTable = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,
                                                  37, 41, 43, 47, 53, 59, 61, 67, 71, 73};

namespace {

// The menu captions: English message ids, shown through tr(). Every item of the Level
// menu is written alike: its name with its number in digits, " - ", and what it draws
// from. The menu gives each item its key (menu_keys.h), the digit of its number where
// it can, so the captions carry no "&".
constexpr std::array<const char*, kFunctionCount> kFunctionCaptions = {
    // TRANSLATORS: The Level menu's twenty functions: "Function", the number, " - " and
    // the function, numbers in digits. Keep the formulas as they are; the menu adds the
    // underlined key itself, so write no "&".
    N_("Function 1 - ax + b"),
    N_("Function 2 - x² + b"),
    N_("Function 3 - x² + bx"),
    N_("Function 4 - ax²"),
    N_("Function 5 - (x - 1)² or (x + 1)²"),
    N_("Function 6 - the remainder of x divided by 3, 4, 5 or 6"),
    N_("Function 7 - x plus or minus the remainder of x divided by 3, 4, 5 or 6"),
    N_("Function 8 - x times the remainder of x divided by 3, 4, 5 or 6"),
    N_("Function 9 - the number of factors (divisors) of x"),
    N_("Function 10 - x plus or minus the number of factors of x"),
    N_("Function 11 - x times the number of factors of x"),
    N_("Function 12 - the largest factor of x besides itself"),
    N_("Function 13 - x plus or minus the largest factor of x besides itself"),
    N_("Function 14 - x times the largest factor of x besides itself"),
    N_("Function 15 - the largest prime contained in the number"),
    N_("Function 16 - x plus or minus the largest prime contained in the number"),
    N_("Function 17 - x times the largest prime contained in the number"),
    N_("Function 18 - x in base 3"),
    N_("Function 19 - x in base 4"),
    N_("Function 20 - x in base 5"),
};

constexpr std::array<const char*, kGroupCount> kGroupCaptions = {
    // TRANSLATORS: The Level menu's six groups of functions, written as the functions
    // are: "Function Group", the number, " - " and what the group holds.
    N_("Function Group 1 - ax² + bx + c; a, b and c are integers"),
    N_("Function Group 2 - functions using remainders"),
    N_("Function Group 3 - functions using the number of factors of x"),
    N_("Function Group 4 - functions using the largest factor of x besides itself"),
    N_("Function Group 5 - functions using the largest prime contained in x"),
    N_("Function Group 6 - y is x expressed in base 3, 4 or 5"),
};

constexpr std::array<const char*, kLevelCount> kLevelCaptions = {
    // TRANSLATORS: The Level menu's twenty levels, written as the functions are: level n
    // mixes Functions 1 to n. Numbers in digits.
    N_("Level 1 - the function ax + b"),      N_("Level 2 - either of 2 functions"),
    N_("Level 3 - any one of 3 functions"),   N_("Level 4 - any one of 4 functions"),
    N_("Level 5 - any one of 5 functions"),   N_("Level 6 - any one of 6 functions"),
    N_("Level 7 - any one of 7 functions"),   N_("Level 8 - any one of 8 functions"),
    N_("Level 9 - any one of 9 functions"),   N_("Level 10 - any one of 10 functions"),
    N_("Level 11 - any one of 11 functions"), N_("Level 12 - any one of 12 functions"),
    N_("Level 13 - any one of 13 functions"), N_("Level 14 - any one of 14 functions"),
    N_("Level 15 - any one of 15 functions"), N_("Level 16 - any one of 16 functions"),
    N_("Level 17 - any one of 17 functions"), N_("Level 18 - any one of 18 functions"),
    N_("Level 19 - any one of 19 functions"), N_("Level 20 - any one of 20 functions"),
};

// Every caption is given: a level, function or group added to the game's shape
// needs its caption here.
template <std::size_t N>
constexpr bool all_given(const std::array<const char*, N>& captions) {
    return std::none_of(captions.begin(), captions.end(),
                        [](const char* caption) { return caption == nullptr; });
}
static_assert(all_given(kFunctionCaptions) && all_given(kGroupCaptions) &&
              all_given(kLevelCaptions));

// Parameters that were never drawn must not break the arithmetic: a sign other than
// -1 counts as +1, and a divisor below 1 as 1.
int sign_of(const FunctionParams& params) {
    return params.sign < 0 ? -1 : 1;
}
int divisor_of(const FunctionParams& params) {
    return params.divisor < 1 ? 1 : params.divisor;
}

std::string join_b_term(const std::string& head, int b, std::string_view tail) {
    // The sign is written as a word-like " + " or " - " and the magnitude with its blank.
    if (b > 0) {
        return head + " + " + number_text(b) + std::string(tail);
    }
    return head + " - " + number_text(-b) + std::string(tail);
}

std::string formula_function_1(const FunctionParams& p) {
    std::string head = p.coef_a == 1 ? "y = x " : "y = " + number_text(p.coef_a) + "x ";
    if (p.coef_b == 0) {
        return head;
    }
    return join_b_term(head, p.coef_b, "");
}

std::string formula_function_2(const FunctionParams& p) {
    if (p.coef_b == 0) {
        return "y = x²";
    }
    if (p.coef_b > 0) {
        return "y = x² + " + number_text(p.coef_b);
    }
    return "y = x² - " + number_text(-p.coef_b);
}

std::string formula_function_3(const FunctionParams& p) {
    switch (p.coef_b) {
        case 0:
            return "y = x²";
        case 1:
            return "y = x² + x";
        case -1:
            return "y = x² - x";
        default:
            break;
    }
    if (p.coef_b > 0) {
        return "y = x² + " + number_text(p.coef_b) + "x";
    }
    return "y = x² - " + number_text(-p.coef_b) + "x";
}

// The formulas of Functions 1 to 5 are written in symbols and stay as they are in
// every language; those of Functions 6 to 20 are written in words and are translated.
// Functions 7, 10, 13 and 16 add or take away: the sign picks one of two texts.
std::string plus_or_minus(const FunctionParams& p, const char* plus, const char* minus) {
    return std::string(tr(sign_of(p) > 0 ? plus : minus));
}

// The hint that names a function's family: its own when it has one, else its group's.
std::string_view family_hint(int function_number) {
    for (const OwnFamilyHint& own : kOwnFamilyHints) {
        if (own.function == function_number)
            return tr(own.hint);
    }
    return tr(group_of_function(function_number).family_hint);
}

}  // namespace

int factor_count(int x) {
    int count = 0;
    for (int k = 1; k <= x; ++k) {
        if (x % k == 0) {
            ++count;
        }
    }
    return count;
}

int largest_proper_factor(int x) {
    // 0 when x has no factor below itself (x below 2).
    int largest = 0;
    for (int k = 1; k < x; ++k) {
        if (x % k == 0) {
            largest = k;
        }
    }
    return largest;
}

int largest_prime_at_most(int x) {
    // 0 below 2, where there is no prime to find.
    int largest = 0;
    for (const int prime : kPrimeTable) {
        if (prime <= x) {
            largest = prime;
        }
    }
    if (x <= kPrimeTable.back()) {
        return largest;
    }
    // Beyond the table (the game never goes there) search downwards by trial division.
    for (int candidate = x;; --candidate) {
        if (factor_count(candidate) == 2) {
            return candidate;
        }
    }
}

int base_digits(int x, int base) {
    if (base < 2 || base > 10) {
        return x;
    }
    if (x < 0) {
        return -base_digits(-x, base);
    }
    int result = 0;
    int place = 1;
    while (x > 0) {
        result += (x % base) * place;
        place *= 10;
        x /= base;
    }
    return result;
}

int evaluate_function(int function_number, int x, const FunctionParams& params) {
    const int a = params.coef_a;
    const int b = params.coef_b;
    const int s = sign_of(params);
    const int d = divisor_of(params);
    switch (function_number) {
        case 1:
            return a * x + b;
        case 2:
            return x * x + b;
        case 3:
            return x * x + b * x;
        case 4:
            return a * x * x;
        case 5:
            return (x + s) * (x + s);
        case 6:
            return x % d;
        case 7:
            return x + s * (x % d);
        case 8:
            return x * (x % d);
        case 9:
            return factor_count(x);
        case 10:
            return x + s * factor_count(x);
        case 11:
            return x * factor_count(x);
        case 12:
            return largest_proper_factor(x);
        case 13:
            return x + s * largest_proper_factor(x);
        case 14:
            return x * largest_proper_factor(x);
        case 15:
            return largest_prime_at_most(x);
        case 16:
            return x + s * largest_prime_at_most(x);
        case 17:
            return x * largest_prime_at_most(x);
        case 18:
            return base_digits(x, 3);
        case 19:
            return base_digits(x, 4);
        case 20:
            return base_digits(x, 5);
        default:
            return 0;
    }
}

int key_value(int function_number, int x) {
    switch (group_of_function(function_number).key) {
        case VarietyKey::factor_count:
            return factor_count(x);
        case VarietyKey::largest_proper_factor:
            return largest_proper_factor(x);
        case VarietyKey::largest_prime:
            return largest_prime_at_most(x);
        case VarietyKey::none:
            break;
    }
    return 0;
}

std::string build_formula_text(int function_number, const FunctionParams& params) {
    switch (function_number) {
        case 1:
            return formula_function_1(params);
        case 2:
            return formula_function_2(params);
        case 3:
            return formula_function_3(params);
        case 4:
            return params.coef_a == 1 ? "y = x²" : "y = " + number_text(params.coef_a) + "x²";
        case 5:
            return sign_of(params) > 0 ? "y = (x+1)²" : "y = (x - 1)²";
        case 6:
            // TRANSLATORS: The formula shown after the answer. {divisor} is 3, 4, 5 or 6
            // with a blank before it.
            return fill(tr("y = the remainder of x divided by {divisor}"),
                        {{"divisor", number_text(divisor_of(params))}});
        case 7:
            return fill(
                plus_or_minus(params,
                              // TRANSLATORS: {divisor} is 3, 4, 5 or 6 with a blank before it.
                              N_("y = x plus the remainder of x divided by {divisor}"),
                              // TRANSLATORS: {divisor} is 3, 4, 5 or 6 with a blank before it.
                              N_("y = x minus the remainder of x divided by {divisor}")),
                {{"divisor", number_text(divisor_of(params))}});
        case 8:
            // TRANSLATORS: {divisor} is 3, 4, 5 or 6 with a blank before it.
            return fill(tr("y = x times the remainder of x divided by {divisor}"),
                        {{"divisor", number_text(divisor_of(params))}});
        case 9:
            return std::string(tr("y = The number of factors of x."));
        case 10:
            return plus_or_minus(params, N_("y = x plus the number of factors of x."),
                                 N_("y = x minus the number of factors of x."));
        case 11:
            return std::string(tr("y = x times the number of factors of x."));
        case 12:
            return std::string(tr("y = The largest factor of x besides itself."));
        case 13:
            return plus_or_minus(params, N_("y = x plus the largest factor of x besides itself."),
                                 N_("y = x minus the largest factor of x besides itself."));
        case 14:
            return std::string(tr("y = x times the largest factor of x besides itself."));
        case 15:
            return std::string(tr("y = The largest prime contained in the number."));
        case 16:
            return plus_or_minus(params,
                                 N_("y = x plus the largest prime contained in the number."),
                                 N_("y = x minus the largest prime contained in the number."));
        case 17:
            return std::string(tr("y = x times the largest prime contained in the number."));
        case 18:
            return std::string(tr("y = x in base 3."));
        case 19:
            return std::string(tr("y = x in base 4."));
        case 20:
            return std::string(tr("y = x in base 5."));
        default:
            return "";
    }
}

std::string build_hint_text(int function_number, int level_code, std::string_view formula_text) {
    const LevelCode level(level_code);
    // Practice always shows the exact formula; so do the first levels for the functions
    // they introduce (Function 1 at Level 1, the quadratics below Level 6). From there on
    // the hint only names the family, so the pupil still has to find the parameters.
    const FunctionGroup& group = group_of_function(function_number);
    const bool practice = level.kind() != LevelKind::game_level;
    const bool exact = practice || (group.formula_hint_while_new && level.number() <= group.last);
    if (exact) {
        // TRANSLATORS: The hint that gives the formula itself, such as "y = 2x  + 3".
        return fill(tr("Hint: {formula}"), {{"formula", formula_text}});
    }
    return std::string(family_hint(function_number));
}

std::vector<int> functions_for_level(int level_code) {
    const LevelCode level(level_code);
    std::vector<int> functions;
    switch (level.kind()) {
        case LevelKind::game_level:
            for (int f = 1; f <= level.number(); ++f) {
                functions.push_back(f);
            }
            break;
        case LevelKind::single_function:
            functions.push_back(level.number());
            break;
        case LevelKind::function_group: {
            const FunctionGroup& group = kFunctionGroups[static_cast<std::size_t>(level.number())];
            for (int f = group.first; f <= group.last; ++f) {
                functions.push_back(f);
            }
            break;
        }
    }
    return functions;
}

FunctionParams draw_parameters(int function_number, int level_code, bool tutorial_pending,
                               Random& random) {
    // All four parameters are drawn for every problem, in this order, whichever function
    // uses them; that keeps the sequence of draws the same for every function.
    // Function 1 keeps small parameters below Level 3 and in every practice.
    const LevelCode level(level_code);
    const bool narrow =
        function_number == 1 && (level.kind() != LevelKind::game_level || level.number() < 3);
    FunctionParams params;
    params.coef_a = static_cast<std::int16_t>(narrow ? random.draw(2, 1) : random.draw(3, 1));
    params.coef_b = static_cast<std::int16_t>(narrow ? random.draw(5, -1) : random.draw(10, -5));
    params.divisor = static_cast<std::int16_t>(random.draw(4, 3));
    params.sign = static_cast<std::int16_t>(random.draw(2, 0) == 0 ? -1 : 1);
    if (tutorial_pending) {
        // A new player's worked first problem: y = 2x at Level 1.
        params.coef_a = 2;
        params.coef_b = 0;
    }
    return params;
}

std::string_view function_caption(int function_number) {
    if (function_number < 1 || function_number > kFunctionCount) {
        return {};
    }
    return tr(kFunctionCaptions[static_cast<std::size_t>(function_number - 1)]);
}

std::string_view group_caption(int group_number) {
    if (group_number < 1 || group_number > kGroupCount) {
        return {};
    }
    return tr(kGroupCaptions[static_cast<std::size_t>(group_number - 1)]);
}

std::string_view level_caption(int level) {
    if (level < 1 || level > kLevelCount) {
        return {};
    }
    return tr(kLevelCaptions[static_cast<std::size_t>(level - 1)]);
}

std::string_view menu_caption(LevelCode level) {
    switch (level.kind()) {
        case LevelKind::game_level:
            return level_caption(level.number());
        case LevelKind::single_function:
            return function_caption(level.number());
        case LevelKind::function_group:
            break;
    }
    return group_caption(level.number());
}

int function_group_of(int function_number) {
    return function_group_number(function_number);
}

}  // namespace mz
