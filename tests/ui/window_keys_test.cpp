// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard in the windows around the board, run offscreen: the menus' underlined
// letters and F10, the buttons that answer Enter and Escape, the sign-in list, the
// hand-over from the splash, and what a screen reader finds in the first two windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/clock.h"
#include "common/random.h"
#include "screens/help_texts.h"
#include "support/fake_clock.h"
#include "ui/board_menus.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/keyboard_focus.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"
#include "ui/splash_window.h"
#include "ui/summary_window.h"
#include "ui/widget_kit.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

namespace fs = std::filesystem;

// Answers every quit question No and counts the questions; the other boxes are only counted.
class CountingDialogs final : public Dialogs {
  public:
    int quit_questions = 0;
    int boxes = 0;
    bool ask_quit(QWidget*) override {
        ++quit_questions;
        return false;
    }
    bool ask_drop_game(QWidget*, DropGame) override { return ask_quit(nullptr); }
    void information(QWidget*, const QString&, const QString&) override { ++boxes; }
    void warning(QWidget*, const QString&, const QString&) override { ++boxes; }
};

class RecordingCues final : public CuePlayer {
  public:
    std::vector<std::string> played;
    void play(Cue cue) override { played.emplace_back(cue_file(cue)); }
    void beep() override {}
};

enum class Opened { summary, goodbye, help };

std::string record(const std::string& name, int score = 900) {
    return "\"" + name + "\",\"03-14-1998\",5,#FALSE#," + std::to_string(score) + ",30\r\n";
}

// A key event from the window system, delivered at once to `window`, with nothing else
// processed meanwhile.
void deliver(QWindow* window, QEvent::Type type, Qt::Key key, const QString& text,
             bool repeat = false) {
    qt_handleKeyEvent(window, type, key, Qt::NoModifier, text, repeat);
}

// A key event with its moment and its place on the keyboard (the X key code of "x"), as
// the X server sends it, delivered at once to `window`.
void send_key(QWindow* window, QEvent::Type type, Qt::Key key, const QString& text, quint64 at) {
    QKeyEvent event(type, key, Qt::NoModifier, 53, 0, 0, text);
    event.setTimestamp(at);
    QCoreApplication::sendEvent(window, &event);
}

// Each test runs in a fresh folder of its own, with its own XDG_CONFIG_HOME, and opens
// the real windows through the shell.
class WindowKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        install_font_substitutions();
        play_folder_.emplace("window-keys");
    }
    void TearDown() override {
        shell_.reset();
        settle();
        play_folder_.reset();
    }

    static void write_file(const std::string& bytes) {
        std::ofstream out("fmath.txt", std::ios::binary);
        out << bytes;
    }
    static void settle() { test::settle(); }
    void start() {
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
        shell_->start();
    }
    // Delivers the roster the shell reads beside the splash.
    bool wait_for_roster() { return test::wait_for_roster(*shell_); }
    SplashWindow* splash() const {
        return qobject_cast<SplashWindow*>(shell_->window(Window::splash));
    }
    SignInWindow* sign_in_window() const {
        return qobject_cast<SignInWindow*>(shell_->window(Window::sign_in));
    }
    BoardWindow* board() const { return qobject_cast<BoardWindow*>(shell_->window(Window::board)); }
    // The sign-in window on screen and taking keys, its list filled.
    SignInWindow* sign_in() {
        start();
        shell_->flow().splash_finished();
        EXPECT_TRUE(wait_for_roster());
        SignInWindow* window = sign_in_window();
        if (window != nullptr) {
            EXPECT_TRUE(shown_and_active(window));
        }
        return window;
    }
    BoardWindow* new_player_board(const QString& name) {
        SignInWindow* window = sign_in();
        window->name_box()->setText(name);
        QTest::keyClick(window->name_box(), Qt::Key_Return);
        settle();
        BoardWindow* b = board();
        if (b != nullptr) {
            EXPECT_TRUE(shown_and_active(b));
        }
        return b;
    }
    // Ann Lee has just finished a game at level 5 with `score`, the score file holding
    // `file`; then the summary, the goodbye screen or the help window opens.
    QWidget* open_after_game(Opened which, const std::string& file, int score) {
        shell_.reset();
        settle();
        write_file(file);
        state_ = AppState{};
        state_.data_file_path = "fmath.txt";
        state_.player_name = "Ann Lee";
        state_.player_first_name = "Ann";
        state_.level_code = 5;
        state_.final_score = static_cast<std::int16_t>(score);
        shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
        switch (which) {
            case Opened::summary:
                shell_->flow().game_over();
                return shell_->window(Window::summary);
            case Opened::goodbye:
                shell_->open_window(Window::goodbye);
                return shell_->window(Window::goodbye);
            case Opened::help:
                shell_->open_help(kHelpScoring);
                return shell_->window(Window::help);
        }
        return nullptr;
    }
    static bool shown_and_active(QWidget* window) {
        return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
    }
    // A key as the keyboard sends it: to the active window, which hands it to its focus.
    static void type(QWidget* window, Qt::Key key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, text, modifiers);
    }

    AppState state_;
    CountingDialogs dialogs_;
    RecordingCues cues_;
    FakeClock clock_{5000.0};
    SystemRandom random_{7};
    std::unique_ptr<Shell> shell_;

  private:
    std::optional<test::PlayFolder> play_folder_;
};

