// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/start_problem.h"

#include <string>

#include "board/board_setup.h"
#include "board/board_texts.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "functions/problem_generator.h"
#include "play/game_rules.h"

namespace mz {
namespace {

namespace text = board_text;

// Hides the marks of the last Combat problem: nobody is buzzed in or locked out.
void clear_combat_marks(BoardContext& board) {
    BoardControls& c = board.controls;
    BoardState& s = board.state;
    for (Control* control : board.combat_panels()) {
        control->hide();
    }
    c.q_player_border_shape.hide();
    c.p_player_border_shape.hide();
    c.puzzle_square_yellow_combat.hide();
    for (Control* panel :
         {&c.q_player_label, &c.q_player_score_label, &c.p_player_label, &c.p_player_score_label}) {
        panel->set_back_colour(kBlack);
    }
    s.q_buzzed_in = false;
    s.p_buzzed_in = false;
    s.q_locked_out = false;
    s.p_locked_out = false;
    s.buzz_count = 0;
    c.skip_problem_command.hide();
    c.start_dark.hide();
}

// Everything of the last problem goes out of sight; the flask pieces go back.
void clear_squares(BoardContext& board) {
    BoardControls& c = board.controls;
    for (int i = c.puzzle_square.first; i <= c.puzzle_square.last; ++i) {
        c.puzzle_square[i].hide();
        c.puzzle_square_background[i].hide();
    }
    for (Control* control : {&c.X_label, &c.Y_label, &c.Q_label, &c.Q_background_image,
                             &c.equal_sign_label, &c.formula_label}) {
        control->hide();
    }
    for (int k = 0; k < kColumns; ++k) {
        c.puzzle_square[y_square(k)].set_text_colour(kBlack);
    }
    for (Control& cross : c.Big_red_X) {
        cross.hide();
    }
    for (int k = 0; k < kColumns; ++k) {
        c.xy_back_shape[k].hide();
        c.xy_back_shape[k].set_back_colour(kYellow);
    }
    c.instruction_label.hide();
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        c.initial_square[i].move_to(board.state.initial_square_left[k],
                                    board.state.initial_square_top[k]);
        c.initial_square[i].show();
    }
}

// Writes the problem into the squares: x values above, y values below with the
// hidden one as a white "?" on a white panel, the candidates in the purple row.
void put_problem_on_board(BoardContext& board, const PuzzleProblem& problem) {
    BoardControls& c = board.controls;
    BoardState& s = board.state;
    for (int k = 0; k < kColumns; ++k) {
        const auto i = static_cast<std::size_t>(k);
        c.puzzle_square[x_square(k)].set_caption(std::to_string(problem.x_values[i]));
        c.puzzle_square[y_square(k)].set_caption(std::to_string(problem.y_values[i]));
    }
    // The hidden column counts from 1.
    const int hidden = problem.hidden_column - 1;
    c.puzzle_square[y_square(hidden)].set_text_colour(kWhite);
    c.puzzle_square[y_square(hidden)].set_caption("?");
    c.xy_back_shape[hidden].set_back_colour(kWhite);
    for (int k = 0; k < kAnswerCount; ++k) {
        c.puzzle_square[answer_square(k)].set_caption(
            std::to_string(problem.answer_choices[static_cast<std::size_t>(k)]));
    }
    s.x_values = problem.x_values;
    s.y_values = problem.y_values;
    s.hidden_column = static_cast<std::int16_t>(hidden);
    s.function_number = problem.function_number;
    s.params = problem.params;
    s.correct_answer = problem.correct_answer;
    s.answer_choices = problem.answer_choices;
    s.answer_slot = problem.answer_slot;
    s.choice_step = problem.choice_step;
    s.formula_text = problem.formula_text;
    s.hint_text = problem.hint_text;
    c.formula_label.set_caption(problem.formula_text);  // shown after the answer
}

}  // namespace

void start_problem(BoardContext& board) {
    AppState& app = board.app;
    BoardState& s = board.state;
    BoardControls& c = board.controls;

    // A finished Combat game starts over on a fresh board: scores 0 : 0. A finished
    // one-player game hands over to the score summary below.
    const bool game_was_over = board.phase() == GamePhase::game_over;
    if (game_was_over && app.combat_game()) {
        reset_board(board);
        load_board(board);
    }

    // The marks of the last problem go and the start click sounds.
    clear_combat_marks(board);
    board.play(Cue::click);
    clear_squares(board);

    // In a time trial the problem caption becomes the time left.
    if (s.problem_number == 0 && app.time_trial_game()) {
        c.Problem_number_label.set_caption("");
    }
    s.problem_number = saturate_int16(s.problem_number + 1);
    for (Control& square : c.puzzle_square) {
        square.set_pointer(Pointer::no_drop);
    }
    c.correct_image.hide();
    if (!app.time_trial_game()) {
        const char* caption = app.combat_game() ? text::kCombatProblem : text::kProblemOfTen;
        c.Problem_number_label.set_caption(
            fill(tr(caption), {{"number", number_text(s.problem_number)}}));
    }
    c.Problem_number_label.show();

    // The start button goes; a one-player problem is worth 100 points plus the
    // time bonus, which starts at 25; Combat players buzz in with the keyboard.
    c.start_label.hide();
    c.start_image.hide();
    c.start_background_panel.hide();
    if (!app.combat_game()) {
        c.time_bonus.set_caption(fill(tr(text::kTimeBonus), {{"points", "25"}}));
    }
    s.problem_start_time = board.clock.now();
    c.instruction_label.set_transparent(true);
    board.window.key_preview = app.combat_game();
    board.window.pointer = Pointer::hourglass;  // until the answers are offered
    s.problem_score = kFullProblemPoints;
    s.answered_wrong = false;
    board.random.reseed();
    s.revealed_count = 0;

    // The click after the last problem (the one counted here is never played)
    // hands over to the score summary.
    if (game_was_over && !app.combat_game()) {
        if (app.time_trial_game()) {
            c.Problem_number_label.set_caption(fill(tr(text::kTimeLeft), {{"seconds", 0}}));
        }
        s.leaving_board = true;
        // The summary reads the file: while the game is still being written the
        // board says so until the summary opens.
        if (app.last_game_save == GameSave::saving) {
            c.instruction_label.set_caption(tr(text::kSavingScore));
            c.instruction_label.show();
        }
        board.host.open_summary();
        return;
    }

    // The next problem; the game clock reveals it.
    const PuzzleProblem problem = make_problem(app.level_code, app.tutorial_pending, board.random);
    put_problem_on_board(board, problem);
    board.enter(GamePhase::revealing);
    board.publish(board_event::ProblemStarted{s.problem_number, selected_game(app)});
    if (app.flask_graphics_on) {
        c.bottle_image.show();
    }
    c.chalk_board.hide();
}

}  // namespace mz
