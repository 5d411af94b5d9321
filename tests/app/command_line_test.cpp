// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reading the command line once, before Qt starts: what the terminal answers, what goes
// to Qt for the game window (its options and the words after them, in their order, and
// never the game's own --lang), and what is refused, before Qt or after it has taken the
// options it knows. (command_line_test.py runs the real program.)
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mz {
namespace {

using Words = std::vector<std::string_view>;
using Strings = std::vector<std::string>;

struct Case {
    Words args;
    CommandMode mode;
    Strings for_qt = {};
    std::string language = {};
    std::string file = std::string(kDefaultDataFile);
};

TEST(CommandLine, WhatGoesToQtAndWhatTheTerminalAnswers) {
    const Case cases[] = {
        {{}, CommandMode::play},
        {{"-reverse"}, CommandMode::play, {"-reverse"}},
        {{"-style", "fusion"}, CommandMode::play, {"-style", "fusion"}},
        {{"-style=fusion", "-reverse"}, CommandMode::play, {"-style=fusion", "-reverse"}},
        // --lang is the game's, wherever it stands; Qt never sees it.
        {{"--lang", "de", "-reverse"}, CommandMode::play, {"-reverse"}, "de"},
        {{"-reverse", "--lang=fr", "-platform", "xcb"},
         CommandMode::play,
         {"-reverse", "-platform", "xcb"},
         "fr"},
        // Only Qt knows whether an option of its own takes a value: the word after one
        // goes with it, and Qt refuses it if it is none.
        {{"-reverse", "fusion"}, CommandMode::play, {"-reverse", "fusion"}},
        {{"--report"}, CommandMode::report},
        {{"--lang", "es", "--csv", "class.txt"}, CommandMode::csv, {}, "es", "class.txt"},
        {{"--report", "--", "-odd name.txt"}, CommandMode::report, {}, "", "-odd name.txt"},
        {{"--report", "--report"}, CommandMode::report},
        // The class overview is a window: it takes a file and Qt's options alike.
        {{"--class"}, CommandMode::class_overview},
        {{"-style", "fusion", "--class", "class.txt", "--lang", "fr"},
         CommandMode::class_overview,
         {"-style", "fusion"},
         "fr",
         "class.txt"},
        {{"-h"}, CommandMode::help},
        {{"-reverse", "--help"}, CommandMode::help},
        // --help and --version win over a wrong argument after them, and take the
        // language of the whole line.
        {{"--help", "--frobnicate"}, CommandMode::help},
        {{"--version", "stray", "--lang", "de"}, CommandMode::version, {}, "de"},
        {{"--bom", "--help"}, CommandMode::help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine command = parse_command_line(c.args);
        EXPECT_EQ(command.mode, c.mode) << usage_message(command.error);
        EXPECT_EQ(command.qt_arguments, c.for_qt);
        EXPECT_EQ(command.language, c.language);
        EXPECT_EQ(command.file, c.file);
    }
}

struct Wrong {
    Words args;
    UsageFault fault;
    std::string word;
    std::string language = {};
};

TEST(CommandLine, AWrongLineIsRefusedBeforeQtWithItsFirstFault) {
    const Wrong cases[] = {
        {{"--frobnicate"}, UsageFault::unknown_option, "--frobnicate"},
        // Qt's options are written with one dash; with two, a mistyped --report is
        // refused at once, also without a display.
        {{"--reprot"}, UsageFault::unknown_option, "--reprot"},
        {{"--style", "fusion"}, UsageFault::unknown_option, "--style"},
        {{"stray"}, UsageFault::unexpected_argument, "stray"},
        {{"--lang", "de", "stray"}, UsageFault::unexpected_argument, "stray", "de"},
        {{"-style=fusion", "stray"}, UsageFault::unexpected_argument, "stray"},
        {{"-reverse", "--", "stray"}, UsageFault::unexpected_argument, "stray"},
        {{"--lang"}, UsageFault::missing_value, "--lang"},
        {{"--lang="}, UsageFault::missing_value, "--lang"},
        {{"--csv", "--report"}, UsageFault::report_with_csv, ""},
        {{"--csv", "-style", "fusion"}, UsageFault::game_option_with_mode, "-style"},
        {{"-platform", "offscreen", "--report"}, UsageFault::game_option_with_mode, "-platform"},
        {{"--report", "a", "b"}, UsageFault::two_files, "a"},
        {{"--class", "a", "b"}, UsageFault::two_files, "a"},
        {{"--class", "--csv"}, UsageFault::modes_together, "--class"},
        {{"--report", "--class"}, UsageFault::modes_together, "--class"},
        // The byte-order mark is for the CSV only.
        {{"--bom"}, UsageFault::bom_without_csv, "--bom"},
        {{"--report", "--bom"}, UsageFault::bom_without_csv, "--bom"},
        {{"--bom", "--report", "fmath.txt"}, UsageFault::bom_without_csv, "--bom"},
        // The first fault wins over --help after it, and the language is read from all.
        {{"--frobnicate", "--help", "--lang", "fr"},
         UsageFault::unknown_option,
         "--frobnicate",
         "fr"},
    };
    for (const Wrong& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine command = parse_command_line(c.args);
        EXPECT_EQ(command.mode, CommandMode::usage_error);
        EXPECT_EQ(command.error.fault, c.fault);
        EXPECT_EQ(command.error.word, c.word);
        EXPECT_EQ(command.language, c.language);
        EXPECT_TRUE(command.qt_arguments.empty()) << "nothing goes to Qt";
    }
}

TEST(CommandLine, ByteOrderMarkGoesWithTheCsvWhereverItStands) {
    const struct {
        Words args;
        bool mark;
        std::string file;
    } cases[] = {
        {{"--csv"}, false, std::string(kDefaultDataFile)},
        {{"--csv", "--bom"}, true, std::string(kDefaultDataFile)},
        {{"--bom", "--csv", "class.txt"}, true, "class.txt"},
        {{"--csv", "class.txt", "--bom"}, true, "class.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CommandLine command = parse_command_line(c.args);
        EXPECT_EQ(command.mode, CommandMode::csv) << usage_message(command.error);
        EXPECT_EQ(command.byte_order_mark, c.mark);
        EXPECT_EQ(command.file, c.file);
    }
    EXPECT_NE(usage_text().find("--csv [--bom] [FILE]"), std::string::npos);
    EXPECT_NE(usage_text().find("\n  --bom "), std::string::npos) << usage_text();
}

TEST(CommandLine, WhatQtLeavesIsRefusedByItsFirstWord) {
    EXPECT_EQ(check_left_by_qt({}).fault, UsageFault::none);
    const struct {
        Words left;
        UsageFault fault;
        std::string word;
    } cases[] = {
        {{"-x"}, UsageFault::not_taken_by_qt, "-x"},
        {{"-style"}, UsageFault::not_taken_by_qt, "-style"},  // its value missing
        {{"fusion", "-x"}, UsageFault::unexpected_argument, "fusion"},
        {{"-"}, UsageFault::unexpected_argument, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.left));
        const UsageError error = check_left_by_qt(c.left);
        EXPECT_EQ(error.fault, c.fault);
        EXPECT_EQ(error.word, c.word);
    }
}

TEST(CommandLine, EveryFaultIsToldWithTheWordsAtFault) {
    const struct {
        UsageError error;
        std::vector<std::string_view> said;
    } cases[] = {
        {{UsageFault::missing_value, "--lang", "", CommandMode::play}, {"'--lang'", "value"}},
        {{UsageFault::unknown_option, "--x", "", CommandMode::play}, {"unknown", "'--x'"}},
        {{UsageFault::report_with_csv, "", "", CommandMode::play}, {"--report", "--csv"}},
        {{UsageFault::modes_together, "--class", "", CommandMode::csv}, {"--class", "--csv"}},
        {{UsageFault::two_files, "a", "b", CommandMode::class_overview}, {"--class", "'a'"}},
        {{UsageFault::game_option_with_mode, "-style", "", CommandMode::csv},
         {"'-style'", "--csv"}},
        {{UsageFault::unexpected_argument, "stray", "", CommandMode::play}, {"'stray'"}},
        {{UsageFault::two_files, "a", "b", CommandMode::report}, {"--report", "'a'", "'b'"}},
        {{UsageFault::not_taken_by_qt, "-x", "", CommandMode::play}, {"'-x'", "Qt"}},
        {{UsageFault::bom_without_csv, "--bom", "", CommandMode::report}, {"--bom", "--csv"}},
    };
    for (const auto& c : cases) {
        const std::string message = usage_message(c.error);
        for (std::string_view word : c.said)
            EXPECT_NE(message.find(word), std::string::npos) << message << " lacks " << word;
    }
}

}  // namespace
}  // namespace mz
