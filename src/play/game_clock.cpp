// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/game_clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "board/board_texts.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "play/flask_animation.h"
#include "play/game_rules.h"
#include "records/game_record.h"
#include "state/level_code.h"

namespace mz {
namespace {

namespace text = board_text;

constexpr double kBonusSeconds = 22;  // the bonus runs out after 22 s on view
constexpr double kBonusPerSecond = 1.25;
constexpr int kTicksPerColumn = 3;
// The reveal counter is never reset; it wraps at a multiple of 3 so a column
// still shows on every third tick after a very long session.
constexpr int kRevealCountWrap = 30000;
// The blink: dark for five ticks of Timer2, yellow for three. The dark phase is the
// grey nearest to black that a pupil can still read on the start panel's blue
// (contrast 4.5 for the 12-point "Next Problem"; black has 1.8).
constexpr Rgb kBlinkDark = 0x9F9F9F;
constexpr int kBlinkCycle = 8;
constexpr int kBlinkYellowAt = 5;
constexpr int kBlinkCountWrap = 32760;  // a multiple of the cycle
constexpr int kCheerTick = 10;
constexpr int kChalkBoardTicks = 40;

void show_hint_when_due(BoardContext& board, double t) {
    const BoardState& s = board.state;
    Control& formula = board.controls.formula_label;
    // The visible label is the mark that the hint (or the formula) is up, so the
    // hint comes once per problem. "No Hint" never shows one.
    if (problem_on_view(s.phase()) && !formula.visible() &&
        board.app.hint_delay_seconds != kNoHint && t > board.app.hint_delay_seconds) {
        board.beep_gated();
        formula.set_caption(s.hint_text);
        formula.show();
        board.publish(board_event::HintShown{s.hint_text});
    }
}

void shake_flask_pieces(BoardContext& board) {
    std::array<FlaskPiece, 10> pieces;
    for (int i = 0; i < 10; ++i) {
        const Control& square = board.controls.initial_square[i];
        pieces[static_cast<std::size_t>(i)] = {square.left(), square.top(), square.width()};
    }
    shake_flask(pieces, board.state.flask_shake_step, board.random);
    for (int i = 0; i < 10; ++i) {
        const FlaskPiece& piece = pieces[static_cast<std::size_t>(i)];
        board.controls.initial_square[i].move_to(piece.left, piece.top);
    }
}

// The last column is out: the answers are offered and the problem's clocks start.
void end_reveal(BoardContext& board) {
    AppState& app = board.app;
    BoardState& s = board.state;
    BoardControls& c = board.controls;
    board.enter(GamePhase::answering);
    const bool worked_example = app.tutorial_pending;
    if (app.tutorial_pending) {
        app.tutorial_pending = false;
        c.initial_instructions_textbox.show();
    }
    c.instruction_label.set_caption(tr(text::kClickPurpleSquare));
    if (app.combat_game()) {
        for (Control* control : board.combat_panels()) {
            control->show();
        }
        board.show_skip_button();
    }
    c.bottle_image.hide();
    board.play(Cue::answers);
    board_event::AnswersOffered offered;
    for (int k = 0; k < kAnswerCount; ++k) {
        c.puzzle_square[answer_square(k)].show();
        c.puzzle_square_background[answer_square(k)].show();
        offered.values[static_cast<std::size_t>(k)] = board.answer_in(answer_square(k));
    }
    c.equal_sign_label.show();
    c.Q_label.show();
    c.Q_background_image.show();
    // In Combat the squares wait for a buzz-in.
    if (!app.combat_game()) {
        board.set_answer_squares_clickable(true);
        c.instruction_label.show();
    }
    board.window.pointer = Pointer::arrow;
    s.problem_start_time = board.clock.now();
    if (!app.combat_game()) {
        c.score_label.show();
        c.time_bonus.show();
        if (s.problem_number > 1) {
            c.average_score_label.show();
        }
    }
    board.publish(offered);
    if (worked_example) {
        board.publish(board_event::WorkedExampleShown{c.initial_instructions_textbox.caption()});
    }
}

void reveal_step(BoardContext& board) {
    BoardState& s = board.state;
    BoardControls& c = board.controls;
    s.reveal_tick_count = static_cast<std::int16_t>(s.reveal_tick_count % kRevealCountWrap + 1);
    c.score_label.hide();
    c.average_score_label.hide();
    if (!board.app.combat_game()) {
        c.time_bonus.hide();
    }
    if (s.reveal_tick_count % kTicksPerColumn == 0) {
        // The next column: its x square, its y square (or "?") and the yellow panel behind.
        const int k = s.revealed_count;
        s.revealed_count = static_cast<std::int16_t>(s.revealed_count + 1);
        for (int i : {x_square(k), y_square(k)}) {
            c.puzzle_square[i].show();
            c.puzzle_square_background[i].show();
        }
        c.xy_back_shape[k].show();
        c.send_to_back(c.xy_back_shape[k]);
        c.X_label.show();
        c.Y_label.show();
        board.play(Cue::column);
        const auto column = static_cast<std::size_t>(k);
        board_event::ColumnRevealed revealed{.column = k, .x = s.x_values.at(column), .y = {}};
        if (k != s.hidden_column) {
            revealed.y = s.y_values.at(column);
        }
        board.publish(revealed);
    }
    if (s.revealed_count == kColumns) {
        end_reveal(board);
    }
}

// The time left shows in the problem caption, down to "Time Left 0".
void show_time_left(BoardContext& board, double t) {
    BoardState& s = board.state;
    const int left = std::max(0, board.app.time_limit_seconds - s.elapsed_trial_seconds -
                                     static_cast<int>(std::floor(t)));
    board.controls.Problem_number_label.set_caption(fill(tr(text::kTimeLeft), {{"seconds", left}}));
    if (left != s.time_left_seconds) {
        s.time_left_seconds = left;
        board.publish(board_event::TimeLeft{left});
    }
}

// 28 on the tick the answers appear (27.5 rounds to the even 28), 25 after 2 s,
// 0 from about 21.6 s; after 22 s it keeps its last value.
void update_time_bonus(BoardContext& board, double t) {
    BoardState& s = board.state;
    s.bonus_points = saturate_int16(round_half_even(kBonusPerSecond * (kBonusSeconds - t)));
    if (!board.app.combat_game()) {
        board.controls.time_bonus.set_caption(
            fill(tr(text::kTimeBonus), {{"points", number_text(s.bonus_points)}}));
        board.controls.score_label.set_caption(
            fill(tr(text::kScore), {{"points", number_text(kFullProblemPoints + s.bonus_points)}}));
    }
}

// One record per finished one-player game. A store that cannot take it costs
// the record, never the game: the summary counts the game all the same, and the
// program keeps it to try again (the store tells the player why).
void record_game(BoardContext& board) {
    AppState& app = board.app;
    app.final_score = board.state.total_score;
    const GameRecord record{.name = app.player_name,
                            .date = format_record_date(board.clock.today()),
                            .level = app.level_code,
                            .time_trial = app.time_trial_game(),
                            .score = app.final_score,
                            .hint_delay = app.hint_delay_seconds};
    app.games_played = saturate_int16(app.games_played + 1);
    if (app.time_trial_game()) {
        app.tried_time_trial = true;
    }
    app.last_game_save = GameSave::saving;
    // The answer may come after this board is gone: it touches only the program's
    // state, which lasts the whole run.
    board.records.append_then(record, [&app](const FileResult& result) {
        app.last_game_save = result.ok ? GameSave::saved : GameSave::not_saved;
    });
    if (app.last_game_save == GameSave::saving) {
        board.controls.instruction_label.set_caption(tr(text::kSavingScore));
    }
}

void end_game(BoardContext& board) {
    const AppState& app = board.app;
    const BoardState& s = board.state;
    BoardControls& c = board.controls;
    board.enter(GamePhase::game_over);
    if (app.combat_game()) {
        c.start_label.set_caption(tr(text::kPlayAgain));
        c.instruction_label.set_caption(tr(text::kClickPlayAgain));
    } else {
        c.start_label.set_caption(tr(text::kShowScores));
        c.instruction_label.set_caption(tr(text::kClickShowScores));
    }
    c.start_label.set_font_size(BoardContext::kNextProblemFont);
    board.show_start_button();
    for (Control* control : board.combat_panels()) {
        control->hide();
    }
    c.q_player_border_shape.hide();
    c.p_player_border_shape.hide();
    c.skip_problem_command.hide();
    if (app.combat_game()) {
        c.advanced_well_done_label.set_caption(
            tr(s.p_score < s.q_score ? text::kPlayerQWins : text::kPlayerPWins));
    }
    c.correct_image.hide();
    c.formula_label.hide();
    c.chalk_board.show();
    c.advanced_game_over.show();
    // The game-over panel takes the chalk board's place below its top edge; the
    // SOLUTIONS caption above the panel would peek out, so it goes.
    c.solutions_label.hide();
    if (!app.combat_game()) {
        record_game(board);  // Combat stores nothing
    } else {
        const bool q_won = s.p_score < s.q_score;
        board.publish(board_event::CombatWon{.winner = q_won ? CombatPlayer::q : CombatPlayer::p,
                                             .winner_score = q_won ? s.q_score : s.p_score,
                                             .loser_score = q_won ? s.p_score : s.q_score});
    }
    board.publish(board_event::GameOver{s.total_score, c.advanced_well_done_label.caption()});
}

// The Time Trial's time has run out while a problem is still open: the pupil has had
// every second of it, so the game ends here as it would after an answer. The open
// problem scores nothing, and the status bar says why the game stopped.
void end_time_trial(BoardContext& board) {
    BoardState& s = board.state;
    BoardControls& c = board.controls;
    s.elapsed_trial_seconds = saturate_int16(board.app.time_limit_seconds);
    board.set_answer_squares_clickable(false);
    c.puzzle_square_yellow.hide();
    c.initial_instructions_textbox.hide();
    c.Problem_number_label.set_caption(tr(text::kTimeIsUp));
    end_game(board);
}

// The answered problem ends on the tick after the right click.
void end_problem(BoardContext& board, double t) {
    const AppState& app = board.app;
    BoardState& s = board.state;
    BoardControls& c = board.controls;
    const bool one_player = !app.combat_game();
    // Only whole seconds on view count; the reveal and the pauses between
    // problems are free.
    s.elapsed_trial_seconds =
        saturate_int16(s.elapsed_trial_seconds + static_cast<long long>(std::floor(t)));
    if (one_player) {
        // A marathon time trial stops at the largest score rather than wrapping.
        s.total_score = saturate_int16(s.total_score + problem_points(s));
        c.average_score_label.show();
    }
    if (app.ten_problem_game()) {
        const int average = s.total_score / s.problem_number;  // both positive: floor
        c.average_score_label.set_caption(fill(tr(text::kAverageScore), {{"points", average}}));
    } else {
        c.average_score_label.set_caption("");
    }
    if (one_player) {
        c.total_game_score_label.set_caption(
            fill(tr(text::kTotalScore), {{"points", number_text(s.total_score)}}));
        board.publish(board_event::ProblemEnded{s.total_score});
    }
    if (game_is_over(app, s, s.problem_number)) {
        end_game(board);
    } else {
        board.enter(GamePhase::between_problems);
        board.offer_next_problem(tr(text::kNextProblem));
    }
}

}  // namespace

void timer1_tick(BoardContext& board) {
    BoardState& s = board.state;
    const double t = board.seconds_since(s.problem_start_time);
    show_hint_when_due(board, t);
    if (s.phase() == GamePhase::revealing) {
        shake_flask_pieces(board);
        reveal_step(board);
    }
    // The reveal may have just ended: the problem's own clock starts at 0 now.
    const double on_view = board.seconds_since(s.problem_start_time);
    const bool shown = problem_on_view(s.phase());
    if (shown && board.app.time_trial_game()) {
        show_time_left(board, on_view);
        if (s.phase() == GamePhase::answering && s.time_left_seconds == 0) {
            end_time_trial(board);
            return;
        }
    }
    if (on_view < kBonusSeconds && !s.answered_wrong && shown) {
        update_time_bonus(board, on_view);
    }
    if (s.phase() == GamePhase::answered) {
        end_problem(board, on_view);
    }
}

void blink_and_chalk_board(BoardContext& board) {
    BoardState& s = board.state;
    BoardControls& c = board.controls;
    if (c.start_label.visible()) {
        s.blink_tick_count = static_cast<std::int16_t>((s.blink_tick_count + 1) % kBlinkCountWrap);
        if (s.blink_tick_count % kBlinkCycle == 0) {
            c.start_label.set_text_colour(kBlinkDark);
        } else if (s.blink_tick_count % kBlinkCycle == kBlinkYellowAt) {
            c.start_label.set_text_colour(kYellow);
        }
    }
    if (c.chalk_board.visible()) {
        s.chalk_board_ticks = saturate_int16(s.chalk_board_ticks + 1);
        if (s.chalk_board_ticks == kCheerTick) {
            board.play(Cue::cheer);
        }
        if (s.chalk_board_ticks == kChalkBoardTicks) {
            c.chalk_board.hide();
            c.correct_image.show();
            c.formula_label.show();
        }
    }
}

}  // namespace mz
