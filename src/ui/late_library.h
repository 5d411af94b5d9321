// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two parts of the program live in libraries of their own, beside the program, so
// that its first window opens without them:
//  - the sound library plays the cues through Qt Multimedia and the sound server; it
//    is loaded once the splash is on screen (the drum roll may start a moment late);
//  - the progress library holds My Progress, the class overview and their printing,
//    with Qt Charts and Qt Print Support; it is loaded when one of them first opens.
// Each library hands the program one table of entry points. The program looks for
// the libraries only where it was installed or built, never in the folder it is
// started from: a class's shared folder cannot slip it code of its own.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace mz {
class Clock;
class SoundBackend;
}  // namespace mz

namespace mz::ui {

class Dialogs;

struct SoundLibrary {
    // The QSoundEffect backend.
    std::unique_ptr<SoundBackend> (*make_backend)();
};

struct ProgressLibrary {
    // Shows the signed-in pupil's My Progress: `open`, the one already open, is brought
    // forward if it is that pupil's, else closed and a new window opens on the screen
    // of `parent`. Returns the window on screen (deleted on close by nobody but its
    // owner, the caller).
    QWidget* (*show_progress)(QWidget* open, const std::string& player,
                              const std::string& data_file, Dialogs& dialogs, QWidget* parent);
    // A new class overview of `file` (the teacher's window), not yet shown.
    std::unique_ptr<QWidget> (*make_class_overview)(const std::string& file, Dialogs& dialogs,
                                                    const Clock& clock);
};

// The library's table, loaded on the first call. Null when the library cannot be
// loaded; `why` then says why, in words for a message.
const SoundLibrary* sound_library(QString& why);
const ProgressLibrary* progress_library(QString& why);

// A program that links a library's code itself (the tests) hands its table here;
// nothing is loaded then.
void use_linked(const SoundLibrary* library);
void use_linked(const ProgressLibrary* library);

// Says that a part of the program is missing or damaged, with `why` (from one of the
// functions above), and how to mend it.
QString missing_part_message(const QString& why);

// Runs `then` once, just after the first window has painted itself.
void after_first_paint(std::function<void()> then);

}  // namespace mz::ui
