// Math Zentrix: a game that teaches school pupils mathematical functions.

#include <QApplication>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "common/clock.h"
#include "common/random.h"
#include "state/app_state.h"
#include "ui/art.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/shell.h"
#include "ui/sound_player.h"

int main(int argc, char* argv[]) {
    // The teacher's options and --help answer on the terminal: they are settled
    // before any QApplication exists, so they work where there is no display.
    const mz::CommandLine command =
        mz::parse_command_line(std::vector<std::string_view>(argv + 1, argv + argc));
    if (command.mode != mz::CommandMode::play)
        return mz::run_terminal_command(command, stdout, stderr);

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
