// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_window.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "screens/help_texts.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {

HelpWindow::HelpWindow(Shell& shell)
    : GameWindow(shell, Window::help), topic_(shell.state().help_topic) {
    setObjectName("definitions_form");
    set_client_area(this, 395, 343, std::nullopt);
    // The window is called what the menu item that opened it says, as the title above
    // the text says: the screen reader names the window first when it opens.
    const QString title = QString::fromStdString(help_title(topic_));
    setWindowTitle(title);
    definition_label_ =
        make_label(this, title, QRect(28, 15, 56, 26),
                   LabelLook{game_font(Face::times_new_roman, 18, true), Qt::black, std::nullopt,
                             Qt::AlignLeft | Qt::AlignTop, false, true});
    definition_label_->setObjectName("definition_label");

    explanation_ = new QPlainTextEdit(this);
    explanation_->setObjectName("explanation");
    explanation_->setAccessibleName(title);
    explanation_->setReadOnly(true);
    // Read-only, but with a caret the arrow keys move, so that a screen reader reads
    // the line the caret comes to; Tab still goes on to OK.
    explanation_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    explanation_->setTabChangesFocus(true);
    explanation_->setFocusPolicy(Qt::StrongFocus);
    explanation_->setFont(game_font(Face::arial, 12));
    explanation_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    explanation_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    explanation_->setPlainText(QString::fromUtf8(help_text(topic_)));
    explanation_->setGeometry(32, 47, 337, 251);

    ok_button_ = new QPushButton(qtr("OK"), this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setAccessibleName(qtr("OK"));
    ok_button_->setGeometry(320, 312, 51, 26);
    ok_button_->setCursor(hand_cursor(this));
    connect(ok_button_, &QPushButton::clicked, this, [this] {
        shell_.play_cue(Cue::help_ok_click);
        close();
    });
    // Enter and Escape press OK, as a click does, wherever the focus is in the window
    // (the text takes neither: it is only read).
    ok_button_->setDefault(true);
    press_on_keys(ok_button_, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape});
    // The text has the focus when the window opens, its caret on the first line; Tab
    // goes on to OK and Shift+Tab comes back.
    setTabOrder(explanation_, ok_button_);
    explanation_->setFocus();

    setGeometry(234, 144, 395, 343);  // setGeometry places the client area, not the frame
    // Drawn at the zoom the player chose last; the shell then places it over the
    // window it was opened from.
    apply_scale(this, opening_factor(this, size()));
}

void HelpWindow::showEvent(QShowEvent* event) {
    GameWindow::showEvent(event);
    // The window takes the keys when it opens, so the arrow keys read its text at once
    // (the board goes on behind it), and gives them back when it closes.
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != this)
        came_from_ = active;
    activateWindow();
}

void HelpWindow::closing() {
    if (!came_from_.isNull() && came_from_->isVisible())
        came_from_->activateWindow();
}

}  // namespace mz::ui
