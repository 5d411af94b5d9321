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

namespace {

using RunGame = int (*)(int, char**);

// The windows' module: beside the program in the build folder, and in
// lib/mathzentrix beside bin/ where the game is installed.
std::filesystem::path game_module() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
    std::filesystem::path beside = folder / MZ_GAME_MODULE;
    if (std::filesystem::exists(beside, error))
        return beside;
    return folder / MZ_GAME_MODULE_FOLDER / MZ_GAME_MODULE;
}

}  // namespace

int main(int argc, char* argv[]) {
    const mz::CommandLine command =
        mz::parse_command_line(std::vector<std::string_view>(argv + 1, argv + argc));
    if (command.mode != mz::CommandMode::play)
        return mz::run_terminal_command(command, stdout, stderr);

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
