// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound_player.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

}  // namespace

// A qrc: URL becomes the resource path, so qrc:/sounds/pop.wav is read as ":/sounds/pop.wav"; any
// other URL becomes a local file path, and one that names no local file gives an empty path and is
// refused.
bool is_wav_sound(const QUrl& source) {
    const QString path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                                 : source.toLocalFile();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Only the first 12 bytes are read, and they must hold "RIFF" at bytes 0 to 3 and "WAVE" at 8
    // to 11; a shorter file is refused.
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// Until arrive, only the latest cue is kept, replacing any earlier one, and true is returned so
// the player does not go on to the built-in copy or the beep.
bool WaitingBackend::play(const QUrl& source) {
    if (arrived_)
        return backend_ != nullptr && backend_->play(source);
    if (!is_wav_sound(source))
        return false;
    waiting_ = source;
    return true;
}

void WaitingBackend::stop() {
    if (backend_ != nullptr)
        backend_->stop();
    // A stopped cue must not start later when the real backend arrives.
    waiting_.clear();
}

void WaitingBackend::beep() {
    QApplication::beep();
}

bool WaitingBackend::loading() const {
    return backend_ != nullptr && backend_->loading();
}

void WaitingBackend::arrive(std::unique_ptr<SoundBackend> backend) {
    arrived_ = true;
    backend_ = std::move(backend);
    // Emptied at once, so the kept cue plays at most once; a missing backend or a refused file
    // beeps instead.
    const QUrl waiting = std::exchange(waiting_, QUrl());
    if (!waiting.isEmpty() && (backend_ == nullptr || !backend_->play(waiting)))
        beep();
}

SoundPlayer::SoundPlayer(std::unique_ptr<SoundBackend> backend, QString cue_folder)
    : backend_(std::move(backend)), cue_folder_(std::move(cue_folder)) {}

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::built_in_path(const QString& name) {
    return QStringLiteral(":/sounds/") + name;
}

CueSource SoundPlayer::play_file(const QString& name) {
    if (is_bare_name(name)) {
        const QDir folder(cue_folder_.isEmpty() ? QDir::currentPath() : cue_folder_);
        const QFileInfo own(folder, name);
        // A file the backend refuses, such as one that is no WAV, falls through to the built-in
        // copy.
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
    // The size is passed because a string_view need not end in a null.
    play_file(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void SoundPlayer::beep() {
    backend_->beep();
}

bool SoundPlayer::loading() const {
    return backend_->loading();
}

}  // namespace mz
