// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_controls.h"

#include <algorithm>

#include "board/board_texts.h"

namespace mz {
namespace {

// Squares and their "x =", "y =" and "=" captions share this size, so the captions line up with
// the numbers beside them.
constexpr double kSquareFont = 14.25;
// The status bar's captions and the instruction line above the columns share this size.
constexpr double kStatusFont = 9.75;

// The squares share one look; only their colours, caption and place differ.
Control square(int left, int top, std::string_view caption, Rgb back, Rgb text,
               Speech speech = Speech::caption, ClickRole click = ClickRole::square) {
    // Every square starts with the no-drop pointer; for the answer squares,
    // set_answer_squares_clickable switches between this and the hand, and only the hand means the
    // square takes clicks. The speech role tells the reader whether the square is read as an x, a
    // y, an answer or its plain caption.
    return Control(Layer::squares,
                   {.kind = ControlKind::label,
                    .click = click,
                    .speech = speech,
                    .bold = true,
                    .align = Align::centre},
                   {.caption = std::string(caption),
                    .left = left,
                    .top = top,
                    .width = 35,
                    .height = 23,
                    .text_colour = text,
                    .back_colour = back,
                    .font_size = kSquareFont,
                    .pointer = Pointer::no_drop});
}

// The frame drawn around a square.
Control square_frame(PictureRole picture, int left, int top) {
    // A frame is 45 by 29, ten pixels wider and six taller than the 35 by 23 square it surrounds,
    // and its picture is stretched to that size.
    return Control(Layer::square_frames,
                   {.kind = ControlKind::image, .picture = picture, .stretch = true},
                   {.left = left, .top = top, .width = 45, .height = 29});
}

// A status caption is a child of the status bar, so `left` and the fixed top of 3 are measured
// inside the bar, not the window.
Control status_label(int left, int width, int height, std::string_view caption, bool visible) {
    return Control(Layer::captions,
                   {.kind = ControlKind::label, .parent = Parent::status_bar_image, .bold = true},
                   {.visible = visible,
                    .caption = std::string(caption),
                    .left = left,
                    .top = 3,
                    .width = width,
                    .height = height,
                    .font_size = kStatusFont});
}

// Name and score panels share width 144, yellow on black, and take clicks as combat panels; only
// the height and font differ between the two kinds.
Control player_panel(int left, int top, int height, std::string_view caption, double font) {
    return Control(Layer::combat_panels,
                   {.kind = ControlKind::label,
                    .click = ClickRole::combat_panel,
                    .bold = true,
                    .align = Align::centre},
                   {.caption = std::string(caption),
                    .left = left,
                    .top = top,
                    .width = 144,
                    .height = height,
                    .text_colour = kYellow,
                    .back_colour = kBlack,
                    .font_size = font,
                    .pointer = Pointer::no_drop});
}

// An instruction line keeps a fixed height of 19 and font 12; it is auto-sized, so the given width
// is only where it starts.
Control combat_instructions(int left, int top, int width, std::string_view caption) {
    return Control(Layer::combat_panels,
                   {.kind = ControlKind::label,
                    .click = ClickRole::combat_panel,
                    .bold = true,
                    .align = Align::centre,
                    .auto_size = true},
                   {.caption = std::string(caption),
                    .left = left,
                    .top = top,
                    .width = width,
                    .height = 19,
                    .text_colour = kYellow,
                    .back_colour = kBlack,
                    .font_size = 12,
                    .pointer = Pointer::no_drop});
}

// A border's 144 by 97 is exactly the size of a player's name panel, and it is placed at the same
// corner, so the green outline frames that panel.
Control player_border(int left, int top) {
    return Control(Layer::combat_frames,
                   {.kind = ControlKind::outline, .border_colour = kGreen, .border_width = 10},
                   {.left = left, .top = top, .width = 144, .height = 97});
}

// A line keeps its start as left/top and its end as an offset, which may be negative: from (107,
// 188) to (228, 48) gives width 121 and height -140, a line rising to the right. Coordinates are
// inside the flask picture.
Control bottle_line(int x1, int y1, int x2, int y2, int pen) {
    return Control(Layer::captions,
                   {.kind = ControlKind::line,
                    .parent = Parent::bottle_image,
                    .border_colour = kWhite,
                    .border_width = pen},
                   {.visible = true, .left = x1, .top = y1, .width = x2 - x1, .height = y2 - y1});
}

// Chalk writing is transparent, centred and auto-sized in Comic Sans MS, so the picture it sits on
// shows through around the letters.
Control chalk_text(Layer layer, Parent parent, int left, int top, int width, int height,
                   std::string_view caption, Rgb text, double font, bool italic) {
    return Control(layer,
                   {.kind = ControlKind::label,
                    .parent = parent,
                    .face = Face::comic_sans_ms,
                    .italic = italic,
                    .align = Align::centre,
                    .auto_size = true},
                   {.visible = true,
                    .caption = std::string(caption),
                    .left = left,
                    .top = top,
                    .width = width,
                    .height = height,
                    .text_colour = text,
                    .transparent = true,
                    .font_size = font});
}

}  // namespace

// Everything built here is the board as first created; reset_to_creation rebuilds the board from
// this constructor, so a control's look on a new visit is whatever this sets.
BoardControls::BoardControls() {
    // Problem columns: six yellow panels 70 pixels apart, the x square above the y
    // square. The squares are created a few pixels off their panels; the load
    // step lines them up on their panels.
    constexpr std::array<int, 6> panel_left = {145, 215, 285, 355, 425, 495};
    // Each square sits 9 to 14 pixels right of its panel's left edge: column 0 has its panel at
    // 145 and its x square at 156, column 3 has 355 and 363.
    constexpr std::array<int, 6> x_left = {156, 229, 298, 363, 438, 506};
    constexpr std::array<int, 6> x_top = {37, 38, 37, 38, 37, 38};
    constexpr std::array<int, 6> y_left = {155, 229, 296, 363, 439, 507};
    constexpr std::array<int, 6> y_top = {86, 85, 87, 87, 86, 87};
    // Squares 0 to 5 are the x row and 6 to 11 the y row, so a column's y square is its x square's
    // index plus 6.
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Each panel runs from top 27 to 119, enough to hold its x square (from 37) and its y
        // square (down to 86 + 23 = 109).
        xy_back_shape[k] = Control(
            Layer::panels, {.kind = ControlKind::shape, .border_colour = kBlack, .border_width = 2},
            {.left = panel_left[i], .top = 27, .width = 63, .height = 92, .back_colour = kYellow});
        // Index 11, the last y square, is created showing "?" rather than a number.
        puzzle_square[k] = square(x_left[i], x_top[i], "122", kGreen, kBlue, Speech::x_value);
        puzzle_square[k + 6] =
            square(y_left[i], y_top[i], k == 5 ? "?" : "100", kRed, kBlack, Speech::y_value);
    }
    // The answer row sits at top 136 as squares 12 to 16, in the purple of the answers.
    constexpr std::array<int, 5> answer_left = {159, 224, 291, 357, 427};
    for (int k = 0; k < 5; ++k) {
        puzzle_square[12 + k] = square(answer_left[static_cast<std::size_t>(k)], 136, "199",
                                       kAnswerPurple, kYellow, Speech::answer);
    }
    // Right-aligned in 74..141, the caption ends just before the first panel at 145.
    X_label =
        Control(Layer::captions, {.kind = ControlKind::label, .bold = true, .align = Align::right},
                {.caption = "x =",
                 .left = 74,
                 .top = 37,
                 .width = 67,
                 .height = 23,
                 .text_colour = kBlue,
                 .transparent = true,
                 .font_size = kSquareFont,
                 .pointer = Pointer::no_drop});
    // Copying keeps the layer, font, alignment and transparency; only caption, place and colour
    // are changed for the y row.
    Y_label = X_label;
    Y_label.set_caption("y =");
    Y_label.move_to(74, 86);
    Y_label.set_text_colour(kBlack);

