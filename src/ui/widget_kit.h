#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace mz::ui {

// The core's UTF-8 text as a QString.
inline QString qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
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

// A label at its designed place and size. A screen reader reads it as a label named by
// the caption it shows at the time, so its name never lags behind its text.
QLabel* make_label(QWidget* parent, const QString& caption, const QRect& place,
                   const LabelLook& look);

// Colours of an existing label (text, and the background or none for transparent).
void set_label_colours(QLabel* label, const QColor& text, std::optional<QColor> background);

// A caption as the player reads it: without the "&" that underlines a menu's or an
// item's mnemonic letter ("&Level" is "Level"); "&&" stands for one "&".
QString without_mnemonic(const QString& caption);

// Makes each of `keys` press `button` (its clicked signal, as a click) when the key
// reaches the button's window unused: the focused control may take it first (a
// focused button takes Enter itself). A hidden or disabled button is not pressed.
void press_on_keys(QPushButton* button, std::initializer_list<Qt::Key> keys);

}  // namespace mz::ui
