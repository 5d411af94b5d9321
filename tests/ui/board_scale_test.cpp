// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board drawn larger than designed, offscreen: every control at its designed
// place, size, border and font times one factor, pointer positions back in designed
// pixels for the rules, the zoom choices, resizing and full screen, and captions and
// frames that stay whole at any size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/random.h"
#include "functions/working.h"
#include "screens/help_texts.h"
#include "support/board_harness.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"
#include "ui/board_menus.h"
#include "ui/board_window.h"
#include "ui/control_widgets.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"
#include "ui/view_scale.h"
#include "ui/working_view.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

using test::QuietDialogs;
using test::SilentCues;

namespace fs = std::filesystem;

constexpr QSize kDesign(632, 404);

// Where a control's widget lies in designed pixels: its record's rectangle, with an
// outline's frame outside it and a line's pen round its ends.
QRect designed_rect(const Control& c) {
    const QRect r(c.left(), c.top(), c.width(), c.height());
    const int b = c.look().border_width;
    switch (c.look().kind) {
        case ControlKind::outline:
            return r.adjusted(-b, -b, b, b);
        case ControlKind::line:
            return QRect(std::min(c.left(), c.left() + c.width()) - b,
                         std::min(c.top(), c.top() + c.height()) - b, std::abs(c.width()) + 2 * b,
                         std::abs(c.height()) + 2 * b);
        default:
            break;
    }
    return r;
}

QRect record_rect(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

bool wait_until(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}

// A signed-in player on a board in a folder and a config home of their own; the
// board's clock moves only when the test ticks it.
class BoardScaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        install_font_substitutions();
        play_folder_.emplace("board-scale");
    }
    void TearDown() override {
        shell_.reset();
        settle();
        play_folder_.reset();
    }

    static void settle() { test::settle(); }

    BoardWindow* board() const { return qobject_cast<BoardWindow*>(shell_->window(Window::board)); }

    BoardWindow* ready() {
        BoardWindow* b = board();
        if (b == nullptr)
            return nullptr;
        b->timer1().stop();
        b->timer2().stop();
        b->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(b));
        return b;
    }

    BoardWindow* open_board(const std::string& name = "Sam Lee", bool combat = false) {
        std::ofstream("fmath.txt", std::ios::binary)
            << "\"" << name << "\",\"03-14-1998\",1,#FALSE#,900,30\r\n";
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, *random_);
        if (test::sign_in_the_listed_player(*shell_) == nullptr)
            return nullptr;
        if (combat && board() != nullptr) {
            board()->menus().combat_menu->trigger();
            settle();
        }
        return ready();
    }

    const BoardControls& controls() const { return board()->model().controls(); }
    QWidget* widget(const Control& control) const { return board()->widget_of(control); }
    QLabel* label(const Control& control) const { return qobject_cast<QLabel*>(widget(control)); }

    void ticks(int n) { test::ticks(*board(), clock_, n); }
    void script_problem(int slot) { test::script_level_one_problem(scripted_, slot); }
    void reveal() { ASSERT_TRUE(test::reveal(*board(), clock_, 200)); }
    int right_square() const {
        for (int i = 12; i <= 16; ++i) {
            if (label(controls().puzzle_square[i])->text().toInt() ==
                board()->model().state().correct_answer)
                return i;
        }
        return -1;
    }
    // One problem played right: start, reveal, the right square, the tick that ends it.
    void play_problem_right() {
        QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
        reveal();
        const int right = right_square();
        ASSERT_GE(right, 12);
        QTest::mouseClick(widget(controls().puzzle_square[right]), Qt::LeftButton);
        for (int guard = 0; guard < 200 && !controls().start_image.visible(); ++guard)
            ticks(1);
        ASSERT_TRUE(controls().start_image.visible());
    }
    void zoom(Zoom z) {
        board()->set_zoom(z);
        settle();
    }

    AppState state_;
    QuietDialogs dialogs_;
    SilentCues cues_;
    FakeClock clock_{5000.0};
    ScriptedRandom scripted_{{}, test::kFlaskRests};
    SystemRandom system_random_{7};
    Random* random_ = &scripted_;
    std::unique_ptr<Shell> shell_;

  private:
    std::optional<test::PlayFolder> play_folder_;
};

// A rectangle of logical pixels in the device pixels of a grab at `dpr`.
QRect device_rect(const QRect& r, qreal dpr) {
    return {(r.topLeft().toPointF() * dpr).toPoint(), (r.size().toSizeF() * dpr).toSize()};
}

// The width of a band of `colour` running in from `from` along `step`, in `image`.
int band(const QImage& image, QPoint from, QPoint step, const QColor& colour) {
    int n = 0;
    for (QPoint p = from; image.rect().contains(p) && image.pixelColor(p) == colour; p += step)
        ++n;
    return n;
}

