#include "ui/widget_kit.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace mz::ui {

Qt::WindowFlags game_window_flags() {
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
}

void set_client_area(QWidget* window, int width, int height, std::optional<QColor> background) {
    window->setFixedSize(width, height);
    if (background) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, *background);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
}

void place_window(QWidget* window, int lift_twips) {
    QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->geometry();
    // Before the window is mapped the frame is not known yet; its client size is
    // what the layout fixes, and centring on it is what the player sees.
    const QSize outer = window->frameGeometry().size().expandedTo(window->size());
    const int lift = lift_twips / kTwipsPerPixel;  // whole pixels: 200 twips lift by 13
    const int left = available.left() + (available.width() - outer.width()) / 2;
    const int top = available.top() + (available.height() - outer.height()) / 2 - lift;
    window->move(left, top);
}

void set_label_colours(QLabel* label, const QColor& text, std::optional<QColor> background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background) {
        palette.setColor(QPalette::Window, *background);
    }
    label->setPalette(palette);
    label->setAutoFillBackground(background.has_value());
}

QLabel* make_label(QWidget* parent, const QString& caption, const QRect& place,
                   const LabelLook& look) {
    auto* label = new QLabel(caption, parent);
    label->setFont(look.font);
    label->setAlignment(look.align);
    label->setWordWrap(look.wrap);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    set_label_colours(label, look.text, look.background);
    label->setGeometry(place);
    if (look.auto_size) {
        label->adjustSize();
        label->move(place.topLeft());
    }
    label->setAccessibleName(caption);
    return label;
}

}  // namespace mz::ui
