"""Effects and machine loops. Everything pitched is in C major, so that it sits in the music."""

import math
import random

from synth import RATE, TAU, Track, bell, glide, hiss, marimba, piano


def click():
    return Track(0.1).add(0, glide(520, 880, 0.06, 45)).add(0, hiss(0.015, 1500, 5000, 200), 0.4)


def cash():
    track = Track(0.55).add(0, hiss(0.06, 2000, 7000, 55), 0.7)
    return track.add(0, bell("G5", 0.14), 0.7).add(0.07, bell("E6", 0.45)).add(0.07, bell("C6", 0.45), 0.4).room(0.12)


def get_item():
    return Track(0.13).add(0, glide(330, 990, 0.09, 24))


def car_get_food():
    track = Track(0.5)
    for at, seconds in ((0, 0.12), (0.15, 0.26)):
        track.add(at, piano("E4", seconds)).add(at, piano("G4", seconds)).add(at, piano("C5", seconds), 0.5)
    return track.room(0.1)


def trash():
    track = Track(0.32).add(0, hiss(0.14, 500, 3000, 10, 0.05), 1.2)
    return track.add(0.08, glide(320, 110, 0.18, 16)).add(0.17, glide(260, 150, 0.08, 35), 0.35)


def get_reward():
    return Track(1.15).run(0, 0.07, bell, "C5 E5 G5 C6 E6").run(0.38, 0.05, bell, "G6 C7", 0.35).room(0.25)


def build_unlock():
    track = Track(1.2).add(0, glide(160, 640, 0.13, 12), 1.2).add(0.05, hiss(0.4, 2500, 7000, 9, 0.03), 0.5)
    track.run(0.08, 0.075, marimba, "G4 C5 E5", 0.8)
    return track.run(0.33, 0.012, bell, "C5 E5 G5 C6", 0.5).room(0.25)


def build_upgrade():
    track = Track(1.3).run(0, 0.055, marimba, "C5 D5 E5 G5 A5", 0.7)
    return track.run(0.3, 0.01, bell, "F5 A5 C6", 0.35).run(0.47, 0.012, bell, "G5 C6 E6", 0.5).room(0.25)


def cost_money():
    return Track(0.11).add(0, bell("C6", 0.09)).add(0, hiss(0.04, 1800, 6000, 70), 1.2)


def machine(seconds, hum, low, high, level):
    """A steady bed of hum and air. The hum fits the loop in whole cycles."""
    track = Track(seconds, loop=True)
    times = (i / RATE for i in range(len(track.samples)))
    track.add(0, [math.sin(TAU * hum * t) + 0.4 * math.sin(TAU * 2 * hum * t + math.sin(TAU * t)) for t in times], level)
    for i in range(seconds * 2):
        track.add(i / 2, hiss(1.5, low, high, 0, 0.5, seed=i), 0.4)
    return track


def pizza_produce():
    track, dice = machine(4, 98, 150, 700, 0.03), random.Random(2)
    for i in range(70):
        track.add(dice.uniform(0, 4), hiss(0.025, 1500, 5000, 150, 0.001, seed=i), dice.uniform(0.1, 0.45))
    return track


def fruit_juice_produce():
    track, dice = machine(4, 131, 300, 900, 0.04), random.Random(3)
    for i in range(30):
        start = dice.uniform(280, 620)
        track.add((i + dice.random()) * 4 / 30, glide(start, start * 1.9, 0.07, 35), dice.uniform(0.08, 0.24))
    return track
