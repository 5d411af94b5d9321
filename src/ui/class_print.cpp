// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/class_print.h"

#include <QDate>
#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <optional>

#include "common/translate.h"
#include "players/class_report.h"
#include "players/progress.h"
#include "players/record_file.h"
#include "state/app_state.h"
#include "ui/class_overview_window.h"
#include "ui/dialogs.h"
#include "ui/progress_window.h"
#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

// The type of the table: as large as the page's width lets every column show whole,
// from 9 points down to 6.
constexpr double kLargestTablePoints = 9.0;
// paint_table steps the type down by half a point from the largest size, so it tries at most seven
// sizes (9, 8.5 … 6); at this floor it keeps the widths it measured even when their total is wider
// than the page.
constexpr double kSmallestTablePoints = 6.0;
// The chart as drawn on screen before it is fitted to its room on the page: large
// enough that its texts are not crowded, in proportion with the room.
constexpr int kChartScreenWidth = 1000;

// Starts from a default QFont, so the face is the application's default; only the size in points
// and the weight are set.
QFont font_of(double points, bool bold = false) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Paints one page after another onto a printer, keeping the place reached.
class Pages {
  public:
    // The paintable rectangle is taken in device pixels at the paper's logical DPI, the same units
    // the painter on that device draws in.
    Pages(QPagedPaintDevice& paper, QPainter& painter)
        : paper_(paper),
          painter_(painter),
          area_(paper.pageLayout().paintRectPixels(paper.logicalDpiX())) {
        // Moved to the origin: the painter's coordinates start at the corner of the paintable
        // area, so the margins are not added a second time.
        area_.moveTo(0, 0);
        y_ = area_.top();
    }

    QRectF area() const { return area_; }
    double y() const { return y_; }
    // The height left below the current place; paint_table starts a new page when this is less
    // than one row.
    double room() const { return area_.bottom() - y_; }
    void down(double by) { y_ += by; }

    // The first call only resets the place, because the device already holds a blank first page;
    // each later call asks the device for a fresh one. This is why every printout begins with
    // new_page.
    void new_page() {
        if (started_)
            paper_.newPage();
        started_ = true;
        y_ = area_.top();
    }

    // A paragraph the page's width, wrapped; moves below it and `lines_after` of its
    // lines further.
    void paragraph(const QString& text, const QFont& font, double lines_after) {
        painter_.setFont(font);
        const QRectF room(area_.left(), y_, area_.width(), area_.bottom() - y_);
        // Measured with the same rectangle and flag as the drawing below, so y_ moves by the
        // height the wrapped text actually took.
        const QRectF used = painter_.boundingRect(room, Qt::TextWordWrap, text);
        painter_.drawText(room, Qt::TextWordWrap, text);
        // `lines_after` counts lines of this font on this paper: 1 adds a blank line, 0.3 about a
        // third of one.
        y_ += used.height() + lines_after * QFontMetricsF(font, &paper_).height();
    }

  private:
    QPagedPaintDevice& paper_;
    QPainter& painter_;
    QRectF area_;
    double y_ = 0;
    bool started_ = false;
};

// "fmath.txt, printed on 14.12.2026"
QString source_text(const std::string& data_file_path) {
    // TRANSLATORS: under the title of the printed class overview: {file} is the score
    // file's name, {date} today's date.
    return qstring(fill(mz::tr("{file}, printed on {date}"),
                        {{"file", printable_text(data_file_path)},
                         {"date", progress_date_text(QDate::currentDate()).toStdString()}}));
}

