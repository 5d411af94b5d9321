// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mz {

// Colours are 0xRRGGBB. kSystemColour stands for the desktop's own colour of the
// control's role (the face of a button or of an opaque status label).
using Rgb = std::uint32_t;
constexpr Rgb kSystemColour = 0xFF000000;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kPurple = 0xFF00FF;
constexpr Rgb kCyan = 0x00FFFF;
constexpr Rgb kDarkPurple = 0xC000C0;
// The purple of the answer squares, a shade darker than pure magenta: their yellow
// numbers (large text) need a contrast of 3 to it, and pure magenta gives 2.9.
constexpr Rgb kAnswerPurple = 0xFB00FB;
// The red of the hint's formula on the cyan board, darkened just enough for the 4.5 its
// 13.5 points need (pure red gives 3.2).
constexpr Rgb kFormulaRed = 0xD10000;
constexpr Rgb kDarkBlue = 0x0000C0;  // the captions of the sign-in, goodbye and summary windows
// The panel colour of a Combat player who is out of the current problem; the buzz
// key of that player is refused while the name panel shows it.
constexpr Rgb kLockedOutGrey = 0xE0E0E0;

enum class ControlKind {
    label,        // text; opaque or transparent
    image,        // a picture (stretched when look().stretch)
    shape,        // a filled rectangle, with an optional border
    outline,      // a rectangle border with nothing inside
    line,         // a straight line; see Control::left()
    picture_box,  // a container with its own background
    button,       // a push button
    text_box,     // read-only multi-line text with a scroll bar
};

// The mouse pointer over a control. For the puzzle squares it is also the
// clickable flag: only a square showing the hand takes an answer.
enum class Pointer { arrow, hand, no_drop, hourglass };

enum class Align { left, centre, right };

// The container a control is placed in; its left and top count from the
// container's top-left corner.
enum class Parent { window, bottle_image, chalk_board, advanced_game_over, status_bar_image };

// The faces the board is drawn in.
enum class Face { arial, times_new_roman, comic_sans_ms, ms_sans_serif };

// How far back a control lies among its siblings, back to front. Controls of one
// layer keep their order of creation; BoardControls::send_to_back can still put a
// control behind all of them while the game runs.
enum class Layer {
    flask,
    chalk_board,  // the chalk board and its SOLUTIONS caption
    // The status bar's texts stay readable while the chalk board's lower edge runs
    // behind the bar at the end of a game.
    status_bar,
    panels,         // the problem panels, and the game-over panel over SOLUTIONS
    square_frames,  // the frames behind the squares
    start_panel,
    start_button,   // the button's picture and its "start" caption
    start_pressed,  // the dark face of the pressed button
    captions,       // "x =", "y =", "=" and whatever sits inside a container
    squares,        // the number squares and the "?" square
    crosses,        // the red crosses on wrong answers
    answer_frames,  // the yellow frames round the hidden value and Combat's answer
    correct,        // the "correct" banner
    texts,          // the instruction line and the hint
    tutorial,       // the first problem's explanation, over the problem
    combat_panels,  // the players' panels and instruction lines, over everything above
    combat_frames,  // the green frame round the player who buzzed in
    buttons,        // Skip Problem
};

// The picture an image or picture-box control shows.
enum class PictureRole {
    none,
    flask,
    flask_piece,  // one of the ten coloured squares, by the control's index
    chalk_board,
    status_bar,
    start_button,
    start_panel,
    cube_frame,    // the frame round the "?" square
    square_frame,  // the dark frame given to the other squares
    red_cross,
    correct,
    happy_face,
    hand_pointer,
};

// What a click on the control means to the game.
enum class ClickRole {
    none,          // a caption that takes no click lets it through to what lies under it
    square,        // puzzle_square[index]: the x and y squares and the answer squares
    combat_panel,  // a Combat player's panel or instruction line
    start_button,
    skip_button,
};

// What a screen reader says for the control.
enum class Speech {
    caption,       // its caption
    x_value,       // "x value 12"
    y_value,       // "y value 40", or "hidden value" for the "?"
    answer,        // "answer 15"
    start_button,  // "start button"
};

