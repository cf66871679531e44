"""The finish that every sound gets: soft highs, its family's loudness, safe peaks, and clean ends or a closed loop."""

import functools
import zlib
from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np
from scipy import ndimage

from . import dsp

CEILING = dsp.gain(-3)  # leaves room for what the encoder adds
SILENCE = dsp.gain(-46)


def loudness(sound, window):
    """Decibels of the loudest `window` seconds, leaving out the bass that a tablet cannot play."""
    power = np.atleast_2d(dsp.highpass(sound, 150) ** 2).mean(axis=0)
    return 10 * np.log10(ndimage.uniform_filter1d(power, dsp.samples(window), mode="constant").max())


@dataclass(frozen=True)
class Family:
    """Sounds that are equally loud. Call it with a recipe and the recipe's arguments to make one of them."""

    name: str
    level: float
    window: float = 0.1
    echo: float = 0

    def __call__(self, recipe, *arguments, loop=None):
        return Sound(self, functools.partial(recipe, *arguments), loop)

    def looping(self, recipe, seconds):
        """A loop whose recipe is told how long to be."""
        return self(recipe, seconds, loop=seconds)


music = Family("music", -25, window=3)
backing = Family("backing", -28, window=3)
reward = Family("reward", -17)
voice = Family("voice", -18, echo=0.05)
effect = Family("effect", -20, echo=0.12)
detail = Family("detail", -24, echo=0.1)  # small things, and things heard many times over
chained = Family("chained", -23)  # played again as soon as it ends, where an echo would leave a gap
running = Family("running", -23, window=0.5, echo=0.08)  # machines and pouring
ambience = Family("ambience", -27, window=0.5, echo=0.08)


@dataclass(frozen=True)
class Sound:
    """One file. With `loop`, it is that many seconds long, and whatever rings on is heard at its start."""

    family: Family
    recipe: Callable
    loop: Optional[float]

    def render(self, seed):
        dsp.rng.seed(zlib.crc32(seed.encode()))
        sound = self.recipe()
        if self.family.echo:
            sound = dsp.room(sound, self.family.echo)
        sound = dsp.lowpass(dsp.highpass(sound, 45), 7500, order=4)
        sound = _folded(sound, self.loop) if self.loop else _trimmed(sound)
        for _ in range(3):  # limiting takes a little loudness away again
            sound = _limited(sound * dsp.gain(self.family.level - loudness(sound, self.family.window)))
        return sound


def _folded(sound, seconds):
    length = dsp.samples(seconds)
    laps = [sound[..., start:start + length] for start in range(0, sound.shape[-1], length)]
    return dsp.mix(np.zeros((*sound.shape[:-1], length)), *laps)


def _trimmed(sound):
    last = np.flatnonzero(np.abs(dsp.full(sound)) > SILENCE)[-1]
    return np.pad(dsp.faded(sound[:last], 0.001, 0.015), dsp.samples(0.004))


def _limited(sound):
    """Turns the sound down for a few milliseconds around each peak that would pass the ceiling."""
    width = dsp.samples(0.004) | 1
    allowed = CEILING / np.maximum(np.atleast_2d(np.abs(sound)).max(axis=0), CEILING)
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, width, mode="wrap"), width, mode="wrap")
