// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Synthesises the game's nine sound cues as 16-bit PCM mono WAV files.
//
//   synth_sounds <output-folder>
//
// Every cue is made here from sine waves, shaped noise and envelopes, so the game ships
// sounds of its own. The generator is seeded with fixed numbers: every build writes the
// same bytes. Each cue starts sounding in its first milliseconds (a click must feel
// instant), fades in and out over a few milliseconds (no click at either end) and is
// normalised to a peak of -1 dBFS.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/cue.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.891;  // -1 dBFS: loud, with headroom for the sound service's mixer

using Samples = std::vector<double>;

// A small deterministic generator (xorshift64*), so that the same seed gives the same
// noise on every compiler and library.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    // Uniform in [0, 1).
    double uniform() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t x = state_ * 0x2545F4914F6CDD1DULL;
        return static_cast<double>(x >> 11) * (1.0 / 9007199254740992.0);
    }
    // Uniform in [-1, 1).
    double bipolar() { return 2.0 * uniform() - 1.0; }
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    std::uint64_t state_;
};

// A second-order filter (the usual "audio EQ cookbook" forms).
class Biquad {
  public:
    static Biquad band_pass(double centre_hz, double q) {
        const double w = kTwoPi * centre_hz / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        return Biquad(alpha / a0, 0.0, -alpha / a0, -2.0 * std::cos(w) / a0, (1.0 - alpha) / a0);
    }
    static Biquad low_pass(double cutoff_hz, double q = 0.7071) {
        const double w = kTwoPi * cutoff_hz / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        return Biquad((1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0,
                      (1.0 - alpha) / a0);
    }
    static Biquad high_pass(double cutoff_hz, double q = 0.7071) {
        const double w = kTwoPi * cutoff_hz / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        return Biquad((1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0,
                      (1.0 - alpha) / a0);
    }

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Samples silence(double seconds) {
    return Samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0);
}

double time_of(std::size_t i) {
    return static_cast<double>(i) / kRate;
}

// Adds `voice(t)` for t from 0 to `length` seconds into `out`, starting at `start` seconds.
void mix(Samples& out, double start, double length, const std::function<double(double)>& voice) {
    const auto first = static_cast<std::size_t>(std::lround(start * kRate));
    const auto count = static_cast<std::size_t>(std::lround(length * kRate));
    for (std::size_t k = 0; k < count && first + k < out.size(); ++k) {
        out[first + k] += voice(time_of(k));
    }
}

// Attack-then-exponential-decay envelope: full after `attack` seconds, then e^(-t/decay).
double strike(double t, double attack, double decay) {
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

// A brass- or string-like tone: harmonics with falling weights, brighter when `bright`
// is near 1 (the higher harmonics open up as a player blows harder).
double rich_tone(double phase, double bright, int harmonics) {
    double sum = 0.0;
    for (int n = 1; n <= harmonics; ++n) {
        const double weight = std::pow(bright, 0.6 * (n - 1)) / n;
        sum += weight * std::sin(n * phase);
    }
    return sum;
}

// Gentle fades at both ends, then scale so that the loudest sample sits at kPeak.
void finish(Samples& s, double fade_in_s, double fade_out_s) {
    const auto in = std::min(s.size(), static_cast<std::size_t>(fade_in_s * kRate));
    const auto out = std::min(s.size(), static_cast<std::size_t>(fade_out_s * kRate));
    for (std::size_t i = 0; i < in; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(in);
        s[i] *= 0.5 - 0.5 * std::cos(kPi * x);
    }
    for (std::size_t i = 0; i < out; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out);
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * x);
    }
    double peak = 0.0;
    for (double v : s) {
        peak = std::max(peak, std::abs(v));
    }
    if (peak > 0.0) {
        for (double& v : s) {
            v *= kPeak / peak;
        }
    }
}

// ----------------------------------------------------------------------------------------
// The nine cues.

// One stroke of a snare drum: a short tone body under a burst of filtered noise.
void snare_stroke(Samples& out, Noise& noise, double start, double loudness, double length) {
    Biquad body = Biquad::band_pass(190.0, 2.0);
    Biquad rattle = Biquad::high_pass(1800.0);
    mix(out, start, length, [&](double t) {
        const double env = strike(t, 0.0008, 0.028);
        const double tone = std::sin(kTwoPi * 185.0 * t) * std::exp(-t / 0.02);
        const double n = noise.bipolar();
        return loudness * env * (0.45 * tone + 0.5 * body(n) * 3.0 + 0.6 * rattle(n));
    });
}

// A snare roll that swells from soft to loud and lands on a big hit with a cymbal.
Samples drumroll() {
    Samples s = silence(1.5);
    Noise noise(11);
    const double hit = 1.08;
    double t = 0.0;
    int stroke = 0;
    while (t < hit - 0.02) {
        const double swell = 0.4 + 0.6 * std::pow(t / hit, 1.4);
        const double accent = (stroke % 2 == 0) ? 1.0 : 0.82;  // the two hands differ a little
        snare_stroke(s, noise, t, swell * accent * noise.between(0.9, 1.05), 0.09);
        t += 1.0 / 26.0 + noise.between(-0.002, 0.002);
        ++stroke;
    }
    // The final hit: a loud snare, a deep bass drum and a crash cymbal that rings out.
    snare_stroke(s, noise, hit, 1.0, 0.3);
    mix(s, hit, 0.42, [](double t) {
        const double f = 55.0 + 60.0 * std::exp(-t / 0.03);
        return 0.8 * std::sin(kTwoPi * f * t) * strike(t, 0.002, 0.12);
    });
    Biquad crash_hp = Biquad::high_pass(4000.0);
    Biquad crash_bp = Biquad::band_pass(6500.0, 0.8);
    mix(s, hit, 1.5 - hit, [&](double t) {
        const double n = noise.bipolar();
        return 0.55 * strike(t, 0.003, 0.22) * (crash_hp(n) + 0.8 * crash_bp(n));
    });
    finish(s, 0.002, 0.08);
    return s;
}

// The general click: a bright two-note glassy chime, short enough for quick clicking.
Samples musica() {
    Samples s = silence(0.16);
    Noise noise(23);
    mix(s, 0.0, 0.16, [&](double t) {
        const double click = noise.bipolar() * std::exp(-t / 0.0015) * 0.6;
        const double a = std::sin(kTwoPi * 1318.5 * t) + 0.35 * std::sin(kTwoPi * 3955.5 * t);
        const double b =
            t > 0.035 ? std::sin(kTwoPi * 1975.5 * (t - 0.035)) * std::exp(-(t - 0.035) / 0.04)
                      : 0.0;
        return click + strike(t, 0.001, 0.035) * a * 0.8 + 0.7 * b;
    });
    finish(s, 0.0015, 0.02);
    return s;
}

// A bubble popping: a quick upward chirp, the way a bubble's pitch rises as it bursts.
Samples pop() {
    Samples s = silence(0.11);
    double phase = 0.0;
    mix(s, 0.0, 0.11, [&](double t) {
        const double f = 260.0 + 1400.0 * (1.0 - std::exp(-t / 0.03));
        phase += kTwoPi * f / kRate;
        const double env = strike(t, 0.003, 0.025);
        return env * (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
    });
    finish(s, 0.0015, 0.02);
    return s;
}

// A laser "pew": a fast falling sweep with a buzzy edge and a wobble.
Samples laser() {
    Samples s = silence(0.4);
    double phase = 0.0;
    mix(s, 0.0, 0.4, [&](double t) {
        const double f = 2400.0 * std::exp(-t / 0.13) + 160.0;
        const double wobble = 1.0 + 0.04 * std::sin(kTwoPi * 28.0 * t);
        phase += kTwoPi * f * wobble / kRate;
        const double env = strike(t, 0.002, 0.16);
        return env * (std::sin(phase) + 0.3 * std::sin(3.0 * phase) + 0.12 * std::sin(5.0 * phase));
    });
    finish(s, 0.0015, 0.04);
    return s;
}

// A brass chord: every note of `notes_hz` with a short swell and a little vibrato.
void brass_chord(Samples& out, double start, double length, const std::vector<double>& notes_hz,
                 double loudness, double release) {
    for (std::size_t k = 0; k < notes_hz.size(); ++k) {
        const double f = notes_hz[k];
        double phase = 0.0;
        mix(out, start, length, [&, f](double t) {
            const double attack = std::min(1.0, t / 0.02);
            const double tail = t > length - release ? (length - t) / release : 1.0;
            const double env = attack * std::max(0.0, tail) * (0.85 + 0.15 * std::exp(-t / 0.1));
            const double vibrato = 1.0 + (t > 0.15 ? 0.006 * std::sin(kTwoPi * 5.5 * t) : 0.0);
            phase += kTwoPi * f * vibrato / kRate;
            return loudness * env * rich_tone(phase, 0.55 + 0.3 * attack * env, 8);
        });
    }
}

// "Ta-da!": a short chord, then a longer, higher one.
Samples tada() {
    Samples s = silence(0.8);
    brass_chord(s, 0.0, 0.16, {392.0, 493.9, 587.3}, 0.3, 0.04);           // G major
    brass_chord(s, 0.17, 0.63, {523.3, 659.3, 784.0, 1046.5}, 0.3, 0.35);  // C major, higher
    finish(s, 0.0015, 0.05);
    return s;
}

// "Uh-uh": two low buzzes, the second a little lower.
Samples error_buzz() {
    Samples s = silence(0.4);
    for (int k = 0; k < 2; ++k) {
        const double start = k * 0.21;
        const double f = k == 0 ? 118.0 : 104.0;
        Biquad tame = Biquad::low_pass(1600.0);
        mix(s, start, 0.17, [&, f](double t) {
            const double env = std::min(1.0, t / 0.004) * std::min(1.0, (0.17 - t) / 0.025);
            const double phase = std::fmod(f * t, 1.0);
            const double saw = 2.0 * phase - 1.0;
            const double square = phase < 0.5 ? 1.0 : -1.0;
            return env * tame(0.6 * saw + 0.4 * square);
        });
    }
    finish(s, 0.0015, 0.02);
    return s;
}

// A cheering crowd: noise shaped by the formants of an open "ah", each of a dozen voices
// rising and falling on its own, over a bed of whistles and shouts.
Samples cheer() {
    Samples s = silence(1.5);
    Noise noise(37);
    for (int v = 0; v < 14; ++v) {
        const double start = v < 3 ? 0.0 : noise.between(0.0, 0.12);  // some cheer at once
        const double length = 1.5 - start;
        const double pitch = noise.between(180.0, 360.0);
        const double rise = noise.between(1.05, 1.35);
        const double rate = noise.between(2.0, 5.0);
        const double offset = noise.between(0.0, kTwoPi);
        Biquad f1 = Biquad::band_pass(noise.between(650.0, 850.0), 5.0);
        Biquad f2 = Biquad::band_pass(noise.between(1100.0, 1350.0), 6.0);
        Biquad f3 = Biquad::band_pass(noise.between(2400.0, 2800.0), 7.0);
        double phase = 0.0;
        mix(s, start, length, [&, pitch, rise, rate, offset](double t) {
            const double glide = pitch * (1.0 + (rise - 1.0) * std::min(1.0, t / 0.4));
            phase += kTwoPi * glide * (1.0 + 0.02 * std::sin(kTwoPi * 6.0 * t + offset)) / kRate;
            // A buzzing voice source (pulse-like), with breath noise mixed in.
            const double source = std::pow(std::abs(std::sin(0.5 * phase)), 12.0) * 2.0 - 0.3 +
                                  0.35 * noise.bipolar();
            const double wave = 0.6 + 0.4 * std::sin(kTwoPi * rate * t + offset);
            return wave * (f1(source) + 0.7 * f2(source) + 0.35 * f3(source));
        });
    }
    Biquad hiss = Biquad::band_pass(3000.0, 0.8);
    mix(s, 0.0, 1.5, [&](double) { return 0.4 * hiss(noise.bipolar()); });
    // The crowd swells quickly and dies away.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = time_of(i);
        s[i] *=
            (0.75 + 0.25 * std::min(1.0, t / 0.25)) * (t < 0.6 ? 1.0 : std::exp(-(t - 0.6) / 0.5));
    }
    finish(s, 0.002, 0.12);
    return s;
}

// Applause: many people clapping at their own pace, each clap a short burst of band-limited
// noise whose colour depends on the hands.
Samples applause() {
    Samples s = silence(2.0);
    Noise noise(53);
    const int people = 40;
    for (int p = 0; p < people; ++p) {
        const double period = noise.between(0.14, 0.32);
        const double colour = noise.between(900.0, 2600.0);
        const double loud = noise.between(0.4, 1.0);
        // The first person claps at once; the others come in during their first beat.
        double t = p == 0 ? 0.0 : noise.between(0.0, period);
        while (t < 1.96) {
            // People stop at different times as the applause dies away.
            const double fade = t < 0.9 ? 1.0 : std::max(0.05, 1.0 - (t - 0.9) / 1.1);
            if (noise.uniform() < fade) {
                Biquad hands = Biquad::band_pass(colour * noise.between(0.9, 1.1), 1.4);
                const double gain = loud * noise.between(0.7, 1.0);
                mix(s, t, 0.05, [&](double u) {
                    return gain * strike(u, 0.0006, 0.009) * hands(noise.bipolar()) * 3.0;
                });
            }
            t += period * noise.between(0.85, 1.2);
        }
    }
    finish(s, 0.0015, 0.15);
    return s;
}

// A dramatic sting: a timpani stroke and a swelling low brass chord that opens up, holds
// and dies away.
Samples sting() {
    Samples s = silence(2.0);
    Noise noise(71);
    const std::vector<double> notes = {73.4, 110.0, 146.8, 174.6, 220.0, 293.7};  // D minor
    for (double f : notes) {
        double phase = 0.0;
        const double detune = noise.between(-0.6, 0.6);
        mix(s, 0.0, 2.0, [&, f, detune](double t) {
            const double swell = 0.35 + 0.65 * std::min(1.0, t / 0.35);
            const double tail = t < 1.2 ? 1.0 : std::exp(-(t - 1.2) / 0.3);
            const double env = swell * tail;
            phase += kTwoPi * (f + detune) * (1.0 + 0.004 * std::sin(kTwoPi * 4.8 * t)) / kRate;
            return 0.22 * env * rich_tone(phase, 0.45 + 0.5 * env, 12);
        });
    }
    // Timpani: a low thud with a falling pitch and a little skin noise.
    Biquad skin = Biquad::low_pass(500.0);
    mix(s, 0.0, 1.2, [&](double t) {
        const double f = 73.4 * (1.0 + 0.15 * std::exp(-t / 0.05));
        return strike(t, 0.002, 0.35) *
               (0.9 * std::sin(kTwoPi * f * t) + 0.5 * skin(noise.bipolar()));
    });
    finish(s, 0.002, 0.1);
    return s;
}

// ----------------------------------------------------------------------------------------

void put_u32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void put_u16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>((v >> 8) & 0xFF));
}

