"""Wordless babble: the harmonics of a pitched source and a little breath, shaped by a moving mouth.

An utterance is a row of words such as "yaai:3/0,7,5": the sounds (letters of PHONES), their share of the whole
length, and the melody in semitones from the speaker's own pitch. "-:2" is a pause.
"""

import re
from dataclasses import dataclass
from typing import NamedTuple

import numpy as np
from scipy import ndimage

from . import dsp

FRAME_RATE = 500  # how often the mouth is moved
TOP_HARMONIC = 6500
WORD = re.compile(r"([a-zA-Z-]+)(?::([\d.]+))?(?:/([-\d.,]+))?")


class Phone(NamedTuple):
    formants: tuple  # the mouth's first three resonances, for a grown-up
    voicing: float = 1
    breath: float = 0
    closed: float = 0  # 1 with the lips shut, when only a dull hum comes out
    length: float = 1


PHONES = {
    "a": Phone((780, 1280, 2600)),
    "e": Phone((540, 1850, 2550)),
    "i": Phone((320, 2250, 2950), 0.8),
    "o": Phone((500, 880, 2500)),
    "u": Phone((340, 820, 2350), 0.8),
    "y": Phone((280, 2200, 3000), 0.5, length=0.5),
    "w": Phone((300, 650, 2250), 0.45, length=0.5),
    "l": Phone((360, 1250, 2800), 0.5, closed=0.3, length=0.4),
    "r": Phone((420, 1150, 1600), 0.55, length=0.5),
    "m": Phone((270, 1050, 2300), 0.45, closed=0.8, length=0.55),
    "n": Phone((280, 1600, 2600), 0.45, closed=0.7, length=0.45),
    "M": Phone((280, 1100, 2300), 0.8, closed=0.7),  # a held hum
    "H": Phone((280, 1100, 2300), 0.04, 0.12, closed=0.5, length=0.5),  # a breath through the nose
    "b": Phone((220, 800, 2200), 0.08, closed=1, length=0.4),
    "d": Phone((230, 1750, 2700), 0.08, 0.02, closed=0.8, length=0.4),
    "p": Phone((350, 900, 2200), 0, 0.07, length=0.45),
    "t": Phone((350, 1900, 2900), 0, 0.09, length=0.45),
    "h": Phone((650, 1550, 2600), 0.03, 0.22, length=0.55),
    "-": Phone((500, 1400, 2500), 0),
}


@dataclass(frozen=True)
class Speaker:
    """A throat, and the habits of the one who uses it."""

    pitch: float
    mouth: float  # multiplies the formants: a small animal has high ones
    syllables: str  # what its babble is made of
    pace: float  # syllables a second
    melody: float = 1  # multiplies every interval
    mellow: float = 1  # how fast the harmonics fall away: 0.7 is brassy, 1.5 is soft
    breath: float = 0.04
    growl: float = 0  # depth of a flutter in the throat, from a purr to a grunt
    growl_speed: float = 30
    vibrato: float = 0.15  # semitones
    nasal: float = 0

    def say(self, utterance, seconds):
        *formants, voicing, breath, closed, melody = _articulate(utterance, seconds)
        waver = self.vibrato * dsp.wobble(seconds, dsp.around(6.5)) + 0.18 * dsp.wander(seconds, 45)
        pitch = self.pitch * dsp.semitones(self.melody * dsp.curve(seconds, melody) + waver)

        def mouth(frequencies, frames=slice(None)):
            return self._response(frequencies, [each[frames] for each in formants], closed[frames])

        def whisper(frequencies, count):
            frames = np.linspace(0, len(closed) - 1, count).astype(int)
            gains = np.abs(mouth(frequencies, frames)) * frequencies / (frequencies + 500) ** 1.7
            return gains / np.linalg.norm(gains, axis=0)

        effort = voicing * dsp.gain(0.3 * melody)  # higher notes are louder
        voiced = dsp.pulsing(self._harmonics(pitch, mouth, len(closed)), self.growl_speed, self.growl)
        air = 2 * dsp.coloured_noise(seconds, whisper) * dsp.curve(seconds, breath + self.breath * voicing)
        return dsp.faded(dsp.uneven(voiced, 30, 0.08) * dsp.curve(seconds, effort) + air, 0.015, 0.06)

    def _harmonics(self, pitch, mouth, frames):
        numbers = np.arange(1, int(TOP_HARMONIC / pitch.min()) + 1)[:, None]
        frequencies = numbers * pitch[np.linspace(0, len(pitch) - 1, frames).astype(int)]
        weights = mouth(frequencies) / numbers**self.mellow * np.clip((TOP_HARMONIC - frequencies) / 1500, 0, 1)
        weights /= np.linalg.norm(weights, axis=0)
        turn = np.exp(2j * np.pi * np.cumsum(pitch) / dsp.RATE)
        total = 0
        for weight in weights[::-1]:  # Horner's rule: the nth harmonic is the nth power of the first
            total = (total + dsp.curve(dsp.duration(pitch), weight)) * turn
        return total.imag

    def _response(self, frequencies, formants, closed):
        """The complex gain of the mouth. High voices get wide formants, or their sparse harmonics would miss them."""
        response = 1 / (1 + 1j * closed * frequencies / 500)
        for index, formant in enumerate([*formants, 3600, 4600]):
            centre, width = formant * self.mouth, 70 + 45 * index + 0.22 * self.pitch
            response = response * centre**2 / (centre**2 - frequencies**2 + 1j * frequencies * width)
        nose = 1 + 4 * self.nasal * np.exp(-(((frequencies - 1500 * self.mouth) / 450) ** 2))
        return response * nose


def _articulate(utterance, seconds):
    """Rows of the three formants, voicing, breath, closure and melody, with a column for each frame."""
    words = [WORD.fullmatch(word).groups() for word in utterance.split()]
    shares = np.array([dsp.around(float(share or 1), 0.08) for _, share, _ in words])
    columns, notes = [], [0]
    for (letters, _, melody), frames in zip(words, shares / shares.sum() * seconds * FRAME_RATE):
        notes = [float(note) for note in melody.split(",")] if melody else notes[-1:]
        phones = [PHONES[letter] for letter in letters]
        ends = np.cumsum([phone.length for phone in phones])
        for progress in np.linspace(0, 1, round(frames)):
            phone = phones[np.searchsorted(ends, progress * ends[-1])]
            note = np.interp(progress, np.linspace(0, 1, len(notes)), notes)
            columns.append((*phone.formants, phone.voicing * (1 - 0.3 * progress**2), phone.breath, phone.closed, note))
    glides = (0.02, 0.022, 0.022, 0.008, 0.006, 0.007, 0.016)  # seconds that each row takes to follow
    return [ndimage.gaussian_filter1d(row, glide * FRAME_RATE) for row, glide in zip(np.transpose(columns), glides)]
