// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/working_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "common/translate.h"
#include "ui/fonts.h"
#include "ui/view_scale.h"
#include "ui/widget_kit.h"

namespace mz::ui {

namespace {

constexpr const char* kShowWorkingKey = "view/show_working";

// Where the two go on the board, in designed pixels. One player: the graph in the
// left column under the answer row, the sentence in the strip under the formula.
// Combat: the players' panels (and their green frames) take the middle and the
// "Correct!" banner the strip below them, so the graph has the narrower left column
// and the sentence the right one.
constexpr QRect kGraphPlace(6, 168, 184, 208);
constexpr QRect kTextPlace(198, 302, 426, 76);
constexpr QRect kCombatGraphPlace(4, 168, 114, 208);
constexpr QRect kCombatTextPlace(550, 168, 78, 208);

// The sentence's type: as large as designed if it fits its room, smaller (to a floor)
// for a long sentence in a long language.
constexpr double kTextPixels = 14;
constexpr double kSmallestTextPixels = 9;
constexpr double kLabelPixels = 9;

const QColor kInk(0x00, 0x00, 0x80);  // navy: over 11:1 on the board's cyan
const QColor kPaper(0xFF, 0xFF, 0xF4);
const QColor kGrid(0xD8, 0xD8, 0xD8);
const QColor kCurve(0x30, 0x60, 0xD0);
const QColor kPattern(0x90, 0x90, 0x90);
const QColor kPoint(0x00, 0x00, 0xC0);
const QColor kHidden(0xD1, 0x00, 0x00);  // the formula's red

double factor_of(const QWidget* widget) {
    return scale_of(widget).factor();
}

QFont pixel_font(double pixels, bool bold) {
    QFont font = game_font(Face::ms_sans_serif, 10, bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

// A narrow room breaks the sentence at its blanks: never inside "2 · 10" or "x = 10".
QString kept_together(QString text) {
    const QChar keep(0x00A0);  // a blank no line breaks at
    text.replace(QStringLiteral(" \u00B7 "), QString(keep) + QChar(0x00B7) + keep);
    text.replace(QStringLiteral(" = "), QString(keep) + QLatin1Char('=') + keep);
    return text;
}

}  // namespace

bool saved_show_working() {
    return program_settings().value(QLatin1String(kShowWorkingKey), true).toBool();
}

bool save_show_working(bool on) {
    QSettings settings = program_settings();
    settings.setValue(QLatin1String(kShowWorkingKey), on);
    return write_settings(settings);
}

WorkingText::WorkingText(QWidget* parent) : QWidget(parent) {
    setObjectName("working_text");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WorkingText::set_text(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    update();
}

void WorkingText::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kInk);
    const double factor = factor_of(this);
    const QRect room = rect();
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QString shown = kept_together(text_);
    // The largest type at which the whole sentence fits its room.
    for (double pixels = kTextPixels; pixels >= kSmallestTextPixels; pixels -= 0.5) {
        const QFont font = pixel_font(pixels * factor, true);
        const QRectF needed = QFontMetricsF(font).boundingRect(room, flags, shown);
        if (needed.height() <= room.height() || pixels <= kSmallestTextPixels) {
            painter.setFont(font);
            break;
        }
    }
    painter.drawText(room, flags, shown);
}

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    setObjectName("working_graph");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GraphView::set_graph(const FunctionGraph& graph, const QString& description) {
    graph_ = graph;
    // TRANSLATORS: What a screen reader calls the graph beside the working.
    setAccessibleName(qtr("Graph of the function"));
    setAccessibleDescription(description);
    update();
}

QRectF GraphView::plot_area() const {
    const double f = factor_of(this);
    const QFontMetricsF labels(pixel_font(kLabelPixels * f, false));
    // Room at the left for the widest y label, at the foot for the x labels.
    const double left = std::max(labels.horizontalAdvance(QString::number(graph_.y_axis.low)),
                                 labels.horizontalAdvance(QString::number(graph_.y_axis.high))) +
                        6 * f;
    const double foot = labels.height() + 4 * f;
    return QRectF(rect()).adjusted(left, 10 * f, -10 * f, -foot);
}

QPointF GraphView::place_of(double x, double y) const {
    const QRectF area = plot_area();
    const GraphAxis& ax = graph_.x_axis;
    const GraphAxis& ay = graph_.y_axis;
    const double across = (x - ax.low) / std::max(1, ax.high - ax.low);
    const double up = (y - ay.low) / std::max(1, ay.high - ay.low);
    return {area.left() + across * area.width(), area.bottom() - up * area.height()};
}

void GraphView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double f = factor_of(this);
    const QRectF frame = QRectF(rect()).adjusted(0.5 * f, 0.5 * f, -0.5 * f, -0.5 * f);
    painter.setPen(QPen(kInk, 1 * f));
    painter.setBrush(kPaper);
    painter.drawRoundedRect(frame, 4 * f, 4 * f);

    const QRectF area = plot_area();
    const GraphAxis& ax = graph_.x_axis;
    const GraphAxis& ay = graph_.y_axis;
    painter.setFont(pixel_font(kLabelPixels * f, false));
    const QFontMetricsF metrics(painter.font());

