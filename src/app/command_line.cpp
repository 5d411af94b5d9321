// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <optional>

#include "common/translate.h"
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

std::string_view mode_option(CommandMode mode) {
    return mode == CommandMode::csv ? "--csv" : "--report";
}

std::string needs_a_value(std::string_view option) {
    // TRANSLATORS: A wrong command line: an option given without its value at the end.
    // {option} is the option as given ("--lang").
    return fill(tr("option '{option}' needs a value"), {{"option", option}});
}

// Writes all of `text`; false when the output failed (a full disk, a closed pipe).
bool write_all(std::FILE* out, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Flushes `out` and says on `err` when anything written to it was lost.
// Writes "mathzentrix: " and the message as a line to `err`.
void tell(std::FILE* err, const std::string& message) {
    std::fprintf(err, "%s: %s\n", kProgram.data(), message.c_str());
}

int finish_output(std::FILE* out, std::FILE* err, bool written, int status) {
    if (std::fflush(out) != 0 || std::ferror(out) != 0 || !written) {
        const int error_number = errno;
        // TRANSLATORS: The teacher's report or CSV could not be written out (a full disk,
        // a closed pipe). {reason} is the system's reason ("No space left on device").
        tell(err, fill(tr("cannot write the output: {reason}"),
                       {{"reason", error_number != 0 ? std::string_view(std::strerror(error_number))
                                                     : tr("write error")}}));
        return kExitUnreadable;
    }
    return status;
}

int read_failure(std::FILE* err, const std::string& file, const FileResult& result) {
    // TRANSLATORS: The score file named for the teacher's report or CSV could not be
    // read. {file} is its name, {reason} why ("No such file or directory").
    tell(err,
         fill(tr("cannot read {file}: {reason}"), {{"file", file}, {"reason", result.reason}}));
    return kExitUnreadable;
}

void tell_damaged_lines(std::FILE* err, const std::string& file, const ClassRead& read) {
    if (read.damaged_lines > 0)
        tell(err, file + ": " + damaged_lines_text(read.damaged_lines));
}

// The words that stand for what the user fills in on the command line.
std::string_view file_word() {
    // TRANSLATORS: In the --help text, what stands for a file's name ("--report
    // [FILE]"): capitals, no blanks.
    return trc("usage", "FILE");
}

std::string_view code_word() {
    // TRANSLATORS: In the --help text, what stands for a language's code ("--lang
    // CODE"): capitals, no blanks.
    return trc("usage", "CODE");
}

std::string_view qt_option_word() {
    // TRANSLATORS: In the --help text, what stands for one of Qt's own options
    // ("[QT-OPTION...]"): capitals, no blanks.
    return trc("usage", "QT-OPTION");
}

// One option of the --help text and what it does: `text` in lines of its own,
// each shown in the column of the descriptions.
struct OptionHelp {
    std::string option;
    std::string_view text;
};

}  // namespace

CommandLine parse_command_line(const std::vector<std::string_view>& args) {
    CommandMode mode = CommandMode::play;
    std::vector<std::string_view> files;
    std::string_view qt_option;  // the first one given, for the message
    std::string language;
    // The answer once it is certain: --help, --version or the first wrong argument,
    // whichever comes first. The rest of the line is still read for --lang, the
    // language of that answer.
    std::optional<CommandLine> decided;
    const auto decide = [&](CommandLine answer) {
        if (!decided)
            decided = std::move(answer);
    };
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
            decide(CommandLine{CommandMode::help, {}, {}, {}});
        } else if (arg == "--version") {
            decide(CommandLine{CommandMode::version, {}, {}, {}});
        } else if (arg == "--lang" || arg.starts_with("--lang=")) {
            // The language for this run, whatever the desktop speaks.
            std::string_view value;
            if (arg == "--lang") {
                if (i + 1 < args.size())
                    value = args[++i];
            } else {
                value = arg.substr(7);
            }
            if (value.empty())
                decide(usage_error(needs_a_value("--lang")));
            else
                language = std::string(value);
        } else if (arg == "--report" || arg == "--csv") {
            const CommandMode asked = arg == "--csv" ? CommandMode::csv : CommandMode::report;
            if (mode != CommandMode::play && mode != asked) {
                // TRANSLATORS: A wrong command line; the options stay as they are.
                decide(usage_error(std::string(tr("--report and --csv cannot be used together"))));
            } else {
                mode = asked;
            }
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
                        decide(usage_error(needs_a_value(arg)));
                    ++i;
                }
            } else if (!contains(kQtFlags, word) || value_attached) {
                // TRANSLATORS: A wrong command line. {option} is the option as given.
                decide(usage_error(fill(tr("unknown option '{option}'"), {{"option", arg}})));
            }
            if (qt_option.empty())
                qt_option = arg;
        }
    }
    if (decided) {
        decided->language = std::move(language);
        return *std::move(decided);
    }
    CommandLine command;
    command.mode = mode;
    if (mode == CommandMode::play) {
        if (!files.empty()) {
            // TRANSLATORS: A wrong command line: a word that is no option, where the game
            // takes none. {argument} is that word.
            command = usage_error(
                fill(tr("unexpected argument '{argument}'"), {{"argument", files.front()}}));
        }
    } else if (!qt_option.empty()) {
        // TRANSLATORS: A wrong command line: one of Qt's options, which only the game's
        // windows take, with a teacher's option. {option} is the Qt option as given,
        // {mode} "--report" or "--csv".
        command =
            usage_error(fill(tr("'{option}' is for the game window and cannot be used with {mode}"),
                             {{"option", qt_option}, {"mode", mode_option(mode)}}));
    } else if (files.size() > 1) {
        // TRANSLATORS: A wrong command line: two files named. {mode} is "--report" or
        // "--csv", {first} and {second} the two names.
        command = usage_error(
            fill(tr("{mode} reads one file, not '{first}' and '{second}'"),
                 {{"mode", mode_option(mode)}, {"first", files[0]}, {"second", files[1]}}));
    } else if (!files.empty()) {
        command.file = std::string(files.front());
    }
    command.language = std::move(language);
    return command;
}

