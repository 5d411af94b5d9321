// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "ui/widget_kit.h"

namespace mz::ui {

namespace {

// The boxes' buttons speak the game's language: Qt's own captions come from Qt's
// catalogues, which the game does not load.
void name_buttons(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } kCaptions[] = {
        {QMessageBox::Yes, N_("&Yes")},
        {QMessageBox::No, N_("&No")},
        {QMessageBox::Ok, N_("OK")},
    };
    for (const auto& caption : kCaptions) {
        if (QAbstractButton* button = box.button(caption.button))
            button->setText(qtr(caption.caption));
    }
}

}  // namespace

bool MessageBoxDialogs::ask_quit(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, qtr("Quit?"), qtr("Are You Sure You Want To Quit?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    name_buttons(box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    name_buttons(box);
    box.exec();
}

void MessageBoxDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    name_buttons(box);
    box.exec();
}

}  // namespace mz::ui
