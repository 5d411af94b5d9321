// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/view_scale.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

// Where a widget keeps what it was designed with.
constexpr const char* kDesignRect = "mz_design_rect";
// Stored only when the widget had a font of its own or is a window; any other widget inherits its
// parent's scaled font and needs no copy.
constexpr const char* kDesignFont = "mz_design_font";
// Kept only for a widget whose minimum and maximum sizes match, so setFixedSize can be redone at
// each factor from the designed size.
constexpr const char* kDesignFixedSize = "mz_design_fixed_size";
// On a window: the factor it is drawn at.
constexpr const char* kScale = "mz_scale";

// The value under this key in program_settings is one of the words zoom_text gives, and saved_zoom
// reads it back by matching those same words.
constexpr const char* kZoomKey = "view/zoom";

QString zoom_text(Zoom zoom) {
    switch (zoom) {
        case Zoom::one_and_a_half:
            return QStringLiteral("150");
        case Zoom::double_size:
            return QStringLiteral("200");
        case Zoom::fit_to_screen:
            return QStringLiteral("fit");
        case Zoom::normal:
            break;
    }
    return QStringLiteral("100");
}

// Whether a layout (or one nested in it) places the widget: then the layout keeps
// its place and size, and only its font is scaled.
bool laid_out(const QLayout* layout, const QWidget* widget) {
    if (layout == nullptr)
        return false;
    // A menu bar set on a layout is placed by it although it is not one of the layout's items.
    if (layout->menuBar() == widget)
        return true;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // Nested layouts are searched too, so a widget inside a sub-layout still counts as placed
        // by the parent's layout.
        if (item->widget() == widget || laid_out(item->layout(), widget))
            return true;
    }
    return false;
}

bool has_fixed_size(const QWidget* widget) {
    // Equal minimum and maximum with a zero or negative side is not treated as fixed, so such a
    // widget is never frozen at that size.
    return widget->minimumSize() == widget->maximumSize() && !widget->minimumSize().isEmpty();
}

// Remembers, the first time a widget is drawn at a factor, what it was designed with.
void remember_design(QWidget* widget, bool own_place) {
    // Each property is written only while it is still unset, so later calls scale from the design
    // and not from scaled values: a 100 px width drawn at 1.5 and then at 2 becomes 200, not 300.
    if (own_place && !widget->property(kDesignRect).isValid())
        widget->setProperty(kDesignRect, widget->geometry());
    if (!widget->property(kDesignFont).isValid() &&
        (widget->testAttribute(Qt::WA_SetFont) || widget->isWindow())) {
        widget->setProperty(kDesignFont, widget->font());
    }
    if (!widget->property(kDesignFixedSize).isValid() && has_fixed_size(widget))
        widget->setProperty(kDesignFixedSize, widget->minimumSize());
}

void scale_widget(QWidget* widget, const ViewScale& scale, bool own_place) {
    remember_design(widget, own_place);
    if (const QVariant font = widget->property(kDesignFont); font.isValid())
        widget->setFont(scale.font(font.value<QFont>()));
    if (const QVariant fixed = widget->property(kDesignFixedSize); fixed.isValid())
        widget->setFixedSize(scale.size(fixed.toSize()));
    // A widget placed by a layout keeps the place the layout gives it; only its font and fixed
    // size change.
    if (const QVariant rect = widget->property(kDesignRect); own_place && rect.isValid())
        widget->setGeometry(scale.rect(rect.toRect()));
}

void scale_menus(QWidget* menu, const ViewScale& scale) {
    scale_widget(menu, scale, /*own_place=*/false);
    // Only direct child menus are visited here; each recursion reaches the next level of submenus.
    for (QMenu* submenu : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        scale_menus(submenu, scale);
}

void scale_children(QWidget* parent, const ViewScale& scale) {
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr)
            continue;
        if (child->isWindow()) {
            // A popup menu is a window of its own: only its text grows (and its submenus').
            if (qobject_cast<QMenu*>(child) != nullptr)
                scale_menus(child, scale);
            // Other top-level windows, such as dialogs, are skipped; they are scaled only when
            // apply_scale is called with them as root.
            continue;
        }
        // Placement is judged against the parent's own layout, since a child's place comes from
        // the widget it sits in.
        const bool own_place = !laid_out(parent->layout(), child);
        scale_widget(child, scale, own_place);
        // A text in a box of fixed size stays whole at every size and in every language;
        // the board's captions fit themselves to their room (control_widgets).
        if (own_place && !child->inherits("mz::ui::ControlLabel"))
            keep_text_whole(child);
        // Every non-window child is descended into, whether a layout places it or not.
        scale_children(child, scale);
    }
}

}  // namespace

QSettings program_settings() {
    // ~/.config/mathzentrix/mathzentrix.conf (or under $XDG_CONFIG_HOME).
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("mathzentrix"),
                     QStringLiteral("mathzentrix"));
}

bool write_settings(QSettings& settings) {
    // sync writes the file now, so status reports a write failure at once and not at some later
    // point.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void tell_setting_not_kept(QWidget* parent) {
    // The flag lives for the whole process and is set before the box is shown, so the message
    // appears only once in a run.
    static bool told = false;
    if (told)
        return;
    told = true;
    auto* box = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Math Zentrix"),
        // TRANSLATORS: {file} is the settings file's name. Said once a run.
        qstring(fill(mz::tr("Your choice could not be saved to \"{file}\": the settings "
                            "folder cannot be written.\nIt holds until you close Math Zentrix."),
                     {{"file", program_settings().fileName().toStdString()}})),
        QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("settings_message"));
    // open shows the box without blocking the caller, and the box deletes itself once it is
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