TEST_F(BoardScaleTest, EveryControlTakesItsDesignedPlaceBorderAndFontTimesTheFactor) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    // Fonts at the designed size, before anything is scaled.
    std::map<const QWidget*, int> designed_font;
    controls().for_each_control([&](std::string_view, int, const Control& control) {
        designed_font[widget(control)] = widget(control)->font().pixelSize();
    });
    // The squares move after the board opens: the places below come through render().
    script_problem(3);
    QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
    reveal();
    const int pressed = 13;
    const struct {
        Zoom zoom;
        double factor;
    } cases[] = {{Zoom::double_size, 2.0}, {Zoom::one_and_a_half, 1.5}, {Zoom::normal, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        zoom(c.zoom);
        const ViewScale scale(c.factor);
        ASSERT_EQ(b->scale(), scale);
        EXPECT_EQ(b->client()->size(), scale.size(kDesign));
        // The yellow frame of a pressed square shows while the button is down.
        QTest::mousePress(widget(controls().puzzle_square[pressed]), Qt::LeftButton);
        ASSERT_TRUE(widget(controls().puzzle_square_yellow)->isVisible());
        int checked = 0;
        controls().for_each_control([&](std::string_view name, int index, const Control& control) {
            const QWidget* w = widget(control);
            const std::string where = std::string(name) + "(" + std::to_string(index) + ")";
            const auto fields = status_fields(controls());
            if (control.look().auto_size) {
                EXPECT_EQ(w->pos(), scale.point(QPoint(control.left(), control.top()))) << where;
            } else if (std::find(fields.begin(), fields.end(), &control) != fields.end()) {
                // A status bar field moves along for a caption longer than it was designed
                // for, within the bar's ends, on the designed line.
                const QRect designed = scale.rect(designed_rect(control));
                EXPECT_EQ(w->y(), designed.y()) << where;
                EXPECT_EQ(w->height(), designed.height()) << where;
                if (&control == fields.front()) {
                    EXPECT_EQ(w->x(), designed.x()) << where;
                }
                if (&control == fields.back()) {
                    EXPECT_EQ(w->geometry().right(), designed.right()) << where;
                }
            } else if (&control == &controls().formula_label) {
                // With the working on, the formula line starts right of the graph.
                EXPECT_EQ(w->geometry(),
                          scale.rect(b->working().beside_graph(designed_rect(control))))
                    << where;
            } else {
                EXPECT_EQ(w->geometry(), scale.rect(designed_rect(control))) << where;
            }
            if (designed_font[w] > 0) {
                // Grown by the factor, or smaller where the caption would not fit so.
                QFont grown = w->font();
                grown.setPixelSize(scale.px(designed_font[w]));
                const auto* l = qobject_cast<const QLabel*>(w);
                const int room =
                    control.look().auto_size ? w->parentWidget()->width() - w->x() : w->width();
                if (l != nullptr && caption_width(grown, l->text()) > room)
                    EXPECT_LT(w->font().pixelSize(), grown.pixelSize()) << where;
                else
                    EXPECT_EQ(w->font().pixelSize(), grown.pixelSize()) << where;
            }
            ++checked;
        });
        EXPECT_GT(checked, 80);
        // Borders: a panel's own edge (2 px) and a pressed square's frame (3 px).
        // Grabs count device pixels: the screen's ratio times the logical width.
        const auto dpr = static_cast<int>(b->devicePixelRatioF());
        const QImage panel = widget(controls().xy_back_shape[0])->grab().toImage();
        EXPECT_EQ(band(panel, QPoint(0, panel.height() / 2), QPoint(1, 0), Qt::black),
                  scale.px(2) * dpr);
        QWidget* yellow = widget(controls().puzzle_square_yellow);
        const QImage frame = yellow->grab().toImage();
        EXPECT_EQ(band(frame, QPoint(0, frame.height() / 2), QPoint(1, 0), Qt::yellow),
                  scale.px(3) * dpr);
        QTest::mouseRelease(widget(controls().status_bar_image), Qt::LeftButton);
    }
}

TEST_F(BoardScaleTest, PointerPositionsReachTheRulesInDesignedPixels) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    zoom(Zoom::double_size);
    ASSERT_EQ(b->scale().factor(), 2.0);
    // The start button's dark face goes when the pointer strays 40 designed pixels
    // from its corner; an answer square's yellow frame at 44. At twice the size the
    // same place on the button is twice as far from the corner on the screen.
    struct Move {
        const Control* pressed;
        const Control* mark;
        QPoint screen;
        bool mark_stays;
    };
    const BoardControls& c = controls();
    const Move moves[] = {
        {&c.start_image, &c.start_dark, QPoint(60, 60), true},                   // 30, 30 designed
        {&c.start_image, &c.start_dark, QPoint(82, 30), false},                  // 41 is past 40
        {&c.puzzle_square[12], &c.puzzle_square_yellow, QPoint(66, 40), true},   // 33, 20
        {&c.puzzle_square[12], &c.puzzle_square_yellow, QPoint(20, 90), false},  // 45 > 44
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.screen.x());
        if (move.pressed == &c.puzzle_square[12] && !c.puzzle_square[12].visible()) {
            script_problem(2);
            QTest::mouseClick(widget(c.start_image), Qt::LeftButton);
            reveal();
        }
        QWidget* target = widget(*move.pressed);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_TRUE(widget(*move.mark)->isVisible());
        QMouseEvent drag(QEvent::MouseMove, move.screen, target->mapToGlobal(move.screen),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drag);
        EXPECT_EQ(move.mark->visible(), move.mark_stays);
        EXPECT_EQ(widget(*move.mark)->isVisible(), move.mark_stays);
        // Let go away from everything, so nothing is clicked.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
    }
}

