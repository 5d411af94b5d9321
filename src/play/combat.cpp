// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/combat.h"

#include <optional>
#include <string>

#include "board/board_texts.h"
#include "common/rounding.h"

namespace mz {
namespace {

namespace text = board_text;

using Player = CombatPlayer;

// The controls and fields that belong to one player.
struct PlayerParts {
    Control& name_panel;
    Control& score_label;
    Control& instructions;
    Control& border;
    Control& status_label;  // the score in the status bar
    Player who;
    bool& buzzed_in;
    bool& locked_out;
    std::int16_t& score;
    const char* status_caption;  // the status bar's "Q's Score  {points}"
    const char* please_click;
    const char* took_too_long;
    const char* may_steal;
};

PlayerParts parts(BoardContext& board, Player who) {
    BoardControls& c = board.controls;
    BoardState& s = board.state;
    if (who == Player::q) {
        return {c.q_player_label,
                c.q_player_score_label,
                c.q_combat_instructions_label,
                c.q_player_border_shape,
                c.time_bonus,
                Player::q,
                s.q_buzzed_in,
                s.q_locked_out,
                s.q_score,
                text::kQsScore,
                text::kPlayerQPleaseClick,
                text::kPlayerQTooLong,
                text::kPlayerQMaySteal};
    }
    return {c.p_player_label,
            c.p_player_score_label,
            c.p_combat_instructions_label,
            c.p_player_border_shape,
            c.total_game_score_label,
            Player::p,
            s.p_buzzed_in,
            s.p_locked_out,
            s.p_score,
            text::kPsScore,
            text::kPlayerPPleaseClick,
            text::kPlayerPTooLong,
            text::kPlayerPMaySteal};
}

// A player out of the problem has a grey panel; back in, a black one.
void set_locked_out(PlayerParts& player, bool out) {
    player.locked_out = out;
    const Rgb colour = out ? kLockedOutGrey : kBlack;
    player.name_panel.set_back_colour(colour);
    player.score_label.set_back_colour(colour);
}

// Combat numbers are written with no blank before them: "Score -3".
void add_point(BoardContext& board, PlayerParts& player, int change) {
    player.score = saturate_int16(player.score + change);
    player.score_label.set_caption(fill(tr(text::kScore), {{"points", player.score}}));
    player.status_label.set_caption(fill(tr(player.status_caption), {{"points", player.score}}));
    board.publish(board_event::ScoreChanged{player.who, player.score});
}

// The thick yellow frame marks the right square, with a beep.
void frame_right_square(BoardContext& board, int square) {
    const Control& target = board.controls.puzzle_square[square];
    board.controls.puzzle_square_yellow_combat.move_to(target.left(), target.top());
    board.controls.puzzle_square_yellow_combat.show();
    board.beep_gated();
}

// Nobody solved it: the right square is framed and the formula shows. The other
// answer squares go, but for `kept` (the square just clicked keeps its cross).
void show_solution(BoardContext& board, int kept = -1) {
    for (int j = kFirstAnswerSquare; j <= kLastAnswerSquare; ++j) {
        if (board.answer_in(j) == board.state.correct_answer) {
            frame_right_square(board, j);
        } else if (j != kept) {
            board.hide_answer_square(j);
        }
    }
    board.show_rule();
    board.publish(board_event::SolutionShown{board.state.correct_answer});
}

// The start button offers the next problem.
void offer_next(BoardContext& board) {
    board.controls.instruction_label.set_caption(tr(text::kClickNextProblem));
    board.offer_next_problem(tr(text::kNextProblem));
}

// The problem is over without a winner of the point.
void close_problem(BoardContext& board) {
    board.enter(GamePhase::between_problems);
    offer_next(board);
}

// The other player gets 10 seconds to buzz in. The instruction line names the thief
// now, not the player who missed.
void offer_steal(BoardContext& board, Player thief) {
    PlayerParts x = parts(board, thief);
    x.instructions.show();
    board.show_skip_button();
    board.enter(GamePhase::steal);
    board.state.steal_start_time = board.clock.now();
    set_locked_out(x, false);
    const int seconds = board.state.steal_time_limit;
    board.controls.instruction_label.set_caption(fill(tr(x.may_steal), {{"seconds", seconds}}));
    board.publish(board_event::Steal{.thief = thief, .seconds = seconds});
}

// A wrong answer or the time running out: a point lost and the player is out.
void end_turn(BoardContext& board, Player who) {
    PlayerParts y = parts(board, who);
    y.buzzed_in = false;
    y.border.hide();
    add_point(board, y, -1);
    board.set_answer_squares_clickable(false);
    set_locked_out(y, true);
    board.hide_skip_button();
}

// Whoever could still buzz in on this problem is out too.
void lock_out_waiting_players(BoardContext& board) {
    for (Player who : {Player::q, Player::p}) {
        PlayerParts player = parts(board, who);
        if (!player.locked_out) {
            player.instructions.hide();
            player.border.hide();
            board.set_answer_squares_clickable(false);
            set_locked_out(player, true);
        }
    }
}

void buzz_in(BoardContext& board, Player who) {
    BoardState& s = board.state;
    BoardControls& c = board.controls;
    board.hide_skip_button();
    board.enter(GamePhase::buzzed_in);
    c.average_score_label.show();
    s.buzz_count = saturate_int16(s.buzz_count + 1);
    PlayerParts y = parts(board, who);
    PlayerParts x = parts(board, other_player(who));
    y.buzzed_in = true;
    x.buzzed_in = false;
    s.buzz_time = board.clock.now();
    y.border.show();
    set_locked_out(x, true);
    c.instruction_label.set_caption(tr(y.please_click));
    c.instruction_label.show();
    c.q_combat_instructions_label.hide();
    c.p_combat_instructions_label.hide();
    board.set_answer_squares_clickable(true);
    board.publish(board_event::BuzzedIn{who});
}

// The buzzed-in player's 5 seconds: "Time Left 5" down to 0; the first tick at
// 5.5 s or later (rounded 6) is too late and reads -1.
void answer_countdown(BoardContext& board, Player who) {
    BoardState& s = board.state;
    PlayerParts y = parts(board, who);
    if (!y.buzzed_in) {
        return;
    }
    s.buzz_elapsed = saturate_int16(round_half_even(board.seconds_since(s.buzz_time)));
    if (s.buzz_elapsed > s.answer_time_limit) {
        board.controls.instruction_label.set_caption(tr(y.took_too_long));
        board.publish(board_event::TimedOut{who});
        end_turn(board, who);
        if (s.buzz_count == 1) {
            offer_steal(board, other_player(who));
        } else {
            show_solution(board);
            close_problem(board);
        }
    }
    board.controls.average_score_label.set_caption(
        fill(tr(text::kTimeLeft), {{"seconds", s.answer_time_limit - s.buzz_elapsed}}));
}

std::optional<Player> buzzed_in_player(const BoardState& s) {
    if (s.q_buzzed_in) {
        return Player::q;
    }
    if (s.p_buzzed_in) {
        return Player::p;
    }
    return std::nullopt;
}

}  // namespace

bool combat_key_press(BoardContext& board, char32_t key) {
    if (!board.app.combat_game()) {
        return false;
    }
    Player who = Player::q;
    if (key == U'Q' || key == U'q') {
        who = Player::q;
    } else if (key == U'P' || key == U'p') {
        who = Player::p;
    } else {
        return false;
    }
    const bool taken = board.window.key_preview;
    // Buzzing is open while the answers wait for a player, and for the steal.
    const GamePhase phase = board.phase();
    if (phase != GamePhase::answering && phase != GamePhase::steal) {
        return taken;
    }
    PlayerParts y = parts(board, who);
    if (!y.buzzed_in && !y.locked_out) {
        buzz_in(board, who);
    }
    return taken;
}

bool combat_tick(BoardContext& board) {
    BoardState& s = board.state;
    if (s.phase() == GamePhase::steal) {
        // "Steal Time 10" down to 0; the steal closes on the first tick after
        // 10.5 s (rounded 11), which reads -1.
        s.steal_elapsed = saturate_int16(round_half_even(board.seconds_since(s.steal_start_time)));
        board.controls.average_score_label.set_caption(
            fill(tr(text::kStealTime), {{"seconds", s.steal_time_limit - s.steal_elapsed}}));
        board.controls.average_score_label.show();
        if (s.steal_elapsed <= s.steal_time_limit) {
            return false;
        }
        board.hide_skip_button();
        lock_out_waiting_players(board);
        close_problem(board);
        show_solution(board);
        return false;
    }
    if (board.app.combat_game() && !s.q_buzzed_in && !s.p_buzzed_in) {
        board.controls.average_score_label.hide();
    }
    answer_countdown(board, Player::q);
    answer_countdown(board, Player::p);
    return true;
}

void skip_problem(BoardContext& board) {
    // A skip does not stop a steal's countdown: it runs on to its end, where it
    // closes the problem once more (beep and all); nobody can buzz in meanwhile.
    board.controls.skip_problem_command.hide();
    lock_out_waiting_players(board);
    if (board.phase() == GamePhase::steal) {
        offer_next(board);
    } else {
        close_problem(board);
    }
    show_solution(board);
}

void combat_label_click(BoardContext& board) {
    board.beep_gated();
}

void combat_wrong_answer(BoardContext& board, int clicked_square) {
    const std::optional<Player> who = buzzed_in_player(board.state);
    if (!who) {
        return;
    }
    end_turn(board, *who);
    if (board.state.buzz_count == 1) {
        offer_steal(board, other_player(*who));
        return;
    }
    // Both have failed: the right square is framed; the clicked one keeps its cross.
    close_problem(board);
    show_solution(board, clicked_square);
}

void combat_right_answer(BoardContext& board) {
    const std::optional<Player> who = buzzed_in_player(board.state);
    if (!who) {
        return;
    }
    PlayerParts y = parts(board, *who);
    add_point(board, y, +1);
    y.buzzed_in = false;
}

}  // namespace mz
