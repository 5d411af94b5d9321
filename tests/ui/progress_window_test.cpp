// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// My Progress, offscreen: the chart's points and the table's rows for each filter,
// sorting the table, the window opened from the board's Player menu, and the player
// with no games or an unreadable score file.
#include "ui/progress_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableView>
#include <QTest>
#include <QValueAxis>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "functions/function_catalogue.h"
#include "ui/fonts.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

class CountingDialogs final : public Dialogs {
  public:
    std::vector<QString> warnings;
    bool ask_quit(QWidget* /*parent*/) override { return false; }
    bool ask_drop_game(QWidget* /*parent*/, DropGame /*why*/) override { return false; }
    void information(QWidget* /*parent*/, const QString& /*title*/,
                     const QString& /*text*/) override {}
    void warning(QWidget* /*parent*/, const QString& /*title*/, const QString& text) override {
        warnings.push_back(text);
    }
};

std::string line(const std::string& date, int level, bool time_trial, int score, int hint = 30,
                 const std::string& name = "Ann Lee") {
    return "\"" + name + "\",\"" + date + "\"," + std::to_string(level) + "," +
           (time_trial ? "#TRUE#" : "#FALSE#") + "," + std::to_string(score) + "," +
           std::to_string(hint) + "\r\n";
}

// Ann's games: on Level 5 four Ten Problem Games (one of them with a date that
// cannot be read) and three Time Trials, on Function 3 two Ten Problem Games.
const std::string kAnnGames =
    line("03-14-2024", 5, false, 820) + line("03-14-2024", 5, true, 460) +
    line("03-15-2024", -3, false, 1000, 1000) + line("03-15-2024", 5, false, 1231) +
    line("99-99-2024", 5, false, 901) + line("03-16-2024", 5, true, 151, 15) +
    line("03-17-2024", -3, false, 760) + line("03-18-2024", 5, true, 640) +
    line("03-18-2024", 5, false, 1104);

class ProgressWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        install_font_substitutions();
        folder_.emplace("progress");
    }
    void TearDown() override {
        window_.reset();
        shell_.reset();
        test::settle();
        folder_.reset();
    }

    static void write_file(const std::string& bytes) {
        std::ofstream out("fmath.txt", std::ios::binary);
        out << bytes;
    }

    ProgressWindow& open(const std::string& player = "Ann Lee") {
        window_ = std::make_unique<ProgressWindow>(player, "fmath.txt", dialogs_);
        window_->show();
        window_->after_shown();
        return *window_;
    }

    static std::size_t points(const ProgressWindow& w, GameKind kind) {
        return static_cast<std::size_t>(w.chart()->points(kind).size());
    }
    static int rows(const ProgressWindow& w) { return w.table_model()->rowCount(); }
    // The scores the table shows, top to bottom.
    static std::vector<int> table_scores(const ProgressWindow& w) {
        std::vector<int> scores;
        const auto column = static_cast<int>(ProgressColumn::score);
        for (int row = 0; row < w.table_model()->rowCount(); ++row)
            scores.push_back(w.table_model()->index(row, column).data().toInt());
        return scores;
    }

    std::optional<test::PlayFolder> folder_;
    CountingDialogs dialogs_;
    std::unique_ptr<ProgressWindow> window_;
    AppState state_;
    test::SilentCues cues_;
    FakeClock clock_;
    SystemRandom random_{7};
    std::unique_ptr<Shell> shell_;
};

constexpr auto kTen = GameKind::ten_problem;
constexpr auto kTrial = GameKind::time_trial;

