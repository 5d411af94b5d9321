// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "ui/game_window.h"

class QPushButton;
class QLabel;

namespace mz::ui {

// Good_bye_form: says goodbye by first name; its Exit button ends the program.
// It has no close rule: its close box just closes it.
class GoodbyeWindow final : public GameWindow<QWidget> {
    Q_OBJECT
  public:
    explicit GoodbyeWindow(Shell& shell);
    QPushButton* exit_button() const { return exit_command_; }
    QLabel* goodbye_label() const { return goodbye_label_; }

  private:
    QLabel* goodbye_label_ = nullptr;
    QPushButton* exit_command_ = nullptr;
};

}  // namespace mz::ui