// What a control is and looks like; it never changes while the board is open.
struct ControlLook {
    ControlKind kind = ControlKind::label;
    Layer layer = Layer::captions;  // set by the Control's constructor
    Parent parent = Parent::window;
    // A picture box is the container that controls with this parent are placed in.
    Parent holds = Parent::window;
    PictureRole picture = PictureRole::none;
    ClickRole click = ClickRole::none;
    Speech speech = Speech::caption;
    Face face = Face::arial;
    bool bold = false;
    bool italic = false;
    Align align = Align::left;
    bool auto_size = false;  // the label takes the size of its caption
    bool stretch = false;    // the picture is scaled to the control's size
    Rgb border_colour = kBlack;
    int border_width = 0;  // 0: no border; for a line, its pen width
};

// What the game changes while it runs.
struct ControlProps {
    bool visible = false;
    std::string caption{};
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Rgb text_colour = kBlack;
    Rgb back_colour = kSystemColour;  // also the fill of a shape
    bool transparent = false;         // a label that lets its parent show through
    double font_size = 0;             // points; 0 for controls without text
    Pointer pointer = Pointer::arrow;
    bool enabled = true;
    // Stacking among siblings: lower is further back. 0 for every control at
    // creation (their order of creation then decides); BoardControls::send_to_back
    // gives a control a value below every other.
    int stack_order = 0;

    friend bool operator==(const ControlProps&, const ControlProps&) = default;
};

// One control of the board. Every setter that changes a value raises revision(),
// so a view copies a control only when its revision differs from the one it
// copied last.
class Control {
  public:
    Control() = default;
    // Every control is created with its layer, so a new control cannot be stacked by chance.
    Control(Layer layer, ControlLook look, ControlProps props)
        : look_(look), props_(std::move(props)) {
        look_.layer = layer;
    }

    const ControlLook& look() const { return look_; }
    const ControlProps& props() const { return props_; }
    std::uint32_t revision() const { return revision_; }

    bool visible() const { return props_.visible; }
    const std::string& caption() const { return props_.caption; }
    // For a line, left and top are its first end and width and height the offset
    // to its second end (either may be negative).
    int left() const { return props_.left; }
    int top() const { return props_.top; }
    int width() const { return props_.width; }
    int height() const { return props_.height; }
    Rgb text_colour() const { return props_.text_colour; }
    Rgb back_colour() const { return props_.back_colour; }
    bool transparent() const { return props_.transparent; }
    double font_size() const { return props_.font_size; }
    Pointer pointer() const { return props_.pointer; }
    bool enabled() const { return props_.enabled; }
    int stack_order() const { return props_.stack_order; }
    // A puzzle square takes a click exactly when it shows the hand.
    bool clickable() const { return props_.pointer == Pointer::hand; }

    void set_visible(bool visible) { change(props_.visible, visible); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void set_caption(std::string_view caption) {
        if (props_.caption != caption) {
            props_.caption.assign(caption);
            ++revision_;
        }
    }
    void move_to(int left, int top) {
        change(props_.left, left);
        change(props_.top, top);
    }
    void set_text_colour(Rgb colour) { change(props_.text_colour, colour); }
    void set_back_colour(Rgb colour) { change(props_.back_colour, colour); }
    void set_transparent(bool transparent) { change(props_.transparent, transparent); }
    void set_font_size(double points) { change(props_.font_size, points); }
    void set_pointer(Pointer pointer) { change(props_.pointer, pointer); }
    void set_enabled(bool enabled) { change(props_.enabled, enabled); }
    void set_stack_order(int order) { change(props_.stack_order, order); }

    // Makes the revision at least `revision`, so a rebuilt board never repeats a
    // revision a view has already seen.
    void bump_revision_to(std::uint32_t revision) {
        if (revision_ < revision) {
            revision_ = revision;
        }
    }

  private:
    template <class T>
    void change(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            ++revision_;
        }
    }

    ControlLook look_;
    ControlProps props_;
    std::uint32_t revision_ = 1;
};

