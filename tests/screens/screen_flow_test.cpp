// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "screens/screen_flow.h"
#include "support/board_harness.h"

namespace mz {
namespace {

// Each window is named here as it appears in the log lines the tests compare. The "?" after the
// switch is reached only for a value outside the six listed cases.
const char* name_of(Window w) {
    switch (w) {
        case Window::splash:
            return "splash";
        case Window::sign_in:
            return "sign_in";
        case Window::board:
            return "board";
        case Window::summary:
            return "summary";
        case Window::help:
            return "help";
        case Window::goodbye:
            return "goodbye";
    }
    return "?";
}

// A shell that records what the flow asks of it and answers the quit question
// from a script. Like the real shell, closing a window runs its close rule.
class RecordingShell : public FlowHost {
  public:
    // This is set after the flow is built, because the flow takes the shell in its constructor and
    // the shell needs the flow back. close_window and player_closes dereference it, so it must be
    // set before either runs.
    ScreenFlow* flow = nullptr;
    // Every request from the flow and every player action, in order. Tests usually clear it after
    // setting up, so that only the steps under test are compared.
    std::vector<std::string> log;
    // Scripted replies shared by both questions, taken from the front. Once the queue is empty,
    // every further question is answered no.
    std::deque<bool> answers;
    // Counts quit questions and drop-game questions together.
    int questions = 0;
    bool ended = false;

    void open_window(Window w) override { log.push_back(std::string("open ") + name_of(w)); }
    // A close the flow asked for still goes through close_requested, as the real window's close
    // rule does. The assertion fails the test if the flow would refuse a close it started itself.
    // Only after that is the close logged and window_closed reported, so the flow's set of open
    // windows changes.
    void close_window(Window w) override {
        // The real window asks its close rule before it goes.
        ASSERT_TRUE(flow->close_requested(w)) << "a close by the program must not be questioned";
        log.push_back(std::string("close ") + name_of(w));
        flow->window_closed(w);
    }
    bool ask_quit() override {
        ++questions;
        log.push_back("ask");
        // One answer is consumed per question, so a test that expects two questions queues two
        // answers.
        bool yes = answers.empty() ? false : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return yes;
    }
    // The log tells the two reasons apart, so tests can see which question the flow asked.
    bool ask_drop_game(DropGame why) override {
        ++questions;
        log.push_back(why == DropGame::switch_player ? "ask to switch" : "ask for a new game");
        bool yes = answers.empty() ? false : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return yes;
    }
    // The cue's file name goes into the log, so a click shows up as "cue Musica.wav".
    void play_cue(Cue cue) override { log.push_back("cue " + std::string(cue_file(cue))); }
    // Only the flow decides when the program ends. The tests check this flag to see whether the
    // last window's close brought about an end.
    void end_program() override {
        ended = true;
        log.push_back("end");
    }
    void read_roster_again() override { log.push_back("read roster"); }

