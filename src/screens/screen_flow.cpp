// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/screen_flow.h"

#include <algorithm>

#include "common/translate.h"

namespace mz {

void ScreenFlow::open(Window window) {
    // There is one goodbye screen: a second way of leaving finds it already open.
    if (window == Window::goodbye && is_open(window))
        return;
    // A window is created afresh on every opening, with its close flag cleared.
    open_[index(window)] = true;
    leaving_[index(window)] = false;
    host_.open_window(window);
}

void ScreenFlow::close(Window window) {
    if (!is_open(window))
        return;
    leaving_[index(window)] = true;
    host_.close_window(window);
    // Some shells report the closing through window_closed, others do not; either way it is gone.
    open_[index(window)] = false;
}

bool ScreenFlow::any_open() const {
    return std::any_of(open_.begin(), open_.end(), [](bool b) { return b; });
}

void ScreenFlow::start() {
    open(Window::splash);
}

void ScreenFlow::splash_finished() {
    const Busy busy(busy_);
    if (!is_open(Window::splash))
        return;  // a key and tick 73 may both arrive
    close(Window::splash);
    open(Window::sign_in);
}

void ScreenFlow::sign_in_accepted() {
    play(Cue::click);
}

void ScreenFlow::signed_in() {
    const Busy busy(busy_);
    close(Window::sign_in);
    open(Window::board);
}

void ScreenFlow::rebuild_board() {
    const Busy busy(busy_);
    close(Window::board);
    open(Window::board);
}

void ScreenFlow::game_over() {
    const Busy busy(busy_);
    close(Window::board);
    close(Window::summary);
    open(Window::summary);
}

void ScreenFlow::summary_shown() {
    play(Cue::applause);
}

void ScreenFlow::promotion_shown() {
    play(Cue::promotion);
}

void ScreenFlow::summary_play_again() {
    const Busy busy(busy_);
    play(Cue::click);
    close(Window::summary);
    open(Window::board);
}

DropGameQuestion drop_game_question(DropGame why) {
    switch (why) {
        case DropGame::switch_player:
            // TRANSLATORS: The title and text of the question Player > Switch Player asks
            // while a game is being played.
            return {N_("Switch Player?"),
                    N_("The game you are playing will be lost: it is not saved until it ends.  "
                       "Do you want to switch player anyway?")};
        case DropGame::new_setting:
            break;
    }
    // TRANSLATORS: The title and text of the question a Level, Options or Hint Delay
    // command asks while a game is being played: the board starts a new game.
    return {N_("Start a New Game?"),
            N_("The game you are playing will be lost: it is not saved until it ends.  Do you "
               "want to start a new game with this choice?")};
}

bool ScreenFlow::switch_player(Window from, bool game_in_progress) {
    const Busy busy(busy_);
    if ((from != Window::board && from != Window::summary) || !is_open(from))
        return false;  // only the board and the summary have the command
    if (from == Window::board && game_in_progress && !host_.ask_drop_game(DropGame::switch_player))
        return false;  // No: the game goes on as it was
    // The board's closing drops its game: a board the program closes takes no further
    // event, so the game can neither end nor be recorded.
    for (const Window window : {Window::help, Window::goodbye, Window::summary, Window::board})
        close(window);
    sign_out(state_);
    host_.read_roster_again();
    open(Window::sign_in);
    return true;
}

void ScreenFlow::exit_command(Window window) {
    const Busy busy(busy_);
    switch (window) {
        case Window::sign_in:
            // The click sound comes before the question here, and only here.
            play(Cue::click);
            if (host_.ask_quit())
                open(Window::goodbye);  // sign-in stays behind
            break;
        case Window::board:
            // One question: the board is then closed by the program, so its close rule asks
            // nothing.
            if (host_.ask_quit()) {
                close(Window::board);
                open(Window::goodbye);
            }
            break;
        case Window::summary:
            if (host_.ask_quit())
                open(Window::goodbye);  // the summary stays behind
            break;
        case Window::splash:
        case Window::help:
        case Window::goodbye:
            break;
    }
}

bool ScreenFlow::close_requested(Window window) {
    const Busy busy(busy_);
    switch (window) {
        case Window::splash:
        case Window::sign_in:
        case Window::board:
        case Window::summary:
            if (leaving(window))
                return true;
            if (!host_.ask_quit())
                return false;  // No: the window stays exactly as it was
            open(Window::goodbye);
            leaving_[index(window)] = true;
            return true;
        case Window::help:
        case Window::goodbye:
            break;
    }
    return true;  // the help and goodbye windows have no close rule
}

void ScreenFlow::goodbye_exit() {
    play(Cue::click);
    ended_ = true;
    open_.fill(false);
    host_.end_program();
}

void ScreenFlow::help_opened() {
    open_[index(Window::help)] = true;
}

void ScreenFlow::window_closed(Window window) {
    open_[index(window)] = false;
    if (!ended_ && busy_ == 0 && !any_open()) {
        ended_ = true;
        host_.end_program();
    }
}

void ScreenFlow::play(Cue cue) {
    if (cue_heard(cue, state_.sound_on))
        host_.play_cue(cue);
}

}  // namespace mz
