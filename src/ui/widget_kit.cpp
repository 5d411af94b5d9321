#include "ui/widget_kit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace mz::ui {

namespace {

// Whether a click could reach the widget: it is shown, enabled and not covered at its
// centre by another widget (a panel laid over it).
bool reachable(const QWidget* widget) {
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr)
        return true;
    const QWidget* top = parent->childAt(widget->geometry().center());
    return top == widget || widget->isAncestorOf(top);
}

// Presses a button on keys that reach its window unused, and keeps a focused button
// from pressing itself while something covers it.
class KeyPresser final : public QObject {
  public:
    KeyPresser(QPushButton* button, std::vector<int> keys)
        : QObject(button), button_(button), keys_(std::move(keys)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || button_.isNull())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Enter of the number pad comes with the keypad modifier; any other modifier
        // (Ctrl+Enter, Alt+Escape) means something else.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const bool ours = std::find(keys_.begin(), keys_.end(), key->key()) != keys_.end();
        if (watched == button_) {
            // The button's own keys (Space, and Enter for a default button) while it is
            // covered: taken and dropped, as a click on the cover would be.
            return (ours || key->key() == Qt::Key_Space) && !reachable(button_);
        }
        if (!ours || !reachable(button_))
            return false;
        button_->click();
        return true;
    }

  private:
    QPointer<QPushButton> button_;
    std::vector<int> keys_;
};

}  // namespace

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

namespace {

// The frame of the last window seen on screen: every window of the game has the same
// kind of frame, so it stands in for the frame of a window not shown yet.
QMargins& last_frame_seen() {
    static QMargins frame;
    return frame;
}

bool on_screen(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return window->isVisible() && handle != nullptr && handle->isExposed();
}

// The place of the window's outer frame that centres it, lifted.
QPoint centred_place(const QWidget* window, int lift_twips) {
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return window->frameGeometry().topLeft();
    const QRect available = screen->geometry();
    const QSize outer = window->size().grownBy(window_frame(window));
    const int lift = lift_twips / kTwipsPerPixel;  // whole pixels: 200 twips lift by 13
    const QPoint centred(available.left() + (available.width() - outer.width()) / 2,
                         available.top() + (available.height() - outer.height()) / 2 - lift);
    // A window drawn larger than the screen keeps its title bar in reach.
    const QRect free = screen->availableGeometry();
    return {std::max(centred.x(), free.left()), std::max(centred.y(), free.top())};
}

// Places a window once more when it first shows on screen, should its frame turn out
// other than the one it was placed with.
class FramePlacer final : public QObject {
  public:
    static constexpr const char* kName = "mz_frame_placer";

    FramePlacer(QWidget* window, int lift_twips)
        : QObject(window), window_(window), lift_twips_(lift_twips) {
        setObjectName(kName);
        window->installEventFilter(this);
        watch_handle();
    }

    void placed_again(int lift_twips) { lift_twips_ = lift_twips; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show)
            watch_handle();
        else if (watched == handle_ && event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(this, &FramePlacer::settle, Qt::QueuedConnection);
        return false;
    }

  private:
    void watch_handle() {
        QWindow* handle = window_->windowHandle();
        if (handle == nullptr || handle == handle_)
            return;
        handle_ = handle;
        handle->installEventFilter(this);
    }

    void settle() {
        if (!on_screen(window_))
            return;
        const QPoint at = centred_place(window_, lift_twips_);
        if (window_->frameGeometry().topLeft() != at && !window_->isFullScreen() &&
            !window_->isMaximized())
            window_->move(at);
        deleteLater();  // once only
    }

    QWidget* window_;
    QWindow* handle_ = nullptr;
    int lift_twips_;
};

}  // namespace

QMargins window_frame(const QWidget* window) {
    if (on_screen(window)) {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        last_frame_seen() = frame;
        return frame;
    }
    return last_frame_seen();
}

void place_window(QWidget* window, int lift_twips) {
    window->move(centred_place(window, lift_twips));
    if (on_screen(window))
        return;  // the frame it was placed with is its own
    // (Found by its name: it is a plain QObject to Qt's type checks.)
    if (auto* placer = window->findChild<QObject*>(QLatin1String(FramePlacer::kName),
                                                   Qt::FindDirectChildrenOnly))
        static_cast<FramePlacer*>(placer)->placed_again(lift_twips);
    else
        new FramePlacer(window, lift_twips);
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
    return label;
}

}  // namespace mz::ui

namespace mz::ui {

QString without_mnemonic(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;  // the mark goes; the letter after it (or a second "&") stays
        plain += caption[i];
    }
    return plain;
}

void press_on_keys(QPushButton* button, std::initializer_list<Qt::Key> keys) {
    std::vector<int> codes;
    for (const Qt::Key key : keys)
        codes.push_back(static_cast<int>(key));
    auto* presser = new KeyPresser(button, std::move(codes));
    button->installEventFilter(presser);
    button->window()->installEventFilter(presser);
}

}  // namespace mz::ui
