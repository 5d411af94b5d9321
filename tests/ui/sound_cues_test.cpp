// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nine synthesised cues, as the program carries them in its resources and as the build
// puts them beside the program.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Wav {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;

    // The sample count over the rate is the length in seconds only for one channel, which the test
    // checks on its own: 33075 samples at 22050 Hz give 1.5 s.
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Reads a RIFF/WAVE file chunk by chunk; nullopt when it is not one.
std::optional<Wav> parse_wav(const QByteArray& bytes) {
    // Twelve bytes is the smallest RIFF/WAVE header: "RIFF", a 32-bit size and "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    // The RIFF size counts every byte after its own first eight, so a file that was cut short or
    // has extra bytes on the end is refused.
    if (u32(4) != static_cast<quint32>(bytes.size() - 8)) {
        return std::nullopt;
    }
    Wav wav;
    bool have_format = false;
    bool have_data = false;
    qsizetype at = 12;
    // Each chunk is an 8-byte header (a four-letter id, then a little-endian body size) and its
    // body; one chunk whose body runs past the end refuses the whole file.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size()) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            wav.format = u16(body);
            wav.channels = u16(body + 2);
            wav.rate = static_cast<int>(u32(body + 4));
            const quint32 byte_rate = u32(body + 8);
            const int block_align = u16(body + 12);
            wav.bits = u16(body + 14);
            // The format's derived fields must agree with the others: for mono 16-bit at 22050 Hz
            // the block is 1 * 16 / 8 = 2 bytes and the byte rate 22050 * 2 = 44100.
            if (block_align != wav.channels * wav.bits / 8 ||
                byte_rate != static_cast<quint32>(wav.rate * block_align)) {
                return std::nullopt;
            }
            have_format = true;
        } else if (id == "data" && have_format && wav.bits == 16) {
            for (qsizetype i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + body + i));
            }
            have_data = true;
        }
        // Chunk bodies are padded to an even length: a 7-byte body is followed by one pad byte, so
        // the next chunk starts 16 bytes after this one.
        at = body + size + (size & 1);
    }
    if (!have_format || !have_data) {
        return std::nullopt;
    }
    return wav;
}

// The loudest absolute sample in [from, to), with to clamped to the sample count; an empty range
// gives 0.
int peak_of(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

// Decibels against full scale, 32768: a peak of 16384 is about -6.02 dB.
double decibels(int peak) {
    return 20.0 * std::log10(peak / 32768.0);
}

struct Cue {
    const char* name;
    double min_seconds;
    double max_seconds;
};

// Lets GoogleTest print a cue by its name in the failure messages of the parameterised tests.
void PrintTo(const Cue& cue, std::ostream* out) {
    *out << cue.name;
}

// How long each cue may last: the click and the pop must be over before the next click.
const Cue kCues[] = {
    {"drumroll.wav", 1.2, 1.8}, {"Musica.wav", 0.04, 0.2},  {"pop.wav", 0.04, 0.15},
    {"laserppt.wav", 0.3, 0.5}, {"tada.wav", 0.6, 1.0},     {"m_error.wav", 0.3, 0.5},
    {"cheer.wav", 1.2, 1.8},    {"5applaus.wav", 1.6, 2.4}, {"ds9sting.wav", 1.6, 2.4},
};

// An unreadable or absent file gives an empty array, which the tests below catch as an empty
// result.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SoundCue : public ::testing::TestWithParam<Cue> {};

TEST_P(SoundCue, IsAShortLoudCleanMonoWav) {
    const Cue& cue = GetParam();
    const QByteArray bytes = read_all(QStringLiteral(":/sounds/") + QLatin1String(cue.name));
    ASSERT_FALSE(bytes.isEmpty()) << cue.name << " is not built in";
    const auto wav = parse_wav(bytes);
    ASSERT_TRUE(wav.has_value()) << cue.name << " is no valid WAV file";

    EXPECT_EQ(wav->format, 1) << "PCM";
    EXPECT_EQ(wav->channels, 1);
    EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << wav->rate;
    EXPECT_EQ(wav->bits, 16);
    EXPECT_GE(wav->seconds(), cue.min_seconds) << cue.name;
    EXPECT_LE(wav->seconds(), cue.max_seconds) << cue.name;

    const auto& s = wav->samples;
    const double peak_db = decibels(peak_of(s, 0, s.size()));
    // In samples, -6 dB to -0.1 dB is a peak of about 16423 to 32393.
    EXPECT_GE(peak_db, -6.0) << cue.name;
    EXPECT_LE(peak_db, -0.1) << cue.name;

    // Heard at once: the first 10 ms already carry sound well above a whisper (-30 dB).
    const auto ten_ms = static_cast<std::size_t>(wav->rate / 100);
    // wav->rate / 100 samples make 10 ms (441 at 44100 Hz); -30 dB is a peak of about 1036.
    EXPECT_GT(decibels(peak_of(s, 0, ten_ms)), -30.0) << cue.name;

    // No click at either end: the first and last samples are at rest.
    EXPECT_LE(std::abs(static_cast<int>(s.front())), 100) << cue.name;
    EXPECT_LE(std::abs(static_cast<int>(s.back())), 100) << cue.name;
}

TEST_P(SoundCue, LiesBesideTheBuiltProgramAsTheSameFile) {
    const Cue& cue = GetParam();
    const QByteArray beside =
        read_all(QDir(QStringLiteral(MZ_RUNTIME_DIR)).filePath(QLatin1String(cue.name)));
    EXPECT_FALSE(beside.isEmpty()) << cue.name << " is missing in " << MZ_RUNTIME_DIR;
    EXPECT_EQ(beside, read_all(QStringLiteral(":/sounds/") + QLatin1String(cue.name))) << cue.name;
}

// Each test is named after its file with the extension cut off ("drumroll.wav" becomes
// "drumroll"), and "5applaus" becomes "applaus5".
INSTANTIATE_TEST_SUITE_P(Sounds, SoundCue, ::testing::ValuesIn(kCues), [](const auto& info) {
    std::string name = info.param.name;
    name.erase(name.find('.'));
    return name == "5applaus" ? std::string("applaus5") : name;
});

// Runs the synthesiser into an empty folder, waiting at most 30 seconds, and compares each cue it
// writes byte for byte with the one built into the resources.
TEST(SoundSynthesiser, WritesTheSameBytesEveryTime) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess synth;
    synth.start(QStringLiteral(MZ_SYNTH_SOUNDS), {dir.path()});
    ASSERT_TRUE(synth.waitForFinished(30000));
    ASSERT_EQ(synth.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(synth.exitCode(), 0) << synth.readAllStandardError().toStdString();
    for (const Cue& cue : kCues) {
        EXPECT_EQ(read_all(QDir(dir.path()).filePath(QLatin1String(cue.name))),
                  read_all(QStringLiteral(":/sounds/") + QLatin1String(cue.name)))
            << cue.name;
    }
}

// A folder that does not exist must make the synthesiser end with a non-zero exit code and write
// something to its error output.
TEST(SoundSynthesiser, RefusesAFolderItCannotWriteInto) {
    QProcess synth;
    synth.start(QStringLiteral(MZ_SYNTH_SOUNDS), {QStringLiteral("/nonexistent/folder")});
    ASSERT_TRUE(synth.waitForFinished(30000));
    EXPECT_NE(synth.exitCode(), 0);
    EXPECT_FALSE(synth.readAllStandardError().isEmpty());
}

}  // namespace
