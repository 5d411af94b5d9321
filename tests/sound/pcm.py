#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes test tones and reads a recording of the sound server's output.

The recording is raw PCM as parec writes it: signed 16-bit little-endian, mono,
48000 frames a second. It is cut into 20 ms windows; a window is "quiet" when
its RMS is below a small threshold (a null sink with nothing playing gives exact
zeros), otherwise it is named after the test tone that holds most of its energy,
or "sound" when none does (the game's own cues are chirps and noise).

  pcm.py tone NAME FILE SECONDS        write the test tone NAME as a WAV file
  pcm.py wait-loud FILE FROM TIMEOUT [NAME]
        wait until a window at or after byte FROM is loud (and named NAME, if
        given); print its byte offset. Exit 1 after TIMEOUT seconds.
  pcm.py wait-quiet FILE FROM SECONDS TIMEOUT
        wait until the recording after byte FROM ends in SECONDS of quiet;
        print the byte offset where that quiet stretch begins.
  pcm.py runs FILE FROM TO
        print the windows from byte FROM to byte TO as runs, one a line:
        NAME WINDOWS START_SECONDS (seconds from FROM)
  pcm.py cues FILE FROM TO
        the same without the quiet runs and without loud runs of a single
        window (where one cue cuts off another, a window holds a bit of both)

Only the standard library is used.
"""

import array
import math
import os
import sys
import time
import wave

RATE = 48000
WINDOW = 960  # 20 ms
WINDOW_BYTES = 2 * WINDOW
QUIET_RMS = 300.0  # about -40 dBFS
# The test tones, each a whole number of cycles in a 20 ms window, so a window
# filled with one tone holds (almost) none of another.
TONES = {"musica": 600.0, "pop": 1200.0, "laser": 2400.0}
TONE_SHARE = 0.5  # the share of a window's energy that names it after a tone


def write_tone(name, path, seconds):
    freq = TONES[name]
    count = int(RATE * seconds)
    fade = int(RATE * 0.005)
    amplitude = 0.5 * 32767
    samples = array.array("h")
    for i in range(count):
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        samples.append(int(round(amplitude * envelope * math.sin(2 * math.pi * freq * i / RATE))))
    if sys.byteorder != "little":
        samples.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())


def tone_share(samples, energy, freq):
    """The share of the window's energy at `freq` (Goertzel)."""
    coeff = 2.0 * math.cos(2.0 * math.pi * freq / RATE)
    s1 = s2 = 0.0
    for x in samples:
        s1, s2 = x + coeff * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    return 2.0 * power / (len(samples) * energy)


def label(chunk):
    samples = array.array("h")
    samples.frombytes(chunk)
    if sys.byteorder != "little":
        samples.byteswap()
    energy = float(sum(x * x for x in samples))
    if math.sqrt(energy / len(samples)) < QUIET_RMS:
        return "quiet"
    best, share = "sound", TONE_SHARE
    for name, freq in TONES.items():
        s = tone_share(samples, energy, freq)
        if s >= share:
            best, share = name, s
    return best


class Reader:
    """Reads whole windows of a growing recording from byte `start` on."""

    def __init__(self, path, start):
        self.path = path
        self.offset = start - start % 2

    def windows(self, end=None):
        size = os.path.getsize(self.path)
        if end is not None:
            size = min(size, end)
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            while self.offset + WINDOW_BYTES <= size:
                chunk = f.read(WINDOW_BYTES)
                if len(chunk) < WINDOW_BYTES:
                    return
                yield self.offset, label(chunk)
                self.offset += WINDOW_BYTES


def wait_loud(path, start, timeout, wanted=None):
    reader = Reader(path, start)
    deadline = time.monotonic() + timeout
    while True:
        for offset, name in reader.windows():
            if name != "quiet" and (wanted is None or name == wanted):
                print(offset)
                return 0
        if time.monotonic() > deadline:
            return 1
        time.sleep(0.05)


def wait_quiet(path, start, seconds, timeout):
    reader = Reader(path, start)
    deadline = time.monotonic() + timeout
    needed = math.ceil(seconds * RATE / WINDOW)
    quiet_from, quiet_count = None, 0
    while True:
        for offset, name in reader.windows():
            if name == "quiet":
                if quiet_count == 0:
                    quiet_from = offset
                quiet_count += 1
                if quiet_count >= needed:
                    print(quiet_from)
                    return 0
            else:
                quiet_count = 0
        if time.monotonic() > deadline:
            return 1
        time.sleep(0.05)


def runs(path, start, end, cues_only=False):
    reader = Reader(path, start)
    found = []
    for offset, name in reader.windows(end):
        if found and found[-1][0] == name:
            found[-1][1] += 1
        else:
            found.append([name, 1, offset])
    for name, count, first in found:
        if cues_only and (name == "quiet" or count < 2):
            continue
        print(f"{name} {count} {(first - start) / (2 * RATE):.2f}")
    return 0


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "tone":
        write_tone(args[0], args[1], float(args[2]))
        return 0
    if command == "wait-loud":
        return wait_loud(args[0], int(args[1]), float(args[2]), args[3] if len(args) > 3 else None)
    if command == "wait-quiet":
        return wait_quiet(args[0], int(args[1]), float(args[2]), float(args[3]))
    if command in ("runs", "cues"):
        return runs(args[0], int(args[1]), int(args[2]), command == "cues")
    print(f"pcm.py: unknown command {command}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
