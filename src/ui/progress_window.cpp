// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress_window.h"

#include <QApplication>
#include <QChart>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/isolated_name.h"
#include "functions/function_catalogue.h"
#include "players/record_file.h"
#include "records/game_record.h"
#include "state/app_state.h"
#include "state/level_code.h"
#include "ui/class_print.h"
#include "ui/dialogs.h"
#include "ui/spoken_notice.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {
namespace {

// The window as designed; it opens this size times the player's zoom and can be
// resized, maximised or made smaller at will.
constexpr QSize kDesignSize(1120, 600);
// The chart's least width beside the table, as designed, before the window grows.
constexpr int kLeastChartWidth = 560;

constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
// The Julian day of 01-01-1970, where the model's day numbers start.
constexpr qint64 kJulianDayOf1970 = 2440588;

// A colour per kind of game, told apart by shape as well (circles and squares) for
// pupils who do not tell these colours apart.
QColor kind_colour(GameKind kind) {
    return kind == GameKind::time_trial ? QColor(0xC8, 0x3C, 0x0A) : QColor(0x1F, 0x5A, 0xB4);
}

// The trend line: a darker shade of its kind's colour, so it reads as the points' own
// summary and stands out from them.
QColor trend_colour(GameKind kind) {
    return kind_colour(kind).darker(220);
}

// Light tints from cool to warm, NOVICE to EINSTEIN, so that neighbouring bands differ.
constexpr std::array<QRgb, kRankCount> kBandColours = {
    0xFFDFE5EC, 0xFFD5E8F7, 0xFFD3EFEA, 0xFFDBF1D3, 0xFFF0F3CA, 0xFFFCEEC2, 0xFFFCDDC3, 0xFFFAD0DA,
};
const QColor kBandText(0x37, 0x47, 0x4F);

// The table's column headers, in English; each is shown in the player's language.
constexpr std::array<const char*, kProgressColumnCount> kColumnHeaders = {
    N_("Date"), N_("Level"), N_("Kind of game"), N_("Score"), N_("Rank"), N_("Hint delay")};

// The widest of `texts` in `metrics`.
template <typename Metrics>
QString widest_of(const std::vector<QString>& texts, const Metrics& metrics) {
    QString widest;
    for (const QString& text : texts) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    }
    return widest;
}

// The rank words of both kinds' ladders, in the player's language.
std::vector<QString> rank_words() {
    std::vector<QString> words;
    for (const GameKind kind : kRecordedKinds) {
        for (const RankBand& band : rank_bands(kind))
            words.push_back(qstring(band.name));
    }
    return words;
}

// The kinds of game a record can hold, in the player's language.
std::vector<QString> kind_titles() {
    std::vector<QString> titles;
    titles.reserve(kRecordedKindCount);
    for (const GameKind kind : kRecordedKinds)
        titles.push_back(qstring(game_type_title_for(kind)));
    return titles;
}

// A code no level has (only a damaged file holds one), shown as it stands.
QString level_code_text(std::int16_t code) {
    // TRANSLATORS: {code} is a number that names no level (read from a damaged file).
    return qstring(fill(mz::tr("Level code {code}"), {{"code", static_cast<int>(code)}}));
}

// The Level menu's caption of a level code, as the filter lists it.
QString level_menu_caption(std::int16_t code) {
    if (!is_valid_level_code(code))
        return level_code_text(code);
    return qstring(menu_caption(LevelCode(code)));
}

// The short name of a level code in the table: "Level 5", "Function 7", "Function Group 2".
QString level_short_name(std::int16_t code) {
    if (!is_valid_level_code(code))
        return level_code_text(code);
    return qstring(LevelCode(code).board_title()).trimmed();
}

// The short names of every level, practice and group.
std::vector<QString> level_short_names() {
    std::vector<QString> names;
    names.reserve(kLevelCodeCount);
    for (int position = 0; position < kLevelCodeCount; ++position)
        names.push_back(level_short_name(LevelCode::at_menu_position(position).code()));
    return names;
}

QString hint_text(std::int16_t seconds) {
    if (seconds == kNoHint)
        return qtr("no hint");
    // TRANSLATORS: a hint delay in the table of games; {seconds} is a number of seconds.
    return qstring(fill(mz::tr("{seconds} s"), {{"seconds", static_cast<int>(seconds)}}));
}

QDate model_date(std::int32_t day) {
    return QDate::fromJulianDay(day + kJulianDayOf1970);
}

QString date_text(const ProgressGame& game) {
    return game.day ? progress_date_text(model_date(*game.day)) : qtr("no date");
}

// Local midnight of a day of the model, as the date axis counts time.
qint64 local_midnight_ms(std::int32_t day) {
    return QDateTime(model_date(day), QTime(0, 0)).toMSecsSinceEpoch();
}

// Where the chart's plot area maps a value of each axis.
struct PlotMap {
    QRectF plot;
    double x_min = 0;
    double x_max = 1;
    double y_min = 0;
    double y_max = 1;

    double y(double value) const {
        return plot.bottom() - (value - y_min) / (y_max - y_min) * plot.height();
    }
};

