// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "functions/function_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/translate.h"
#include "functions/problem_generator.h"
#include "functions/working.h"

namespace mz {

namespace {

// Functions 1..5 are polynomials of degree two at most, so three points fix them:
// the curve is found from the rule itself, never written down a second time.
Quadratic curve_of(int function_number, const FunctionParams& params) {
    const double y0 = evaluate_function(function_number, 0, params);
    const double y1 = evaluate_function(function_number, 1, params);
    const double y2 = evaluate_function(function_number, 2, params);
    Quadratic q;
    q.c = y0;
    q.a = (y2 - 2 * y1 + y0) / 2;
    q.b = y1 - y0 - q.a;
    return q;
}

bool has_curve(int function_number) {
    return function_number >= 1 && function_number <= 5;
}

std::string point_text(const GraphPoint& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string points_text(const FunctionGraph& graph) {
    std::vector<std::string> items;
    items.reserve(graph.columns.size());
    for (const GraphPoint& p : graph.columns)
        items.push_back(point_text(p));
    return listed_items(items);
}

}  // namespace

GraphAxis fit_axis(int least, int most) {
    least = std::min(least, 0);
    most = std::max(most, 0);
    if (most == least)
        ++most;
    const double wanted = static_cast<double>(most - least) / 5.0;
    int step = 1;
    for (int power = 1;; power *= 10) {
        const int found = power * 1 >= wanted   ? power
                          : power * 2 >= wanted ? power * 2
                          : power * 5 >= wanted ? power * 5
                                                : 0;
        if (found != 0) {
            step = found;
            break;
        }
    }
    // Rounded outwards to whole steps (floor and ceiling of the division for either sign).
    const int low = -((-least + step - 1) / step) * step;
    const int high = ((most + step - 1) / step) * step;
    return {.low = low, .high = high, .step = step};
}

FunctionGraph graph_of(int function_number, const FunctionParams& params,
                       const std::array<std::int16_t, 6>& x_values,
                       const std::array<std::int16_t, 6>& y_values, int hidden_column) {
    FunctionGraph graph;
    graph.hidden_column = std::clamp(hidden_column, 0, 5);
    int most_x = 0;
    int least_y = 0;
    int most_y = 0;
    for (std::size_t i = 0; i < graph.columns.size(); ++i) {
        graph.columns[i] = {.x = x_values[i], .y = y_values[i]};
        most_x = std::max<int>(most_x, x_values[i]);
        least_y = std::min<int>(least_y, y_values[i]);
        most_y = std::max<int>(most_y, y_values[i]);
    }
    if (has_curve(function_number)) {
        const Quadratic curve = curve_of(function_number, params);
        graph.curve = curve;
        graph.x_axis = fit_axis(0, most_x);
        // The curve is drawn across the whole x axis: its ends and its turning point
        // must fit on the y axis too.
        std::vector<double> reached = {curve.at(graph.x_axis.low), curve.at(graph.x_axis.high)};
        if (curve.a != 0) {
            const double turn = -curve.b / (2 * curve.a);
            if (turn > graph.x_axis.low && turn < graph.x_axis.high)
                reached.push_back(curve.at(turn));
        }
        for (const double y : reached) {
            least_y = std::min(least_y, static_cast<int>(std::floor(y)));
            most_y = std::max(most_y, static_cast<int>(std::ceil(y)));
        }
    } else {
        const XRange range = x_range(function_number);
        for (int x = range.first; x <= range.last; ++x) {
            const int y = evaluate_function(function_number, x, params);
            graph.pattern.push_back({.x = x, .y = y});
            least_y = std::min(least_y, y);
            most_y = std::max(most_y, y);
        }
        graph.x_axis = fit_axis(0, std::max(most_x, range.last));
    }
    graph.y_axis = fit_axis(least_y, most_y);
    return graph;
}

std::string graph_description(const FunctionGraph& graph) {
    const GraphPoint& hidden = graph.columns[static_cast<std::size_t>(graph.hidden_column)];
    if (graph.curve && graph.curve->a == 0) {
        const long rise = std::lround(graph.curve->b);
        if (rise == 0) {
            // TRANSLATORS: A graph described to a pupil who cannot see it.
            return fill(tr("The points lie on a flat line: y is always {y}."),
                        {{"y", std::to_string(hidden.y)}});
        }
        return fill(rise > 0
                        // TRANSLATORS: A graph described to a pupil who cannot see it.
                        ? tr("The points lie on a straight line: y goes up by {step} each time x "
                             "goes up by 1.")
                        // TRANSLATORS: A graph described to a pupil who cannot see it.
                        : tr("The points lie on a straight line: y goes down by {step} each time "
                             "x goes up by 1."),
                    {{"step", std::to_string(std::labs(rise))}});
    }
    const std::string points = points_text(graph);
    const std::string hidden_point = point_text(hidden);
    if (graph.curve) {
        // TRANSLATORS: A graph described to a pupil who cannot see it: {points} are the
        // problem's six points ("(1, 4), (2, 9) and (3, 16)"), {hidden} the one that was
        // hidden.
        return fill(tr("The points lie on a parabola: {points}; the hidden one is {hidden}."),
                    {{"points", points}, {"hidden", hidden_point}});
    }
    // TRANSLATORS: A graph described to a pupil who cannot see it: {points} are the
    // problem's six points ("(1, 4), (2, 9) and (3, 16)"), {hidden} the one that was
    // hidden; {first} to {last} are the x values a problem of the function shows (1 to 20).
    return fill(tr("The graph shows the function for every x from {first} to {last}. The "
                   "problem's points are {points}; the hidden one is {hidden}."),
                {{"points", points},
                 {"hidden", hidden_point},
                 {"first", graph.pattern.empty() ? 1 : graph.pattern.front().x},
                 {"last", graph.pattern.empty() ? kLargestX : graph.pattern.back().x}});
}

}  // namespace mz
