// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QShowEvent>
#include <QWidget>

#include "ui/game_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mz::ui {

// definitions_form: one help text or glossary entry, chosen when the window is
// created; it is not modal, so a game on the board goes on behind it.
class HelpWindow final : public GameWindow<QWidget> {
    Q_OBJECT
  public:
    explicit HelpWindow(Shell& shell);

    int topic() const { return topic_; }
    QLabel* title_label() const { return definition_label_; }
    QPlainTextEdit* text_box() const { return explanation_; }
    QPushButton* ok_button() const { return ok_button_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closing() override;

  private:
    int topic_ = 0;
    QLabel* definition_label_ = nullptr;
    QPlainTextEdit* explanation_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    // The window that had the keys before this one took them, which gets them back.
    QPointer<QWidget> came_from_;
};

}  // namespace mz::ui