PlotMap plot_map(QChart* chart, QDateTimeAxis* dates, QValueAxis* scores) {
    PlotMap map;
    map.plot = chart->plotArea();
    map.x_min = static_cast<double>(dates->min().toMSecsSinceEpoch());
    map.x_max = std::max(map.x_min + 1, static_cast<double>(dates->max().toMSecsSinceEpoch()));
    map.y_min = scores->min();
    map.y_max = std::max(map.y_min + 1, scores->max());
    return map;
}

}  // namespace

// The rank bands of the kind shown, a quiet background behind the points: pale fills
// across the plot, a fine line where one rank ends and the next begins, and each band's
// name in the margin at the plot's right, beside the score axis's range it covers. The
// names are pushed apart where bands are thin (spread_labels), and a short leader runs
// from each band to its name, so a point never hides a name and a thin band keeps its own.
class RankBandsItem final : public QGraphicsItem {
  public:
    RankBandsItem(QChart* chart, QDateTimeAxis* dates, QValueAxis* scores)
        : QGraphicsItem(chart), chart_(chart), dates_(dates), scores_(scores) {
        // Above the plot area's background, below the grid lines.
        setZValue(0.5);
    }

    void set_bands(GameKind kind, std::vector<RankBand> bands) {
        kind_ = kind;
        bands_ = std::move(bands);
        prepareGeometryChange();
        update();
    }
    GameKind kind() const { return kind_; }
    void set_font(const QFont& font) {
        font_ = font;
        prepareGeometryChange();
        update();
    }
    const QFont& font() const { return font_; }
    void plot_changed() {
        prepareGeometryChange();
        update();
    }

    // The room the names need at the right of the plot: a leader and the widest name of
    // either kind, so the plot keeps its width when the kind changes.
    double margin() const {
        const QFontMetricsF metrics(font_);
        double widest = 0;
        for (const GameKind kind : kRecordedKinds) {
            for (const RankBand& band : rank_bands(kind))
                widest = std::max(widest, metrics.horizontalAdvance(qstring(band.name)));
        }
        return widest + leader_length() + 2 * metrics.averageCharWidth();
    }

    // Each band's name and where it is drawn, lowest band first.
    std::vector<BandLabel> labels() const {
        const PlotMap map = plot_map(chart_, dates_, scores_);
        const QFontMetricsF metrics(font_);
        const double height = metrics.height();
        std::vector<double> wanted;
        wanted.reserve(bands_.size());
        for (const RankBand& band : bands_)
            wanted.push_back((map.y(band.upper) + map.y(band.lower)) / 2);
        const std::vector<double> placed = spread_labels(
            wanted, height, map.plot.top() - height / 2, map.plot.bottom() + height / 2);
        std::vector<BandLabel> labels;
        labels.reserve(bands_.size());
        const double left = map.plot.right() + leader_length();
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            const QString text = qstring(bands_[i].name);
            labels.push_back(BandLabel{
                bands_[i].rank, text,
                QRectF(left, placed[i] - height / 2, metrics.horizontalAdvance(text), height),
                wanted[i]});
        }
        return labels;
    }

    QRectF boundingRect() const override {
        const QRectF plot = chart_->plotArea();
        const double room = QFontMetricsF(font_).height();
        return plot.adjusted(0, -room, margin(), room);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
               QWidget* /*widget*/) override {
        const PlotMap map = plot_map(chart_, dates_, scores_);
        painter->save();
        painter->setClipRect(map.plot);
        QPen edge(QColor(0x90, 0x9C, 0xA8, 120), 1);
        edge.setCosmetic(true);
        for (const RankBand& band : bands_) {
            const double top = std::max(map.plot.top(), map.y(band.upper));
            const double bottom = std::min(map.plot.bottom(), map.y(band.lower));
            if (bottom <= top)
                continue;
            painter->fillRect(QRectF(map.plot.left(), top, map.plot.width(), bottom - top),
                              band_colour(band.rank));
            // Where this rank begins, unless that is the axis's own floor.
            if (band.lower > map.y_min) {
                painter->setPen(edge);
                painter->drawLine(QPointF(map.plot.left(), bottom),
                                  QPointF(map.plot.right(), bottom));
            }
        }
        painter->restore();

        // The names, beside the plot.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setFont(font_);
        QPen leader(kBandText, 1);
        leader.setCosmetic(true);
        const double start = map.plot.right();
        for (const BandLabel& label : labels()) {
            const double from = std::clamp(label.band_y, map.plot.top(), map.plot.bottom());
            const double to = label.rect.center().y();
            painter->setPen(leader);
            // Straight out of the band, then to the name where it was pushed aside.
            const double bend = start + leader_length() * 0.4;
            painter->drawPolyline(QPolygonF({QPointF(start, from), QPointF(bend, from),
                                             QPointF(start + leader_length() * 0.85, to)}));
            painter->setPen(kBandText);
            painter->drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text);
        }
        painter->restore();
    }

  private:
    double leader_length() const { return QFontMetricsF(font_).averageCharWidth() * 2.5; }

    // The bands' fills: faint tints from cool to warm, NOVICE to EINSTEIN, so the
    // points and the trend stand out against them while neighbouring bands still differ.
    static QColor band_colour(int rank) {
        const QColor tint = QColor::fromRgb(kBandColours[static_cast<std::size_t>(rank)]);
        const auto fade = [](int c) { return 255 - (255 - c) * 55 / 100; };
        return {fade(tint.red()), fade(tint.green()), fade(tint.blue())};
    }

    QChart* chart_;
    QDateTimeAxis* dates_;
    QValueAxis* scores_;
    GameKind kind_ = GameKind::ten_problem;
    std::vector<RankBand> bands_;
    QFont font_;
};

