// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/art.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace mz::art {
namespace {

// The size each picture has in the windows' layouts, written out here once more so that a
// slip in the loader's table shows.
struct Expected {
    Role role;
    const char* name;
    int width;
    int height;
};

const Expected kExpected[] = {
    {Role::flask, "flask", 563, 214},
    {Role::flask_square_0, "flask_square_0", 48, 32},
    {Role::flask_square_1, "flask_square_1", 48, 32},
    {Role::flask_square_2, "flask_square_2", 48, 32},
    {Role::flask_square_3, "flask_square_3", 48, 32},
    {Role::flask_square_4, "flask_square_4", 48, 32},
    {Role::flask_square_5, "flask_square_5", 48, 32},
    {Role::flask_square_6, "flask_square_6", 48, 32},
    {Role::flask_square_7, "flask_square_7", 48, 32},
    {Role::flask_square_8, "flask_square_8", 48, 32},
    {Role::flask_square_9, "flask_square_9", 48, 32},
    {Role::start_button, "start_button", 42, 42},
    {Role::start_panel, "start_panel", 110, 89},
    {Role::cube_frame, "cube_frame", 45, 29},
    {Role::always_black_background, "always_black_background", 45, 29},
    {Role::big_red_x, "big_red_x", 36, 30},
    {Role::correct, "correct", 278, 72},
    {Role::chalk_board, "chalk_board", 619, 205},
    {Role::happy_face, "happy_face", 32, 32},
    {Role::hand_pointer, "hand_pointer", 32, 32},
    {Role::status_bar, "status_bar", 646, 27},
    {Role::summary_card, "summary_card", 173, 345},
    {Role::handshake, "handshake", 32, 32},
    {Role::smiling_face, "smiling_face", 32, 32},
    {Role::bulb_left, "bulb_left", 41, 52},
    {Role::bulb_right, "bulb_right", 40, 53},
    {Role::goodbye_face, "goodbye_face", 32, 32},
    {Role::window_icon, "window_icon", 64, 64},
};

void PrintTo(const Expected& e, std::ostream* out) {
    *out << e.name;
}

// Share of pixels that are not fully transparent.
double coverage(const QImage& image) {
    qsizetype opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return static_cast<double>(opaque) / (static_cast<double>(image.width()) * image.height());
}

QImage image_of(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The SVG drawn straight into `device_size` pixels, the way a crisp picture must look.
QImage direct_render(const QString& path, QSize device_size) {
    QImage image(device_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSvgRenderer renderer(path);
    renderer.render(&painter, QRectF(QPointF(0, 0), device_size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

class EveryRole : public ::testing::TestWithParam<Expected> {};

TEST_P(EveryRole, IsAnSvgResourceOfItsDesignedSizeAtAnyPixelRatio) {
    const Expected& e = GetParam();
    const QString path = resource_path(e.role);
    EXPECT_EQ(path, QStringLiteral(":/images/%1.svg").arg(QLatin1String(e.name)));
    ASSERT_TRUE(QFile::exists(path)) << e.name;
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid()) << e.name;
    // The drawing's own coordinates match the layout, so nothing is squeezed.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, e.width, e.height)) << e.name;
    EXPECT_EQ(designed_size(e.role), QSize(e.width, e.height));
    EXPECT_EQ(std::string_view(info(e.role).name), std::string_view(e.name));

    for (qreal dpr : {1.0, 2.0}) {
        const QPixmap pm = pixmap(e.role, dpr);
        EXPECT_EQ(pm.devicePixelRatio(), dpr) << e.name;
        EXPECT_EQ(pm.size(), QSize(e.width, e.height) * dpr) << e.name << " at " << dpr;
        EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(e.width, e.height)) << e.name;
        // A picture, not an empty frame: the flask and the frames leave room around them,
        // but every picture covers a good part of its box.
        EXPECT_GT(coverage(image_of(pm)), 0.25) << e.name << " at " << dpr;
    }
}

TEST_P(EveryRole, AtPixelRatioTwoIsRenderedAfreshNotScaledUp) {
    const Expected& e = GetParam();
    // Ask at 1x first, so that a loader that scales what it has would do so now.
    (void)pixmap(e.role, 1.0);
    const QImage sharp = direct_render(resource_path(e.role), QSize(e.width, e.height) * 2);
    const QImage got = image_of(pixmap(e.role, 2.0));
    EXPECT_EQ(got, sharp) << e.name;
}

INSTANTIATE_TEST_SUITE_P(Art, EveryRole, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Art, EveryPictureInTheResourcesHasARoleAndEveryRoleAnEntry) {
    QSet<QString> files;
    for (const QString& file : QDir(QStringLiteral(":/images")).entryList(QDir::Files)) {
        files.insert(file);
    }
    QSet<QString> roles;
    for (const RoleInfo& entry : all_roles()) {
        roles.insert(QLatin1String(entry.name) + QStringLiteral(".svg"));
    }
    EXPECT_EQ(files, roles);
    EXPECT_EQ(std::size(kExpected), all_roles().size());
}

TEST(Art, StretchesToTheSizeAControlGivesIt) {
    // `always_black_background` is a 45 x 45 control holding the 45 x 29 frame.
    const QPixmap pm = pixmap(Role::always_black_background, QSize(45, 45), 1.5);
    EXPECT_EQ(pm.size(), QSize(68, 68));
    EXPECT_EQ(pm.devicePixelRatio(), 1.5);
}

TEST(Art, AMissingOrBrokenPictureBecomesAPlainShapeOfItsSizeAndColour) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("broken.svg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg this is not");
    file.close();

    for (const QString& path : {QStringLiteral(":/images/no_such_picture.svg"), broken}) {
        const QPixmap pm = render(path, QSize(40, 20), 2.0, QColor(0x12, 0x34, 0xAB));
        ASSERT_EQ(pm.size(), QSize(80, 40)) << path.toStdString();
        EXPECT_EQ(pm.devicePixelRatio(), 2.0);
        EXPECT_EQ(image_of(pm).pixelColor(40, 20), QColor(0x12, 0x34, 0xAB)) << path.toStdString();
    }
    // Even a nonsense size gives a usable pixmap.
    EXPECT_FALSE(render(broken, QSize(-3, 0), 0.0, Qt::red).isNull());
}

TEST(Art, TheTenFlaskSquaresHaveTenDifferentColours) {
    QSet<QRgb> colours;
    for (int i = 0; i < 10; ++i) {
        // The left end of the block, clear of its outline, highlight and symbol.
        const QImage image = image_of(pixmap(flask_square(i), 1.0));
        colours.insert(image.pixel(7, 16));
    }
    EXPECT_EQ(colours.size(), 10);
    EXPECT_EQ(flask_square(10), flask_square(0));
    EXPECT_EQ(flask_square(-1), flask_square(9));
}

// Colours that the windows' look depends on, at points of the pictures.
struct Spot {
    Role role;
    int x;
    int y;
    QColor colour;  // invalid: must be fully transparent
};

const Spot kSpots[] = {
    // The cube frames: open middle over the square, bands all round, cut corners.
    {Role::cube_frame, 20, 16, QColor()},
    {Role::cube_frame, 3, 6, QColor()},
    {Role::cube_frame, 36, 27, QColor()},
    {Role::cube_frame, 0, 15, Qt::black},   // thin band on the left
    {Role::cube_frame, 20, 28, Qt::black},  // thin band at the bottom
    {Role::cube_frame, 20, 2, Qt::black},   // deep band above
    {Role::cube_frame, 41, 15, Qt::black},  // deep band on the right
    {Role::cube_frame, 0, 0, QColor()},     // top left corner cut away
    {Role::cube_frame, 44, 28, QColor()},   // bottom right corner cut away
    {Role::always_black_background, 20, 16, QColor()},
    {Role::always_black_background, 0, 15, Qt::black},
    {Role::always_black_background, 41, 15, Qt::black},
    {Role::always_black_background, 0, 0, QColor()},
    {Role::always_black_background, 44, 28, QColor()},
    // The summary card: a pale yellow bevel at top and left, near-black at bottom and
    // right, a black outline and a white face.
    {Role::summary_card, 2, 170, QColor(0xFF, 0xFF, 0xB2)},
    {Role::summary_card, 86, 2, QColor(0xFF, 0xFF, 0xB2)},
    {Role::summary_card, 170, 170, QColor(0x03, 0x03, 0x00)},
    {Role::summary_card, 86, 342, QColor(0x03, 0x03, 0x00)},
    {Role::summary_card, 5, 170, Qt::black},
    {Role::summary_card, 86, 170, Qt::white},
    // The status bar: light grey with a sunken panel where the texts go.
    {Role::status_bar, 3, 13, QColor(0xD4, 0xD4, 0xD4)},
    {Role::status_bar, 300, 12, QColor(0xEF, 0xEF, 0xEF)},
};

TEST(Art, KeepsTheColoursTheWindowsAreDesignedAround) {
    for (const Spot& spot : kSpots) {
        const QImage image = image_of(pixmap(spot.role, 1.0));
        const QColor got = image.pixelColor(spot.x, spot.y);
        const std::string where = std::string(info(spot.role).name) + " at " +
                                  std::to_string(spot.x) + "," + std::to_string(spot.y);
        if (!spot.colour.isValid()) {
            EXPECT_EQ(got.alpha(), 0) << where;
        } else {
            EXPECT_EQ(got, spot.colour) << where << ": " << got.name().toStdString();
        }
    }
}

TEST(Art, TheHandPointerPointsWithItsFingertip) {
    const QImage hand = image_of(pixmap(Role::hand_pointer, 1.0));
    // The hot spot sits on the glove, and nothing of the glove is higher up than it.
    EXPECT_GT(qAlpha(hand.pixel(kHandHotSpot)), 128);
    int top = hand.height();
    for (int y = 0; y < hand.height() && top == hand.height(); ++y) {
        for (int x = 0; x < hand.width(); ++x) {
            if (qAlpha(hand.pixel(x, y)) > 128) {
                top = y;
                break;
            }
        }
    }
    EXPECT_LE(std::abs(top - kHandHotSpot.y()), 1);

    for (qreal dpr : {1.0, 2.0}) {
        const QCursor cursor = hand_cursor(dpr);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), kHandHotSpot);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32) * dpr);
    }
}

TEST(Art, TheWindowIconHasSharpSizesFromMenuToDesktop) {
    const QIcon icon = window_icon();
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 32, 64, 256}) {
        EXPECT_EQ(icon.pixmap(side).size(), QSize(side, side)) << side;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
    }
}

}  // namespace
}  // namespace mz::art
