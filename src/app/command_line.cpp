// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <optional>
#include <utility>

#include "common/clock.h"
#include "common/translate.h"
#include "players/class_report.h"
#include "players/name_text.h"
#include "records/record_date.h"

#ifndef MZ_VERSION
#error "MZ_VERSION must be set to the project's version by the build"
#endif

namespace mz {

namespace {

constexpr std::string_view kProgram = "mathzentrix";

CommandLine answer(CommandMode mode) {
    CommandLine command;
    command.mode = mode;
    return command;
}

CommandLine usage_error(UsageError error) {
    CommandLine command;
    command.mode = CommandMode::usage_error;
    command.error = std::move(error);
    return command;
}

CommandLine usage_error(UsageFault fault, std::string_view word = {}) {
    return usage_error(UsageError{fault, std::string(word), {}, CommandMode::play});
}

std::string_view mode_option(CommandMode mode) {
    switch (mode) {
        case CommandMode::csv:
            return "--csv";
        case CommandMode::class_overview:
            return "--class";
        default:
            return "--report";
    }
}

// Writes all of `text`; false when the output failed (a full disk, a closed pipe).
bool write_all(std::FILE* out, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Writes "mathzentrix: " and the message as a line to `err`.
void tell(std::FILE* err, const std::string& message) {
    std::fprintf(err, "%s: %s\n", kProgram.data(), message.c_str());
}

// Flushes `out` and says on `err` when anything written to it was lost.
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

// Names the first skipped lines, one to a line, then how many more there were,
// then their count: "fmath.txt: line 7: damaged, skipped", ..., "fmath.txt: and 5
// more", "fmath.txt: 15 damaged lines skipped".
void tell_skipped_lines(std::FILE* err, const std::string& file, const ClassRead& read) {
    const std::int64_t skipped = read.skipped_lines();
    if (skipped == 0)
        return;
    for (const SkippedLine& line : read.listed_skipped)
        tell(err, file + ": " + skipped_line_text(line));
    const auto listed = static_cast<std::int64_t>(read.listed_skipped.size());
    if (skipped > listed)
        tell(err, file + ": " + more_skipped_lines_text(skipped - listed));
    tell(err, file + ": " + damaged_lines_text(skipped));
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
    std::vector<std::string> for_qt;
    std::string language;
    bool byte_order_mark = false;
    // The answer once it is certain: --help, --version or the first wrong argument,
    // whichever comes first. The rest of the line is still read for --lang, the
    // language of that answer.
    std::optional<CommandLine> decided;
    const auto decide = [&](CommandLine answer) {
        if (!decided)
            decided = std::move(answer);
    };
    bool options_ended = false;
    // The argument before was one of Qt's options without "=": this one may be its value.
    bool after_qt_option = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool may_be_value = std::exchange(after_qt_option, false);
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            if (may_be_value)
                for_qt.emplace_back(arg);
            else
                files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
        } else if (arg == "--help" || arg == "-h") {
            decide(answer(CommandMode::help));
        } else if (arg == "--version") {
            decide(answer(CommandMode::version));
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
                decide(usage_error(UsageFault::missing_value, "--lang"));
            else
                language = std::string(value);
        } else if (arg == "--bom") {
            byte_order_mark = true;
        } else if (arg == "--report" || arg == "--csv" || arg == "--class") {
            const CommandMode asked = arg == "--csv"     ? CommandMode::csv
                                      : arg == "--class" ? CommandMode::class_overview
                                                         : CommandMode::report;
            if (mode == CommandMode::play || mode == asked)
                mode = asked;
            else if (asked == CommandMode::class_overview || mode == CommandMode::class_overview)
                decide(
                    usage_error(UsageError{UsageFault::modes_together,
                                           "--class",
                                           {},
                                           asked == CommandMode::class_overview ? mode : asked}));
            else
                decide(usage_error(UsageFault::report_with_csv));
        } else if (arg.starts_with("--")) {
            decide(usage_error(UsageFault::unknown_option, arg));
        } else {
            // One dash: one of Qt's options. Qt alone knows which of its options take a
            // value ("-style fusion") and which do not ("-reverse"), so a word after one
            // goes to Qt with it; what Qt does not take is refused once Qt has seen it.
            for_qt.emplace_back(arg);
            after_qt_option = arg.find('=') == std::string_view::npos;
        }
    }
    if (decided) {
        decided->language = std::move(language);
        return *std::move(decided);
    }
    CommandLine command;
    command.mode = mode;
    if (byte_order_mark && mode != CommandMode::csv) {
        // The mark is for a spreadsheet reading the CSV; the report is text for a
        // terminal, and the game writes no output at all.
        command = usage_error(UsageError{UsageFault::bom_without_csv, "--bom", {}, mode});
    } else if (mode == CommandMode::play) {
        if (!files.empty())
            command = usage_error(UsageFault::unexpected_argument, files.front());
        else
            command.qt_arguments = std::move(for_qt);
    } else if (!for_qt.empty() && mode != CommandMode::class_overview) {
        command =
            usage_error(UsageError{UsageFault::game_option_with_mode, for_qt.front(), {}, mode});
    } else if (files.size() > 1) {
        command = usage_error(
            UsageError{UsageFault::two_files, std::string(files[0]), std::string(files[1]), mode});
    } else {
        if (!files.empty())
            command.file = std::string(files.front());
        // The class overview is a window: Qt's options are for it.
        if (mode == CommandMode::class_overview)
            command.qt_arguments = std::move(for_qt);
    }
    command.byte_order_mark = command.mode == CommandMode::csv && byte_order_mark;
    command.language = std::move(language);
    return command;
}

UsageError check_left_by_qt(const std::vector<std::string_view>& left) {
    if (left.empty())
        return {};
    const std::string_view first = left.front();
    if (first.size() >= 2 && first[0] == '-')
        return UsageError{UsageFault::not_taken_by_qt, std::string(first), {}, CommandMode::play};
    return UsageError{UsageFault::unexpected_argument, std::string(first), {}, CommandMode::play};
}

std::string usage_message(const UsageError& error) {
    switch (error.fault) {
        case UsageFault::none:
            break;
        case UsageFault::missing_value:
            // TRANSLATORS: A wrong command line: an option given without its value at the
            // end. {option} is the option as given ("--lang").
            return fill(tr("option '{option}' needs a value"), {{"option", error.word}});
        case UsageFault::unknown_option:
            // TRANSLATORS: A wrong command line. {option} is the option as given.
            return fill(tr("unknown option '{option}'"), {{"option", error.word}});
        case UsageFault::report_with_csv:
            // TRANSLATORS: A wrong command line; the options stay as they are.
            return std::string(tr("--report and --csv cannot be used together"));
        case UsageFault::modes_together:
            // TRANSLATORS: A wrong command line: the class overview's option with
            // --report or --csv ({mode}); the options stay as they are.
            return fill(tr("--class cannot be used with {mode}"),
                        {{"mode", mode_option(error.with)}});
        case UsageFault::game_option_with_mode:
            // TRANSLATORS: A wrong command line: one of Qt's options, which only the game's
            // windows take, with a teacher's option. {option} is the Qt option as given,
            // {mode} "--report" or "--csv".
            return fill(tr("'{option}' is for the game window and cannot be used with {mode}"),
                        {{"option", error.word}, {"mode", mode_option(error.with)}});
        case UsageFault::unexpected_argument:
            // TRANSLATORS: A wrong command line: a word that is no option, where the game
            // takes none. {argument} is that word.
            return fill(tr("unexpected argument '{argument}'"), {{"argument", error.word}});
        case UsageFault::two_files:
            // TRANSLATORS: A wrong command line: two files named. {mode} is "--report" or
            // "--csv", {first} and {second} the two names.
            return fill(tr("{mode} reads one file, not '{first}' and '{second}'"),
                        {{"mode", mode_option(error.with)},
                         {"first", error.word},
                         {"second", error.other}});
        case UsageFault::not_taken_by_qt:
            // TRANSLATORS: A wrong command line: an option with one dash, which the game
            // hands to Qt (the toolkit of its windows), and which Qt did not take: Qt has
            // no such option, or it needs a value that is missing ("-style" alone).
            // {option} is the option as given.
            return fill(tr("unknown option '{option}' (or one of Qt's options without its value)"),
                        {{"option", error.word}});
        case UsageFault::bom_without_csv:
            // TRANSLATORS: A wrong command line: --bom (a byte-order mark at the start of
            // the CSV) given without --csv; the options stay as they are.
            return std::string(tr("--bom can only be used with --csv"));
    }
    return {};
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
    text += indent + "mathzentrix --csv [--bom] [" + file + "]\n";
    text += indent + "mathzentrix --class [" + file + "]\n";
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
        {"--class [" + file + "]",
         // TRANSLATORS: The --help text: what --class opens. The lines are shown in a
         // column of their own: keep them at most 60 characters long.
         tr("open the class overview window: a row per pupil, who needs\n"
            "help, each pupil's progress; print it or save it as PDF")},
        {"--bom",
         // TRANSLATORS: The --help text: what --bom does. "Zoë" and "ZoÃ«" show a name
         // read right and read wrongly; keep them as they are. Keep the lines at most 60
         // characters long.
         tr("with --csv: start with a UTF-8 byte-order mark, for\n"
            "spreadsheets that read \"Zoë\" as \"ZoÃ«\" without one")},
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
                    "--report and --csv open no window. Lines that hold no readable game are "
                    "skipped\n"
                    "and counted on standard error. Qt's own options (-platform, -style, ...) "
                    "go to\n"
                    "the game window and the class overview."),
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
        case CommandMode::class_overview:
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
            // The class table counts the days since each pupil's last game from today.
            const std::int32_t today = day_number(to_year_month_day(SystemClock().today()));
            write_class_report(report, list_order_locale(), today, [&](std::string_view block) {
                written = written && write_all(out, block);
            });
            tell_skipped_lines(err, command.file, read);
            return finish_output(out, err, written, kExitDone);
        }
        case CommandMode::csv: {
            bool written = true;
            const ClassRead read = write_records_csv(
                command.file,
                [&](std::string_view piece) { written = written && write_all(out, piece); },
                command.byte_order_mark ? CsvByteOrderMark::with : CsvByteOrderMark::without);
            if (!read.result)
                return read_failure(err, command.file, read.result);
            tell_skipped_lines(err, command.file, read);
            return finish_output(out, err, written, kExitDone);
        }
    }
    tell(err, usage_message(command.error));
    // TRANSLATORS: Printed under a wrong command line. {command} is "mathzentrix --help".
    std::fprintf(err, "%s\n",
                 fill(tr("Try '{command}' for more information."),
                      {{"command", std::string(kProgram) + " --help"}})
                     .c_str());
    return kExitUsage;
}

}  // namespace mz