// Every game as a point and the trend as a line: drawn once into a picture of the plot
// area, which is drawn again as it stands until the plot, the axes or the games change.
// Many games get smaller, fainter points, so ten thousand of them read as a cloud that
// thickens where the scores gather rather than as a solid smear.
class GamePointsItem final : public QGraphicsItem {
  public:
    GamePointsItem(QChart* chart, QDateTimeAxis* dates, QValueAxis* scores)
        : QGraphicsItem(chart), chart_(chart), dates_(dates), scores_(scores) {
        // Above the grid and the axes' lines.
        setZValue(6);
    }

    void set_points(GameKind kind, const QList<QPointF>* points, const QList<QPointF>* trend) {
        kind_ = kind;
        points_ = points;
        trend_ = trend;
        changed();
    }
    void set_factor(double factor) {
        factor_ = factor;
        changed();
    }
    void changed() {
        picture_ = QImage();
        prepareGeometryChange();
        update();
    }
    // The side of a point as drawn, at zoom 1, for this many games.
    static double marker_size(qsizetype games) {
        return games <= 150 ? 8.0 : games <= 1500 ? 5.0 : 3.0;
    }

    QRectF boundingRect() const override { return chart_->plotArea(); }

    // On paper the points and the line are drawn as shapes, sharp at any resolution,
    // with no picture of pixels in between.
    void set_on_paper(bool on_paper) {
        on_paper_ = on_paper;
        update();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
               QWidget* widget) override {
        const PlotMap map = plot_map(chart_, dates_, scores_);
        if (on_paper_) {
            painter->save();
            painter->setClipRect(map.plot);
            painter->translate(map.plot.topLeft());
            draw(*painter, map, 1.0, /*stamped=*/false);
            painter->restore();
            return;
        }
        const double ratio = widget != nullptr ? widget->devicePixelRatioF() : 1.0;
        if (picture_.isNull() || picture_map_.plot != map.plot || picture_map_.x_min != map.x_min ||
            picture_map_.x_max != map.x_max || picture_map_.y_min != map.y_min ||
            picture_map_.y_max != map.y_max || picture_.devicePixelRatio() != ratio) {
            draw_picture(map, ratio);
        }
        painter->drawImage(map.plot.topLeft(), picture_);
    }

  private:
    // One game's point in `shape`: a circle, or a square for a Time Trial Game.
    void draw_marker(QPainter& p, const QRectF& shape, double ratio) const {
        const qsizetype games = points_ != nullptr ? points_->size() : 0;
        QColor fill = kind_colour(kind_);
        fill.setAlpha(games <= 150 ? 255 : games <= 1500 ? 190 : 110);
        // A white rim keeps a few points apart; a cloud of many goes without.
        p.setPen(games <= 150 ? QPen(QColor(255, 255, 255, 220), ratio * 0.8) : QPen(Qt::NoPen));
        p.setBrush(fill);
        if (kind_ == GameKind::time_trial)
            p.drawRect(shape.adjusted(0.5, 0.5, -0.5, -0.5));
        else
            p.drawEllipse(shape);
    }

    // A point, drawn once and stamped at every game.
    QImage marker(double size, double ratio) const {
        const int side = static_cast<int>(std::ceil(size * ratio)) + 2;
        QImage stamp(side, side, QImage::Format_ARGB32_Premultiplied);
        stamp.fill(Qt::transparent);
        QPainter p(&stamp);
        p.setRenderHint(QPainter::Antialiasing);
        draw_marker(p, QRectF(1, 1, side - 2, side - 2), ratio);
        return stamp;
    }

    void draw_picture(const PlotMap& map, double ratio) {
        picture_map_ = map;
        const QSize size(static_cast<int>(std::ceil(map.plot.width() * ratio)),
                         static_cast<int>(std::ceil(map.plot.height() * ratio)));
        picture_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        QPainter p(&picture_);
        draw(p, map, ratio, /*stamped=*/true);
        p.end();
        picture_.setDevicePixelRatio(ratio);
    }

