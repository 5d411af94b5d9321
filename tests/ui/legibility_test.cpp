// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every text a pupil must read, in every window, fits its box in its own size and
// stands out from what lies behind it. ctest runs it in English and, with
// --language=<code>, in each language of the build; each window is checked at 100 %
// and at 200 %. A text is measured in the font it is drawn in (QFontMetrics at the
// window's factor); its colours are those its widget draws with (the board's views
// take them from the controls' records), against the colour of the nearest thing
// behind it: an opaque widget's palette, or the face of a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "common/contrast.h"
#include "common/random.h"
#include "state/level_code.h"
#include "support/fake_clock.h"
#include "ui/board_window.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

std::uint32_t rgb_of(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.rgb()) & 0xFFFFFFU;
}

// The colour of a picture where a text lies on it: the face the text is written on.
std::optional<QColor> face_of(art::Role role) {
    switch (role) {
        case art::Role::summary_card:
            return QColor(0xFF, 0xFF, 0xFF);  // the card's white face
        case art::Role::status_bar:
            return QColor(0xEF, 0xEF, 0xEF);  // the sunken strip of the texts
        case art::Role::start_panel:
            return QColor(0x00, 0x00, 0xC0);
        case art::Role::chalk_board:
            return QColor(0x11, 0x14, 0x11);  // the slate
        default:
            return std::nullopt;
    }
}

// What lies behind `widget` at `point` (in its parent): the topmost sibling beneath it
// there that paints a colour, else the same question one level up; the window's own.
QColor behind(const QWidget* widget, QPoint point) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr)
        return widget->palette().color(QPalette::Window);
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(widget)) - 1; i >= 0; --i) {
        const auto* below = qobject_cast<const QWidget*>(siblings.at(i));
        if (below == nullptr || below->isWindow() || !below->isVisible() ||
            !below->geometry().contains(point))
            continue;
        if (const auto* picture = qobject_cast<const Picture*>(below)) {
            if (const std::optional<QColor> face = face_of(picture->role()))
                return *face;
            continue;
        }
        if (below->autoFillBackground())
            return below->palette().color(QPalette::Window);
    }
    if (parent->autoFillBackground() || parent->parentWidget() == nullptr)
        return parent->palette().color(QPalette::Window);
    return behind(parent, parent->mapToParent(point));
}

struct TextColours {
    QColor text;
    QColor back;
};

TextColours colours_of(const QWidget* widget, const QRect& ink) {
    if (qobject_cast<const QPushButton*>(widget) != nullptr) {
        return {widget->palette().color(QPalette::ButtonText),
                widget->palette().color(QPalette::Button)};
    }
    const QColor text = widget->palette().color(widget->foregroundRole());
    if (widget->autoFillBackground())
        return {text, widget->palette().color(widget->backgroundRole())};
    return {text, behind(widget, widget->mapToParent(ink.center()))};
}

// The size a text was designed in, in points (the window's zoom taken out).
double designed_points(const QWidget* widget) {
    const double factor = scale_of(widget).factor();
    const QFont& font = widget->font();
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
    return pixels / factor * 0.75;
}

// Every text shown in `root` is whole in its box in its own size (never made smaller
// to squeeze in) and has the contrast the guidelines ask of its size.
void expect_legible(const QWidget* root, const std::string& where) {
    int checked = 0;
    for (const QWidget* widget : root->findChildren<const QWidget*>()) {
        if (!widget->isVisible() || !is_drawn(widget) || hidden_from_screen_reader(widget) ||
            (qobject_cast<const QLabel*>(widget) == nullptr &&
             qobject_cast<const QPushButton*>(widget) == nullptr))
            continue;
        const ShownText shown = shown_text(widget);
        if (shown.text.trimmed().isEmpty())
            continue;
        const QRect ink = QFontMetrics(shown.font).boundingRect(shown.room, 0, shown.text);
        const TextColours c = colours_of(widget, ink.intersected(widget->rect()));
        // A caption in the colour of what lies behind it is not shown yet (the
        // splash's captions fade in from the blue), and a disabled button's grey
        // says it cannot be pressed now: neither is a text to read.
        if (c.text == c.back || !widget->isEnabled())
            continue;
        ++checked;
        const std::string what = where + ": " + widget->objectName().toStdString() + " \"" +
                                 shown.text.toStdString() + "\"";
        EXPECT_TRUE(shown.fits) << what << " needs " << caption_width(shown.font, shown.text)
                                << " pixels and has " << shown.room.width();
        EXPECT_EQ(shown.font.pixelSize(), widget->font().pixelSize())
            << what << " is drawn smaller than designed to fit (needs "
            << caption_width(widget->font(), shown.text) << " pixels, has " << shown.room.width()
            << ")";
        // The board's views fit a caption by setting a smaller font on the label itself:
        // the size it was designed in (its control's, at the window's zoom) tells.
        if (const QVariant designed = widget->property("mz_design_font"); designed.isValid()) {
            EXPECT_EQ(widget->font().pixelSize(),
                      scale_of(widget).font(designed.value<QFont>()).pixelSize())
                << what << " is drawn smaller than its control's size to fit ("
                << shown.room.width() << " pixels)";
        }
        const double ratio = contrast_ratio(rgb_of(c.text), rgb_of(c.back));
        const double points = designed_points(widget);
        EXPECT_GE(ratio, needed_contrast(points, widget->font().bold()))
            << what << ": " << c.text.name().toStdString() << " on " << c.back.name().toStdString()
            << " at " << points << " points";
    }
    EXPECT_GT(checked, 0) << where << ": no text checked";
}

