// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/art.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cmath>

namespace mz::art {
namespace {

// The roles table, in the order of the enum, so info() can index it by the role's value. Each name
// is also the SVG's file name, each size is the logical size the layout gives the picture, and
// each colour fills the plain shape drawn when the picture cannot be read.
constexpr std::array kRoles = std::to_array<RoleInfo>({
    {Role::flask, "flask", {563, 214}, QColor(0x9E, 0xE8, 0xF4)},
    {Role::flask_square_0, "flask_square_0", {48, 32}, QColor(0xFF, 0x30, 0x30)},
    {Role::flask_square_1, "flask_square_1", {48, 32}, QColor(0xFF, 0x90, 0x10)},
    {Role::flask_square_2, "flask_square_2", {48, 32}, QColor(0xFF, 0xE0, 0x00)},
    {Role::flask_square_3, "flask_square_3", {48, 32}, QColor(0x70, 0xE0, 0x20)},
    {Role::flask_square_4, "flask_square_4", {48, 32}, QColor(0x00, 0xA8, 0x40)},
    {Role::flask_square_5, "flask_square_5", {48, 32}, QColor(0x10, 0xB8, 0xB0)},
    {Role::flask_square_6, "flask_square_6", {48, 32}, QColor(0x20, 0x60, 0xF0)},
    {Role::flask_square_7, "flask_square_7", {48, 32}, QColor(0x70, 0x30, 0xD0)},
    {Role::flask_square_8, "flask_square_8", {48, 32}, QColor(0xE0, 0x20, 0xE0)},
    {Role::flask_square_9, "flask_square_9", {48, 32}, QColor(0xFF, 0x60, 0xA0)},
    {Role::start_button, "start_button", {42, 42}, QColor(0xFF, 0x00, 0xFF)},
    {Role::start_panel, "start_panel", {110, 89}, QColor(0x00, 0x00, 0xC0)},
    {Role::cube_frame, "cube_frame", {45, 29}, QColor(0x00, 0x00, 0x00)},
    {Role::always_black_background, "always_black_background", {45, 29}, QColor(0x00, 0x00, 0x00)},
    {Role::big_red_x, "big_red_x", {36, 30}, QColor(0xFF, 0x00, 0x00)},
    {Role::correct, "correct", {278, 72}, QColor(0x00, 0xA0, 0x30)},
    {Role::chalk_board, "chalk_board", {619, 205}, QColor(0x10, 0x10, 0x10)},
    {Role::happy_face, "happy_face", {32, 32}, QColor(0xFF, 0xFF, 0x00)},
    {Role::hand_pointer, "hand_pointer", {32, 32}, QColor(0xFF, 0xFF, 0xFF)},
    {Role::status_bar, "status_bar", {646, 27}, QColor(0xC8, 0xC8, 0xC8)},
    {Role::summary_card, "summary_card", {173, 345}, QColor(0xFF, 0xFF, 0xFF)},
    {Role::handshake, "handshake", {32, 32}, QColor(0xFF, 0xC8, 0x80)},
    {Role::smiling_face, "smiling_face", {32, 32}, QColor(0xFF, 0xFF, 0x00)},
    {Role::bulb_left, "bulb_left", {41, 52}, QColor(0xFF, 0xF0, 0x60)},
    {Role::bulb_right, "bulb_right", {40, 53}, QColor(0xFF, 0xF0, 0x60)},
    {Role::goodbye_face, "goodbye_face", {32, 32}, QColor(0xFF, 0xFF, 0x00)},
    {Role::window_icon, "window_icon", {64, 64}, QColor(0xFF, 0x00, 0xFF)},
});

// The count check holds only while window_icon stays the enum's last role; a role added after it
// must move this assertion to the new last one.
static_assert(static_cast<int>(Role::window_icon) + 1 == static_cast<int>(kRoles.size()),
              "one entry per role");

// Runs at compile time and checks that each entry's role equals its place in the table, which the
// unchecked indexing in info() relies on.
constexpr bool roles_in_enum_order() {
    for (std::size_t i = 0; i < kRoles.size(); ++i) {
        if (static_cast<std::size_t>(kRoles[i].role) != i) {
            return false;
        }
    }
    return true;
}
static_assert(roles_in_enum_order(), "the table is indexed by the role");

// Each side is rounded to the nearest device pixel and kept at least 1. For example, the flask's
// 563 x 214 at ratio 1.5 becomes 845 x 321, since 844.5 rounds up.
QSize device_size(QSize logical, qreal dpr) {
    return {std::max(1, static_cast<int>(std::lround(logical.width() * dpr))),
            std::max(1, static_cast<int>(std::lround(logical.height() * dpr)))};
}

// A picture that could not be read still takes its place: a filled shape with a darker
// edge, so the window's layout and colours stay as designed.
void paint_placeholder(QPainter& painter, QRectF area, const QColor& colour) {
    painter.fillRect(area, colour);
    // The edge is a sixteenth of the shorter side, at least one pixel: a 48 x 32 square gets a
    // 2-pixel edge.
    const qreal edge = std::max<qreal>(1.0, std::min(area.width(), area.height()) / 16.0);
    painter.setPen(QPen(colour.darker(170), edge));
    painter.setBrush(Qt::NoBrush);
    // Insetting by half the pen width keeps the whole stroke inside the area rather than half
    // outside it.
    painter.drawRect(area.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2));
}

}  // namespace

