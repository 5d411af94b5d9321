// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound_player.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>

#include <algorithm>
#include <utility>

namespace mz {
namespace {

// The name of a cue is a file name alone; anything that reaches into another folder is
// refused, so an odd name can never play, or read, some other file.
bool is_bare_name(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0));
}

// QSoundEffect only plays WAV files; anything else would leave it silent in its error
// state, so such a file is refused at once and the next source gets its turn.
bool looks_like_wav(const QUrl& source) {
    const QString path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                                 : source.toLocalFile();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

class SoundEffectBackend final : public SoundBackend {
  public:
    ~SoundEffectBackend() override { qDeleteAll(effects_); }

    bool play(const QUrl& source) override {
        if (!looks_like_wav(source)) {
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

SoundPlayer::SoundPlayer(std::unique_ptr<SoundBackend> backend, QString cue_folder)
    : backend_(backend ? std::move(backend) : make_sound_effect_backend()),
      cue_folder_(std::move(cue_folder)) {}

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::built_in_path(const QString& name) {
    return QStringLiteral(":/sounds/") + name;
}

CueSource SoundPlayer::play_file(const QString& name) {
    if (is_bare_name(name)) {
        const QDir folder(cue_folder_.isEmpty() ? QDir::currentPath() : cue_folder_);
        const QFileInfo own(folder, name);
        if (own.isFile() && own.isReadable() &&
            backend_->play(QUrl::fromLocalFile(own.absoluteFilePath()))) {
            return CueSource::working_dir;
        }
        QUrl built_in;
        built_in.setScheme(QStringLiteral("qrc"));
        built_in.setPath(QStringLiteral("/sounds/") + name);
        if (QFile::exists(built_in_path(name)) && backend_->play(built_in)) {
            return CueSource::built_in;
        }
    }
    // Nothing to play: the last cue is cut off all the same, as a new cue would cut it.
    backend_->stop();
    backend_->beep();
    return CueSource::beep;
}

void SoundPlayer::play(Cue cue) {
    const std::string_view name = cue_file(cue);
    play_file(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void SoundPlayer::beep() {
    backend_->beep();
}

bool SoundPlayer::loading() const {
    return backend_->loading();
}

}  // namespace mz
