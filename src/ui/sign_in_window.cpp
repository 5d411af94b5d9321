// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sign_in_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <string>
#include <string_view>
#include <vector>

#include "common/isolated_name.h"
#include "players/name_text.h"
#include "players/sign_in.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {

namespace {

// A list entry keeps the whole name, byte for byte as the roster holds it, in
// this role; its text may be cut to fit the list.
constexpr int kWholeNameRole = Qt::UserRole;

// At most this much of a name is ever laid out: far wider than the list, and a
// megabyte-long name (from a damaged or hand-made file) costs no more to show
// than a short one.
constexpr std::size_t kLongestShownBytes = 1024;

// The width the list has for an entry's text: inside its frame, beside a
// vertical scroll bar (there is one as soon as the list is full), and within
// the margins the style keeps around an entry's text.
int text_width(const QListWidget* list) {
    const QStyle* style = list->style();
    const int text_margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return list->contentsRect().width() -
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) - 2 * text_margin;
}

// The text between the isolates of isolated_name.
QString isolated(const QString& text) {
    return QChar(0x2068) + text + QChar(0x2069);
}

// The names in the list, each cut with "…" where it is wider than the list.
void show_names(QListWidget* list, const std::vector<std::string>& names) {
    list->clear();
    const QFontMetrics metrics(list->font());
    const int width = text_width(list);
    for (const std::string& name : names) {
        std::size_t shown = name.size();
        if (shown > kLongestShownBytes) {
            shown = kLongestShownBytes;
            while (shown > 0 && (static_cast<unsigned char>(name[shown]) & 0xC0U) == 0x80U)
                --shown;  // back to the start of a character
        }
        QString start = QString::fromUtf8(name.data(), static_cast<qsizetype>(shown));
        QString text = metrics.elidedText(start, Qt::ElideRight, width);
        if (shown < name.size() && text == start)
            text += QChar(0x2026);  // a name that goes on always says so
        const bool cut = text != start;
        // A name that could turn the text round is shown isolated (isolated_name),
        // cut or whole.
        if (needs_isolation(std::string_view(name.data(), shown))) {
            text = isolated(text);
            if (cut)
                start = isolated(start);
        }
        auto* item = new QListWidgetItem(text, list);
        item->setData(kWholeNameRole, QByteArray::fromStdString(name));
        if (cut)
            item->setData(Qt::AccessibleTextRole, start);
    }
}

// How much of a name's start is compared with a typed letter: enough for any letter's
// folded form, and a megabyte-long name costs no more than a short one.
constexpr std::size_t kComparedStartBytes = 64;

// The start of a UTF-8 name, cut back to a whole character.
std::string_view name_start(std::string_view name) {
    if (name.size() <= kComparedStartBytes)
        return name;
    std::size_t cut = kComparedStartBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0U) == 0x80U)
        --cut;
    return name.substr(0, cut);
}

// The first entry of the list whose whole name starts with `typed`, capitals or small
// letters alike (Unicode case folding: "é" finds "Élodie", "s" finds "ßa"), or null.
QListWidgetItem* first_starting_with(const QListWidget* list, const QString& typed) {
    const std::string key = name_match_key(typed.toStdString());
    if (key.empty())
        return nullptr;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const QByteArray whole = item->data(kWholeNameRole).toByteArray();
        const std::string start = name_match_key(name_start(
            std::string_view(whole.constData(), static_cast<std::size_t>(whole.size()))));
        if (start.compare(0, key.size(), key) == 0)
            return item;
    }
    return nullptr;
}

// A key identified by where it is on the keyboard when the window system says so,
// else by what it means.
quint64 key_identity(const QKeyEvent& key) {
    return key.nativeScanCode() != 0 ? (quint64{1} << 32U) | key.nativeScanCode()
                                     : static_cast<quint64>(static_cast<unsigned>(key.key()));
}

}  // namespace

