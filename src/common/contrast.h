// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace mz {

// The contrast between a text's colour and the colour behind it, as the Web Content
// Accessibility Guidelines measure it: (L1 + 0.05) / (L2 + 0.05) of the lighter and the
// darker colour's relative luminance, from 1 (the same) to 21 (black on white). Both
// colours are 0xRRGGBB in sRGB. A pupil must be able to read every text of the game:
// normal text needs 4.5, large text (18 points, or 14 points bold) 3.
double contrast_ratio(std::uint32_t foreground, std::uint32_t background);

// The ratio a text of `points` (bold or not) needs: 3 for large text, else 4.5.
double needed_contrast(double points, bool bold);

}  // namespace mz
