"""The background tune: 32 lightly swung bars in the form A A B A."""

import random

from synth import Track, bass, bell, flute, glide, hiss, marimba, piano

BEAT = 60 / 112
SWING = 0.58

# Root and fifth for the bass, then the piano's voicing.
CHORDS = {
    "C": "C3 G2 E4 G4 A4 C4", "Am": "A2 E2 E4 G4 A3 C4", "Dm": "D3 A2 F4 A4 D4 C4", "G7": "G2 D3 F4 G4 B3 D4",
    "Em": "E2 B2 E4 G4 B3 D4", "A7": "A2 E2 E4 G4 A3 C#4", "F": "F2 C3 E4 F4 A3 C4", "Fm": "F2 C3 D4 F4 Ab3 C4",
    "C7": "C3 G2 E4 G4 Bb3 C4", "D7": "D3 A2 F#4 A4 D4 C4",
}

# A bar is the chord of each half and eight quavers: "-" holds a note, "." is a rest.
OPENING = [
    ("C C", "E5 . G5 E5 . C5 D5 E5"), ("Am Am", "C5 - A4 - . . G4 A4"),
    ("Dm Dm", "F5 . A5 F5 . D5 E5 F5"), ("G7 G7", "D5 - B4 - . . G4 ."),
]
QUESTION = [
    ("Em Em", "G5 . G5 E5 . B4 D5 E5"), ("A7 A7", "G5 - E5 C#5 - . A4 ."),
    ("Dm Dm", "F5 . E5 D5 . A4 C5 E5"), ("G7 G7", "D5 - - . . G4 C5 D5"),
]
ANSWER = [
    ("C C7", "E5 . G5 C6 - . Bb5 G5"), ("F Fm", "A5 - F5 . Ab5 - F5 D5"),
    ("C G7", "E5 G5 . E5 D5 . B4 D5"), ("C C", "C5 - - - . . . ."),
]
BRIDGE = [
    ("F F", "A5 - - G5 F5 - E5 F5"), ("G7 G7", "G5 - - D5 - - . ."),
    ("Em Em", "G5 - - F5 E5 - D5 E5"), ("Am Am", "E5 - - C5 - - A4 C5"),
    ("Dm Dm", "D5 - F5 - A5 - - F5"), ("Em Am", "G5 - E5 - C5 - - E5"),
    ("D7 D7", "D5 - F#5 - A5 - C6 -"), ("G7 G7", "B5 - A5 G5 - - . ."),
]
MALLETS = [(marimba, 0.5)]
SECTIONS = [
    (OPENING + QUESTION, MALLETS),
    (OPENING + ANSWER, MALLETS + [(bell, 0.1)]),
    (BRIDGE, [(flute, 0.24)]),
    (OPENING + ANSWER, [(marimba, 0.42), (flute, 0.1)]),
]


def time_of(bar, quaver):
    return (bar * 4 + quaver // 2 + quaver % 2 * SWING) * BEAT


def play_tune(track, bar, quavers, voices, dice):
    for i, note in enumerate(quavers):
        if note in "-.":
            continue
        end = next((j for j in range(i + 1, 8) if quavers[j] != "-"), 8)
        held = round(time_of(0, end) - time_of(0, i) + 0.05, 2)
        accent = dice.uniform(0.92, 1) * (0.85 if i % 2 else 1)
        for instrument, level in voices:
            track.add(time_of(bar, i), instrument(note, held if instrument is flute else 0.8), level * accent)


def play_backing(track, bar, names):
    first, second = (CHORDS[name].split() for name in names)
    other = second[1] if first == second else second[0]
    for quaver, note, beats, level in ((0, first[0], 1.4, 0.36), (3, first[0], 0.4, 0.2), (4, other, 1.5, 0.33)):
        track.add(time_of(bar, quaver), bass(note, beats * BEAT), level)
    for quaver, beats in ((2, 0.7), (5, 1.2)) if bar % 2 else ((0, 1.2), (3, 0.45), (6, 0.8)):
        for i, note in enumerate(sorted((first if quaver < 4 else second)[2:], key=lambda name: name[-1])):
            track.add(time_of(bar, quaver) + i * 0.007, piano(note, beats * BEAT), 0.085)


def play_drums(track, bar):
    for quaver in range(8):
        track.add(time_of(bar, quaver), hiss(0.08, 4000, 8000, 45, 0.012, quaver), 0.2 if quaver % 2 else 0.32)
    for quaver in (0, 4):
        track.add(time_of(bar, quaver), glide(120, 50, 0.14, 20), 0.22)
    for quaver in (2, 6, 7) if bar % 4 == 3 else (2, 6):
        track.add(time_of(bar, quaver), glide(880, 760, 0.04, 90), 0.07)
        track.add(time_of(bar, quaver), hiss(0.11, 900, 4000, 32), 0.22)


def background():
    bars = [(chords, tune, voices) for section, voices in SECTIONS for chords, tune in section]
    track, dice = Track(len(bars) * 4 * BEAT, loop=True), random.Random(4)
    for bar, (chords, tune, voices) in enumerate(bars):
        play_tune(track, bar, tune.split(), voices, dice)
        if tune.endswith(". . . ."):
            for quaver, note in enumerate(("G5", "A5", "C6"), 5):
                track.add(time_of(bar, quaver), bell(note), 0.1)
    track.room(0.3)
    for bar, (chords, _, _) in enumerate(bars):
        play_backing(track, bar, chords.split())
        play_drums(track, bar)
    return track.room(0.08)
