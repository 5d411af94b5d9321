// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "functions/function_catalogue.h"

namespace mz {

// The graph of a problem's function, shown beside its working once the problem is
// over: the table the pupil saw becomes six points, and the rule between them shows
// as a shape. Kept as numbers here; the board's view only draws them.

struct GraphPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const GraphPoint&, const GraphPoint&) = default;
};

// y = a·x² + b·x + c: the curve of Functions 1..5 (a line where a is 0).
struct Quadratic {
    double a = 0;
    double b = 0;
    double c = 0;
    double at(double x) const { return (a * x + b) * x + c; }
    friend bool operator==(const Quadratic&, const Quadratic&) = default;
};

// An axis from `low` to `high`, marked every `step`; low and high are multiples of
// step, and the axis holds 0.
struct GraphAxis {
    int low = 0;
    int high = 1;
    int step = 1;
    friend bool operator==(const GraphAxis&, const GraphAxis&) = default;
};

struct FunctionGraph {
    // The problem's six columns as points, left to right, and the one whose y was hidden.
    std::array<GraphPoint, 6> columns{};
    int hidden_column = 0;  // 0..5
    // Functions 1..5: the line or parabola through the points, drawn across the x axis.
    std::optional<Quadratic> curve;
    // The other functions: their point for every x a problem of theirs can show
    // (x_range), so that the pattern shows (the saw-tooth of a remainder, the steps of a
    // prime).
    std::vector<GraphPoint> pattern;
    GraphAxis x_axis;
    GraphAxis y_axis;
};

// The graph of function 1..20 with `params`, for the problem's columns.
FunctionGraph graph_of(int function_number, const FunctionParams& params,
                       const std::array<std::int16_t, 6>& x_values,
                       const std::array<std::int16_t, 6>& y_values, int hidden_column);

// The graph in words, for a pupil who cannot see it: how a line rises ("the points lie
// on a straight line: y goes up by 2 each time x goes up by 1"), otherwise the six
// points with the hidden one named.
std::string graph_description(const FunctionGraph& graph);

// An axis from 0 or below `least` to `most` or above, marked about every fifth of its
// length at 1, 2 or 5 times a power of ten.
GraphAxis fit_axis(int least, int most);

}  // namespace mz