    // The player clicks a window's close box.
    bool player_closes(Window w) {
        // Unlike close_window, the flow may refuse here. Only a true answer logs the close and
        // reports window_closed, so a refused close leaves the window open in the flow's eyes.
        const bool may = flow->close_requested(w);
        if (may) {
            log.push_back(std::string("closed by player ") + name_of(w));
            flow->window_closed(w);
        }
        return may;
    }
};

// Members are built in declaration order, so state and shell exist before flow takes references to
// them. The constructor then gives the shell its pointer back to the flow.
struct FlowFixture : ::testing::Test {
    AppState state;
    RecordingShell shell;
    ScreenFlow flow{state, shell};
    FlowFixture() { shell.flow = &flow; }
    // Brings the flow through the splash and sign-in to an open board, then clears the log so that
    // setup steps are not compared.
    void reach_board() {
        flow.start();
        flow.splash_finished();
        flow.signed_in();
        shell.log.clear();
    }
};

// The second splash_finished must not hand over again. The expected log shows that each move
// closes the old window before opening the next, and that rebuild_board closes the board and opens
// it again, with no question at any point.
TEST_F(FlowFixture, AWholeVisitFromSplashToGoodbyeAsksOnlyAtTheEnd) {
    flow.start();
    flow.splash_finished();
    flow.splash_finished();  // a key and tick 73 both arriving hand over once
    flow.sign_in_accepted();
    flow.signed_in();
    flow.rebuild_board();
    flow.game_over();
    flow.summary_play_again();
    EXPECT_EQ(shell.questions, 0);
    EXPECT_EQ(shell.log,
              (std::vector<std::string>{"open splash", "close splash", "open sign_in",
                                        "cue Musica.wav", "close sign_in", "open board",
                                        "close board", "open board", "close board", "open summary",
                                        "cue Musica.wav", "close summary", "open board"}));
    EXPECT_FALSE(shell.ended);
    EXPECT_TRUE(flow.is_open(Window::board));
}

// The first answer, no, keeps the board open. The second, yes, closes the board and opens the
// goodbye screen, and the program goes on because the goodbye screen is still open.
TEST_F(FlowFixture, BoardExitAsksOnceAndYesClosesTheBoardForTheGoodbye) {
    reach_board();
    shell.answers = {false};
    flow.exit_command(Window::board);
    EXPECT_TRUE(flow.is_open(Window::board));
    shell.answers = {true};
    flow.exit_command(Window::board);
    EXPECT_EQ(shell.questions, 2);
    EXPECT_FALSE(flow.is_open(Window::board));
    EXPECT_TRUE(flow.is_open(Window::goodbye));
    EXPECT_FALSE(shell.ended);
}

// The log shows the click cue before the question, and the goodbye screen opening without the
// sign-in closing.
TEST_F(FlowFixture, SignInExitPlaysTheClickFirstAndLeavesTheSignInBehind) {
    flow.start();
    flow.splash_finished();
    shell.log.clear();
    shell.answers = {true};
    flow.exit_command(Window::sign_in);
    EXPECT_EQ(shell.log, (std::vector<std::string>{"cue Musica.wav", "ask", "open goodbye"}));
    EXPECT_TRUE(flow.is_open(Window::sign_in));
    // Closing the goodbye by its close box leaves the sign-in screen in use.
    EXPECT_TRUE(shell.player_closes(Window::goodbye));
    EXPECT_FALSE(shell.ended);
    EXPECT_TRUE(flow.is_open(Window::sign_in));
}

// With sound off, no cue line appears over a whole visit that includes a click and a summary.
// promotion_shown still logs ds9sting.wav last, so the sting ignores the setting.
TEST_F(FlowFixture, SoundOffSilencesTheClicksAndTheApplauseButNotTheSting) {
    state.sound_on = false;
    flow.start();
    flow.splash_finished();
    shell.answers = {false};
    flow.exit_command(Window::sign_in);
    flow.sign_in_accepted();
    flow.signed_in();
    flow.game_over();
    flow.summary_shown();
    flow.summary_play_again();
    for (const auto& line : shell.log)
        EXPECT_EQ(line.find("cue"), std::string::npos) << line;
    flow.promotion_shown();
    EXPECT_EQ(shell.log.back(), "cue ds9sting.wav");
}

// Each window gets a fresh state, shell and flow, brought just far enough to have that window
// open. For example, the summary needs splash_finished, signed_in and game_over.
TEST_F(FlowFixture, PlayersCloseRequestIsQuestionedNoKeepsTheWindowYesOpensGoodbyeFirst) {
    for (Window w : {Window::splash, Window::sign_in, Window::board, Window::summary}) {
        AppState state2;
        RecordingShell shell2;
        ScreenFlow flow2(state2, shell2);
        shell2.flow = &flow2;
        flow2.start();
        if (w != Window::splash)
            flow2.splash_finished();
        if (w == Window::board || w == Window::summary)
            flow2.signed_in();
        if (w == Window::summary)
            flow2.game_over();
        shell2.log.clear();

        // A no to the close box's question must both refuse the close and keep the window open.
        shell2.answers = {false};
        EXPECT_FALSE(shell2.player_closes(w)) << name_of(w);
        EXPECT_TRUE(flow2.is_open(w)) << name_of(w);

        // The expected log holds the earlier refused ask, then the yes. The goodbye screen opens
        // before the window goes, so there is never a moment with no window open.
        shell2.answers = {true};
        EXPECT_TRUE(shell2.player_closes(w)) << name_of(w);
        EXPECT_EQ(shell2.log,
                  (std::vector<std::string>{"ask", "ask", "open goodbye",
                                            std::string("closed by player ") + name_of(w)}))
            << name_of(w);
        EXPECT_FALSE(shell2.ended) << "the goodbye screen is still open";
    }
}

// A yes from the summary opens the goodbye screen and leaves the summary open behind it.
// goodbye_exit then logs the click and ends the program, and the summary no longer counts as open.
TEST_F(FlowFixture, SummaryExitYesLeavesTheSummaryAndGoodbyeExitEndsEverything) {
    reach_board();
    flow.game_over();
    shell.answers = {true};
    flow.exit_command(Window::summary);
    EXPECT_TRUE(flow.is_open(Window::summary));
    EXPECT_TRUE(flow.is_open(Window::goodbye));
    shell.log.clear();
    flow.goodbye_exit();
    EXPECT_EQ(shell.log, (std::vector<std::string>{"cue Musica.wav", "end"}));
    EXPECT_FALSE(flow.is_open(Window::summary));
}

// Both answers are yes: the exit command opens the goodbye screen, and the close box that follows
// must not open a second one.
TEST_F(FlowFixture, ASecondWayOfLeavingFindsTheGoodbyeScreenAlreadyOpen) {
    reach_board();
    flow.game_over();
    shell.answers = {true, true};
    flow.exit_command(Window::summary);
    EXPECT_TRUE(shell.player_closes(Window::summary));
    int goodbyes = 0;
    for (const auto& line : shell.log)
        goodbyes += line == "open goodbye" ? 1 : 0;
    EXPECT_EQ(goodbyes, 1);
}

// game_over closes the board before it opens the summary. That moment with no window open must not
// end the program; only the close of the goodbye screen, the last window, does.
TEST_F(FlowFixture, TheLastWindowClosedEndsTheProgramButATransitionsGapDoesNot) {
    reach_board();
    flow.game_over();  // board closed before the summary opens: not an end
    EXPECT_FALSE(shell.ended);
    shell.answers = {true};
    shell.player_closes(Window::summary);
    EXPECT_FALSE(shell.ended);
    shell.player_closes(Window::goodbye);
    EXPECT_TRUE(shell.ended);
}

// An open help window counts as a window: closing the goodbye screen leaves help open, and only
// closing help ends the program.
TEST_F(FlowFixture, HelpWindowKeepsTheProgramAliveUntilItCloses) {
    reach_board();
    flow.help_opened();
    shell.answers = {true};
    flow.exit_command(Window::board);
    shell.player_closes(Window::goodbye);
    EXPECT_FALSE(shell.ended);
    shell.player_closes(Window::help);
    EXPECT_TRUE(shell.ended);
}

// Switch Player over a board that really plays: the board model of a harness shares
// the program state with the flow, and the board's closing closes its model, as the
// board window's closing does.
class BoardShell final : public RecordingShell {
  public:
    explicit BoardShell(BoardModel& board) : board_(board) {}
    // The model is told to prepare to leave before the recording close runs, as the real board
    // window does when it closes.
    void close_window(Window w) override {
        if (w == Window::board)
            board_.prepare_to_leave();
        RecordingShell::close_window(w);
    }