SignInWindow::SignInWindow(Shell& shell) : GameWindow(shell, Window::sign_in) {
    setObjectName("name_form");
    // Its pictures and empty panels are no more than decoration to a screen reader.
    read_only_readable_children();
    set_client_area(this, 632, 444, rgb(kCyan));

    const LabelLook heading{game_font(Face::arial, 18, true, true), rgb(kDarkBlue), std::nullopt,
                            Qt::AlignLeft | Qt::AlignTop,           false,          true};
    make_label(this, qtr("Welcome to Math Zentrix"), QRect(32, 28, 300, 28), heading);
    make_picture(this, art::Role::smiling_face, QRect(421, 26, 32, 32));
    make_label(this, qtr("Please Sign In"), QRect(32, 67, 200, 28), heading);

    const QFont times = game_font(Face::times_new_roman, 12);
    const LabelLook text{times, Qt::black, std::nullopt, Qt::AlignLeft | Qt::AlignTop, true, false};
    QLabel* first_time = make_label(
        this, qtr("First time players, please type your name.  When you're done, click OK."),
        QRect(30, 107, 258, 38), text);
    // Two lines in English; a longer language takes the room up to the name box and
    // down to the next paragraph rather than a smaller size.
    if (const ShownText shown = shown_text(first_time);
        !shown.fits || shown.font != first_time->font())
        first_time->setGeometry(30, 107, 306, 76);
    // Too wide for one line of its box at the designed size: "list." goes onto a second
    // line, as in the paragraph above (the box is as tall as two lines need).
    other_players_label_ =
        make_label(this, qtr("Otherwise, please select your name from the list."),
                   QRect(29, 188, 296, 38), text);

    player_name_textbox_ = new QLineEdit(this);
    player_name_textbox_->setObjectName("player_name_textbox");
    player_name_textbox_->setAccessibleName(qtr("player name"));
    // A screen reader says what to do as the box takes the focus, the window open.
    player_name_textbox_->setAccessibleDescription(first_time->text().simplified());
    player_name_textbox_->setFont(times);
    player_name_textbox_->setGeometry(344, 112, 200, 28);

    ok_button_ = new QPushButton(qtr("OK"), this);
    ok_button_->setObjectName("ok_button");
    ok_button_->setAccessibleName(qtr("OK"));
    ok_button_->setGeometry(561, 112, 49, 28);
    ok_button_->setCursor(hand_cursor(this));
    ok_button_->setEnabled(false);
    ok_button_->setAutoDefault(false);

    player_name_list_ = new QListWidget(this);
    player_name_list_->setObjectName("player_name_list");
    player_name_list_->setAccessibleName(qtr("known players"));
    player_name_list_->setAccessibleDescription(other_players_label_->text());
    player_name_list_->setFont(times);
    player_name_list_->setGeometry(345, 190, 200, 213);
    player_name_list_->installEventFilter(this);

    exit_command_ = new QPushButton(qtr("Exit"), this);
    exit_command_->setObjectName("exit_command");
    exit_command_->setAccessibleName(qtr("Exit"));
    exit_command_->setGeometry(562, 413, 49, 25);
    exit_command_->setCursor(hand_cursor(this));
    exit_command_->setAutoDefault(false);

    // Any change of the text enables OK, even one that leaves the box empty.
    connect(player_name_textbox_, &QLineEdit::textEdited, this,
            [this] { ok_button_->setEnabled(true); });
    connect(player_name_textbox_, &QLineEdit::returnPressed, this,
            &SignInWindow::accept_typed_name);
    connect(ok_button_, &QPushButton::clicked, this, &SignInWindow::accept_typed_name);
    connect(player_name_list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { accept_listed_name(); });
    connect(exit_command_, &QPushButton::clicked, this, [this] {
        stop_waiting_for_roster();
        shell_.flow().exit_command(Window::sign_in);
    });

    setTabOrder(player_name_textbox_, ok_button_);
    setTabOrder(ok_button_, player_name_list_);
    setTabOrder(player_name_list_, exit_command_);
    player_name_textbox_->setFocus();
    apply_scale(this, opening_factor(this, size()));
    fill_name_list();  // names cut to the list's width at the size it is drawn at
    place(0);
}

void SignInWindow::fill_name_list() {
    show_names(player_name_list_, roster_in_list_order(shell_.state().roster_names));
}

void SignInWindow::roster_arrived() {
    fill_name_list();
    if (ok_waits_for_roster_) {
        stop_waiting_for_roster();
        accept_typed_name();
    }
}

void SignInWindow::stop_waiting_for_roster() {
    ok_waits_for_roster_ = false;
    player_name_textbox_->setReadOnly(false);
    unsetCursor();
}

