#include "ui/control_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/picture.h"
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

}  // namespace

// Answer squares and the hidden y read as what they are, the other controls by their caption.
QString accessible_name_of(const Control& control) {
    QString caption = QString::fromStdString(control.caption());
    switch (control.look().speech) {
        case Speech::x_value:
            return "x value " + caption;
        case Speech::y_value:
            return caption == "?" ? QStringLiteral("hidden value") : "y value " + caption;
        case Speech::answer:
            return "answer " + caption;
        case Speech::start_button:
            return QStringLiteral("start button");
        case Speech::caption:
            break;
    }
    return caption;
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
    const QRect inner = around_.isValid() ? around_ : target_->geometry();
    setGeometry(inner.adjusted(-kReach, -kReach, kReach, kReach));
    raise();
    show();
    update();
}

// Three rings, black, white and black again, in the band between the control's
// edge and the frame's: one of them stands out against any colour of the board.
void FocusFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect r = rect();
    fill_band(painter, r, 1, Qt::black);
    fill_band(painter, r.adjusted(1, 1, -1, -1), kReach - 2, Qt::white);
    fill_band(painter, r.adjusted(kReach - 1, kReach - 1, 1 - kReach, 1 - kReach), 1, Qt::black);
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
        const QPoint p = event->position().toPoint();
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
    if (look_.kind == ControlKind::line) {
        // A line's widget spans its bounding box; the ends sit at the pen's half-width inset.
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(rgb(look_.border_colour), look_.border_width, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        const int pad = look_.border_width;
        const QPoint a(props_.width >= 0 ? pad : pad - props_.width,
                       props_.height >= 0 ? pad : pad - props_.height);
        painter.drawLine(a, a + QPoint(props_.width, props_.height));
        return;
    }
    const int border = look_.border_width;
    if (look_.kind == ControlKind::shape && props_.back_colour != kSystemColour) {
        painter.fillRect(rect(), rgb(props_.back_colour));
    }
    if (border > 0) {
        // The border lies inside the control's rectangle.
        painter.setPen(Qt::NoPen);
        painter.setBrush(rgb(look_.border_colour));
        const QRect r = rect();
        painter.drawRect(QRect(r.left(), r.top(), r.width(), border));
        painter.drawRect(QRect(r.left(), r.bottom() - border + 1, r.width(), border));
        painter.drawRect(QRect(r.left(), r.top(), border, r.height()));
        painter.drawRect(QRect(r.right() - border + 1, r.top(), border, r.height()));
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

void apply_control(QWidget* widget, const Control& control) {
    const ControlLook& look = control.look();
    switch (look.kind) {
        case ControlKind::label: {
            auto* label = static_cast<ControlLabel*>(widget);
            label->setFont(font_of(control));
            label->setAlignment(alignment_of(look.align));
            label->setText(QString::fromStdString(control.caption()));
            // An opaque label without a colour of its own shows the desktop's control face.
            std::optional<QColor> back;
            if (!control.transparent()) {
                back = control.back_colour() == kSystemColour
                           ? QApplication::palette().color(QPalette::Button)
                           : rgb(control.back_colour());
            }
            set_label_colours(label, rgb(control.text_colour()), back);
            if (look.auto_size) {
                label->move(control.left(), control.top());
                label->adjustSize();
            } else {
                label->setGeometry(control.left(), control.top(), control.width(),
                                   control.height());
            }
            break;
        }
        case ControlKind::line: {
            const int pad = look.border_width;
            const int x = std::min(control.left(), control.left() + control.width()) - pad;
            const int y = std::min(control.top(), control.top() + control.height()) - pad;
            widget->setGeometry(x, y, std::abs(control.width()) + 2 * pad,
                                std::abs(control.height()) + 2 * pad);
            static_cast<ShapeWidget*>(widget)->set_state(control);
            break;
        }
        case ControlKind::shape:
        case ControlKind::outline:
            widget->setGeometry(control.left(), control.top(), control.width(), control.height());
            static_cast<ShapeWidget*>(widget)->set_state(control);
            break;
        case ControlKind::picture_box:
            widget->setGeometry(control.left(), control.top(), control.width(), control.height());
            static_cast<PictureBox*>(widget)->set_back_colour(control.back_colour());
            break;
        case ControlKind::button: {
            auto* button = static_cast<QPushButton*>(widget);
            button->setText(QString::fromStdString(control.caption()));
            button->setGeometry(control.left(), control.top(), control.width(), control.height());
            button->setEnabled(control.enabled());
            break;
        }
        case ControlKind::text_box: {
            auto* box = static_cast<QPlainTextEdit*>(widget);
            const QString text = QString::fromStdString(control.caption());
            if (box->toPlainText() != text)
                box->setPlainText(text);
            box->setFont(font_of(control));
            box->setGeometry(control.left(), control.top(), control.width(), control.height());
            break;
        }
        case ControlKind::image:
            widget->setGeometry(control.left(), control.top(), control.width(), control.height());
            break;
    }
    widget->setCursor(cursor_of(control.pointer(), widget));
    widget->setVisible(control.visible());
    widget->setAccessibleName(control.visible() ? accessible_name_of(control) : QString());
}

}  // namespace mz::ui
