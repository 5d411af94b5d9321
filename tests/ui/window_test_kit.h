#pragma once

// What the tests of the real windows share. Every window test plays the way a pupil
// does, in a folder: the game reads and appends fmath.txt in the current folder and
// keeps its own settings (the zoom) in the settings folder. A test gets fresh ones of
// both, never the user's.

#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

#include "common/cue.h"
#include "ui/dialogs.h"

namespace mz::test {

// Runs what is posted, so windows the program closed are really gone.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An empty folder made current for the test's life, with an empty settings folder
// (XDG_CONFIG_HOME) inside it; the folder, the settings home and the current folder
// before it are given back, and the folder removed, when it goes.
class PlayFolder {
  public:
    explicit PlayFolder(std::string_view test_name)
        : path_(std::filesystem::temp_directory_path() /
                ("mz-" + std::string(test_name) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter_++))),
          old_folder_(std::filesystem::current_path()),
          old_config_(qgetenv("XDG_CONFIG_HOME")) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(config());
        std::filesystem::current_path(path_);
        set_config_home(QString::fromStdString(config().string()));
    }
    ~PlayFolder() {
        set_config_home(QString::fromLocal8Bit(old_config_));
        std::error_code ignored;
        std::filesystem::current_path(old_folder_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path config() const { return path_ / "config"; }

  private:
    static void set_config_home(const QString& folder) {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
        // Qt reads the settings home once a run: point it here as well.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

    std::filesystem::path path_;
    std::filesystem::path old_folder_;
    QByteArray old_config_;
    static inline int counter_ = 0;
};

// Dialogs that answer No to quitting and show nothing.
class QuietDialogs final : public ui::Dialogs {
  public:
    bool ask_quit(QWidget* /*parent*/) override { return false; }
    void information(QWidget* /*parent*/, const QString& /*title*/,
                     const QString& /*text*/) override {}
    void warning(QWidget* /*parent*/, const QString& /*title*/, const QString& /*text*/) override {}
};

// Cues that make no sound.
class SilentCues final : public CuePlayer {
  public:
    void play(Cue /*cue*/) override {}
    void beep() override {}
};

}  // namespace mz::test
