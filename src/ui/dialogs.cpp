// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs.h"

#include <QMessageBox>

#include "ui/widget_kit.h"

// The boxes are drawn as large as the window they open over (a zoomed board's).
// The boxes show their texts as they are: a text may hold the score file's name, which
// any pupil can choose, and Qt's automatic format would draw "<b>…" in it as markup.
// The boxes' buttons (Yes, No, OK) are Qt's standard buttons: Qt names them in the
// game's language from its own catalogues (ui/language.h).

namespace mz::ui {

namespace {

// A question whose safe answer, No, is the default and what Escape gives.
bool ask_yes_or_no(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    zoom_like_parent(&box, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool MessageBoxDialogs::ask_quit(QWidget* parent) {
    return ask_yes_or_no(parent, qtr("Quit?"), qtr("Are You Sure You Want To Quit?"));
}

bool MessageBoxDialogs::ask_drop_game(QWidget* parent, DropGame why) {
    const DropGameQuestion question = drop_game_question(why);
    return ask_yes_or_no(parent, qtr(question.title), qtr(question.text));
}

void MessageBoxDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    zoom_like_parent(&box, parent);
    box.exec();
}

void MessageBoxDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    zoom_like_parent(&box, parent);
    box.exec();
}

}  // namespace mz::ui