bool write_wav(const std::string& path, const Samples& s) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    const auto data_bytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    put_u32(out, 36 + data_bytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // mono
    put_u32(out, kRate);
    put_u32(out, kRate * 2);  // bytes per second
    put_u16(out, 2);          // bytes per frame
    put_u16(out, 16);         // bits per sample
    out.write("data", 4);
    put_u32(out, data_bytes);
    for (double v : s) {
        const double clamped = std::clamp(v, -1.0, 1.0);
        put_u16(out, static_cast<std::uint16_t>(
                         static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
    }
    return static_cast<bool>(out);
}

// The synthesiser of each cue's sound.
Samples (*maker(mz::Cue cue))() {
    switch (cue) {
        case mz::Cue::drum_roll:
            return drumroll;
        case mz::Cue::click:
        case mz::Cue::help_ok_click:
            return musica;
        case mz::Cue::column:
            return pop;
        case mz::Cue::answers:
            return laser;
        case mz::Cue::right_answer:
            return tada;
        case mz::Cue::wrong_answer:
            return error_buzz;
        case mz::Cue::cheer:
            return cheer;
        case mz::Cue::applause:
            return applause;
        case mz::Cue::promotion:
            return sting;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: synth_sounds <output-folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::set<std::string_view> written;
    for (const mz::CueInfo& cue : mz::all_cues()) {
        if (!written.insert(cue.file_name).second)
            continue;  // two cues may share one sound
        const std::string path = folder + "/" + std::string(cue.file_name);
        if (!write_wav(path, maker(cue.cue)())) {
            std::cerr << "synth_sounds: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
