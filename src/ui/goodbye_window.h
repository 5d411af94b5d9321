// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "ui/game_window.h"
#include "ui/spoken_notice.h"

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
    // Tells a screen reader the window's two lines once the window is active.
    void after_shown() override;
    // What the window has told a screen reader.
    const SpokenNotice& notice() const { return notice_; }

  private:
    SpokenNotice notice_;
    QLabel* goodbye_label_ = nullptr;
    QLabel* enjoyed_label_ = nullptr;
    QPushButton* exit_command_ = nullptr;
};

}  // namespace mz::ui
