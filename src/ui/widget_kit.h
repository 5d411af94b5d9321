// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

class QAbstractItemModel;
class QTableView;
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/translate.h"

namespace mz::ui {

// The core's UTF-8 text as a QString.
inline QString qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A text of the shell in the player's language (see common/translate.h), as a QString.
// (Inside a QObject, Qt's own tr() would hide the core's: the shell uses these.)
inline QString qtr(const char* english) {
    return qstring(tr(english));
}
inline QString qtrc(const char* context, const char* english) {
    return qstring(trc(context, english));
}
inline QString qtrn(const char* singular, const char* plural, unsigned long count) {
    return qstring(trn(singular, plural, count));
}

// 0xRRGGBB as a QColor.
inline QColor rgb(std::uint32_t value) {
    return QColor(static_cast<int>((value >> 16U) & 0xFFU), static_cast<int>((value >> 8U) & 0xFFU),
                  static_cast<int>(value & 0xFFU));
}

// Top-level windows of the game: a title, a system menu, a minimise box and a
// close box, no maximise box.
Qt::WindowFlags game_window_flags();

// Gives the window a fixed client area of the designed size and a flat background colour.
void set_client_area(QWidget* window, int width, int height, std::optional<QColor> background);

// Twips, the layout unit of window positions: 15 to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
// The splash, the board and the summary sit this far above the centre of the screen.
constexpr int kLiftedTwips = 200;

// Centres the window on its screen, raised by `lift_twips` above the vertical centre.
// The window is placed by its outer size: its client area as it is now (give it its
// size first) and the frame the window manager draws round it. The frame is known
// once a window is on screen; until then the frame of the last window seen stands in
// for it, and a window placed before its frame was known is placed again once it is
// shown (only then: a window the player has moved stays where it is).
void place_window(QWidget* window, int lift_twips);

// Moves `window` so that it lies centred over `over` (another of the program's
// windows), inside the free area of that window's screen.
void place_over(QWidget* window, const QWidget* over);

// Gives `box` (a message box, a question) the size of type of the window it opens
// over, so a zoomed board's questions are as large as the board.
void zoom_like_parent(QWidget* box, const QWidget* parent);

// Draws the menus of `bar` (the bar and every menu that drops from it) in the
// application's type made `factor` times larger.
void scale_menus(QWidget* bar, double factor);

// What the window manager's frame adds on each side of a top-level window: measured
// when the window is on screen, else the frame of the last window seen (none at first).
QMargins window_frame(const QWidget* window);

// How a caption is laid out inside its label.
struct LabelLook {
    QFont font;
    QColor text = Qt::black;
    std::optional<QColor> background;  // none: transparent, only the text is drawn
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    bool auto_size = false;  // take the caption's size, keeping the left and top edges
};

// A label that shows its text as it is: every label of the game is one. Its text may
// hold a player's name or the score file's name, which any pupil can choose, and a
// label in Qt's automatic text format would draw "<h1>HACKED</h1>" as a big heading.
QLabel* plain_label(const QString& text, QWidget* parent);

// A table of rows to read, not to edit, as the teacher's and the player's windows show
// them: whole rows chosen one at a time, sortable by its headers, rows the same height
// (so 100,000 rows are laid out without measuring any), no row numbers. The arrow keys
// move from cell to cell; Tab and Shift+Tab leave it for the next and the previous
// control, as everywhere else. Named for a screen reader by `name` and `description`.
QTableView* reading_table(QAbstractItemModel* model, const QString& name,
                          const QString& description, QWidget* parent);

// A label at its designed place and size (a plain_label). A screen reader reads it as a label named
// by the caption it shows at the time, so its name never lags behind its text. Its whole text stays
// in its box (see keep_text_whole).
QLabel* make_label(QWidget* parent, const QString& caption, const QRect& place,
                   const LabelLook& look);

// The width of the caption's ink, trailing blanks left out (they show nothing); of its
// widest line when it has several.
int caption_width(const QFont& font, const QString& caption);

// Whether `text` in `font` fits `room`: on one line in its width, or, when it `wraps`,
// broken between its words into as many lines as the room's height holds.
bool text_fits(const QFont& font, const QString& text, const QRect& room, bool wraps);

// The width a label's or a button's text has: the part of its box inside its parent,
// and for a centred text as far from the middle as the nearer edge allows.
int text_room_width(const QWidget* widget);

// The smallest size, in pixels, that a text of `pixels` is drawn in to fit its box on
// a window drawn at `factor`: half its size, but never below 8 designed pixels (nor
// above the size itself).
int smallest_readable_pixels(int pixels, double factor);

// Where on `parent` (at its present size, before any zoom) a text can be read: a
// card drawn with a frame round its face reads only on the face. Its labels' texts
// keep inside it (see keep_text_whole), at every zoom.
void set_text_area(QWidget* parent, const QRect& area);

// Keeps the whole text of a label or a push button in its box (the part of it inside
// its parent, and inside the parent's text area if it has one), whatever the language
// makes of it: a text too long for the box is drawn in the largest smaller size of the
// same face that fits, down to the smallest readable size; only a text that does not
// fit even then is cut, with "…", and then its whole text is the widget's tool tip.
// The widget keeps the font it was given, so zooming the window still scales it as
// designed. Any other widget is left as it is.
void keep_text_whole(QWidget* widget);

// Draws the shadow of a caption (a copy of `label` a pixel or two off it) in the size
// `label` is drawn in, so the two stay one over the other; the shadow's own edges may
// cut its last pixels.
void keep_text_like(QLabel* shadow, const QLabel* label);

// What a widget's text looks like on the screen: the font it is drawn in (the widget's
// own while its text fits), the room it has (its box inside its parent, less the
// button's frame), whether the text fits that room in that font, and whether
// keep_text_whole looks after the widget.
struct ShownText {
    QString text;
    QFont font;
    QRect room;
    bool fits = true;
    bool kept_whole = false;
};
ShownText shown_text(const QWidget* widget);

// Colours of an existing label (text, and the background or none for transparent).
void set_label_colours(QLabel* label, const QColor& text, std::optional<QColor> background);

// A caption as the player reads it: without the "&" that underlines a menu's or an
// item's mnemonic letter ("&Level" is "Level"); "&&" stands for one "&".
QString without_mnemonic(const QString& caption);

// From now on a plain widget (a window, a panel, a card) shows a screen reader only the
// children it can read something in: neither those hidden from it (below) nor unnamed
// areas that hold nothing readable (a picture, a rule, an empty panel). Call it after
// the application is made and before the window it is for makes its first widget;
// hide_from_screen_reader calls it.
void read_only_readable_children();

// Keeps `widget` out of what a screen reader reads: a caption's shadow, a picture, a
// coloured rule. It stays on the screen as it is; the screen reader finds it neither
// among its parent's children nor anywhere else.
void hide_from_screen_reader(QWidget* widget);
// Whether hide_from_screen_reader was called for `widget`.
bool hidden_from_screen_reader(const QWidget* widget);

// Draws or stops drawing what `widget` shows without hiding or showing the widget, so
// a caption that blinks does not come and go (nor tell a screen reader so) at every
// blink. A widget starts drawn.
void set_drawn(QWidget* widget, bool drawn);
// Whether `widget` draws what it shows (see set_drawn).
bool is_drawn(const QWidget* widget);

// Runs `then` once, as soon as `window` is the active window (from the event loop,
// when it already is): a screen reader presents a window when it becomes active, and
// news told before then is lost behind it.
void when_active(QWidget* window, std::function<void()> then);

// A caption as a screen reader should speak it: a run of one mark ("!!!!", "...") is
// one mark, not a mark named four times.
QString as_spoken(QString caption);

// Makes each of `keys` press `button` (its clicked signal, as a click) when the key
// reaches the button's window unused: the focused control may take it first (a
// focused button takes Enter itself). A hidden or disabled button is not pressed.
void press_on_keys(QPushButton* button, std::initializer_list<Qt::Key> keys);

}  // namespace mz::ui
