// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>

class QWidget;

namespace mz::ui {

// Every window is laid out in the designed pixels (the board's client area is 632 x 404)
// and can be drawn larger on a classroom screen: places, sizes, borders and fonts are
// the designed figures times one factor. The game's rules never see the factor; a
// pointer position goes back into designed pixels before it reaches them.

// The sizes the player can choose (View > Zoom).
enum class Zoom { normal, one_and_a_half, double_size, fit_to_screen };

// The factor of a zoom for a window of `design` size on a screen with `available`
// room: 1, 1.5 or 2, or for Fit to Screen the largest factor at which the window fits
// (never below 1).
double zoom_factor(Zoom zoom, QSize design, QSize available);

// The largest factor at which `design` fits into `available` keeping its aspect
// ratio, never below 1 (a window never gets smaller than designed).
double fit_factor(QSize design, QSize available);

// The program's own settings, kept between runs: ~/.config/mathzentrix/mathzentrix.conf
// (under $XDG_CONFIG_HOME when it is set). The score file holds none of them.
QSettings program_settings();

// Writes `settings` out now. False when the settings folder cannot take it (a
// read-only or full folder, a file in the folder's place): the choice then holds
// for this run only.
bool write_settings(QSettings& settings);

// Tells the player, over `parent`, that a choice could not be kept for the next
// run, with where it should have gone. Once a run: a second failure says nothing new.
void tell_setting_not_kept(QWidget* parent);

// The zoom the player chose last, remembered between runs in the program's own
// settings (never in the score file). Normal size when none was chosen yet or the
// stored value is not one of the choices.
Zoom saved_zoom();
// False when it could not be kept (see write_settings).
bool save_zoom(Zoom zoom);

// Designed pixels to screen pixels at one factor. Rectangles are scaled by their
// edges, not by their sizes, so controls that touch in the design still touch.
class ViewScale {
  public:
    explicit ViewScale(double factor = 1.0);
    double factor() const { return factor_; }
    int px(int designed) const;
    double px(double designed) const;
    QPoint point(QPoint designed) const;
    QSize size(QSize designed) const;
    QRect rect(const QRect& designed) const;
    // A font of the designed pixel size (or point size) made `factor` times larger.
    QFont font(const QFont& designed) const;
    // A position on the screen back in designed pixels (for the game's rules).
    QPoint to_design(QPoint screen) const;

    friend bool operator==(const ViewScale&, const ViewScale&) = default;

  private:
    double factor_ = 1.0;
};

// A widget remembers its designed place and font, so its window can be drawn at any
// factor. The first apply_scale remembers what each widget has then (windows are
// built at the designed size); a widget the window moves or resizes later, or whose
// font it changes, goes through these setters so the change is remembered in
// designed pixels and shown at the window's factor.
void set_design_geometry(QWidget* widget, const QRect& designed);
void set_design_font(QWidget* widget, const QFont& designed);
// The designed place the widget was given (its geometry when none was remembered yet).
QRect design_geometry(const QWidget* widget);

// Draws `root` and everything in it at `factor`: each widget takes its designed place
// and font times the factor; a widget of fixed size (a window's client area) keeps
// its fixed size at the factor. `root` itself keeps its place on the screen. The
// labels and buttons it places keep their whole text in their boxes (keep_text_whole).
void apply_scale(QWidget* root, double factor);

// The factor a window whose client area is designed `design` opens at: the zoom the
// player chose last, for the screen the window is on.
double opening_factor(const QWidget* window, QSize design);

// The factor the widget's window is drawn at (1 when none was applied).
ViewScale scale_of(const QWidget* widget);

}  // namespace mz::ui
