// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

#include "board/board_events.h"
#include "functions/function_graph.h"

namespace mz::ui {

// Whether the board shows the working of each problem once it is over (Settings >
// Show the Working): on until the player turns it off, remembered between runs in the
// program's own settings.
bool saved_show_working();
// False when it could not be kept (see write_settings).
bool save_show_working(bool on);

// The working of the hidden y as one sentence, drawn as large as its room allows.
class WorkingText final : public QWidget {
    Q_OBJECT
  public:
    explicit WorkingText(QWidget* parent);
    void set_text(const QString& text);
    QString text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

// The function's graph: the problem's six points with the hidden one marked, on axes
// fitted to them and labelled, with the line or parabola through them (Functions 1..5)
// or the function's point for every x a problem can show (the others).
class GraphView final : public QWidget {
    Q_OBJECT
  public:
    explicit GraphView(QWidget* parent);
    void set_graph(const FunctionGraph& graph, const QString& description);
    const FunctionGraph& graph() const { return graph_; }
    // Where a point of the graph is drawn, in the widget's pixels.
    QPointF place_of(double x, double y) const;
    // The part of the widget the axes span.
    QRectF plot_area() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    FunctionGraph graph_;
};

// The working and the graph on the lower part of the board, where nothing else shows
// once a problem is over: they come with the problem's end (answered right, or nobody
// found it in Combat) and go when the next problem starts or the game ends. Off (the
// setting), the board is exactly as without them.
class WorkingView {
  public:
    // Made on the board's client area, in designed pixels; Combat's players' panels take
    // more of the board's width than the one-player games' banner does.
    WorkingView(QWidget* board_client, bool combat);
    void hear(const BoardEvent& event);
    void set_wanted(bool wanted);
    bool wanted() const { return wanted_; }
    // A designed place narrowed to the right of the graph, for a line of text that
    // runs across the board at the graph's height (the formula).
    QRect beside_graph(const QRect& designed) const;
    // Stacks both over the board's controls, under `cover` (the game-over chalk board).
    void stack_under(QWidget* cover);
    WorkingText* text() const { return text_; }
    GraphView* graph() const { return graph_; }

  private:
    void show_if_wanted();

    WorkingText* text_;
    GraphView* graph_;
    bool wanted_ = true;
    bool has_working_ = false;
};

}  // namespace mz::ui
