// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "functions/working.h"

#include "common/translate.h"

#include <string_view>

namespace mz {

namespace {

std::string num(int value) {
    return std::to_string(value);
}

// " + 3", " - 3", or nothing for 0: a term added to what stands before it.
std::string term(int value) {
    if (value == 0)
        return {};
    return value > 0 ? " + " + num(value) : " - " + num(-value);
}

// a times x as a pupil writes it: "2x" or "2 · 7", but "x" and "7" for a = 1, "-x" and
// "-7" for a = -1.
std::string times_x(int a, const std::string& x) {
    if (a == 1)
        return x;
    if (a == -1)
        return "-" + x;
    return num(a) + (x == "x" ? "" : " · ") + x;
}

// The sign of the Functions that add or take away (+1 or -1).
int sign_of(const FunctionParams& p) {
    return p.sign < 0 ? -1 : 1;
}

// " + 2" or " - 2": what those Functions add to x or take from it, 0 included.
std::string signed_term(const FunctionParams& p, int value) {
    return (sign_of(p) > 0 ? " + " : " - ") + num(value);
}

// The rule's three ways of using what it finds in x: the thing itself, x plus or minus
// it, x times it.
enum class Use { itself, plus, times };

Use use_of(int function_number) {
    if (function_number >= 6 && function_number <= 17) {
        switch ((function_number - 6) % 3) {
            case 1:
                return Use::plus;
            case 2:
                return Use::times;
            default:
                break;
        }
    }
    return Use::itself;
}

// The three messages of a family, one for each use.
struct Family {
    const char* itself;
    const char* plus;
    const char* times;
};

const char* pick(const Family& family, Use use) {
    switch (use) {
        case Use::plus:
            return family.plus;
        case Use::times:
            return family.times;
        case Use::itself:
            break;
    }
    return family.itself;
}

// TRANSLATORS: The working shown after a problem of "the remainder of x divided by d".
// {x} is x, {divisor} d, {quotient} and {remainder} the whole number and the remainder
// of the division. In the second, {term} is " + 2" or " - 2" (the remainder added or
// taken away) and {y} the answer.
constexpr Family kRemainderFamily = {
    N_("{x} divided by {divisor} is {quotient} remainder {remainder}, so y = {remainder}"),
    N_("{x} divided by {divisor} is {quotient} remainder {remainder}, so y = {x}{term} = {y}"),
    N_("{x} divided by {divisor} is {quotient} remainder {remainder}, so y = {x} · {remainder} = "
       "{y}")};

// TRANSLATORS: The working of "the largest factor of x besides itself". {list} is the
// factors of x below x, {factor} the largest of them, {term} " + 6" or " - 6", {y} the
// answer.
constexpr Family kLargestFactorFamily = {
    N_("the factors of {x} below {x} are {list}; the largest is {factor}, so y = {factor}"),
    N_("the factors of {x} below {x} are {list}; the largest is {factor}, so y = {x}{term} = "
       "{y}"),
    N_("the factors of {x} below {x} are {list}; the largest is {factor}, so y = {x} · {factor} "
       "= {y}")};

// TRANSLATORS: The working of "the largest prime contained in the number". {list} is the
// primes up to x ("2, 3, 5 and 7"), {prime} the largest of them, {term} " + 7" or " - 7",
// {y} the answer.
constexpr Family kLargestPrimeFamily = {
    N_("the primes up to {x} are {list}; the largest is {prime}, so y = {prime}"),
    N_("the primes up to {x} are {list}; the largest is {prime}, so y = {x}{term} = {y}"),
    N_("the primes up to {x} are {list}; the largest is {prime}, so y = {x} · {prime} = {y}")};

// The number of factors, in the singular for 1 (the factors of 1) and the plural.
std::string_view factor_count_pattern(Use use, unsigned long count) {
    switch (use) {
        case Use::plus:
            return trn("the factors of {x} are {list}: {count} factor, so y = {x}{term} = {y}",
                       "the factors of {x} are {list}: {count} factors, so y = {x}{term} = {y}",
                       count);
        case Use::times:
            return trn("the factors of {x} are {list}: {count} factor, so y = {x} · {count} = {y}",
                       "the factors of {x} are {list}: {count} factors, so y = {x} · {count} = {y}",
                       count);
        case Use::itself:
            break;
    }
    // TRANSLATORS: The working of "the number of factors of x". {list} is the factors
    // ("1, 2, 3, 4, 6 and 12"), {count} how many there are; in the others, {term} is
    // " + 6" or " - 6" and {y} the answer.
    return trn("the factors of {x} are {list}: {count} factor, so y = {count}",
               "the factors of {x} are {list}: {count} factors, so y = {count}", count);
}

std::string factor_count_text(const Working& w, Use use) {
    return fill(factor_count_pattern(use, static_cast<unsigned long>(w.picked)),
                {{"x", num(w.x)},
                 {"list", listed_numbers(w.listed)},
                 {"count", num(w.picked)},
                 {"term", signed_term(w.params, w.picked)},
                 {"y", num(w.y)}});
}

// `none` is the sentence for an x with nothing to find (1 has no factor below itself
// and no prime up to it), which the rule counts as 0.
std::string largest_found_text(const Working& w, Use use, const Family& family,
                               std::string_view name, const char* none) {
    if (w.listed.empty())
        return fill(tr(none), {{"x", num(w.x)}, {"y", num(w.y)}});
    return fill(tr(pick(family, use)), {{"x", num(w.x)},
                                        {"list", listed_numbers(w.listed)},
                                        {name, num(w.picked)},
                                        {"term", signed_term(w.params, w.picked)},
                                        {"y", num(w.y)}});
}

std::string base_text(const Working& w) {
    if (w.listed.size() <= 1) {
        // TRANSLATORS: The working of "x in base 3" (4, 5) for an x below the base.
        return fill(tr("{x} is less than {base}, so {x} in base {base} is {x}"),
                    {{"x", num(w.x)}, {"base", num(w.base)}});
    }
    // 21 = 2 · 9 + 1 · 3 + 0: each digit times its place value, the last one alone.
    std::string expansion;
    std::string digits;
    for (std::size_t i = 0; i < w.listed.size(); ++i) {
        if (i > 0)
            expansion += " + ";
        expansion += num(w.listed[i]);
        if (w.place_values[i] > 1)
            expansion += " · " + num(w.place_values[i]);
        digits += num(w.listed[i]);
    }
    // TRANSLATORS: The working of "x in base 3" (4, 5). {expansion} is x written as its
    // digits times their place values ("2 · 9 + 1 · 3 + 0"), {digits} the digits ("210").
    return fill(
        tr("{x} = {expansion}, so {x} in base {base} is {digits}"),
        {{"x", num(w.x)}, {"expansion", expansion}, {"base", num(w.base)}, {"digits", digits}});
}

}  // namespace

Working work_out(int function_number, int x, const FunctionParams& params) {
    Working w;
    w.function_number = function_number;
    w.x = x;
    w.params = params;
    w.y = evaluate_function(function_number, x, params);
    if (function_number >= 6 && function_number <= 8) {
        const int divisor = params.divisor > 0 ? params.divisor : 1;
        w.quotient = x / divisor;
        w.remainder = x % divisor;
        w.picked = w.remainder;
    } else if (function_number >= 9 && function_number <= 14) {
        const bool below_x = function_number >= 12;
        for (int k = 1; k <= x; ++k) {
            if (x % k == 0 && !(below_x && k == x))
                w.listed.push_back(k);
        }
        if (below_x)
            w.picked = w.listed.empty() ? 0 : w.listed.back();
        else
            w.picked = static_cast<int>(w.listed.size());
    } else if (function_number >= 15 && function_number <= 17) {
        for (const int prime : kPrimeTable) {
            if (prime <= x)
                w.listed.push_back(prime);
        }
        w.picked = w.listed.empty() ? 0 : w.listed.back();
    } else if (function_number >= 18 && function_number <= 20) {
        w.base = function_number - 15;
        int place = 1;
        while (place * w.base <= x)
            place *= w.base;
        for (int rest = x; place >= 1; place /= w.base) {
            w.listed.push_back(rest / place);
            w.place_values.push_back(place);
            rest %= place;
        }
    }
    return w;
}

std::string working_text(const Working& w) {
    const FunctionParams& p = w.params;
    const Use use = use_of(w.function_number);
    switch (w.function_number) {
        case 1:
            if (p.coef_a == 1 && p.coef_b == 0) {
                // TRANSLATORS: The working of y = x, where y is x itself.
                return fill(tr("y = x, so for x = {x}: y = {y}"),
                            {{"x", num(w.x)}, {"y", num(w.y)}});
            }
            // TRANSLATORS: The working of y = ax + b after a problem. {ax} is "2x" (or "x"
            // for a = 1), {ax_value} the same with x's value ("2 · 7", or "7"), {b} " + 3",
            // " - 3" or nothing, {x} the hidden column's x and {y} its y.
            return fill(tr("y = {ax}{b}, so for x = {x}: y = {ax_value}{b} = {y}"),
                        {{"ax", times_x(p.coef_a, "x")},
                         {"ax_value", times_x(p.coef_a, num(w.x))},
                         {"b", term(p.coef_b)},
                         {"x", num(w.x)},
                         {"y", num(w.y)}});
        case 2:
            // TRANSLATORS: The working of y = x² + b. {b} is " + 3", " - 3" or nothing.
            return fill(tr("y = x²{b}, so for x = {x}: y = {x} · {x}{b} = {y}"),
                        {{"b", term(p.coef_b)}, {"x", num(w.x)}, {"y", num(w.y)}});
        case 3: {
            // The b·x term: " + 3x" in the rule, " + 3 · 7" in the sum.
            const std::string bx = p.coef_b == 0 ? "" : term(p.coef_b) + "x";
            const std::string bx_value = p.coef_b == 0 ? "" : term(p.coef_b) + " · " + num(w.x);
            // TRANSLATORS: The working of y = x² + bx. {bx} is " + 3x" or " - 3x", {bx_value}
            // the same with x's value (" + 3 · 7").
            return fill(tr("y = x²{bx}, so for x = {x}: y = {x} · {x}{bx_value} = {y}"),
                        {{"bx", bx}, {"bx_value", bx_value}, {"x", num(w.x)}, {"y", num(w.y)}});
        }
        case 4:
            // TRANSLATORS: The working of y = ax². {ax} is "3x" (or "x" for a = 1),
            // {ax_value} the same with x's value ("3 · 5", or "5").
            return fill(tr("y = {ax}², so for x = {x}: y = {ax_value} · {x} = {y}"),
                        {{"ax", times_x(p.coef_a, "x")},
                         {"ax_value", times_x(p.coef_a, num(w.x))},
                         {"x", num(w.x)},
                         {"y", num(w.y)}});
        case 5:
            // TRANSLATORS: The working of y = (x + 1)² or (x - 1)². {s} is " + 1" or " - 1".
            return fill(tr("y = (x{s})², so for x = {x}: y = ({x}{s}) · ({x}{s}) = {y}"),
                        {{"s", term(sign_of(p))}, {"x", num(w.x)}, {"y", num(w.y)}});
        case 6:
        case 7:
        case 8:
            return fill(tr(pick(kRemainderFamily, use)), {{"x", num(w.x)},
                                                          {"divisor", num(p.divisor)},
                                                          {"quotient", num(w.quotient)},
                                                          {"remainder", num(w.remainder)},
                                                          {"term", signed_term(p, w.remainder)},
                                                          {"y", num(w.y)}});
        case 9:
        case 10:
        case 11:
            return factor_count_text(w, use);
        case 12:
        case 13:
        case 14:
            return largest_found_text(
                w, use, kLargestFactorFamily, "factor",
                // TRANSLATORS: The working for x = 1 of "the largest factor of x besides
                // itself": 1 has none, which counts as 0.
                N_("{x} has no factor below itself, which counts as 0, so y = {y}"));
        case 15:
        case 16:
        case 17:
            return largest_found_text(
                w, use, kLargestPrimeFamily, "prime",
                // TRANSLATORS: The working for x = 1 of "the largest prime contained in
                // the number": there is none, which counts as 0.
                N_("there is no prime up to {x}, which counts as 0, so y = {y}"));
        case 18:
        case 19:
        case 20:
            return base_text(w);
        default:
            return {};
    }
}

std::string listed_items(const std::vector<std::string>& items) {
    if (items.empty())
        return {};
    std::string list = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        list += ", " + items[i];
    if (items.size() == 1)
        return list;
    // TRANSLATORS: The end of a list of numbers: {list} is "1, 2, 3" and {last} "6".
    return fill(tr("{list} and {last}"), {{"list", list}, {"last", items.back()}});
}

std::string listed_numbers(const std::vector<int>& numbers) {
    std::vector<std::string> items;
    items.reserve(numbers.size());
    for (const int n : numbers)
        items.push_back(num(n));
    return listed_items(items);
}

}  // namespace mz
