"""Models of the things that effects are made of."""

from dataclasses import dataclass

import numpy as np

from .dsp import (RATE, around, between, clock, curve, faded, full, hiss, lowpass, mix, pulsing, resonate, rng,
                  scatter, struck, swell, tone, uneven, wander, wind, wobble)

HIGHEST_MODE = 9000


@dataclass(frozen=True)
class Material:
    """How an object rings when it is hit. Call it with the object's lowest frequency to hit one."""

    modes: dict  # frequency ratio: strength
    ring: float  # seconds that the lowest mode lasts; higher ones die sooner
    contact: float  # strength of the noise of the blow itself
    beat: float = 0  # Hz between the halves of a mode, in a round thing that is not perfectly round

    def __call__(self, pitch, ring=None):
        ring = ring or self.ring
        blow = self.contact * struck(hiss(0.014, min(pitch, 2000), min(pitch * 6, 7000)))
        modes = [around(strength, 0.25) * self._mode(around(pitch * ratio, 0.004), ring / ratio**0.6)
                 for ratio, strength in self.modes.items() if pitch * ratio < HIGHEST_MODE]
        return full(mix(blow, *modes))

    def _mode(self, frequency, seconds):
        return struck(0.7 * wobble(seconds, frequency) + 0.3 * wobble(seconds, frequency + around(self.beat, 0.5)))


wood = Material({1: 1, 1.58: 0.6, 2.57: 0.5, 3.9: 0.3, 5.4: 0.15}, ring=0.09, contact=0.7)
plastic = Material({1: 1, 1.42: 0.7, 2.2: 0.6, 3.3: 0.35}, ring=0.04, contact=1)
china = Material({1: 1, 1.71: 0.45, 2.68: 0.5, 4.1: 0.22, 4.95: 0.12}, ring=0.22, contact=0.5, beat=9)
glass = Material({1: 1, 2.32: 0.4, 4.25: 0.16, 6.6: 0.06}, ring=0.55, contact=0.25, beat=4)
steel = Material({1: 1, 2.76: 0.45, 5.4: 0.16}, ring=0.5, contact=0.3, beat=6)
pan = Material({1: 1, 1.59: 0.8, 2.14: 0.6, 2.65: 0.5, 3.5: 0.35, 4.6: 0.25, 6.2: 0.15}, 0.4, contact=0.5, beat=5)
coin = Material({1: 1, 1.73: 0.5, 2.33: 0.3, 3.9: 0.1}, ring=0.2, contact=0.25, beat=17)
bell = Material({1: 1, 2: 0.35, 2.99: 0.2, 4.16: 0.14, 5.43: 0.07}, ring=1.4, contact=0.12, beat=2.5)


def thud(pitch, seconds=0.14):
    """Something soft and heavy landing. Its overtones carry it on a small loudspeaker."""
    body = tone(seconds, (pitch * 1.5, pitch, pitch * 0.85, pitch * 0.8), (1, 0.45, 0.2))
    return full(mix(struck(body, 0.003), 0.7 * struck(hiss(seconds * 0.6, pitch, pitch * 6), 0.002)))


def puff(seconds, low, high):
    return struck(hiss(seconds, low, high), rise=seconds / 12)


def click(pitch):
    """A switch: the lever snaps over and its case answers."""
    return mix(plastic(pitch, 0.02), 0.6 * wood(pitch * 0.37, 0.05))


def bubble(pitch, rise=1.6):
    """A bubble rings higher as it nears the surface, and small ones die sooner."""
    seconds = 0.015 + 50 / pitch
    return struck(tone(seconds, (pitch, pitch * rise), (1, 0.06)), 0.002)


def bubbles(seconds, per_second, low, high):
    return full(scatter(seconds, per_second, lambda: bubble(between(low, high), around(1.6))))


def splash(seconds, low=500, high=2200):
    return mix(0.7 * uneven(puff(seconds, low, high * 2), 60, 0.8), struck(bubbles(seconds * 1.5, 90, low, high)))


def crackle(seconds, per_second, low, high, grain=0.008):
    """Many tiny snaps, each of its own colour: fat, fire, paper, crumbs."""
    def snap():
        length = around(grain, 0.5)
        return struck(wobble(length, between(low, high)) + rng.normal(0, 0.35, len(clock(length))), 0.0004)

    return full(lowpass(scatter(seconds, per_second, snap), high * 1.3))


def rustle(seconds, low=900, high=4000, crisp=1):
    """Paper or leaves; with little `crisp`, cloth."""
    return swell(mix(0.5 * uneven(hiss(seconds, low, high), 45, 0.9), crisp * crackle(seconds, 170, low, high)), 0.35)


def whoosh(seconds, *centres, peak=0.5):
    return swell(wind(seconds, centres), peak)


def rub(seconds, slips, *body, sharpness=9):
    """Sticking and slipping `slips` times a second: a creak when slow, a squeak when fast."""
    turns = np.cumsum(curve(seconds, slips) * (1 + 0.08 * wander(seconds, 70))) / RATE
    return swell(resonate(uneven(np.diff(np.floor(turns), prepend=0), 40), *body, sharpness=sharpness), 0.4)


def scrape(seconds, *centres, grit=70):
    return swell(uneven(wind(seconds, centres, 0.45), grit, 0.85), 0.35)


def squelch(seconds, *centres):
    wet = pulsing(wind(seconds, centres, 0.25), (around(55), around(28)), 0.8)
    return swell(mix(wet, 0.6 * bubbles(seconds, 60, min(centres), max(centres) * 1.4)), 0.25)


def boing(seconds, *pitches):
    """A cartoon spring."""
    shiver = 1 + 0.12 * wobble(seconds, (22, 13)) * np.exp(-2 * clock(seconds) / seconds)
    return struck(tone(seconds, curve(seconds, pitches) * shiver, (1, 0.5, 0.3, 0.14, 0.06)), 0.008)


def whistle(seconds, *pitches):
    """A slide whistle, with the player's breath in it."""
    pitch = curve(seconds, pitches) * (1 + 0.012 * wobble(seconds, 7))
    return swell(tone(seconds, pitch, (1, 0.12, 0.16)) + 0.3 * wind(seconds, pitch * 2, 0.4), 0.4)


def motor(seconds, speed, spin_up=0.2, spin_down=0.3):
    """An electric motor that runs up to `speed` turns a second and down again."""
    running = faded(np.ones_like(clock(seconds)), spin_up, spin_down)
    pitch = speed * (0.35 + 0.65 * running) * (1 + 0.015 * wander(seconds, 9))
    whine = tone(seconds, pitch, (0.6, 1, 0.7, 0.8, 0.35, 0.45, 0.2, 0.25, 0.1, 0.12))
    return (whine + 0.3 * wind(seconds, pitch * 7, 0.9)) * np.sqrt(running)


def coins(seconds, per_second, ring=0.2):
    return full(scatter(seconds, per_second, lambda: coin(between(1700, 3100), around(ring, 0.4))))


def sizzle(seconds, spits, low=1200, high=4500):
    """Hot fat: a steady fizz, and `spits` louder snaps a second."""
    return mix(0.22 * uneven(hiss(seconds, low, high), 14, 0.3), 0.5 * crackle(seconds, 420, low, high, 0.004),
               0.8 * crackle(seconds, spits, low * 0.7, high * 0.8, 0.012))
