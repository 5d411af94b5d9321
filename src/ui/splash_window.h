// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

#include "screens/splash_timeline.h"
#include "ui/game_window.h"

class QLabel;

namespace mz::ui {

// startup_form: the blue splash screen that fades in its captions, lights two
// bulbs and hands over to the sign-in screen after 7.3 seconds or at any key.
class SplashWindow final : public GameWindow<QWidget> {
    Q_OBJECT
  public:
    explicit SplashWindow(Shell& shell);

    const SplashTimeline& timeline() const { return timeline_; }
    // One tick of the 100 ms animation clock (public so tests can drive it).
    void tick();
    // The show stands still while a message box is open over the splash (see
    // SplashTimeline::hold); every hold() is followed by one resume().
    void hold() { timeline_.hold(); }
    void resume() { timeline_.resume(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closing() override;

  private:
    void show_colours();

    SplashTimeline timeline_;
    QTimer timer_;
    QLabel* presents_label_ = nullptr;
    QLabel* presents_label_black_ = nullptr;
    QLabel* title_label_ = nullptr;
    QLabel* title_label_black_ = nullptr;
    QWidget* bulb_left_ = nullptr;
    QWidget* bulb_right_ = nullptr;
};

}  // namespace mz::ui