    // Answer row: "? =" and the five purple squares.
    Q_label = square(92, 136, "?", kRed, kWhite, Speech::caption, ClickRole::none);
    // Right-aligned between 93 and 149, the sign ends just before the first answer square at 159.
    equal_sign_label =
        Control(Layer::captions, {.kind = ControlKind::label, .bold = true, .align = Align::right},
                {.caption = "=",
                 .left = 93,
                 .top = 136,
                 .width = 56,
                 .height = 23,
                 .transparent = true,
                 .font_size = kSquareFont,
                 .pointer = Pointer::no_drop});
    Q_background_image = square_frame(PictureRole::cube_frame, 67, 269);
    // Every square's frame is created at the same spot, 79 by 211.
    for (auto& frame : puzzle_square_background) {
        frame = square_frame(PictureRole::square_frame, 79, 211);
    }
    always_black_background =
        Control(Layer::square_frames,
                {.kind = ControlKind::image, .picture = PictureRole::square_frame, .stretch = true},
                {.left = 8, .top = 295, .width = 45, .height = 45});
    // The answer highlight comes in two thicknesses: a 3-pixel outline here and an 8-pixel one for
    // Combat.
    puzzle_square_yellow =
        Control(Layer::answer_frames,
                {.kind = ControlKind::outline, .border_colour = kYellow, .border_width = 3},
                {.left = 509, .top = 141, .width = 36, .height = 23});
    puzzle_square_yellow_combat =
        Control(Layer::answer_frames,
                {.kind = ControlKind::outline, .border_colour = kYellow, .border_width = 8},
                {.left = 0, .top = 200, .width = 36, .height = 25});
    // Crosses are filled at indexes 1 to 5 only; this loop never writes element 0, and cross_of
    // maps an answer square to its cross's index.
    constexpr std::array<int, 5> cross_left = {553, 541, 582, 553, 550};
    constexpr std::array<int, 5> cross_top = {208, 205, 177, 212, 211};
    for (int k = 1; k <= 5; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        Big_red_X[k] = Control(
            Layer::crosses,
            {.kind = ControlKind::image, .picture = PictureRole::red_cross, .stretch = true},
            {.left = cross_left[i], .top = cross_top[i], .width = 36, .height = 30});
    }
    correct_image =
        Control(Layer::correct, {.kind = ControlKind::image, .picture = PictureRole::correct},
                {.left = 196, .top = 195, .width = 278, .height = 72});

