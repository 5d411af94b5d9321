// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/class_overview_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/clock.h"
#include "common/translate.h"
#include "players/name_text.h"
#include "records/record_date.h"
#include "ui/class_print.h"
#include "ui/dialogs.h"
#include "ui/progress_window.h"
#include "ui/spoken_notice.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

// The window as designed; it opens this size times the teacher's zoom.
constexpr QSize kDesignSize(1320, 640);

// Turns a day number from the records into a QDate through civil_date; the chrono month and day go
// through unsigned, the only conversion those types allow.
QDate date_of_day(std::int32_t day) {
    const std::chrono::year_month_day date = civil_date(day);
    return QDate(static_cast<int>(date.year()),
                 static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

// The reverse of date_of_day, so that the day a date edit shows can be compared with the days in
// the rows.
std::int32_t day_of_date(const QDate& date) {
    return day_number(std::chrono::year_month_day{
        std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
        std::chrono::day(static_cast<unsigned>(date.day()))});
}

// A header in two lines, broken at the blank nearest its middle, so that the columns
// of numbers are not made wide by their headers.
QString two_lines(QString header) {
    // Example: "Highest level played" has 20 characters, so the middle is 10; its blanks are at 7
    // and 13, both 3 away, and the strict less-than keeps the first, giving "Highest\nlevel
    // played".
    const qsizetype middle = header.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (header[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    }
    // A header of 12 characters or fewer, or one with no blank, comes back as it was.
    if (best >= 0 && header.size() > 12)
        header[best] = QLatin1Char('\n');
    return header;
}

}  // namespace

// ---- The words ----

QString overview_header(OverviewColumn column) {
    // The header words come from overview_header_text and are only turned into a QString here.
    return qstring(overview_header_text(column));
}

// The cell text comes from overview_cell_text; the table, the filter counts and the printout all
// show the same words.
QString overview_cell(const ClassOverviewRow& row, OverviewColumn column) {
    return qstring(overview_cell_text(row, column));
}

// ---- The table ----

ClassOverviewModel::ClassOverviewModel(QObject* parent) : QAbstractTableModel(parent) {}

// The whole row set is replaced inside a model reset, so attached views drop every index and read
// the shown rows afresh.
void ClassOverviewModel::set_rows(std::vector<ClassOverviewRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    refill();
    endResetModel();
}

// A new filter also resets the model, because the set of shown rows may change completely.
void ClassOverviewModel::set_filter(const OverviewFilter& filter) {
    beginResetModel();
    filter_ = filter;
    refill();
    endResetModel();
}

// shown_ holds indices into rows_ that pass the filter, and they are then sorted by the column and
// order remembered from the last sort. Filtering first means a new filter or new rows keep the
// order the teacher chose.
void ClassOverviewModel::refill() {
    shown_ = filter_rows(rows_, filter_);
    sort_rows(rows_, shown_, sort_column_, ascending_);
}

// Maps a row of the view to its pupil through shown_; shown_row must lie in 0 to rowCount() - 1,
// since the index is not checked.
const ClassOverviewRow& ClassOverviewModel::row(int shown_row) const {
    return rows_[shown_[static_cast<std::size_t>(shown_row)]];
}

// Looks a pupil up by name among the shown rows only. The first match wins, and -1 means the pupil
// is filtered out or absent.
int ClassOverviewModel::shown_row_of(const std::string& name) const {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (rows_[shown_[i]].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// A flat table: only the invisible root has rows, and its count is the shown rows, not all rows.
int ClassOverviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ClassOverviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kOverviewColumnCount;
}

QVariant ClassOverviewModel::data(const QModelIndex& index, int role) const {
    // An index past the shown rows yields an empty value instead of reading outside shown_.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto column = static_cast<OverviewColumn>(index.column());
    const ClassOverviewRow& r = row(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return overview_cell(r, column);
        case Qt::TextAlignmentRole:
            // Number columns align right so their digits line up, and text columns align left.
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (is_number_column(column) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::FontRole:
            // The mark stands out in bold as well as in words.
            if (column == OverviewColumn::needs_help && r.help.any()) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant ClassOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the horizontal display text is supplied here; other orientations, roles and
    // out-of-range sections get the base class answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kOverviewColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return two_lines(overview_header(static_cast<OverviewColumn>(section)));
}

// A column outside the table is ignored. The rows stay the same and only their order changes, so a
// layout change is announced instead of a reset, and the column and order are kept for later
// refills.
void ClassOverviewModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kOverviewColumnCount)
        return;
    emit layoutAboutToBeChanged();
    sort_column_ = static_cast<OverviewColumn>(column);
    ascending_ = order == Qt::AscendingOrder;
    sort_rows(rows_, shown_, sort_column_, ascending_);
    emit layoutChanged();
}

// ---- The window ----

// The file read in a thread of its own; the window takes the rows when it is done.
struct ClassOverviewWindow::Reader {
    // result is written only by the reading thread; the window reads it in take_reading after the
    // thread has finished.
    ClassOverviewRead result;
    QThread* thread = nullptr;
};

// The widgets are built first, then the window is scaled and sized, then the filter and count are
// set up on the still empty model, and the file read starts last.
ClassOverviewWindow::ClassOverviewWindow(std::string data_file_path, Dialogs& dialogs,
                                         const Clock& clock)
    : QWidget(nullptr, Qt::Window),
      data_file_path_(std::move(data_file_path)),
      dialogs_(dialogs),
      clock_(clock) {
    setObjectName(QStringLiteral("class_overview_form"));
    notice_ = std::make_unique<SpokenNotice>(this);
    show_title();

    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    summary_label_ = plain_label(QString(), this);
    summary_label_->setObjectName(QStringLiteral("summary_label"));
    summary_label_->setWordWrap(true);
    summary_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reading_bar_ = new QProgressBar(this);
    reading_bar_->setObjectName(QStringLiteral("reading_bar"));
    reading_bar_->setAccessibleName(qtr("Reading the score file"));
    // How long the read takes is not known beforehand: the bar shows that it goes on.
    reading_bar_->setRange(0, 0);
    reading_bar_->setTextVisible(false);
    top->addWidget(summary_label_, 1);
    top->addWidget(reading_bar_);
    layout->addLayout(top);

    rule_label_ = plain_label(qstring(needs_help_rule_text()), this);
    rule_label_->setObjectName(QStringLiteral("rule_label"));
    rule_label_->setWordWrap(true);
    layout->addWidget(rule_label_);

    // The filters.
    auto* bar = new QHBoxLayout;
    auto* level_label = plain_label(qtr("Highest &level:"), this);
    level_filter_ = new QComboBox(this);
    level_filter_->setObjectName(QStringLiteral("level_filter"));
    level_label->setBuddy(level_filter_);
    level_filter_->setAccessibleName(without_mnemonic(level_label->text()));
    level_filter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    date_filter_ = new QCheckBox(qtr("Last played &between"), this);
    date_filter_->setObjectName(QStringLiteral("date_filter"));
    first_date_ = new QDateEdit(this);
    first_date_->setObjectName(QStringLiteral("first_date"));
    first_date_->setAccessibleName(qtr("First day"));
    first_date_->setCalendarPopup(true);
    first_date_->setDisplayFormat(progress_date_format());
    auto* and_label = plain_label(qtr("and"), this);
    last_date_ = new QDateEdit(this);
    last_date_->setObjectName(QStringLiteral("last_date"));
    last_date_->setAccessibleName(qtr("Last day"));
    last_date_->setCalendarPopup(true);
    last_date_->setDisplayFormat(progress_date_format());
    // The date filter starts at the thirty days ending today by the window's clock, and its edits
    // stay disabled until the check box turns it on.
    const QDate today = date_of_day(this->today());
    first_date_->setDate(today.addDays(-30));
    last_date_->setDate(today);
    first_date_->setEnabled(false);
    last_date_->setEnabled(false);
    help_filter_ = new QCheckBox(qtr("Only pupils who &need help"), this);
    help_filter_->setObjectName(QStringLiteral("help_filter"));
    bar->addWidget(level_label);
    bar->addWidget(level_filter_);
    bar->addSpacing(12);
    bar->addWidget(date_filter_);
    bar->addWidget(first_date_);
    bar->addWidget(and_label);
    bar->addWidget(last_date_);
    bar->addSpacing(12);
    bar->addWidget(help_filter_);
    bar->addStretch(1);
    layout->addLayout(bar);

    shown_label_ = plain_label(QString(), this);
    shown_label_->setObjectName(QStringLiteral("shown_label"));
    layout->addWidget(shown_label_);

    model_ = new ClassOverviewModel(this);
    table_ =
        reading_table(model_, qtr("Pupils"),
                      qtr("One row per pupil. Press Enter to see the pupil's progress."), this);
    table_->setObjectName(QStringLiteral("class_table"));
    // Sorting the view calls the model's sort, so the first rows come ordered by name, ascending.
    table_->sortByColumn(static_cast<int>(OverviewColumn::name), Qt::AscendingOrder);
    layout->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    open_button_ = new QPushButton(qtr("&Open Progress"), this);
    open_button_->setObjectName(QStringLiteral("open_button"));
    print_button_ = new QPushButton(qtr("&Print..."), this);
    print_button_->setObjectName(QStringLiteral("print_button"));
    pdf_button_ = new QPushButton(qtr("Save as P&DF..."), this);
    pdf_button_->setObjectName(QStringLiteral("pdf_button"));
    auto* open_file_button = new QPushButton(qtr("Open &File..."), this);
    open_file_button->setObjectName(QStringLiteral("open_file_button"));
    auto* reload_button = new QPushButton(qtr("&Reload (F5)"), this);
    reload_button->setObjectName(QStringLiteral("reload_button"));
    auto* close = new QPushButton(qtr("&Close"), this);
    close->setObjectName(QStringLiteral("close_button"));
    // No button is auto-default, so Enter in the table reaches its activated signal and opens the
    // pupil's progress instead of pressing a button.
    for (QPushButton* button :
         {open_button_, print_button_, pdf_button_, open_file_button, reload_button, close}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // The stretch goes after the first three buttons, so Open Progress, Print and Save as PDF stay
    // on the left and the file buttons and Close sit on the right.
    buttons->insertStretch(3, 1);
    connect(open_file_button, &QPushButton::clicked, this,
            &ClassOverviewWindow::choose_file_to_open);
    auto* ctrl_o = new QShortcut(QKeySequence::Open, this);
    connect(ctrl_o, &QShortcut::activated, this, &ClassOverviewWindow::choose_file_to_open);
    layout->addLayout(buttons);

    connect(open_button_, &QPushButton::clicked, this, [this] { open_progress(); });
    connect(table_, &QTableView::activated, this, [this] { open_progress(); });
    connect(print_button_, &QPushButton::clicked, this, &ClassOverviewWindow::print);
    connect(pdf_button_, &QPushButton::clicked, this, &ClassOverviewWindow::choose_file_to_print);
    connect(reload_button, &QPushButton::clicked, this, &ClassOverviewWindow::reload);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, &ClassOverviewWindow::reload);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The new level and the count are spoken only when the combo box has the focus, that is, when
    // the user changed it there.
    connect(level_filter_, &QComboBox::currentIndexChanged, this, [this] {
        apply_filter();
        if (level_filter_->hasFocus())
            notice_->say(level_filter_->currentText() + QStringLiteral(". ") +
                         shown_label_->text());
    });
    // Turning the date filter on or off also enables or disables both date edits before the table
    // is refiltered.
    connect(date_filter_, &QCheckBox::toggled, this, [this](bool on) {
        first_date_->setEnabled(on);
        last_date_->setEnabled(on);
        apply_filter();
        notice_->say(shown_label_->text());
    });
    // A changed date refilters silently, without a spoken notice.
    for (QDateEdit* edit : {first_date_, last_date_})
        connect(edit, &QDateEdit::dateChanged, this, &ClassOverviewWindow::apply_filter);
    connect(help_filter_, &QCheckBox::toggled, this, [this] {
        apply_filter();
        notice_->say(shown_label_->text());
    });
    // chosen_name_ follows the current row by name, so the same pupil can be chosen again after a
    // refilter or a reload.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    chosen_name_ = model_->row(current.row()).name;
            });

    // At the teacher's zoom.
    const double factor = opening_factor(this, kDesignSize);
    apply_scale(this, factor);
    table_->horizontalHeader()->setFont(table_->font());
    const QFontMetrics metrics = table_->fontMetrics();
    // Rows are one and a half font heights tall, measured after scaling.
    table_->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
    QSize size = ViewScale(factor).size(kDesignSize);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
    place_window(this, 0);

    // On the empty model this leaves only "All levels" and a count of 0 of 0, until take_reading
    // fills the rows.
    fill_level_filter();
    apply_filter();
    table_->setFocus();
    start_reading();
}

ClassOverviewWindow::~ClassOverviewWindow() {
    // A read still going on finishes first: it writes into the reader.
    if (reader_ && reader_->thread != nullptr) {
        reader_->thread->wait();
        QGuiApplication::restoreOverrideCursor();
    }
}

// Today's day number as the injected clock gives it; it sets the default date range and is passed
// to the reader.
std::int32_t ClassOverviewWindow::today() const {
    return day_number(to_year_month_day(clock_.today()));
}

void ClassOverviewWindow::start_reading() {
    // While reader_ is set a read is running; open_file also checks it, and take_reading clears
    // it.
    if (reader_)
        return;  // one read at a time; the one going on brings the newest file soon
    reader_ = std::make_unique<Reader>();
    Reader* reader = reader_.get();
    // The path, locale and day are copied into the lambda, so the thread touches nothing of the
    // window except reader->result.
    const std::string path = data_file_path_;
    const std::string locale = list_order_locale();
    const std::int32_t day = today();
    reader->thread = QThread::create(
        [reader, path, locale, day] { reader->result = read_class_overview(path, locale, day); });
    // Parented to the window; take_reading also schedules its deletion once it is joined.
    reader->thread->setParent(this);
    // finished is emitted from the reading thread, so the automatic connection queues take_reading
    // onto the window's own thread.
    connect(reader->thread, &QThread::finished, this, &ClassOverviewWindow::take_reading);
    reading_bar_->show();
    summary_label_->setText(qstring(
        // TRANSLATORS: while the class overview reads the score file; {file} is its name.
        fill(mz::tr("Reading {file}..."), {{"file", printable_text(data_file_path_)}})));
    // Printing waits for the rows; take_reading enables these buttons again only when rows are
    // shown.
    for (QPushButton* button : {print_button_, pdf_button_})
        button->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    reader->thread->start();
}

void ClassOverviewWindow::take_reading() {
    // This undoes the busy cursor that start_reading set; reader_ is then moved out so a new read
    // may start.
    QGuiApplication::restoreOverrideCursor();
    std::unique_ptr<Reader> reader = std::move(reader_);
    // The thread has said it is done: joined here, so none is left behind.
    reader->thread->wait();
    reader->thread->deleteLater();
    // read_ keeps the outcome, the game count and the skipped lines for the summary line.
    read_ = std::move(reader->result.read);
    // The chosen name is saved first, because replacing and refiltering the rows move the table's
    // current row, and the selection handler would overwrite chosen_name_.
    const std::string chosen = chosen_name_;
    model_->set_rows(std::move(reader->result.rows));
    // The level choices are rebuilt from the new rows, keeping the chosen level if it still
    // occurs.
    fill_level_filter();
    apply_filter();
    reading_bar_->hide();
    // Column widths are fitted only now, because they are measured from the rows just loaded.
    fit_columns();

    const auto pupils = static_cast<long long>(model_->rows().size());
    const auto games = static_cast<long long>(read_.records);
    std::string summary;
    // A failed read shows the file and the reason; otherwise the pupils and games are counted,
    // with plural forms chosen by each count.
    if (!read_.result) {
        // TRANSLATORS: the class overview could not read the score file. {file} is its
        // name, {reason} why ("No such file or directory").
        summary =
            fill(mz::tr("{file} could not be read: {reason}"),
                 {{"file", printable_text(data_file_path_)}, {"reason", read_.result.reason}});
    } else {
        // TRANSLATORS: the class overview's first line: {pupils} is "3 pupils", {games}
        // "120 games", {file} the score file's name.
        summary = fill(
            mz::tr("{pupils} and {games} in {file}."),
            {{"pupils",
              fill(mz::trn("{count} pupil", "{count} pupils", static_cast<unsigned long>(pupils)),
                   {{"count", pupils}})},
             {"games",
              fill(mz::trn("{count} game", "{count} games", static_cast<unsigned long>(games)),
                   {{"count", games}})},
             {"file", printable_text(data_file_path_)}});
        // Lines the reader skipped are added to the summary, so the teacher knows the counts leave
        // some lines out.
        if (read_.skipped_lines() > 0)
            summary += ' ' + damaged_lines_text(read_.skipped_lines()) + '.';
    }
    summary_label_->setText(qstring(summary));
    // rowCount() counts the shown rows, so with everything filtered out there is nothing to print.
    for (QPushButton* button : {print_button_, pdf_button_})
        button->setEnabled(model_->rowCount() > 0);

    // The pupil chosen before, chosen again; else the first.
    int row = model_->shown_row_of(chosen);
    if (row < 0 && model_->rowCount() > 0)
        row = 0;
    if (row >= 0)
        table_->setCurrentIndex(model_->index(row, 0));
    // Restored after setCurrentIndex, which may have set it to the first row's name, so a later
    // refilter still looks for the pupil the teacher chose.
    chosen_name_ = chosen;
    // One notice speaks the summary and the shown count together once the read is done.
    notice_->say(summary_label_->text() + QLatin1Char(' ') + shown_label_->text());
    // loaded is emitted after the table, labels and buttons are all up to date.
    emit loaded();
}

// Example: a viewport 1000 pixels wide with columns that take 800 gives the last column 200 more;
// columns that take 1100 are left as they are, and the table scrolls.
void ClassOverviewWindow::fit_columns() {
    // The rows laid out first: the widths are measured on the rows on screen.
    table_->doItemsLayout();
    table_->resizeColumnsToContents();
    // Room left over goes to the last column; a table wider than the window scrolls,
    // so no cell is cut.
    int used = 0;
    for (int c = 0; c < kOverviewColumnCount; ++c)
        used += table_->columnWidth(c);
    const int left = table_->viewport()->width() - used;
    if (left > 0) {
        const int last = kOverviewColumnCount - 1;
        table_->setColumnWidth(last, table_->columnWidth(last) + left);
    }
}

void ClassOverviewWindow::reload() {
    start_reading();
}

// While a read runs a new file is refused; the name chosen before is cleared because it belongs to
// the old file.
void ClassOverviewWindow::open_file(const std::string& path) {
    if (reader_)
        return;  // the file being read is shown first
    data_file_path_ = path;
    chosen_name_.clear();
    show_title();
    start_reading();
}

void ClassOverviewWindow::show_title() {
    // TRANSLATORS: the class overview window's title; {file} is the score file's name.
    setWindowTitle(qstring(fill(mz::tr("Math Zentrix Class Overview - {file}"),
                                {{"file", printable_text(data_file_path_)}})));
}

// The dialog opens at the current file, and an empty path means it was cancelled.
void ClassOverviewWindow::choose_file_to_open() {
    // TRANSLATORS: the file filter of the class overview's Open File dialog.
    const QString path =
        QFileDialog::getOpenFileName(this, qtr("Open a Score File"), qstring(data_file_path_),
                                     qtr("Score files (fmath.txt *.txt);;All files (*)"));
    if (!path.isEmpty())
        open_file(path.toStdString());
}

// The current level is remembered as item data, and signals are blocked, so clearing and refilling
// run no apply_filter until the caller runs it once. Example: highest levels 3, 0, 1 and 3 give
// the choices All levels, 1 and 3.
void ClassOverviewWindow::fill_level_filter() {
    const QVariant was = level_filter_->currentData();
    QSignalBlocker quiet(level_filter_);
    level_filter_->clear();
    level_filter_->addItem(qtr("All levels"));
    std::vector<int> levels;
    for (const ClassOverviewRow& row : model_->rows()) {
        if (row.highest_level > 0)
            levels.push_back(row.highest_level);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    for (const int level : levels)
        level_filter_->addItem(qstring(translated_level_label(static_cast<std::int16_t>(level))),
                               level);
    const int again = level_filter_->findData(was);
    // The level chosen before is chosen again if it still occurs; otherwise, or when All levels
    // was chosen, the first item is used.
    level_filter_->setCurrentIndex(was.isValid() && again >= 0 ? again : 0);
}

void ClassOverviewWindow::apply_filter() {
    // "All levels" carries no data, so the filter then leaves highest_level as it was constructed.
    OverviewFilter filter;
    if (const QVariant level = level_filter_->currentData(); level.isValid())
        filter.highest_level = level.toInt();
    // Day bounds are set only while the date filter is checked; otherwise the filter's defaults
    // stand.
    if (date_filter_->isChecked()) {
        filter.first_day = day_of_date(first_date_->date());
        filter.last_day = day_of_date(last_date_->date());
    }
    filter.needs_help_only = help_filter_->isChecked();
    model_->set_filter(filter);

    // The counts are taken after set_filter, and marked counts the shown rows with a help flag;
    // its value picks the plural form of the sentence.
    const auto shown = static_cast<long long>(model_->rowCount());
    const auto all = static_cast<long long>(model_->rows().size());
    long long marked = 0;
    for (const std::size_t i : model_->shown())
        marked += model_->rows()[i].help.any() ? 1 : 0;
    // TRANSLATORS: how many pupils the class overview's table shows: {shown} of {all},
    // and how many of those need help ({marked}).
    shown_label_->setText(
        qstring(fill(mz::trn("{shown} of {all} pupils shown; {marked} needs help.",
                             "{shown} of {all} pupils shown; {marked} need help.",
                             static_cast<unsigned long>(marked)),
                     {{"shown", shown}, {"all", all}, {"marked", marked}})));
    // The chosen pupil is made current again if still shown; otherwise the view keeps whatever
    // current row the reset left.
    const int row = model_->shown_row_of(chosen_name_);
    if (row >= 0)
        table_->setCurrentIndex(model_->index(row, 0));
    // With no rows shown there is no pupil whose progress could be opened.
    open_button_->setEnabled(shown > 0);
}

// Enter, a double click and the button all come here; with no current row nothing opens and
// nullptr is returned. The window gets the pupil's name, the file and a pointer to the shown row,
// and is returned to the caller.
QWidget* ClassOverviewWindow::open_progress() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return nullptr;
    const ClassOverviewRow& row = model_->row(current.row());
    auto* progress = new ProgressWindow(row.name, data_file_path_, dialogs_, &row);
    progress->show();
    progress->after_shown();
    return progress;
}

// Only the shown rows are printed, in the table's filtered and sorted order; with none, nothing is
// painted and false is returned. A wait cursor shows while print_class paints.
bool ClassOverviewWindow::print_to(QPagedPaintDevice& paper) {
    std::vector<const ClassOverviewRow*> rows;
    for (const std::size_t i : model_->shown())
        rows.push_back(&model_->rows()[i]);
    if (rows.empty())
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool painted = print_class(paper, data_file_path_, rows, /*with_table=*/true);
    QGuiApplication::restoreOverrideCursor();
    return painted;
}

// Saving to a given path, saving after choosing a file and printing through a dialog all paint
// through print_to, so each gives the same pages.
bool ClassOverviewWindow::save_pdf(const QString& path) {
    return ui::save_pdf(this, dialogs_, path,
                        [this](QPagedPaintDevice& paper) { return print_to(paper); });
}

void ClassOverviewWindow::choose_file_to_print() {
    // TRANSLATORS: the file name the class overview offers for its PDF.
    choose_and_save_pdf(this, dialogs_, qtr("class-overview.pdf"),
                        [this](QPagedPaintDevice& paper) { return print_to(paper); });
}

void ClassOverviewWindow::print() {
    print_with_dialog(this, dialogs_, [this](QPagedPaintDevice& paper) { return print_to(paper); });
}

}  // namespace mz::ui
