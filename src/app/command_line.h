// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the command line asks of the program. Without options it is the game,
// in its windows. The teacher's options answer on the terminal instead and
// never need a display, so main() settles them before Qt starts:
//   mathzentrix --report [FILE]   each player's standing, as aligned text
//   mathzentrix --csv [--bom] [FILE]  every record as CSV (--bom: with a
//                                 UTF-8 byte-order mark first)
//   mathzentrix --class [FILE]    the teacher's class overview, in a window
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

enum class CommandMode { play, class_overview, report, csv, help, version, usage_error };

// The modes that open windows and so need Qt (and take Qt's options).
inline bool opens_windows(CommandMode mode) {
    return mode == CommandMode::play || mode == CommandMode::class_overview;
}

// Exit statuses of the terminal modes.
inline constexpr int kExitDone = 0;        // the file was read (or help/version shown)
inline constexpr int kExitUnreadable = 1;  // the file could not be read, or the output written
inline constexpr int kExitUsage = 2;       // the command line was wrong

// The file the teacher's options read when none is named: the game's own,
// in the folder it is started from.
inline constexpr std::string_view kDefaultDataFile = "fmath.txt";

// What is wrong with a command line. It is kept as data and put into words only when
// it is told, since the language of the message comes from the same line (--lang).
enum class UsageFault {
    none,
    missing_value,          // "--lang" at the end, or "--lang="
    unknown_option,         // an option with two dashes that the program does not have
    report_with_csv,        // --report and --csv together
    modes_together,         // --class with --report or --csv
    game_option_with_mode,  // one of Qt's options with --report or --csv
    unexpected_argument,    // a word where the game takes none
    two_files,              // --report or --csv with more than one file
    not_taken_by_qt,        // an option handed to Qt that Qt did not take
    bom_without_csv,        // --bom alone or with --report
};

struct UsageError {
    UsageFault fault = UsageFault::none;
    std::string word;                      // the argument at fault (the first of two files)
    std::string other;                     // two_files: the second file
    CommandMode with = CommandMode::play;  // the teacher's option the fault is told with
};

struct CommandLine {
    CommandMode mode = CommandMode::play;
    std::string file{kDefaultDataFile};  // what --class, --report and --csv read
    bool byte_order_mark = false;        // --bom: the CSV starts with a UTF-8 byte-order mark
    std::string language;  // --lang CODE: the language of the game or the answer ("" the desktop's)
    // play and class_overview: the arguments for Qt, in their order (its options and the words
    // after them, which may be their values). Qt knows its own options; the game does not list
    // them.
    std::vector<std::string> qt_arguments;
    UsageError error;  // usage_error: what was wrong
};

// Reads the arguments after the program's name, once, before Qt starts. The
// program's own options have two dashes (and -h); any other option with one dash is
// one of Qt's (-platform xcb, -style fusion, -reverse, ...) and goes to Qt for the game
// window, with the word after it when there is one, which may be its value. They mean
// nothing to the terminal modes, where they are an error. --help, --version and the
// first wrong argument (a usage_error) win over the rest of the line, whichever comes
// first; --lang is read from all of it.
CommandLine parse_command_line(const std::vector<std::string_view>& args);

// The arguments Qt left of qt_arguments once QApplication took those it knows: none
// on a right command line. The fault of the first one left, or UsageFault::none.
UsageError check_left_by_qt(const std::vector<std::string_view>& left);

// The message for a wrong command line, in the language chosen when it is called.
std::string usage_message(const UsageError& error);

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