// The mnemonic letter of a caption ("&Level": L), or 0.
QChar mnemonic_of(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QChar() : QChar(mnemonic[0].key()).toUpper();
}

// Alt and a menu's letter open that menu; a command on the bar runs; F10 opens the
// first menu. The captions read as the game has always written them.
TEST_F(WindowKeysTest, AltAndAnUnderlinedLetterOpenEachMenuAndF10OpensTheFirst) {
    write_file(record("Ann Lee", 1000));
    BoardWindow* b = new_player_board("Sam");
    ASSERT_NE(b, nullptr);
    QMenuBar* board_bar = b->menuBar();

    struct Case {
        const char* window;
        std::vector<const char*> captions;  // the bar's entries, first to last
        std::vector<Qt::Key> letters;       // with Alt, one a bar entry
        int f10_opens;                      // the entry F10 opens
    };
    const Case cases[] = {
        {"board",
         {"Level", "Options", "Settings", "Player", "Help", "Exit"},
         {Qt::Key_L, Qt::Key_O, Qt::Key_S, Qt::Key_P, Qt::Key_H, Qt::Key_E},
         0},
        {"summary", {"Player", "Help", "Exit"}, {Qt::Key_P, Qt::Key_H, Qt::Key_E}, 0},
    };
    for (const Case& c : cases) {
        QWidget* window = b;
        QMenuBar* bar = board_bar;
        if (std::string(c.window) == "summary") {
            b->close();  // answered No: the board stays; the summary opens over it
            state_.final_score = 1000;
            shell_->flow().game_over();
            auto* summary = qobject_cast<SummaryWindow*>(shell_->window(Window::summary));
            ASSERT_NE(summary, nullptr);
            ASSERT_TRUE(shown_and_active(summary));
            window = summary;
            bar = summary->menu_bar();
        }
        const QList<QAction*> entries = bar->actions();
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(c.captions.size())) << c.window;
        QSet<QChar> letters;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString caption = entries[i]->text();
            EXPECT_EQ(without_mnemonic(caption), c.captions[static_cast<std::size_t>(i)]);
            const QChar letter = mnemonic_of(caption);
            EXPECT_FALSE(letter.isNull()) << c.window << ": " << caption.toStdString();
            EXPECT_FALSE(letters.contains(letter)) << c.window << ": " << caption.toStdString();
            letters.insert(letter);
            EXPECT_EQ(QKeySequence(c.letters[static_cast<std::size_t>(i)]),
                      QKeySequence(QString(letter)))
                << c.window << ": " << caption.toStdString();
        }
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QAction* entry = entries[i];
            const int questions = dialogs_.quit_questions;
            type(window, c.letters[static_cast<std::size_t>(i)], {}, Qt::AltModifier);
            if (entry->menu() == nullptr) {
                // Exit: the quit question, as a click on it asks.
                EXPECT_EQ(dialogs_.quit_questions, questions + 1) << c.window;
                continue;
            }
            EXPECT_EQ(bar->activeAction(), entry) << c.window << ": " << c.captions[i];
            QTRY_VERIFY2(entry->menu()->isVisible(), c.captions[static_cast<std::size_t>(i)]);
            EXPECT_EQ(dialogs_.quit_questions, questions);
            entry->menu()->hide();
            bar->setActiveAction(nullptr);
            settle();
        }
        ASSERT_TRUE(shown_and_active(window));
        type(window, Qt::Key_F10);
        QAction* first = entries[c.f10_opens];
        EXPECT_EQ(bar->activeAction(), first) << c.window;
        QTRY_VERIFY(first->menu()->isVisible());
        // From there the arrow keys walk the bar.
        QTest::keyClick(first->menu(), Qt::Key_Right);
        if (entries[c.f10_opens + 1]->menu() != nullptr) {
            EXPECT_EQ(bar->activeAction(), entries[c.f10_opens + 1]) << c.window;
        }
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        bar->setActiveAction(nullptr);
        settle();
    }
}

