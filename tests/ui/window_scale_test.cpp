// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows around the board drawn at the player's zoom, offscreen: each opens at
// the zoom chosen last with every control at its designed place, size and font times
// the factor; the board's Zoom menu; the sign-in line that must fit its box; and
// placement on the screen from the window's real size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/random.h"
#include "screens/help_texts.h"
#include "support/fake_clock.h"
#include "ui/board_menus.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"
#include "ui/summary_window.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

using test::QuietDialogs;
using test::SilentCues;

namespace fs = std::filesystem;

// A widget as the test sees it: its place in its parent and its font's size.
struct Seen {
    QString name;
    QRect place;
    int pixels;     // the font's pixel size (-1: given in points, 0: shows no text)
    double points;  // its point size when it has no pixel size
};

// The controls the window places itself: the children of the window (or its client
// area) and of the plain panels in it, in the order they were made. What a list, a
// text box or a menu bar lays out inside itself is theirs.
void collect(const QWidget* parent, std::vector<Seen>& seen) {
    for (const QObject* object : parent->children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (child == nullptr || child->isWindow() || qobject_cast<const QMenuBar*>(child))
            continue;
        // Only a control that shows text has a font that matters.
        const bool text = qobject_cast<const QLabel*>(child) != nullptr ||
                          qobject_cast<const QAbstractButton*>(child) != nullptr ||
                          qobject_cast<const QLineEdit*>(child) != nullptr ||
                          qobject_cast<const QAbstractScrollArea*>(child) != nullptr;
        const QFont font = child->font();
        seen.push_back({child->objectName() + "/" + child->metaObject()->className(),
                        child->geometry(), text ? font.pixelSize() : 0,
                        text ? font.pointSizeF() : 0});
        const bool panel = child->metaObject() == &QWidget::staticMetaObject ||
                           qobject_cast<const Picture*>(child) != nullptr;
        if (panel)
            collect(child, seen);
    }
}

enum class Kind { splash, sign_in, summary, help, goodbye };

const char* name_of(Kind kind) {
    switch (kind) {
        case Kind::splash:
            return "splash";
        case Kind::sign_in:
            return "sign-in";
        case Kind::summary:
            return "summary";
        case Kind::help:
            return "help";
        case Kind::goodbye:
            return "goodbye";
    }
    return "";
}

// Each test in a folder and a config home of its own, so the zoom starts unchosen.
class WindowScaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        install_font_substitutions();
        play_folder_.emplace("window-scale");
        std::ofstream("fmath.txt", std::ios::binary)
            << "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,900,30\r\n";
    }
    void TearDown() override {
        close_all();
        play_folder_.reset();
    }

    static void settle() { test::settle(); }
    void close_all() {
        shell_.reset();
        settle();
    }
    bool wait_for_roster() { return test::wait_for_roster(*shell_); }

    // Opens one of the windows through the shell, as the game opens it.
    QWidget* open(Kind kind) {
        close_all();
        state_ = AppState{};
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
        if (kind == Kind::splash || kind == Kind::sign_in) {
            shell_->start();
            if (kind == Kind::splash)
                return shell_->window(Window::splash);
            if (!wait_for_roster())
                return nullptr;
            shell_->flow().splash_finished();
            settle();
            return shell_->window(Window::sign_in);
        }
        state_.data_file_path = "fmath.txt";
        state_.player_name = "Ann Lee";
        state_.player_first_name = "Ann";
        state_.level_code = 5;
        state_.final_score = 1000;
        switch (kind) {
            case Kind::summary:
                shell_->flow().game_over();
                return shell_->window(Window::summary);
            case Kind::help:
                shell_->open_help(kHelpScoring);
                return shell_->window(Window::help);
            default:
                shell_->open_window(Window::goodbye);
                return shell_->window(Window::goodbye);
        }
    }
    // What is drawn at the designed size: the summary's client area below its menu bar,
    // the whole window elsewhere.
    static QWidget* drawn(Kind kind, QWidget* window) {
        if (kind == Kind::summary)
            return qobject_cast<SummaryWindow*>(window)->client();
        return window;
    }

    BoardWindow* open_board() {
        close_all();
        state_ = AppState{};
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
        BoardWindow* b = test::sign_in_the_listed_player(*shell_);
        if (b != nullptr) {
            b->timer1().stop();
            b->timer2().stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(b));
        }
        return b;
    }

    AppState state_;
    QuietDialogs dialogs_;
    SilentCues cues_;
    FakeClock clock_{5000.0};
    SystemRandom random_{7};
    std::unique_ptr<Shell> shell_;

  private:
    std::optional<test::PlayFolder> play_folder_;
};

constexpr Kind kKinds[] = {Kind::splash, Kind::sign_in, Kind::summary, Kind::help, Kind::goodbye};

