// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress library: My Progress, the class overview and their printing, with Qt
// Charts and Qt Print Support behind them. The program loads it when one of these
// windows first opens (late_library.h).

#include <memory>

#include "ui/class_overview_window.h"
#include "ui/late_library.h"
#include "ui/progress_window.h"
#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

QWidget* show_progress(QWidget* open_window, const std::string& player,
                       const std::string& data_file, Dialogs& dialogs, QWidget* parent) {
    auto* open = qobject_cast<ProgressWindow*>(open_window);
    if (open != nullptr && open->player_name() == player) {
        // One at a time: a second command brings it forward as it is.
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    // Another pupil's games never stay on screen for the one now signed in.
    delete open_window;
    auto* progress = new ProgressWindow(player, data_file, dialogs);
    if (parent != nullptr && parent->screen() != nullptr &&
        parent->screen() != progress->screen()) {
        progress->setScreen(parent->screen());
        place_window(progress, 0);
    }
    progress->show();
    progress->raise();
    progress->activateWindow();
    progress->after_shown();
    return progress;
}

std::unique_ptr<QWidget> make_class_overview(const std::string& file, Dialogs& dialogs,
                                             const Clock& clock) {
    return std::make_unique<ClassOverviewWindow>(file, dialogs, clock);
}

}  // namespace
}  // namespace mz::ui

extern "C" const mz::ui::ProgressLibrary* mz_progress_library() {
    static const mz::ui::ProgressLibrary library{&mz::ui::show_progress,
                                                 &mz::ui::make_class_overview};
    return &library;
}