    // The points and the trend, the plot's top left at (0, 0), `ratio` device pixels to
    // the chart's pixel; `stamped`: each point a copy of one small picture (fast for many
    // games on screen), else each drawn as a shape.
    void draw(QPainter& p, const PlotMap& map, double ratio, bool stamped) const {
        const double columns = map.plot.width() * ratio;
        const double sx = map.plot.width() * ratio / (map.x_max - map.x_min);
        const double sy = map.plot.height() * ratio / (map.y_max - map.y_min);
        const auto at = [&](const QPointF& point) {
            return QPointF((point.x() - map.x_min) * sx, (map.y_max - point.y()) * sy);
        };
        if (points_ != nullptr && stamped) {
            const QImage stamp = marker(factor_ * marker_size(points_->size()), ratio);
            const double half = stamp.width() / 2.0;
            for (const QPointF& point : *points_) {
                const QPointF centre = at(point);
                p.drawImage(QPointF(std::round(centre.x() - half), std::round(centre.y() - half)),
                            stamp);
            }
        } else if (points_ != nullptr) {
            p.setRenderHint(QPainter::Antialiasing);
            const double side = factor_ * marker_size(points_->size()) * ratio;
            for (const QPointF& point : *points_) {
                const QPointF centre = at(point);
                draw_marker(p, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side),
                            ratio);
            }
        }
        if (trend_ != nullptr && trend_->size() > 1) {
            // More games than the plot has columns of pixels: a vertex per column, at the
            // mean of the trend there, for ten games' average jumps from game to game
            // and would fill the columns with a solid zigzag.
            QPolygonF line;
            line.reserve(std::min<qsizetype>(trend_->size(), static_cast<qsizetype>(columns) + 1));
            const bool crowded = static_cast<double>(trend_->size()) > columns;
            double column = 0;
            double sum_x = 0;
            double sum_y = 0;
            int in_column = 0;
            for (const QPointF& point : *trend_) {
                const QPointF place = at(point);
                if (!crowded) {
                    line.append(place);
                    continue;
                }
                if (in_column > 0 && std::floor(place.x()) != column) {
                    line.append(QPointF(sum_x / in_column, sum_y / in_column));
                    sum_x = sum_y = 0;
                    in_column = 0;
                }
                column = std::floor(place.x());
                sum_x += place.x();
                sum_y += place.y();
                ++in_column;
            }
            if (in_column > 0)
                line.append(QPointF(sum_x / in_column, sum_y / in_column));
            p.setRenderHint(QPainter::Antialiasing);
            // A pale halo under the line keeps it readable across the points.
            p.setPen(QPen(QColor(255, 255, 255, 130), trend_width() * ratio * 1.8, Qt::SolidLine,
                          Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(line);
            p.setPen(QPen(trend_colour(kind_), trend_width() * ratio, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.drawPolyline(line);
        }
    }

    double trend_width() const { return 2.0 * factor_; }

    QChart* chart_;
    QDateTimeAxis* dates_;
    QValueAxis* scores_;
    GameKind kind_ = GameKind::ten_problem;
    const QList<QPointF>* points_ = nullptr;
    const QList<QPointF>* trend_ = nullptr;
    double factor_ = 1.0;
    QImage picture_;
    PlotMap picture_map_;
    bool on_paper_ = false;
};

// ---- the table ----

ProgressTableModel::ProgressTableModel(const ProgressModel& games, QObject* parent)
    : QAbstractTableModel(parent), games_(games) {}

void ProgressTableModel::show_rows(std::vector<std::uint32_t> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    games_.sort_rows(rows_, sort_column_, ascending_);
    endResetModel();
}

const ProgressGame& ProgressTableModel::game(int row) const {
    return games_.games()[rows_[static_cast<std::size_t>(row)]];
}

int ProgressTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProgressTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kProgressColumnCount;
}

QVariant ProgressTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto column = static_cast<ProgressColumn>(index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool number = column == ProgressColumn::score || column == ProgressColumn::hint_delay;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const ProgressGame& g = game(index.row());
    switch (column) {
        case ProgressColumn::date:
            return date_text(g);
        case ProgressColumn::level:
            return level_short_name(g.level_code);
        case ProgressColumn::kind:
            return qstring(game_type_title_for(g.kind()));
        case ProgressColumn::score:
            return static_cast<int>(g.score);
        case ProgressColumn::rank:
            return qstring(rank_bands(g.kind())[static_cast<std::size_t>(g.rank)].name);
        case ProgressColumn::hint_delay:
            break;
    }
    return hint_text(g.hint_delay);
}

QVariant ProgressTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= kProgressColumnCount)
        return {};
    return qtr(kColumnHeaders[static_cast<std::size_t>(section)]);
}

void ProgressTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kProgressColumnCount)
        return;
    sort_column_ = static_cast<ProgressColumn>(column);
    ascending_ = order == Qt::AscendingOrder;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    games_.sort_rows(rows_, sort_column_, ascending_);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---- the chart ----

QString progress_date_format() {
    const QLocale locale(qstring(texts_language()));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The short forms give the year in two digits; the table and the axis give it whole,
    // as the score file does.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString progress_date_text(const QDate& date) {
    return QLocale(qstring(texts_language())).toString(date, progress_date_format());
}