// `image` laid over `picture`'s background colour, in device pixels: what a grab
// leaves transparent shows that colour.
QImage over_background(const Picture& picture, const QPixmap& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(image.devicePixelRatio());
    out.fill(picture.palette().brush(picture.backgroundRole()).color());
    QPainter painter(&out);
    painter.drawImage(0, 0, image.toImage());
    return out;
}

// `picture` as the screen should show it: its role's drawing rendered from the SVG for
// `logical` x `dpr` device pixels.
QImage rendered(const Picture& picture, QSize logical, qreal dpr) {
    return over_background(picture, art::render(art::resource_path(picture.role()), logical, dpr,
                                                art::info(picture.role()).placeholder));
}

// The share of pixels in which two images of one size differ.
double share_differing(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

// Every picture is drawn afresh from its SVG for the device pixels it covers: at 2x zoom
// on a 2x screen the flask gets four device pixels for each of its designed ones, not
// its designed bitmap blown up.
TEST_F(BoardScaleTest, PicturesAreRenderedForEveryDevicePixelTheyCover) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    const qreal dpr = b->devicePixelRatioF();
    // The run on the 4K screen of two device pixels per pixel must really have them.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QStringLiteral("screen-4k"))) {
        ASSERT_EQ(dpr, 2.0);
    }
    for (const Zoom z : {Zoom::normal, Zoom::one_and_a_half, Zoom::double_size}) {
        zoom(z);
        const double factor = b->scale().factor();
        SCOPED_TRACE("zoom " + std::to_string(factor) + " on a screen of ratio " +
                     std::to_string(dpr));
        int checked = 0;
        for (Picture* picture : b->client()->findChildren<Picture*>()) {
            if (!picture->isVisible())
                continue;
            const std::string name = art::info(picture->role()).name;
            const QImage shown = over_background(*picture, picture->grab());
            ASSERT_EQ(shown.size(), (picture->size().toSizeF() * dpr).toSize()) << name;
            const QImage expected = rendered(*picture, picture->size(), dpr);
            EXPECT_EQ(share_differing(shown, expected), 0.0) << name;
            // What a scaled-up bitmap would have shown: the designed size at one device
            // pixel each, stretched. The flask's fine lines must look different.
            if (picture->role() == art::Role::flask && factor * dpr > 1.0) {
                const QSize designed = art::designed_size(picture->role());
                QImage blown_up =
                    rendered(*picture, designed, 1.0)
                        .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_GT(share_differing(shown, blown_up), 0.05) << name;
            }
            ++checked;
        }
        EXPECT_GE(checked, 4) << "the flask, the start panel and button, the status bar";
    }
}

// A zoom keeps the board where the pupil is looking: it grows round its middle, its
// menus and questions grow with it, and a help window opens over it.
TEST_F(BoardScaleTest, AZoomGrowsRoundTheMiddleWithItsMenusQuestionsAndHelp) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    const QRect free = b->screen()->availableGeometry();
    const double plain_size = QFontInfo(QApplication::font()).pixelSize();
    b->move(free.center() - QPoint(b->width() / 2, b->height() / 2));
    settle();
    for (const auto& [z, factor] : {std::pair{Zoom::one_and_a_half, 1.5}, {Zoom::normal, 1.0}}) {
        SCOPED_TRACE(factor);
        const QPoint middle = b->frameGeometry().center();
        zoom(z);
        // Grown from the middle, not from the top left corner; in each direction where
        // it is larger than the screen (the 800 x 600 test screen at 150 %) its title
        // bar stays in reach.
        const QRect frame = b->frameGeometry();
        if (frame.width() <= free.width())
            EXPECT_LE(std::abs(frame.center().x() - middle.x()), 1);
        else
            EXPECT_EQ(frame.left(), free.left());
        if (frame.height() <= free.height())
            EXPECT_LE(std::abs(frame.center().y() - middle.y()), 1);
        else
            EXPECT_EQ(frame.top(), free.top());
        EXPECT_NEAR(QFontInfo(b->menuBar()->font()).pixelSize(), plain_size * factor, 1.0);
        for (const QMenu* menu : b->menuBar()->findChildren<QMenu*>())
            EXPECT_EQ(menu->font(), b->menuBar()->font()) << menu->title().toStdString();
    }
    zoom(Zoom::one_and_a_half);

    // A question over the zoomed board, as the real message box draws it.
    double box_size = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window);
                box != nullptr && box->isVisible()) {
                box_size = QFontInfo(box->font()).pixelSize();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    MessageBoxDialogs().information(b, "Math Zentrix", "Zoomed");
    EXPECT_NEAR(box_size, plain_size * 1.5, 1.0);

    // Help opens over the board, wherever the board is.
    zoom(Zoom::normal);
    b->move(free.topLeft() + QPoint(40, 30));
    settle();
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    shell_->open_help(kHelpScoring);  // as the Help menu does
    settle();
    QWidget* help = shell_->window(Window::help);
    ASSERT_NE(help, nullptr);
    EXPECT_LE((help->frameGeometry().center() - b->frameGeometry().center()).manhattanLength(), 4);
}

