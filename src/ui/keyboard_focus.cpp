// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace mz::ui {

namespace {

constexpr const char* kKeysOfItsWindow = "mz_keys_of_its_window";

// A band `width` pixels wide just inside `rect`.
void fill_ring(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    QRegion band(rect);
    band -= QRegion(rect.adjusted(width, width, -width, -width));
    for (const QRect& part : band)
        painter.fillRect(part, colour);
}

// Black outside, white inside: one of the two stands out against the button's face and
// against the window behind it, whatever their colours.
void draw_focus_ring(QPainter& painter, const QRect& rect) {
    const int width = focus_ring_width(rect.height());
    painter.save();
    fill_ring(painter, rect, width, Qt::black);
    fill_ring(painter, rect.adjusted(width, width, -width, -width), std::max(1, width / 2),
              Qt::white);
    painter.restore();
}

// The application's own style with the focus drawn where a pupil can see it: the
// designed look of every control stays, only the focused one gains a ring.
class FocusRingStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus) != 0 &&
            (option->state & State_Enabled) != 0 &&
            (widget == nullptr || !widget->property(kKeysOfItsWindow).toBool()))
            draw_focus_ring(*painter, option->rect);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The dotted rectangle round a focused list item, check box or table cell: the
        // base style's is too faint to find.
        if (element == PE_FrameFocusRect) {
            draw_focus_ring(*painter, option->rect);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// Enter on a focused push button clicks it, as Space does.
class EnterPresses final : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->hasFocus() || button->property(kKeysOfItsWindow).toBool())
            return false;
        if (!button->isVisible() || !button->isEnabled() || covered(button))
            return false;  // the window's own rules decide (a covered button takes nothing)
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }

  private:
    // Whether another widget lies over the button's centre (a panel shown over it).
    static bool covered(const QWidget* button) {
        const QWidget* parent = button->parentWidget();
        if (parent == nullptr)
            return false;
        const QWidget* top = parent->childAt(button->geometry().center());
        return top != button && !button->isAncestorOf(top);
    }
};

}  // namespace

int focus_ring_width(int height) {
    // 2 px on a button 25 to 28 px high, 4 px at twice the size.
    return std::max(2, static_cast<int>(std::lround(height / 13.0)));
}

void show_keyboard_focus_and_press_on_enter() {
    static QPointer<QObject> presses;
    if (!presses.isNull())
        return;
    // The style chosen for the program (its -style option, or Qt's default), with the
    // rings; the application owns it.
    QApplication::setStyle(new FocusRingStyle(QApplication::style()->name()));
    presses = new EnterPresses(qApp);
    qApp->installEventFilter(presses);
}

void leave_keys_to_window(QWidget* button) {
    button->setProperty(kKeysOfItsWindow, true);
}

}  // namespace mz::ui
