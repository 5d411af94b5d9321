// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "board/board_controls.h"

namespace mz::ui {

// The windows are drawn in the board's faces (mz::Face). Debian ships metric twins
// of them, so every caption keeps its designed width and place.

// Registers the font substitutions (Arial -> Liberation Sans, Times New Roman ->
// Liberation Serif, Comic Sans MS -> Comic Neue, MS Sans Serif -> Liberation Sans).
void install_font_substitutions();

// A font of the designed face and point size. Sizes are fixed in pixels at the
// designed 96 dots per inch (12 points = 16 pixels), so the layout holds whatever
// the screen's reported DPI; a scale factor still scales them with everything else.
QFont game_font(Face face, double points, bool bold = false, bool italic = false);

}  // namespace mz::ui
