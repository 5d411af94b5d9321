// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widget_kit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableView>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/view_scale.h"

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

void place_over(QWidget* window, const QWidget* over) {
    const QScreen* screen = over->screen() != nullptr ? over->screen() : window->screen();
    const QSize outer = window->size().grownBy(window_frame(window));
    QPoint at = over->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (screen != nullptr) {
        const QRect free = screen->availableGeometry();
        at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - outer.width())));
        at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - outer.height())));
    }
    window->move(at);
}

void zoom_like_parent(QWidget* box, const QWidget* parent) {
    if (parent == nullptr)
        return;
    const ViewScale scale = scale_of(parent);
    if (scale.factor() != 1.0)
        box->setFont(scale.font(QApplication::font()));
}

void scale_menus(QWidget* bar, double factor) {
    const QFont font = ViewScale(factor).font(QApplication::font());
    bar->setFont(font);
    // A menu drops down as a window of its own, which takes no font from the bar.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setFont(font);
    // The window's layout learns the bar's new height now, before the window is sized.
    bar->updateGeometry();
    if (QLayout* layout = bar->window()->layout())
        layout->activate();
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

namespace {

constexpr const char* kTextKeeper = "mz_text_keeper";
constexpr const char* kCutTip = "mz_cut_tip";  // the tool tip was set for a cut text
constexpr int kSmallestDesignedPixels = 8;

QStyleOptionButton button_option(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.features = QStyleOptionButton::None;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->menu() != nullptr)
        option.features |= QStyleOptionButton::HasMenu;
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    if (button->isChecked())
        option.state |= QStyle::State_On;
    if (!button->isFlat() && !button->isDown())
        option.state |= QStyle::State_Raised;
    return option;
}

// The part of the widget's box that shows: inside its parent.
// The property that holds a parent's text area, as fractions of the parent's size.
constexpr const char* kTextAreaProperty = "mz_text_area";

QRect visible_box(const QWidget* widget) {
    QRect box = widget->rect();
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr || widget->isWindow())
        return box;
    box &= QRect(-widget->pos(), parent->size());
    if (const QVariant area = parent->property(kTextAreaProperty); area.isValid()) {
        const QRectF part = area.toRectF();
        const QRectF size(QPointF(0, 0), QSizeF(parent->size()));
        const QRect readable(
            QPoint(static_cast<int>(std::ceil(part.left() * size.width())),
                   static_cast<int>(std::ceil(part.top() * size.height()))),
            QPoint(static_cast<int>(std::floor(part.right() * size.width())) - 1,
                   static_cast<int>(std::floor(part.bottom() * size.height())) - 1));
        box &= readable.translated(-widget->pos());
    }
    return box;
}

// The room a label's or a button's text has, and whether it breaks into lines.
QRect text_room(const QWidget* widget, bool& wraps) {
    wraps = false;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        wraps = label->wordWrap();
        const int margin = label->margin();
        const QRect contents = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        QRect room = visible_box(widget).intersected(contents);
        // Blanks at the start of a left-aligned line draw nothing: they may lie outside
        // the part of the box that shows (a ladder's rung caption over its card's frame),
        // so long as the ink after them does not.
        if (!wraps && (label->alignment() & Qt::AlignLeft) != 0 && !room.isEmpty() &&
            room.left() > contents.left()) {
            const QString text = label->text();
            qsizetype blanks = 0;
            while (blanks < text.size() && text[blanks] == u' ')
                ++blanks;
            const int lead = QFontMetrics(label->font()).horizontalAdvance(text.left(blanks));
            if (contents.left() + lead >= room.left())
                room.setLeft(contents.left());
        }
        // A centred text spreads both ways from the middle of the label: only as far
        // as the nearer visible edge on both sides.
        if ((label->alignment() & Qt::AlignHCenter) != 0 && !room.isEmpty()) {
            const int middle2 = contents.left() + contents.right();  // twice the middle
            const int half2 = std::min(middle2 - 2 * room.left(), 2 * room.right() - middle2);
            room.setLeft((middle2 - half2 + 1) / 2);
            room.setRight((middle2 + half2) / 2);
        }
        return room;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const QStyleOptionButton option = button_option(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return contents.intersected(visible_box(widget));
    }
    return {};
}

QString text_of(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    return {};
}

// A font of the same face at `size` pixels, or points when it is given in points.
QFont sized(const QFont& font, double size) {
    QFont out = font;
    if (font.pixelSize() > 0)
        out.setPixelSize(static_cast<int>(size));
    else
        out.setPointSizeF(size);
    return out;
}

// Draws the text of its widget in a smaller size, or cut, when it does not fit.
class TextKeeper final : public QObject {
  public:
    explicit TextKeeper(QWidget* widget, const QWidget* leader = nullptr)
        : QObject(widget), leader_(leader) {
        setObjectName(kTextKeeper);
        widget->installEventFilter(this);
    }

