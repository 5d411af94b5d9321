// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "players/class_overview.h"

class QPagedPaintDevice;
class QWidget;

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

class Dialogs;

// Paints a printout onto the paper it is given; false when it could not.
using PaintPaper = std::function<bool(QPagedPaintDevice&)>;

// Writes the printout as a PDF file at `path`, with Qt's own PDF writer (a PDF asks
// nothing of the printing system); tells the teacher, over `parent`, when it could not
// be written.
bool save_pdf(QWidget* parent, Dialogs& dialogs, const QString& path, const PaintPaper& paint);
// Asks where to save the PDF, offering the name `offered`, and saves it there.
void choose_and_save_pdf(QWidget* parent, Dialogs& dialogs, const QString& offered,
                         const PaintPaper& paint);
// Asks for a printer (Qt's print dialog) and prints; tells the teacher when it could not.
void print_with_dialog(QWidget* parent, Dialogs& dialogs, const PaintPaper& paint);

}  // namespace mz::ui
