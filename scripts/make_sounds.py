#!/usr/bin/env python3
"""Synthesises the app's sounds: `make_sounds.py FOLDER` writes one WAV file for each, `--list` names them."""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
LOUDNESS = 0.11  # Root mean square of the loudest tenth of a second.
CEILING = 0.7

# Partials as (frequency ratio, weight).
CHIME = [(1, 1), (2, 0.3), (3, 0.08)]
MALLET = [(1, 1), (4, 0.12)]
WOOD = [(1, 1), (2.4, 0.5), (4.1, 0.25)]
METAL = [(1, 1), (1.51, 0.5), (2.32, 0.3)]


def pitch(semitones_above_middle_c):
    return 261.63 * 2 ** (semitones_above_middle_c / 12)


def tone(frequency, length, partials, gain=1.0):
    """A struck note: a quick attack, then each partial dies away, the high ones first."""
    count = int(length * RATE)
    return [
        gain
        * min(1, i / (0.002 * RATE))
        * (1 - i / count)
        * sum(
            weight * math.exp(-4 * math.sqrt(ratio) * i / count) * math.sin(math.tau * frequency * ratio * i / RATE)
            for ratio, weight in partials
        )
        for i in range(count)
    ]


def swish(length, brightness, gain=1.0):
    """Filtered noise that swells and fades, like paper sliding."""
    count = int(length * RATE)
    samples, low, lower = [], 0.0, 0.0
    for i in range(count):
        low += brightness * (random.uniform(-1, 1) - low)
        lower += brightness / 4 * (low - lower)
        samples.append(gain * (low - lower) * math.sin(math.pi * (i / count) ** 0.6) ** 2)
    return samples


def mix(events):
    """Adds up (start time, samples) pairs."""
    track = [0.0] * max(int(start * RATE) + len(samples) for start, samples in events)
    for start, samples in events:
        for i, sample in enumerate(samples, int(start * RATE)):
            track[i] += sample
    return track


def melody(notes, gap, length, partials):
    return mix([(i * gap, tone(pitch(note), length, partials)) for i, note in enumerate(notes)])


def knocks(times, low, high, length=0.05, partials=WOOD):
    """Small things hitting each other, a little softer each time."""
    return mix(
        [(time, tone(random.uniform(low, high), length, partials, 1 - 0.6 * i / len(times))) for i, time in enumerate(times)]
    )


def wheel():
    """One tick for each peg that passes the pointer, slowing down as the wheel does."""
    times, angle, speed = [], 0.0, 45.0
    for step in range(4 * 112):
        angle += speed / 4
        speed *= 0.96**0.25
        if angle >= 30:
            angle -= 30
            times.append(step / 120)
    return knocks(times, 1150, 1250, 0.03)


SOUNDS = {
    "Intro": lambda: melody([7, 12, 16, 19], 0.09, 0.5, MALLET),
    "Sound01": lambda: melody([12, 19], 0.07, 0.3, MALLET),
    "Sound02": lambda: tone(pitch(14), 0.12, MALLET),
    "Bip": lambda: melody([19, 24], 0.06, 0.2, CHIME),
    "Warning": lambda: melody([9, 9], 0.16, 0.3, CHIME),
    "Juste": lambda: melody([12, 16, 19, 24], 0.07, 0.55, CHIME),
    "Faux": lambda: melody([-1, -5], 0.19, 0.42, CHIME),
    "End": lambda: mix(
        [(0, melody([7, 12, 16, 19, 16], 0.12, 0.35, CHIME)), (0.64, melody([12, 16, 19, 24], 0.015, 1.0, CHIME))]
    ),
    "Loterie": wheel,
    "DeSound": lambda: knocks([0, 0.06, 0.11, 0.2, 0.27, 0.38, 0.47, 0.58, 0.66, 0.72, 0.76], 520, 900),
    "Poc": lambda: mix([(0, tone(190, 0.16, WOOD)), (0, swish(0.03, 0.5))]),
    "Card1": lambda: mix([(0.055 * i, swish(0.09, 0.35)) for i in range(7)]),
    "Card2": lambda: mix([(0, swish(0.16, 0.4)), (0.13, tone(320, 0.04, WOOD, 0.25))]),
    "Lettres": lambda: knocks(sorted(random.uniform(0, 0.75) for _ in range(18)), 900, 1600, 0.035),
    "Piece": lambda: mix([(0, tone(2100, 0.55, METAL)), (0.6, knocks([0, 0.08, 0.13], 1950, 2050, 0.12, METAL))]),
    "JetonSound": lambda: knocks([0, 0.09, 0.15, 0.19], 1300, 1600, 0.06, METAL),
}


def levelled(samples):
    """Brings a sound to the common loudness, well under clipping, between two short silences."""
    window = RATE // 10
    loudest = max(
        math.sqrt(sum(s * s for s in samples[start : start + window]) / window)
        for start in range(0, len(samples), window // 2)
    )
    gain = min(LOUDNESS / loudest, CEILING / max(map(abs, samples)))
    return [0.0] * (RATE // 200) + [gain * s for s in samples] + [0.0] * (RATE // 20)


def write(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(32767 * s) for s in samples)))


def main(argument):
    if argument == "--list":
        print(";".join(f"{name}.wav" for name in SOUNDS))
        return
    Path(argument).mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        random.seed(name)
        write(Path(argument, f"{name}.wav"), levelled(make()))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
