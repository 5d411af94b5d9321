// The game's windows: the part of the program that needs Qt. main.cpp loads it
// (built as the module mathzentrix-game.so) only when the game is to be played,
// so that the teacher's terminal options start without loading Qt at all.

#include <QApplication>

#include "common/clock.h"
#include "common/random.h"
#include "state/app_state.h"
#include "ui/art.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/shell.h"
#include "ui/sound_player.h"

// Runs the game with the program's command line (Qt's own options included)
// until the player leaves it; returns the exit status.
extern "C" __attribute__((visibility("default"))) int mz_run_game(int argc, char* argv[]) {
    // QApplication keeps a reference to the count for its whole life.
    int count = argc;
    QApplication app(count, argv);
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
