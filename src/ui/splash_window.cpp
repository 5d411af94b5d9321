// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/splash_window.h"

#include <QKeyEvent>

#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {

namespace {
constexpr Rgb kPressAnyKeyColour = 0x999999;
}  // namespace

SplashWindow::SplashWindow(Shell& shell) : GameWindow(shell, Window::splash) {
    setObjectName("startup_form");
    set_client_area(this, 632, 425, rgb(kBlue));
    setCursor(Qt::ForbiddenCursor);  // the no-drop pointer over the whole splash
    setFocusPolicy(Qt::StrongFocus);

    const QFont big = game_font(Face::arial, 36, true, true);
    LabelLook centred{big,          rgb(SplashTimeline::kBackground),
                      std::nullopt, Qt::AlignHCenter | Qt::AlignTop,
                      true,         false};
    // Each shadow lies 2 pixels right of and below its caption, beneath it.
    // TRANSLATORS: The splash screen; Tavisker Software is a name.
    const QString presents = qtr("Tavisker Software Presents");
    presents_label_black_ = make_label(this, presents, QRect(48, 82, 543, 111), centred);
    presents_label_ = make_label(this, presents, QRect(46, 80, 543, 113), centred);
    LabelLook title = centred;
    title.wrap = false;
    title_label_black_ = make_label(this, "Math Zentrix", QRect(97, 209, 477, 55), title);
    title_label_ = make_label(this, "Math Zentrix", QRect(95, 207, 477, 55), title);
    title_label_black_->hide();
    title_label_->hide();

    bulb_left_ = make_picture(this, art::Role::bulb_left, QRect(20, 86, 41, 52));
    bulb_right_ = make_picture(this, art::Role::bulb_right, QRect(559, 86, 40, 53));
    bulb_left_->hide();
    bulb_right_->hide();

    // Light grey, the nearest to the designed black that reads on the blue (contrast 3
    // for its large bold letters; black has 2.4).
    LabelLook press{game_font(Face::times_new_roman, 14.25, true, true),
                    rgb(kPressAnyKeyColour),
                    std::nullopt,
                    Qt::AlignHCenter | Qt::AlignTop,
                    false,
                    false};
    make_label(this, qtr("Press Any Key To Continue"), QRect(1, 397, 633, 22), press);

    show_colours();
    // At the zoom the player chose last; the show only recolours, shows and hides.
    apply_scale(this, opening_factor(this, size()));
    place(kLiftedTwips);

    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::tick);
    timer_.start();
}

void SplashWindow::show_colours() {
    set_label_colours(presents_label_, rgb(timeline_.presents_colour()), std::nullopt);
    set_label_colours(presents_label_black_, rgb(timeline_.presents_shadow_colour()), std::nullopt);
    set_label_colours(title_label_, rgb(timeline_.title_colour()), std::nullopt);
    set_label_colours(title_label_black_, rgb(timeline_.title_shadow_colour()), std::nullopt);
}

void SplashWindow::tick() {
    const SplashTimeline::Step step = timeline_.tick();
    if (step.play_drumroll) {
        shell_.play_cue(Cue::drum_roll);
    }
    show_colours();
    bulb_left_->setVisible(timeline_.bulbs_visible());
    bulb_right_->setVisible(timeline_.bulbs_visible());
    title_label_->setVisible(timeline_.title_visible());
    title_label_black_->setVisible(timeline_.title_visible());
    if (step.hand_over) {
        timer_.stop();
        shell_.flow().splash_finished();
    }
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    // Any key hands over at once, a lone Shift or Ctrl included.
    event->accept();
    timer_.stop();
    shell_.flow().splash_finished();
}

// When the player answers No to quitting, the animation goes on and still hands over
// at tick 73.
void SplashWindow::closing() {
    timer_.stop();
}

}  // namespace mz::ui