// Inside an open menu a letter picks its item, and the items read as before.
TEST_F(WindowKeysTest, ALetterInAnOpenMenuPicksItsItem) {
    BoardWindow* b = new_player_board("Sam");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(without_mnemonic(b->menus().time_trial_menu->text()), "Time Trial Game");
    EXPECT_EQ(without_mnemonic(b->menus().combat_menu->text()), "Combat! Two Players");
    type(b, Qt::Key_O, {}, Qt::AltModifier);
    QMenu* options = b->menus().time_trial_menu->associatedObjects().isEmpty()
                         ? nullptr
                         : qobject_cast<QMenu*>(b->menus().time_trial_menu->associatedObjects()[0]);
    ASSERT_NE(options, nullptr);
    QTRY_VERIFY(options->isVisible());
    QPointer<BoardWindow> old(b);
    QTest::keyClick(options, Qt::Key_I);  // T&ime Trial Game
    settle();
    EXPECT_TRUE(old.isNull()) << "the board is set up again for the new game";
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->menus().time_trial_menu->isChecked());
    EXPECT_TRUE(board()->windowTitle().endsWith("Time Trial Game"));
}

// The buttons that answer keys, each pressed by its key whether the button itself, a
// control that does not take the key, or nothing has the focus.
TEST_F(WindowKeysTest, EnterAndEscapePressTheButtonsAsAClickDoes) {
    enum class Focus { button, text, nothing };
    struct Case {
        const char* what;
        Opened window;
        Focus focus;
        Qt::Key key;
    };
    const Case cases[] = {
        {"Play Again by Enter", Opened::summary, Focus::button, Qt::Key_Return},
        {"Play Again by the keypad's Enter", Opened::summary, Focus::nothing, Qt::Key_Enter},
        {"goodbye Exit by Enter", Opened::goodbye, Focus::button, Qt::Key_Return},
        {"goodbye Exit by Enter, nothing focused", Opened::goodbye, Focus::nothing, Qt::Key_Return},
        {"help OK by Enter", Opened::help, Focus::text, Qt::Key_Return},
        {"help OK by Escape", Opened::help, Focus::text, Qt::Key_Escape},
        {"help OK by Escape, OK focused", Opened::help, Focus::button, Qt::Key_Escape},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> window = open_after_game(c.window, record("Ann Lee", 1000), 1000);
        ASSERT_FALSE(window.isNull()) << c.what;
        ASSERT_TRUE(shown_and_active(window)) << c.what;
        switch (c.focus) {
            case Focus::button:
                window->findChild<QPushButton*>()->setFocus();
                break;
            case Focus::text:
                qobject_cast<HelpWindow*>(window.data())->text_box()->setFocus();
                break;
            case Focus::nothing:
                if (QWidget* focused = window->focusWidget())
                    focused->clearFocus();
                break;
        }
        ASSERT_EQ(window->focusWidget() == nullptr, c.focus == Focus::nothing) << c.what;
        cues_.played.clear();
        type(window, c.key);
        settle();
        switch (c.window) {
            case Opened::summary:
                EXPECT_TRUE(window.isNull()) << c.what;
                EXPECT_NE(board(), nullptr) << c.what;
                EXPECT_EQ(dialogs_.quit_questions, 0) << c.what;
                break;
            case Opened::goodbye:
                EXPECT_TRUE(shell_->ended()) << c.what;
                break;
            case Opened::help:
                EXPECT_EQ(shell_->window(Window::help), nullptr) << c.what;
                EXPECT_EQ(cues_.played, std::vector<std::string>{"Musica.wav"}) << c.what;
                break;
        }
    }
}

