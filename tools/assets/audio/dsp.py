"""Signals and what can be done to them.

A signal is a numpy array with time along its last axis. Times are in seconds and frequencies in Hz. Generators and
noise filters give signals of about the same strength, so the factors in a recipe read as a balance.
"""

import numpy as np
from scipy import signal

RATE = 44100
BED_OVERLAP = 0.25

# Seeded anew for each sound, so a recipe may draw from it freely and still give the same result every time.
rng = np.random.RandomState()


def samples(seconds):
    return round(seconds * RATE)


def duration(sound):
    return sound.shape[-1] / RATE


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def semitones(steps):
    return 2 ** (steps / 12)


def around(value, spread=0.15):
    return value * rng.uniform(1 - spread, 1 + spread)


def between(low, high):
    """A random value for which every octave is as likely as any other."""
    return low * (high / low) ** rng.uniform()


def full(sound):
    return sound / np.abs(sound).max()


# Curves


def curve(seconds, values):
    """A line through evenly spaced values; a single number gives a level line."""
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def wander(seconds, speed):
    """A random curve between -1 and 1 that turns about `speed` times a second."""
    return curve(seconds, rng.uniform(-1, 1, int(seconds * speed) + 2))


def wobble(seconds, speed):
    """A sine wave; like every frequency here, `speed` may be several values to glide through."""
    return np.sin(2 * np.pi * np.cumsum(curve(seconds, speed)) / RATE)


# Sources


def tone(seconds, pitch, harmonics=(1,)):
    pitch = curve(seconds, pitch)
    return full(sum(weight * wobble(seconds, pitch * number) for number, weight in enumerate(harmonics, 1)))


def hiss(seconds, low, high):
    """Noise between two frequencies."""
    return _steady(bandpass(rng.standard_normal(samples(seconds)), low, high))


def wind(seconds, centre, octaves=0.6):
    """Noise in a band whose centre glides."""
    def band(frequencies, frames):
        centres = curve(seconds, centre)[np.linspace(0, samples(seconds) - 1, frames).astype(int)]
        return np.exp(-0.5 * (np.log2((frequencies + 1) / centres) / octaves) ** 2)

    return coloured_noise(seconds, band)


def coloured_noise(seconds, spectrum):
    """Noise whose colour changes: spectrum(frequencies as a column, frames) gives the gains for each frame."""
    frequencies, _, cells = signal.stft(rng.standard_normal(samples(seconds)), RATE, nperseg=512)
    _, noise = signal.istft(cells * spectrum(frequencies[:, None], cells.shape[1]), RATE)
    return _steady(noise[:samples(seconds)])


def _steady(noise):
    return 0.35 * noise / noise.std()


# Filters


def lowpass(sound, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "highpass", fs=RATE, output="sos"), sound)


def bandpass(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound)


def resonate(sound, *frequencies, sharpness=8):
    """The sound heard through a body that rings at these frequencies."""
    return full(sum(signal.lfilter(*signal.iirpeak(each, sharpness, RATE), sound) for each in frequencies))


def room(sound, wet=0.12, seconds=0.35):
    """The sound with the echo of a small furnished room."""
    echo = at(0.011, struck(hiss(seconds, 250, 4500)))
    return mix(sound, wet * signal.fftconvolve(sound, echo / np.linalg.norm(echo)))


# Envelopes


def shaped(sound, *levels):
    return sound * curve(duration(sound), levels)


def faded(sound, rise, fall):
    time = clock(duration(sound))
    edges = np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)
    return sound * np.sin(edges * np.pi / 2) ** 2


def swell(sound, peak=0.5):
    """Rises from silence until the fraction `peak` of its length, then falls back."""
    return faded(sound, duration(sound) * peak, duration(sound) * (1 - peak))


def struck(sound, rise=0.001):
    """Starts at once and dies away over its length."""
    seconds = duration(sound)
    return faded(sound * np.exp(-5.5 * clock(seconds) / seconds), rise, seconds / 5)


def pulsing(sound, speed, depth=1):
    return sound * (1 - depth * (0.5 + 0.5 * wobble(duration(sound), speed)))


def uneven(sound, speed, depth=0.5):
    return sound * (1 + depth * wander(duration(sound), speed))


def bed(sound):
    """Fades a noisy sound, made BED_OVERLAP longer than its loop, so that its end and start add up evenly."""
    time = clock(duration(sound))
    return sound * np.sqrt(np.minimum(np.minimum(time, time[::-1]) / BED_OVERLAP, 1))


# Time


def at(seconds, sound):
    return np.concatenate([np.zeros(samples(seconds)), sound])


def mix(*sounds):
    return arrange((0, sound) for sound in sounds)


def arrange(events):
    """Adds up (start, sound) pairs."""
    events = [(samples(start), sound) for start, sound in events]
    length = max(start + sound.shape[-1] for start, sound in events)
    total = np.zeros((*events[0][1].shape[:-1], length))
    for start, sound in events:
        total[..., start:start + sound.shape[-1]] += sound
    return total


def series(count, gap, make, fall=1):
    """make() every `gap` seconds, each time `fall` times as strong as before."""
    return arrange((index * gap, make() * fall**index) for index in range(count))


def bounces(make, gap, count=4, keep=0.55):
    """A dropped thing settling: each bounce is sooner and softer."""
    return arrange((gap * (1 - keep**index) / (1 - keep), make() * keep**index) for index in range(count))


def scatter(seconds, per_second, make):
    """make() at irregular moments without long gaps, most of them soft and a few strong."""
    count = max(1, round(seconds * per_second))
    starts = (np.arange(count) + rng.uniform(0, 1, count)) * seconds / count
    return arrange((start, make() * between(0.2, 1)) for start in starts)
