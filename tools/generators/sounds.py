#!/usr/bin/env python3
"""Synthesises the sound effects and the menu music into assets/sounds/.

Run:  python3 tools/generators/sounds.py

Every clip is mono 16-bit PCM. Sounds are lists of samples; an arrangement is a
list of (start in seconds, gain, sound). The same run always gives the same bytes.
"""

import math
import random
import struct
import wave
from functools import lru_cache
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 22050
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hertz(note):
    """The frequency of a white-key note such as "C5"."""
    return 440 * 2 ** (SEMITONES[note[0]] / 12 + int(note[1]) - 4)


def samples(seconds):
    return round(seconds * RATE)


def faded(sound, attack, release):
    """Eases both ends to silence, so that neither clicks."""
    sound = list(sound)
    for seconds, direction, first in ((attack, 1, 0), (release, -1, -1)):
        count = min(samples(seconds), len(sound))
        for i in range(count):
            sound[first + direction * i] *= 0.5 - 0.5 * math.cos(math.pi * i / count)
    return sound


def mix(arrangement, loop=None):
    """Adds the sounds up. In a loop of `loop` seconds, tails wrap round to the start."""
    if loop:
        length = samples(loop)
    else:
        length = max(samples(start) + len(sound) for start, _, sound in arrangement)
    result = [0.0] * length
    for start, gain, sound in arrangement:
        for i, value in enumerate(sound, samples(start)):
            result[i % length] += gain * value
    return result


def room(sound, loop=None):
    """Adds a few quiet reflections."""
    echoes = ((0, 1), (0.043, 0.14), (0.097, 0.11), (0.163, 0.07), (0.251, 0.04))
    return mix([(delay, gain, sound) for delay, gain in echoes], loop)


# Instruments


def ring(frequency, seconds, partials, attack=0.003):
    """A struck body. Partials are (frequency ratio, gain, how much faster it dies)."""
    sound = [0.0] * samples(seconds)
    for ratio, gain, damping in partials:
        if frequency * ratio > 0.42 * RATE:
            continue
        step = math.tau * frequency * ratio / RATE
        decay = 5 * damping / len(sound)
        for i in range(len(sound)):
            sound[i] += gain * math.sin(step * i) * math.exp(-decay * i)
    return faded(sound, attack, seconds / 5)


@lru_cache
def marimba(note, seconds=0.45):
    return ring(hertz(note), seconds, ((1, 1, 1), (2, 0.1, 2), (4, 0.22, 4), (9.2, 0.04, 9)))


@lru_cache
def bell(note, seconds=0.8):
    return ring(hertz(note), seconds, ((1, 1, 1), (2, 0.25, 1.6), (3, 0.08, 2.5), (4.2, 0.05, 4)))


@lru_cache
def pluck(note, seconds=0.7):
    """Rich in overtones, so that a low note still carries on a television's speakers."""
    partials = ((1, 1, 0.8), (2, 0.5, 1.1), (3, 0.22, 1.7), (4, 0.09, 2.5))
    return ring(hertz(note), seconds, partials, attack=0.008)


@lru_cache
def pad(note, seconds):
    partials = ((1, 1, 0.1), (1.003, 0.4, 0.1), (2, 0.16, 0.2))
    return ring(hertz(note), seconds, partials, attack=0.35)


def knock(frequency, seconds=0.07):
    """Wood on wood."""
    return ring(frequency, seconds, ((1, 1, 1), (1.58, 0.5, 1.6), (2.71, 0.3, 2.4)), attack=0.001)


def glide(start, end, seconds, wobble=0.0):
    """A whistle sliding between two frequencies."""
    count = samples(seconds)
    phase = 0.0
    sound = []
    for i in range(count):
        vibrato = 1 + wobble * math.sin(math.tau * 11 * i / RATE)
        phase += math.tau * start * (end / start) ** (i / count) * vibrato / RATE
        sound.append(math.sin(phase) + 0.15 * math.sin(2 * phase))
    return faded(sound, 0.005, seconds * 0.7)


