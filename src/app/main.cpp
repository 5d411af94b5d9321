// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Math Zentrix: a game that teaches school pupils mathematical functions.
//
// The command line is read once, here, before Qt starts. The teacher's options
// (--report, --csv) and --help and --version answer on the terminal without a
// QApplication, so they work over ssh with no display at all; everything else is
// the game or the class overview (game.cpp), which hand Qt the options meant for it.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/game.h"
#include "common/translate.h"

namespace {

// The folder the program is in.
std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : program.parent_path();
}

}  // namespace

int main(int argc, char* argv[]) {
    const mz::CommandLine command =
        mz::parse_command_line(std::vector<std::string_view>(argv + 1, argv + argc));
    if (mz::opens_windows(command.mode))
        return mz::run_game(argv[0], command);

    // The answer on the terminal, in the desktop's language or that of --lang (the
    // game's windows choose theirs themselves, with the choice kept in the settings).
    const std::string refused =
        mz::choose_terminal_language(command, mz::catalogue_folder(program_folder()));
    if (!refused.empty()) {
        std::fprintf(stderr, "mathzentrix: %s\n", refused.c_str());
        return mz::kExitUsage;
    }
    return mz::run_terminal_command(command, stdout, stderr);
}
