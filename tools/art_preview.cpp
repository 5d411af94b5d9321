// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game's pictures to PNG files for a look by eye:
//
//   mz_art_preview <output-folder>
//
// writes every role at 1x and 2x ("<name>.png", "<name>@2x.png"), a sheet of all of
// them magnified on the colours they are shown on ("sheet.png"), and the game board as it
// looks while a problem is revealed and after an answer ("board.png", "board@2x.png").

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

#include "ui/art.h"

namespace {

using mz::art::Role;

// The colour behind a picture where the game shows it.
QColor backdrop(Role role) {
    // Any role not listed falls back to cyan, the same colour the boards fill their canvas with.
    switch (role) {
        case Role::bulb_left:
        case Role::bulb_right:
            return QColor(0x00, 0x00, 0xFF);
        case Role::handshake:
        case Role::summary_card:
            return QColor(0x00, 0x00, 0xC0);
        case Role::happy_face:
        case Role::chalk_board:
            return QColor(0x00, 0x00, 0x00);
        default:
            return QColor(0x00, 0xFF, 0xFF);
    }
}

// Asks the art module for the picture at the painter's own device ratio, so the same call draws
// crisp pixels on both the 1x and the 2x canvas.
void draw(QPainter& p, Role role, QPointF at) {
    p.drawPixmap(at, mz::art::pixmap(role, p.device()->devicePixelRatioF()));
}

// The board mid-game: the flask with its squares and glints, the start button, a row of
// answers with one crossed out, the banner and the status bar.
QPixmap board(qreal dpr) {
    // The canvas holds 632x404 logical units times the ratio, and setting the ratio makes every
    // coordinate below logical. At ratio 2 the bitmap is 1264x808 pixels but is still painted in
    // the range 0..632 by 0..404.
    QPixmap canvas(QSize(632, 404) * dpr);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(QColor(0x00, 0xFF, 0xFF));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);

    // Start button group.
    p.drawPixmap(QPointF(-2, 0), mz::art::pixmap(Role::start_panel, QSize(110, 89), dpr));
    // Bold italic, matching the game's start label above the start button.
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 26, QFont::Bold, true));
    p.setPen(QColor(0xFF, 0xFF, 0x00));
    p.drawText(QRectF(-3, 2, 110, 38), Qt::AlignCenter, QStringLiteral("start"));
    draw(p, Role::start_button, QPointF(36, 43));

    // Columns: yellow panels with x and y squares.
    const int panel_left[] = {145, 215, 285, 355, 425, 495};
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    for (int c = 0; c < 6; ++c) {
        p.setPen(QPen(Qt::black, 2));
        // Column index 3 stands for the one being revealed: it gets a white panel, and its y
        // square shows a white "?" instead of 2*3+5 = 11.
        p.setBrush(c == 3 ? QColor(Qt::white) : QColor(0xFF, 0xFF, 0x00));
        p.drawRect(QRectF(panel_left[c] + 1, 28, 61, 90));
        const QRectF x_square(panel_left[c] + 11, 37, 35, 23);
        const QRectF y_square(panel_left[c] + 11, 86, 35, 23);
        p.fillRect(x_square, QColor(0x00, 0xFF, 0x00));
        p.fillRect(y_square, QColor(0xFF, 0x00, 0x00));
        // The 45x29 frame starts 2 units left of and 5 units above the 35x23 square. It reaches 8
        // units past the square's right edge and 1 unit below it. The answer squares use the same
        // offsets.
        p.drawPixmap(x_square.topLeft() - QPointF(2, 5),
                     mz::art::pixmap(Role::always_black_background, QSize(45, 29), dpr));
        p.drawPixmap(y_square.topLeft() - QPointF(2, 5),
                     mz::art::pixmap(Role::always_black_background, QSize(45, 29), dpr));
        p.setPen(QColor(0x00, 0x00, 0xFF));
        // The x values run from 2 to 7 and the y values from 5 to 15 in steps of 2, since y =
        // 2c+5.
        p.drawText(x_square, Qt::AlignCenter, QString::number(c + 2));
        p.setPen(c == 3 ? Qt::white : Qt::black);
        p.drawText(y_square, Qt::AlignCenter,
                   c == 3 ? QStringLiteral("?") : QString::number(2 * c + 5));
    }
    // Answer row.
    p.fillRect(QRectF(92, 136, 35, 23), QColor(0xFF, 0x00, 0x00));
    // The question square at the start of the answer row, framed by the cube picture instead of
    // the black frame.
    p.drawPixmap(QPointF(90, 131), mz::art::pixmap(Role::cube_frame, QSize(45, 29), dpr));
    p.setPen(Qt::white);
    p.drawText(QRectF(92, 136, 35, 23), Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(Qt::black);
    // Right alignment in a box ending at x 149 puts the "=" just left of the first answer square
    // at 159.
    p.drawText(QRectF(93, 136, 56, 23), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("="));
    const int answer_left[] = {159, 224, 291, 357, 427};
    for (int k = 0; k < 5; ++k) {
        const QRectF square(answer_left[k], 136, 35, 23);
        p.fillRect(square, QColor(0xFF, 0x00, 0xFF));
        p.drawPixmap(square.topLeft() - QPointF(2, 5),
                     mz::art::pixmap(Role::always_black_background, QSize(45, 29), dpr));
        p.setPen(QColor(0xFF, 0xFF, 0x00));
        // The answers are 9, 11, 13, 15 and 17, and k == 1 (the 11) receives the cross.
        p.drawText(square, Qt::AlignCenter, QString::number(9 + 2 * k));
        if (k == 1) {
            // The 36x30 cross starts at the square's top left and so spills a little beyond the
            // 35x23 square.
            p.drawPixmap(square.topLeft(), mz::art::pixmap(Role::big_red_x, QSize(36, 30), dpr));
        }
    }

    // The flask with its squares at their start places and the board's white glints.
    const QPointF flask(39, 166);
    draw(p, Role::flask, flask);
    p.setPen(QPen(Qt::white, 15));
    p.drawLine(flask + QPointF(107, 188), flask + QPointF(228, 48));
    p.drawLine(flask + QPointF(123, 190), flask + QPointF(217, 63));
    p.setPen(QPen(Qt::white, 19));
    p.drawLine(flask + QPointF(232, 24), flask + QPointF(232, 42));
    p.fillRect(QRectF(flask + QPointF(109, 186), QSizeF(18, 9)), Qt::white);
    // Entry i is the start place of flask_square(i), so the order of these ten pairs must follow
    // the square indices 0 to 9.
    const QPoint squares[] = {{145, 175}, {363, 167}, {311, 173}, {128, 168}, {365, 153},
                              {198, 177}, {250, 153}, {197, 151}, {295, 149}, {253, 175}};
    for (int i = 0; i < 10; ++i) {
        draw(p, mz::art::flask_square(i), flask + squares[i]);
    }

    // Status bar with its first two texts.
    draw(p, Role::status_bar, QPointF(-9, 381));
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 10, QFont::Bold));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 384, 58, 15), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Level 12"));
    p.drawText(QRectF(62, 384, 120, 15), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Problem  3 of 10"));
    return canvas;
}

