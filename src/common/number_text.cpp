// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/number_text.h"

namespace mz {

std::string number_text(long long value) {
    std::string text = std::to_string(value);  // a negative number already starts with "-"
    if (value >= 0) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

}  // namespace mz
