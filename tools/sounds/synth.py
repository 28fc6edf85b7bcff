"""Instruments and mixing for the game's sounds. A sound is a list of mono samples between -1 and 1."""

import functools
import math
import random
import struct
import wave

RATE = 32000
HEADROOM = 10 ** (-1 / 20)  # the highest peak written: 1 dB below full scale
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as A4, C#5 or Bb3."""
    semitone = SEMITONES[note[0]] + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def shaped(wave_at, seconds, attack=0.003, release=0.03):
    """Samples a function of time, faded in and out so that it cannot click. The fades are S-shaped: a straight
    ramp bends sharply where it meets the full level, and on a low tone that bend is heard as a tick."""

    def level(t):
        x = min(1, t / attack, (seconds - t) / release)
        return x * x * (3 - 2 * x)

    times = (i / RATE for i in range(int(seconds * RATE)))
    return [wave_at(t) * level(t) for t in times]


def struck(note, seconds, partials, attack=0.002):
    """A tone of decaying partials, each (frequency ratio, level, decay per second)."""
    base = pitch(note)
    heard = [(TAU * base * ratio, level, decay) for ratio, level, decay in partials if base * ratio < RATE * 0.4]
    return shaped(lambda t: sum(a * math.exp(-d * t) * math.sin(w * t) for w, a, d in heard), seconds, attack, 0.06)


@functools.cache
def marimba(note, seconds=0.7):
    return struck(note, seconds, [(1, 1, 6), (2, 0.08, 10), (4, 0.25, 26), (9.2, 0.04, 70)])


@functools.cache
def bell(note, seconds=0.9):
    return struck(note, seconds, [(1, 1, 5.5), (2, 0.22, 9), (3, 0.07, 14), (5.4, 0.04, 30)])


@functools.cache
def bass(note, seconds):
    # Phone speakers give nothing of the fundamental, so the overtones carry the line.
    return struck(note, seconds, [(1, 1, 2.5), (2, 0.55, 4.5), (3, 0.25, 7), (4, 0.1, 11)], 0.008)


@functools.cache
def piano(note, seconds):
    w = TAU * pitch(note)
    return shaped(lambda t: math.exp(-2.4 * t) * math.sin(w * t + (0.25 + 1.1 * math.exp(-7 * t)) * math.sin(w * t)),
                  seconds, 0.005, 0.09)


@functools.cache
def flute(note, seconds):
    w = TAU * pitch(note)

    def at(t):
        phase = w * (t + 0.00013 * min(1, t / 0.4) * math.sin(TAU * 5.2 * t))
        return (math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.06 * math.sin(3 * phase)) * math.exp(-0.7 * t)

    return shaped(at, seconds, 0.035, 0.08)


def glide(start, end, seconds, decay):
    """A sine that slides between two frequencies: pops, thumps and bubbles."""
    k = math.log(end / start) / seconds
    return shaped(lambda t: math.exp(-decay * t) * math.sin(TAU * start * math.expm1(k * t) / k),
                  seconds, 0.002, seconds / 3)


def lowpass(samples, cutoff):
    k, level, out = 1 - math.exp(-TAU * cutoff / RATE), 0, []
    for sample in samples:
        level += k * (sample - level)
        out.append(level)
    return out


def hiss(seconds, low, high, decay, attack=0.003, seed=1):
    """Noise between two frequencies."""
    dice = random.Random(seed)
    noise = lowpass(lowpass([dice.uniform(-1, 1) for _ in range(int(seconds * RATE))], high), high)
    band = [a - b for a, b in zip(noise, lowpass(noise, low))]
    envelope = shaped(lambda t: math.exp(-decay * t), seconds, attack, seconds / 3)
    return [a * b for a, b in zip(band, envelope)]


def biquad(samples, b0, b1, b2, a1, a2):
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def heard(samples):
    """Weights a sound as ears hear it: a lift above 1.7 kHz and nothing of the deep rumble below 40 Hz."""
    k, q = math.tan(math.pi * 1681.97 / RATE), 0.70718
    lift, norm = 10 ** (4 / 20), 1 + k / q + k * k
    shelf = ((lift + lift ** 0.49967 * k / q + k * k) / norm, 2 * (k * k - lift) / norm,
             (lift - lift ** 0.49967 * k / q + k * k) / norm, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm)
    k, q = math.tan(math.pi * 38.135 / RATE), 0.50033
    norm = 1 + k / q + k * k
    return biquad(biquad(samples, *shelf), 1, -2, 1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm)


def loudness(samples, loop):
    """How loud a sound seems, in dB: the mean power of its loudest tenth of a second, weighted as ears hear.
    The effects are mixed by it rather than by their peaks, so that a short tick and a long chime land alike."""
    window = RATE // 10
    lead_in = samples[-RATE:] if loop else [0.0] * RATE
    power = [x * x for x in heard(lead_in + samples + (samples[:window] if loop else [0.0] * window))[RATE:]]
    total = sum(power[:window])
    loudest = total
    for i in range(window, len(power)):
        total += power[i] - power[i - window]
        loudest = max(loudest, total)
    return 10 * math.log10(loudest / window) - 0.691


class Track:
    """A mix of fixed length. In a loop, whatever rings past the end comes back in at the start."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * round(seconds * RATE)
        self.loop = loop

    def add(self, at, sound, level=1.0):
        start, mix, size = round(at * RATE), self.samples, len(self.samples)
        for i, sample in enumerate(sound if self.loop else sound[:size - start], start):
            mix[i % size] += sample * level
        return self

    def run(self, at, step, instrument, notes, level=1.0):
        for i, note in enumerate(notes.split()):
            self.add(at + i * step, instrument(note), level)
        return self

    def room(self, level):
        """Adds a small, soft room."""
        lead_in = self.samples[-2 * RATE:] if self.loop else []
        source = lowpass(lead_in + self.samples, 3000)
        wet = [0.0] * len(source)
        for delay in (953, 1187, 1321, 1499):
            line = [0.0] * delay + source
            for i in range(len(source)):
                line[i + delay] += 0.76 * line[i]
                wet[i] += line[i] / 4
        for delay in (163, 59):
            line = [0.0] * delay + wet
            for i in range(len(wet)):
                line[i + delay] += 0.6 * line[i]
                wet[i] = line[i] - 0.6 * line[i + delay]
        return self.add(0, wet[len(lead_in):], level)

    def save(self, path, level):
        """Writes 16-bit WAV at the given loudness, and fails rather than write a sound that would click or clip."""
        samples, fade = list(self.samples), RATE // 40
        if not self.loop:
            samples[-fade:] = [sample * (fade - 1 - i) / fade for i, sample in enumerate(samples[-fade:])]
        gain = 10 ** ((level - loudness(samples, self.loop)) / 20)
        peak = max(map(abs, samples)) * gain
        if peak > HEADROOM:
            raise ValueError(f"{path.name} peaks at {peak:.3f}, too close to clipping")
        seam = abs(samples[0] - samples[-1]) * gain
        around = samples[-64:], samples[:64]
        usual = max(abs(a - b) for side in around for a, b in zip(side, side[1:])) * gain
        if seam > max(usual * 1.5, 0.001):
            raise ValueError(f"{path.name} jumps by {seam:.4f} between its end and its start")
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain * 32767) for s in samples)))
        print(f"{path.name:24}{len(samples) / RATE:6.2f} s  loudness {level:5.1f}  peak {peak:.2f}  seam {seam:.4f}")