TEST_F(ProgressWindowTest, ShowsAPointPerDatedGameAndARowPerGameForEachFilter) {
    write_file(kAnnGames + line("03-20-2024", 5, false, 1280, 30, "Bob"));
    ProgressWindow& w = open();
    ASSERT_TRUE(dialogs_.warnings.empty());
    EXPECT_TRUE(w.chart()->isVisible());
    EXPECT_FALSE(w.empty_label()->isVisible());

    // The level filter offers every level played, captioned as the Level menu has them.
    QComboBox* levels = w.level_filter();
    ASSERT_EQ(levels->count(), 3);
    EXPECT_EQ(levels->itemText(0), "All levels");
    EXPECT_EQ(levels->itemText(1), QString::fromUtf8(level_caption(5)));
    EXPECT_EQ(levels->itemText(2), QString::fromUtf8(function_caption(3)));

    struct Case {
        int level_item;
        int kind_item;  // 0 both, 1 Ten Problem, 2 Time Trial
        int rows;
        std::size_t ten_points;
        std::size_t trial_points;
        std::array<bool, kRecordedKindCount> bands;
    };
    const Case cases[] = {
        {0, 0, 9, 5, 3, {true, true}},  // the undated game is listed but not drawn
        {1, 0, 7, 3, 3, {true, true}},  {2, 0, 2, 2, 0, {true, false}},
        {0, 2, 3, 0, 3, {false, true}}, {2, 2, 0, 0, 0, {false, true}},
        {0, 0, 9, 5, 3, {true, true}},  // and back to all
    };
    for (const Case& c : cases) {
        levels->setCurrentIndex(c.level_item);
        w.kind_filter()->setCurrentIndex(c.kind_item);
        const std::string what =
            "level item " + std::to_string(c.level_item) + ", kind " + std::to_string(c.kind_item);
        EXPECT_EQ(rows(w), c.rows) << what;
        EXPECT_EQ(points(w, kTen), c.ten_points) << what;
        EXPECT_EQ(points(w, kTrial), c.trial_points) << what;
        EXPECT_EQ(w.chart()->bands_shown(), c.bands) << what;
        EXPECT_TRUE(w.chart()->series(kTen)->name().endsWith(QString("(%1)").arg(c.ten_points)))
            << what;
    }
    EXPECT_EQ(w.shown_label()->text(),
              "9 games shown; 1 without a readable date is in the table only.");
    // Every point lies within the axes, so none is drawn off the plot.
    for (const GameKind kind : {kTen, kTrial}) {
        for (const QPointF& p : w.chart()->points(kind)) {
            EXPECT_GE(p.x(), w.chart()->date_axis()->min().toMSecsSinceEpoch());
            EXPECT_LE(p.x(), w.chart()->date_axis()->max().toMSecsSinceEpoch());
            EXPECT_GE(p.y(), w.chart()->score_axis()->min());
            EXPECT_LE(p.y(), w.chart()->score_axis()->max());
        }
    }
    EXPECT_EQ(w.table()->accessibleName(), "Your games");
}

TEST_F(ProgressWindowTest, SortsTheTableByAClickOnAColumnsHeader) {
    write_file(kAnnGames);
    ProgressWindow& w = open();
    // Date order first.
    EXPECT_EQ(table_scores(w), (std::vector<int>{820, 460, 1000, 1231, 901, 151, 760, 640, 1104}));
    QHeaderView* header = w.table()->horizontalHeader();
    const auto score = static_cast<int>(ProgressColumn::score);
    const QPoint on_score(header->sectionViewportPosition(score) + header->sectionSize(score) / 2,
                          header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, on_score);
    std::vector<int> scores = table_scores(w);
    const std::vector<int> ascending = {151, 460, 640, 760, 820, 901, 1000, 1104, 1231};
    const std::vector<int> descending(ascending.rbegin(), ascending.rend());
    // Which way the first click sorts is the style's choice; the second reverses it.
    EXPECT_TRUE(scores == ascending || scores == descending) << ::testing::PrintToString(scores);
    const bool up = scores == ascending;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, on_score);
    EXPECT_EQ(table_scores(w), up ? descending : ascending);

    // A filter keeps the table's order.
    w.level_filter()->setCurrentIndex(2);  // Function 3: 1000 and 760
    EXPECT_EQ(table_scores(w), up ? (std::vector<int>{1000, 760}) : (std::vector<int>{760, 1000}));
}

