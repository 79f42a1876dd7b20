#!/usr/bin/env python3
"""Synthesises the seven crash clips of Tarvo and writes them in their stored form.

Each clip is a RIFF WAVE image (PCM, mono, 22,050 samples per second, 16 bits) with a 16-byte
"fmt " chunk and a "data" chunk and nothing else. The stored form, WaveN.dat, is a 4-byte
signed little-endian size n followed by the n bytes of the WAVE image.

Usage: python3 tools/make_sounds.py [--out resources/sounds] [--wav FOLDER]
  --wav also writes plain WaveN.wav files, for listening.

Standard library only; the noise is seeded, so every run writes the same bytes.
"""

import argparse
import math
import os
import random
import struct

RATE = 22050
PEAK = 0.45          # of full scale: gentle, and far from clipping
FADE_SECONDS = 0.008  # ramps at both ends keep the speaker from clicking

# The lengths of the seven clips in samples; each stays under four seconds.
LENGTHS = [6708, 24296, 8908, 7422, 17632, 70144, 87168]


def seconds(n):
    return n / RATE


class Voice:
    """An oscillator whose frequency may change from sample to sample without jumps."""

    def __init__(self, harmonics=(1.0,)):
        self.phase = 0.0
        self.harmonics = harmonics

    def next(self, freq, brightness=1.0):
        self.phase += 2 * math.pi * freq / RATE
        value = 0.0
        for k, weight in enumerate(self.harmonics, start=1):
            value += weight * brightness ** (k - 1) * math.sin(k * self.phase)
        return value


def envelope(t, attack, release, length):
    """Linear attack, then an exponential-ish release over the last `release` seconds."""
    if t < attack:
        return t / attack
    left = length - t
    if left < release:
        return max(0.0, left / release) ** 1.5
    return 1.0


def bonk(n):
    """A hollow wooden knock: a falling low tone with a short click of noise."""
    rnd = random.Random(1)
    body, ring = Voice((1.0, 0.3)), Voice()
    out = []
    for i in range(n):
        t = seconds(i)
        freq = 140 + 260 * math.exp(-t * 30)
        knock = rnd.uniform(-1, 1) * math.exp(-t * 180)
        tone = body.next(freq) * math.exp(-t * 14) + 0.35 * ring.next(1320) * math.exp(-t * 40)
        out.append(tone + 0.5 * knock)
    return out


def slide_whistle_down(n):
    """A slide whistle gliding down with a little vibrato, breathy at the start."""
    rnd = random.Random(2)
    voice = Voice((1.0, 0.08))
    length = seconds(n)
    out = []
    for i in range(n):
        t = seconds(i)
        glide = 1800 * (1 - t / length) ** 1.4 + 380
        freq = glide * (1 + 0.012 * math.sin(2 * math.pi * 6 * t))
        breath = 0.06 * rnd.uniform(-1, 1) * math.exp(-t * 8)
        out.append((voice.next(freq) + breath) * envelope(t, 0.03, 0.15, length))
    return out


def boing(n):
    """The spring of a cartoon jump: a bent tone whose pitch wobbles fast and settles."""
    voice = Voice((1.0, 0.5, 0.25))
    length = seconds(n)
    out = []
    for i in range(n):
        t = seconds(i)
        wobble = math.sin(2 * math.pi * 28 * t) * math.exp(-t * 6)
        freq = 150 + 90 * t / length + 70 * wobble
        out.append(voice.next(freq, 0.8) * envelope(t, 0.004, 0.2, length))
    return out


def spring(n):
    """A metal spring plucked once: a twang with a quick upward chirp."""
    voice, metal = Voice((1.0, 0.6, 0.3, 0.15)), Voice()
    length = seconds(n)
    out = []
    for i in range(n):
        t = seconds(i)
        freq = 260 + 900 * (t / length) ** 2 + 25 * math.sin(2 * math.pi * 45 * t)
        shine = 0.2 * metal.next(freq * 3.01) * math.exp(-t * 12)
        out.append((voice.next(freq, 0.9) + shine) * envelope(t, 0.002, 0.12, length)
                   * math.exp(-t * 3))
    return out


def wobble(n):
    """A jelly wobble: a soft tone swinging up and down faster and faster."""
    voice = Voice((1.0, 0.35))
    length = seconds(n)
    out = []
    phase = 0.0
    for i in range(n):
        t = seconds(i)
        phase += 2 * math.pi * (5 + 9 * t / length) / RATE
        freq = 330 + 120 * math.sin(phase)
        out.append(voice.next(freq) * envelope(t, 0.02, 0.2, length))
    return out


