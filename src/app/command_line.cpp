// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "players/class_report.h"
#include "players/name_text.h"

#ifndef MZ_VERSION
#error "MZ_VERSION must be set to the project's version by the build"
#endif

namespace mz {

namespace {

constexpr std::string_view kProgram = "mathzentrix";

// Qt reads these from the command line of any Qt program (the game window
// passes the line to Qt untouched), so they must not be refused as unknown.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "title",         "name",    "qmljsdebugger"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync"};

bool contains(const auto& list, std::string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

CommandLine usage_error(std::string message) {
    CommandLine command;
    command.mode = CommandMode::usage_error;
    command.error = std::move(message);
    return command;
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    return out;
}

std::string_view mode_option(CommandMode mode) {
    return mode == CommandMode::csv ? "--csv" : "--report";
}

// Writes all of `text`; false when the output failed (a full disk, a closed pipe).
bool write_all(std::FILE* out, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Flushes `out` and says on `err` when anything written to it was lost.
int finish_output(std::FILE* out, std::FILE* err, bool written, int status) {
    if (std::fflush(out) != 0 || std::ferror(out) != 0 || !written) {
        const int error_number = errno;
        std::fprintf(err, "%s: cannot write the output: %s\n", kProgram.data(),
                     error_number != 0 ? std::strerror(error_number) : "write error");
        return kExitUnreadable;
    }
    return status;
}

int read_failure(std::FILE* err, const std::string& file, const FileResult& result) {
    std::fprintf(err, "%s: cannot read %s: %s\n", kProgram.data(), file.c_str(),
                 result.reason.c_str());
    return kExitUnreadable;
}

void tell_damaged_lines(std::FILE* err, const std::string& file, const ClassRead& read) {
    if (read.damaged_lines > 0) {
        std::fprintf(err, "%s: %s: %s\n", kProgram.data(), file.c_str(),
                     damaged_lines_text(read.damaged_lines).c_str());
    }
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string_view>& args) {
    CommandMode mode = CommandMode::play;
    std::vector<std::string_view> files;
    std::string_view qt_option;  // the first one given, for the message
    std::string language;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
        } else if (arg == "--help" || arg == "-h") {
            return CommandLine{CommandMode::help, {}, {}, {}};
        } else if (arg == "--version") {
            return CommandLine{CommandMode::version, {}, {}, {}};
        } else if (arg == "--lang" || arg.starts_with("--lang=")) {
            // The game's language for this run, whatever the desktop speaks.
            if (arg == "--lang") {
                if (i + 1 == args.size())
                    return usage_error("option '--lang' needs a value");
                language = std::string(args[++i]);
            } else {
                language = std::string(arg.substr(7));
            }
            if (language.empty())
                return usage_error("option '--lang' needs a value");
        } else if (arg == "--report" || arg == "--csv") {
            const CommandMode asked = arg == "--csv" ? CommandMode::csv : CommandMode::report;
            if (mode != CommandMode::play && mode != asked)
                return usage_error("--report and --csv cannot be used together");
            mode = asked;
        } else {
            // Qt takes its options with one dash or two, and a value either as
            // the next argument or after "=".
            std::string_view word = arg.substr(arg.starts_with("--") ? 2 : 1);
            const std::size_t equals = word.find('=');
            const bool value_attached = equals != std::string_view::npos;
            word = word.substr(0, equals);
            if (contains(kQtOptionsWithValue, word)) {
                if (!value_attached) {
                    if (i + 1 == args.size())
                        return usage_error("option " + quoted(arg) + " needs a value");
                    ++i;
                }
            } else if (!contains(kQtFlags, word) || value_attached) {
                return usage_error("unknown option " + quoted(arg));
            }
            if (qt_option.empty())
                qt_option = arg;
        }
    }
    CommandLine command;
    command.mode = mode;
    command.language = std::move(language);
    if (mode == CommandMode::play) {
        if (!files.empty())
            return usage_error("unexpected argument " + quoted(files.front()));
        return command;
    }
    if (!qt_option.empty()) {
        return usage_error(quoted(qt_option) + " is for the game window and cannot be used with " +
                           std::string(mode_option(mode)));
    }
    if (files.size() > 1) {
        return usage_error(std::string(mode_option(mode)) + " reads one file, not " +
                           quoted(files[0]) + " and " + quoted(files[1]));
    }
    if (!files.empty())
        command.file = std::string(files.front());
    return command;
}

std::string usage_text() {
    return "Usage: mathzentrix [--lang CODE] [QT-OPTION...]\n"
           "       mathzentrix --report [FILE]\n"
           "       mathzentrix --csv [FILE]\n"
           "       mathzentrix --help | --version\n"
           "\n"
           "Math Zentrix, a game that teaches mathematical functions. Without options it\n"
           "opens the game; finished games are kept in fmath.txt in the current folder.\n"
           "\n"
           "  --report [FILE]  print each player's games, first and last date and highest\n"
           "                   level and, for each level and kind of game played, the best\n"
           "                   score, the average of the last ten games and the rank\n"
           "  --csv [FILE]     write every game to standard output as CSV (UTF-8, RFC 4180):\n"
           "                   name, date (YYYY-MM-DD), level, game, score, hint delay in\n"
           "                   seconds (1000: no hint)\n"
           "  --lang CODE      play the game in that language (de, en, es, fr) instead of\n"
           "                   the desktop's; Settings > Language keeps a choice\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "FILE is fmath.txt in the current folder when none is named. It is only read;\n"
           "no window is opened. Lines that hold no readable game are skipped and counted\n"
           "on standard error. Qt's own options (-platform, -style, ...) go to the game\n"
           "window.\n"
           "\n"
           "Exit status: 0 when the file was read, 1 when it could not be read (or the\n"
           "output could not be written), 2 when the command line is wrong.\n";
}

std::string version_text() {
    return std::string(kProgram) + " " + MZ_VERSION + "\n";
}

int run_terminal_command(const CommandLine& command, std::FILE* out, std::FILE* err) {
    errno = 0;
    switch (command.mode) {
        case CommandMode::play:
        case CommandMode::usage_error:
            break;
        case CommandMode::help:
            return finish_output(out, err, write_all(out, usage_text()), kExitDone);
        case CommandMode::version:
            return finish_output(out, err, write_all(out, version_text()), kExitDone);
        case CommandMode::report: {
            ClassReport report;
            const ClassRead read = read_class_report(command.file, report);
            if (!read.result)
                return read_failure(err, command.file, read.result);
            bool written = true;
            write_class_report(report, list_order_locale(), [&](std::string_view block) {
                written = written && write_all(out, block);
            });
            tell_damaged_lines(err, command.file, read);
            return finish_output(out, err, written, kExitDone);
        }
        case CommandMode::csv: {
            bool written = true;
            const ClassRead read = write_records_csv(command.file, [&](std::string_view piece) {
                written = written && write_all(out, piece);
            });
            if (!read.result)
                return read_failure(err, command.file, read.result);
            tell_damaged_lines(err, command.file, read);
            return finish_output(out, err, written, kExitDone);
        }
    }
    std::fprintf(err, "%s: %s\nTry '%s --help' for more information.\n", kProgram.data(),
                 command.error.c_str(), kProgram.data());
    return kExitUsage;
}

}  // namespace mz