    // The grid and the labels of its lines.
    for (int x = ax.low; x <= ax.high; x += ax.step) {
        const QPointF foot = place_of(x, ay.low);
        painter.setPen(QPen(kGrid, 1 * f));
        painter.drawLine(foot, place_of(x, ay.high));
        painter.setPen(kInk);
        const QString label = QString::number(x);
        const double width = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(foot.x() - width / 2, foot.y() + metrics.ascent() + 2 * f), label);
    }
    for (int y = ay.low; y <= ay.high; y += ay.step) {
        const QPointF start = place_of(ax.low, y);
        painter.setPen(QPen(kGrid, 1 * f));
        painter.drawLine(start, place_of(ax.high, y));
        painter.setPen(kInk);
        const QString label = QString::number(y);
        const double width = metrics.horizontalAdvance(label);
        painter.drawText(
            QPointF(start.x() - width - 3 * f, start.y() + metrics.ascent() / 2 - 1 * f), label);
    }
    // The axes through 0, named at their ends.
    painter.setPen(QPen(kInk, 1.2 * f));
    painter.drawLine(place_of(ax.low, 0), place_of(ax.high, 0));
    painter.drawLine(place_of(0, ay.low), place_of(0, ay.high));
    painter.setFont(pixel_font(kLabelPixels * f, true));
    const QPointF x_end = place_of(ax.high, 0);
    painter.drawText(QPointF(x_end.x() + 2 * f, x_end.y() - 2 * f), QStringLiteral("x"));
    const QPointF y_end = place_of(0, ay.high);
    painter.drawText(QPointF(y_end.x() + 3 * f, y_end.y() + metrics.ascent() / 2),
                     QStringLiteral("y"));

    painter.save();
    painter.setClipRect(area.adjusted(-2 * f, -2 * f, 2 * f, 2 * f));
    if (graph_.curve) {
        QPainterPath path;
        constexpr int kSteps = 120;
        for (int i = 0; i <= kSteps; ++i) {
            const double x = ax.low + (ax.high - ax.low) * static_cast<double>(i) / kSteps;
            const QPointF p = place_of(x, graph_.curve->at(x));
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        painter.setPen(QPen(kCurve, 1.5 * f));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPattern);
    for (const GraphPoint& p : graph_.pattern)
        painter.drawEllipse(place_of(p.x, p.y), 2 * f, 2 * f);
    painter.restore();

    // The six columns; the hidden one in the formula's red, ringed.
    for (std::size_t i = 0; i < graph_.columns.size(); ++i) {
        const QPointF p = place_of(graph_.columns[i].x, graph_.columns[i].y);
        if (static_cast<int>(i) == graph_.hidden_column)
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPoint);
        painter.drawEllipse(p, 3 * f, 3 * f);
    }
    const GraphPoint& hidden = graph_.columns[static_cast<std::size_t>(graph_.hidden_column)];
    const QPointF h = place_of(hidden.x, hidden.y);
    painter.setPen(QPen(kHidden, 1.5 * f));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(h, 6 * f, 6 * f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHidden);
    painter.drawEllipse(h, 3.5 * f, 3.5 * f);
}

WorkingView::WorkingView(QWidget* board_client, bool combat)
    : text_(new WorkingText(board_client)),
      graph_(new GraphView(board_client)),
      wanted_(saved_show_working()) {
    set_design_geometry(text_, combat ? kCombatTextPlace : kTextPlace);
    set_design_geometry(graph_, combat ? kCombatGraphPlace : kGraphPlace);
    text_->hide();
    graph_->hide();
}

void WorkingView::hear(const BoardEvent& event) {
    std::visit(
        [this](const auto& happened) {
            using Event = std::decay_t<decltype(happened)>;
            namespace e = board_event;
            if constexpr (std::is_same_v<Event, e::WorkingShown>) {
                text_->set_text(QString::fromStdString(happened.text));
                graph_->set_graph(happened.graph, QString::fromStdString(happened.graph_text));
                has_working_ = true;
                show_if_wanted();
            } else if constexpr (std::is_same_v<Event, e::ProblemStarted> ||
                                 std::is_same_v<Event, e::GameOver>) {
                has_working_ = false;
                show_if_wanted();
            }
        },
        event);
}

void WorkingView::set_wanted(bool wanted) {
    wanted_ = wanted;
    show_if_wanted();
}

QRect WorkingView::beside_graph(const QRect& designed) const {
    const int left = design_geometry(graph_).right() + 6;
    QRect narrowed = designed;
    narrowed.setLeft(std::max(designed.left(), left));
    return narrowed;
}

void WorkingView::stack_under(QWidget* cover) {
    if (cover == nullptr || cover->parentWidget() != text_->parentWidget()) {
        text_->raise();
        graph_->raise();
        return;
    }
    text_->stackUnder(cover);
    graph_->stackUnder(cover);
}

void WorkingView::show_if_wanted() {
    const bool shown = wanted_ && has_working_;
    text_->setVisible(shown);
    graph_->setVisible(shown);
}

}  // namespace mz::ui
