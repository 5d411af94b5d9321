// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "screens/screen_flow.h"

class QWidget;

namespace mz::ui {

// The modal questions and messages of the game go through this port, so tests can
// answer them without a person at the screen.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // "Are You Sure You Want To Quit?" with the title "Quit?", Yes and No, No the
    // default. True for Yes.
    virtual bool ask_quit(QWidget* parent) = 0;
    // Whether to drop the game in progress (drop_game_question), Yes and No, No the
    // default. True for Yes.
    virtual bool ask_drop_game(QWidget* parent, DropGame why) = 0;
    // An information box with one OK button.
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    // A box with the exclamation icon and one OK button: a sign-in refusal, or a warning
    // that something could not be done (a score that could not be saved).
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real message boxes.
class MessageBoxDialogs final : public Dialogs {
  public:
    bool ask_quit(QWidget* parent) override;
    bool ask_drop_game(QWidget* parent, DropGame why) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace mz::ui
