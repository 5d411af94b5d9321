// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_line.h"

namespace mz {

// Plays the game in its windows for a command line in CommandMode::play, until the
// player leaves it; returns the exit status. `program` is the program's name as
// started (argv[0]); Qt gets it with command.qt_arguments, and the game refuses
// whatever Qt does not take, before any window opens.
int run_game(const char* program, const CommandLine& command);

}  // namespace mz
