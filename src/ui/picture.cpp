// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture.h"

#include <QPainter>

namespace mz::ui {

Picture::Picture(QWidget* parent, art::Role role) : QWidget(parent), role_(role) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::set_role(art::Role role) {
    if (role == role_)
        return;
    role_ = role;
    update();
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, art::pixmap(role_, size(), devicePixelRatioF()));
}

Picture* make_picture(QWidget* parent, art::Role role, const QRect& place) {
    auto* picture = new Picture(parent, role);
    picture->setGeometry(place);
    return picture;
}

QCursor hand_cursor(const QWidget* widget) {
    return art::hand_cursor(widget != nullptr ? widget->devicePixelRatioF() : 1.0);
}

QCursor cursor_of(Pointer pointer, const QWidget* widget) {
    switch (pointer) {
        case Pointer::hand:
            return hand_cursor(widget);
        case Pointer::no_drop:
            return QCursor(Qt::ForbiddenCursor);
        case Pointer::hourglass:
            return QCursor(Qt::WaitCursor);
        case Pointer::arrow:
            break;
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace mz::ui