# The sad brass "wah wah wah waaah": (start second, length, frequency) of each note.
WAH_NOTES = [(0.00, 0.46, 293.66), (0.52, 0.46, 277.18), (1.04, 0.46, 261.63),
             (1.56, 1.55, 246.94)]


def wah_wah(n):
    """Three short falling brass notes and a long sagging last one with a wide vibrato."""
    voice = Voice((1.0, 0.7, 0.5, 0.35, 0.25, 0.15))
    out = []
    for i in range(n):
        t = seconds(i)
        sample = 0.0
        for start, length, freq in WAH_NOTES:
            local = t - start
            if 0 <= local < length:
                last = length > 1.0
                vibrato = 0.0
                if last:  # a slowly widening vibrato on the long note
                    vibrato = 0.03 * math.sin(2 * math.pi * 5 * local) * min(1.0, local / 0.4)
                sag = 1 - 0.05 * local / length if last else 1
                # The "wah": the tone opens and closes like a plunger mute.
                mute = math.sin(math.pi * min(1.0, local / length)) ** 0.6
                sample = voice.next(freq * sag * (1 + vibrato), 0.35 + 0.5 * mute)
                sample *= envelope(local, 0.03, 0.12 if not last else 0.5, length)
        out.append(sample)
    return out


# A tumble down some stairs: (second, pitch) of each bump, then a whistle and a flop.
TUMBLE_BUMPS = [(0.00, 520), (0.28, 470), (0.52, 430), (0.74, 400), (0.94, 360), (1.12, 330),
                (1.28, 300), (1.42, 270)]


def tumble(n):
    """Bumps tumbling faster and lower, a falling whistle, a soft landing and a little boing."""
    rnd = random.Random(7)
    bumps = [Voice((1.0, 0.4)) for _ in TUMBLE_BUMPS]  # bumps overlap: one voice each
    whistle, flop, rebound = Voice(), Voice((1.0, 0.3)), Voice((1.0, 0.4))
    length = seconds(n)
    out = []
    for i in range(n):
        t = seconds(i)
        sample = 0.0
        for bump, (start, pitch) in zip(bumps, TUMBLE_BUMPS):
            local = t - start
            if 0 <= local < 0.2:
                sample += (bump.next(pitch * math.exp(-local * 4)) + 0.4 * rnd.uniform(-1, 1)
                           * math.exp(-local * 90)) * math.exp(-local * 22)
        if 1.6 <= t < 2.9:
            local = t - 1.6
            sample += 0.6 * whistle.next(1400 - 900 * local / 1.3) * envelope(local, 0.05, 0.1, 1.3)
        if 2.9 <= t:
            local = t - 2.9
            sample += (flop.next(70 + 80 * math.exp(-local * 25)) + 0.5 * rnd.uniform(-1, 1)
                       * math.exp(-local * 60)) * math.exp(-local * 9)
        if 3.25 <= t:
            local = t - 3.25
            freq = 200 + 60 * math.sin(2 * math.pi * 22 * local) * math.exp(-local * 5)
            sample += 0.5 * rebound.next(freq) * envelope(local, 0.005, 0.25, length - 3.25)
        out.append(sample)
    return out


CLIPS = [bonk, slide_whistle_down, boing, spring, wobble, wah_wah, tumble]


def finish(samples):
    """Scales to the gentle peak and fades both ends."""
    loudest = max(abs(s) for s in samples) or 1.0
    fade = int(FADE_SECONDS * RATE)
    result = []
    for i, s in enumerate(samples):
        gain = min(1.0, i / fade, (len(samples) - 1 - i) / fade)
        result.append(int(round(32767 * PEAK * s / loudest * gain)))
    return result


def wave_image(samples):
    data = struct.pack("<%dh" % len(samples), *samples)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack(
        "<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "resources", "sounds"))
    parser.add_argument("--wav", help="also write plain .wav files into this folder")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for number, (make, length) in enumerate(zip(CLIPS, LENGTHS), start=1):
        image = wave_image(finish(make(length)))
        with open(os.path.join(args.out, "Wave%d.dat" % number), "wb") as f:
            f.write(struct.pack("<i", len(image)) + image)
        if args.wav:
            os.makedirs(args.wav, exist_ok=True)
            with open(os.path.join(args.wav, "Wave%d.wav" % number), "wb") as f:
                f.write(image)
        print("Wave%d.dat: %s, %d bytes, %.3f s" % (number, make.__name__, len(image),
                                                    length / RATE))


if __name__ == "__main__":
    main()