// The class table, over as many pages as it takes, its header on each.
void paint_table(Pages& pages, QPainter& painter, QPagedPaintDevice& paper,
                 const std::vector<const ClassOverviewRow*>& rows) {
    // Every cell is turned into text before anything is painted, because the column widths have to
    // be measured over all rows first.
    constexpr auto kColumns = static_cast<std::size_t>(kOverviewColumnCount);
    std::array<QString, kColumns> headers;
    for (std::size_t c = 0; c < kColumns; ++c)
        headers[c] = overview_header(static_cast<OverviewColumn>(c));
    std::vector<std::array<QString, kColumns>> cells(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < kColumns; ++c)
            cells[r][c] = overview_cell(*rows[r], static_cast<OverviewColumn>(c));
    }

    // Each column as wide as its widest cell and the longest word of its header (the
    // header wraps), at the largest type that fits the page.
    const double width = pages.area().width();
    double points = kLargestTablePoints;
    std::array<double, kColumns> widths{};
    double gap = 0;
    // For example, if at 9 points the columns and gaps add up to 800 pixels on a 700-pixel page,
    // 8.5 is tried next, and so on; the first size whose total fits is kept.
    for (;; points -= 0.5) {
        const QFontMetricsF metrics(font_of(points), &paper);
        const QFontMetricsF bold(font_of(points, true), &paper);
        // The gap follows every column, the last one included, so the total counts kColumns gaps.
        gap = metrics.averageCharWidth() * 1.5;
        double total = 0;
        for (std::size_t c = 0; c < kColumns; ++c) {
            double w = 0;
            // Headers are measured by their longest word, since they wrap onto as many lines as
            // they need.
            for (const QString& word : headers[c].split(QLatin1Char(' ')))
                w = std::max(w, bold.horizontalAdvance(word));
            // The needs-help cells are painted bold, so they are measured bold as well.
            const QFontMetricsF& cell_metrics =
                static_cast<OverviewColumn>(c) == OverviewColumn::needs_help ? bold : metrics;
            for (const auto& row : cells)
                w = std::max(w, cell_metrics.horizontalAdvance(row[c]));
            widths[c] = w;
            total += w + gap;
        }
        if (total <= width || points <= kSmallestTablePoints) {
            // What is left goes to the names.
            if (total < width)
                widths[0] += width - total;
            break;
        }
    }
    const QFont body = font_of(points);
    const QFont bold = font_of(points, true);
    const QFontMetricsF metrics(body, &paper);
    // Cells never wrap: each row is one line with half a line of space around it.
    const double row_height = metrics.height() * 1.5;

    // The header is as tall as the tallest header wrapped at the final widths; 1000 only bounds
    // the measuring rectangle.
    double header_height = 0;
    for (std::size_t c = 0; c < kColumns; ++c) {
        painter.setFont(bold);
        header_height = std::max(
            header_height,
            painter.boundingRect(QRectF(0, 0, widths[c], 1000), Qt::TextWordWrap, headers[c])
                .height());
    }
    header_height += metrics.height() * 0.5;

    // Paints the header at the current place, then moves below it and draws the rule; it is called
    // on the first page and after every page break.
    const auto paint_header = [&] {
        painter.setFont(bold);
        double x = pages.area().left();
        for (std::size_t c = 0; c < kColumns; ++c) {
            // Aligned to the bottom, so a one-line header sits on the same line as the last line
            // of a wrapped one.
            painter.drawText(QRectF(x, pages.y(), widths[c], header_height),
                             Qt::TextWordWrap | Qt::AlignBottom | Qt::AlignLeft, headers[c]);
            x += widths[c] + gap;
        }
        pages.down(header_height);
        painter.drawLine(QPointF(pages.area().left(), pages.y()),
                         QPointF(pages.area().right(), pages.y()));
    };
    paint_header();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The room is checked before each row, so a row is never split across two pages.
        if (pages.room() < row_height) {
            pages.new_page();
            paint_header();
        }
        // Every second row of the whole table is shaded (r = 1, 3, …); the count does not restart
        // on each page.
        if (r % 2 == 1) {
            painter.fillRect(QRectF(pages.area().left(), pages.y(), width, row_height),
                             QColor(0xEE, 0xEE, 0xEE));
        }
        double x = pages.area().left();
        for (std::size_t c = 0; c < kColumns; ++c) {
            const auto column = static_cast<OverviewColumn>(c);
            painter.setFont(column == OverviewColumn::needs_help ? bold : body);
            const QTextOption align(Qt::AlignVCenter |
                                    (is_number_column(column) ? Qt::AlignRight : Qt::AlignLeft));
            painter.drawText(QRectF(x, pages.y(), widths[c], row_height), cells[r][c], align);
            x += widths[c] + gap;
        }
        pages.down(row_height);
    }
}

