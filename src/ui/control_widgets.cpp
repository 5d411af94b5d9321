// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

Qt::Alignment alignment_of(Align align) {
    switch (align) {
        case Align::centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Align::right:
            return Qt::AlignRight | Qt::AlignTop;
        case Align::left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// The property that marks a widget as a board control pressed like a button.
constexpr const char* kPressedLikeAButton = "mz_pressed_like_a_button";

// A board control that a screen reader presents as a push button. Its press action
// is the Space key on it, so it does whatever the keyboard does there.
class ControlButtonAccessible final : public QAccessibleWidget {
  public:
    explicit ControlButtonAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

QAccessibleInterface* board_button_factory(const QString& /*class_name*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType() ||
        !object->property(kPressedLikeAButton).toBool()) {
        return nullptr;
    }
    return new ControlButtonAccessible(static_cast<QWidget*>(object));
}

// Fills a band `width` pixels wide just inside `outer`.
void fill_band(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
}

QFont font_of(const Control& control) {
    const ControlLook& look = control.look();
    const double size = control.font_size() > 0 ? control.font_size() : 8.25;
    return game_font(look.face, size, look.bold, look.italic);
}

// Shows `caption` in the label within `room` screen pixels: in the label's font when
// it fits, else in the largest smaller size of the same face that fits, down to the
// smallest readable size; beyond that, cut with "…" and whole in the tool tip. A label
// that wraps its words may take more lines, as many as its height holds. Returns
// whether the size went down.
bool fit_caption(QLabel* label, const QString& caption, int room) {
    QFont font = label->font();
    const int full = font.pixelSize();
    const int needed = caption_width(font, caption);
    const QRect box(0, 0, room, label->contentsRect().height());
    const auto fits = [&](const QFont& in) {
        return label->wordWrap() ? text_fits(in, caption, box, true)
                                 : caption_width(in, caption) <= room;
    };
    label->setToolTip(QString());
    if (room <= 0 || full <= 0 || fits(font)) {
        label->setText(caption);
        return false;
    }
    const int smallest = smallest_readable_pixels(full, scale_of(label).factor());
    // Text grows about in proportion to its size: start near the answer and step down.
    for (int size = std::min(full - 1, full * room / std::max(needed, 1) + 1); size >= smallest;
         --size) {
        font.setPixelSize(size);
        if (fits(font)) {
            label->setFont(font);
            label->setText(caption);
            return true;
        }
    }
    font.setPixelSize(smallest);
    label->setFont(font);
    QString visible = caption;
    while (!visible.isEmpty() && visible.back().isSpace())
        visible.chop(1);
    QString cut = QFontMetrics(font).elidedText(visible, Qt::ElideRight, room);
    // The italic overhang of the last letter may still reach past the room.
    while (cut.size() > 1 && caption_width(font, cut) > room)
        cut = QFontMetrics(font).elidedText(visible, Qt::ElideRight,
                                            room - (caption_width(font, cut) - room));
    label->setText(cut);
    label->setToolTip(caption);
    return true;
}

void apply_label(ControlLabel* label, const Control& control, const std::optional<QRect>& place) {
    const ControlLook& look = control.look();
    const QString caption = QString::fromStdString(control.caption());
    set_design_font(label, font_of(control));
    // An opaque label without a colour of its own shows the desktop's control face.
    std::optional<QColor> back;
    if (!control.transparent()) {
        back = control.back_colour() == kSystemColour
                   ? QApplication::palette().color(QPalette::Button)
                   : rgb(control.back_colour());
    }
    set_label_colours(label, rgb(control.text_colour()), back);
    if (!look.auto_size) {
        set_design_geometry(label, place.value_or(designed_place(control)));
        label->setAlignment((alignment_of(look.align) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        // The room is what shows of the label inside the board (the start button's
        // caption reaches past the window's left edge).
        const bool smaller = fit_caption(label, caption, text_room_width(label));
        const Qt::Alignment across = alignment_of(look.align) & Qt::AlignHorizontal_Mask;
        if (look.parent == Parent::status_bar_image) {
            // On the status bar a smaller size keeps the middle of the line its
            // neighbours are written on, whatever the height of its own box.
            const int full = QFontMetrics(scale_of(label).font(font_of(control))).height();
            const int drop = smaller ? (full - QFontMetrics(label->font()).height()) / 2 : 0;
            label->setContentsMargins(0, std::max(0, drop), 0, 0);
            label->setAlignment(across | Qt::AlignTop);
            return;
        }
        // A smaller size sits in the middle of the square rather than at its top.
        label->setAlignment(across | (smaller ? Qt::AlignVCenter : Qt::AlignTop));
        return;
    }
    // An auto-sized label grows to the right of its place, but never past its
    // container's edge.
    label->setAlignment(alignment_of(look.align));
    const ViewScale scale = scale_of(label);
    const QPoint at = scale.point(QPoint(control.left(), control.top()));
    const QWidget* container = label->parentWidget();
    const int room = container != nullptr ? container->width() - at.x() : 0;
    fit_caption(label, caption, room);
    label->adjustSize();
    QSize size = label->size();
    // Room for the lean of an italic caption's last letter, too.
    size.setWidth(std::max(size.width(), caption_width(label->font(), label->text())));
    if (room > 0)
        size.setWidth(std::min(size.width(), room));
    const auto designed = [&scale](int screen) {
        return static_cast<int>(std::ceil(screen / scale.factor()));
    };
    set_design_geometry(label, QRect(control.left(), control.top(), designed(size.width()),
                                     designed(size.height())));
    label->setGeometry(QRect(at, size));
}

}  // namespace

QRect designed_place(const Control& control) {
    const ControlLook& look = control.look();
    const QRect place(control.left(), control.top(), control.width(), control.height());
    switch (look.kind) {
        case ControlKind::line: {
            const int pad = look.border_width;
            const int x = std::min(control.left(), control.left() + control.width()) - pad;
            const int y = std::min(control.top(), control.top() + control.height()) - pad;
            return {x, y, std::abs(control.width()) + 2 * pad,
                    std::abs(control.height()) + 2 * pad};
        }
        case ControlKind::outline: {
            const int border = look.border_width;
            return place.adjusted(-border, -border, border, border);
        }
        default:
            break;
    }
    return place;
}

// Answer squares and the hidden y read as what they are, the other controls by their caption.
QString accessible_name_of(const Control& control) {
    const std::string& caption = control.caption();
    switch (control.look().speech) {
        case Speech::x_value:
            // TRANSLATORS: What a screen reader says for the board's squares; {value} is the
            // number in the square.
            return qstring(fill(tr("x value {value}"), {{"value", caption}}));
        case Speech::y_value:
            return caption == "?" ? qtr("hidden value")
                                  // TRANSLATORS: {value} is the number in the square.
                                  : qstring(fill(tr("y value {value}"), {{"value", caption}}));
        case Speech::answer:
            // TRANSLATORS: An answer square; {value} is the number in it.
            return qstring(fill(tr("answer {value}"), {{"value", caption}}));
        case Speech::start_button:
            return qtr("start button");
        case Speech::caption:
            break;
    }
    return QString::fromStdString(caption);
}

bool pressed_like_a_button(const Control& control) {
    return control.look().speech == Speech::answer ||
           control.look().click == ClickRole::start_button;
}

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("focus_frame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
}

void FocusFrame::follow(const QWidget* target, const QRect& around) {
    target_ = target;
    around_ = around;
    update_shown();
}

bool FocusFrame::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        keys_in_use_ = true;
    else if (event->type() == QEvent::MouseButtonPress)
        keys_in_use_ = false;
    else
        return false;
    if (isHidden() == wanted())
        update_shown();
    return false;
}

bool FocusFrame::wanted() const {
    return keys_in_use_ && !target_.isNull() && !target_->isHidden();
}

void FocusFrame::update_shown() {
    if (!wanted()) {
        hide();
        return;
    }
    inner_ = around_.isValid() ? around_ : design_geometry(target_);
    set_design_geometry(this, inner_.adjusted(-kReach, -kReach, kReach, kReach));
    raise();
    show();
    update();
}

// Three rings, black, white and black again, in the band between the control's
// edge and the frame's: one of them stands out against any colour of the board.
void FocusFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const ViewScale scale = scale_of(this);
    const int line = std::max(1, scale.px(1));
    const QRect outer = rect();
    // The control's edge, exactly where the board draws it at this size.
    const QRect inner = scale.rect(inner_).translated(-pos());
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, Qt::white);
    fill_band(painter, outer, line, Qt::black);
    fill_band(painter, inner.adjusted(-line, -line, line, line), line, Qt::black);
}

void ControlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    if (events.mouse_down)
        events.mouse_down();
}

void ControlLabel::mouseMoveEvent(QMouseEvent* event) {
    if (events.mouse_move) {
        const QPoint p = scale_of(this).to_design(event->position().toPoint());
        events.mouse_move(p.x(), p.y());
    }
}

void ControlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // A click is a press and a release over the same control.
    if (rect().contains(event->position().toPoint()) && events.click)
        events.click();
}

// A double click counts as one click: its second press is no new press (the square
// may no longer take one, and the game would beep at it), and so its release is none.
void ControlLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

ShapeWidget::ShapeWidget(QWidget* parent, const Control& control)
    : QWidget(parent), look_(control.look()), props_(control.props()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::set_state(const Control& control) {
    props_ = control.props();
    update();
}

void ShapeWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const ViewScale scale = scale_of(this);
    if (look_.kind == ControlKind::line) {
        // A line's widget spans its bounding box; the ends sit at the pen's half-width
        // inset. It is drawn in designed pixels, magnified: the pen grows with the board.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale.factor(), scale.factor());
        QPen pen(rgb(look_.border_colour), look_.border_width, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        const int pad = look_.border_width;
        const QPoint a(props_.width >= 0 ? pad : pad - props_.width,
                       props_.height >= 0 ? pad : pad - props_.height);
        painter.drawLine(a, a + QPoint(props_.width, props_.height));
        return;
    }
    if (look_.kind == ControlKind::outline) {
        // The frame fills the widget round the control's rectangle, which stays clear.
        const QRect control(props_.left, props_.top, props_.width, props_.height);
        const QRect hole = scale.rect(control).translated(-pos());
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(hole)));
        painter.fillRect(rect(), rgb(look_.border_colour));
        return;
    }
    if (props_.back_colour != kSystemColour) {
        painter.fillRect(rect(), rgb(props_.back_colour));
    }
    if (look_.border_width > 0) {
        // A shape's border is its own edge, inside its rectangle.
        fill_band(painter, rect(), std::max(1, scale.px(look_.border_width)),
                  rgb(look_.border_colour));
    }
}

PictureBox::PictureBox(QWidget* parent, std::optional<art::Role> role)
    : QWidget(parent), role_(role) {}

void PictureBox::set_back_colour(Rgb colour) {
    if (colour == back_)
        return;
    back_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (back_ != kSystemColour)
        painter.fillRect(rect(), rgb(back_));
    if (role_)
        painter.drawPixmap(0, 0, art::pixmap(*role_, size(), devicePixelRatioF()));
}

std::optional<art::Role> picture_role(PictureRole picture, int index) {
    using art::Role;
    switch (picture) {
        case PictureRole::flask:
            return Role::flask;
        case PictureRole::flask_piece:
            return art::flask_square(index);
        case PictureRole::chalk_board:
            return Role::chalk_board;
        case PictureRole::status_bar:
            return Role::status_bar;
        case PictureRole::start_button:
            return Role::start_button;
        case PictureRole::start_panel:
            return Role::start_panel;
        case PictureRole::cube_frame:
            return Role::cube_frame;
        case PictureRole::square_frame:
            return Role::always_black_background;
        case PictureRole::red_cross:
            return Role::big_red_x;
        case PictureRole::correct:
            return Role::correct;
        case PictureRole::happy_face:
            return Role::happy_face;
        case PictureRole::hand_pointer:
            return Role::hand_pointer;
        case PictureRole::none:
            break;
    }
    return std::nullopt;
}

QWidget* create_control_widget(QWidget* parent, std::string_view name, int index,
                               const Control& control) {
    QWidget* widget = nullptr;
    switch (control.look().kind) {
        case ControlKind::label: {
            auto* label = new ControlLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setMargin(0);
            label->setIndent(0);
            label->setWordWrap(false);
            widget = label;
            break;
        }
        case ControlKind::image: {
            // Every image control names its picture where the board builds it.
            const std::optional<art::Role> role = picture_role(control.look().picture, index);
            Q_ASSERT(role.has_value());
            widget = new Picture(parent, role.value_or(art::Role::cube_frame));
            break;
        }
        case ControlKind::shape:
        case ControlKind::outline:
        case ControlKind::line:
            widget = new ShapeWidget(parent, control);
            break;
        case ControlKind::picture_box:
            widget = new PictureBox(parent, picture_role(control.look().picture, index));
            break;
        case ControlKind::button: {
            auto* button = new QPushButton(parent);
            button->setAutoDefault(false);
            keep_text_whole(button);
            widget = button;
            break;
        }
        case ControlKind::text_box: {
            auto* box = new QPlainTextEdit(parent);
            box->setReadOnly(true);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            box->setFocusPolicy(Qt::NoFocus);
            widget = box;
            break;
        }
    }
    const std::string object_name =
        index < 0 ? std::string(name) : std::string(name) + "_" + std::to_string(index);
    widget->setObjectName(QString::fromStdString(object_name));
    if (pressed_like_a_button(control)) {
        // The pointer keeps the focus where it was; Tab brings the focus here.
        static const bool installed = [] {
            QAccessible::installFactory(board_button_factory);
            return true;
        }();
        (void)installed;
        widget->setProperty(kPressedLikeAButton, true);
        widget->setFocusPolicy(Qt::TabFocus);
    }
    apply_control(widget, control);
    return widget;
}

int caption_need(const QWidget* widget, const Control& control) {
    const QString caption = QString::fromStdString(control.caption());
    if (caption.trimmed().isEmpty())
        return 0;
    const ViewScale scale = scale_of(widget);
    const int screen = caption_width(scale.font(font_of(control)), caption);
    return static_cast<int>(std::ceil(screen / scale.factor()));
}

void apply_control(QWidget* widget, const Control& control, const std::optional<QRect>& place) {
    const ControlLook& look = control.look();
    switch (look.kind) {
        case ControlKind::label:
            apply_label(static_cast<ControlLabel*>(widget), control, place);
            break;
        case ControlKind::line:
        case ControlKind::shape:
        case ControlKind::outline:
            set_design_geometry(widget, designed_place(control));
            static_cast<ShapeWidget*>(widget)->set_state(control);
            break;
        case ControlKind::picture_box:
            set_design_geometry(widget, designed_place(control));
            static_cast<PictureBox*>(widget)->set_back_colour(control.back_colour());
            break;
        case ControlKind::button: {
            auto* button = static_cast<QPushButton*>(widget);
            button->setText(QString::fromStdString(control.caption()));
            set_design_font(button, font_of(control));
            set_design_geometry(button, designed_place(control));
            button->setEnabled(control.enabled());
            break;
        }
        case ControlKind::text_box: {
            auto* box = static_cast<QPlainTextEdit*>(widget);
            const QString text = QString::fromStdString(control.caption());
            if (box->toPlainText() != text)
                box->setPlainText(text);
            set_design_font(box, font_of(control));
            set_design_geometry(box, designed_place(control));
            break;
        }
        case ControlKind::image:
            set_design_geometry(widget, designed_place(control));
            break;
    }
    widget->setCursor(cursor_of(control.pointer(), widget));
    widget->setVisible(control.visible());
    const QString name = control.visible() ? accessible_name_of(control) : QString();
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

}  // namespace mz::ui