// Whether `button` shows the focus ring: black at its edge, white just inside, all
// round, as it is drawn on the screen.
bool shows_focus_ring(QPushButton* button) {
    const QImage image = button->grab().toImage();
    const int ring = focus_ring_width(button->height());
    const int w = image.width();
    const int h = image.height();
    const QPoint black[] = {{w / 2, 0}, {w / 2, h - 1}, {0, h / 2}, {w - 1, h / 2}};
    const QPoint white[] = {
        {w / 2, ring}, {w / 2, h - 1 - ring}, {ring, h / 2}, {w - 1 - ring, h / 2}};
    for (const QPoint& p : black) {
        if (image.pixelColor(p) != QColor(Qt::black))
            return false;
    }
    for (const QPoint& p : white) {
        if (image.pixelColor(p) != QColor(Qt::white))
            return false;
    }
    return true;
}

// Every button outside the board shows where the focus is, and Enter presses the
// focused one, as Space does.
TEST_F(WindowKeysTest, TheFocusedButtonShowsARingAndEnterPressesIt) {
    // The sign-in window: Tab from the name box to OK, then to Exit.
    SignInWindow* window = sign_in();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(shows_focus_ring(window->exit_button())) << "no ring without the focus";
    type(window, Qt::Key_Tab);
    type(window, Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), window->exit_button());
    EXPECT_TRUE(shows_focus_ring(window->exit_button()));
    type(window, Qt::Key_Return);
    settle();
    EXPECT_EQ(dialogs_.quit_questions, 1) << "Enter on Exit asks to quit, as a click does";

    window->name_box()->setFocus();
    QTest::keyClicks(window->name_box(), "Zed");
    type(window, Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), window->ok_button());
    EXPECT_TRUE(shows_focus_ring(window->ok_button()));
    type(window, Qt::Key_Return);
    settle();
    ASSERT_NE(board(), nullptr) << "Enter on OK signs in";
    EXPECT_EQ(state_.player_name, "Zed");

    // The buttons of the other windows.
    for (const Opened which : {Opened::summary, Opened::goodbye, Opened::help}) {
        QPointer<QWidget> opened = open_after_game(which, record("Ann Lee", 1000), 1000);
        ASSERT_FALSE(opened.isNull());
        ASSERT_TRUE(shown_and_active(opened));
        auto* button = opened->findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        button->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(shows_focus_ring(button)) << button->objectName().toStdString();
    }
}

// While the promotion panel covers Play Again, keys no more press it than a click can.
TEST_F(WindowKeysTest, KeysLeavePlayAgainAloneWhileThePromotionCoversIt) {
    std::string file;
    for (int i = 0; i < 10; ++i)
        file += record("Ann Lee", 790);
    QPointer<QWidget> window =
        open_after_game(Opened::summary, file + record("Ann Lee", 1015), 1015);
    auto* summary = qobject_cast<SummaryWindow*>(window.data());
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(shown_and_active(summary));
    ASSERT_TRUE(summary->promotion_panel()->isVisible());
    for (const bool focused : {true, false}) {
        if (focused)
            summary->play_again_button()->setFocus();
        else
            summary->play_again_button()->clearFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            type(summary, key);
            settle();
            ASSERT_FALSE(window.isNull()) << focused << " " << key;
            EXPECT_EQ(board(), nullptr) << focused << " " << key;
        }
    }
    summary->promotion_timer().start(0);
    QTRY_VERIFY(!summary->promotion_panel()->isVisible());
    type(summary, Qt::Key_Return);
    settle();
    EXPECT_NE(board(), nullptr);
}

