// Math Zentrix: a game that teaches school pupils mathematical functions.

#include <QApplication>

#include "common/clock.h"
#include "common/random.h"
#include "state/app_state.h"
#include "ui/art.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/shell.h"
#include "ui/sound_player.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