    // The label whose text this one shadows, or null.
    const QWidget* leader() const { return leader_.data(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const ShownText shown = shown_text(widget);
        const bool cut = !shown.fits;
        // The whole text as the tool tip of a cut one (a tip of the widget's own stays).
        if (cut && widget->toolTip() != shown.text) {
            widget->setToolTip(shown.text);
            widget->setProperty(kCutTip, true);
        } else if (!cut && widget->property(kCutTip).toBool()) {
            widget->setToolTip(QString());
            widget->setProperty(kCutTip, false);
        }
        if (shown.font == widget->font() && !cut)
            return false;  // the widget draws itself as usual
        QString text = shown.text;
        if (cut) {
            text = QFontMetrics(shown.font).elidedText(text, Qt::ElideRight, shown.room.width());
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QStylePainter painter(button);
            QStyleOptionButton option = button_option(button);
            painter.setFont(shown.font);
            option.fontMetrics = QFontMetrics(shown.font);
            option.text = text;
            painter.drawControl(QStyle::CE_PushButton, option);
            return true;
        }
        auto* label = static_cast<QLabel*>(widget);
        QPainter painter(label);
        painter.setFont(shown.font);
        int flags =
            static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        label->style()->drawItemText(&painter, shown.room, flags, label->palette(),
                                     label->isEnabled(), text, label->foregroundRole());
        return true;
    }

  private:
    QPointer<const QWidget> leader_;
};

TextKeeper* keeper_of(const QWidget* widget) {
    return static_cast<TextKeeper*>(
        widget->findChild<QObject*>(QLatin1String(kTextKeeper), Qt::FindDirectChildrenOnly));
}

}  // namespace

bool text_fits(const QFont& font, const QString& text, const QRect& room, bool wraps) {
    if (!wraps)
        return caption_width(font, text) <= room.width();
    const QFontMetrics metrics(font);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, text);
    // The last line needs no leading below it.
    return needed.width() <= room.width() && needed.height() - metrics.leading() <= room.height();
}

int caption_width(const QFont& font, const QString& caption) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (QString line : caption.split(QLatin1Char('\n'))) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (line.isEmpty())
            continue;
        widest = std::max(
            {widest, metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1});
    }
    return widest;
}

int text_room_width(const QWidget* widget) {
    bool wraps = false;
    return text_room(widget, wraps).width();
}

int smallest_readable_pixels(int pixels, double factor) {
    const int floor = static_cast<int>(std::lround(kSmallestDesignedPixels * factor));
    return std::min(pixels, std::max((pixels + 1) / 2, floor));
}

ShownText shown_text(const QWidget* widget) {
    ShownText shown;
    shown.font = widget->font();
    shown.text = text_of(widget);
    const TextKeeper* keeper = keeper_of(widget);
    shown.kept_whole = keeper != nullptr;
    bool wraps = false;
    shown.room = text_room(widget, wraps);
    if (keeper != nullptr && keeper->leader() != nullptr) {
        // A shadow: the size of its caption, its room's edge cutting it where it may.
        const ShownText leader = shown_text(keeper->leader());
        shown.font = leader.font;
        shown.fits = leader.fits;
        return shown;
    }
    if (shown.text.isEmpty() || shown.room.isEmpty()) {
        shown.fits = shown.text.isEmpty();
        return shown;
    }
    shown.fits = text_fits(shown.font, shown.text, shown.room, wraps);
    if (shown.fits || !shown.kept_whole)
        return shown;
    // Text grows about in proportion to its size: start near the answer and step down.
    const QFont& own = widget->font();
    const bool pixels = own.pixelSize() > 0;
    const double full = pixels ? own.pixelSize() : own.pointSizeF();
    const double step = pixels ? 1.0 : 0.5;
    const double factor = scale_of(widget).factor();
    const double smallest =
        pixels ? smallest_readable_pixels(own.pixelSize(), factor)
               : std::min(full, std::max(full / 2, kSmallestDesignedPixels * 0.75 * factor));
    const double guess =
        std::floor(full * shown.room.width() / std::max(1, caption_width(own, shown.text)) / step) *
        step;
    const double first = wraps ? full - step : std::min(full - step, guess + step);
    for (double size = first; size >= smallest; size -= step) {
        const QFont font = sized(own, size);
        if (text_fits(font, shown.text, shown.room, wraps)) {
            shown.font = font;
            shown.fits = true;
            return shown;
        }
    }
    shown.font = sized(own, smallest);
    shown.fits = text_fits(shown.font, shown.text, shown.room, wraps);
    return shown;
}

void keep_text_like(QLabel* shadow, const QLabel* label) {
    delete keeper_of(shadow);
    new TextKeeper(shadow, label);
}

void keep_text_whole(QWidget* widget) {
    if (qobject_cast<QLabel*>(widget) == nullptr && qobject_cast<QPushButton*>(widget) == nullptr)
        return;
    if (widget->findChild<QObject*>(QLatin1String(kTextKeeper), Qt::FindDirectChildrenOnly))
        return;
    new TextKeeper(widget);
}

void set_text_area(QWidget* parent, const QRect& area) {
    const QSizeF size(parent->size());
    parent->setProperty(kTextAreaProperty,
                        QRectF(area.left() / size.width(), area.top() / size.height(),
                               area.width() / size.width(), area.height() / size.height()));
}

