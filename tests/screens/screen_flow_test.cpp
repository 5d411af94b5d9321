#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "screens/screen_flow.h"

namespace mz {
namespace {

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
    ScreenFlow* flow = nullptr;
    std::vector<std::string> log;
    std::deque<bool> answers;
    int questions = 0;
    bool ended = false;

    void open_window(Window w) override { log.push_back(std::string("open ") + name_of(w)); }
    void close_window(Window w) override {
        // The real window asks its close rule before it goes.
        ASSERT_TRUE(flow->close_requested(w)) << "a close by the program must not be questioned";
        log.push_back(std::string("close ") + name_of(w));
        flow->window_closed(w);
    }
    bool ask_quit() override {
        ++questions;
        log.push_back("ask");
        bool yes = answers.empty() ? false : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return yes;
    }
    void play_cue(Cue cue) override { log.push_back("cue " + std::string(cue_file(cue))); }
    void end_program() override {
        ended = true;
        log.push_back("end");
    }

    // The player clicks a window's close box.
    bool player_closes(Window w) {
        const bool may = flow->close_requested(w);
        if (may) {
            log.push_back(std::string("closed by player ") + name_of(w));
            flow->window_closed(w);
        }
        return may;
    }
};

struct FlowFixture : ::testing::Test {
    AppState state;
    RecordingShell shell;
    ScreenFlow flow{state, shell};
    FlowFixture() { shell.flow = &flow; }
    void reach_board() {
        flow.start();
        flow.splash_finished();
        flow.signed_in();
        shell.log.clear();
    }
};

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

        shell2.answers = {false};
        EXPECT_FALSE(shell2.player_closes(w)) << name_of(w);
        EXPECT_TRUE(flow2.is_open(w)) << name_of(w);

        shell2.answers = {true};
        EXPECT_TRUE(shell2.player_closes(w)) << name_of(w);
        EXPECT_EQ(shell2.log,
                  (std::vector<std::string>{"ask", "ask", "open goodbye",
                                            std::string("closed by player ") + name_of(w)}))
            << name_of(w);
        EXPECT_FALSE(shell2.ended) << "the goodbye screen is still open";
    }
}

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

}  // namespace
}  // namespace mz