TEST_F(BoardScaleTest, EachZoomSizesTheWindowAndIsRememberedForTheNextBoard) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->scale().factor(), 1.0) << "nothing chosen yet: the designed size";
    const QRect available = b->screen()->availableGeometry();
    const struct {
        Zoom zoom;
        double factor;  // 0: as large as the screen allows
    } cases[] = {{Zoom::one_and_a_half, 1.5},
                 {Zoom::double_size, 2.0},
                 {Zoom::fit_to_screen, 0},
                 {Zoom::normal, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.zoom));
        zoom(c.zoom);
        EXPECT_EQ(saved_zoom(), c.zoom);
        const QSize client = b->client()->size();
        EXPECT_EQ(b->centralWidget()->size(), client) << "the window fits the board exactly";
        if (c.factor > 0) {
            EXPECT_EQ(b->scale().factor(), c.factor);
            EXPECT_EQ(client, ViewScale(c.factor).size(kDesign));
            continue;
        }
        // The largest board that fits: the window fills the screen's free width or height.
        const QRect frame = b->frameGeometry();
        EXPECT_TRUE(available.contains(frame)) << frame.width() << "x" << frame.height();
        EXPECT_TRUE(std::abs(frame.width() - available.width()) <= 1 ||
                    std::abs(frame.height() - available.height()) <= 1)
            << frame.width() << "x" << frame.height();
        EXPECT_GT(b->scale().factor(), 1.0);
    }
    // The next board (a new level reopens it) opens at the zoom chosen last.
    zoom(Zoom::double_size);
    b->menus().level_set_menu[2]->trigger();
    settle();
    BoardWindow* reopened = ready();
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened, b);
    EXPECT_EQ(reopened->scale().factor(), 2.0);
    EXPECT_EQ(reopened->client()->size(), QSize(1264, 808));
}

// The board in the room its window gives it: as large as fits, its shape kept, centred.
void expect_board_fits_its_room(BoardWindow* b) {
    const QWidget* stage = b->centralWidget();
    const QRect board = b->client()->geometry();
    EXPECT_GE(stage->width(), kDesign.width());
    EXPECT_GE(stage->height(), kDesign.height());
    EXPECT_TRUE(stage->rect().contains(board));
    EXPECT_LE(std::abs(board.width() * kDesign.height() - board.height() * kDesign.width()),
              kDesign.width())
        << board.width() << "x" << board.height() << " is not the board's shape";
    EXPECT_TRUE(board.width() == stage->width() || board.height() == stage->height())
        << "a larger board would fit";
    EXPECT_LE(std::abs(board.left() - (stage->width() - board.right() - 1)), 1) << "centred";
    EXPECT_EQ(board.bottom(), stage->height() - 1) << "the status bar is the window's last line";
    EXPECT_EQ(b->scale().factor(), fit_factor(kDesign, stage->size()));
}

TEST_F(BoardScaleTest, ResizingKeepsTheBoardsShapeAndNeverMakesItSmallerThanDesigned) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    const QSize sizes[] = {{1000, 900}, {1700, 600}, {300, 200}, {900, 700}, {632, 300}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        b->resize(size);
        settle();
        EXPECT_GE(b->width(), kDesign.width());
        expect_board_fits_its_room(b);
    }
    b->resize(100, 100);
    settle();
    EXPECT_EQ(b->client()->size(), kDesign) << "the designed size is the smallest";
    b->showMaximized();
    ASSERT_TRUE(wait_until([&] { return b->isMaximized(); }));
    settle();
    expect_board_fits_its_room(b);
    EXPECT_GT(b->scale().factor(), 1.0);
}

