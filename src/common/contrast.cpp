// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/contrast.h"

#include <algorithm>
#include <cmath>

namespace mz {
namespace {

// One 8-bit sRGB channel as linear light.
double linear(std::uint32_t channel) {
    // Only the low byte counts, so luminance passes the shifted colour unmasked.
    const double c = static_cast<double>(channel & 0xFFU) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * linear(rgb >> 16U) + 0.7152 * linear(rgb >> 8U) + 0.0722 * linear(rgb);
}

}  // namespace

double contrast_ratio(std::uint32_t foreground, std::uint32_t background) {
    const double a = luminance(foreground);
    const double b = luminance(background);
    // Lighter over darker, so argument order does not matter: black on white gives (1 + 0.05) / (0
    // + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double needed_contrast(double points, bool bold) {
    // 16 points gives 4.5, but 16 points bold counts as large and gives 3.
    const bool large = points >= 18.0 || (bold && points >= 14.0);
    return large ? 3.0 : 4.5;
}

}  // namespace mz
