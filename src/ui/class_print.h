// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "players/class_overview.h"

class QPagedPaintDevice;

namespace mz::ui {

// The class on paper (a QPrinter, or a QPdfWriter for a PDF), in the teacher's language, landscape:
// with `with_table`, first the class table (the rows in their order, a header on every page, the
// rule of who needs help under it), then a page for each pupil of `rows` with what the table says
// of them and their chart of each kind of game they have played, read from `data_file_path`. False
// when the printer would not start or there is nothing to print. The resolution of the PDFs saved:
// the page is drawn as lines and text, so it only sets how finely they are placed.
inline constexpr int kPdfResolution = 600;

// The printout's title, for the printer's queue and the PDF's properties.
QString class_print_title();

bool print_class(QPagedPaintDevice& paper, const std::string& data_file_path,
                 const std::vector<const ClassOverviewRow*>& rows, bool with_table);

}  // namespace mz::ui
