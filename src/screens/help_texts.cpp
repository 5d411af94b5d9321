// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/help_texts.h"

#include "common/translate.h"
#include "state/menu_keys.h"

namespace mz {
namespace {

// A topic's menu item and its text. Paragraphs are separated by an empty line and every
// text ends with a line break; the runs of blanks (two after most full stops) are part
// of the texts. What a text says of the game is what the game does: the numbers in
// Scoring are those of the game's rules (play/game_clock.cpp, play/answer_checking.cpp,
// state/game_shape.h), and the menus and keys the tips name are those the board has.
struct Topic {
    // find_topic compares this against the kHelp numbers and returns the first entry that matches,
    // so a second entry reusing a number would never be reached. Numbers between the constants,
    // such as 8 or 13, have no entry and yield nothing.
    int topic;
    // This stays untranslated in the table: N_ only marks the literal for gettext's extraction,
    // and help_menu_caption passes it through tr on each call. The "&" stays in the caption, and
    // help_title is the form without it.
    const char* menu_caption;
    // The compiler joins adjacent string literals into one, so the wrapped source lines of a
    // paragraph run together and only the written \n characters break lines. A literal that ends
    // mid-sentence needs its trailing blank, as in "from simple ones, like " followed by "y = ax +
    // b", or the words fuse.
    const char* text;
};

// The eight entries follow the order of kHelpTopics, but lookup goes by number, so reordering this
// table alone does not change what find_topic returns. The Scoring figures must also agree with
// each other. A bonus of 28 falling by about 1.25 a second reaches zero after 28 / 1.25 = 22.4,
// about 22 seconds. Halving 100 with fractions dropped gives 50, 25, 12, 6.
const Topic kTopicTable[] = {
    // TRANSLATORS: The Help menu and its Glossary: each item opens a window with its text,
    // and the window is called as the item is (without the "&"). Give each item of one
    // menu a key of its own.
    {kHelpInstructions, N_("&Instructions"),
     N_("Welcome to Math Zentrix!  Functions are the basis of math, from simple ones, like "
        "y = ax + b, to complicated ones.  This program will start you with the easiest functions "
        "and, as you master them, will move you up to harder and harder functions.  After "
        "several weeks with Zentrix your understanding of basic math functions will be much "
        "stronger.\n"
        "\n"
        "Each problem shows six values of x, one after the other, each with its value of y, "
        "but one of the six y values is hidden.  Find the function that turns each x into "
        "its y, use it to work out the hidden y, and choose it among the five answers.\n"
        "\n"
        "You choose what to play in the Level menu, the first menu on the menu bar.  It has "
        "three choices - Zentrix Game, Individual Function Practice and Function Group Practice. "
        " The purpose of Individual Function Practice and Function Group Practice is to make "
        "mastering the Zentrix Game easier.\n"
        "\n"
        "The Zentrix Game requires you to identify which function is being used, and then "
        "to solve for y using that function.  In Level 1, where a new player starts, only "
        "one function is used: y = ax + b.  Each additional level (there are 20 in all!) adds "
        "another function to the mix.  Thus if you make it to Level 20, you will have to identify "
        "one function out of 20 possibilities and then solve for y!\n"
        "\n"
        "To start, try Level 1 under Zentrix Game.  Once this level seems easy, you're ready "
        "to move on.  Before attempting Level 2 we recommend that you try Function 2 under "
        "Individual Function Practice to familiarize yourself with the new function.\n"
        "\n"
        "After you understand Function 2, you're ready to try Level 2 of the Zentrix Game. "
        " Level 2 has both Function 1 and Function 2.  You must first identify which function "
        "is being used and then solve for y.\n"
        "\n"
        "Once Level 2 seems too easy, try Function 3 under Individual Function Practice.  "
        "Then go ahead and move up to Level 3 of the Zentrix Game.  Continue on until you "
        "reach Level 20!\n"
        "\n"
        "Function Group Practice\n"
        "\n"
        "Another option if you'd like to focus on one type of function is Function Group Practice. "
        " There you can practice groups of functions such as polynomial functions (Function "
        "Group 1) or number base functions (Function Group 6).\n")},
    {kHelpScoring, N_("&Scoring"),
     // TRANSLATORS: Keep the rank words as the ladders write them (NOVICE, EINSTEIN),
     // the numbers, and "fmath.txt" and "mathzentrix --report" as they are.
     N_("Each problem is worth 100 points plus the time bonus.  However, each time you choose "
        "a wrong answer, the time bonus is set to zero and your score for that problem is "
        "cut in half.  For example, after one wrong answer the highest score you can get on "
        "that problem is 50 points, after two wrong answers 25, then 12 and 6.  This is the "
        "same on every level.\n"
        "\n"
        "TIME BONUS\n"
        "The time bonus is 28 when the answers appear.  It goes down by about one and a quarter "
        "points every second and reaches zero after about 22 seconds, or at once when you "
        "choose a wrong answer.\n"
        "\n"
        "RANKS\n"
        "Every Ten Problem Game and Time Trial Game you finish is kept in the file fmath.txt, "
        "in the folder the game was started from.  After each game the score summary shows "
        "your rank for that game and your rank for the average of your last 10 games of the "
        "same kind on the same level (or of all of them, if you have played fewer).  Each "
        "kind of game has its own ladder of ranks, from NOVICE up to EINSTEIN.  For example, "
        "if you score more than 1230 points in a Ten Problem Game, your rank for that game "
        "is EINSTEIN.  Once you have played more than 10 such games, you are "
        "promoted when the average of your last 10 reaches a higher rank.\n"
        "\n"
        "Choose My Progress in the Player menu to see all your games, and your teacher can "
        "see the whole class's scores with mathzentrix --report.\n")},
    {kHelpCombat, N_("&Combat! Game Instructions"),
     N_("The Combat! Game is an exciting two-player head-to-head version of the Math Zentrix "
        "game. When playing the Combat! Game, one player is known as the \"Q Player\" and the "
        "other player is known as the \"P Player.\"  When the \"Q Player\" knows the answer, "
        "he/she "
        "should press the \"Q\" key, and when the \"P Player\" knows the answer he/she should "
        "hit the \"P\" key. \n"
        "\n"
        " After a player \"buzzes in,\" he/she has a time limit in which to solve the problem. "
        " The reason for the time limit is to prevent cheating; i.e. to make sure the player "
        "who presses the key really knows the answer.  If that player fails to enter the correct "
        "answer to the problem or runs out of time, the other player can \"steal\" the question "
        "by \"buzzing in\" within the allotted steal time.  \n"
        "\n"
        "If neither player knows the solution, they may choose to skip the problem by clicking "
        "the \"Skip Problem\" button.  A correct answer is worth 1 point while an incorrect "
        "answer deducts a point.  The first player to accumulate 5 points wins the game.\n")},
    {kHelpWhyPlay, N_("&Why Play?"),
     N_("Functions are very important in math!  By mastering functions, you will greatly increase "
        "your mathematical prowess.  This game teaches you functions by the \"hands on\" method "
        "- you will discover how functions work by playing the game.\n"
        "\n"
        "This game will also enhance your algebra and problem solving skills.  After mastering "
        "this program, your understanding of math will improve, and you will see it in your "
        "math lessons.\n")},
    {kHelpTips, N_("Game &Tips and Strategies"),
     // TRANSLATORS: The tips are numbered 1, 2, 3 ... with no number left out; name the
     // menus and their items as the menus write them, and the keys as the keyboard has
     // them.
     N_("1.  Before advancing to a higher level, practice its new function under Individual "
        "Function Practice in the Level menu.\n"
        "\n"
        "2.  Keep challenging yourself!  When a level starts to seem too easy, move up to "
        "the next level in the Level menu.\n"
        "\n"
        "3.  Stuck on a problem?  After the hint delay (Hint Delay in the Settings menu) a "
        "hint appears on the board: on the first levels and in practice it is the formula "
        "itself, later it names the kind of function to look for.\n"
        "\n"
        "4.  Answer quickly: the time bonus is highest when the answers appear, and a wrong "
        "answer halves what the problem is worth.\n"
        "\n"
        "5.  Play one on one by choosing Combat! Two Players in the Options menu.  Competition "
        "is fun!\n"
        "\n"
        "6.  Try choosing Time Trial Game in the Options menu.  This adds challenge to the "
        "game.\n"
        "\n"
        "7.  Keep practicing.  Math is a skill like any other - you must continually practice "
        "to succeed.  You should see your scores improve dramatically after a few hours of "
        "playing.  My Progress in the Player menu shows how your scores have grown.\n"
        "\n"
        "8.  Make math part of your everyday life.  Every time you see numbers, try to determine "
        "any functional relationship in them.\n"
        "\n"
        "9.  You can play with the keyboard alone.  Enter or Space presses the start button; "
        "the keys 1 to 5 choose the answer in that place, from the left; Tab, Left and Right "
        "move between the answers; R has a screen reader tell the problem again.  In Combat!, Q or "
        "P buzzes in. "
        " F10 opens the menus, Alt and an underlined letter opens one menu, and F11 shows "
        "the board on the whole screen.\n")},
    {kHelpFactors, N_("&Factors"),
     N_("The factors of a number are the integers that can be divided into the number evenly.\n"
        "e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of "
        " 4 are 1,2,4.\n")},
    {kHelpPrimeNumbers, N_("&Prime Numbers"),
     N_("Prime numbers are counting numbers that have exactly two factors.  \n"
        "e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, "
        "73, etc.\n")},
    {kHelpRemainders, N_("&Remainders"),
     N_("A remainder after division is what's left over when one number is divided by another "
        "number. e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a "
        "remainder of 1.\n"
        "\n"
        "When six is divided by two, the remainder is zero.\n"
        "6 / 2  = 3 with a remainder of 0\n")},
};

// This is a linear scan of the table. The pointer it returns points into the static array, so it
// stays valid for the whole run, and nullptr stands for a number with no topic.
const Topic* find_topic(int topic) {
    for (const Topic& entry : kTopicTable) {
        if (entry.topic == topic)
            return &entry;
    }
    // This is reached for any number not in the table, such as 0 or a negative value. Each public
    // function below turns it into empty text.
    return nullptr;
}

}  // namespace

// This looks up the entry and hands its caption, "&" included, to tr. The menu and the window
// title both come from this one string.
std::string_view help_menu_caption(int topic) {
    const Topic* entry = find_topic(topic);
    // A default string_view has size zero and needs no storage, so the unknown case refers to
    // nothing that could go stale.
    return entry != nullptr ? tr(entry->menu_caption) : std::string_view{};
}

// The title is derived from the caption instead of a separate title string, so translating the
// menu item renames the window along with it. For example, "&Scoring" becomes the title "Scoring"
// once menu_text drops the "&".
std::string help_title(int topic) {
    return menu_text(std::string(help_menu_caption(topic)));
}

// This does the same lookup as help_menu_caption but returns the body, whole, with its paragraphs
// and runs of blanks intact.
std::string_view help_text(int topic) {
    const Topic* entry = find_topic(topic);
    // An unknown number gives the empty view here too, so a bad number never yields another
    // topic's text.
    return entry != nullptr ? tr(entry->text) : std::string_view{};
}

}  // namespace mz
