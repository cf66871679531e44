#!/usr/bin/python3
"""Measures the built sound files as the game will hear them, after decoding. Usage: test_sounds.py OUT"""

import collections
import io
import subprocess
import sys
import unittest
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from scipy import signal

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
import sounds as builder
from audio import score
from audio.dsp import RATE, samples
from audio.mastering import loudness, voice

SOUNDS = {name: sound for source in builder.SOURCES for name, sound in builder.sounds_of(source).items()}
LOOPS = [name for name, sound in SOUNDS.items() if sound.loop]
VOICES = [name for name, sound in SOUNDS.items() if sound.family is voice]


def decode(file):
    """A row of samples for each channel."""
    data = subprocess.run(["oggdec", "--quiet", "--output", "-", file], capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(data)) as sound:
        assert sound.getframerate() == RATE, file
        return np.frombuffer(sound.readframes(len(data)), "<i2").reshape(-1, sound.getnchannels()).T / np.float32(32768)


def decibels(value):
    return 20 * np.log10(value + 1e-9)


def likeness(first, second):
    """1 for the same sound, whatever its volume or delay."""
    match = signal.fftconvolve(first, second[::-1])
    return np.abs(match).max() / np.linalg.norm(first) / np.linalg.norm(second)


class SoundFiles(unittest.TestCase):
    folder = None

    @classmethod
    def setUpClass(cls):
        with ThreadPoolExecutor(4) as pool:
            cls.decoded = dict(zip(SOUNDS, pool.map(decode, (cls.folder / f"{name}.ogg" for name in SOUNDS))))

    def assert_all(self, names, measure, low=-np.inf, high=np.inf):
        values = {name: float(measure(self.decoded[name])) for name in names}
        self.assertEqual({name: round(value, 3) for name, value in values.items() if not low <= value <= high}, {})

    def test_all_sound_fits_in_20_megabytes(self):
        self.assertLess(sum(file.stat().st_size for file in self.folder.rglob("*.ogg")), 20e6)

    def test_nothing_is_silent_and_nothing_clips(self):
        self.assert_all(SOUNDS, lambda sound: decibels(np.abs(sound).max()), -24, -1)

    def test_a_family_is_evenly_loud(self):
        families = collections.defaultdict(list)
        for name, sound in SOUNDS.items():
            families[sound.family].append(name)
        for family, names in families.items():
            with self.subTest(family.name):
                self.assert_all(names, lambda sound: loudness(sound, family.window) - family.level, -1, 1)

    def test_no_harsh_highs(self):
        def share_above_6_khz(sound):
            frequencies, power = signal.periodogram(sound[0], RATE)
            return power[frequencies > 6000].sum() / power.sum()

        self.assert_all(SOUNDS, share_above_6_khz, high=0.08)

    def test_no_bare_tones(self):
        def share_of_the_strongest_peak(sound):
            frequencies, power = signal.welch(sound[0], RATE, nperseg=4096)
            strongest = power.argmax()
            return power[max(strongest - 2, 0):strongest + 3].sum() / power.sum()

        music = {name for name, sound in SOUNDS.items() if sound.family.name in ("music", "backing")}
        self.assert_all(set(SOUNDS) - music, share_of_the_strongest_peak, high=0.95)

    def test_no_click_at_either_end(self):
        self.assert_all(set(SOUNDS) - set(LOOPS), lambda sound: decibels(np.abs(sound[:, [0, -1]]).max()), high=-46)

    def test_loops_have_no_step_at_the_seam(self):
        def step_against_its_neighbours(sound):
            steps = np.abs(np.diff(np.roll(sound, 200, axis=1)[:, :400]))
            return steps[:, 199].max() / np.delete(steps, 199, axis=1).max()

        self.assert_all(LOOPS, step_against_its_neighbours, high=1.2)

    def test_loops_have_no_gap_at_the_seam(self):
        def seam_against_quietest_moment(sound):
            window = samples(0.05)
            centred = np.roll(sound[0], window // 2)
            levels = centred[:len(centred) // window * window].reshape(-1, window).std(axis=1)
            return decibels(levels[0] / levels[1:].min())

        self.assert_all(LOOPS, seam_against_quietest_moment, low=-3)

    def test_the_radio_stays_in_step_with_the_music_and_does_not_clip_it(self):
        music, radio = self.decoded["bg_music"], self.decoded["radio_rythm"]
        self.assertEqual(music.shape, radio.shape)
        self.assertLess(decibels(np.abs(music + radio).max()), -1)

    def test_no_two_sounds_are_alike(self):
        self.assertEqual(len({hash(sound.tobytes()) for sound in self.decoded.values()}), len(SOUNDS))
        by_length = sorted(SOUNDS, key=lambda name: self.decoded[name].shape[1])
        starts = {name: self.decoded[name][0, :2 * RATE] for name in SOUNDS}
        neighbours = [(first, second) for index, first in enumerate(by_length) for second in by_length[index + 1:][:3]]
        self.assertEqual([pair for pair in neighbours if likeness(*map(starts.get, pair)) > 0.95], [])

    def test_a_voice_lasts_the_frames_in_its_name(self):
        for name in VOICES:
            frames = [int(word) for word in name.split("_") if word.isdigit() and int(word) > 10]
            if frames:
                self.assert_all([name], lambda sound: sound.shape[1] / RATE - frames[0] / 30, -0.05, 0.2)


class Notation(unittest.TestCase):
    def test_a_bar_of_the_wrong_length_is_refused(self):
        with self.assertRaisesRegex(ValueError, "7 eighths"):
            score.Piece(100, "C | G").play(score.Part("marimba", "C5:8 | G4:4 B4:3"))


if __name__ == "__main__":
    SoundFiles.folder = Path(sys.argv.pop(1)) / "sfx"
    unittest.main()