class Legibility : public test::QuietGameTest<::testing::TestWithParam<Zoom>> {
  protected:
    void SetUp() override {
        install_font_substitutions();
        open_play_folder("legibility");
        ASSERT_TRUE(save_zoom(GetParam()));
        std::ofstream file("fmath.txt", std::ios::binary);
        for (int game = 0; game < 19; ++game)
            file << "\"Sam Lee\",\"03-14-1998\",1,#FALSE#," << (game < 10 ? 100 : 1250) << ",5\r\n";
    }
    std::string at(const char* window) const {
        return std::string(window) + (GetParam() == Zoom::normal ? " at 100 %" : " at 200 %");
    }
    BoardWindow* board() const { return qobject_cast<BoardWindow*>(shell_->window(Window::board)); }
    const BoardControls& controls() const { return board()->model().controls(); }
    void ticks(int n) { test::ticks(*board(), clock_, n); }
};

TEST_P(Legibility, TheSplashTheSignInAndTheGoodbye) {
    new_shell();
    shell_->start();
    QWidget* splash = shell_->window(Window::splash);
    ASSERT_NE(splash, nullptr);
    ASSERT_GT(scale_of(splash).factor(), GetParam() == Zoom::normal ? 0.99 : 1.99);
    expect_legible(splash, at("the splash"));
    ASSERT_TRUE(test::wait_for_roster(*shell_));
    shell_->flow().splash_finished();
    test::settle();
    QWidget* sign_in = shell_->window(Window::sign_in);
    expect_legible(sign_in, at("the sign-in window"));
    // OK is grey until a name is typed; then its word ("Aceptar") must read in its box.
    auto* name_box = sign_in->findChild<QLineEdit*>("player_name_textbox");
    ASSERT_NE(name_box, nullptr);
    QTest::keyClicks(name_box, QStringLiteral("Ann"));
    test::settle();
    ASSERT_TRUE(sign_in->findChild<QPushButton*>("ok_button")->isEnabled());
    expect_legible(sign_in, at("the sign-in window with a name typed"));

    // Leaving before signing in: a goodbye without a name.
    shell_->open_window(Window::goodbye);
    test::settle();
    QWidget* goodbye = shell_->window(Window::goodbye);
    ASSERT_NE(goodbye, nullptr);
    expect_legible(goodbye, at("the goodbye without a name"));
    EXPECT_FALSE(goodbye->findChild<QLabel*>()->text().contains(QStringLiteral(", ")))
        << goodbye->findChild<QLabel*>()->text().toStdString();
}

TEST_P(Legibility, TheGoodbyeWithANameItsSmileyClearOfTheWords) {
    new_shell();
    state_.player_first_name = "Maximiliane";
    shell_->open_window(Window::goodbye);
    test::settle();
    QWidget* goodbye = shell_->window(Window::goodbye);
    ASSERT_NE(goodbye, nullptr);
    expect_legible(goodbye, at("the goodbye"));
    const auto* face = goodbye->findChild<const Picture*>();
    ASSERT_NE(face, nullptr);
    for (const QLabel* label : goodbye->findChildren<const QLabel*>()) {
        const ShownText shown = shown_text(label);
        const QRect ink =
            QFontMetrics(shown.font)
                .boundingRect(shown.room, static_cast<int>(label->alignment()), shown.text)
                .translated(label->pos());
        EXPECT_FALSE(ink.intersects(face->geometry()))
            << at("the goodbye") << ": the smiley covers \"" << shown.text.toStdString() << "\"";
    }
}

