// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's class overview, offscreen, on a class of three: a pupil who is
// stuck, one who has stopped playing and one who is improving. Who is marked and
// why, the filters, the order, F5 while pupils go on playing, a pupil's progress
// opened from a row, and the PDF read back as text (poppler's pdftotext), in each
// language of the build.
#include "ui/class_overview_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/translate.h"
#include "support/fake_clock.h"
#include "ui/progress_window.h"
#include "ui/widget_kit.h"
#include "window_test_kit.h"

namespace mz::ui {
namespace {

using test::CountingDialogs;

std::string game(const std::string& name, int month, int day, int level, int score) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-2024", month, day);
    return "\"" + name + "\",\"" + date + "\"," + std::to_string(level) + ",#FALSE#," +
           std::to_string(score) + ",30\r\n";
}

// Seen on 30 June 2024:
// - Ida played five games on Level 1, the last on 1 June: 29 days ago, idle.
// - Stella played 30 Ten Problem Games on Level 2, one a day up to today, every one
//   scoring 700: no promotion, her average flat. Stuck.
// - Imre played 30 on Level 3 up to today, each 25 points better than the one
//   before: rising, not marked.
std::string fixture_class() {
    std::string file;
    for (int d = 1; d <= 30; ++d) {
        if (d <= 5)
            file += game("Ida", d <= 4 ? 5 : 6, d <= 4 ? 27 + d : 1, 1, 800);
        file += game("Stella", 6, d, 2, 700);
        file += game("Imre", 6, d, 3, 400 + 25 * d);
    }
    return file;
}
constexpr CivilDate kToday{2024, 6, 30};

// The My Progress window the overview opened, or null.
ProgressWindow* opened_progress() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<ProgressWindow*>(top); progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

std::string help_text(bool stuck, bool idle) {
    return needs_help_text(NeedsHelp{stuck, idle});
}

class ClassOverviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.emplace("class-overview");
        write_file(fixture_class());
    }
    void TearDown() override {
        window_.reset();
        test::settle();
        folder_.reset();
    }

    static void write_file(const std::string& bytes, std::ios::openmode mode = std::ios::trunc) {
        std::ofstream out("fmath.txt", std::ios::binary | mode);
        out << bytes;
    }

    static bool wait_loaded(ClassOverviewWindow& w) {
        if (!w.reading())
            return true;
        QSignalSpy loaded(&w, &ClassOverviewWindow::loaded);
        return loaded.wait(30000);
    }

    ClassOverviewWindow& open(const std::string& file = "fmath.txt") {
        window_ = std::make_unique<ClassOverviewWindow>(file, dialogs_, clock_);
        window_->show();
        EXPECT_TRUE(wait_loaded(*window_));
        return *window_;
    }

    // The names shown, top to bottom.
    static std::vector<std::string> names(const ClassOverviewWindow& w) {
        std::vector<std::string> shown;
        for (int r = 0; r < w.model()->rowCount(); ++r)
            shown.push_back(w.model()->row(r).name);
        return shown;
    }
    static QString cell(const ClassOverviewWindow& w, const std::string& name,
                        OverviewColumn column) {
        const int row = w.model()->shown_row_of(name);
        if (row < 0)
            return QStringLiteral("<not shown>");
        return w.model()->index(row, static_cast<int>(column)).data().toString();
    }

    std::optional<test::PlayFolder> folder_;
    CountingDialogs dialogs_;
    FakeClock clock_{0.0, kToday};
    std::unique_ptr<ClassOverviewWindow> window_;
};