TEST_F(WindowScaleTest, EachWindowOpensAtTheSavedZoomWithEveryControlTimesTheFactor) {
    const struct {
        Zoom zoom;
        double factor;
    } zooms[] = {{Zoom::double_size, 2.0}, {Zoom::one_and_a_half, 1.5}};
    for (const Kind kind : kKinds) {
        SCOPED_TRACE(name_of(kind));
        save_zoom(Zoom::normal);
        QWidget* window = open(kind);
        ASSERT_NE(window, nullptr);
        const QSize designed_size = drawn(kind, window)->size();
        std::vector<Seen> designed;
        collect(drawn(kind, window), designed);
        ASSERT_GT(designed.size(), 2U);
        const QFont designed_window_font = window->font();
        const QSize designed_window = window->size();

        for (const auto& z : zooms) {
            SCOPED_TRACE(z.factor);
            save_zoom(z.zoom);
            window = open(kind);
            ASSERT_NE(window, nullptr);
            const ViewScale scale(z.factor);
            EXPECT_EQ(drawn(kind, window)->size(), scale.size(designed_size));
            if (kind == Kind::summary) {
                // The menu bar grows with the client area, as on the board: its type is
                // the factor times larger, and the bar taller by about as much.
                EXPECT_EQ(window->width(), scale.px(designed_window.width()));
                const int bar = window->height() - drawn(kind, window)->height();
                const int designed_bar = designed_window.height() - designed_size.height();
                EXPECT_NEAR(bar, designed_bar * z.factor, designed_bar * 0.3);
                const auto* menus = window->findChild<QMenuBar*>();
                ASSERT_NE(menus, nullptr);
                EXPECT_NEAR(QFontInfo(menus->font()).pixelSize(),
                            QFontInfo(QApplication::font()).pixelSize() * z.factor, 1.0);
            } else {
                // Controls that keep the window's own font see it grown too.
                EXPECT_EQ(window->font().pointSizeF(),
                          designed_window_font.pointSizeF() * z.factor);
            }
            std::vector<Seen> seen;
            collect(drawn(kind, window), seen);
            ASSERT_EQ(seen.size(), designed.size());
            for (std::size_t i = 0; i < seen.size(); ++i) {
                const Seen& d = designed[i];
                const Seen& s = seen[i];
                ASSERT_EQ(s.name, d.name);
                const std::string where = d.name.toStdString() + " #" + std::to_string(i);
                EXPECT_EQ(s.place, scale.rect(d.place)) << where;
                if (d.pixels > 0) {
                    EXPECT_EQ(s.pixels, scale.px(d.pixels)) << where;
                } else if (d.pixels < 0) {
                    EXPECT_DOUBLE_EQ(s.points, d.points * z.factor) << where;
                }
            }
        }
    }
}

// "Otherwise, please select your name from the list." is wider than one line of its
// box: it fits the box on two lines, beside the list, at any zoom.
TEST_F(WindowScaleTest, TheSignInLineFitsItsBoxBesideTheList) {
    for (const auto& [zoom, factor] : {std::pair{Zoom::normal, 1.0}, {Zoom::double_size, 2.0}}) {
        SCOPED_TRACE(factor);
        save_zoom(zoom);
        auto* window = qobject_cast<SignInWindow*>(open(Kind::sign_in));
        ASSERT_NE(window, nullptr);
        const QLabel* line = window->other_players_label();
        ASSERT_EQ(line->text(), "Otherwise, please select your name from the list.");
        const ViewScale scale(factor);
        EXPECT_EQ(line->width(), scale.px(296));
        const QRect needed =
            QFontMetrics(line->font())
                .boundingRect(QRect(QPoint(0, 0), line->size()),
                              static_cast<int>(line->alignment()) | Qt::TextWordWrap, line->text());
        EXPECT_LE(needed.width(), line->width());
        EXPECT_LE(needed.height(), line->height()) << "both lines show whole";
        EXPECT_LT(line->geometry().right(), window->name_list()->x()) << "clear of the list";
        EXPECT_EQ(window->name_list()->geometry(), scale.rect(QRect(345, 190, 200, 213)));
    }
}