ProgressChart::ProgressChart(QWidget* parent)
    : QChartView(new QChart, parent),
      chart_(chart()),
      dates_(new QDateTimeAxis),
      scores_(new QValueAxis),
      trend_series_(new QLineSeries),
      bands_(nullptr),
      points_item_(nullptr) {
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setLocalizeNumbers(false);
    setRenderHint(QPainter::Antialiasing);

    dates_->setFormat(progress_date_format());
    dates_->setTitleText(qtr("Date"));
    scores_->setTitleText(qtr("Score"));
    scores_->setLabelFormat(QStringLiteral("%d"));
    scores_->setTickType(QValueAxis::TicksDynamic);
    chart_->addAxis(dates_, Qt::AlignBottom);
    chart_->addAxis(scores_, Qt::AlignLeft);

    for (const GameKind kind : kRecordedKinds) {
        auto* series = new QScatterSeries;
        series->setColor(kind_colour(kind));
        series->setBorderColor(kind_colour(kind));
        series->setMarkerShape(kind == GameKind::time_trial ? QScatterSeries::MarkerShapeRectangle
                                                            : QScatterSeries::MarkerShapeCircle);
        series->setName(qstring(game_type_title_for(kind)));
        chart_->addSeries(series);
        series->attachAxis(dates_);
        series->attachAxis(scores_);
        series_[static_cast<std::size_t>(kind)] = series;
    }
    // TRANSLATORS: the legend of the trend line in My Progress: at each game, the average
    // score of that game and the games before it, ten games in all.
    trend_series_->setName(qstring(fill(mz::tr("Average of the last {count} games"),
                                        {{"count", static_cast<long long>(kTrendGames)}})));
    chart_->addSeries(trend_series_);
    trend_series_->attachAxis(dates_);
    trend_series_->attachAxis(scores_);
    bands_ = new RankBandsItem(chart_, dates_, scores_);
    points_item_ = new GamePointsItem(chart_, dates_, scores_);
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        bands_->plot_changed();
        points_item_->changed();
        fit_date_ticks();
    });
    set_factor(1.0);
}

const QList<QPointF>& ProgressChart::points(GameKind kind) const {
    return points_[static_cast<std::size_t>(kind)];
}

QScatterSeries* ProgressChart::series(GameKind kind) const {
    return series_[static_cast<std::size_t>(kind)];
}

std::vector<BandLabel> ProgressChart::band_labels() const {
    return bands_->labels();
}

std::array<bool, kRecordedKindCount> ProgressChart::bands_shown() const {
    std::array<bool, kRecordedKindCount> shown{};
    shown[static_cast<std::size_t>(bands_->kind())] = true;
    return shown;
}

void ProgressChart::set_factor(double factor) {
    const ViewScale scale(factor);
    QFont labels = font();
    labels.setPointSizeF(9);
    QFont titles = labels;
    titles.setBold(true);
    dates_->setLabelsFont(scale.font(labels));
    scores_->setLabelsFont(scale.font(labels));
    dates_->setTitleFont(scale.font(titles));
    scores_->setTitleFont(scale.font(titles));
    chart_->legend()->setFont(scale.font(labels));
    bands_->set_font(scale.font(labels));
    points_item_->set_factor(factor);
    for (QScatterSeries* series : series_)
        series->setMarkerSize(scale.px(10.0));
    QPen trend(trend_colour(kind_), scale.px(2.5));
    trend_series_->setPen(trend);
    fit_margin();
}

void ProgressChart::prepare_for_paper() {
    // Sizes in pixels of the chart's own drawing, which paper scales with everything else;
    // a size in points would be taken at the printer's resolution instead.
    const auto in_pixels = [](QFont font) {
        if (font.pointSizeF() > 0)
            font.setPixelSize(std::max(1, qRound(font.pointSizeF() * 96.0 / 72.0)));
        return font;
    };
    dates_->setLabelsFont(in_pixels(dates_->labelsFont()));
    scores_->setLabelsFont(in_pixels(scores_->labelsFont()));
    dates_->setTitleFont(in_pixels(dates_->titleFont()));
    scores_->setTitleFont(in_pixels(scores_->titleFont()));
    chart_->legend()->setFont(in_pixels(chart_->legend()->font()));
    bands_->set_font(in_pixels(bands_->font()));
    points_item_->set_on_paper(true);
    fit_margin();
}

void ProgressChart::fit_margin() {
    QMargins margins = chart_->margins();
    margins.setRight(static_cast<int>(std::ceil(bands_->margin())));
    chart_->setMargins(margins);
}

