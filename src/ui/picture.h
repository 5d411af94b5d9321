// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QRect>
#include <QWidget>

#include "board/board_controls.h"
#include "ui/art.h"

namespace mz::ui {

// A picture control: draws its role's picture stretched to the control's size,
// rendered afresh at the screen's device pixel ratio so it stays sharp when scaled.
class Picture final : public QWidget {
    Q_OBJECT
  public:
    Picture(QWidget* parent, art::Role role);
    art::Role role() const { return role_; }
    void set_role(art::Role role);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    art::Role role_;
};

// A picture at its designed place and size.
Picture* make_picture(QWidget* parent, art::Role role, const QRect& place);

// The hand pointer for the screen the widget is on.
QCursor hand_cursor(const QWidget* widget);

// The mouse pointer the game asks for, over `widget`.
QCursor cursor_of(Pointer pointer, const QWidget* widget);

}  // namespace mz::ui
