// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows: the part of the program that needs Qt. main.cpp loads it
// (built as the module mathzentrix-game.so) only when the game is to be played,
// so that the teacher's terminal options start without loading Qt at all.

#include <QApplication>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "common/clock.h"
#include "common/random.h"
#include "state/app_state.h"
#include "ui/art.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/shell.h"
#include "ui/sound_player.h"

// Runs the game with the program's command line (Qt's own options included)
// until the player leaves it; returns the exit status.
extern "C" __attribute__((visibility("default"))) int mz_run_game(int argc, char* argv[]) {
    // QApplication keeps a reference to the count for its whole life.
    int count = argc;
    QApplication app(count, argv);
    // The language: --lang, else the one kept from Settings > Language, else the
    // desktop's. Qt has set the locale from the desktop by now.
    const mz::CommandLine command =
        mz::parse_command_line(std::vector<std::string_view>(argv + 1, argv + argc));
    const std::string refused = mz::ui::start_language(command.language);
    if (!refused.empty()) {
        std::fprintf(stderr, "mathzentrix: %s\n", refused.c_str());
        return mz::kExitUsage;
    }
    QApplication::setApplicationName(QStringLiteral("Math Zentrix"));
    QApplication::setDesktopFileName(QStringLiteral("mathzentrix"));
    // The screen flow decides when the game ends (the goodbye screen's Exit, or
    // the last window closed), not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    mz::ui::install_font_substitutions();
    QApplication::setWindowIcon(mz::art::window_icon());

    mz::SystemClock clock;
    mz::SystemRandom random;
    mz::AppState state;
    mz::ui::MessageBoxDialogs dialogs;
    mz::SoundPlayer sound;
    mz::ui::Shell shell(state, dialogs, sound, clock, random);
    shell.start();
    return QApplication::exec();
}