// A returning player tabs to the list: the first name is framed, not yet selected, and
// Enter picks it as a double click would.
TEST_F(WindowKeysTest, EnterInTheListSignsInTheFramedName) {
    write_file(record("Ann Lee") + record("Bob"));
    SignInWindow* window = sign_in();
    ASSERT_NE(window, nullptr);
    QListWidget* list = window->name_list();
    ASSERT_EQ(list->count(), 2);
    type(window, Qt::Key_Tab);  // from the name box past OK (still disabled) to the list
    ASSERT_TRUE(list->hasFocus());
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_FALSE(list->currentItem()->isSelected()) << "framed only";
    type(window, Qt::Key_Down);
    type(window, Qt::Key_Up);
    ASSERT_EQ(list->currentRow(), 0);
    list->currentItem()->setSelected(false);  // framed again, as after the Tab
    type(window, Qt::Key_Return);
    settle();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(state_.player_name, "Ann Lee");
}

// A letter typed in the list frames the first name that starts with it, capitals and
// small letters alike, also beyond ASCII.
TEST_F(WindowKeysTest, ALetterInTheListFramesTheFirstNameStartingWithIt) {
    write_file(record("Zoë") + record("Bob") + record("Émile") + record("Bea") + record("ßimon") +
               record("Sam") + record("Ann Lee"));
    SignInWindow* window = sign_in();
    ASSERT_NE(window, nullptr);
    QListWidget* list = window->name_list();
    ASSERT_EQ(list->count(), 7);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    const auto row_of = [list](const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : list->row(found[0]);
    };
    struct Case {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        QString framed;  // the name framed afterwards
    };
    const Case cases[] = {
        {Qt::Key_B, "b", Qt::NoModifier, "Bea"},  // the first of two, not the next one
        {Qt::Key_B, "B", Qt::ShiftModifier, "Bea"},
        {Qt::Key_Eacute, "é", Qt::NoModifier, "Émile"},
        {Qt::Key_Eacute, "É", Qt::ShiftModifier, "Émile"},
        {Qt::Key_S, "s", Qt::NoModifier, "Sam"},
        {Qt::Key_ssharp, "ß", Qt::NoModifier, "ßimon"},  // folded, "ß" is "ss"
        {Qt::Key_Z, "Z", Qt::ShiftModifier, "Zoë"},
        {Qt::Key_E, "e", Qt::NoModifier, "Bob"},  // accents count: no name starts with "e"
        {Qt::Key_Q, "q", Qt::NoModifier, "Bob"},  // no name: the frame stays
    };
    for (const Case& c : cases) {
        list->setCurrentRow(row_of("Bob"));
        type(window, c.key, c.text, c.modifiers);
        ASSERT_NE(list->currentItem(), nullptr) << c.text.toStdString();
        EXPECT_EQ(list->currentItem()->text(), c.framed) << c.text.toStdString();
    }
    EXPECT_TRUE(window->name_box()->text().isEmpty());
    // Enter then signs in the framed name.
    type(window, Qt::Key_ssharp, "ß");
    type(window, Qt::Key_Return);
    settle();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(state_.player_name, "ßimon");
}

