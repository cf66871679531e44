"""Music notation, played by FluidSynth.

A line of music is a row of words, with "|" between its bars. "E5" is an eighth note, "E5:3" lasts three eighths,
"C4+E4" sounds two notes together and "-" rests. A "!" after a note accents it and a "?" softens it.

An accompaniment is written in the same way, but with the steps 1, 3, 5 and 8 of whatever chord holds at that moment
in place of note names ("5," is the fifth below), and is repeated for as long as there are chords. So is a drum
pattern, with the words of DRUMS.
"""

import itertools
import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from . import dsp
from .mastering import loudness

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RING_OUT = 2.5  # seconds left for the last notes to die away

# General MIDI numbers
INSTRUMENTS = {"celesta": 8, "music box": 10, "vibraphone": 11, "marimba": 12,
               "xylophone": 13, "guitar": 24, "jazz guitar": 26, "bass": 32, "pizzicato": 45, "harp": 46,
               "horn": 60, "bassoon": 70, "clarinet": 71, "flute": 73, "kalimba": 108,
               "steel drum": 114, "drums": 0}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "bongo": 60, "lowbongo": 61, "slap": 62,
         "conga": 63, "tumba": 64, "shaker": 70, "block": 76, "lowblock": 77}
VELOCITIES = {"?": 56, "": 76, "!": 92}
WORD = re.compile(r"([^:!?]+)([!?]?)(?::([\d.]+))?")


def key_of(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def pitch_of(name):
    return 440 * dsp.semitones(key_of(name) - key_of("A4"))


@dataclass(frozen=True)
class Part:
    """One player. Parts are brought to the same loudness before `level` (dB) sets their place in the mix."""

    instrument: str
    line: str
    level: float = 0
    pan: float = 0  # -1 is left, 1 is right
    hold: float = 0.9  # how much of its written length a note is held
    lowest: str = "G3"  # an accompaniment's roots lie in the octave above this note
    strum: float = 0  # seconds between the notes of a chord


@dataclass(frozen=True)
class Piece:
    """A tempo and a row of chords ("C | Am | Dm G": two in a bar share it) that parts are played over."""

    tempo: float  # quarter notes a minute
    chords: str = "C"
    bar: int = 8  # eighths

    @property
    def eighth(self):
        return 30 / self.tempo

    @property
    def seconds(self):
        return len(self.chords.split("|")) * self.bar * self.eighth

    def play(self, *parts):
        """The parts together, in stereo."""
        return dsp.mix(*(self._play_part(part) for part in parts))

    def _play_part(self, part):
        sound = _synthesize(_midi_file(part, self._notes(part)))
        sides = np.sqrt([[1 - part.pan], [1 + part.pan]])
        return sound * sides * dsp.gain(part.level - loudness(sound, window=2))

    def _notes(self, part):
        """(start, end, key, velocity) of every note, played a little unevenly as a person would."""
        bars = part.line.split("|")
        for number, bar in zip(range(len(self.chords.split("|"))), itertools.cycle(bars)):
            position = 0
            for word in bar.split():
                names, accent, length = WORD.fullmatch(word).groups()
                length = float(length or 1)
                start = (number * self.bar + position) * self.eighth + dsp.rng.uniform(0, 0.006)
                for index, name in enumerate([] if names == "-" else names.split("+")):
                    key = self._key(name, part, self._chord(number, position))
                    velocity = VELOCITIES[accent] + dsp.rng.randint(-4, 5)
                    yield start + index * part.strum, start + length * self.eighth * part.hold, key, velocity
                position += length
            if position != self.bar and "|" in self.chords:
                raise ValueError(f"The bar '{bar.strip()}' has {position:g} eighths instead of {self.bar}")

    def _chord(self, number, position):
        chords = self.chords.split("|")[number].split()
        return chords[int(position * len(chords) / self.bar) % len(chords)]

    @staticmethod
    def _key(name, part, chord):
        if name in DRUMS:
            return DRUMS[name]
        steps = {"5,": -5, "1": 0, "3": 3 if chord.endswith("m") else 4, "5": 7, "8": 12}
        if name not in steps:
            return key_of(name)
        lowest = key_of(part.lowest)
        return lowest + (key_of(chord.rstrip("m") + "4") - lowest) % 12 + steps[name]


def jingle(seconds, tempo, *parts):
    """A few notes without bar lines, in mono and at full strength, to stand alone or mix with an effect."""
    sound = Piece(tempo).play(*parts).mean(axis=0)[:dsp.samples(seconds)]
    return dsp.full(dsp.faded(sound, 0.001, seconds / 4))


def _midi_file(part, notes):
    channel = 9 if part.instrument == "drums" else 0
    reverb_send = 91
    events = [(0, (0xC0 | channel, INSTRUMENTS[part.instrument])), (0, (0xB0 | channel, reverb_send, 45))]
    for start, end, key, velocity in notes:
        events += [(start, (0x90 | channel, key, velocity)), (end, (0x80 | channel, key, 0))]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_OUT, (0xFF, 0x2F, 0)))

    track, now = b"", 0
    for seconds, message in events:
        wait = round(seconds * 1000) - now  # 500 ticks to a quarter at the default tempo: a tick is a millisecond
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
        now += wait
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _synthesize(midi):
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "part.mid"), Path(folder, "part.raw")
        score.write_bytes(midi)
        settings = ["synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.chorus.active=0",
                    "synth.reverb.room-size=0.45", "synth.reverb.damp=0.5", "synth.reverb.level=0.6"]
        subprocess.run(["fluidsynth", "-niq", f"-r{dsp.RATE}", "-Traw", "-Ofloat", f"-F{sound}",
                        *(f"-o{setting}" for setting in settings), SOUND_FONT, score],
                       check=True, capture_output=True)
        return np.fromfile(sound, np.float32).reshape(-1, 2).T.astype(float)