TEST_F(ClassOverviewTest, MarksTheStuckAndTheIdlePupilAsTheRuleSays) {
    ClassOverviewWindow& w = open();
    EXPECT_TRUE(dialogs_.warnings.empty());
    EXPECT_FALSE(w.reading_bar()->isVisible());
    EXPECT_EQ(names(w), (std::vector<std::string>{"Ida", "Imre", "Stella"}));

    EXPECT_EQ(cell(w, "Stella", OverviewColumn::needs_help), qstring(help_text(true, false)));
    EXPECT_EQ(cell(w, "Ida", OverviewColumn::needs_help), qstring(help_text(false, true)));
    EXPECT_EQ(cell(w, "Imre", OverviewColumn::needs_help), QString());
    // Why: Imre rises by more than the rule's 5 %, Stella stays flat, Ida has too few
    // games for a trend but has not played for 29 days.
    EXPECT_EQ(
        w.model()->row(w.model()->shown_row_of("Imre")).kind(GameKind::ten_problem).trend.direction,
        TrendDirection::rising);
    EXPECT_EQ(w.model()
                  ->row(w.model()->shown_row_of("Stella"))
                  .kind(GameKind::ten_problem)
                  .trend.direction,
              TrendDirection::flat);
    EXPECT_TRUE(cell(w, "Ida", OverviewColumn::last_played).contains(QStringLiteral("29")));
    EXPECT_EQ(cell(w, "Imre", OverviewColumn::games), QStringLiteral("30"));
    EXPECT_EQ(cell(w, "Imre", OverviewColumn::ten_problem_best), QStringLiteral("1150"));
    EXPECT_EQ(cell(w, "Ida", OverviewColumn::time_trial_best), QStringLiteral("-"));

    // The window states the rule, and counts what it shows.
    const QLabel* rule = w.findChild<QLabel*>(QStringLiteral("rule_label"));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->text(), qstring(needs_help_rule_text()));
    EXPECT_TRUE(w.shown_label()->text().contains(QStringLiteral("3")));
    EXPECT_TRUE(w.shown_label()->text().contains(QStringLiteral("2")));
    EXPECT_TRUE(w.summary_label()->text().contains(QStringLiteral("65")));
}

TEST_F(ClassOverviewTest, FiltersByLevelDateAndMarkAndSortsByAnyColumn) {
    ClassOverviewWindow& w = open();
    w.help_filter()->setChecked(true);
    EXPECT_EQ(names(w), (std::vector<std::string>{"Ida", "Stella"}));
    w.help_filter()->setChecked(false);

    // The level filter offers the highest levels reached.
    QComboBox* levels = w.level_filter();
    ASSERT_EQ(levels->count(), 4);
    levels->setCurrentIndex(levels->findData(3));
    EXPECT_EQ(names(w), (std::vector<std::string>{"Imre"}));
    levels->setCurrentIndex(0);

    w.date_filter()->setChecked(true);
    w.first_date()->setDate(QDate(2024, 6, 15));
    w.last_date()->setDate(QDate(2024, 6, 30));
    EXPECT_EQ(names(w), (std::vector<std::string>{"Imre", "Stella"}));
    w.first_date()->setDate(QDate(2024, 5, 1));
    w.last_date()->setDate(QDate(2024, 6, 2));
    EXPECT_EQ(names(w), (std::vector<std::string>{"Ida"}));
    w.date_filter()->setChecked(false);

    // A click on a header sorts by it, a second click the other way.
    w.table()->sortByColumn(static_cast<int>(OverviewColumn::ten_problem_best),
                            Qt::DescendingOrder);
    EXPECT_EQ(names(w), (std::vector<std::string>{"Imre", "Ida", "Stella"}));
    w.table()->sortByColumn(static_cast<int>(OverviewColumn::needs_help), Qt::AscendingOrder);
    EXPECT_EQ(names(w), (std::vector<std::string>{"Imre", "Ida", "Stella"}));
    w.table()->sortByColumn(static_cast<int>(OverviewColumn::games), Qt::AscendingOrder);
    EXPECT_EQ(names(w).front(), "Ida");
}