void SignInWindow::accept_typed_name() {
    if (!shell_.roster_arrived()) {
        // A new name must not clash with a listed one, so OK waits for the roster (read
        // beside the splash, normally long before anyone has typed) and then goes on by
        // itself; the name box holds still meanwhile so the name checked is the one sent.
        ok_waits_for_roster_ = true;
        player_name_textbox_->setReadOnly(true);
        setCursor(Qt::WaitCursor);
        return;
    }
    const std::string typed = player_name_textbox_->text().toStdString();
    // A returning pupil may type their name instead of picking it.
    if (const std::optional<std::string> listed = listed_player_typed(shell_.state(), typed)) {
        sign_in_listed_player(*listed);
        return;
    }
    if (const auto refusal = check_new_name(shell_.state(), typed)) {
        shell_.dialogs().warning(this, QString::fromStdString(refusal->title),
                                 QString::fromStdString(refusal->text));
        // The typed text stays; OK waits for the next change.
        ok_button_->setEnabled(false);
        player_name_textbox_->setFocus();
        return;
    }
    shell_.flow().sign_in_accepted();
    sign_in_new_player(shell_.state(), typed);
    shell_.flow().signed_in();
}

void SignInWindow::accept_listed_name() {
    const QListWidgetItem* item = player_name_list_->currentItem();
    if (item == nullptr || !item->isSelected())
        return;
    sign_in_listed_player(item->data(kWholeNameRole).toByteArray().toStdString());
}

void SignInWindow::sign_in_listed_player(const std::string& name) {
    shell_.flow().sign_in_accepted();
    FileGameRecords records(shell_.state().data_file_path);
    const FileResult read = sign_in_returning_player(shell_.state(), records, name);
    if (!read) {
        // The player still plays, with the start-up settings instead of the last game's.
        // TRANSLATORS: {file} is the score file's name, {reason} why it could not be read.
        shell_.dialogs().warning(
            this, QStringLiteral("Math Zentrix"),
            qstring(fill(mz::tr("Your last game's settings could not be read from \"{file}\" "
                                "({reason})."),
                         {{"file", shell_.state().data_file_path}, {"reason", read.reason}})));
    }
    shell_.flow().signed_in();
}

bool SignInWindow::list_key(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // The framed name is picked as a double click picks it, selected or not yet.
        if (QListWidgetItem* item = player_name_list_->currentItem())
            item->setSelected(true);
        accept_listed_name();
        return true;
    }
    const QString text = key.text();
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0 ||
        text.isEmpty() || !text.front().isPrint() || text.front().isSpace())
        return false;  // Space selects, arrows move, as in any list
    if (QListWidgetItem* item = first_starting_with(player_name_list_, text)) {
        player_name_list_->setCurrentItem(item);
        player_name_list_->scrollToItem(item);
    }
    return true;  // a letter no name starts with leaves the frame where it is
}

// Keys typed during the splash, or the splash's own key held down, must not run on
// into the name box. The splash hands over on a key press, and the sign-in window is
// Qt's focus window before the player can see it: key presses still on their way
// (sent to the new window as it is mapped, before it is painted) are then delivered to
// the name box, the window's focus widget, and an Enter among them signs in whatever
// came before it. So the window takes keys only from the moment it is exposed and
// active, in the order the window system reports them; and a key held down from before
// then does not repeat into it. A held key repeats either as presses marked as repeats
// or, where the X server cannot say so (Xvfb), as a release and a press at the same
// moment.
bool SignInWindow::key_gate(const QKeyEvent& key) {
    const quint64 identity = key_identity(key);
    if (key.type() == QEvent::KeyRelease) {
        released_at_.insert(identity, key.timestamp());
        return !keys_open_;
    }
    if (!keys_open_)
        return true;
    const auto released = released_at_.constFind(identity);
    const bool repeat =
        key.isAutoRepeat() || (released != released_at_.cend() && *released == key.timestamp());
    if (!repeat)
        pressed_.insert(identity);
    return !pressed_.contains(identity);
}

void SignInWindow::open_keys_when_shown() {
    if (keys_open_ || !isActiveWindow() || windowHandle() == nullptr ||
        !windowHandle()->isExposed())
        return;
    keys_open_ = true;
}

void SignInWindow::showEvent(QShowEvent* event) {
    GameWindow::showEvent(event);
    // Keys from the keyboard come to the window's QWindow first, before any control.
    if (!watching_window_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        watching_window_ = true;
    }
    open_keys_when_shown();
}

void SignInWindow::changeEvent(QEvent* event) {
    GameWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        open_keys_when_shown();
}

bool SignInWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == windowHandle()) {
        if (type == QEvent::Expose)
            open_keys_when_shown();
        else if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            return key_gate(*static_cast<QKeyEvent*>(event));
    } else if (watched == player_name_list_ && type == QEvent::KeyPress) {
        return list_key(*static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool SignInWindow::may_close() {
    stop_waiting_for_roster();
    return GameWindow::may_close();
}

}  // namespace mz::ui
