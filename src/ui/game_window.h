// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCloseEvent>
#include <QString>
#include <QWidget>

#include "screens/screen_flow.h"
#include "ui/shell.h"
#include "ui/widget_kit.h"

namespace mz::ui {

// What the shell needs of every window it opens, whatever Qt class the window is.
class ShownWindow {
  public:
    virtual ~ShownWindow() = default;
    // Runs once the window is on screen, e.g. for a message that must come over it.
    virtual void after_shown() {}
};

// The base of the game's six windows (`Base` is QWidget or QMainWindow): the game's
// window frame, the caption "Math Zentrix" until the window sets its own, deletion
// when closed, placement on the screen, and the close handshake with the screen flow.
template <class Base>
class GameWindow : public Base, public ShownWindow {
  public:
    GameWindow(Shell& shell, Window id)
        : Base(nullptr, game_window_flags()), shell_(shell), id_(id) {
        this->setAttribute(Qt::WA_DeleteOnClose);
        this->setWindowTitle(QStringLiteral("Math Zentrix"));
    }

    Window window_id() const { return id_; }

  protected:
    // Centres the window on its screen, raised by `lift_twips` above the centre.
    void place(int lift_twips) { place_window(this, lift_twips); }

    // Whether the window may close now. By default the screen flow's close rule decides:
    // it lets a window go that the program closes itself, and may ask the player.
    virtual bool may_close() { return shell_.flow().close_requested(id_); }
    // Runs once the window has agreed to close, before the shell hears that it went.
    virtual void closing() {}

    void closeEvent(QCloseEvent* event) override {
        if (may_close()) {
            closing();
            event->accept();
            shell_.window_closing(id_, this);
        } else {
            event->ignore();  // No: the window goes on as it was
        }
    }

    Shell& shell_;

  private:
    const Window id_;
};

}  // namespace mz::ui
