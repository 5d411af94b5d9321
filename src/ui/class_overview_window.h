// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "players/class_overview.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPagedPaintDevice;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;

namespace mz {
class Clock;
}

namespace mz::ui {

class Dialogs;
class SpokenNotice;

// A column's header and a row's cell as the overview shows them, in the teacher's
// language: on screen and on paper alike.
QString overview_header(OverviewColumn column);
QString overview_cell(const ClassOverviewRow& row, OverviewColumn column);

// The pupils' rows the overview shows: those the filter lets through, in the order of
// the column sorted by. Cells are made when the view asks for them.
class ClassOverviewModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ClassOverviewModel(QObject* parent = nullptr);

    // Every pupil's row; shows those the filter lets through.
    void set_rows(std::vector<ClassOverviewRow> rows);
    void set_filter(const OverviewFilter& filter);

    const std::vector<ClassOverviewRow>& rows() const { return rows_; }
    // The rows shown, as indices into rows(), in the order shown.
    const std::vector<std::size_t>& shown() const { return shown_; }
    const ClassOverviewRow& row(int shown_row) const;
    // The shown row of the pupil of that name, or -1.
    int shown_row_of(const std::string& name) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  private:
    void refill();

    std::vector<ClassOverviewRow> rows_;
    std::vector<std::size_t> shown_;
    OverviewFilter filter_;
    OverviewColumn sort_column_ = OverviewColumn::name;
    bool ascending_ = true;
};

// The teacher's window: a row per pupil of a score file, who needs help and why,
// filters, each pupil's progress, print and PDF. It only reads the file, in a
// thread of its own, so a file of a million games keeps the window answering; F5
// reads it again while pupils go on playing.
class ClassOverviewWindow final : public QWidget {
    Q_OBJECT
  public:
    ClassOverviewWindow(std::string data_file_path, Dialogs& dialogs, const Clock& clock);
    ~ClassOverviewWindow() override;

    // Reads the file again, keeping the filters, the order and the pupil chosen.
    void reload();
    // Reads another score file instead (a class folder's).
    void open_file(const std::string& path);
    // True while the file is being read.
    bool reading() const { return reader_ != nullptr; }

    // Opens the chosen pupil's progress, read-only; the window opened, or null
    // when no pupil is chosen.
    QWidget* open_progress();

    // The overview on paper: the class table (as filtered and sorted now), then a
    // page per pupil shown, with the pupil's chart. False when nothing could be
    // painted (no pupils, or a printer that would not start).
    bool print_to(QPagedPaintDevice& paper);
    // The same as a PDF file; false, after telling the teacher, when it could not be
    // written.
    bool save_pdf(const QString& path);

    const std::string& data_file_path() const { return data_file_path_; }
    const ClassRead& last_read() const { return read_; }
    ClassOverviewModel* model() const { return model_; }
    QTableView* table() const { return table_; }
    QComboBox* level_filter() const { return level_filter_; }
    QCheckBox* date_filter() const { return date_filter_; }
    QDateEdit* first_date() const { return first_date_; }
    QDateEdit* last_date() const { return last_date_; }
    QCheckBox* help_filter() const { return help_filter_; }
    QLabel* summary_label() const { return summary_label_; }
    QLabel* shown_label() const { return shown_label_; }
    QProgressBar* reading_bar() const { return reading_bar_; }

  signals:
    // The file has been read (again) and the table shows it.
    void loaded();

  private:
    struct Reader;
    void start_reading();
    void take_reading();
    void apply_filter();
    void fill_level_filter();
    // Each column as wide as its widest cell or header.
    void fit_columns();
    void choose_file_to_print();
    void choose_file_to_open();
    void show_title();
    void print();
    std::int32_t today() const;

    std::string data_file_path_;
    Dialogs& dialogs_;
    const Clock& clock_;
    ClassRead read_;
    std::unique_ptr<Reader> reader_;
    // The pupil chosen before a reload, chosen again after it.
    std::string chosen_name_;

    ClassOverviewModel* model_ = nullptr;
    QLabel* summary_label_ = nullptr;
    QProgressBar* reading_bar_ = nullptr;
    QLabel* rule_label_ = nullptr;
    QComboBox* level_filter_ = nullptr;
    QCheckBox* date_filter_ = nullptr;
    QDateEdit* first_date_ = nullptr;
    QDateEdit* last_date_ = nullptr;
    QCheckBox* help_filter_ = nullptr;
    QLabel* shown_label_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* open_button_ = nullptr;
    QPushButton* print_button_ = nullptr;
    QPushButton* pdf_button_ = nullptr;
    std::unique_ptr<SpokenNotice> notice_;
};

}  // namespace mz::ui
