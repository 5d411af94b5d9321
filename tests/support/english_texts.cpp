// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Compiled into every test of the core: before main, the test's environment is that
// of a desktop in the C locale (LANG=C, no LANGUAGE, LC_ALL or LC_MESSAGES), so every
// text is the English one whatever the desktop running the tests speaks, and so is
// the environment of any program a test starts. (The Qt tests' main does the same.)

#include <cstdlib>
#include <initializer_list>

namespace {

[[maybe_unused]] const bool kEnglishTexts = [] {
    setenv("LANG", "C", 1);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(name);
    return true;
}();

}  // namespace