// The splash's key, keys typed quickly after it and the splash's key held down never
// reach the name box: the sign-in window takes only keys typed once it is on screen.
TEST_F(WindowKeysTest, KeysTypedDuringTheSplashDoNotReachTheNameBox) {
    enum class Before { typed_on, held_skip_key, held_skip_key_in_pairs };
    const Before cases[] = {Before::typed_on, Before::held_skip_key,
                            Before::held_skip_key_in_pairs};
    for (const Before before : cases) {
        const int which = static_cast<int>(before);
        shell_.reset();
        settle();
        state_ = AppState{};
        start();
        ASSERT_TRUE(wait_for_roster()) << which;
        SplashWindow* shown = splash();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown_and_active(shown)) << which;

        // The skip key: the press hands over at once, inside its own delivery.
        deliver(shown->windowHandle(), QEvent::KeyPress, Qt::Key_X, "x");
        QPointer<SignInWindow> window = sign_in_window();
        ASSERT_FALSE(window.isNull()) << which;
        // Keys typed on, reaching the new window before it has been exposed or activated
        // (the window system gives it the keyboard as it maps it, before it is painted).
        if (before == Before::typed_on) {
            for (const auto& [key, text] : {std::pair{Qt::Key_Y, "y"}, std::pair{Qt::Key_Z, "z"},
                                            std::pair{Qt::Key_Return, "\r"}}) {
                deliver(window->windowHandle(), QEvent::KeyPress, key, text);
                deliver(window->windowHandle(), QEvent::KeyRelease, key, text);
            }
        }
        settle();
        EXPECT_TRUE(state_.player_name.empty()) << which << ": signed in " << state_.player_name;
        ASSERT_FALSE(window.isNull()) << which;
        ASSERT_TRUE(shown_and_active(window)) << which;
        EXPECT_TRUE(window->takes_keys()) << which;
        if (before == Before::held_skip_key) {
            // The skip key, still held, repeats into the shown window; then it is let go.
            for (int i = 0; i < 3; ++i)
                deliver(window->windowHandle(), QEvent::KeyPress, Qt::Key_X, "x", true);
            deliver(window->windowHandle(), QEvent::KeyRelease, Qt::Key_X, "x");
        } else if (before == Before::held_skip_key_in_pairs) {
            // The same where the X server repeats a key as a release and a press at the
            // same moment, neither marked as a repeat.
            for (const quint64 at : {1000U, 1040U, 1080U}) {
                send_key(window->windowHandle(), QEvent::KeyRelease, Qt::Key_X, "x", at);
                send_key(window->windowHandle(), QEvent::KeyPress, Qt::Key_X, "x", at);
            }
            send_key(window->windowHandle(), QEvent::KeyRelease, Qt::Key_X, "x", 1100);
        }
        settle();
        EXPECT_EQ(window->name_box()->text(), "") << which;
        EXPECT_EQ(board(), nullptr) << which;
        EXPECT_EQ(dialogs_.boxes, 0) << which << ": no refusal of an empty name either";

        // What the player types now, the window takes.
        for (const char* key : {"a", "m", "y"})
            type(window, Qt::Key(Qt::Key_A + (key[0] - 'a')), key);
        EXPECT_EQ(window->name_box()->text(), "amy") << which;
        type(window, Qt::Key_Return, "\r");
        settle();
        EXPECT_NE(board(), nullptr) << which;
        EXPECT_EQ(state_.player_name, "amy") << which;
    }
}

// The role and the name a screen reader finds for everything in the splash and the
// sign-in window: texts are labels named by the caption they show now (a hidden one
// says it is not shown), and the controls a pupil can use are a text box, a list and
// push buttons, each named.
TEST_F(WindowKeysTest, TheSplashAndTheSignInWindowTellAScreenReaderWhatTheyShow) {
    write_file(record("Ann Lee"));
    start();
    ASSERT_TRUE(wait_for_roster());
    const auto check = [](QWidget* window, const char* what) -> std::size_t {
        int shown_labels = 0;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
            EXPECT_NE(reader, nullptr);
            if (reader == nullptr)
                continue;
            EXPECT_EQ(reader->role(), QAccessible::StaticText) << what;
            EXPECT_EQ(reader->text(QAccessible::Name), label->text()) << what;
            EXPECT_EQ(reader->state().invisible, !label->isVisible())
                << what << ": " << label->text().toStdString();
            shown_labels += label->isVisible() ? 1 : 0;
        }
        EXPECT_GT(shown_labels, 0) << what;
        struct Control {
            QWidget* widget;
            QAccessible::Role role;
        };
        std::vector<Control> controls;
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            controls.push_back({box, QAccessible::EditableText});
        for (QListWidget* list : window->findChildren<QListWidget*>())
            controls.push_back({list, QAccessible::List});
        for (QPushButton* button : window->findChildren<QPushButton*>())
            controls.push_back({button, QAccessible::PushButton});
        for (const Control& control : controls) {
            const std::string name = control.widget->objectName().toStdString();
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control.widget);
            EXPECT_NE(reader, nullptr) << name;
            if (reader == nullptr)
                continue;
            EXPECT_EQ(reader->role(), control.role) << what << ": " << name;
            EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty()) << what << ": " << name;
        }
        return controls.size();
    };
    SplashWindow* shown = splash();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(check(shown, "splash at its start"), 0U);
    // The title appears during the show.
    while (!shown->timeline().title_visible())
        shown->tick();
    check(shown, "splash with its title");

    shell_->flow().splash_finished();
    SignInWindow* window = sign_in_window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(check(window, "sign-in"), 4U);
    // The list's names are read as they are shown.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->name_list());
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Ann Lee");
}

}  // namespace
}  // namespace mz::ui