    // Texts.
    instruction_label = Control(
        Layer::texts, {.kind = ControlKind::label, .auto_size = true},
        {.caption = std::string(tr("Click on the correct answer from the purple squares below.")),
         .left = 139,
         .top = 6,
         .width = 339,
         .height = 16,
         .transparent = true,
         .font_size = kStatusFont});
    // show_rule replaces this caption with the problem's formula and shows the label, only once
    // the problem is over.
    formula_label = Control(Layer::texts,
                            {.kind = ControlKind::label,
                             .face = Face::ms_sans_serif,
                             .bold = true,
                             .align = Align::centre},
                            {.caption = "Y = 3X + 5",
                             .left = 21,
                             .top = 275,
                             .width = 595,
                             .height = 22,
                             .text_colour = kFormulaRed,
                             .transparent = true,
                             .font_size = 13.5});
    // The first-problem tutorial, in a text box on the system colour, covers the middle of the
    // board.
    initial_instructions_textbox =
        Control(Layer::tutorial, {.kind = ControlKind::text_box, .face = Face::ms_sans_serif},
                {.caption = std::string(tr(board_text::kFirstProblemTutorial)),
                 .left = 80,
                 .top = 194,
                 .width = 500,
                 .height = 170,
                 .back_colour = kSystemColour,
                 .font_size = 12});