// The board after a right answer: the banner, and the chalk board at the game's end.
QPixmap board_after(qreal dpr) {
    // Uses the same canvas setup as board(), without the antialiasing hint.
    QPixmap canvas(QSize(632, 404) * dpr);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(QColor(0x00, 0xFF, 0xFF));
    QPainter p(&canvas);
    draw(p, Role::correct, QPointF(196, 40));
    draw(p, Role::chalk_board, QPointF(6, 187 - 60));
    // The black fill starts 12 units below the chalk board's top. The happy face is drawn after it
    // so that it lands on the black, at y 127+12+40 = 179.
    p.fillRect(QRectF(6 - 1, 187 - 60 + 12, 616, 175 - 60), Qt::black);
    draw(p, Role::happy_face, QPointF(6 + 295, 187 - 60 + 12 + 40));
    draw(p, Role::status_bar, QPointF(-9, 381));
    return canvas;
}

QPixmap sheet() {
    const int zoom = 3;
    const int columns = 6;
    // Each cell is 300 units wide.
    const int cell_w = 200 * zoom / 2;
    QList<QPixmap> cells;
    for (const auto& entry : mz::art::all_roles()) {
        const QSize size = entry.size;
        // Magnifies up to 3x but shrinks the scale so the picture fits 290 pixels. For example, a
        // width of 200 gives min(3, 1.45) = 1.45.
        const qreal scale = std::min<qreal>(zoom, (cell_w - 10) / qreal(size.width()));
        QPixmap picture = mz::art::pixmap(entry.role, size, scale);
        QPixmap cell(QSize(cell_w, int(size.height() * scale) + 30));
        cell.fill(QColor(0xE0, 0xE0, 0xE0));
        QPainter p(&cell);
        p.fillRect(QRectF(0, 0, size.width() * scale + 10, size.height() * scale + 10),
                   backdrop(entry.role));
        // With the ratio reset to 1, the painter places the picture by its pixel count rather than
        // its logical size, so it fills the scaled backdrop rectangle.
        picture.setDevicePixelRatio(1.0);
        p.drawPixmap(5, 5, picture);
        p.setPen(Qt::black);
        p.drawText(QRectF(5, size.height() * scale + 10, cell_w - 10, 18), Qt::AlignLeft,
                   QStringLiteral("%1 %2x%3")
                       .arg(QLatin1String(entry.name))
                       .arg(size.width())
                       .arg(size.height()));
        cells.append(cell);
    }
    // This first pass finds the sheet height, with each row as tall as its tallest cell plus an
    // 8-pixel gap. The i == last test also closes a final row that has fewer than 6 cells.
    int height = 0;
    int row_height = 0;
    for (int i = 0; i < cells.size(); ++i) {
        row_height = std::max(row_height, cells[i].height());
        if (i % columns == columns - 1 || i == cells.size() - 1) {
            height += row_height + 8;
            row_height = 0;
        }
    }
    // Six columns of 300 plus 8 give a sheet 1848 pixels wide.
    QPixmap out(columns * (cell_w + 8), height);
    out.fill(Qt::white);
    QPainter p(&out);
    int y = 0;
    row_height = 0;
    // This second pass moves y down only after a full row. A partial last row needs no advance
    // because nothing follows it.
    for (int i = 0; i < cells.size(); ++i) {
        p.drawPixmap((i % columns) * (cell_w + 8), y, cells[i]);
        row_height = std::max(row_height, cells[i].height());
        if (i % columns == columns - 1) {
            y += row_height + 8;
            row_height = 0;
        }
    }
    return out;
}

