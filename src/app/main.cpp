// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Math Zentrix: a game that teaches school pupils mathematical functions.
//
// The program comes in two parts. This one reads the command line and answers
// the teacher's options (--report, --csv) and --help and --version itself: it
// links no Qt, so it starts in a few milliseconds and needs no display. For the
// game it loads the other part, the windows (game.cpp, the module
// mathzentrix-game.so), and hands it the whole command line.

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "common/translate.h"

namespace {

using RunGame = int (*)(int, char**);

// The folder the program is in.
std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : program.parent_path();
}

// The windows' module: beside the program in the build folder, and in
// lib/mathzentrix beside bin/ where the game is installed.
std::filesystem::path game_module() {
    std::error_code error;
    const std::filesystem::path folder = program_folder();
    std::filesystem::path beside = folder / MZ_GAME_MODULE;
    if (std::filesystem::exists(beside, error))
        return beside;
    return folder / MZ_GAME_MODULE_FOLDER / MZ_GAME_MODULE;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    mz::CommandLine command = mz::parse_command_line(args);
    if (command.mode != mz::CommandMode::play) {
        // The answer on the terminal, in the desktop's language or that of --lang
        // (the game's windows choose theirs themselves).
        const std::string refused =
            mz::choose_terminal_language(command, mz::catalogue_folder(program_folder()));
        if (!refused.empty()) {
            std::fprintf(stderr, "mathzentrix: %s\n", refused.c_str());
            return mz::kExitUsage;
        }
        // A wrong command line is told in that language: read it again.
        if (command.mode == mz::CommandMode::usage_error)
            command = mz::parse_command_line(args);
        return mz::run_terminal_command(command, stdout, stderr);
    }

    const std::string module = game_module().string();
    void* windows = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto run_game =
        windows == nullptr ? nullptr : reinterpret_cast<RunGame>(::dlsym(windows, "mz_run_game"));
    if (run_game == nullptr) {
        const char* why = ::dlerror();
        std::fprintf(stderr, "mathzentrix: cannot load the game's windows: %s\n",
                     why != nullptr ? why : (module + ": no mz_run_game").c_str());
        return 1;
    }
    return run_game(argc, argv);
}
