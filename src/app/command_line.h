// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the command line asks of the program. Without options it is the game,
// in its windows. The teacher's options answer on the terminal instead and
// never need a display, so main() settles them before Qt starts:
//   mathzentrix --report [FILE]   each player's standing, as aligned text
//   mathzentrix --csv [FILE]      every record as CSV
//   mathzentrix --help | --version
//   mathzentrix --lang CODE       the game in that language (de, fr, es, en)
// The terminal's answers speak the desktop's language, or that of --lang; the
// CSV alone is the same in every language (players/class_report.h).
// Plain C++: no Qt here.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mz {

enum class CommandMode { play, report, csv, help, version, usage_error };

// Exit statuses of the terminal modes.
inline constexpr int kExitDone = 0;        // the file was read (or help/version shown)
inline constexpr int kExitUnreadable = 1;  // the file could not be read, or the output written
inline constexpr int kExitUsage = 2;       // the command line was wrong

// The file the teacher's options read when none is named: the game's own,
// in the folder it is started from.
inline constexpr std::string_view kDefaultDataFile = "fmath.txt";

struct CommandLine {
    CommandMode mode = CommandMode::play;
    std::string file{kDefaultDataFile};  // what --report and --csv read
    std::string error;                   // for usage_error: what was wrong, in one line
    std::string language;  // --lang CODE: the language of the game or the answer ("" the desktop's)
};

// Reads the arguments after the program's name. Qt's own options (-platform,
// -style, -reverse, ...; one dash or two) are left for the game window; they
// mean nothing to the terminal modes, where they are an error. --help, --version
// and the first wrong argument (a usage_error) win over the rest of the line,
// whichever comes first; --lang is read from all of it. The messages are in the
// language chosen when it is called (see choose_terminal_language).
CommandLine parse_command_line(const std::vector<std::string_view>& args);

// The --help text and the --version line.
std::string usage_text();
std::string version_text();

// Chooses the language of the terminal's answers for `command`: its --lang, or
// else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), with the catalogues
// in `locale_folder`. Returns "" when all is well, else the message for a --lang
// the program does not have (the program then ends with kExitUsage).
std::string choose_terminal_language(const CommandLine& command,
                                     const std::filesystem::path& locale_folder);

// Carries out a terminal mode (anything but play): writes its output to `out`
// and its messages to `err`, and returns the exit status.
int run_terminal_command(const CommandLine& command, std::FILE* out, std::FILE* err);

}  // namespace mz