// The small pictures as their pixels really are: rendered at 1x and 2x, then blown up
// without smoothing, on the colour they are shown on.
QPixmap pixels() {
    const Role small[] = {Role::smiling_face, Role::happy_face,   Role::goodbye_face,
                          Role::handshake,    Role::hand_pointer, Role::big_red_x,
                          Role::start_button, Role::cube_frame,   Role::bulb_left,
                          Role::bulb_right,   Role::window_icon};
    const int zoom = 6;
    int width = 0;
    for (Role role : small) {
        width += mz::art::designed_size(role).width() * zoom + 8;
    }
    // Two bands, one per ratio, each 64*6/2+16 = 208 pixels tall.
    QPixmap out(width, 2 * (64 * zoom / 2 + 16));
    out.fill(Qt::white);
    QPainter p(&out);
    int x = 0;
    for (Role role : small) {
        const QSize size = mz::art::designed_size(role);
        for (int row = 0; row < 2; ++row) {
            // Row 0 renders at ratio 1 and is zoomed 6x, while row 1 renders at ratio 2 and is
            // zoomed 3x. Both come out six times the designed size, so the two rows line up.
            const qreal dpr = row + 1;
            QImage image = mz::art::pixmap(role, size, dpr).toImage();
            image.setDevicePixelRatio(1.0);
            // Painting the picture over an opaque fill of its backdrop colour makes transparent
            // pixels show the colour they sit on in the game.
            QImage backed(image.size(), QImage::Format_ARGB32);
            backed.fill(backdrop(role));
            QPainter(&backed).drawImage(0, 0, image);
            const int z = zoom / (row + 1);
            // Without the smooth-pixmap hint, QPainter scales by repeating pixels, so each source
            // pixel becomes a sharp z-by-z block.
            p.drawImage(
                QRect(x, row * (64 * zoom / 2 + 16), backed.width() * z, backed.height() * z),
                backed);
        }
        // The step uses the designed width times 6, which is the width both rows occupy.
        x += size.width() * zoom + 8;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Selects Qt's offscreen platform so the tool runs without a display, unless the caller has
    // already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Constructed before the argument check because QApplication strips Qt's own options from argc
    // and argv. That way, a call such as "-platform xcb folder" still counts as two arguments.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mz_art_preview <output-folder>\n");
        return 2;
    }
    // QDir does not create the folder, so a missing folder makes every save fail and the tool
    // exits with 1.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Each save is combined with &= so that a failure does not stop the rest from being attempted.
    bool ok = true;
    for (const auto& entry : mz::art::all_roles()) {
        const QString name = QLatin1String(entry.name);
        ok &= mz::art::pixmap(entry.role, 1.0).save(out.filePath(name + QStringLiteral(".png")));
        ok &= mz::art::pixmap(entry.role, 2.0).save(out.filePath(name + QStringLiteral("@2x.png")));
    }
    ok &= pixels().save(out.filePath(QStringLiteral("pixels.png")));
    ok &= sheet().save(out.filePath(QStringLiteral("sheet.png")));
    ok &= board(1.0).save(out.filePath(QStringLiteral("board.png")));
    ok &= board(2.0).save(out.filePath(QStringLiteral("board@2x.png")));
    // Only the 2x version of the answered board is written.
    ok &= board_after(2.0).save(out.filePath(QStringLiteral("board_after@2x.png")));
    // Exit codes: 2 for wrong usage, 1 when any file could not be saved, 0 on success.
    if (!ok) {
        std::fprintf(stderr, "mz_art_preview: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
