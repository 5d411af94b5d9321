// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names a pupil wrote into the shared score file to play a trick, through every
// window that shows a name: the sign-in list, the board's title and captions, the
// summary, My Progress and the goodbye screen. Each shows the name's own letters:
// markup stays text, and a name that turns the text round is isolated.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/random.h"
#include "support/fake_clock.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/goodbye_window.h"
#include "ui/progress_window.h"
#include "ui/shell.h"
#include "ui/sign_in_window.h"
#include "ui/summary_window.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

const QString kFsi(QChar(0x2068));
const QString kPdi(QChar(0x2069));

// A first name with markup, and a name whose right-to-left override would show
// "Zed something" and turn round whatever follows it.
const std::string kMarkupName = "<h1><font color=red>HACKED</font></h1>";
const std::string kOverrideName = "Zed \u202Egnihtemos";

// The labels of `window` that show anything other than plain text, by their text.
std::vector<std::string> labels_not_plain(const QWidget* window) {
    std::vector<std::string> found;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::PlainText)
            found.push_back(label->text().toStdString());
    }
    return found;
}

// Whether any label of `window` shows exactly `text`, or `text` within its words.
bool some_label_holds(const QWidget* window, const QString& text) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().contains(text))
            return true;
    }
    return false;
}

struct HostileName {
    const char* what;
    std::string name;
    QString shown_first;  // the first name as every window shows it
    QString shown_whole;  // the whole name in the list and My Progress
};

void PrintTo(const HostileName& c, std::ostream* os) {
    *os << c.what;
}

class HostileNames : public ::testing::TestWithParam<HostileName> {
  protected:
    void SetUp() override {
        install_font_substitutions();
        folder_.emplace("hostile");
        std::ofstream out("fmath.txt", std::ios::binary);
        // Ten games at 790 and a last one at 1015 each: the last game promotes.
        for (const std::string& name : {std::string("Ann Lee"), kMarkupName, kOverrideName}) {
            for (int game = 0; game <= 10; ++game) {
                out << "\"" << name << "\",\"03-14-1998\",1,#FALSE#," << (game < 10 ? 790 : 1015)
                    << ",30\r\n";
            }
        }
        state_.data_file_path = (folder_->path() / "fmath.txt").string();
    }
    void TearDown() override {
        shell_.reset();
        test::settle();
        folder_.reset();
    }

    AppState state_;
    test::QuietDialogs dialogs_;
    test::SilentCues cues_;
    FakeClock clock_{5000.0};
    SystemRandom random_{7};
    std::unique_ptr<Shell> shell_;

  private:
    std::optional<test::PlayFolder> folder_;
};

TEST_P(HostileNames, ShowTheirOwnLettersInEveryWindow) {
    const HostileName& c = GetParam();
    shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
    shell_->start();
    shell_->flow().splash_finished();
    test::settle();
    ASSERT_TRUE(test::wait_for_roster(*shell_));
    auto* sign_in = qobject_cast<SignInWindow*>(shell_->window(Window::sign_in));
    ASSERT_NE(sign_in, nullptr);
    EXPECT_EQ(labels_not_plain(sign_in), std::vector<std::string>{});

    // The list shows the name, and picking it signs in the name as the file has it.
    QListWidget* list = sign_in->name_list();
    QListWidgetItem* picked = nullptr;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toByteArray().toStdString() == c.name)
            picked = list->item(row);
    }
    ASSERT_NE(picked, nullptr);
    // A name too wide for the list is cut with "…"; a screen reader gets it whole.
    const QVariant whole = picked->data(Qt::AccessibleTextRole);
    EXPECT_EQ(whole.isValid() ? whole.toString() : picked->text(), c.shown_whole);
    QString start = picked->text();
    if (start.endsWith(QChar(0x2026)))
        start.chop(1);
    EXPECT_TRUE(c.shown_whole.startsWith(start)) << start.toStdString();
    list->setCurrentItem(picked);
    QTest::keyClick(list, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(state_.player_name, c.name) << "the file's name, without the isolates";

    auto* board = qobject_cast<BoardWindow*>(shell_->window(Window::board));
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->windowTitle().contains(QStringLiteral(" - Level 1 - ") + c.shown_first +
                                              QStringLiteral(" Playing")))
        << board->windowTitle().toStdString();
    EXPECT_EQ(labels_not_plain(board), std::vector<std::string>{});
    EXPECT_EQ(board->model().controls().advanced_well_done_label.caption(),
              "Well Done, " + c.shown_first.toStdString() + "!!!");

    // The summary of a game that promoted the player to a new rank.
    state_.final_score = 1015;
    shell_->flow().game_over();
    auto* summary = qobject_cast<SummaryWindow*>(shell_->window(Window::summary));
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(summary->texts().promotion);
    EXPECT_EQ(summary->texts().promotion_texts.congratulations_label,
              "Congratulations, " + c.shown_first.toStdString() + "!!!!");
    EXPECT_TRUE(some_label_holds(summary, "Congratulations, " + c.shown_first + "!!!!"));
    EXPECT_EQ(labels_not_plain(summary), std::vector<std::string>{});

    // My Progress, with the player's games and with none (a name the file lacks).
    for (const std::string& player : {c.name, c.name + " Jr"}) {
        ProgressWindow progress(player, state_.data_file_path, dialogs_);
        QString whole = c.shown_whole;
        if (player != c.name)
            whole.insert(c.shown_whole.startsWith(kFsi) ? whole.size() - 1 : whole.size(), " Jr");
        EXPECT_EQ(progress.windowTitle(), "My Progress - " + whole);
        EXPECT_EQ(labels_not_plain(&progress), std::vector<std::string>{});
        if (player != c.name) {
            EXPECT_TRUE(some_label_holds(&progress, whole + ", you have not finished"));
        }
    }

    GoodbyeWindow goodbye(*shell_);
    EXPECT_TRUE(some_label_holds(&goodbye, "Goodbye, " + c.shown_first + "!!!"));
    EXPECT_EQ(labels_not_plain(&goodbye), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    FromTheFile, HostileNames,
    ::testing::Values(HostileName{"markup", kMarkupName, QStringLiteral("<h1><font"),
                                  QString::fromStdString(kMarkupName)},
                      HostileName{"direction override", kOverrideName, QStringLiteral("Zed"),
                                  kFsi + QString::fromStdString(kOverrideName) + kPdi},
                      HostileName{"plain", "Ann Lee", QStringLiteral("Ann"),
                                  QStringLiteral("Ann Lee")}),
    [](const ::testing::TestParamInfo<HostileName>& info) {
        std::string name;
        for (const char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The message boxes show the score file's name as it is, whatever it holds.
TEST(MessageBoxes, ShowTheirTextAsPlainText) {
    MessageBoxDialogs dialogs;
    std::vector<Qt::TextFormat> formats;
    const auto close_box = [&formats] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            formats.push_back(box->textFormat());
            box->accept();
        }
    };
    const QString text =
        QStringLiteral("Your score could not be saved to \"<h1>x</h1>/fmath.txt\".");
    QTimer::singleShot(0, close_box);
    dialogs.warning(nullptr, QStringLiteral("Math Zentrix"), text);
    QTimer::singleShot(0, close_box);
    dialogs.information(nullptr, QStringLiteral("Math Zentrix"), text);
    QTimer::singleShot(0, close_box);
    dialogs.ask_quit(nullptr);
    EXPECT_EQ(formats, (std::vector<Qt::TextFormat>{Qt::PlainText, Qt::PlainText, Qt::PlainText}));
}

}  // namespace
}  // namespace mz::ui