std::string usage_text() {
    const std::string file(file_word());
    const std::string code(code_word());
    // TRANSLATORS: The start of the --help text; the lines of the command's forms below
    // it are indented to follow it.
    const std::string_view usage = tr("Usage:");
    const std::string indent(text_width(usage) + 1, ' ');
    std::string text(usage);
    text += " mathzentrix [--lang " + code + "] [" + std::string(qt_option_word()) + "...]\n";
    text += indent + "mathzentrix --report [" + file + "]\n";
    text += indent + "mathzentrix --csv [" + file + "]\n";
    text += indent + "mathzentrix --help | --version\n\n";
    // TRANSLATORS: The --help text. Keep the lines at most 80 characters long.
    text +=
        tr("Math Zentrix, a game that teaches mathematical functions. Without options it\n"
           "opens the game; finished games are kept in fmath.txt in the current folder.");
    text += "\n\n";

    const OptionHelp options[] = {
        {"--report [" + file + "]",
         // TRANSLATORS: The --help text: what --report shows. The lines are shown in a
         // column of their own: keep them at most 60 characters long.
         tr("print each player's games, first and last date and highest\n"
            "level and, for each level and kind of game played, the best\n"
            "score, the average of the last ten games and the rank")},
        {"--csv [" + file + "]",
         // TRANSLATORS: The --help text: what --csv writes; the CSV itself stays in
         // English in every language (it is data for other programs). Keep the lines
         // at most 60 characters long.
         tr("write every game to standard output as CSV (UTF-8, RFC 4180):\n"
            "name, date (YYYY-MM-DD), level, game, score, hint delay in\n"
            "seconds (1000: no hint)")},
        {"--lang " + code,
         // TRANSLATORS: The --help text: what --lang does. "Settings > Language" is the
         // menu and its item as the game's menu bar names them. Keep the lines at most
         // 60 characters long.
         tr("use that language (de, en, es, fr) instead of the desktop's,\n"
            "in the game and in the report; Settings > Language keeps a\n"
            "choice for the game")},
        // TRANSLATORS: The --help text: what --help does.
        {"-h, --help", tr("show this help and exit")},
        // TRANSLATORS: The --help text: what --version does.
        {"--version", tr("show the version and exit")},
    };
    // The descriptions start two blanks after the widest option.
    std::size_t option_width = 0;
    for (const OptionHelp& option : options)
        option_width = std::max(option_width, text_width(option.option));
    const std::string column(2 + option_width + 2, ' ');
    for (const OptionHelp& option : options) {
        text += "  " + option.option;
        text.append(option_width - text_width(option.option) + 2, ' ');
        for (std::size_t start = 0;;) {
            const std::size_t end = option.text.find('\n', start);
            text += option.text.substr(start, end - start);
            text += '\n';
            if (end == std::string_view::npos)
                break;
            text += column;
            start = end + 1;
        }
    }
    text += '\n';
    // TRANSLATORS: The --help text. {file} is the word for a file's name in the lines
    // above ("FILE"). Keep the lines at most 80 characters long.
    text += fill(tr("{file} is fmath.txt in the current folder when none is named. It is only "
                    "read;\n"
                    "no window is opened. Lines that hold no readable game are skipped and "
                    "counted\n"
                    "on standard error. Qt's own options (-platform, -style, ...) go to the "
                    "game\n"
                    "window."),
                 {{"file", file}});
    text += "\n\n";
    // TRANSLATORS: The --help text: the program's exit statuses. Keep the lines at most
    // 80 characters long.
    text +=
        tr("Exit status: 0 when the file was read, 1 when it could not be read (or the\n"
           "output could not be written), 2 when the command line is wrong.");
    text += '\n';
    return text;
}

std::string version_text() {
    return std::string(kProgram) + " " + MZ_VERSION + "\n";
}

std::string choose_terminal_language(const CommandLine& command,
                                     const std::filesystem::path& locale_folder) {
    // The C library takes the desktop's locale, as the game's windows make it do.
    std::setlocale(LC_ALL, "");
    use_catalogues(locale_folder);
    if (!choose_language(command.language))
        return unknown_language_message(command.language);
    return {};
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
    tell(err, command.error);
    // TRANSLATORS: Printed under a wrong command line. {command} is "mathzentrix --help".
    std::fprintf(err, "%s\n",
                 fill(tr("Try '{command}' for more information."),
                      {{"command", std::string(kProgram) + " --help"}})
                     .c_str());
    return kExitUsage;
}

}  // namespace mz
