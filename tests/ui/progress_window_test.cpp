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
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QValueAxis>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/translate.h"
#include "functions/function_catalogue.h"
#include "players/score_summary.h"
#include "ui/fonts.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

using test::CountingDialogs;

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
        int kind_item;  // 0 Ten Problem, 1 Time Trial: one kind at a time
        int rows;
        std::size_t ten_points;
        std::size_t trial_points;
        std::array<bool, kRecordedKindCount> bands;
    };
    const Case cases[] = {
        {0, 0, 6, 5, 0, {true, false}},  // the undated game is listed but not drawn
        {1, 0, 4, 3, 0, {true, false}}, {2, 0, 2, 2, 0, {true, false}},
        {0, 1, 3, 0, 3, {false, true}}, {2, 1, 0, 0, 0, {false, true}},
        {0, 0, 6, 5, 0, {true, false}},  // and back to all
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
              "6 games shown; 1 without a readable date is in the table only.");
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
    EXPECT_EQ(table_scores(w), (std::vector<int>{820, 1000, 1231, 901, 760, 1104}));
    QHeaderView* header = w.table()->horizontalHeader();
    const auto score = static_cast<int>(ProgressColumn::score);
    const QPoint on_score(header->sectionViewportPosition(score) + header->sectionSize(score) / 2,
                          header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, on_score);
    std::vector<int> scores = table_scores(w);
    const std::vector<int> ascending = {760, 820, 901, 1000, 1104, 1231};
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
    const double date_width = metrics.horizontalAdvance(progress_date_text(QDate(2024, 4, 28)));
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
    EXPECT_EQ(open[0]->table_model()->rowCount(), 6);  // the Ten Problem Games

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
        {w.kind_filter(), "Kind of game:", "Ten Problem Game", "Time Trial Game"},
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

// One kind at a time, on the kind of the latest game; the chart's rank names and the
// table's ranks in the words of the score summary's ladder of that kind, each name
// beside the plot (never under a point), whole, and clear of every other name.
TEST_F(ProgressWindowTest, ShowsOneKindAtATimeInTheSummarysRankWords) {
    struct Case {
        const char* what;
        std::string games;
        GameKind opens_on;
    };
    const Case cases[] = {
        {"Ann's games end with a Ten Problem Game", kAnnGames, kTen},
        {"a Time Trial last", kAnnGames + line("03-19-2024", 5, true, 1300), kTrial},
        // A pupil near the top: the thin MATH GENIUS band (1201 to 1230) keeps its name.
        {"scores about the thin top bands",
         line("03-01-2024", 1, false, 1190) + line("03-02-2024", 1, false, 1215) +
             line("03-03-2024", 1, false, 1228) + line("03-04-2024", 1, false, 1240),
         kTen},
    };
    for (const Case& c : cases) {
        write_file(c.games);
        ProgressWindow& w = open();
        test::settle();
        EXPECT_EQ(w.chart()->kind(), c.opens_on) << c.what;
        for (const GameKind kind : {kTen, kTrial}) {
            w.kind_filter()->setCurrentIndex(w.kind_filter()->findData(static_cast<int>(kind)));
            test::settle();
            const std::string what = std::string(c.what) + ", " + game_type_title_for(kind);
            const GameKind other = kind == kTen ? kTrial : kTen;
            EXPECT_EQ(w.chart()->kind(), kind) << what;
            EXPECT_TRUE(w.chart()->points(other).isEmpty()) << what;
            EXPECT_EQ(w.chart()->bands_shown()[static_cast<std::size_t>(other)], false) << what;
            const RankTable& ladder = rank_table(kind == kTrial);
            const auto summary_word = [&ladder](int rank) {
                return QString::fromUtf8(
                    trc("rank", ladder.rung_words[static_cast<std::size_t>(rank)]));
            };
            const std::vector<BandLabel> labels = w.chart()->band_labels();
            ASSERT_FALSE(labels.empty()) << what;
            const QRectF plot = w.chart()->chart()->plotArea();
            const QRectF visible = w.chart()->chart()->rect();
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const BandLabel& label = labels[i];
                EXPECT_EQ(label.text, summary_word(label.rank)) << what;
                EXPECT_GE(label.rect.left(), plot.right())
                    << what << ": " << label.text.toStdString();
                EXPECT_TRUE(visible.contains(label.rect))
                    << what << ": " << label.text.toStdString() << " is cut";
                if (i > 0) {
                    EXPECT_EQ(label.rank, labels[i - 1].rank + 1) << what;
                    EXPECT_FALSE(label.rect.intersects(labels[i - 1].rect))
                        << what << ": " << label.text.toStdString() << " over "
                        << labels[i - 1].text.toStdString();
                }
            }
            const auto rank_column = static_cast<int>(ProgressColumn::rank);
            for (int row = 0; row < rows(w); ++row) {
                EXPECT_EQ(w.table_model()->index(row, rank_column).data().toString(),
                          summary_word(w.table_model()->game(row).rank))
                    << what << ", row " << row;
            }
        }
        window_.reset();
    }
}

