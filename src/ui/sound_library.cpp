// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound library: the cues played through QSoundEffect, with Qt Multimedia and the
// sound server's connection behind it. The program loads it once its first window is
// on screen (late_library.h).

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>

#include <algorithm>
#include <memory>

#include "ui/late_library.h"
#include "ui/sound_player.h"

namespace mz {
namespace {

class SoundEffectBackend final : public SoundBackend {
  public:
    ~SoundEffectBackend() override { qDeleteAll(effects_); }

    bool play(const QUrl& source) override {
        if (!is_wav_sound(source)) {
            return false;
        }
        QSoundEffect* effect = effects_.value(source);
        if (effect != nullptr && effect->status() == QSoundEffect::Error) {
            // An effect that failed once stays silent until it is made anew.
            effects_.remove(source);
            delete effect;
            effect = nullptr;
        }
        if (effect == nullptr) {
            effect = new QSoundEffect();
            effect->setSource(source);
            QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
                // A file that turns out to be unplayable while it loads still makes a
                // sound, if it is the cue the game asked for last.
                if (effect->status() == QSoundEffect::Error && current_ == effect) {
                    QApplication::beep();
                }
            });
            effects_.insert(source, effect);
        }
        // Never wait on the effect: without a sound device it reports itself playing for
        // ever. Stopping and starting is all it needs.
        if (current_ != nullptr && current_ != effect) {
            current_->stop();
        }
        effect->stop();
        effect->play();
        current_ = effect;
        return true;
    }

    void stop() override {
        if (current_ != nullptr) {
            current_->stop();
        }
    }

    void beep() override { QApplication::beep(); }

    bool loading() const override {
        return std::any_of(effects_.cbegin(), effects_.cend(), [](const QSoundEffect* effect) {
            return effect->status() == QSoundEffect::Loading;
        });
    }

  private:
    QHash<QUrl, QSoundEffect*> effects_;
    QPointer<QSoundEffect> current_;
};

}  // namespace

std::unique_ptr<SoundBackend> make_sound_effect_backend() {
    return std::make_unique<SoundEffectBackend>();
}

}  // namespace mz

extern "C" const mz::ui::SoundLibrary* mz_sound_library() {
    static const mz::ui::SoundLibrary library{&mz::make_sound_effect_backend};
    return &library;
}