QLabel* plain_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QTableView* reading_table(QAbstractItemModel* model, const QString& name,
                          const QString& description, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setAccessibleName(name);
    table->setAccessibleDescription(description);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setSortingEnabled(true);
    return table;
}

QLabel* make_label(QWidget* parent, const QString& caption, const QRect& place,
                   const LabelLook& look) {
    QLabel* label = plain_label(caption, parent);
    label->setFont(look.font);
    label->setAlignment(look.align);
    label->setWordWrap(look.wrap);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    set_label_colours(label, look.text, look.background);
    label->setGeometry(place);
    if (look.auto_size) {
        label->adjustSize();
        // Room for the lean of an italic caption's last letter, too.
        label->resize(std::max(label->width(), caption_width(look.font, caption)), label->height());
        label->move(place.topLeft());
    }
    keep_text_whole(label);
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

namespace {

constexpr const char* kHiddenFromReader = "mz_hidden_from_screen_reader";

// Whether a screen reader has anything to read in `widget`: it is not hidden from it,
// and it is more than an unnamed plain area (a filler) with nothing readable inside.
bool readable(QWidget* widget);

// The children of `widget` that a screen reader reads, in Qt's order.
QList<QWidget*> readable_children(const QWidget* widget) {
    QList<QWidget*> found;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Windows and menus are not children on the screen (as Qt's own tree has it).
        if (w != nullptr && !w->isWindow() && readable(w))
            found.append(w);
    }
    return found;
}

bool readable(QWidget* widget) {
    if (hidden_from_screen_reader(widget))
        return false;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr)
        return false;
    const bool filler = face->role() == QAccessible::Client &&
                        face->text(QAccessible::Name).isEmpty() &&
                        face->text(QAccessible::Description).isEmpty();
    return !filler || !readable_children(widget).isEmpty();
}

// A plain widget (a window, a panel, a card) as a screen reader sees it: as Qt shows
// it, but without the children it has nothing to read in.
class ReadableChildrenAccessible final : public QAccessibleWidget {
  public:
    explicit ReadableChildrenAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return static_cast<int>(readable_children(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = readable_children(widget());
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(
            readable_children(widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
};

QAccessibleInterface* readable_children_factory(const QString& class_name, QObject* object) {
    // Only plain widgets: every other kind has Qt's own accessible interface.
    if (class_name != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType())
        return nullptr;
    return new ReadableChildrenAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void read_only_readable_children() {
    // Installed after Qt's own factories (the application installs them), so it is
    // asked first.
    static const bool installed = [] {
        QAccessible::installFactory(readable_children_factory);
        return true;
    }();
    (void)installed;
}

namespace {

// Keeps a widget's paint events from it while it is not drawn.
class NotDrawn final : public QObject {
  public:
    static constexpr const char* kName = "mz_not_drawn";
    explicit NotDrawn(QWidget* widget) : QObject(widget) {
        setObjectName(kName);
        widget->installEventFilter(this);
    }
    bool drawn = true;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return !drawn && event->type() == QEvent::Paint;
    }
};

NotDrawn* not_drawn_of(const QWidget* widget) {
    return static_cast<NotDrawn*>(
        widget->findChild<QObject*>(QLatin1String(NotDrawn::kName), Qt::FindDirectChildrenOnly));
}

// Runs a step once its window is active.
class ActiveWatcher final : public QObject {
  public:
    ActiveWatcher(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        window->installEventFilter(this);
        QMetaObject::invokeMethod(this, &ActiveWatcher::run_if_active, Qt::QueuedConnection);
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            QMetaObject::invokeMethod(this, &ActiveWatcher::run_if_active, Qt::QueuedConnection);
        return false;
    }

  private:
    void run_if_active() {
        if (done_ || !window_->isActiveWindow())
            return;
        done_ = true;
        window_->removeEventFilter(this);
        then_();
        deleteLater();
    }
    QWidget* window_;
    std::function<void()> then_;
    bool done_ = false;
};

}  // namespace

void hide_from_screen_reader(QWidget* widget) {
    read_only_readable_children();
    widget->setProperty(kHiddenFromReader, true);
}

bool hidden_from_screen_reader(const QWidget* widget) {
    return widget->property(kHiddenFromReader).toBool();
}

void set_drawn(QWidget* widget, bool drawn) {
    NotDrawn* filter = not_drawn_of(widget);
    if (filter == nullptr) {
        if (drawn)
            return;
        filter = new NotDrawn(widget);
    }
    if (filter->drawn != drawn) {
        filter->drawn = drawn;
        widget->update();
    }
}

bool is_drawn(const QWidget* widget) {
    const NotDrawn* filter = not_drawn_of(widget);
    return filter == nullptr || filter->drawn;
}

QString as_spoken(QString caption) {
    static const QRegularExpression marks(QStringLiteral("([!.?])\\1+"));
    return caption.replace(marks, QStringLiteral("\\1"));
}

void when_active(QWidget* window, std::function<void()> then) {
    new ActiveWatcher(window, std::move(then));
}

}  // namespace mz::ui
