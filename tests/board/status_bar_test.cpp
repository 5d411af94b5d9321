// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/status_bar.h"

#include <gtest/gtest.h>

#include <numeric>

namespace mz {
namespace {

using Spans = std::array<StatusSpan, kStatusFieldCount>;
using Needs = std::array<int, kStatusFieldCount>;

// The bar as the board has it: six fields from 9 to 641, four pixels apart.
Spans board_bar() {
    const BoardControls controls;
    Spans spans{};
    const auto fields = status_fields(controls);
    for (std::size_t i = 0; i < kStatusFieldCount; ++i)
        spans[i] = {fields[i]->left(), fields[i]->width()};
    return spans;
}

int right_end(const StatusSpan& s) {
    return s.left + s.width;
}

struct SpanCase {
    const char* what;
    Needs needs;
    bool all_fit;  // the needs together fit the bar
};

TEST(StatusSpans, LongerCaptionsTakeTheRoomTheOthersLeaveAndTheBarKeepsItsShape) {
    const Spans designed = board_bar();
    ASSERT_EQ(designed[0].left, 9);
    ASSERT_EQ(right_end(designed[5]), 641);
    const SpanCase cases[] = {
        {"German at a practice level: the level and the total are longer",
         {126, 100, 0, 70, 60, 124},
         true},
        {"one caption 40 pixels too long, the average's field empty",
         {113, 149, 0, 97, 66, 110},
         true},
        {"the first needs more than the others leave", {150, 100, 117, 97, 66, 110}, false},
        {"all far too long", {200, 200, 200, 200, 200, 200}, false},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Spans spans = status_spans(designed, c.needs);
        EXPECT_EQ(spans[0].left, designed[0].left);
        EXPECT_EQ(right_end(spans[5]), right_end(designed[5])) << "the bar's end stays";
        for (std::size_t i = 0; i + 1 < kStatusFieldCount; ++i) {
            EXPECT_EQ(spans[i + 1].left - right_end(spans[i]),
                      designed[i + 1].left - right_end(designed[i]))
                << "the gap after field " << i;
        }
        for (std::size_t i = 0; i < kStatusFieldCount; ++i) {
            if (c.all_fit || c.needs[i] <= designed[i].width) {
                EXPECT_GE(spans[i].width, c.needs[i]) << "field " << i << " holds its caption";
            } else {
                EXPECT_GE(spans[i].width, designed[i].width) << "field " << i << " keeps its own";
            }
            if (!c.all_fit && c.needs[i] <= designed[i].width) {
                EXPECT_EQ(spans[i].width, c.needs[i]) << "field " << i << " gives all it can";
            }
        }
    }
}

TEST(StatusSpans, CaptionsThatFitKeepTheDesignedPlacesAndTheSpareRoomIsSharedFairly) {
    const Spans designed = board_bar();
    // All that the others leave goes to the one that lacks it.
    EXPECT_EQ(status_spans(designed, {150, 100, 117, 97, 66, 110})[0].width, 113 + 9);
    // English: every caption fits (the level's field is as wide as " Function Group 6").
    EXPECT_EQ(status_spans(designed, {113, 109, 117, 97, 66, 110}), designed);
    EXPECT_EQ(status_spans(designed, {50, 0, 0, 0, 0, 0}), designed);
    // The score's field needs 12 more; the others leave 10 + 10 + 0 + 0 + 20 unused and
    // give up 3, 3 and 6 of it.
    const Spans spans = status_spans(designed, {103, 99, 117, 97, 78, 90});
    const std::array<int, kStatusFieldCount> widths = {110, 106, 117, 97, 78, 104};
    for (std::size_t i = 0; i < kStatusFieldCount; ++i)
        EXPECT_EQ(spans[i].width, widths[i]) << "field " << i;
}

}  // namespace
}  // namespace mz