// A control array indexed as on the board: puzzle_square[0..16], Big_red_X[1..5].
// An index off the array is a fault of the program, in a release build too: it
// throws std::out_of_range rather than touching another control's memory.
template <std::size_t N, int First = 0>
class ControlArray {
  public:
    static constexpr int first = First;
    static constexpr int last = First + static_cast<int>(N) - 1;

    Control& operator[](int index) { return items_[slot(index)]; }
    const Control& operator[](int index) const { return items_[slot(index)]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    static std::size_t slot(int index) {
        if (index < first || index > last) {
            throw std::out_of_range("no control " + std::to_string(index) + " in an array of " +
                                    std::to_string(first) + ".." + std::to_string(last));
        }
        return static_cast<std::size_t>(index - First);
    }

    std::array<Control, N> items_;
};

// The puzzle squares: column k (0..5, left to right) shows its x in
// puzzle_square[k] and its y in puzzle_square[k + 6]; the five answers lie in
// puzzle_square[12..16], left to right, each with its red cross Big_red_X[1..5].
inline constexpr int kColumns = 6;
inline constexpr int kAnswerCount = 5;
inline constexpr int kFirstAnswerSquare = 2 * kColumns;
inline constexpr int kLastAnswerSquare = kFirstAnswerSquare + kAnswerCount - 1;

constexpr int x_square(int column) {
    return column;
}
constexpr int y_square(int column) {
    return column + kColumns;
}
// The answer square in place `place` (0..4) of the purple row.
constexpr int answer_square(int place) {
    return kFirstAnswerSquare + place;
}
constexpr bool is_answer_square(int square) {
    return square >= kFirstAnswerSquare && square <= kLastAnswerSquare;
}
// The place (0..4) of an answer square in the purple row.
constexpr int answer_place(int square) {
    return square - kFirstAnswerSquare;
}
// The index of the red cross over an answer square.
constexpr int cross_of(int square) {
    return answer_place(square) + 1;
}

// Every control of the game board, named as on the board. A new BoardControls is
// the board as created, before its load step moves and captions anything.
struct BoardControls {
    BoardControls();

    // Problem columns: panel k holds x square k and y square k + 6.
    ControlArray<kColumns> xy_back_shape;
    ControlArray<kFirstAnswerSquare + kAnswerCount> puzzle_square;  // see x_square, answer_square
    Control X_label;
    Control Y_label;

    // Answer row.
    Control Q_label;
    Control equal_sign_label;
    Control Q_background_image;
    ControlArray<kFirstAnswerSquare + kAnswerCount> puzzle_square_background;
    Control always_black_background;
    Control puzzle_square_yellow;
    Control puzzle_square_yellow_combat;
    ControlArray<kAnswerCount, 1> Big_red_X;  // Big_red_X[cross_of(square)]
    Control correct_image;

    // Texts.
    Control instruction_label;
    Control formula_label;
    Control initial_instructions_textbox;

    // Start button.
    Control start_background_panel;
    Control start_label;
    Control start_image;
    Control start_dark;

    // Flask.
    Control bottle_image;
    Control bottle_Line1;
    Control bottle_Line2;
    Control bottle_Line3;
    Control bottle_shape1;
    ControlArray<10> initial_square;

    // Chalk board.
    Control chalk_board;
    Control solutions_label;
    Control advanced_game_over;
    Control advanced_well_done_label;
    Control happy_face;
    Control advanced_game_over_label;

    // Status bar.
    Control status_bar_image;
    Control game_level_label;
    Control Problem_number_label;
    Control average_score_label;
    Control time_bonus;
    Control score_label;
    Control total_game_score_label;

    // Combat.
    Control q_player_label;
    Control p_player_label;
    Control q_player_score_label;
    Control p_player_score_label;
    Control q_combat_instructions_label;
    Control p_combat_instructions_label;
    Control q_player_border_shape;
    Control p_player_border_shape;
    Control skip_problem_command;

    // The hidden picture of the hand pointer.
    Control hand_icon_image;

    // Puts `control` behind every other control.
    void send_to_back(Control& control) { control.set_stack_order(--back_order_); }

    // Back to the board as created; every revision moves past all earlier ones.
    void reset_to_creation();