TEST_F(BoardScaleTest, F11PutsTheBoardInFullScreenCentredInItsCyanAndBack) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    zoom(Zoom::one_and_a_half);
    const QSize before = b->size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    ASSERT_TRUE(
        wait_until([&] { return b->isFullScreen() && b->geometry() == b->screen()->geometry(); }));
    settle();
    expect_board_fits_its_room(b);
    // Round the board, the client area's cyan.
    const QImage stage = b->centralWidget()->grab().toImage();
    const QRect board = b->client()->geometry();
    const QPoint margin = board.left() > 0 ? QPoint(board.left() / 2, stage.height() / 2)
                                           : QPoint(stage.width() / 2, board.top() / 2);
    ASSERT_TRUE(board.left() > 0 || board.top() > 0) << "the screen has the board's own shape";
    EXPECT_EQ(stage.pixelColor(margin), QColor(Qt::cyan));
    // The status bar runs on to both edges of the screen, in the board's own bar.
    const QWidget* bar = widget(controls().status_bar_image);
    const int bar_middle = bar->mapTo(b->centralWidget(), bar->rect().center()).y();
    const QImage shown = b->centralWidget()->grab().toImage().scaled(b->centralWidget()->size());
    const QColor bar_colour = shown.pixelColor(board.center().x(), bar_middle);
    EXPECT_NE(bar_colour, QColor(Qt::cyan));
    for (const int x : {1, shown.width() - 2}) {
        // The bar's grey, give or take its shading drawn at another width.
        const QColor edge = shown.pixelColor(x, bar_middle);
        EXPECT_TRUE(edge.red() == edge.green() && edge.green() == edge.blue()) << "at x = " << x;
        EXPECT_LE(std::abs(edge.red() - bar_colour.red()), 48) << "at x = " << x;
    }
    EXPECT_EQ(saved_zoom(), Zoom::one_and_a_half) << "full screen is no zoom choice";

    b->toggle_full_screen();
    ASSERT_TRUE(wait_until([&] { return !b->isFullScreen() && b->size() == before; }));
    settle();
    EXPECT_EQ(b->scale().factor(), 1.5);
}

// The frame `frame` shows round `marked`: its colour surrounds the control and leaves
// every pixel of it as it would be without the frame.
void expect_frame_round(BoardWindow* b, const Control& frame, const Control& marked, QRgb colour) {
    QWidget* frame_widget = b->widget_of(frame);
    ASSERT_TRUE(frame_widget->isVisible());
    const ViewScale scale = b->scale();
    const qreal dpr = b->devicePixelRatioF();
    const QRect inside = device_rect(scale.rect(record_rect(marked)), dpr);
    const int border = frame.look().border_width;
    const QRect hole = device_rect(scale.rect(record_rect(frame)), dpr);
    const QRect outside =
        device_rect(scale.rect(record_rect(frame).adjusted(-border, -border, border, border)), dpr);
    EXPECT_TRUE(hole.contains(inside)) << "the frame goes round the control";
    const QImage framed = b->client()->grab().toImage();
    frame_widget->hide();
    const QImage bare = b->client()->grab().toImage();
    frame_widget->show();
    EXPECT_EQ(framed.copy(inside), bare.copy(inside)) << "the frame covers what it marks";
    int coloured = 0;
    for (int x = outside.left(); x <= outside.right(); ++x) {
        for (int y = outside.top(); y <= outside.bottom(); ++y) {
            if (!hole.contains(x, y) && framed.pixel(x, y) == colour)
                ++coloured;
        }
    }
    const int band = outside.width() * outside.height() - hole.width() * hole.height();
    EXPECT_GT(coloured, band * 9 / 10) << "the frame shows round the control";
}

TEST_F(BoardScaleTest, CombatsFramesSurroundTheAnswerAndThePlayerWithoutCoveringThem) {
    for (const Zoom z : {Zoom::normal, Zoom::double_size}) {
        SCOPED_TRACE(static_cast<int>(z));
        BoardWindow* b = open_board("Sam Lee", /*combat=*/true);
        ASSERT_NE(b, nullptr);
        zoom(z);
        script_problem(4);
        QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
        reveal();
        QTest::keyClick(b, Qt::Key_Q);
        ASSERT_TRUE(controls().q_player_border_shape.visible());
        expect_frame_round(b, controls().q_player_border_shape, controls().q_player_label,
                           qRgb(0, 255, 0));
        // Q answers wrong; P lets it go with Skip Problem: the answer is framed.
        const int right = right_square();
        QTest::mouseClick(widget(controls().puzzle_square[right == 12 ? 13 : 12]), Qt::LeftButton);
        auto* skip = qobject_cast<QPushButton*>(widget(controls().skip_problem_command));
        ASSERT_TRUE(skip->isVisible());
        QTest::mouseClick(skip, Qt::LeftButton);
        ASSERT_TRUE(controls().puzzle_square_yellow_combat.visible());
        expect_frame_round(b, controls().puzzle_square_yellow_combat,
                           controls().puzzle_square[right], qRgb(255, 255, 0));
        shell_.reset();
        settle();
    }
}

