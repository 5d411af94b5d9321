// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/goodbye_window.h"

#include <QPushButton>
#include <algorithm>
#include <string>

#include "common/isolated_name.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {

GoodbyeWindow::GoodbyeWindow(Shell& shell) : GameWindow(shell, Window::goodbye), notice_(this) {
    setObjectName("Good_bye_form");
    // Its pictures and empty panels are no more than decoration to a screen reader.
    read_only_readable_children();
    set_client_area(this, 632, 444, rgb(kCyan));

    const LabelLook big{game_font(Face::arial, 18, true, true), rgb(kDarkBlue), std::nullopt,
                        Qt::AlignLeft | Qt::AlignTop,           false,          true};
    const std::string& first_name = shell_.state().player_first_name;
    // A player who leaves before signing in has no name to be greeted by: the goodbye
    // is said without one, never as "Goodbye, !!!".
    const std::string goodbye =
        first_name.empty()
            // TRANSLATORS: The goodbye screen, to a player who left before signing in.
            ? std::string(mz::tr("Goodbye!!!"))
            // TRANSLATORS: The goodbye screen. {name} is the player's first name.
            : fill(mz::tr("Goodbye, {name}!!!"), {{"name", isolated_name(first_name)}});
    goodbye_label_ = make_label(this, qstring(goodbye), QRect(18, 3, 283, 28), big);
    enjoyed_label_ =
        make_label(this, qtr("Hope you enjoyed playing!"), QRect(18, 36, 302, 28), big);
    // The smiley follows the wish, after the longer of the two lines: a language whose
    // words run longer than the English pushes it right, never under the words, and
    // below them when the line has no room left.
    const int words_end =
        std::max(goodbye_label_->geometry().right(), enjoyed_label_->geometry().right());
    const QSize face(32, 32);
    QPoint face_at(std::max(336, words_end + 16), 36);
    if (face_at.x() + face.width() > width() - 18)
        face_at = QPoint(18, enjoyed_label_->geometry().bottom() + 8);
    make_picture(this, art::Role::goodbye_face, QRect(face_at, face));

    exit_command_ = new QPushButton(qtr("Exit"), this);
    exit_command_->setObjectName("exit_command");
    exit_command_->setFont(game_font(Face::arial, 12, true));
    exit_command_->setGeometry(480, 415, 103, 25);
    exit_command_->setCursor(hand_cursor(this));
    exit_command_->setAccessibleName(qtr("Exit"));
    connect(exit_command_, &QPushButton::clicked, this, [this] { shell_.flow().goodbye_exit(); });
    // Enter presses Exit, as a click does.
    exit_command_->setDefault(true);
    press_on_keys(exit_command_, {Qt::Key_Return, Qt::Key_Enter});
    exit_command_->setFocus();

    apply_scale(this, opening_factor(this, size()));
    place(0);
}

void GoodbyeWindow::after_shown() {
    when_active(this, [this] {
        notice_.say(as_spoken(goodbye_label_->text() + QLatin1Char(' ') + enjoyed_label_->text()));
    });
}

}  // namespace mz::ui
