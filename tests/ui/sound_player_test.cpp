// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/late_library.h"

namespace mz {
namespace {

// Records what the player asks for. It plays every source except files whose first bytes
// say "junk", which stand for a file the sound service cannot play.
class RecordingBackend final : public SoundBackend {
  public:
    struct Log {
        std::vector<QUrl> played;
        int stops = 0;
        int beeps = 0;
    };
    explicit RecordingBackend(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    bool play(const QUrl& source) override {
        if (source.isLocalFile()) {
            QFile file(source.toLocalFile());
            if (!file.open(QIODevice::ReadOnly) || file.read(4) == "junk") {
                return false;
            }
        }
        log_->played.push_back(source);
        return true;
    }
    void stop() override { ++log_->stops; }
    void beep() override { ++log_->beeps; }

  private:
    std::shared_ptr<Log> log_;
};

class SoundPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    SoundPlayer player() {
        return SoundPlayer(std::make_unique<RecordingBackend>(log_), folder_.path());
    }
    void put_file(const QString& name, const QByteArray& content) {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QUrl own_file(const QString& name) const {
        return QUrl::fromLocalFile(QDir(folder_.path()).absoluteFilePath(name));
    }

    QTemporaryDir folder_;
    std::shared_ptr<RecordingBackend::Log> log_ = std::make_shared<RecordingBackend::Log>();
};

TEST_F(SoundPlayerTest, PlaysTheWorkingDirectorysFileBeforeItsOwnCopy) {
    put_file(QStringLiteral("pop.wav"), "RIFF....WAVE");
    SoundPlayer sounds = player();
    EXPECT_EQ(sounds.play_file(QStringLiteral("pop.wav")), CueSource::working_dir);
    ASSERT_EQ(log_->played.size(), 1u);
    EXPECT_EQ(log_->played[0], own_file(QStringLiteral("pop.wav")));
    EXPECT_EQ(log_->beeps, 0);
}

TEST_F(SoundPlayerTest, PlaysItsBuiltInCopyWhenTheFileIsMissingOrUnplayable) {
    put_file(QStringLiteral("tada.wav"), "junk, not a sound");
    QDir(folder_.path()).mkdir(QStringLiteral("cheer.wav"));  // a folder of that name
    SoundPlayer sounds = player();
    for (const char* name : {"Musica.wav", "tada.wav", "cheer.wav"}) {
        log_->played.clear();
        EXPECT_EQ(sounds.play_file(QLatin1String(name)), CueSource::built_in) << name;
        ASSERT_EQ(log_->played.size(), 1u) << name;
        EXPECT_EQ(log_->played[0].toString(), QStringLiteral("qrc:/sounds/") + QLatin1String(name));
        EXPECT_TRUE(QFile::exists(SoundPlayer::built_in_path(QLatin1String(name))));
    }
    EXPECT_EQ(log_->beeps, 0);
}

TEST_F(SoundPlayerTest, BeepsOnlyWhenACueCannotBePlayedAtAll) {
    put_file(QStringLiteral("fanfare.wav"), "junk");
    SoundPlayer sounds = player();
    // No such cue anywhere; a file that cannot be played and has no built-in copy; and names
    // that reach outside the working directory, which are never looked up.
    const QString refused[] = {QStringLiteral("nothing.wav"),
                               QStringLiteral("fanfare.wav"),
                               QString(),
                               QStringLiteral("../pop.wav"),
                               QStringLiteral("sounds/pop.wav"),
                               QStringLiteral("/etc/passwd"),
                               QStringLiteral("..\\pop.wav"),
                               QStringLiteral(".")};
    int beeps = 0;
    for (const QString& name : refused) {
        EXPECT_EQ(sounds.play_file(name), CueSource::beep) << name.toStdString();
        EXPECT_EQ(log_->beeps, ++beeps) << name.toStdString();
    }
    EXPECT_TRUE(log_->played.empty());
    // The beep stands in for the cue, so the cue that was playing stops as for any new cue.
    EXPECT_EQ(log_->stops, beeps);
}

TEST_F(SoundPlayerTest, LooksInTheWorkingDirectoryAsItIsAtEachCue) {
    put_file(QStringLiteral("drumroll.wav"), "RIFF....WAVE");
    const QString before = QDir::currentPath();
    SoundPlayer sounds(std::make_unique<RecordingBackend>(log_));
    EXPECT_EQ(sounds.play_file(QStringLiteral("drumroll.wav")), CueSource::built_in);
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    EXPECT_EQ(sounds.play_file(QStringLiteral("drumroll.wav")), CueSource::working_dir);
    QDir::setCurrent(before);
    ASSERT_EQ(log_->played.size(), 2u);
    EXPECT_EQ(log_->played[1], own_file(QStringLiteral("drumroll.wav")));
}

TEST_F(SoundPlayerTest, TheBeepIsThePlatformsAlert) {
    SoundPlayer sounds = player();
    sounds.beep();
    EXPECT_EQ(log_->beeps, 1);
    EXPECT_TRUE(log_->played.empty());
}

// The program starts its cues in a WaitingBackend while the sound library loads.
TEST_F(SoundPlayerTest, ACueAskedForWhileTheSoundLibraryLoadsStartsWhenItArrives) {
    put_file(QStringLiteral("drumroll.wav"), "RIFF....WAVE");
    put_file(QStringLiteral("tada.wav"), "junk, not a sound");
    auto waiting = std::make_unique<WaitingBackend>();
    WaitingBackend& backend = *waiting;
    SoundPlayer sounds(std::move(waiting), folder_.path());
    // Where a cue comes from is known before the library is there...
    EXPECT_EQ(sounds.play_file(QStringLiteral("tada.wav")), CueSource::built_in);
    EXPECT_EQ(sounds.play_file(QStringLiteral("drumroll.wav")), CueSource::working_dir);
    EXPECT_TRUE(log_->played.empty());
    backend.arrive(std::make_unique<RecordingBackend>(log_));
    // ...and only the last one asked for starts as it arrives, once.
    ASSERT_EQ(log_->played.size(), 1u);
    EXPECT_EQ(log_->played[0], own_file(QStringLiteral("drumroll.wav")));
    EXPECT_EQ(sounds.play_file(QStringLiteral("pop.wav")), CueSource::built_in);
    EXPECT_EQ(log_->played.size(), 2u);
}

TEST_F(SoundPlayerTest, ACueCutOffBeforeTheSoundLibraryArrivesNeverStarts) {
    auto waiting = std::make_unique<WaitingBackend>();
    WaitingBackend& backend = *waiting;
    SoundPlayer sounds(std::move(waiting), folder_.path());
    EXPECT_EQ(sounds.play_file(QStringLiteral("drumroll.wav")), CueSource::built_in);
    // A cue that cannot be played beeps and cuts off the one before, as ever.
    EXPECT_EQ(sounds.play_file(QStringLiteral("nothing.wav")), CueSource::beep);
    backend.arrive(std::make_unique<RecordingBackend>(log_));
    EXPECT_TRUE(log_->played.empty());
}

TEST_F(SoundPlayerTest, WithoutItsSoundLibraryTheGameBeepsForEveryCue) {
    QString why;
    // The test program has no sound library beside it, as a damaged installation.
    EXPECT_EQ(ui::sound_library(why), nullptr);
    EXPECT_TRUE(why.contains(QLatin1String("mathzentrix-sound.so is missing")))
        << why.toStdString();
    EXPECT_TRUE(ui::missing_part_message(why).contains(why));
    auto waiting = std::make_unique<WaitingBackend>();
    WaitingBackend& backend = *waiting;
    SoundPlayer sounds(std::move(waiting), folder_.path());
    backend.arrive(nullptr);
    EXPECT_EQ(sounds.play_file(QStringLiteral("pop.wav")), CueSource::beep);
}

// Qt reads a sound effect's file on a thread of its own. Destroying the effects while those
// reads are still under way leaves them running past the end of the test process, so every
// test of the real backend lets them finish first, then lets Qt delete what it scheduled.
template <class Sounds>
void let_loading_finish(const Sounds& sounds) {
    QElapsedTimer waited;
    waited.start();
    while (sounds.loading() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_FALSE(sounds.loading()) << "a sound file was still loading after 20 s";
}

void delete_scheduled_objects() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The real QSoundEffect backend, on whatever sound device this machine has: usually none.
TEST(SoundEffectBackend, StartsEveryCueAtOnceAndRefusesWhatIsNoWav) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString junk = folder.filePath(QStringLiteral("junk.wav"));
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no sound at all");
    }
    auto backend = make_sound_effect_backend();
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 5; ++round) {
        for (const char* name :
             {"drumroll.wav", "Musica.wav", "pop.wav", "laserppt.wav", "tada.wav", "m_error.wav",
              "cheer.wav", "5applaus.wav", "ds9sting.wav"}) {
            QUrl source;
            source.setScheme(QStringLiteral("qrc"));
            source.setPath(QStringLiteral("/sounds/") + QLatin1String(name));
            EXPECT_TRUE(backend->play(source)) << name;
        }
    }
    EXPECT_FALSE(backend->play(QUrl::fromLocalFile(junk)));
    EXPECT_FALSE(backend->play(QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.wav")))));
    backend->stop();
    backend->beep();
    // 45 cues, each cutting off the last: the game's clock must never wait on them.
    EXPECT_LT(clock.elapsed(), 2000);
    let_loading_finish(*backend);
    backend.reset();
    delete_scheduled_objects();
}

TEST(SoundEffectBackend, AJunkFileInTheWorkingDirectoryFallsBackToTheBuiltInCue) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QFile file(folder.filePath(QStringLiteral("tada.wav")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFX this is not a wave");
    }
    {
        SoundPlayer sounds(make_sound_effect_backend(), folder.path());
        EXPECT_EQ(sounds.play_file(QStringLiteral("tada.wav")), CueSource::built_in);
        QFile::copy(QStringLiteral(":/sounds/pop.wav"), folder.filePath(QStringLiteral("pop.wav")));
        EXPECT_EQ(sounds.play_file(QStringLiteral("pop.wav")), CueSource::working_dir);
        let_loading_finish(sounds);
    }
    delete_scheduled_objects();
}

}  // namespace
}  // namespace mz