// Settings > Zoom: each item draws the board at its size, remembers it, and carries
// the radio mark; Full Screen goes in and out, F11 being the board's own key.
TEST_F(WindowScaleTest, TheZoomMenuSetsTheBoardsSizeAndMarksTheChoice) {
    BoardWindow* b = open_board();
    ASSERT_NE(b, nullptr);
    BoardMenus& menus = b->menus();
    const struct {
        int item;
        Zoom zoom;
        const char* caption;
    } cases[] = {{1, Zoom::one_and_a_half, "150 %"},
                 {2, Zoom::double_size, "200 %"},
                 {3, Zoom::fit_to_screen, "Fit to Screen"},
                 {0, Zoom::normal, "100 %"}};
    EXPECT_TRUE(menus.zoom_menu[0]->isChecked()) << "nothing chosen yet: 100 %";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QAction* action = menus.zoom_menu[static_cast<std::size_t>(c.item)];
        EXPECT_EQ(without_mnemonic(action->text()), c.caption);
        action->trigger();
        settle();
        EXPECT_EQ(saved_zoom(), c.zoom);
        EXPECT_EQ(b->scale().factor(),
                  zoom_factor(c.zoom, QSize(632, 404), b->centralWidget()->size()));
        for (std::size_t i = 0; i < menus.zoom_menu.size(); ++i)
            EXPECT_EQ(menus.zoom_menu[i]->isChecked(), static_cast<int>(i) == c.item) << i;
    }
    // A board opened later marks the zoom it opens at.
    menus.zoom_menu[2]->trigger();
    settle();
    b = open_board();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->scale().factor(), 2.0);
    EXPECT_TRUE(b->menus().zoom_menu[2]->isChecked());
    EXPECT_FALSE(b->menus().zoom_menu[0]->isChecked());

    // Full Screen shows F11 beside it but takes no shortcut of its own.
    QAction* full = b->menus().full_screen_menu;
    EXPECT_EQ(full->text().section('\t', 1), "F11");
    EXPECT_TRUE(full->shortcut().isEmpty());
    full->trigger();
    QTRY_VERIFY(b->isFullScreen());
    full->trigger();
    QTRY_VERIFY(!b->isFullScreen());
    // F11 itself still toggles once per press.
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    QTest::keyClick(b, Qt::Key_F11);
    QTRY_VERIFY(b->isFullScreen());
    QTest::keyClick(b, Qt::Key_F11);
    QTRY_VERIFY(!b->isFullScreen());

    // Every item of Settings, and of Zoom, has a letter of its own.
    for (const char* name : {"settings_menu", "zoom_menu"}) {
        const auto* m = b->menuBar()->findChild<QMenu*>(name);
        ASSERT_NE(m, nullptr) << name;
        QSet<QChar> letters;
        for (const QAction* action : m->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            ASSERT_FALSE(mnemonic.isEmpty()) << action->text().toStdString();
            const QChar letter = QChar(mnemonic[0].key()).toUpper();
            EXPECT_FALSE(letters.contains(letter)) << action->text().toStdString();
            letters.insert(letter);
        }
    }
}

// A window is centred by its outer size, frame included (lifted 13 pixels for the
// splash, the board and the summary), at whatever size it opens, and never starts
// above or left of the screen. The offscreen platform draws a frame of its own, known
// once a window is shown: the first window is placed again then, and every later one
// is in its place as soon as it shows.
TEST_F(WindowScaleTest, EachWindowIsCentredByItsOuterSizeAtTheSizeItOpensAt) {
    bool first = true;
    for (const Zoom zoom : {Zoom::normal, Zoom::double_size}) {
        save_zoom(zoom);
        for (const Kind kind : {Kind::splash, Kind::sign_in, Kind::summary, Kind::goodbye}) {
            SCOPED_TRACE(std::string(name_of(kind)) + (zoom == Zoom::normal ? " 1" : " 2"));
            QWidget* window = open(kind);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            const int lift = kind == Kind::sign_in || kind == Kind::goodbye ? 0 : 13;
            const QRect screen = window->screen()->geometry();
            const auto expected = [&] {
                const QSize outer = window->frameGeometry().size();
                return QPoint(std::max((screen.width() - outer.width()) / 2, 0),
                              std::max((screen.height() - outer.height()) / 2 - lift, 0));
            };
            if (first) {
                QTRY_COMPARE(window->frameGeometry().topLeft(), expected());
                first = false;
            }
            EXPECT_GT(window->frameGeometry().width(), window->width()) << "a frame is drawn";
            EXPECT_EQ(window->frameGeometry().topLeft(), expected())
                << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        }
    }
}

// Where a board's outer frame belongs: centred, 13 pixels above the centre of the
// screen, its title bar kept on the screen.
QPoint centred(const QWidget& board) {
    const QRect screen = board.screen()->geometry();
    const QSize outer = board.frameGeometry().size();
    return {std::max((screen.width() - outer.width()) / 2, 0),
            std::max((screen.height() - outer.height()) / 2 - 13, 0)};
}

// A new board (Combat's Play Again reopens it, as the Options and Level commands do)
// opens where it belongs at once, by its outer frame, at every zoom: it never jumps
// into place after it has shown.
TEST_F(WindowScaleTest, AReopenedBoardOpensInPlaceAtOnce) {
    for (const Zoom zoom : {Zoom::normal, Zoom::double_size}) {
        SCOPED_TRACE(zoom == Zoom::normal ? "1" : "2");
        save_zoom(zoom);
        BoardWindow* first = open_board();
        ASSERT_NE(first, nullptr);
        // The program's first window learns the frame the window manager draws.
        QTRY_COMPARE(first->frameGeometry().topLeft(), centred(*first));
        first->menus().combat_menu->trigger();
        settle();
        auto* b = qobject_cast<BoardWindow*>(shell_->window(Window::board));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->model().app().combat_game());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b));
        EXPECT_EQ(b->frameGeometry().topLeft(), centred(*b))
            << b->frameGeometry().width() << "x" << b->frameGeometry().height();
    }
}

}  // namespace
}  // namespace mz::ui