    // Start button, top left.
    start_background_panel =
        Control(Layer::start_panel,
                {.kind = ControlKind::image, .picture = PictureRole::start_panel, .stretch = true},
                {.visible = true,
                 .left = -2,
                 .top = 0,
                 .width = 110,
                 .height = 89,
                 .pointer = Pointer::no_drop});
    // offer_next_problem changes this label's caption and drops its font to 12; a reset brings
    // back the Start caption at 26.25.
    start_label =
        Control(Layer::start_button,
                {.kind = ControlKind::label, .bold = true, .italic = true, .align = Align::centre},
                {.visible = true,
                 .caption = std::string(tr(board_text::kStart)),
                 .left = -3,
                 .top = 2,
                 .width = 110,
                 .height = 38,
                 .text_colour = kYellow,
                 .transparent = true,
                 .font_size = 26.25,
                 .pointer = Pointer::no_drop});
    // Of the three parts of the start button, only this image has a click role and the hand
    // pointer; the label and panel above it show no-drop.
    start_image = Control(Layer::start_button,
                          {.kind = ControlKind::image,
                           .picture = PictureRole::start_button,
                           .click = ClickRole::start_button,
                           .speech = Speech::start_button,
                           .stretch = true},
                          {.visible = true,
                           .left = 36,
                           .top = 43,
                           .width = 42,
                           .height = 42,
                           .pointer = Pointer::hand});
    // A dark purple square of its own layer, 34 by 34, just below the button's image.
    start_dark =
        Control(Layer::start_pressed, {.kind = ControlKind::shape},
                {.left = 42, .top = 103, .width = 34, .height = 34, .back_colour = kDarkPurple});

