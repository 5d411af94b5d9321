// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/translate.h"

// Every text the game board writes while it runs, in one place, byte for byte: the
// runs of blanks and the trailing blanks are part of the texts. They are the English
// message ids of the catalogue; the board shows them through tr() and fill().
namespace mz::board_text {

// The start button's captions.
inline constexpr const char* kStart = N_("start");
inline constexpr const char* kNextProblem = N_("Next Problem");
inline constexpr const char* kShowScores = N_("show scores");
inline constexpr const char* kPlayAgain = N_("Play Again");

// instruction_label.
inline constexpr const char* kClickPurpleSquare =
    N_("Please click on the correct answer from the purple squares below.");
inline constexpr const char* kClickNextProblem = N_("Please click on next problem button.");
inline constexpr const char* kClickShowScores =
    N_("Now click on the show scores button to see your results.");
// While another copy of the game holds the score file, the finished game waits
// for its turn to be written.
inline constexpr const char* kSavingScore = N_("Saving your score...");
inline constexpr const char* kClickPlayAgain =
    N_("Click on the Play Again button to start another game.");
inline constexpr const char* kPlayerQPleaseClick =
    N_("Player Q please click on the correct answer.");
inline constexpr const char* kPlayerPPleaseClick =
    N_("Player P please click on the correct answer.");
// TRANSLATORS: The instruction line in Combat once a player has missed: the other player
// may buzz in and answer instead. {seconds} is the time to buzz in (10).
inline constexpr const char* kPlayerQMaySteal =
    N_("Player Q may steal: press Q within {seconds} seconds.");
inline constexpr const char* kPlayerPMaySteal =
    N_("Player P may steal: press P within {seconds} seconds.");
inline constexpr const char* kPlayerQTooLong = N_("Sorry, Player Q, you took too long to answer.");
inline constexpr const char* kPlayerPTooLong = N_("Sorry, Player P, you took too long to answer.");

// The status bar and the Combat captions. A number the board writes with
// number_text brings its own blank: "Problem " and " 3" make "Problem  3 of 10".
// TRANSLATORS: The status bar. {number} is the problem's number with a blank before
// it, which spaces it out a little.
inline constexpr const char* kProblemOfTen = N_("Problem {number} of 10");
// TRANSLATORS: The status bar in Combat. {number} is the problem's number with a
// blank before it.
inline constexpr const char* kCombatProblem = N_("Problem {number}");
// TRANSLATORS: The status bar. {points} is the time bonus, 0 to 28; while it counts
// down it has a blank before it.
inline constexpr const char* kTimeBonus = N_("Time Bonus {points}");
// TRANSLATORS: The status bar and a Combat player's panel. {points} is the score of
// the problem (with a blank before it) or a Combat player's points (maybe -3).
inline constexpr const char* kScore = N_("Score {points}");
// TRANSLATORS: The status bar. {points} is the average score of the problems so far.
inline constexpr const char* kAverageScore = N_("Average Score {points}");
// TRANSLATORS: The status bar. {points} is the game's total so far, with a blank
// before it.
inline constexpr const char* kTotalScore = N_("Total Score {points}");
// TRANSLATORS: The status bar of the Time Trial Game and of a Combat player who has
// buzzed in. {seconds} is the number of seconds left.
inline constexpr const char* kTimeLeft = N_("Time Left {seconds}");
// TRANSLATORS: The status bar of the Time Trial Game, where the time left was, once the
// time has run out while a problem was open; the game ends there.
inline constexpr const char* kTimeIsUp = N_("Time Is Up!");
// TRANSLATORS: The status bar in Combat: the other player's seconds left to buzz in
// and steal the problem.
inline constexpr const char* kStealTime = N_("Steal Time {seconds}");
// TRANSLATORS: The status bar in Combat. {points} is Player Q's points (maybe -3).
inline constexpr const char* kQsScore = N_("Q's Score  {points}");
// TRANSLATORS: The status bar in Combat. {points} is Player P's points (maybe -3).
inline constexpr const char* kPsScore = N_("P's Score  {points}");

// The chalk board at the end of a game.
// TRANSLATORS: The chalk board at the end of a game. {name} is the player's first name.
inline constexpr const char* kWellDone = N_("Well Done, {name}!!!");
inline constexpr const char* kPlayerQWins = N_("Well Done, Player Q!!! ");
inline constexpr const char* kPlayerPWins = N_("Well Done, Player P!!! ");

// The suggestion made once to a player with three games and no time trial.
inline constexpr const char* kTryTimeTrialTitle = N_("Try the time-trial game.");
inline constexpr const char* kTryTimeTrialText =
    N_("You haven't tried playing the time-trial game yet.  Many players find that game more "
       "exciting than the ten-problem game.  To play the time trial game, go to 'Options' on "
       "the menu bar.");

// The worked example shown on a new player's first problem (y = 2x).
inline constexpr const char* kFirstProblemTutorial =
    N_("Do you see what the relationship is between x and y in the yellow panels?  Notice that "
       "for each value of x the y value in the square below it is twice as large.  That is, if "
       "x is two then y equals two times two or four.  In math, we write that as y =2x.  \n"
       "\n"
       "Now, look at the x value in the white panel.  Do you see what the corresponding value "
       "of y is?  It is two times x.  Therefore, click on the purple square with the value of "
       "two times x.  Happy gaming!");

}  // namespace mz::board_text
