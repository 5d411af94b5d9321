// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_setup.h"

#include "board/board_texts.h"
#include "common/isolated_name.h"
#include "common/rounding.h"
#include "state/level_code.h"

namespace mz {
namespace {

namespace text = board_text;

constexpr int kFlaskStepWithGraphics = 30;
constexpr int kFlaskStepWithoutGraphics = 200;
constexpr int kTickWithGraphics = 100;
// Without the flask the reveal runs at twice the speed.
constexpr int kTickWithoutGraphics = 50;
constexpr std::int16_t kFunctionOneTrialSeconds = 30;
constexpr std::int16_t kTrialSeconds = 120;
constexpr int kGamesBeforeTrialSuggestion = 3;

std::string combat_score(const char* caption, int score) {
    return fill(tr(caption), {{"points", score}});
}

}  // namespace

void reset_board(BoardContext& board) {
    board.state = BoardState{};
    board.controls.reset_to_creation();
    const std::uint32_t placement = board.window.placement_serial;
    const std::uint32_t focus = board.window.skip_focus_serial;
    board.window = BoardWindow{};
    board.window.placement_serial = placement;
    board.window.skip_focus_serial = focus;
    board.menu = MenuChecks{};
}

void load_board(BoardContext& board) {
    AppState& app = board.app;
    BoardState& s = board.state;
    BoardControls& c = board.controls;

    // A level code that no menu gives (only a damaged data file can) plays as level 1.
    app.level_code = LevelCode(app.level_code).code();
    const bool combat = app.combat_game();

    // The flask shows between problems when its graphics are on; the view
    // places the window (centred, lifted a little).
    s.leaving_board = false;
    if (app.flask_graphics_on) {
        c.bottle_image.show();
    }
    ++board.window.placement_serial;

    // The x and y squares of a column share a left edge, 11 pixels into the panel.
    for (int k = 0; k < 6; ++k) {
        const int left = c.xy_back_shape[k].left() + 11;
        c.puzzle_square[k].move_to(left, c.puzzle_square[k].top());
        c.puzzle_square[k + 6].move_to(left, c.puzzle_square[k + 6].top());
    }

    // Combat keeps the middle free for the player panels.
    if (combat) {
        c.correct_image.move_to(c.correct_image.left(), 300);
    }
    c.bottle_image.move_to(39, c.bottle_image.top());

    // A Combat player has 5 s to answer after buzzing in, and the other player
    // 10 s to buzz in and steal.
    s.answer_time_limit = 5;
    s.steal_time_limit = 10;

    // In Combat the time bonus label carries Q's score.
    if (combat) {
        c.time_bonus.show();
    }

    // The Combat panels, still hidden, start at 0 points.
    c.q_player_score_label.set_caption(combat_score(text::kScore, 0));
    c.p_player_score_label.set_caption(combat_score(text::kScore, 0));
    s.p_score = 0;
    s.q_score = 0;

    // Level and hint delay check marks (all taken from the settings below).
    const MenuChecks checks = menu_checks(app);
    board.menu.level_set_menu = checks.level_set_menu;
    board.menu.function_set_menu = checks.function_set_menu;
    board.menu.fun_group_menu = checks.fun_group_menu;
    board.menu.hint_delay_menu = checks.hint_delay_menu;

    // The Skip Problem button shows a pointing hand.
    c.skip_problem_command.set_pointer(Pointer::hand);

    // Once per run: the games counter moves past 3 after the box, so a
    // reopened board does not suggest it again.
    if (!app.tried_time_trial && app.games_played == kGamesBeforeTrialSuggestion) {
        board.host.show_info(tr(text::kTryTimeTrialTitle), tr(text::kTryTimeTrialText));
        app.games_played = saturate_int16(app.games_played + 1);
    }

    // No score on show before the first problem; the time trial lasts 2 minutes,
    // only 30 seconds in the practice of Function 1.
    c.total_game_score_label.hide();
    c.average_score_label.hide();
    c.score_label.hide();
    s.total_score = 0;
    const bool function_one_practice = LevelCode(app.level_code) == LevelCode::for_function(0);
    app.time_limit_seconds = function_one_practice ? kFunctionOneTrialSeconds : kTrialSeconds;

    // No problem number yet; the cheer for the end of the game names the player.
    // The time-trial clock and the chalk board's ticks start from zero.
    c.Problem_number_label.hide();
    c.advanced_well_done_label.set_caption(
        fill(tr(text::kWellDone), {{"name", isolated_name(app.player_first_name)}}));
    s.elapsed_trial_seconds = 0;
    s.time_left_seconds = -1;
    s.chalk_board_ticks = 0;

    // The check marks of the sound, the flask and the kind of game.
    const MenuChecks settled = menu_checks(app);
    board.menu.sound_control_menu = settled.sound_control_menu;
    board.menu.flask_graphics_menu = settled.flask_graphics_menu;
    board.menu.ten_problem_game_menu = settled.ten_problem_game_menu;
    board.menu.time_trial_menu = settled.time_trial_menu;
    board.menu.combat_menu = settled.combat_menu;

    // The step and the tick stay as set here until the board is next created,
    // whatever the Flask Graphics command does meanwhile.
    if (app.flask_graphics_on) {
        s.flask_shake_step = kFlaskStepWithGraphics;
        board.window.timer1_interval_ms = kTickWithGraphics;
    } else {
        s.flask_shake_step = kFlaskStepWithoutGraphics;
        board.window.timer1_interval_ms = kTickWithoutGraphics;
    }

    // The level title on the board and in the window caption.
    app.level_title = LevelCode(app.level_code).board_title();
    board.window.caption = game_window_caption(app, 0);

    // Combat shows both players' scores at 0 in the status bar; one-player games
    // leave those places empty until the first problem is answered.
    if (combat) {
        c.total_game_score_label.set_caption(combat_score(text::kPsScore, 0));
        c.total_game_score_label.show();
        c.time_bonus.set_caption(combat_score(text::kQsScore, 0));
    } else {
        c.total_game_score_label.set_caption("");
        c.time_bonus.set_caption("");
    }
    c.game_level_label.set_caption(app.level_title);

    // No game over panel; the start button's shadow sits 4 pixels right of and
    // below it; no problem played yet; the chalk board and the solutions list go to
    // their places.
    c.advanced_game_over.hide();
    c.start_dark.move_to(c.start_image.left() + 4, c.start_image.top() + 4);
    s.problem_number = 0;
    c.chalk_board.move_to(6, 187);
    c.solutions_label.move_to(200, 3);

    // Each problem puts the flask pieces back here.
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.initial_square_left[k] = saturate_int16(c.initial_square[i].left());
        s.initial_square_top[k] = saturate_int16(c.initial_square[i].top());
    }

    // The start button shows a pointing hand. Each square's cube frame sits 2 pixels
    // left of it and 5 above.
    c.start_image.set_pointer(Pointer::hand);
    for (int i = c.puzzle_square.first; i <= c.puzzle_square.last; ++i) {
        const Control& square = c.puzzle_square[i];
        c.puzzle_square_background[i].move_to(square.left() - 2, square.top() - 5);
    }
    c.Q_background_image.move_to(c.Q_label.left() - 2, c.Q_label.top() - 5);
}

}  // namespace mz