// A caption shown whole: not cut, and its ink within the room it has.
void expect_whole(const QLabel* label, const QString& caption, int room, const std::string& where) {
    EXPECT_EQ(label->text(), caption) << where;
    EXPECT_LE(caption_width(label->font(), label->text()), room) << where;
}

TEST(CaptionFit, AFourDigitValueFitsItsSquareInASmallerSizeOfItsFace) {
    const BoardControls created;
    struct Case {
        std::string caption;
        double factor;
        bool smaller;
    };
    const Case cases[] = {
        {"1200", 1.0, true}, {"1200", 2.0, true}, {"-120", 1.5, true},
        {"120", 1.0, false}, {"120", 2.0, false},
    };
    for (const Case& c : cases) {
        const std::string where = c.caption + " at " + std::to_string(c.factor);
        QWidget window;
        QWidget* client = new QWidget(&window);
        client->setFixedSize(kDesign);
        apply_scale(&window, c.factor);
        Control y_square = created.puzzle_square[6];
        y_square.set_caption(c.caption);
        y_square.show();
        auto* square =
            qobject_cast<QLabel*>(create_control_widget(client, "puzzle_square", 6, y_square));
        ASSERT_NE(square, nullptr);
        const ViewScale scale(c.factor);
        EXPECT_EQ(square->geometry(), scale.rect(record_rect(y_square))) << where;
        expect_whole(square, QString::fromStdString(c.caption), square->width(), where);
        const QFont designed = scale.font(game_font(Face::arial, 14.25, true));
        EXPECT_EQ(square->font().family(), designed.family()) << where;
        EXPECT_EQ(square->font().pixelSize() < designed.pixelSize(), c.smaller) << where;
    }
}

// The chalk board that closes a game stands on the status bar: its frame and chalk tray
// end above the bar, at every zoom, rather than run on behind it.
TEST_F(BoardScaleTest, TheChalkBoardsTrayShowsWholeAboveTheStatusBar) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    for (const Zoom z : {Zoom::normal, Zoom::one_and_a_half, Zoom::double_size}) {
        SCOPED_TRACE(static_cast<int>(z));
        zoom(z);
        QWidget* chalk = widget(controls().chalk_board);
        const QWidget* bar = widget(controls().status_bar_image);
        const int shows =
            bar->mapTo(b->client(), QPoint(0, 0)).y() - chalk->mapTo(b->client(), QPoint(0, 0)).y();
        ASSERT_GT(shows, 0);
        ASSERT_LT(shows, chalk->height()) << "the bar covers the board's foot";
        const QImage image = chalk->grab().toImage().scaled(chalk->size());
        const int middle = image.width() / 2;
        const QColor tray =
            image.pixelColor(middle, shows - 1 - static_cast<int>(b->scale().factor() * 3));
        EXPECT_GT(tray.red(), 100) << "the tray's wood shows just above the bar";
        EXPECT_GT(tray.red(), tray.blue());
        for (int y = shows + 1; y < image.height(); ++y)
            ASSERT_EQ(image.pixelColor(middle, y), image.pixelColor(middle, image.height() - 1))
                << "something of the board is drawn behind the bar at row " << y;
    }
}

// The top row of the dark pixels of `l` as drawn, on its parent: where its capitals
// begin (every status bar caption begins with one).
double ink_top(QLabel* l) {
    const QImage image = l->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96)
                return l->y() + y / image.devicePixelRatio();
        }
    }
    return -1;
}

// The status bar's captions are read along one line: "Average Score", whose box is
// taller than its neighbours', was drawn smaller and lower at 150 % and maximised.
TEST_F(BoardScaleTest, TheStatusBarsCaptionsShareOneLineAtEveryZoom) {
    random_ = &system_random_;  // two problems: more draws than a scripted one holds
    ASSERT_NE(open_board(), nullptr);
    play_problem_right();  // the average shows from the end of the first problem
    QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
    reveal();
    for (const Zoom z : {Zoom::normal, Zoom::one_and_a_half, Zoom::double_size}) {
        SCOPED_TRACE(static_cast<int>(z));
        zoom(z);
        const BoardControls& c = controls();
        QLabel* average = label(c.average_score_label);
        ASSERT_TRUE(average->isVisible());
        ASSERT_TRUE(label(c.time_bonus)->isVisible());
        for (const Control* other : {&c.time_bonus, &c.Problem_number_label, &c.score_label}) {
            EXPECT_EQ(average->font().pixelSize(), label(*other)->font().pixelSize());
            EXPECT_NEAR(ink_top(average), ink_top(label(*other)), 1) << other->caption();
        }
    }
}