def noise(seconds, low, high, attack=0.002):
    """A dying puff of noise, mostly between two frequencies."""
    source = random.Random(low + high)
    slow, fast = (1 - math.exp(-math.tau * edge / RATE) for edge in (low, high))
    count = samples(seconds)
    rough = smooth = rumble = 0.0
    sound = []
    for i in range(count):
        rough += fast * (source.uniform(-1, 1) - rough)
        smooth += fast * (rough - smooth)
        rumble += slow * (smooth - rumble)
        sound.append(3 * (smooth - rumble) * math.exp(-4 * i / count))
    return faded(sound, attack, seconds / 3)


def run(instrument, notes, gap, start=0.0, gain=1.0):
    """Arranges notes one after another, `gap` seconds apart."""
    return [(start + i * gap, gain, instrument(note)) for i, note in enumerate(notes.split())]


# Effects


def click():
    return mix([(0, 1, glide(620, 820, 0.06)), (0, 0.5, knock(1240, 0.04))])


def game_start():
    call = run(marimba, "G4 C5 E5 G5", 0.11) + run(marimba, "E5 G5", 0.11, start=0.55)
    chord = run(bell, "E5 G5 C6", 0.012, 0.77, 0.55) + run(pluck, "C3 G3", 0, 0.77, 0.4)
    return room(mix(call + chord + [(0, 0.5, pluck("C3"))]))


def dice():
    bounces = ((0, 0.7, 980), (0.045, 0.5, 1320), (0.1, 1, 860), (0.17, 0.6, 1180),
               (0.25, 0.8, 920), (0.32, 0.5, 1260), (0.375, 0.4, 1010), (0.415, 0.25, 1120))
    arrangement = []
    for start, gain, pitch in bounces:
        arrangement += [(start, gain, knock(pitch, 0.05)),
                        (start, gain * 0.4, knock(pitch / 3.7)),
                        (start, gain * 0.5, noise(0.02, 1200, 4000))]
    return mix(arrangement)


def pawn_step():
    return mix([(0, 1, knock(520, 0.11)), (0, 0.5, glide(330, 480, 0.07))])


def pawn_home():
    return room(mix(run(bell, "G5 C6 E6", 0.085) + [(0, 0.7, marimba("C5"))]))


def pawn_captured():
    return mix([(0, 1, knock(240, 0.14)), (0.04, 0.55, glide(980, 220, 0.55, wobble=0.02))])


def snake_bite():
    hiss = [(0, 0.3, noise(0.4, 2500, 6000, attack=0.05))]
    slide = [(0.15, 0.45, glide(760, 190, 0.85, wobble=0.06))]
    return room(mix(hiss + slide + run(marimba, "F5 D5 B4 F4 D4", 0.14, 0.18, 0.6)))


def climb(rungs, top):
    steps = run(marimba, rungs, 0.075)
    return room(mix(steps + run(bell, top, 0.02, len(steps) * 0.075, 0.6)))


def chat_pop():
    return mix([(0, 1, glide(380, 900, 0.07)), (0.075, 0.7, glide(620, 1350, 0.09))])


def player_joins():
    steel = ring(1568, 0.6, ((1, 1, 1), (1.5, 0.5, 1.3), (2.76, 0.2, 2), (4.07, 0.08, 3)))
    swish = noise(0.22, 1200, 4500, attack=0.12)
    return room(mix([(0, 1.2, swish), (0.11, 0.6, steel), (0.11, 0.5, marimba("G4"))]))


def clock_tick():
    return mix([(0, 1, knock(1050, 0.08)), (0, 0.4, knock(525, 0.1))])


def wheel_spin():
    pegs = (1180, 1040, 1120, 990) * 3
    ticks = [(0.005 + i * 0.08, 0.7 if i % 2 else 1, knock(pitch, 0.06))
             for i, pitch in enumerate(pegs)]
    return mix(ticks, loop=len(pegs) * 0.08)


def coins():
    metal = ((1, 1, 1), (2.4, 0.25, 2), (3.9, 0.08, 3))
    notes = "E6 A6 G6 C7 A6 D7 G6 C7 E7 C7".split()
    return room(mix([(i * 0.065 + i % 3 * 0.008, 1 - i * 0.05, ring(hertz(note), 0.25, metal))
                     for i, note in enumerate(notes)]))