    // Calls f(name, index, control) for every control, containers before what
    // they contain; index is -1 for a control that is not part of an array.
    template <class F>
    void for_each_control(F&& f) {
        visit(*this, f);
    }
    template <class F>
    void for_each_control(F&& f) const {
        visit(*this, f);
    }

  private:
    template <class Self, class F>
    static void visit(Self& c, F& f);

    int back_order_ = 0;
};

template <class Self, class F>
void BoardControls::visit(Self& c, F& f) {
    auto one = [&f](std::string_view name, auto& control) { f(name, -1, control); };
    auto many = [&f](std::string_view name, auto& array) {
        int index = array.first;
        for (auto& control : array) {
            f(name, index++, control);
        }
    };
    one("status_bar_image", c.status_bar_image);
    one("bottle_image", c.bottle_image);
    one("chalk_board", c.chalk_board);
    one("advanced_game_over", c.advanced_game_over);
    many("xy_back_shape", c.xy_back_shape);
    many("puzzle_square", c.puzzle_square);
    one("X_label", c.X_label);
    one("Y_label", c.Y_label);
    one("Q_label", c.Q_label);
    one("equal_sign_label", c.equal_sign_label);
    one("Q_background_image", c.Q_background_image);
    many("puzzle_square_background", c.puzzle_square_background);
    one("always_black_background", c.always_black_background);
    one("puzzle_square_yellow", c.puzzle_square_yellow);
    one("puzzle_square_yellow_combat", c.puzzle_square_yellow_combat);
    many("Big_red_X", c.Big_red_X);
    one("correct_image", c.correct_image);
    one("instruction_label", c.instruction_label);
    one("formula_label", c.formula_label);
    one("initial_instructions_textbox", c.initial_instructions_textbox);
    one("start_background_panel", c.start_background_panel);
    one("start_label", c.start_label);
    one("start_image", c.start_image);
    one("start_dark", c.start_dark);
    one("bottle_Line1", c.bottle_Line1);
    one("bottle_Line2", c.bottle_Line2);
    one("bottle_Line3", c.bottle_Line3);
    one("bottle_shape1", c.bottle_shape1);
    many("initial_square", c.initial_square);
    one("solutions_label", c.solutions_label);
    one("advanced_well_done_label", c.advanced_well_done_label);
    one("happy_face", c.happy_face);
    one("advanced_game_over_label", c.advanced_game_over_label);
    one("game_level_label", c.game_level_label);
    one("Problem_number_label", c.Problem_number_label);
    one("average_score_label", c.average_score_label);
    one("time_bonus", c.time_bonus);
    one("score_label", c.score_label);
    one("total_game_score_label", c.total_game_score_label);
    one("q_player_label", c.q_player_label);
    one("p_player_label", c.p_player_label);
    one("q_player_score_label", c.q_player_score_label);
    one("p_player_score_label", c.p_player_score_label);
    one("q_combat_instructions_label", c.q_combat_instructions_label);
    one("p_combat_instructions_label", c.p_combat_instructions_label);
    one("q_player_border_shape", c.q_player_border_shape);
    one("p_player_border_shape", c.p_player_border_shape);
    one("skip_problem_command", c.skip_problem_command);
    one("hand_icon_image", c.hand_icon_image);
}

// The board window itself and its two clocks.
struct BoardWindow {
    std::string caption = "Math Zentrix";
    int client_width = 632;
    int client_height = 404;
    Rgb back_colour = kCyan;
    // Centred across the screen and lifted this far above its vertical centre.
    int lift_above_centre_twips = 200;
    // Raised by every load step: the view places the window again when it changes.
    std::uint32_t placement_serial = 0;
    Pointer pointer = Pointer::arrow;
    // Keys reach the board before the focused control (Combat only): the view then
    // offers every key press to the model first.
    bool key_preview = false;
    int timer1_interval_ms = 100;
    int timer2_interval_ms = 100;
    // Raised whenever skip_problem_command should take the keyboard focus; the view
    // gives it the focus after copying the controls (the button is shown by then).
    std::uint32_t skip_focus_serial = 0;
};

}  // namespace mz
