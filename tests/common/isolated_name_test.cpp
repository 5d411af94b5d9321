// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/isolated_name.h"

#include <gtest/gtest.h>

#include <string>

namespace mz {
namespace {

// A name is wrapped in FSI and PDI only when needs_isolation is true: right-to-left letters or
// digits, directional marks and overrides, a zero-width space, or bytes that are not valid UTF-8.
// Any other name comes back unchanged.
TEST(IsolatedName, WrapsOnlyNamesThatCouldTurnTheTextRound) {
    const std::string fsi = "\u2068";
    const std::string pdi = "\u2069";
    struct Case {
        const char* what;
        std::string name;
        bool isolated;
    };
    // Markup, accents, Cyrillic and Greek stay unwrapped because none of them changes the text's
    // direction; a lone PDI and a cut multibyte character are still wrapped.
    const Case cases[] = {
        {"plain letters", "Ann Lee", false},
        {"punctuation and digits", "O'Neil-Smith 2.0 (Jr)", false},
        {"markup is only punctuation", "<h1><font color=red>HACKED</font></h1>", false},
        {"accents, composed and not", "\u00C9lodie E\u0301lodie", false},
        {"Cyrillic and Greek", "\u042E\u043B\u0438\u044F \u039F\u03B4", false},
        {"empty", "", false},
        {"right-to-left override", "Zed \u202Egnihtemos", true},
        {"left-to-right override", "\u202DZed", true},
        {"right-to-left mark", "Zed\u200F", true},
        {"pop directional isolate alone", "Zed\u2069", true},
        {"Hebrew letters", "\u05D3\u05E0\u05D4", true},
        {"Arabic letters", "\u0639\u0644\u064A", true},
        {"Arabic-Indic digits", "Ann \u0661", true},
        {"a zero-width space", "Ann\u200BLee", true},
        {"bytes that are not UTF-8", "Ren\xe9", true},
        {"a character cut at the end", "Ann\xe2\x80", true},
    };
    // The expected result is built from the table's flag, so both functions are checked against
    // the same answer for every case.
    for (const Case& c : cases) {
        EXPECT_EQ(needs_isolation(c.name), c.isolated) << c.what;
        EXPECT_EQ(isolated_name(c.name), c.isolated ? fsi + c.name + pdi : c.name) << c.what;
    }
}

}  // namespace
}  // namespace mz
