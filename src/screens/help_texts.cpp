// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/help_texts.h"

#include "common/translate.h"

namespace mz {
namespace {

// Titles 1..21. Only eight of them have a text and a menu item; the others keep
// the numbering of the help topics as the menus use it, and as they are never shown
// they are not in the catalogue for translation.
const std::array<const char*, 22> kTitles = {
    "",
    "Composite Numbers",
    "Consecutive Numbers",
    "Counting Numbers",
    "Cubes",
    "Distance",
    "Even Numbers",
    N_("Factors"),
    "Non-consecutive Numbers",
    "Non-prime Numbers",
    "Odd Numbers",
    "One-digit Counting Number",
    N_("Prime Numbers"),
    "Product",
    N_("Remainder After Division"),
    "Square Numbers",
    N_("Instructions"),
    N_("Scoring"),
    N_("Why Play?"),
    "Benchmark Numbers",
    N_("Hints and Strategies"),
    N_("Combat! Game Instructions"),
};

struct Entry {
    int topic;
    const char* text;
};

// Paragraphs are separated by an empty line and every text ends with a line
// break; the runs of blanks (two after most full stops) are part of the texts.
const Entry kEntries[] = {
    {7,
     N_("The factors of a number are the integers that can be divided into the number evenly.\n"
        "e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are "
        "1,2,4.\n")},
    {12, N_("Prime numbers are counting numbers that have exactly two factors.  \n"
            "e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, "
            "etc.\n")},
    {14,
     N_("A remainder after division is what's left over when one number is divided by another "
        "number. "
        "e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.\n"
        "\n"
        "When six is divided by two, the remainder is zero.\n"
        "6 / 2  = 3 with a remainder of 0\n")},
    {16,
     N_("Welcome to Math Zentrix!  Functions are the basis of math, from simple ones, like y = ax "
        "+ "
        "b, to complicated ones.  This program will start you with the easiest functions and, as "
        "you "
        "master them, will move you up to harder and harder functions.  After several weeks with "
        "Zentrix your understanding of basic math functions will be much stronger.\n"
        "\n"
        "You select your level of play by clicking on the level menu, which is at the top of the "
        "form "
        "just below the light bulb image.  Notice that under the level menu there are three "
        "choices - "
        "Zentrix Game, Individual Function Practice, and Function Group Practice. The purpose of "
        "the "
        "Individual Function Practice and Function Group Practice is to make mastering the Zentrix "
        "Game easier.\n"
        "\n"
        "The Zentrix Game requires you to identify which function is being used, and then to solve "
        "for y using that function.  In level one, the default starting level, only one function "
        "is "
        "used: y = ax + b.  Each additional level  (there are 20 in all!) adds another function to "
        "the mix.  Thus if you make it to Level 20, you will have to identify one function out of "
        "20 "
        "possibilities and then solve for y!\n"
        "\n"
        "To start, try Level One under the Zentrix Game menu (the default starting level).  Once "
        "this "
        "level seems easy, you're ready to move on.  Before attempting Level Two we recommend that "
        "you try Function 2 under the Individual Function Practice menu to familiarize yourself "
        "with "
        "the new function.\n"
        "\n"
        "After you understand Function 2, you're ready to try Level Two of the Zentrix Game.  "
        "Level "
        "two has both Function 1 and Function 2.  You must first identify which function is being "
        "used and then solve for y.   \n"
        "\n"
        "Once Level two seems too easy, try Function 3 under the Individual Function Practice "
        "menu.  "
        "Then go ahead and move up to Level Three in  Zentrix.  Continue on until you reach level "
        "20!\n"
        "\n"
        "Function Group Practice\n"
        "\n"
        "Another option if you'd like to focus on one type of function is the Function Group "
        "Practice.  By using this menu you can practice on groups of functions such as polynomial "
        "functions (Function Group 1) or number base functions (Function Group 6).\n")},
    {17,
     N_("Each problem is worth a maximum of 100 points plus the time bonus.  However, each time "
        "you "
        "enter an incorrect solution, the time bonus is set to zero and your score for that "
        "problem "
        "is cut in half.  For example, if you enter an incorrect solution the highest score you "
        "can "
        "then get on that problem is 50 points.   On level seven, an incorrect solution gets a "
        "score "
        "of zero.\n"
        "\n"
        "BONUSES\n"
        "The TIME BONUS starts at about 25 and decreases until it reaches zero, or you enter an "
        "incorrect solution .\n"
        "\n"
        "RANKS\n"
        "Every time you play a game, the computer remembers your score.  The scores for each level "
        "correspond to a rank.  For example, if you score 1230 on Level 3 of the four-number "
        "problems, your rank for that game will be 'Einstein.'  You also receive a rank for the "
        "average of your scores for each level of each of the games.  If you've played more than "
        "10 "
        "games, the computer only uses the scores from your last 10 games to compute your "
        "average.\n")},
    {18,
     N_("\n"
        "\n"
        "Functions are very important in math!  By mastering functions, you will greatly increase "
        "your mathematical prowess.  This game teaches you functions by the \"hands on\" method - "
        "you "
        "will discover how functions work by playing the game.\n"
        "\n"
        "This game will also enhance your algebra and problem solving skills.  After mastering "
        "this "
        "program, your understanding of math will improve and your SAT math scores should "
        "increase.  "
        "\n")},
    {20,
     N_("1.  Before advancing to a higher level, practice the function under the Individual "
        "Function "
        "Practice menu.\n"
        "\n"
        "2.  Keep challenging yourself!  When a level starts to seem too easy, move up to the next "
        "level by going to the level menu at the top.\n"
        "\n"
        "4.  Play one on one by playing the Combat! Version.  Competition is fun!\n"
        "\n"
        "5.  Keep practicing.  Math is a skill like any other - you must continually practice to "
        "succeed.  You should see your scores improve dramatically after a few hours of playing.\n"
        "\n"
        "6.  Try choosing the \"Time trial\" option under the options menu. This adds challenge to "
        "the game.\n"
        "\n"
        "7.  Make math part of your everyday life.  Every time you see numbers, try to determine "
        "any "
        "functional relationship in them.\n"
        "\n"
        "8.  Email the zip file to your friends so they can play too.\n")},
    {21,
     N_("The Combat! Game is an exciting two-player head-to head version of the Math Zentrix game. "
        "When playing the Combat! Game, one player is known as the \"Q Player\" and the other "
        "player "
        "is known as the \"P Player.\"  When the \"Q Player\" knows the answer, he/she should "
        "press "
        "the \"Q\" key, and when the \"P Player\" knows the answer he/she should hit the \"P\" "
        "key. \n"
        "\n"
        " After a player \"buzzes in,\" he/she has a time limit in which to solve the problem.  "
        "The "
        "reason for the time limit is to prevent cheating; i.e. to make sure the player who "
        "presses "
        "the key really knows the answer.  If that player fails to enter the correct answer to the "
        "problem or runs out of time, the other player can \"steal\" the question by \"buzzing "
        "in\" "
        "within the allotted steal time.  \n"
        "\n"
        "If neither player knows the solution, they may chose to skip the problem by clicking the "
        "\"Skip Problem\" button.  A correct answer is worth 1 point while an incorrect answer "
        "deducts a point.  The first player to accumulate 5 points wins the game.\n")},
};

}  // namespace

std::string_view help_title(int topic) {
    if (topic < 1 || topic > 21)
        return {};
    return tr(kTitles[static_cast<std::size_t>(topic)]);
}

std::string_view help_text(int topic) {
    for (const auto& entry : kEntries) {
        if (entry.topic == topic)
            return tr(entry.text);
    }
    return {};
}

}  // namespace mz