  private:
    BoardModel& board_;
};

// board is declared first, because shell and flow are built from its model and its app state, and
// members are built in declaration order. The constructor then brings the flow to the board and
// loads the model.
struct SwitchBench {
    explicit SwitchBench(GameKind kind) : board(test::settings_for(kind)) {
        shell.flow = &flow;
        flow.start();
        flow.splash_finished();
        flow.signed_in();
        board.load();
        shell.log.clear();
    }
    // One problem: answered right at once, then the tick that ends it.
    void play_problem() {
        board.start_and_reveal();
        board.model.click_square(board.right_square());
        board.tick1();
    }
    // Combat: player P buzzes in and answers right.
    void win_combat_problem() {
        board.start_and_reveal();
        board.model.key_press(U'p');
        board.model.click_square(board.right_square());
        board.tick1();
    }
    // Player > Switch Player, as the shell asks for it.
    bool switch_from(Window w) { return flow.switch_player(w, board.model.game_in_progress()); }

    test::BoardHarness board;
    BoardShell shell{board.model};
    ScreenFlow flow{board.app, shell};
};

TEST(SwitchPlayer, FromTheBoardMidGameAsksNoKeepsTheGameYesDropsItWithoutARecord) {
    SwitchBench bench(GameKind::ten_problem);
    bench.play_problem();
    bench.play_problem();
    // Two problems are played first, so that a score above zero shows the game was not reset by
    // the question.
    const std::int16_t score = bench.board.s().total_score;
    ASSERT_GT(score, 0);

    // Answering no must leave the same player on the same board.
    bench.shell.answers = {false};
    EXPECT_FALSE(bench.switch_from(Window::board));
    EXPECT_EQ(bench.shell.log, (std::vector<std::string>{"ask to switch"}));
    EXPECT_TRUE(bench.flow.is_open(Window::board));
    EXPECT_EQ(bench.board.app.player_name, "Ann Lee");
    // The game goes on where it was: its third problem, its score so far.
    bench.play_problem();
    EXPECT_EQ(bench.board.s().problem_number, 3);
    EXPECT_GT(bench.board.s().total_score, score);

    bench.shell.log.clear();
    // On yes, the board closes before the roster is read again and the sign-in screen opens.
    bench.shell.answers = {true};
    EXPECT_TRUE(bench.switch_from(Window::board));
    EXPECT_EQ(bench.shell.log, (std::vector<std::string>{"ask to switch", "close board",
                                                         "read roster", "open sign_in"}));
    EXPECT_TRUE(bench.flow.is_open(Window::sign_in));
    EXPECT_FALSE(bench.flow.is_open(Window::board));
    EXPECT_FALSE(bench.shell.ended);
    // The game is dropped: nothing is recorded, and nothing that still reaches the
    // closed board can finish it.
    for (int problem = 4; problem <= 10; ++problem)
        bench.play_problem();
    // A minute of harness time lets any timer still aimed at the closed board run. No append is
    // tried, and the problem number stays at 3.
    bench.board.run_ms(60000);
    EXPECT_EQ(bench.board.records.appends_tried, 0);
    EXPECT_EQ(bench.board.s().problem_number, 3);
    EXPECT_FALSE(bench.board.model.game_in_progress());
}

// The board asks only while a game would be lost: a problem has been started and the
// game has not ended (a finished game is already recorded).
TEST(SwitchPlayer, TheBoardAsksOnlyWhileAGameIsInProgress) {
    // One moment at which Switch Player is chosen: the kind of game, the play that leads there,
    // whether the board must ask, and how many records the file holds.
    struct Case {
        const char* when;
        GameKind kind;
        std::function<void(SwitchBench&)> play;
        bool asks;
        int records;  // in the data file, before and after the switch
    };
    const Case cases[] = {
        {"before the first problem", GameKind::ten_problem, [](SwitchBench&) {}, false, 0},
        {"the first problem being revealed", GameKind::ten_problem,
         [](SwitchBench& b) {
             b.board.start();
             b.board.tick1();
         },
         true, 0},
        {"the answers on view", GameKind::ten_problem,
         [](SwitchBench& b) { b.board.start_and_reveal(); }, true, 0},
        {"between problems", GameKind::ten_problem, [](SwitchBench& b) { b.play_problem(); }, true,
         0},
        {"the tenth problem answered, not yet ended", GameKind::ten_problem,
         [](SwitchBench& b) {
             for (int i = 0; i < 9; ++i)
                 b.play_problem();
             b.board.start_and_reveal();
             b.board.model.click_square(b.board.right_square());
         },
         true, 0},
        {"the game over, show scores offered", GameKind::ten_problem,
         [](SwitchBench& b) {
             for (int i = 0; i < 10; ++i)
                 b.play_problem();
         },
         false, 1},
        {"a time trial under way", GameKind::time_trial,
         [](SwitchBench& b) { b.board.start_and_reveal(); }, true, 0},
        {"a Combat game under way", GameKind::combat,
         [](SwitchBench& b) { b.win_combat_problem(); }, true, 0},
        {"a Combat game won, Play Again offered", GameKind::combat,
         [](SwitchBench& b) {
             for (int i = 0; i < 5; ++i)
                 b.win_combat_problem();
         },
         false, 0},
    };
    // Every case queues a yes, so a case that should not ask leaves the answer unused. Questions
    // then equal 1 exactly when asks is set. Switching never changes the record count: an
    // unfinished game writes nothing, and a finished one was already written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        SwitchBench bench(c.kind);
        c.play(bench);
        ASSERT_EQ(bench.board.records.records.size(), static_cast<std::size_t>(c.records));
        bench.shell.answers = {true};
        EXPECT_TRUE(bench.switch_from(Window::board));
        EXPECT_EQ(bench.shell.questions, c.asks ? 1 : 0);
        EXPECT_TRUE(bench.flow.is_open(Window::sign_in));
        EXPECT_FALSE(bench.flow.is_open(Window::board));
        EXPECT_EQ(bench.board.records.records.size(), static_cast<std::size_t>(c.records));
    }
}

// From the summary no game can be lost, so there is no question. The help window is closed before
// the summary, then the roster is read again and the sign-in screen opens.
TEST(SwitchPlayer, FromTheSummaryNoQuestionAndTheHelpWindowGoesToo) {
    SwitchBench bench(GameKind::ten_problem);
    for (int i = 0; i < 10; ++i)
        bench.play_problem();
    bench.flow.game_over();
    bench.flow.help_opened();
    bench.shell.log.clear();
    bench.shell.answers = {true};
    EXPECT_TRUE(bench.switch_from(Window::summary));
    EXPECT_EQ(bench.shell.questions, 0);
    EXPECT_EQ(bench.shell.log, (std::vector<std::string>{"close help", "close summary",
                                                         "read roster", "open sign_in"}));
    for (const Window gone : {Window::help, Window::summary, Window::board, Window::goodbye})
        EXPECT_FALSE(bench.flow.is_open(gone)) << name_of(gone);
    EXPECT_TRUE(bench.flow.is_open(Window::sign_in));
    EXPECT_FALSE(bench.shell.ended) << "the gap between the windows is not the last close";
    // The one record is the finished ten-problem game, written before the switch.
    EXPECT_EQ(bench.board.records.records.size(), 1U);
}

// Only the board and the summary have the command; a window that is not open cannot
// send it.
TEST_F(FlowFixture, SwitchPlayerComesOnlyFromAnOpenBoardOrSummary) {
    // Only the board is open here, since the game is not over. A switch from any other window is
    // refused even with a game reported in progress, and nothing at all is logged: no question and
    // no close.
    reach_board();
    for (const Window from :
         {Window::splash, Window::sign_in, Window::help, Window::goodbye, Window::summary}) {
        EXPECT_FALSE(flow.switch_player(from, true)) << name_of(from);
    }
    EXPECT_TRUE(shell.log.empty());
    EXPECT_TRUE(flow.is_open(Window::board));
}

// The next pupil signs in as at the start of a run: whatever was the last player's
// goes; what belongs to the machine (Sound, Flask Graphics, the data file) stays.
TEST_F(FlowFixture, TheNextPlayerStartsFromTheStartUpStateButSoundAndFlaskStay) {
    // game_over comes first so the summary is open to switch from. Each field is then given a
    // value that differs from the start-up state.
    reach_board();
    flow.game_over();
    state.sound_on = false;
    state.flask_graphics_on = false;
    state.data_file_path = "/srv/class/fmath.txt";
    state.player_name = "Ann Lee";
    state.player_first_name = "Ann";
    state.level_code = -23;
    select_game(state, GameKind::time_trial);
    state.hint_delay_seconds = 10;
    state.tutorial_pending = false;
    state.tried_time_trial = true;
    state.games_played = 7;
    state.final_score = 1130;
    state.last_game_save = GameSave::not_saved;
    state.roster_names = {"Ann Lee", "Bob"};
    state.level_title = " Level 5";

    // false is passed for the game in progress, because the switch comes from the summary after
    // the game has ended.
    ASSERT_TRUE(flow.switch_player(Window::summary, false));
    // A default-built AppState is the start-up state that every per-player field is compared with.
    const AppState start;
    EXPECT_FALSE(state.sound_on);
    EXPECT_FALSE(state.flask_graphics_on);
    EXPECT_EQ(state.data_file_path, "/srv/class/fmath.txt");
    EXPECT_EQ(state.player_name, start.player_name);
    EXPECT_EQ(state.player_first_name, start.player_first_name);
    EXPECT_EQ(state.level_code, start.level_code);
    EXPECT_EQ(state.game_kind, start.game_kind);
    EXPECT_EQ(state.hint_delay_seconds, start.hint_delay_seconds);
    EXPECT_EQ(state.tutorial_pending, start.tutorial_pending);
    EXPECT_EQ(state.tried_time_trial, start.tried_time_trial);
    EXPECT_EQ(state.games_played, start.games_played);
    EXPECT_EQ(state.final_score, start.final_score);
    EXPECT_EQ(state.last_game_save, start.last_game_save);
    EXPECT_EQ(state.level_title, start.level_title);
    EXPECT_TRUE(state.roster_names.empty()) << "read afresh from the file";
}

}  // namespace
}  // namespace mz
