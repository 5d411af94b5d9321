// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in its windows: everything of the program that needs Qt. main() comes
// here only after the terminal's options are settled, so they never make a
// QApplication and need no display.

#include "app/game.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "common/random.h"
#include "state/app_state.h"
#include "ui/art.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/late_library.h"
#include "ui/shell.h"
#include "ui/sound_player.h"

namespace mz {

namespace {

// Messages Qt prints on a pupil's terminal about things that change nothing for the
// game: a desktop without a runtime folder of its own, a machine without a sound
// server (the game plays on silently; the README's "No sound?" says what to do).
bool harmless(const QString& message) {
    static const char* const kHarmless[] = {
        "QStandardPaths: XDG_RUNTIME_DIR not set",
        "QStandardPaths: wrong permissions on runtime directory",
        "PulseAudioService: pa_context_connect() failed",
        "No audio device detected",
    };
    for (const char* start : kHarmless) {
        if (message.startsWith(QLatin1String(start)))
            return true;
    }
    return false;
}

QtMessageHandler qt_own_handler = nullptr;

void print_what_matters(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && harmless(message))
        return;
    if (qt_own_handler != nullptr)
        qt_own_handler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A library of the program's own could not be loaded: the terminal says which, and
// how to mend it.
void tell_missing_part(const QString& why) {
    std::fprintf(stderr, "mathzentrix: %s\n", qPrintable(ui::missing_part_message(why)));
}

}  // namespace

int run_game(const char* program, const CommandLine& command) {
    // Qt's own command line: the program's name and the arguments meant for Qt. The
    // words live as long as the QApplication, which keeps the count and the list.
    std::vector<std::string> words{program};
    words.insert(words.end(), command.qt_arguments.begin(), command.qt_arguments.end());
    std::vector<char*> qt_argv;
    qt_argv.reserve(words.size() + 1);
    for (std::string& word : words)
        qt_argv.push_back(word.data());
    qt_argv.push_back(nullptr);
    int qt_argc = static_cast<int>(words.size());
    qt_own_handler = qInstallMessageHandler(print_what_matters);
    QApplication app(qt_argc, qt_argv.data());

    // The language: --lang, else the one kept from Settings > Language, else the
    // desktop's. Qt has set the locale from the desktop by now.
    const std::string refused = ui::start_language(command.language);
    if (!refused.empty()) {
        std::fprintf(stderr, "mathzentrix: %s\n", refused.c_str());
        return kExitUsage;
    }
    // QApplication took the options it knows out of the list (and moved the rest to
    // its front): anything left is no option of Qt's, and none of the game's either.
    const UsageError left = check_left_by_qt(
        std::vector<std::string_view>(qt_argv.begin() + 1, qt_argv.begin() + qt_argc));
    if (left.fault != UsageFault::none) {
        CommandLine wrong;
        wrong.mode = CommandMode::usage_error;
        wrong.error = left;
        return run_terminal_command(wrong, stdout, stderr);
    }

    QApplication::setApplicationName(QStringLiteral("Math Zentrix"));
    ui::install_font_substitutions();
    // The window icon's eight sizes are drawn from its picture once the first window is
    // on screen (drawing them, and handing them to the X server, took as long as the
    // rest of the splash's start); Qt then gives it to every window, open or to come.
    ui::after_first_paint([] { QApplication::setWindowIcon(art::window_icon()); });
    SystemClock clock;
    ui::MessageBoxDialogs dialogs;

    if (command.mode == CommandMode::class_overview) {
        // The teacher's window, with a menu entry of its own; it only reads the file.
        QApplication::setDesktopFileName(QStringLiteral("mathzentrix-class"));
        QString why;
        const ui::ProgressLibrary* library = ui::progress_library(why);
        if (library == nullptr) {
            tell_missing_part(why);
            return EXIT_FAILURE;
        }
        const std::unique_ptr<QWidget> overview =
            library->make_class_overview(command.file, dialogs, clock);
        overview->show();
        return QApplication::exec();
    }

    QApplication::setDesktopFileName(QStringLiteral("mathzentrix"));
    // The screen flow decides when the game ends (the goodbye screen's Exit, or
    // the last window closed), not Qt.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemRandom random;
    AppState state;
    // The splash comes first: the sound library (Qt Multimedia and the sound server's
    // connection) is loaded once it is on screen, and a cue asked for meanwhile (the
    // drum roll) starts as it arrives.
    auto waiting = std::make_unique<WaitingBackend>();
    WaitingBackend& sound_backend = *waiting;
    SoundPlayer sound(std::move(waiting));
    ui::after_first_paint([&sound_backend] {
        QString why;
        const ui::SoundLibrary* library = ui::sound_library(why);
        if (library == nullptr) {
            // The game plays on: every cue is the system beep.
            tell_missing_part(why);
            sound_backend.arrive(nullptr);
            return;
        }
        sound_backend.arrive(library->make_backend());
    });
    ui::Shell shell(state, dialogs, sound, clock, random);
    shell.start();
    return QApplication::exec();
}

}  // namespace mz