TEST_F(BoardScaleTest, FunctionPracticeShowsItsTitleWholeAndALongNameFitsTheChalkBoard) {
    random_ = &system_random_;
    const std::string first = "AnnaMariaJose";
    for (const Zoom z : {Zoom::normal, Zoom::double_size}) {
        SCOPED_TRACE(static_cast<int>(z));
        ASSERT_NE(open_board(first + " Lee"), nullptr);
        board()->menus().function_set_menu[11]->trigger();
        settle();
        BoardWindow* b = ready();
        ASSERT_NE(b, nullptr);
        zoom(z);
        ASSERT_EQ(label(controls().game_level_label)->text().trimmed(), "Function 12");

        // The status bar's labels: each caption whole in its label, none over the next.
        const auto check_status_bar = [&](const std::string& when) {
            const BoardControls& c = controls();
            const Control* in_order[] = {&c.game_level_label,    &c.Problem_number_label,
                                         &c.average_score_label, &c.time_bonus,
                                         &c.score_label,         &c.total_game_score_label};
            int shown = 0;
            int free_from = 0;
            for (const Control* control : in_order) {
                const QLabel* l = label(*control);
                if (!l->isVisible())
                    continue;
                ++shown;
                const std::string where = when + " " + l->objectName().toStdString();
                expect_whole(l, QString::fromStdString(control->caption()), l->width(), where);
                EXPECT_GE(l->x(), free_from) << where << " overlaps the label before it";
                free_from = l->x() + caption_width(l->font(), l->text());
            }
            return shown;
        };
        play_problem_right();
        QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
        reveal();
        EXPECT_EQ(check_status_bar("mid-game"), 6) << "all six labels show mid-game";
        const int right = right_square();
        QTest::mouseClick(widget(controls().puzzle_square[right]), Qt::LeftButton);
        for (int guard = 0; guard < 200 && !controls().start_image.visible(); ++guard)
            ticks(1);
        for (int problem = 3; problem <= 10; ++problem)
            play_problem_right();
        ASSERT_TRUE(controls().advanced_game_over.visible()) << "the game is over";
        check_status_bar("at the end");

        // The chalk board's cheer names the whole first name, inside its panel.
        const Control& cheer = controls().advanced_well_done_label;
        const QLabel* l = label(cheer);
        const QWidget* panel = l->parentWidget();
        EXPECT_EQ(cheer.caption(), "Well Done, " + first + "!!!");
        expect_whole(l, QString::fromStdString(cheer.caption()), l->width(), "cheer");
        EXPECT_LE(l->geometry().right(), panel->rect().right()) << "the cheer runs off the panel";
        shell_.reset();
        settle();
    }
}

// The colour at a point of a widget, as the screen shows it (a grab in device pixels).
QColor shown_colour(QWidget* widget, QPointF at) {
    const QImage image = widget->grab().toImage();
    const QPoint device = (at * image.devicePixelRatio()).toPoint();
    return image.pixelColor(device);
}

// Once a problem is over, and only then, the working and the graph show: at once, in
// the step that ended it, with the hidden column's working, the six columns as points
// (the hidden one in red) and at every zoom in proportion; the next problem takes them
// away.
TEST_F(BoardScaleTest, TheWorkingShowsOnceAProblemIsOverAndGrowsWithTheZoom) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->working().wanted()) << "on until the player turns it off";
    WorkingText* text = b->working().text();
    GraphView* graph = b->working().graph();
    script_problem(2);
    QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
    reveal();
    EXPECT_FALSE(text->isVisible() || graph->isVisible()) << "it would give the answer away";

    const int right = right_square();
    ASSERT_GE(right, 12);
    QTest::mouseClick(widget(controls().puzzle_square[right]), Qt::LeftButton);
    ASSERT_TRUE(text->isVisible() && graph->isVisible()) << "in the step that ended the problem";
    const BoardState& s = b->model().state();
    const auto hidden = static_cast<std::size_t>(s.hidden_column);
    EXPECT_EQ(text->text().toStdString(),
              working_text(work_out(s.function_number, s.x_values[hidden], s.params)));
    EXPECT_TRUE(text->text().endsWith(" = " + QString::number(s.correct_answer)));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(graph->graph().columns[i], (GraphPoint{s.x_values[i], s.y_values[i]}));
    }
    EXPECT_EQ(graph->graph().hidden_column, s.hidden_column);
    EXPECT_FALSE(graph->accessibleDescription().isEmpty());

    for (const Zoom z : {Zoom::normal, Zoom::double_size}) {
        zoom(z);
        const double f = b->scale().factor();
        SCOPED_TRACE(f);
        EXPECT_EQ(graph->geometry(), ViewScale(f).rect(design_geometry(graph)));
        EXPECT_EQ(text->geometry(), ViewScale(f).rect(design_geometry(text)));
        EXPECT_FALSE(widget(controls().formula_label)->geometry().intersects(graph->geometry()))
            << "a long formula keeps clear of the graph";
        // Every point where the graph puts it, in its colour, the hidden one red.
        for (std::size_t i = 0; i < 6; ++i) {
            const GraphPoint& p = graph->graph().columns[i];
            const QPointF at = graph->place_of(p.x, p.y);
            EXPECT_TRUE(graph->plot_area().contains(at));
            EXPECT_EQ(shown_colour(graph, at),
                      i == hidden ? QColor(0xD1, 0, 0) : QColor(0, 0, 0xC0))
                << "column " << i;
        }
    }
    // Left to right and upwards as the numbers go.
    const auto& columns = graph->graph().columns;
    for (std::size_t i = 1; i < 6; ++i) {
        const QPointF a = graph->place_of(columns[i - 1].x, columns[i - 1].y);
        const QPointF c = graph->place_of(columns[i].x, columns[i].y);
        EXPECT_LT(a.x(), c.x());
        EXPECT_EQ(a.y() > c.y(), columns[i - 1].y < columns[i].y);
    }

    for (int guard = 0; guard < 200 && !controls().start_image.visible(); ++guard)
        ticks(1);
    script_problem(3);
    QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
    EXPECT_FALSE(text->isVisible() || graph->isVisible()) << "the next problem takes it away";
}