    // Flask.
    bottle_image =
        Control(Layer::flask,
                {.kind = ControlKind::picture_box,
                 .holds = Parent::bottle_image,
                 .picture = PictureRole::flask},
                {.left = 500, .top = 166, .width = 563, .height = 214, .back_colour = kCyan});
    // Two thick lines (pen 15) and a short upright one (pen 19), all in white and drawn over the
    // flask picture.
    bottle_Line1 = bottle_line(107, 188, 228, 48, 15);
    bottle_Line2 = bottle_line(123, 190, 217, 63, 15);
    bottle_Line3 = bottle_line(232, 24, 232, 42, 19);
    bottle_shape1 =
        Control(Layer::captions, {.kind = ControlKind::shape, .parent = Parent::bottle_image},
                {.visible = true,
                 .left = 109,
                 .top = 186,
                 .width = 18,
                 .height = 9,
                 .back_colour = kWhite});
    // Ten flask pieces, each 48 by 32, placed inside the flask picture by these paired left and
    // top tables.
    constexpr std::array<int, 10> piece_left = {145, 363, 311, 128, 365, 198, 250, 197, 295, 253};
    constexpr std::array<int, 10> piece_top = {175, 167, 173, 168, 153, 177, 153, 151, 149, 175};
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        initial_square[i] = Control(Layer::captions,
                                    {.kind = ControlKind::image,
                                     .parent = Parent::bottle_image,
                                     .picture = PictureRole::flask_piece},
                                    {.visible = true,
                                     .left = piece_left[k],
                                     .top = piece_top[k],
                                     .width = 48,
                                     .height = 32});
    }

    // Chalk board.
    chalk_board =
        Control(Layer::chalk_board,
                {.kind = ControlKind::picture_box,
                 .holds = Parent::chalk_board,
                 .picture = PictureRole::chalk_board},
                {.left = 600, .top = 177, .width = 619, .height = 205, .back_colour = kBlack});
    // The game-over panel covers the SOLUTIONS caption of the chalk board.
    solutions_label = chalk_text(Layer::chalk_board, Parent::chalk_board, 200, 3, 220, 49,
                                 tr("SOLUTIONS"), kWhite, 26.25, /*italic=*/false);
    // The game-over panel is itself a child of the chalk board and a parent for the writing below,
    // so the "Well Done" line, the happy face and "Game Over " are placed inside it. From top 12
    // and 616 wide it covers almost all of the 619-wide board.
    advanced_game_over = Control(Layer::panels,
                                 {.kind = ControlKind::picture_box,
                                  .parent = Parent::chalk_board,
                                  .holds = Parent::advanced_game_over},
                                 {.visible = true,
                                  .left = -1,
                                  .top = 12,
                                  .width = 616,
                                  .height = 175,
                                  .back_colour = kBlack});
    advanced_well_done_label = chalk_text(Layer::captions, Parent::advanced_game_over, 94, 3, 425,
                                          67, "Well Done, Player!!!", kYellow, 36, /*italic=*/true);
    happy_face = Control(Layer::captions,
                         {.kind = ControlKind::image,
                          .parent = Parent::advanced_game_over,
                          .picture = PictureRole::happy_face},
                         {.visible = true, .left = 295, .top = 71, .width = 32, .height = 32});
    advanced_game_over_label = chalk_text(Layer::captions, Parent::advanced_game_over, 177, 113,
                                          261, 67, tr("Game Over "), kYellow, 36, /*italic=*/true);

    // Status bar, running past both side edges of the window.
    status_bar_image =
        Control(Layer::status_bar,
                {.kind = ControlKind::picture_box,
                 .holds = Parent::status_bar_image,
                 .picture = PictureRole::status_bar},
                {.visible = true, .left = -9, .top = 381, .width = 646, .height = 27});
    // Side by side on the part of the bar inside the window (9 to 641), each as wide as
    // its longest caption: " Function Group 6", "Problem  10 of 10", "Average Score 125",
    // "Time Bonus  25", "Score  125", "Total Score  1250". All six show at once in the
    // middle of a Ten Problem Game.
    game_level_label = status_label(9, 113, 15, "Level 12", true);
    // The labels leave a 4-pixel gap each: 9 + 113 = 122, next at 126; 126 + 109 = 235, next at
    // 239; and so on up to 531 + 110 = 641. Only the level label starts visible.
    Problem_number_label = status_label(126, 109, 15, "Problem 10 of 10", false);
    // This one is 19 high where its neighbours are 15.
    average_score_label = status_label(239, 117, 19, "Average Score 125", false);
    time_bonus = status_label(360, 97, 15, "Time Bonus 25", false);
    score_label = status_label(461, 66, 15, "Score 125", false);
    total_game_score_label = status_label(531, 110, 15, "Total Score 1250", false);

    // Combat panels, all hidden until a Combat problem is on view, in the places
    // where they show: the players' names and scores over the answer row, the
    // instruction lines below it, Skip Problem at the bottom.
    q_player_label = player_panel(132, 175, 97, tr("Q Player"), 24);
    p_player_label = player_panel(391, 175, 97, tr("P Player"), 24);
    // A score panel (top 221, 40 high) lies inside its name panel (top 175, 97 high, so down to
    // 272), below the name.
    q_player_score_label = player_panel(132, 221, 40, "-3", 18);
    p_player_score_label = player_panel(391, 221, 40, "-3", 18);
    // The two instruction lines both start at 132, one 24 pixels below the other (303 and 327),
    // under the answer row.
    q_combat_instructions_label = combat_instructions(
        132, 303, 389, tr("Q Player - if you see the answer, press the \"Q\" key. "));
    p_combat_instructions_label = combat_instructions(
        132, 327, 387, tr("P Player - if you see the answer, press the \"P\" key. "));
    q_player_border_shape = player_border(132, 175);
    p_player_border_shape = player_border(391, 175);
    // show_skip_button and hide_skip_button show and enable, or hide and disable, this button
    // together.
    skip_problem_command =
        Control(Layer::buttons, {.kind = ControlKind::button, .click = ClickRole::skip_button},
                {.caption = std::string(tr("Skip Problem")),
                 .left = 293,
                 .top = 351,
                 .width = 100,
                 .height = 25,
                 .back_colour = kSystemColour,
                 .pointer = Pointer::hand});

    hand_icon_image =
        Control(Layer::captions, {.kind = ControlKind::image, .picture = PictureRole::hand_pointer},
                {.left = 571, .top = 81, .width = 32, .height = 32});
}

// Puts the board back as the constructor builds it, while every control is still seen as changed
// by whoever watches revisions.
void BoardControls::reset_to_creation() {
    // The highest revision among all controls is taken before they are replaced, since the new
    // ones start from their own values.
    std::uint32_t newest = 0;
    for_each_control([&newest](std::string_view, int, const Control& control) {
        newest = std::max(newest, control.revision());
    });
    // Read before the assignment, which would otherwise overwrite it with a new board's value.
    const int back_order = back_order_;
    *this = BoardControls();
    back_order_ = back_order;  // a panel sent back later still goes behind all
    // Each control is bumped to one past the old highest: if the newest was 41, every rebuilt
    // control goes to 42, above any revision seen before the reset.
    for_each_control([newest](std::string_view, int, Control& control) {
        control.bump_revision_to(newest + 1);
    });
}

}  // namespace mz
