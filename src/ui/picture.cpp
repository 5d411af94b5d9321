// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/widget_kit.h"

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

namespace {

// The word on the green banner after a right answer, in the player's language: yellow
// letters with a dark edge (the edge stands out from the green and the yellow from
// the edge), as large as the ribbon's face lets it be.
void write_correct(QPainter& painter, const QSize& size) {
    // TRANSLATORS: The banner shown after a right answer.
    const QString word = qtr("Correct!");
    const double x_scale = size.width() / 278.0;
    const double y_scale = size.height() / 72.0;
    const QRectF face(40 * x_scale, 12 * y_scale, 198 * x_scale, 42 * y_scale);
    QFont font = game_font(Face::arial, 27, true);
    font.setPixelSize(std::max(1, static_cast<int>(36 * y_scale)));
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(word) > face.width())
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(word);
    const QPointF baseline(face.center().x() - width / 2,
                           face.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(baseline, font, word);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(QColor(0x14, 0x14, 0x3C), std::max(2.0, 6 * y_scale),
                                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, QColor(0xFF, 0xFF, 0x00));
}

}  // namespace

void Picture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, art::pixmap(role_, size(), devicePixelRatioF()));
    if (role_ == art::Role::correct)
        write_correct(painter, size());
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