// Settings > Show the Working off: after a problem the board is the designed board, with
// no widget but its controls' and the cyan where the working would be; the choice is
// kept for the next board.
TEST_F(BoardScaleTest, ShowTheWorkingOffLeavesTheDesignedBoardAndIsRemembered) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    QAction* item = b->menus().show_working_menu;
    ASSERT_TRUE(item->isCheckable() && item->isChecked());
    item->trigger();
    settle();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(saved_show_working());
    script_problem(2);
    play_problem_right();

    std::set<const QWidget*> controls_shown;
    b->model().controls().for_each_control([&](std::string_view, int, const Control& control) {
        controls_shown.insert(widget(control));
    });
    for (const QWidget* child : b->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || controls_shown.contains(child))
            continue;
        // The screen reader's notices and the keyboard's focus frame draw nothing.
        EXPECT_TRUE(child->objectName() == "spoken_notice" || child->inherits("mz::ui::FocusFrame"))
            << child->metaObject()->className() << " " << child->objectName().toStdString();
    }
    const Control& formula = controls().formula_label;
    EXPECT_EQ(widget(formula)->geometry(),
              QRect(formula.left(), formula.top(), formula.width(), formula.height()))
        << "the formula in its designed place";
    const QImage image = b->client()->grab().toImage();
    const QRect room = device_rect(design_geometry(b->working().graph()), image.devicePixelRatio());
    int others = 0;
    for (int y = room.top(); y <= room.bottom(); ++y) {
        for (int x = room.left(); x <= room.right(); ++x)
            others += image.pixelColor(x, y) != QColor(0, 0xFF, 0xFF) ? 1 : 0;
    }
    EXPECT_EQ(others, 0) << "the graph's room stays the board's cyan";

    b->menus().level_set_menu[2]->trigger();
    settle();
    BoardWindow* reopened = ready();
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->menus().show_working_menu->isChecked());
    EXPECT_FALSE(reopened->working().wanted());
    reopened->menus().show_working_menu->trigger();
    EXPECT_TRUE(saved_show_working());
}

// In Combat the working shows for both players on the shared board, also when nobody
// found the answer and the solution is shown.
TEST_F(BoardScaleTest, InCombatTheWorkingShowsWhenTheSolutionIsShown) {
    BoardWindow* b = open_board("Sam Lee", /*combat=*/true);
    ASSERT_NE(b, nullptr);
    script_problem(2);
    QTest::mouseClick(widget(controls().start_image), Qt::LeftButton);
    reveal();
    // Q buzzes in and misses; P lets the steal run out: nobody found it.
    QTest::keyClick(b, Qt::Key_Q);
    const int right = right_square();
    QTest::mouseClick(widget(controls().puzzle_square[right == 12 ? 13 : 12]), Qt::LeftButton);
    EXPECT_FALSE(b->working().text()->isVisible()) << "P may still steal it";
    for (int guard = 0; guard < 300 && !b->working().text()->isVisible(); ++guard)
        ticks(1);
    ASSERT_TRUE(b->working().text()->isVisible());
    EXPECT_TRUE(controls().puzzle_square_yellow_combat.visible()) << "the solution is framed";
    const QRect graph = b->working().graph()->geometry();
    // Clear of the players' panels with their frames, and of the banner.
    for (const Control* panel :
         {&controls().q_player_border_shape, &controls().p_player_border_shape,
          &controls().q_player_label, &controls().p_player_label, &controls().correct_image}) {
        const QWidget* shown = widget(*panel);
        const QRect drawn = shown->geometry();  // a frame's pen included
        EXPECT_FALSE(graph.intersects(drawn)) << shown->objectName().toStdString();
        EXPECT_FALSE(b->working().text()->geometry().intersects(drawn))
            << shown->objectName().toStdString();
    }
}

}  // namespace
}  // namespace mz::ui
