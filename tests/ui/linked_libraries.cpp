// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests link the progress library's code into themselves: the shell finds it here
// instead of loading the library file, and My Progress opens as in the game.

#include "ui/late_library.h"

extern "C" const mz::ui::ProgressLibrary* mz_progress_library();

namespace {

const bool kLinked = [] {
    mz::ui::use_linked(mz_progress_library());
    return true;
}();

}  // namespace