void ProgressChart::show_view(const ProgressView& view, GameKind kind) {
    kind_ = kind;
    const auto shown = static_cast<std::size_t>(kind);
    for (QList<QPointF>& list : points_)
        list.clear();
    trend_.clear();
    QList<QPointF>& list = points_[shown];
    const std::vector<ChartPoint>& series = view.series[shown];
    const std::vector<double>& trend = view.trend[shown];
    list.reserve(static_cast<qsizetype>(series.size()));
    trend_.reserve(static_cast<qsizetype>(series.size()));
    // Local midnight of each day, worked out once per day: the games of a day are
    // neighbours in date order.
    std::int32_t last_day = 0;
    qint64 last_midnight = 0;
    bool have_day = false;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const ChartPoint& point = series[i];
        const auto day = static_cast<std::int32_t>(std::floor(point.position));
        if (!have_day || day != last_day) {
            last_day = day;
            last_midnight = local_midnight_ms(day);
            have_day = true;
        }
        const double ms = static_cast<double>(last_midnight) + (point.position - day) * kMsPerDay;
        list.append(QPointF(ms, point.score));
        if (i < trend.size())
            trend_.append(QPointF(ms, trend[i]));
    }
    qint64 first_ms = 0;
    qint64 last_ms = 0;
    if (!series.empty()) {
        first_ms =
            local_midnight_ms(static_cast<std::int32_t>(std::floor(series.front().position)));
        last_ms =
            local_midnight_ms(static_cast<std::int32_t>(std::floor(series.back().position)) + 1);
    } else {
        first_ms = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
        last_ms = first_ms + kMsPerDay;
    }
    for (const GameKind k : kRecordedKinds) {
        QScatterSeries* scatter = series_[static_cast<std::size_t>(k)];
        const auto count = static_cast<long long>(points_[static_cast<std::size_t>(k)].size());
        // TRANSLATORS: the legend of the chart: {kind} is "Ten Problem Game" or "Time Trial
        // Game", {count} how many of its games the chart shows.
        const std::string_view legend = mz::tr("{kind} ({count})");
        scatter->setName(
            qstring(fill(legend, {{"kind", game_type_title_for(k)}, {"count", count}})));
        // The legend names the kind on the chart only.
        for (QLegendMarker* marker : chart_->legend()->markers(scatter))
            marker->setVisible(k == kind);
    }
    for (QLegendMarker* marker : chart_->legend()->markers(trend_series_))
        marker->setVisible(trend_.size() > 1);
    QPen trend_pen = trend_series_->pen();
    trend_pen.setColor(trend_colour(kind));
    trend_series_->setPen(trend_pen);

    // A little room at each end, so the first and last games are not cut by the edges.
    const qint64 room = (last_ms - first_ms) / 100;
    dates_->setRange(QDateTime::fromMSecsSinceEpoch(first_ms - room),
                     QDateTime::fromMSecsSinceEpoch(last_ms + room));
    days_ = static_cast<int>((last_ms - first_ms + kMsPerDay / 2) / kMsPerDay);
    fit_date_ticks();

    scores_->setRange(view.axis.floor, view.axis.ceiling);
    scores_->setTickAnchor(view.axis.floor);
    scores_->setTickInterval(view.axis.step);

    bands_->set_bands(kind, view.bands);
    points_item_->set_points(kind, &points_[shown], &trend_);
}

void ProgressChart::fit_date_ticks() {
    // A date takes its own width and two letters' room on each side.
    const QFontMetricsF metrics(dates_->labelsFont());
    const double date_width = metrics.horizontalAdvance(progress_date_text(QDate(2026, 12, 28))) +
                              4 * metrics.averageCharWidth();
    const int room = static_cast<int>(chart_->plotArea().width() / date_width) + 1;
    const int ticks = std::clamp(std::min(days_ + 1, room), 2, 6);
    // Setting the same count again would lay the chart out again, and round again.
    if (dates_->tickCount() != ticks)
        dates_->setTickCount(ticks);
}

// ---- the window ----

namespace {

ProgressModel read_games(const std::string& path, const std::string& player, FileResult& read) {
    FileGameRecords records(path);
    FileRead<ProgressModel> games = read_progress(records, player);
    read = std::move(games.file);
    return std::move(games.value);
}

// A column wide enough for its widest text.
int column_width(const QFontMetrics& metrics, const QString& widest) {
    return metrics.horizontalAdvance(widest) + 2 * metrics.averageCharWidth();
}

}  // namespace

