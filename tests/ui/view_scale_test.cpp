// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/view_scale.h"
#include "window_test_kit.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace mz::ui {
namespace {

TEST(ViewScale, RectanglesScaleByTheirEdgesSoNeighboursStillTouch) {
    struct Case {
        double factor;
        QRect designed;
        QRect expected;
    };
    const Case cases[] = {
        {1.0, QRect(9, 381, 58, 15), QRect(9, 381, 58, 15)},
        {2.0, QRect(9, 381, 58, 15), QRect(18, 762, 116, 30)},
        // 1.5: the edges 1 and 2 go to 2 (1.5 rounds half away) and 3, so a one-pixel
        // control keeps one pixel and its neighbour at 2 starts where it ends.
        {1.5, QRect(1, 1, 1, 1), QRect(2, 2, 1, 1)},
        {1.5, QRect(2, 1, 1, 1), QRect(3, 2, 2, 1)},
        {2.55, QRect(0, 0, 632, 404), QRect(0, 0, 1612, 1030)},
    };
    for (const Case& c : cases) {
        const ViewScale scale(c.factor);
        EXPECT_EQ(scale.rect(c.designed), c.expected) << c.factor;
        // Whatever the factor, a point on the screen maps back into the designed control.
        const QRect shown = scale.rect(c.designed);
        for (const QPoint corner : {shown.topLeft(), shown.bottomRight()}) {
            EXPECT_TRUE(c.designed.contains(scale.to_design(corner)))
                << c.factor << " " << corner.x() << "," << corner.y();
        }
    }
}

TEST(ViewScale, FontsGrowInTheirOwnUnit) {
    const ViewScale scale(1.5);
    QFont pixels;
    pixels.setPixelSize(16);
    EXPECT_EQ(scale.font(pixels).pixelSize(), 24);
    QFont points;
    points.setPointSizeF(9.0);
    EXPECT_DOUBLE_EQ(scale.font(points).pointSizeF(), 13.5);
}

TEST(ViewScale, ZoomFactorsAndFitToScreen) {
    const QSize board(632, 423);
    struct Case {
        Zoom zoom;
        QSize screen;
        double expected;
    };
    const Case cases[] = {
        {Zoom::normal, QSize(1920, 1080), 1.0},
        {Zoom::one_and_a_half, QSize(1920, 1080), 1.5},
        {Zoom::double_size, QSize(800, 600), 2.0},                 // the player's choice stands
        {Zoom::fit_to_screen, QSize(1920, 1080), 1080.0 / 423.0},  // the height limits
        {Zoom::fit_to_screen, QSize(1264, 2000), 2.0},             // the width limits
        {Zoom::fit_to_screen, QSize(600, 400), 1.0},               // never smaller than designed
        {Zoom::fit_to_screen, QSize(), 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(zoom_factor(c.zoom, board, c.screen), c.expected)
            << static_cast<int>(c.zoom) << " " << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(ViewScale, TheChosenZoomIsRememberedInTheProgramsOwnSettings) {
    const test::PlayFolder folder("view-scale");
    EXPECT_EQ(saved_zoom(), Zoom::normal) << "nothing chosen yet";
    for (const Zoom zoom :
         {Zoom::one_and_a_half, Zoom::fit_to_screen, Zoom::double_size, Zoom::normal}) {
        save_zoom(zoom);
        EXPECT_EQ(saved_zoom(), zoom);
    }
    const QString file =
        QString::fromStdString((folder.config() / "mathzentrix" / "mathzentrix.conf").string());
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    QSettings(file, QSettings::IniFormat).setValue("view/zoom", "a lot");
    EXPECT_EQ(saved_zoom(), Zoom::normal) << "a value that is not a choice";
}

// A settings folder that cannot be written (here a file stands in its place, which
// stops even the superuser): the choice holds for this run, save_zoom says it was
// not kept, and the player is told once, not at every later choice.
TEST(ViewScale, AChoiceThatCannotBeKeptIsToldOnce) {
    const test::PlayFolder folder("settings-not-kept");
    std::ofstream(folder.config() / "mathzentrix") << "not a folder";
    EXPECT_FALSE(save_zoom(Zoom::double_size));
    EXPECT_EQ(saved_zoom(), Zoom::normal);

    QWidget parent;
    const auto messages = [&] {
        return parent.findChildren<QMessageBox*>("settings_message").size();
    };
    tell_setting_not_kept(&parent);
    ASSERT_EQ(messages(), 1);
    const QMessageBox* box = parent.findChild<QMessageBox*>("settings_message");
    EXPECT_TRUE(box->text().contains("mathzentrix.conf")) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains("until you close Math Zentrix"));
    tell_setting_not_kept(&parent);
    EXPECT_EQ(messages(), 1) << "told once a run";

    std::filesystem::remove(folder.config() / "mathzentrix");
    EXPECT_TRUE(save_zoom(Zoom::double_size)) << "a folder that can be written again";
    EXPECT_EQ(saved_zoom(), Zoom::double_size);
}

// A window like the game's: a menu bar in a layout above a client area of fixed size,
// labels placed by hand in it, one with a font of its own.
struct SmallWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QMenuBar* bar = nullptr;
    QMenu* menu = nullptr;
    QWidget* client = nullptr;
    QLabel* placed = nullptr;
    QLabel* inherits = nullptr;

    SmallWindow() {
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new QMenuBar(window.get());
        menu = bar->addMenu("Level");
        layout->setMenuBar(bar);
        client = new QWidget(window.get());
        client->setFixedSize(632, 404);
        layout->addWidget(client);
        placed = new QLabel("Level 12", client);
        QFont font;
        font.setPixelSize(11);
        placed->setFont(font);
        placed->setGeometry(9, 381, 58, 15);
        inherits = new QLabel("x =", placed);
        inherits->setGeometry(2, 3, 10, 5);
    }
};

TEST(ApplyScale, EveryPlaceSizeAndFontFollowsTheFactorAndComesBack) {
    SmallWindow w;
    const int menu_font = w.menu->font().pixelSize() > 0 ? w.menu->font().pixelSize() : -1;
    apply_scale(w.window.get(), 2.0);
    EXPECT_EQ(w.client->minimumSize(), QSize(1264, 808));
    EXPECT_EQ(w.client->maximumSize(), QSize(1264, 808));
    EXPECT_EQ(w.placed->geometry(), QRect(18, 762, 116, 30));
    EXPECT_EQ(w.placed->font().pixelSize(), 22);
    EXPECT_EQ(w.inherits->geometry(), QRect(4, 6, 20, 10)) << "inside its parent, scaled too";
    EXPECT_EQ(scale_of(w.inherits).factor(), 2.0);
    EXPECT_TRUE(w.menu->property("mz_design_font").isValid()) << "menus grow with the window";

    // A control the window moves later is remembered in designed pixels.
    set_design_geometry(w.placed, QRect(71, 381, 110, 15));
    EXPECT_EQ(w.placed->geometry(), QRect(142, 762, 220, 30));
    EXPECT_EQ(design_geometry(w.placed), QRect(71, 381, 110, 15));

    apply_scale(w.window.get(), 1.0);
    EXPECT_EQ(w.client->minimumSize(), QSize(632, 404));
    EXPECT_EQ(w.placed->geometry(), QRect(71, 381, 110, 15));
    EXPECT_EQ(w.placed->font().pixelSize(), 11);
    EXPECT_EQ(w.inherits->geometry(), QRect(2, 3, 10, 5));
    if (menu_font > 0) {
        EXPECT_EQ(w.menu->font().pixelSize(), menu_font);
    }

    // Scaling twice by the same factor changes nothing (nothing compounds).
    apply_scale(w.window.get(), 1.5);
    const QRect once = w.placed->geometry();
    apply_scale(w.window.get(), 1.5);
    EXPECT_EQ(w.placed->geometry(), once);
}

}  // namespace
}  // namespace mz::ui
