// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plays the game's sound cues ("pop.wav", "tada.wav", ...) and the system beep.
//
// A cue is looked up by its bare name in the working directory first, where the player
// may keep sounds of their own beside "fmath.txt"; when it is not there, the program's
// built-in copy plays; only a cue that cannot be played at all falls back to the beep.
// Playing never blocks and never fails: without a sound device the game simply stays
// quiet. Only one cue sounds at a time: a new cue cuts off the one playing.

#include <QString>
#include <QUrl>

#include "common/cue.h"

#include <memory>

namespace mz {

// Where the sound of one `SoundPlayer::play` came from.
enum class CueSource {
    working_dir,  // the file of that name in the working directory
    built_in,     // the program's own copy, compiled into its resources
    beep,         // the system beep: the cue could not be played at all
};

// What actually makes the noise. The real one plays through QSoundEffect; tests put in a
// recorder.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // Starts the WAV at `source` (a file: or qrc: URL), cutting off whatever this backend
    // plays, and returns at once. False when the file is no sound this backend can play.
    virtual bool play(const QUrl& source) = 0;
    // Cuts off the sound playing, if any.
    virtual void stop() = 0;
    // The platform's alert sound.
    virtual void beep() = 0;
    // Whether a sound file is still being read in the background. The game never waits on
    // it; whoever tears the audio system down (a test, before its application object goes)
    // lets the reads finish first.
    virtual bool loading() const { return false; }
};

// Whether `source` (a file: or qrc: URL) is a WAV file, the only kind of sound a cue
// can be: anything else is refused at once, so that the next source gets its turn.
bool is_wav_sound(const QUrl& source);

// The real backend: one QSoundEffect per sound file, each created on its first use,
// recreated when it has fallen into its error state. It lives in the sound library
// (late_library.h), which the program loads once its first window is on screen.
std::unique_ptr<SoundBackend> make_sound_effect_backend();

// The backend the program starts with while the sound library loads: it keeps the
// last cue asked for and starts it when the real backend arrives, so a cue asked for
// in the first moments sounds a little late rather than not at all.
class WaitingBackend final : public SoundBackend {
  public:
    bool play(const QUrl& source) override;
    void stop() override;
    void beep() override;
    bool loading() const override;

    // The real backend is here; null when there is none (no sound library), and then
    // every cue falls back to the beep.
    void arrive(std::unique_ptr<SoundBackend> backend);

  private:
    bool arrived_ = false;
    std::unique_ptr<SoundBackend> backend_;
    QUrl waiting_;
};

class SoundPlayer final : public CuePlayer {
  public:
    // `cue_folder` empty: the working directory at the time of each play.
    explicit SoundPlayer(std::unique_ptr<SoundBackend> backend, QString cue_folder = {});
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the cue's file (CuePlayer).
    void play(Cue cue) override;
    // Starts the cue with this bare file name, e.g. "tada.wav", and says where its sound
    // came from. A name with a folder in it, or an empty one, only beeps.
    CueSource play_file(const QString& name);

    // The system beep. It sounds beside a cue, as the platform's alert sound does.
    void beep() override;

    // Whether a cue's file is still being read in the background.
    bool loading() const;

    // ":/sounds/<name>", the built-in copy of a cue.
    static QString built_in_path(const QString& name);

  private:
    std::unique_ptr<SoundBackend> backend_;
    QString cue_folder_;
};

}  // namespace mz