std::span<const RoleInfo> all_roles() {
    return kRoles;
}

// There is no bound check here: any value of the enum is a valid index because of the two
// assertions above.
const RoleInfo& info(Role role) {
    return kRoles[static_cast<std::size_t>(role)];
}

QSize designed_size(Role role) {
    return info(role).size;
}

QString resource_path(Role role) {
    return QStringLiteral(":/images/%1.svg").arg(QLatin1String(info(role).name));
}

// C++'s % keeps the sign of the dividend, so adding 10 before the second % maps negatives into
// 0..9: -1 gives ((-1) + 10) % 10 = 9, and 23 gives 3.
Role flask_square(int index) {
    const int wrapped = ((index % 10) + 10) % 10;
    return static_cast<Role>(static_cast<int>(Role::flask_square_0) + wrapped);
}

QPixmap render(const QString& svg_path, QSize logical, qreal device_pixel_ratio,
               const QColor& placeholder) {
    // A ratio of zero or below is treated as 1.
    const qreal dpr = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    // An invalid or empty size becomes 1 x 1, so the pixmap always has at least one pixel.
    const QSize size = logical.isValid() && !logical.isEmpty() ? logical : QSize(1, 1);
    QPixmap pixmap(device_size(size, dpr));
    // Transparent first, so whatever the SVG leaves unpainted shows the control behind it.
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // ratio is set and the pixmap is returned.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSvgRenderer renderer;
        // Only our resources and files are read; a missing one is not an error here.
        const bool loaded = QFile::exists(svg_path) && renderer.load(svg_path);
        if (loaded && renderer.isValid()) {
            // The picture is stretched over the whole device-pixel area, whatever its own aspect
            // ratio.
            renderer.render(&painter, QRectF(QPointF(0, 0), pixmap.size()));
        } else {
            paint_placeholder(painter, QRectF(QPointF(0, 0), pixmap.size()), placeholder);
        }
    }
    // The ratio is set only after painting, so the drawing above works in device pixels, and Qt
    // then lays the pixmap out at its logical size.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QPixmap pixmap(Role role, QSize logical, qreal device_pixel_ratio) {
    // The ratio is normalized before it enters the key, so a ratio of 0 and a ratio of 1 share one
    // entry. The key holds the ratio times 1000, rounded: 1.25 is stored as 1250.
    const qreal dpr = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    // Qt's pixmap cache keeps each rendering (by picture, size and pixel ratio) and
    // lets go of it with the application.
    const QString key = QStringLiteral("mz-art-%1-%2x%3@%4")
                            .arg(info(role).name)
                            .arg(logical.width())
                            .arg(logical.height())
                            .arg(std::llround(dpr * 1000.0));
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // On a miss the picture is rendered and stored. A placeholder is stored too, so a missing file
    // is not tried again while the entry stays in the cache.
    QPixmap rendered = render(resource_path(role), logical, dpr, info(role).placeholder);
    QPixmapCache::insert(key, rendered);
    return rendered;
}

// Uses the size from the roles table, so callers that need no scaling share one cache entry per
// ratio.
QPixmap pixmap(Role role, qreal device_pixel_ratio) {
    return pixmap(role, designed_size(role), device_pixel_ratio);
}

QCursor hand_cursor(qreal device_pixel_ratio) {
    // Qt takes the hot spot in logical pixels and scales it with the pixmap's ratio.
    return QCursor(pixmap(Role::hand_pointer, device_pixel_ratio), kHandHotSpot.x(),
                   kHandHotSpot.y());
}

QIcon window_icon() {
    QIcon icon;
    // Eight square renderings at ratio 1, each through the cache, so that QIcon can pick the size
    // nearest to what a frame or menu asks for.
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(pixmap(Role::window_icon, QSize(side, side), 1.0));
    }
    return icon;
}

}  // namespace mz::art