def fireworks():
    source = random.Random(7)
    arrangement = []
    for start, gain, pitch in ((0.02, 1, 700), (0.95, 0.7, 860), (1.5, 0.85, 620), (2.4, 0.6, 780)):
        burst = start + 0.4
        arrangement += [(start, gain * 0.08, glide(pitch, pitch * 2.4, 0.42)),
                        (burst, gain * 2, noise(0.7, 60, pitch)),
                        (burst, gain * 0.5, glide(150, 55, 0.25))]
        for _ in range(22):
            delay = source.uniform(0.12, 0.8)
            crackle = noise(0.015, 1500, source.randrange(3000, 6000))
            arrangement.append((burst + delay, gain * 0.4 * (1 - delay), crackle))
    return room(mix(arrangement), loop=3.6)


# Music

BEAT = 0.6
CHORDS = {  # Root and fifth for the bass, then the three notes above them.
    "C": "C3 G2 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E3 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Am": "A2 E3 A3 C4 E4",
}
BARS = (  # A chord and eight quavers of melody; a dot lets the last note ring.
    ("C", "E5 .  G5 E5 .  C5 D5 E5"),
    ("Am", "C5 .  .  A4 .  .  G4 A4"),
    ("F", "C5 .  F5 E5 .  C5 A4 C5"),
    ("G", "D5 .  .  .  .  .  C5 D5"),
    ("C", "E5 .  G5 E5 .  C5 E5 G5"),
    ("Am", "A5 .  .  E5 .  .  D5 C5"),
    ("Dm", "D5 .  F5 A5 .  F5 E5 D5"),
    ("Em", "E5 .  .  B4 .  .  E5 G5"),
    ("F", "A5 .  G5 F5 .  C5 F5 A5"),
    ("C", "G5 .  .  E5 .  C5 D5 E5"),
    ("Dm", "F5 .  E5 D5 .  A4 C5 . "),
    ("G", "D5 .  .  B4 .  G4 B4 D5"),
)


def music():
    arrangement = []
    shaker = noise(0.07, 3000, 7000, attack=0.012)
    for bar, (chord, melody) in enumerate(BARS):
        start = bar * 4 * BEAT
        # Off-beats come a little late, which gives the tune its lilt.
        quavers = [start + (i // 2 + i % 2 * 0.57) * BEAT for i in range(8)]
        root, fifth, *triad = CHORDS[chord].split()
        for i, note in enumerate(melody.split()):
            if note != ".":
                arrangement += [(quavers[i], 0.55 if i % 2 else 0.7, marimba(note, 0.9)),
                                (quavers[i], 0.16, bell(note, 1.6))]
            arrangement.append((quavers[i], 0.05 if i % 2 else 0.025, shaker))
        for i, gain, note in ((0, 0.5, root), (3, 0.25, root), (4, 0.4, fifth)):
            arrangement.append((quavers[i], gain, pluck(note, 1.1)))
        for i in (2, 6):
            arrangement += run(pluck, " ".join(triad), 0.018, quavers[i], 0.13)
        arrangement += [(start, 0.06, pad(note, 4.6 * BEAT)) for note in triad]
    return room(mix(arrangement), loop=len(BARS) * 4 * BEAT)


CLIPS = {  # File name: the sound and its peak in dBFS.
    "btnClick": (click, -13),
    "start_game": (game_start, -7),
    "dice": (dice, -7),
    "pawnMove": (pawn_step, -10),
    "pawnReachHome": (pawn_home, -8),
    "pawnMoveToSpawn": (pawn_captured, -8),
    "down_level": (snake_bite, -8),
    "up_level_small": (lambda: climb("C5 E5", "G5"), -9),
    "up_level_medium": (lambda: climb("C5 D5 E5 G5 A5", "G5 C6"), -8),
    "up_level_big": (lambda: climb("C4 E4 G4 C5 D5 E5 G5 A5 C6 D6", "G5 C6 E6"), -7),
    "chat-pop": (chat_pop, -13),
    "sword": (player_joins, -10),
    "net_time": (clock_tick, -12),
    "spin": (wheel_spin, -12),
    "coins_collect": (coins, -10),
    "fireworks-sfx": (fireworks, -8),
    "bg": (music, -16),
}


def write(path, sound, peak):
    scale = 32767 * 10 ** (peak / 20) / max(map(abs, sound))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(v * scale) for v in sound)))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, (make, peak) in CLIPS.items():
        write(OUTPUT / f"{name}.wav", make(), peak)


if __name__ == "__main__":
    main()
