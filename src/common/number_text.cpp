// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/number_text.h"

#include <charconv>
#include <cstring>

#include "common/translate.h"

namespace mz {

std::string number_text(long long value) {
    std::string text = std::to_string(value);  // a negative number already starts with "-"
    if (value >= 0) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

std::string_view decimal_mark() {
    // TRANSLATORS: The decimal mark of your language, between the whole part and the
    // fraction of a number shown to people (the average "1099.0" of the teacher's
    // report): "," in German, French and Spanish. One mark only.
    const std::string_view mark = trc("decimal mark", ".");
    // A catalogue that gives something other than one mark would break the columns.
    if (mark == "." || mark == ",")
        return mark;
    return ".";
}

char* write_decimal(char* out, double value, int decimals) {
    char* end = std::to_chars(out, out + 32, value, std::chars_format::fixed, decimals).ptr;
    const std::string_view mark = decimal_mark();
    if (mark != ".") {
        if (char* point =
                static_cast<char*>(std::memchr(out, '.', static_cast<std::size_t>(end - out))))
            *point = mark.front();
    }
    return end;
}

std::string decimal_text(double value, int decimals) {
    char digits[32];
    return std::string(digits, write_decimal(digits, value, decimals));
}

}  // namespace mz