TEST_P(Legibility, TheBoardItsStartButtonsBlinkAndTheSummary) {
    new_shell();
    BoardWindow* b = test::sign_in_the_listed_player(*shell_);
    ASSERT_NE(b, nullptr);
    b->timer1().stop();
    b->timer2().stop();
    expect_legible(b, at("the board"));
    // The start caption blinks: legible in both its colours.
    const Rgb first = controls().start_label.text_colour();
    for (int guard = 0; guard < 20 && controls().start_label.text_colour() == first; ++guard)
        ticks(1);
    ASSERT_NE(controls().start_label.text_colour(), first);
    expect_legible(b, at("the board, the start caption's other blink"));

    // A problem answered: "Next Problem" on the start button, the status bar filled in.
    test::script_level_one_problem(scripted_, 2);
    QTest::mouseClick(b->widget_of(controls().start_image), Qt::LeftButton);
    ASSERT_TRUE(test::reveal(*b, clock_));
    expect_legible(b, at("the board's problem"));
    for (int i = 12; i <= 16; ++i) {
        if (controls().puzzle_square[i].caption() ==
            std::to_string(b->model().state().correct_answer))
            QTest::mouseClick(b->widget_of(controls().puzzle_square[i]), Qt::LeftButton);
    }
    for (int guard = 0; guard < 400 && !controls().start_image.visible(); ++guard)
        ticks(1);
    ASSERT_TRUE(controls().start_image.visible());
    expect_legible(b, at("the board offering the next problem"));
    for (int phase = 0; phase < 2; ++phase) {
        const Rgb now = controls().start_label.text_colour();
        for (int guard = 0; guard < 20 && controls().start_label.text_colour() == now; ++guard)
            ticks(1);
        expect_legible(b, at("the next problem's blink"));
    }
}

// The status bar names the level in its first field: a game level is short in every
// language, the practice of a function or of a function group is not ("Groupe de
// fonctions 2"). The player's last game sets the level the board opens at.
TEST_P(Legibility, TheStatusBarAtAPracticeLevel) {
    for (const int level : {-7, -22}) {
        SCOPED_TRACE(level);
        {
            std::ofstream file("fmath.txt", std::ios::binary | std::ios::trunc);
            file << "\"Sam Lee\",\"03-14-1998\"," << level << ",#FALSE#,1250,5\r\n";
        }
        new_shell();
        BoardWindow* b = test::sign_in_the_listed_player(*shell_);
        ASSERT_NE(b, nullptr);
        b->timer1().stop();
        b->timer2().stop();
        ASSERT_EQ(state_.level_code, level);
        ASSERT_TRUE(controls().game_level_label.visible());
        expect_legible(b, at("the board at a practice level"));
        shell_.reset();
        test::settle();
    }
}

// The summary of a Ten Problem game, and of a Time Trial of a function group whose score
// could not be saved: the Time Trial's ladders have wider numbers and its own top rung
// word, and the card a note more.
TEST_P(Legibility, TheSummary) {
    struct Case {
        const char* what;
        int level;
        GameKind kind;
        GameSave save;
    };
    const Case cases[] = {
        {"the summary", 1, GameKind::ten_problem, GameSave::saved},
        {"a time trial's summary, not saved", -26, GameKind::time_trial, GameSave::not_saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        new_shell();
        shell_->start();
        ASSERT_TRUE(test::wait_for_roster(*shell_));
        shell_->flow().splash_finished();
        test::settle();
        state_.player_name = "Sam Lee";
        state_.player_first_name = "Sam";
        state_.level_code = static_cast<std::int16_t>(c.level);
        select_game(state_, c.kind);
        state_.final_score = 1250;
        state_.last_game_save = c.save;
        state_.level_title = LevelCode(state_.level_code).board_title();
        shell_->flow().game_over();
        test::settle();
        QWidget* summary = shell_->window(Window::summary);
        ASSERT_NE(summary, nullptr);
        expect_legible(summary, at(c.what));
        shell_.reset();
        test::settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, Legibility, ::testing::Values(Zoom::normal, Zoom::double_size),
                         [](const auto& info) {
                             return std::string(info.param == Zoom::normal ? "At100" : "At200");
                         });

}  // namespace
}  // namespace mz::ui