// The score axis fits the scores shown, and the trend line is the average of the last
// ten games of the kind shown, named in the legend.
TEST_F(ProgressWindowTest, FitsTheScoreAxisAndDrawsTheTrendOfTenGames) {
    std::string games = kAnnGames;
    // Twelve more Ten Problem Games, 1000 to 1110, so the trend drops the oldest.
    for (int day = 1; day <= 12; ++day) {
        char date[11];
        std::snprintf(date, sizeof date, "04-%02d-2024", day);
        games += line(date, 5, false, 990 + day * 10);
    }
    write_file(games);
    ProgressWindow& w = open();
    // Ten Problem scores from 760 to 1231, not from 0.
    EXPECT_EQ(w.chart()->score_axis()->min(), 700);
    EXPECT_EQ(w.chart()->score_axis()->max(), 1300);
    EXPECT_EQ(w.chart()->score_axis()->tickInterval(), 100);
    const QList<QPointF>& trend = w.chart()->trend();
    const QList<QPointF>& drawn = w.chart()->points(kTen);
    ASSERT_EQ(trend.size(), drawn.size());
    // The first game alone; the last, the average of the ten games 1020 to 1110.
    EXPECT_DOUBLE_EQ(trend.front().y(), drawn.front().y());
    EXPECT_DOUBLE_EQ(trend.back().y(), 1065.0);
    EXPECT_DOUBLE_EQ(trend.back().x(), drawn.back().x());
    QLineSeries* legend = w.chart()->trend_series();
    EXPECT_EQ(legend->name(), QString::fromUtf8(fill(mz::tr("Average of the last {count} games"),
                                                     {{"count", 10LL}})));
    const QList<QLegendMarker*> markers = w.chart()->chart()->legend()->markers(legend);
    ASSERT_EQ(markers.size(), 1);
    EXPECT_TRUE(markers.front()->isVisible());
}

// Dates in the form of the game's language, on the axis and in the table (this test
// runs once in each language of the build).
TEST_F(ProgressWindowTest, WritesDatesAsTheLanguageDoes) {
    write_file(line("12-14-2026", 1, false, 900) + line("01-03-2027", 1, false, 950));
    const std::map<std::string, std::pair<QString, QString>> expected = {
        {"en", {"12/14/2026", "1/3/2027"}},
        {"de", {"14.12.2026", "03.01.2027"}},
        {"fr", {"14/12/2026", "03/01/2027"}},
        {"es", {"14/12/2026", "3/1/2027"}},
    };
    const auto found = expected.find(texts_language());
    ASSERT_NE(found, expected.end()) << texts_language();
    ProgressWindow& w = open();
    const auto date = static_cast<int>(ProgressColumn::date);
    EXPECT_EQ(w.table_model()->index(0, date).data().toString(), found->second.first);
    EXPECT_EQ(w.table_model()->index(1, date).data().toString(), found->second.second);
    EXPECT_EQ(QDate(2026, 12, 14).toString(w.chart()->date_axis()->format()), found->second.first);
}

// Every column as wide as its header and its widest cell, in every language (this test
// runs once in each), and the table beside the chart as wide as its columns.
TEST_F(ProgressWindowTest, CutsNoColumnOfTheTable) {
    write_file(kAnnGames + line("03-19-2024", 5, true, 1300, 1000));
    ProgressWindow& w = open();
    test::settle();
    QTableView* table = w.table();
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics metrics = table->fontMetrics();
    int columns = 0;
    for (const int kind_item : {0, 1}) {
        w.kind_filter()->setCurrentIndex(kind_item);
        for (int c = 0; c < kProgressColumnCount; ++c) {
            const int width = header->sectionSize(c);
            const QString name = w.table_model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(width, header->sectionSizeHint(c)) << name.toStdString();
            for (int row = 0; row < rows(w); ++row) {
                const QString text = w.table_model()->index(row, c).data().toString();
                EXPECT_GT(width, metrics.horizontalAdvance(text))
                    << name.toStdString() << ": " << text.toStdString();
            }
            columns += kind_item == 0 ? width : 0;
        }
    }
    auto* splitter = w.findChild<QSplitter*>("progress_splitter");
    ASSERT_NE(splitter, nullptr);
    if (splitter->orientation() == Qt::Horizontal) {
        EXPECT_GE(table->viewport()->width(), columns);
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
    // Every third game a Time Trial, the last one too: the window opens on them.
    const int trials = 100000 / 3 + 1;
    int level_3_trials = 0;
    for (int i = 0; i < 100000; i += 3)
        level_3_trials += 1 + i % 20 == 3 ? 1 : 0;
    QElapsedTimer timer;
    timer.start();
    ProgressWindow& w = open();
    w.grab();  // one full paint, as on screen
    const qint64 open_ms = timer.elapsed();
    EXPECT_EQ(w.chart()->kind(), kTrial);
    EXPECT_EQ(rows(w), trials);
    EXPECT_EQ(points(w, kTrial), static_cast<std::size_t>(trials));
    EXPECT_EQ(w.chart()->trend().size(), trials);

    timer.restart();
    w.level_filter()->setCurrentIndex(3);
    w.grab();
    const qint64 filter_ms = timer.elapsed();
    EXPECT_EQ(rows(w), level_3_trials);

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
