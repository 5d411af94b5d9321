// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>

#include "board/board_controls.h"
#include "ui/art.h"
#include "ui/widget_kit.h"  // caption_width

namespace mz::ui {

// The mouse events a board control reports to the game.
struct ControlEvents {
    std::function<void()> mouse_down;
    // The pointer relative to the control, in designed pixels whatever the board's size.
    std::function<void(int x, int y)> mouse_move;
    std::function<void()> click;
};

// A board label: draws its caption the way the board's labels look (opaque or
// transparent, aligned, auto-sized) and reports mouse downs, moves and clicks.
class ControlLabel final : public QLabel {
    Q_OBJECT
  public:
    explicit ControlLabel(QWidget* parent) : QLabel(parent) {}
    ControlEvents events;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// The keyboard's mark on the board: a black-and-white frame drawn just outside the
// focused control, so it shows on any colour and never covers the control's digits.
// Its reach and rings grow with the board.
// It shows while the pupil plays from the keyboard (since the last key press
// anywhere in the program) and goes at a mouse press, so the board looks to a pupil
// with a mouse as it always did. It takes no clicks.
class FocusFrame final : public QWidget {
    Q_OBJECT
  public:
    explicit FocusFrame(QWidget* parent);
    // Frames `target` (a sibling) from now on, or nothing when it is null; `around`
    // (in designed pixels of the parent) is what the frame goes round when the control
    // looks larger than its widget, as a square with its cube frame does.
    void follow(const QWidget* target, const QRect& around = {});
    // Places the frame again after the board changed its size.
    void refresh() { update_shown(); }
    // How far the frame reaches out from the control's edge, in designed pixels.
    static constexpr int kReach = 5;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool wanted() const;
    void update_shown();

    QPointer<const QWidget> target_;
    QRect around_;
    QRect inner_;  // what the frame goes round now, in designed pixels
    // Program-wide: a pupil who signed in with the keyboard is still using it.
    static inline bool keys_in_use_ = false;
};

// Shapes, outlines and lines, drawn from their control record at the board's factor.
// An outline is a frame that marks a control (the yellow frame round an answer, the
// green one round the player who buzzed in): it lies outside the rectangle the record
// gives, so it never covers the value it marks. A shape's border is its own edge and
// lies inside.
class ShapeWidget final : public QWidget {
    Q_OBJECT
  public:
    ShapeWidget(QWidget* parent, const Control& control);
    void set_state(const Control& control);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ControlLook look_;
    ControlProps props_;
};

// A picture-box container that paints a picture (or a flat colour) behind its children.
class PictureBox final : public QWidget {
    Q_OBJECT
  public:
    PictureBox(QWidget* parent, std::optional<art::Role> role);
    void set_back_colour(Rgb colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<art::Role> role_;
    Rgb back_ = kBlack;
};

// The art of a board picture; `index` picks one of the flask's pieces.
std::optional<art::Role> picture_role(PictureRole picture, int index);

// What a screen reader says for a control: "answer 15", "hidden value", ...
QString accessible_name_of(const Control& control);

// Whether a pupil presses the control like a button (the start button and the answer
// squares): such controls take the keyboard focus by Tab and read to a screen reader
// as push buttons, whose press action is the Space key on them.
bool pressed_like_a_button(const Control& control);

// Creates the Qt widget for one board control inside `parent`; `name` and `index`
// (-1 outside an array) name the widget object.
QWidget* create_control_widget(QWidget* parent, std::string_view name, int index,
                               const Control& control);

// Copies a control's state into its widget, and its spoken name while it shows (a
// hidden control keeps no name, so nothing stale can be read). Places, sizes and
// fonts go through the board's scale: the record keeps designed pixels. A caption
// wider than its room (a four-digit value in a square, a long name on the chalk
// board) is drawn in a smaller size of its face, and cut with "…" only when half
// the size still does not fit. A label given a `place` of its own (a status bar field
// moved along to give a longer caption room) takes it instead of its control's.
void apply_control(QWidget* widget, const Control& control,
                   const std::optional<QRect>& place = std::nullopt);

// The designed pixels the control's caption needs at the scale `widget` is drawn at,
// in the control's own font (0 for no caption).
int caption_need(const QWidget* widget, const Control& control);

// Where a control's widget lies in designed pixels of its container: the record's
// rectangle, grown by the border for an outline and by the pen for a line.
QRect designed_place(const Control& control);

}  // namespace mz::ui
