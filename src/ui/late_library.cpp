// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/late_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

#include <utility>

#include "common/translate.h"
#include "ui/widget_kit.h"

namespace mz::ui {

namespace {

// One library: its table once loaded, or why it could not be.
template <typename Table>
struct Loaded {
    const Table* table = nullptr;
    bool tried = false;
    QString why;
};

// Loads `file` from the folder the program was installed to (<prefix>/bin with the
// libraries in <prefix>/lib/mathzentrix) or, in the build, from beside the program,
// and calls its entry point. The folder is the program's own (Qt reads it from
// /proc/self/exe), whatever the working folder is.
template <typename Table>
const Table* load(Loaded<Table>& loaded, const char* file, const char* entry, QString& why) {
    if (!loaded.tried) {
        loaded.tried = true;
        const QDir program_folder(QCoreApplication::applicationDirPath());
        const QString name = QString::fromLatin1(file);
        QString path;
        for (const QString& place : {QStringLiteral("../lib/mathzentrix/") + name, name}) {
            if (QFileInfo(program_folder.filePath(place)).isFile()) {
                path = QDir::cleanPath(program_folder.filePath(place));
                break;
            }
        }
        if (path.isEmpty()) {
            // Both places it was looked for: installed, and in the build.
            loaded.why =
                name + QStringLiteral(" is missing from ") +
                QDir::cleanPath(program_folder.filePath(QStringLiteral("../lib/mathzentrix"))) +
                QStringLiteral(" and from ") + program_folder.absolutePath();
        } else {
            // Never unloaded: its windows and sounds live until the program ends.
            QLibrary library(path);
            // Every name the library needs is looked up now, so a library that does
            // not fit this program fails here, with a message, and never mid-game.
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            using Entry = const Table* (*)();
            const auto start = reinterpret_cast<Entry>(library.resolve(entry));
            if (start == nullptr) {
                loaded.why = library.errorString();
            } else {
                loaded.table = start();
            }
        }
    }
    why = loaded.why;
    return loaded.table;
}

Loaded<SoundLibrary>& sound() {
    static Loaded<SoundLibrary> loaded;
    return loaded;
}

Loaded<ProgressLibrary>& progress() {
    static Loaded<ProgressLibrary> loaded;
    return loaded;
}

// Waits for the first paint of any widget, then runs its task once the paint is
// done; if no paint comes within two seconds (no window, a hidden start) it runs
// all the same.
class FirstPaint final : public QObject {
  public:
    explicit FirstPaint(std::function<void()> then)
        : QObject(QCoreApplication::instance()), then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(2000, this, &FirstPaint::run);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued behind the paint, which reaches the screen first.
            QTimer::singleShot(0, this, &FirstPaint::run);
        }
        return false;
    }

  private:
    void run() {
        if (!then_)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        const std::function<void()> then = std::exchange(then_, nullptr);
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

}  // namespace

const SoundLibrary* sound_library(QString& why) {
    return load(sound(), "mathzentrix-sound.so", "mz_sound_library", why);
}

const ProgressLibrary* progress_library(QString& why) {
    return load(progress(), "mathzentrix-progress.so", "mz_progress_library", why);
}

void use_linked(const SoundLibrary* library) {
    sound() = {library, true, {}};
}

void use_linked(const ProgressLibrary* library) {
    progress() = {library, true, {}};
}

QString missing_part_message(const QString& why) {
    // TRANSLATORS: Shown when My Progress, the class overview or the sounds cannot
    // start because one of the game's own library files is missing or broken. {why}
    // is the system's technical reason, in English.
    return qstring(fill(tr("A part of Math Zentrix is missing or damaged: {why}. Installing "
                           "Math Zentrix again mends it."),
                        {{"why", why.toStdString()}}));
}

void after_first_paint(std::function<void()> then) {
    new FirstPaint(std::move(then));
}

}  // namespace mz::ui