double fit_factor(QSize design, QSize available) {
    // An empty size on either side gives 1, which also keeps the divisions below from dividing by
    // zero.
    if (design.isEmpty() || available.isEmpty())
        return 1.0;
    const double across = static_cast<double>(available.width()) / design.width();
    const double down = static_cast<double>(available.height()) / design.height();
    // For example, a 632 x 434 design in a 1264 x 1000 room: across 2.0, down about 2.30, giving
    // 2.0; a smaller room gives a value under 1, which is raised to 1.
    return std::max(1.0, std::min(across, down));
}

double zoom_factor(Zoom zoom, QSize design, QSize available) {
    switch (zoom) {
        case Zoom::one_and_a_half:
            return 1.5;
        case Zoom::double_size:
            return 2.0;
        case Zoom::fit_to_screen:
            return fit_factor(design, available);
        case Zoom::normal:
            break;
    }
    return 1.0;
}

Zoom saved_zoom() {
    // A value that matches none of the zoom words falls through to normal size.
    const QString stored = program_settings().value(QLatin1String(kZoomKey)).toString();
    for (const Zoom zoom :
         {Zoom::normal, Zoom::one_and_a_half, Zoom::double_size, Zoom::fit_to_screen}) {
        if (stored == zoom_text(zoom))
            return zoom;
    }
    return Zoom::normal;
}

bool save_zoom(Zoom zoom) {
    QSettings settings = program_settings();
    settings.setValue(QLatin1String(kZoomKey), zoom_text(zoom));
    return write_settings(settings);
}

// Zero, negative and NaN factors all fail the test and become 1.
ViewScale::ViewScale(double factor) : factor_(factor > 0 ? factor : 1.0) {}

int ViewScale::px(int designed) const {
    // lround rounds halves away from zero: 5 designed pixels at 1.5 is 7.5, which gives 8.
    return static_cast<int>(std::lround(designed * factor_));
}

double ViewScale::px(double designed) const {
    return designed * factor_;
}

QPoint ViewScale::point(QPoint designed) const {
    return {px(designed.x()), px(designed.y())};
}

QSize ViewScale::size(QSize designed) const {
    return {px(designed.width()), px(designed.height())};
}

QRect ViewScale::rect(const QRect& designed) const {
    const int left = px(designed.left());
    const int top = px(designed.top());
    // Scaling the edges keeps neighbours touching: at 1.5, a box at x 1 of width 1 runs from 2 to
    // 3, and the next box at x 2 starts at 3; scaling the width instead would give 2 and make the
    // boxes overlap.
    const int right = px(designed.left() + designed.width());
    const int bottom = px(designed.top() + designed.height());
    return {left, top, right - left, bottom - top};
}

QFont ViewScale::font(const QFont& designed) const {
    QFont scaled = designed;
    if (designed.pixelSize() > 0) {
        // The result is kept at 1 pixel or more; a font with neither a pixel size nor a point size
        // is returned unchanged.
        scaled.setPixelSize(std::max(1, px(designed.pixelSize())));
    } else if (designed.pointSizeF() > 0) {
        scaled.setPointSizeF(designed.pointSizeF() * factor_);
    }
    return scaled;
}

QPoint ViewScale::to_design(QPoint screen) const {
    // floor maps every screen pixel to the designed pixel that covers it: at 1.5, screen x 2 gives
    // 1.33, which becomes 1; negative positions also round downward.
    return {static_cast<int>(std::floor(screen.x() / factor_)),
            static_cast<int>(std::floor(screen.y() / factor_))};
}

void set_design_geometry(QWidget* widget, const QRect& designed) {
    // The designed rectangle is stored first, so a later apply_scale scales from it rather than
    // from the scaled geometry.
    widget->setProperty(kDesignRect, designed);
    widget->setGeometry(scale_of(widget).rect(designed));
}

void set_design_font(QWidget* widget, const QFont& designed) {
    widget->setProperty(kDesignFont, designed);
    widget->setFont(scale_of(widget).font(designed));
}

QRect design_geometry(const QWidget* widget) {
    const QVariant rect = widget->property(kDesignRect);
    // Until a design is remembered, the current geometry is returned, which may already be scaled.
    return rect.isValid() ? rect.toRect() : widget->geometry();
}

void apply_scale(QWidget* root, double factor) {
    const ViewScale scale(factor);
    // The factor is stored on the top-level window, so scale_of gives the same factor for every
    // widget in it.
    root->window()->setProperty(kScale, scale.factor());
    scale_widget(root, scale, /*own_place=*/false);
    scale_children(root, scale);
}

double opening_factor(const QWidget* window, QSize design) {
    // When the window has no screen, the primary screen is used; with no screen at all the room
    // equals the design, so Fit to Screen gives 1.
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    // The room inside the screen's free area that the window's frame leaves.
    const QSize available =
        screen != nullptr ? screen->availableGeometry().marginsRemoved(window_frame(window)).size()
                          : design;
    return zoom_factor(saved_zoom(), design, available);
}

ViewScale scale_of(const QWidget* widget) {
    const QVariant factor = widget->window()->property(kScale);
    return ViewScale(factor.isValid() ? factor.toDouble() : 1.0);
}

}  // namespace mz::ui