TEST_F(ClassOverviewTest, F5ReadsTheGamesPlayedSinceAndKeepsThePupilChosen) {
    ClassOverviewWindow& w = open();
    w.help_filter()->setChecked(true);
    w.table()->setCurrentIndex(w.model()->index(w.model()->shown_row_of("Stella"), 0));

    // Ida comes back, and a new pupil plays while the window is open.
    write_file(game("Ida", 6, 30, 1, 810) + game("Ann", 6, 30, 1, 500), std::ios::app);
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_TRUE(w.reading());
    ASSERT_TRUE(wait_loaded(w));
    EXPECT_EQ(w.model()->rows().size(), 4U);
    EXPECT_EQ(names(w), (std::vector<std::string>{"Stella"})) << "the filter is kept";
    EXPECT_EQ(w.table()->currentIndex().row(), w.model()->shown_row_of("Stella"));
    w.help_filter()->setChecked(false);
    EXPECT_EQ(cell(w, "Ida", OverviewColumn::needs_help), QString());
    EXPECT_EQ(cell(w, "Ida", OverviewColumn::games), QStringLiteral("6"));
}

TEST_F(ClassOverviewTest, EnterOnARowOpensThatPupilsProgressAndWritesNothing) {
    ClassOverviewWindow& w = open();
    const auto before = std::filesystem::last_write_time("fmath.txt");
    const auto size = std::filesystem::file_size("fmath.txt");
    w.table()->setFocus();
    w.table()->setCurrentIndex(w.model()->index(w.model()->shown_row_of("Ida"), 0));
    QTest::keyClick(w.table(), Qt::Key_Return);
    ProgressWindow* progress = opened_progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->player_name(), "Ida");
    EXPECT_EQ(progress->model().games().size(), 5U);
    EXPECT_NE(progress->findChild<QPushButton*>(QStringLiteral("pdf_button")), nullptr)
        << "the teacher's view prints";
    progress->close();
    test::settle();
    EXPECT_EQ(std::filesystem::last_write_time("fmath.txt"), before);
    EXPECT_EQ(std::filesystem::file_size("fmath.txt"), size);
}

// The text of a PDF, or of one page of it, as pdftotext reads it.
QString pdf_text(const QString& pdf, int page = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << pdf << QStringLiteral("-");
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), args);
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromUtf8(reader.readAllStandardError()));
    // One blank for every run of blanks and line ends: the columns' padding and the
    // wrapped sentences read as plain text.
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

int pdf_pages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000))
        return -1;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