ProgressWindow::ProgressWindow(std::string player_name, const std::string& data_file_path,
                               Dialogs& dialogs, const ClassOverviewRow* teacher_row)
    : QWidget(nullptr, Qt::Window),
      player_name_(std::move(player_name)),
      data_file_path_(data_file_path),
      dialogs_(dialogs),
      model_(read_games(data_file_path, player_name_, read_)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("my_progress_form"));
    notice_ = std::make_unique<SpokenNotice>(this);
    // TRANSLATORS: the window's title; {name} is the player's name.
    setWindowTitle(
        qstring(fill(mz::tr("My Progress - {name}"), {{"name", isolated_name(player_name_)}})));

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("filter_bar"));
    build_filters(bar);
    layout->addWidget(bar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("progress_splitter"));
    splitter->setChildrenCollapsible(false);
    chart_ = new ProgressChart(splitter);
    chart_->setObjectName(QStringLiteral("progress_chart"));
    chart_->setAccessibleName(qtr("Chart of your scores by date"));
    chart_->setAccessibleDescription(
        qtr("The table of your games beside it lists the same games."));
    chart_->setMinimumSize(320, 240);
    // Nothing in the chart answers keys; Tab goes from the filters straight to the table.
    chart_->setFocusPolicy(Qt::NoFocus);

    table_model_ = new ProgressTableModel(model_, this);
    table_ = reading_table(
        table_model_, qtr("Your games"),
        qtr("One row per game: its date, level, kind of game, score, rank and hint delay."),
        splitter);
    table_->setObjectName(QStringLiteral("progress_table"));
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->sortByColumn(static_cast<int>(ProgressColumn::date), Qt::AscendingOrder);
    splitter->addWidget(chart_);
    splitter->addWidget(table_);
    layout->addWidget(splitter, 1);

    empty_label_ = plain_label(QString(), this);
    empty_label_->setObjectName(QStringLiteral("no_games_label"));
    empty_label_->setAlignment(Qt::AlignCenter);
    empty_label_->setWordWrap(true);
    // TRANSLATORS: {name} is the player's name.
    empty_label_->setText(qstring(
        fill(mz::tr("{name}, you have not finished a Ten Problem Game or a Time Trial Game yet.\n"
                    "Each game you finish will show here."),
             {{"name", isolated_name(player_name_)}})));
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    empty_label_->setFont(big);
    layout->addWidget(empty_label_, 1);

    auto* close = new QPushButton(qtr("&Close"), this);
    close->setObjectName(QStringLiteral("close_button"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    if (teacher_row != nullptr) {
        // The teacher prints the pupil's page of the class overview.
        teacher_row_ = *teacher_row;
        auto* print = new QPushButton(qtr("&Print..."), this);
        print->setObjectName(QStringLiteral("print_button"));
        auto* pdf = new QPushButton(qtr("Save as P&DF..."), this);
        pdf->setObjectName(QStringLiteral("pdf_button"));
        for (QPushButton* button : {print, pdf}) {
            button->setAutoDefault(false);
            closing->addWidget(button);
        }
        const PaintPaper paint = [this](QPagedPaintDevice& paper) { return print_to(paper); };
        connect(print, &QPushButton::clicked, this,
                [this, paint] { print_with_dialog(this, dialogs_, paint); });
        connect(pdf, &QPushButton::clicked, this, [this, paint] {
            choose_and_save_pdf(this, dialogs_,
                                qstring(teacher_row_->name) + QStringLiteral(".pdf"), paint);
        });
    }
    closing->addWidget(close);
    layout->addLayout(closing);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    const bool empty = model_.empty();
    bar->setVisible(!empty);
    splitter->setVisible(!empty);
    empty_label_->setVisible(empty);

    apply_filter();

    // At the player's zoom: the texts, the points and the opening size grow with it.
    const double factor = opening_factor(this, kDesignSize);
    apply_scale(this, factor);
    chart_->set_factor(factor);
    // The header takes its font from the style, not from the window: it grows too.
    table_->horizontalHeader()->setFont(table_->font());
    const QFontMetrics metrics = table_->fontMetrics();
    // Each column as wide as its widest text or its header (with the header's sort
    // arrow and margins), in the player's language, so no language cuts a column.
    const std::array<QString, kProgressColumnCount> widest = {
        progress_date_text(QDate(2026, 12, 28)), widest_of(level_short_names(), metrics),
        widest_of(kind_titles(), metrics),       QStringLiteral("-32768"),
        widest_of(rank_words(), metrics),        hint_text(kNoHint)};
    QHeaderView* header = table_->horizontalHeader();
    for (int c = 0; c < kProgressColumnCount; ++c) {
        table_->setColumnWidth(c,
                               std::max(column_width(metrics, widest[static_cast<std::size_t>(c)]),
                                        header->sectionSizeHint(c)));
    }
    table_->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.height() / 2);
    // The table as wide as its columns and the chart the rest; the window wider than
    // designed when the chart would be left too narrow (long headers in some languages),
    // as far as the screen allows. Where the screen has no room for both side by side
    // (a large zoom on a small screen), the table goes below the chart, the whole width
    // of the window, so no language and no zoom cuts a column.
    int table_width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kProgressColumnCount; ++c)
        table_width += table_->columnWidth(c);
    QSize size = ViewScale(factor).size(kDesignSize);
    const int least_chart = ViewScale(factor).px(kLeastChartWidth);
    const QMargins margins = layout->contentsMargins();
    const int beside = margins.left() + margins.right();
    const int wanted = beside + least_chart + splitter->handleWidth() + table_width;
    size.setWidth(std::max(size.width(), wanted));
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    const int inside = size.width() - beside - splitter->handleWidth();
    if (size.width() >= wanted) {
        // Growing the window gives the chart the room; the table keeps its columns whole.
        table_->setMinimumWidth(table_width);
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 0);
        splitter->setSizes({inside - table_width, table_width});
    } else {
        // Taller, so the chart above keeps its height with the table below it.
        size.setHeight(ViewScale(factor).px(kDesignSize.height() * 4 / 3));
        if (const QScreen* screen = this->screen())
            size = size.boundedTo(screen->availableGeometry().size() * 0.95);
        splitter->setOrientation(Qt::Vertical);
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 2);
        const int tall = size.height() * 3 / 4;
        splitter->setSizes({tall * 3 / 5, tall * 2 / 5});
    }
    resize(size);
    place_window(this, 0);
    (empty ? static_cast<QWidget*>(close) : level_filter_)->setFocus();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != this)
        came_from_ = active;
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The keys go back to the window the player came from (the board or the summary).
    if (!came_from_.isNull() && came_from_->isVisible())
        came_from_->activateWindow();
    QWidget::closeEvent(event);
}