TEST_F(ProgressWindowTest, PutsOnlyAsManyDatesAlongTheAxisAsShowWhole) {
    // A month of games: a narrow window has room for fewer whole dates than a wide one.
    std::string games;
    for (int day = 1; day <= 30; ++day) {
        char date[11];
        std::snprintf(date, sizeof date, "04-%02d-2024", day);
        games += line(date, 5, day % 2 == 0, 600 + day * 10);
    }
    write_file(games);
    ProgressWindow& w = open();
    QDateTimeAxis* dates = w.chart()->date_axis();
    const QFontMetricsF metrics(dates->labelsFont());
    const double date_width = metrics.horizontalAdvance(QStringLiteral("04-01-2024"));
    for (const int width : {620, 900, 1400, 2000}) {
        w.resize(width, 600);
        test::settle();
        const double plot = w.chart()->chart()->plotArea().width();
        const int ticks = dates->tickCount();
        ASSERT_GE(ticks, 2) << width;
        // The dates are spread evenly from one end of the plot to the other: each needs
        // its own width between it and the next.
        EXPECT_GE(plot / (ticks - 1), date_width)
            << "window " << width << ", plot " << plot << ", " << ticks << " dates";
        if (width == 2000) {
            EXPECT_EQ(ticks, 6) << "a wide window shows the most dates";
        }
    }
}

TEST_F(ProgressWindowTest, OpensFromTheBoardsPlayerMenuOnceForTheSignedInPlayer) {
    write_file(kAnnGames);
    shell_ = std::make_unique<Shell>(state_, dialogs_, cues_, clock_, random_);
    BoardWindow* board = test::sign_in_the_listed_player(*shell_);
    ASSERT_NE(board, nullptr);
    auto* my_progress = board->findChild<QAction*>("my_progress_menu");
    ASSERT_NE(my_progress, nullptr);

    const auto progress_windows = [] {
        std::vector<ProgressWindow*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* p = qobject_cast<ProgressWindow*>(w); p != nullptr && p->isVisible())
                found.push_back(p);
        }
        return found;
    };
    my_progress->trigger();
    test::settle();
    std::vector<ProgressWindow*> open = progress_windows();
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(open[0]->player_name(), "Ann Lee");
    EXPECT_EQ(open[0]->table_model()->rowCount(), 9);

    my_progress->trigger();  // brings the same window forward
    test::settle();
    EXPECT_EQ(progress_windows(), open);

    open[0]->close();
    test::settle();
    EXPECT_TRUE(progress_windows().empty());
    my_progress->trigger();  // and opens a new one once it was closed
    test::settle();
    EXPECT_EQ(progress_windows().size(), 1U);
    EXPECT_TRUE(dialogs_.warnings.empty());
}

// The keyboard alone reaches every control: Tab and Shift+Tab walk the filters, the
// table and Close (the table does not keep Tab for itself), while the arrow keys move
// from cell to cell inside the table.
TEST_F(ProgressWindowTest, TabLeavesTheTableWhileTheArrowKeysMoveInIt) {
    write_file(kAnnGames);
    ProgressWindow& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* close = w.findChild<QPushButton*>("close_button");
    ASSERT_NE(close, nullptr);
    const std::vector<QWidget*> order = {w.level_filter(), w.kind_filter(), w.table(), close};
    ASSERT_EQ(QApplication::focusWidget(), order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Tab to control " << i;
    }
    for (std::size_t i = order.size() - 1; i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Shift+Tab to control " << i;
    }

    QTableView* table = w.table();
    table->setFocus();
    table->setCurrentIndex(w.table_model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentIndex(), w.table_model()->index(1, 1));
    EXPECT_EQ(QApplication::focusWidget(), table);
}

