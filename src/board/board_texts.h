#pragma once

#include <string_view>

// Every text the game board writes while it runs, in one place, byte for byte:
// the runs of blanks and the trailing blanks are part of the texts.
namespace mz::board_text {

// The start button's captions.
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kNextProblem = "Next Problem";
inline constexpr std::string_view kShowScores = "show scores";
inline constexpr std::string_view kPlayAgain = "Play Again";

// instruction_label.
inline constexpr std::string_view kClickPurpleSquare =
    "Please click on the correct answer from the purple squares below.";
inline constexpr std::string_view kClickNextProblem = "Please click on next problem button.";
inline constexpr std::string_view kClickShowScores =
    "Now click on the show scores button to see your results.";
inline constexpr std::string_view kClickPlayAgain =
    "Click on the Play Again button to start another game.";
inline constexpr std::string_view kPlayerQPleaseClick =
    "Player Q please click on the correct answer.";
inline constexpr std::string_view kPlayerPPleaseClick =
    "Player P please click on the correct answer.";
inline constexpr std::string_view kPlayerQTooLong = "Sorry, Player Q, you took too long to answer.";
inline constexpr std::string_view kPlayerPTooLong = "Sorry, Player P, you took too long to answer.";

// Status bar and Combat captions; numbers are appended as the rules say.
inline constexpr std::string_view kProblem = "Problem ";
inline constexpr std::string_view kOfTen = " of 10";
inline constexpr std::string_view kTimeBonus = "Time Bonus ";
inline constexpr std::string_view kScore = "Score ";
inline constexpr std::string_view kAverageScore = "Average Score";
inline constexpr std::string_view kTotalScore = "Total Score ";
inline constexpr std::string_view kTimeLeft = "Time Left";  // number_text adds the blank
inline constexpr std::string_view kTimeLeftZero = "Time Left 0";
inline constexpr std::string_view kCombatTimeLeft = "Time Left ";
inline constexpr std::string_view kStealTime = "Steal Time ";
inline constexpr std::string_view kQsScore = "Q's Score  ";
inline constexpr std::string_view kPsScore = "P's Score  ";

// The chalk board at the end of a game.
inline constexpr std::string_view kWellDone = "Well Done, ";
inline constexpr std::string_view kOnePlayerCheer = "!!!";
inline constexpr std::string_view kCombatCheer = "!!! ";
inline constexpr std::string_view kPlayerP = "Player P";
inline constexpr std::string_view kPlayerQ = "Player Q";

// The suggestion made once to a player with three games and no time trial.
inline constexpr std::string_view kTryTimeTrialTitle = "Try the time-trial game.";
inline constexpr std::string_view kTryTimeTrialText =
    "You haven't tried playing the time-trial game yet.  Many players find that game more "
    "exciting than the ten-problem game.  To play the time trial game, go to 'Options' on the "
    "menu bar.";

// The worked example shown on a new player's first problem (y = 2x).
inline constexpr std::string_view kFirstProblemTutorial =
    "Do you see what the relationship is between x and y in the yellow panels?  Notice that for "
    "each value of x the y value in the square below it is twice as large.  That is, if x is two "
    "then y equals two times two or four.  In math, we write that as y =2x.  \n"
    "\n"
    "Now, look at the x value in the white panel.  Do you see what the corresponding value of y "
    "is?  It is two times x.  Therefore, click on the purple square with the value of two times "
    "x.  Happy gaming!";

}  // namespace mz::board_text