// A pupil's page: the row's facts in words, then a chart of each kind played.
void paint_pupil(Pages& pages, QPainter& painter, const ClassOverviewRow& row,
                 const ProgressModel& model) {
    // Every pupil starts on a page of their own, whether or not the table came first.
    pages.new_page();
    pages.paragraph(overview_cell(row, OverviewColumn::name), font_of(16, true), 0);
    pages.paragraph(class_print_title(), font_of(9), 1);

    const auto fact = [&](OverviewColumn column) {
        return overview_header(column) + QStringLiteral(": ") + overview_cell(row, column);
    };
    const QString facts =
        QStringList{fact(OverviewColumn::games), fact(OverviewColumn::last_played),
                    fact(OverviewColumn::highest_level)}
            .join(QStringLiteral("   "));
    pages.paragraph(facts, font_of(11), 0.3);
    if (row.help.any())
        pages.paragraph(fact(OverviewColumn::needs_help), font_of(11, true), 0.3);

    // Only the kinds this pupil has played, in the order of kRecordedKinds.
    std::vector<GameKind> kinds;
    for (const GameKind kind : kRecordedKinds) {
        if (row.kind(kind).games > 0)
            kinds.push_back(kind);
    }
    // Without a played kind or any progress, the page holds only the facts.
    if (kinds.empty() || model.empty())
        return;
    const QFont kind_font = font_of(11);
    const QFontMetricsF kind_metrics(kind_font, painter.device());
    // The rest of the page is shared equally: for example, 500 pixels left and two kinds give each
    // kind 250.
    const double each = pages.room() / static_cast<double>(kinds.size());
    for (const GameKind kind : kinds) {
        const bool ten = kind == GameKind::ten_problem;
        const QString line =
            QStringList{
                fact(ten ? OverviewColumn::ten_problem_best : OverviewColumn::time_trial_best),
                fact(ten ? OverviewColumn::ten_problem_average
                         : OverviewColumn::time_trial_average),
                fact(ten ? OverviewColumn::ten_problem_trend : OverviewColumn::time_trial_trend)}
                .join(QStringLiteral("   "));
        const double top = pages.y();
        pages.paragraph(line, kind_font, 0.3);
        const QRectF room(pages.area().left(), pages.y(), pages.area().width(),
                          each - (pages.y() - top) - kind_metrics.height() * 0.5);
        if (room.height() > 0) {
            // The chart the screen shows, drawn again at the room's proportions.
            ProgressChart chart;
            chart.setAttribute(Qt::WA_DontShowOnScreen);
            // The screen size keeps the room's proportions: a room of 2000 by 500 gives a chart of
            // 1000 by 250; it is never less than 200 high.
            const int screen_height =
                static_cast<int>(kChartScreenWidth * room.height() / room.width());
            chart.resize(kChartScreenWidth, std::max(screen_height, 200));
            chart.set_factor(1.0);
            chart.prepare_for_paper();
            ProgressFilter filter;
            filter.kind = kind;
            chart.show_view(model.view(filter), kind);
            // Shown only without appearing on screen (the attribute set above), and hidden again
            // once it has been painted.
            chart.show();
            // The cast selects QGraphicsView's render, which scales the whole view (an empty
            // source rectangle) into the room while keeping its aspect ratio.
            static_cast<QGraphicsView&>(chart).render(&painter, room, QRect(), Qt::KeepAspectRatio);
            chart.hide();
        }
        // Moves to the start of the next kind's share, however much of this share the chart used.
        pages.down(each - (pages.y() - top));
    }
}

}  // namespace

QString class_print_title() {
    return qtr("Math Zentrix Class Overview");
}

bool print_class(QPagedPaintDevice& paper, const std::string& data_file_path,
                 const std::vector<const ClassOverviewRow*>& rows, bool with_table) {
    // Nothing to print: the device is not touched and the caller gets false.
    if (rows.empty())
        return false;
    // Set before the painter begins, so every page, the first included, is landscape.
    paper.setPageOrientation(QPageLayout::Landscape);
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const ClassOverviewRow* row : rows)
        names.push_back(row->name);
    // One read of the file for every pupil's chart.
    FileGameRecords records(data_file_path);
    // The names are in the order of `rows`, so progress.value[i] is used as row i's model.
    const FileRead<std::vector<ProgressModel>> progress = read_progress_of_players(records, names);

    QPainter painter;
    // A device that will not start paints nothing and gives false.
    if (!painter.begin(&paper))
        return false;
    Pages pages(paper, painter);
    if (with_table) {
        pages.new_page();
        pages.paragraph(class_print_title(), font_of(16, true), 0);
        pages.paragraph(source_text(data_file_path), font_of(9), 1);
        pages.paragraph(qstring(needs_help_rule_text()), font_of(9), 1);
        paint_table(pages, painter, paper, rows);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        paint_pupil(pages, painter, *rows[i], progress.value[i]);
    // The printout's result is whether the painter could finish on the device.
    return painter.end();
}

bool save_pdf(QWidget* parent, Dialogs& dialogs, const QString& path, const PaintPaper& paint) {
    QPdfWriter pdf(path);
    // The resolution is set before painting, so every measurement that paint makes on this device
    // uses it.
    pdf.setResolution(kPdfResolution);
    pdf.setTitle(class_print_title());
    pdf.setCreator(QStringLiteral("Math Zentrix"));
    // When paint fails, parent is dereferenced for its window title, so parent must not be null.
    if (paint(pdf))
        return true;
    // TRANSLATORS: the class overview could not write the PDF file {file}.
    dialogs.warning(parent, parent->windowTitle(),
                    qstring(fill(mz::tr("The PDF file \"{file}\" could not be written."),
                                 {{"file", path.toStdString()}})));
    return false;
}

void choose_and_save_pdf(QWidget* parent, Dialogs& dialogs, const QString& offered,
                         const PaintPaper& paint) {
    const QString path =
        QFileDialog::getSaveFileName(parent, qtr("Save as PDF"), offered, qtr("PDF files (*.pdf)"));
    // An empty path means the teacher cancelled: nothing is written and no warning is shown.
    if (!path.isEmpty())
        save_pdf(parent, dialogs, path, paint);
}

void print_with_dialog(QWidget* parent, Dialogs& dialogs, const PaintPaper& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(class_print_title());
    QPrintDialog dialog(&printer, parent);
    // The warning appears only when the teacher accepted the dialog and painting then failed; a
    // cancelled dialog prints nothing silently.
    if (dialog.exec() == QDialog::Accepted && !paint(printer))
        dialogs.warning(parent, parent->windowTitle(),
                        qtr("The class overview could not be printed."));
}

}  // namespace mz::ui