// Each filter is labelled by its label (its buddy, so Alt and the label's letter reach
// it), and the label tells the filter's value, which a screen reader speaks with the
// label when the filter gets the focus.
TEST_F(ProgressWindowTest, TheFiltersLabelsTellWhatTheyFilterAndTheirValue) {
    write_file(kAnnGames);
    ProgressWindow& w = open();
    struct Case {
        QComboBox* filter;
        QString name;
        QString first;
        QString second;
    };
    const Case cases[] = {
        {w.level_filter(), "Level:", "All levels", w.level_filter()->itemText(1)},
        {w.kind_filter(), "Kind of game:", "Both kinds", "Ten Problem Game"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c.filter);
        ASSERT_NE(box, nullptr);
        const auto labels = box->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << c.name.toStdString();
        auto* label = qobject_cast<QLabel*>(labels.front().first->object());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->buddy(), c.filter);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), c.name + " " + c.first);
        c.filter->setCurrentIndex(1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), c.name + " " + c.second);
        c.filter->setCurrentIndex(0);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), c.name + " " + c.first);
    }
}

TEST_F(ProgressWindowTest, SaysSoWhenThePlayerHasNoGames) {
    write_file(line("03-14-2024", 5, false, 1000, 30, "Bob"));
    ProgressWindow& w = open("Ann Lee");
    EXPECT_TRUE(dialogs_.warnings.empty());
    EXPECT_TRUE(w.empty_label()->isVisible());
    EXPECT_TRUE(w.empty_label()->text().contains("not finished"));
    EXPECT_FALSE(w.chart()->isVisible());
    EXPECT_FALSE(w.table()->isVisible());
}

TEST_F(ProgressWindowTest, WarnsOnceWhenTheScoreFileCannotBeRead) {
    std::filesystem::create_directory("fmath.txt");  // a folder where the file should be
    ProgressWindow& w = open();
    ASSERT_EQ(dialogs_.warnings.size(), 1U);
    EXPECT_TRUE(dialogs_.warnings[0].contains("fmath.txt")) << dialogs_.warnings[0].toStdString();
    EXPECT_TRUE(w.empty_label()->isVisible());
}

// 100,000 games open at once and filter without a pause (the figures go to the
// output; an optimised build is the one to time).
TEST_F(ProgressWindowTest, OpensAHundredThousandGames) {
    {
        std::ofstream out("fmath.txt", std::ios::binary);
        for (int i = 0; i < 100000; ++i) {
            const int day = 1 + i / 40 % 28;
            const int month = 1 + i / 1120 % 12;
            char date[16];
            std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, day, 2015 + i / 13440);
            out << line(date, 1 + i % 20, i % 3 == 0, 600 + (i * 37) % 680);  // to 1279
        }
    }
    QElapsedTimer timer;
    timer.start();
    ProgressWindow& w = open();
    w.grab();  // one full paint, as on screen
    const qint64 open_ms = timer.elapsed();
    EXPECT_EQ(rows(w), 100000);
    EXPECT_EQ(points(w, kTen) + points(w, kTrial), 100000U);

    timer.restart();
    w.level_filter()->setCurrentIndex(3);
    w.grab();
    const qint64 filter_ms = timer.elapsed();
    EXPECT_EQ(rows(w), 5000);

    timer.restart();
    w.table()->sortByColumn(static_cast<int>(ProgressColumn::score), Qt::DescendingOrder);
    w.level_filter()->setCurrentIndex(0);
    w.grab();
    const qint64 sort_ms = timer.elapsed();
    EXPECT_EQ(table_scores(w).front(), 1279);

    timer.restart();
    w.resize(w.size() + QSize(80, 60));
    w.grab();
    const qint64 resize_ms = timer.elapsed();
    std::printf(
        "100,000 games: open and paint %lld ms, filter %lld ms, sort and unfilter %lld ms,"
        " resize %lld ms\n",
        open_ms, filter_ms, sort_ms, resize_ms);
}

}  // namespace
}  // namespace mz::ui
