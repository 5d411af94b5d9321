// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QChartView>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "players/class_overview.h"
#include "players/progress.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScatterSeries;
class QLineSeries;
class QDate;
class QDateTimeAxis;
class QValueAxis;
class QTableView;
class QPagedPaintDevice;

namespace mz::ui {

class Dialogs;
class SpokenNotice;
class RankBandsItem;
class GamePointsItem;

// The table of the games shown, one row per game. It holds only the rows' indices
// into the model and makes each cell's text when the view asks for it, so a player
// with 100,000 games costs the table no more than the rows on screen.
class ProgressTableModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ProgressTableModel(const ProgressModel& games, QObject* parent = nullptr);

    // Shows these rows (indices into the model's games, in date order), sorted as
    // the table is sorted now.
    void show_rows(std::vector<std::uint32_t> rows);
    // The game a row shows.
    const ProgressGame& game(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  private:
    const ProgressModel& games_;
    std::vector<std::uint32_t> rows_;
    ProgressColumn sort_column_ = ProgressColumn::date;
    bool ascending_ = true;
};

// A rank band's name beside the chart: its text, where it is drawn, and the height
// (in the chart's coordinates) of the middle of its band, where its leader starts.
struct BandLabel {
    int rank = 0;
    QString text;
    QRectF rect;
    double band_y = 0;
};

// Score against date for one kind of game: its games as points, the average of the last
// ten games as a line, its rank bands behind them with their names in a margin at the
// right. Qt Charts draws the axes, the grid and the legend; the points of all the games
// are drawn by one item, never one object per game, so 100,000 games draw in a few
// milliseconds.
class ProgressChart final : public QChartView {
    Q_OBJECT
  public:
    explicit ProgressChart(QWidget* parent = nullptr);

    // Shows the games of `kind` in the view (its other kind's games are not drawn).
    void show_view(const ProgressView& view, GameKind kind);
    // Draws the texts and the points `factor` times their designed size.
    void set_factor(double factor);
    // For drawing it on paper at its size on screen: its texts sized in pixels, which
    // paper scales with everything else, and the points drawn as shapes.
    void prepare_for_paper();

    // The kind shown.
    GameKind kind() const { return kind_; }
    // The points of a kind as drawn: milliseconds since 1970 (local time) and score;
    // empty for the kind not shown.
    const QList<QPointF>& points(GameKind kind) const;
    // The trend as drawn, a point per game shown: the average of its last ten games.
    const QList<QPointF>& trend() const { return trend_; }
    QScatterSeries* series(GameKind kind) const;
    // The legend's entry for the trend.
    QLineSeries* trend_series() const { return trend_series_; }
    QDateTimeAxis* date_axis() const { return dates_; }
    QValueAxis* score_axis() const { return scores_; }
    // The names of the rank bands within the score axis, lowest first, where they are drawn.
    std::vector<BandLabel> band_labels() const;
    // The kinds whose rank bands are drawn: the kind shown.
    std::array<bool, kRecordedKindCount> bands_shown() const;

  private:
    QChart* chart_;
    QDateTimeAxis* dates_;
    QValueAxis* scores_;
    std::array<QScatterSeries*, kRecordedKindCount> series_{};
    QLineSeries* trend_series_;
    RankBandsItem* bands_;
    GamePointsItem* points_item_;
    GameKind kind_ = GameKind::ten_problem;
    // The points of each kind, as drawn, and the trend of the kind shown.
    std::array<QList<QPointF>, kRecordedKindCount> points_;
    QList<QPointF> trend_;
    // Days between the first and the last game shown.
    int days_ = 0;

    // As many dates along the axis as the plot's width has room for whole (at most
    // one a day, at most six).
    void fit_date_ticks();
    // Room at the right of the plot for the bands' names.
    void fit_margin();
};

// The dates of My Progress in the form of the language of the game's texts: 14.12.2026
// in German, 14/12/2026 in French and Spanish, 12/14/2026 in English, the year whole.
QString progress_date_format();
QString progress_date_text(const QDate& date);

// "My Progress": every game of one player, as a chart and as a table that a screen
// reader reads, with a filter by level and by kind of game. It reads the score file
// once when it opens.
class ProgressWindow final : public QWidget {
    Q_OBJECT
  public:
    // With `teacher_row` (the pupil's row of the class overview) it is the teacher's
    // view of a pupil's progress, with buttons to print it and save it as PDF.
    ProgressWindow(std::string player_name, const std::string& data_file_path, Dialogs& dialogs,
                   const ClassOverviewRow* teacher_row = nullptr);
    ~ProgressWindow() override;

    // Once it is on screen: the one warning when the score file could not be read.
    void after_shown();

    const std::string& player_name() const { return player_name_; }
    const ProgressModel& model() const { return model_; }
    const FileResult& read_result() const { return read_; }

    QComboBox* level_filter() const { return level_filter_; }
    QComboBox* kind_filter() const { return kind_filter_; }
    QLabel* shown_label() const { return shown_label_; }
    QLabel* empty_label() const { return empty_label_; }
    ProgressChart* chart() const { return chart_; }
    QTableView* table() const { return table_; }
    ProgressTableModel* table_model() const { return table_model_; }
    // The teacher's print and PDF: the pupil's page of the class overview.
    bool print_to(QPagedPaintDevice& paper);
    bool save_pdf(const QString& path);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_filters(QWidget* bar);
    void apply_filter();

    std::string player_name_;
    std::string data_file_path_;
    Dialogs& dialogs_;
    FileResult read_;
    ProgressModel model_;
    std::optional<ClassOverviewRow> teacher_row_;

    QComboBox* level_filter_ = nullptr;
    QComboBox* kind_filter_ = nullptr;
    QLabel* shown_label_ = nullptr;
    QLabel* empty_label_ = nullptr;
    ProgressChart* chart_ = nullptr;
    QTableView* table_ = nullptr;
    ProgressTableModel* table_model_ = nullptr;
    // Tells a screen reader what a filter chose and how many games it shows.
    std::unique_ptr<SpokenNotice> notice_;
    // The window that had the keys before this one, which gets them back.
    QPointer<QWidget> came_from_;
};

}  // namespace mz::ui