TEST_F(ClassOverviewTest, ThePdfHoldsTheTableAndAPagePerPupilInTheTeachersLanguage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is needed; scripts/install-deps installs it";
    ClassOverviewWindow& w = open();
    const QString pdf = QString::fromStdString((folder_->path() / "class.pdf").string());
    ASSERT_TRUE(w.save_pdf(pdf))
        << (dialogs_.warnings.empty() ? QString() : dialogs_.warnings.front()).toStdString();
    // The table fits one page; then Ida, Imre and Stella, a page each.
    EXPECT_EQ(pdf_pages(pdf), 4);

    const QString table = pdf_text(pdf, 1);
    EXPECT_TRUE(table.contains(qtr("Math Zentrix Class Overview"))) << table.toStdString();
    for (const OverviewColumn column :
         {OverviewColumn::name, OverviewColumn::needs_help, OverviewColumn::last_played}) {
        // A header may wrap; its first word is on the page.
        const QString header = overview_header(column).section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(table.contains(header)) << header.toStdString();
    }
    for (const char* name : {"Ida", "Imre", "Stella"})
        EXPECT_TRUE(table.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(table.contains(qstring(help_text(true, false))));
    EXPECT_TRUE(table.contains(qstring(help_text(false, true))));
    // The rule, as the window states it.
    EXPECT_TRUE(table.contains(qstring(needs_help_rule_text()).simplified()))
        << table.toStdString();

    // Each pupil's page: the name, the facts, the mark and the chart.
    const struct {
        int page;
        const char* name;
        std::string mark;
    } pupils[] = {
        {2, "Ida", help_text(false, true)}, {3, "Imre", ""}, {4, "Stella", help_text(true, false)}};
    for (const auto& p : pupils) {
        const QString page = pdf_text(pdf, p.page);
        SCOPED_TRACE(page.toStdString());
        EXPECT_TRUE(page.startsWith(QString::fromUtf8(p.name)));
        EXPECT_TRUE(page.contains(qstring(game_type_title_for(GameKind::ten_problem))));
        EXPECT_EQ(page.contains(overview_header(OverviewColumn::needs_help)), !p.mark.empty());
        if (!p.mark.empty()) {
            EXPECT_TRUE(page.contains(qstring(p.mark)));
        }
        // The chart's score axis and legend are text in the PDF.
        EXPECT_TRUE(page.contains(qtr("Score"))) << "no chart";
    }

    // A pupil's progress prints alone.
    const ClassOverviewRow& ida = w.model()->row(w.model()->shown_row_of("Ida"));
    ProgressWindow progress("Ida", "fmath.txt", dialogs_, &ida);
    const QString one = QString::fromStdString((folder_->path() / "ida.pdf").string());
    ASSERT_TRUE(progress.save_pdf(one));
    EXPECT_EQ(pdf_pages(one), 1);
    EXPECT_TRUE(pdf_text(one).startsWith(QStringLiteral("Ida")));
}

TEST_F(ClassOverviewTest, AMissingOrDamagedFileIsToldAndNothingIsLost) {
    {
        ClassOverviewWindow& w = open("no-such-file.txt");
        EXPECT_EQ(w.model()->rowCount(), 0);
        EXPECT_FALSE(w.last_read().result);
        EXPECT_TRUE(w.summary_label()->text().contains(QStringLiteral("no-such-file.txt")));
        EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("pdf_button"))->isEnabled());
        EXPECT_EQ(w.open_progress(), nullptr);
    }
    write_file("\"Ida\",\"06-30-2024\",\"not a level\"\r\n\x01\x02 garbage\r\n", std::ios::app);
    const std::string bytes = [] {
        std::ifstream in("fmath.txt", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    ClassOverviewWindow& w = open();
    EXPECT_EQ(w.model()->rows().size(), 3U);
    EXPECT_EQ(w.last_read().damaged_lines, 2);
    EXPECT_TRUE(w.summary_label()->text().contains(qstring(damaged_lines_text(2))));
    std::ifstream in("fmath.txt", std::ios::binary);
    std::ostringstream after;
    after << in.rdbuf();
    EXPECT_EQ(after.str(), bytes) << "the overview only reads";
}

TEST_F(ClassOverviewTest, EveryControlIsReachedWithTheKeysAndNamed) {
    ClassOverviewWindow& w = open();
    QApplication::setActiveWindow(&w);
    // Tab from the table goes round every control once.
    std::vector<QWidget*> reached;
    w.table()->setFocus();
    QWidget* at = w.table();
    for (int i = 0; i < 400; ++i) {
        at = at->nextInFocusChain();
        if (at == w.table())
            break;
        if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus) != 0)
            reached.push_back(at);
    }
    const std::vector<QWidget*> wanted = {
        w.level_filter(),
        w.date_filter(),
        w.help_filter(),
        w.findChild<QPushButton*>(QStringLiteral("open_button")),
        w.findChild<QPushButton*>(QStringLiteral("pdf_button")),
        w.findChild<QPushButton*>(QStringLiteral("reload_button")),
        w.findChild<QPushButton*>(QStringLiteral("close_button"))};
    for (QWidget* control : wanted) {
        ASSERT_NE(control, nullptr);
        EXPECT_NE(std::find(reached.begin(), reached.end(), control), reached.end())
            << control->objectName().toStdString();
    }
    // Every button has a letter to press with Alt, each its own.
    std::vector<QChar> letters;
    for (const QAbstractButton* button :
         w.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        const qsizetype amp = button->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << button->text().toStdString();
        letters.push_back(button->text().at(amp + 1).toLower());
    }
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end())
        << "two buttons share a letter";
    EXPECT_FALSE(w.table()->accessibleName().isEmpty());
}

}  // namespace
}  // namespace mz::ui