void ProgressWindow::build_filters(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);

    auto* level_label = plain_label(qtr("&Level:"), bar);
    level_filter_ = new QComboBox(bar);
    level_filter_->setObjectName(QStringLiteral("level_filter"));
    level_filter_->setAccessibleName(qtr("Level"));
    level_label->setBuddy(level_filter_);
    level_filter_->addItem(qtr("All levels"));
    for (const std::int16_t code : model_.levels_played())
        level_filter_->addItem(level_menu_caption(code), static_cast<int>(code));
    // The longest captions (Function 7's runs to 80 letters) show whole in the list.
    level_filter_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    level_filter_->setMinimumContentsLength(24);

    auto* kind_label = plain_label(qtr("&Kind of game:"), bar);
    kind_filter_ = new QComboBox(bar);
    kind_filter_->setObjectName(QStringLiteral("kind_filter"));
    kind_filter_->setAccessibleName(qtr("Kind of game"));
    kind_label->setBuddy(kind_filter_);
    // One kind at a time: the two kinds are scored on scales of their own, with ranks of
    // their own. It opens on the kind of the player's latest game.
    for (const GameKind kind : kRecordedKinds)
        kind_filter_->addItem(qstring(game_type_title_for(kind)), static_cast<int>(kind));
    kind_filter_->setCurrentIndex(kind_filter_->findData(static_cast<int>(opening_kind(model_))));
    kind_filter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    shown_label_ = plain_label(QString(), bar);
    shown_label_->setObjectName(QStringLiteral("shown_label"));
    // At a large zoom the count goes onto a second line rather than squeezing the filters.
    shown_label_->setWordWrap(true);

    row->addWidget(level_label);
    row->addWidget(level_filter_);
    row->addSpacing(12);
    row->addWidget(kind_label);
    row->addWidget(kind_filter_);
    row->addSpacing(12);
    row->addWidget(shown_label_, 1);

    // A screen reader does not speak a combo box's new item (Orca 43 hears nothing of
    // it), so the filter chosen with the keys is told by a notice, with the games shown.
    for (QComboBox* filter : {level_filter_, kind_filter_}) {
        connect(filter, &QComboBox::currentIndexChanged, this, [this, filter] {
            apply_filter();
            if (filter->hasFocus())
                notice_->say(filter->currentText() + QStringLiteral(". ") + shown_label_->text());
        });
    }

    // On Linux Qt names a combo box by the item it shows, and a screen reader names it
    // by its label instead, so the item chosen goes unheard. The label tells both: what
    // the filter is and what it shows now, whenever that changes.
    for (const std::pair<QLabel*, QComboBox*>& labelled :
         {std::pair{level_label, level_filter_}, std::pair{kind_label, kind_filter_}}) {
        QLabel* label = labelled.first;
        QComboBox* filter = labelled.second;
        const QString name = label->text().remove(QLatin1Char('&'));
        const auto tell = [label, filter, name] {
            label->setAccessibleName(name + QLatin1Char(' ') + filter->currentText());
        };
        tell();
        connect(filter, &QComboBox::currentIndexChanged, label, tell);
    }
}

void ProgressWindow::apply_filter() {
    ProgressFilter filter;
    if (const QVariant code = level_filter_->currentData(); code.isValid())
        filter.level_code = static_cast<std::int16_t>(code.toInt());
    const auto kind = static_cast<GameKind>(kind_filter_->currentData().toInt());
    filter.kind = kind;
    const ProgressView view = model_.view(filter);
    chart_->show_view(view, kind);
    const std::size_t drawn = view.series[static_cast<std::size_t>(kind)].size();
    const auto games = static_cast<long long>(view.rows.size());
    std::string shown;
    if (drawn < view.rows.size()) {
        // A game whose date cannot be read has no place along the date axis.
        const auto undated = static_cast<long long>(view.rows.size() - drawn);
        // TRANSLATORS: {games_shown} is "9 games shown" (the message above), {undated}
        // how many of them have a date that cannot be read: they are in the table but
        // not on the chart.
        shown =
            fill(mz::trn("{games_shown}; {undated} without a readable date is in the table only.",
                         "{games_shown}; {undated} without a readable date are in the table "
                         "only.",
                         static_cast<unsigned long>(undated)),
                 {{"games_shown", fill(mz::trn("{count} game shown", "{count} games shown",
                                               static_cast<unsigned long>(games)),
                                       {{"count", games}})},
                  {"undated", undated}});
    } else {
        // TRANSLATORS: the number of games the chart and the table show.
        shown = fill(mz::trn("{count} game shown.", "{count} games shown.",
                             static_cast<unsigned long>(games)),
                     {{"count", games}});
    }
    shown_label_->setText(qstring(shown));
    table_model_->show_rows(view.rows);
}

bool ProgressWindow::print_to(QPagedPaintDevice& paper) {
    if (!teacher_row_)
        return false;
    return print_class(paper, data_file_path_, {&*teacher_row_}, /*with_table=*/false);
}

bool ProgressWindow::save_pdf(const QString& path) {
    return ui::save_pdf(this, dialogs_, path,
                        [this](QPagedPaintDevice& paper) { return print_to(paper); });
}

void ProgressWindow::after_shown() {
    if (read_)
        return;
    // TRANSLATORS: {file} is the score file's name, {reason} why it could not be read
    // ("Permission denied").
    dialogs_.warning(
        this, QStringLiteral("Math Zentrix"),
        qstring(fill(mz::tr("Your games could not be read from \"{file}\" ({reason}).\n"
                            "My Progress shows only the games that could be read."),
                     {{"file", data_file_path_}, {"reason", read_.reason}})));
}

}  // namespace mz::ui
