// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's pictures, each by the role it plays on screen.
//
// Every picture is a hand-drawn SVG compiled into the program's resources. A window asks
// for a role at the logical size of its control and the device pixel ratio of its screen
// and gets a pixmap rendered for exactly that, so pictures stay sharp at any scale.
// A picture that cannot be loaded comes back as a plain shape of the right size and a
// fitting colour; asking for art never fails.

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <span>
#include <string_view>

namespace mz::art {

enum class Role {
    // Game board.
    flask,           // 563 x 214; glass walls on x = 221 - 0.78 y and x = 341 + 0.772 y
    flask_square_0,  // 48 x 32 each: the ten coloured squares that bubble up in the flask
    flask_square_1,
    flask_square_2,
    flask_square_3,
    flask_square_4,
    flask_square_5,
    flask_square_6,
    flask_square_7,
    flask_square_8,
    flask_square_9,
    start_button,             // 42 x 42, `start_image`
    start_panel,              // 110 x 89, `start_background_panel`
    cube_frame,               // 45 x 29, the frame around a square (`Q_background_image`)
    always_black_background,  // 45 x 29, the frame given to every answer square
    big_red_x,                // 36 x 30, the cross on a wrong answer
    correct,                  // 278 x 72, `correct_image`
    chalk_board,              // 619 x 205
    happy_face,               // 32 x 32, on the chalk board at the end of a game
    hand_pointer,             // 32 x 32, the hand pointer's picture
    status_bar,               // 646 x 27, board and summary
    // Score summary.
    summary_card,  // 173 x 345, the raised card on the three big panels
    handshake,     // 32 x 32
    // Sign-in and summary.
    smiling_face,  // 32 x 32, yellow
    // Splash.
    bulb_left,   // 41 x 52
    bulb_right,  // 40 x 53
    // Goodbye.
    goodbye_face,  // 32 x 32
    // The program's icon (window frames and the desktop menu).
    window_icon,  // 64 x 64
};

struct RoleInfo {
    Role role;
    const char* name;    // e.g. "flask_square_3"; also the picture's file name without ".svg"
    QSize size;          // the size the layout gives the picture, in logical pixels
    QColor placeholder;  // the colour of the plain shape drawn when the picture is missing
};

// Every role, in the order of the enum.
std::span<const RoleInfo> all_roles();

const RoleInfo& info(Role role);
QSize designed_size(Role role);
// ":/images/<name>.svg"
QString resource_path(Role role);

// The flask square with index 0..9 (`initial_square(index)`); indexes outside wrap round.
Role flask_square(int index);

// Where the hand pointer points: its fingertip, in the 32 x 32 picture's pixels.
inline constexpr QPoint kHandHotSpot{11, 1};

// The picture of `role` drawn to fill `logical` (stretched, as the controls show them) at
// `device_pixel_ratio`: the pixmap has logical x dpr device pixels and carries the ratio.
QPixmap pixmap(Role role, QSize logical, qreal device_pixel_ratio);
// The same at the designed size.
QPixmap pixmap(Role role, qreal device_pixel_ratio);

// Renders any SVG file or resource the same way, or a plain `placeholder` shape when it
// cannot be read. Not cached.
QPixmap render(const QString& svg_path, QSize logical, qreal device_pixel_ratio,
               const QColor& placeholder);

// The hand pointer, made from the hand picture, with its hot spot at the fingertip.
QCursor hand_cursor(qreal device_pixel_ratio);

// The window icon, rendered for the sizes that frames, task bars and menus ask for.
QIcon window_icon();

}  // namespace mz::art
