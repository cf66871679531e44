"""The few moves that every clip is written with.

A clip starts and ends in its stance, so that any clip may follow any other. Its moves are laid over the stance in
order; times are seconds of animation, and the channels are those of rig.AT_EASE.
"""

import math
from typing import NamedTuple

from rig import SWITCHED

# The game plays animations at this speed, while a voice lasts the number in its name in thirtieths of a real second.
PLAYED_SPEED = 1000 / 1385
SYLLABLES = ["ah", "ee", "oh", "ee", "ah", "smile", "grin", "oh", "ah", "ee", "smile"]
SYLLABLE = .085
BREATH = 1.3
LAG = .07  # how long ears, hat and tail take to follow the head and body


class Event(NamedTuple):
    time: float
    name: str


def smooth(share):
    share = min(max(share, 0), 1)
    return share * share * (3 - 2 * share)


def overshoot(share):
    rest = min(max(share, 0), 1) ** 1.5 - 1
    return 1 + 2.4 * rest ** 3 + 1.4 * rest ** 2


def presence(time, start, end, ease):
    """1 from start to end; it swings up to that during the `ease` before, and settles to 0 during the one after."""
    return overshoot((time - start) / ease + 1) * smooth((end - time) / ease + 1)


def hold(start, end, ease=.18, **values):
    """Is in this pose from start to end, taking `ease` to swing into it and as long to settle back."""
    def move(time, pose):
        weight = presence(time, start, end, ease)
        for channel, value in values.items():
            if channel not in SWITCHED:
                pose[channel] += (value - pose[channel]) * weight
            elif start - ease * .7 <= time < end + ease * .7:
                pose[channel] = value
    return move


def show(start, end, **attachments):
    return hold(start, end, 1e-6, **attachments)


def add(start, end, curve, amounts):
    def move(time, pose):
        if start <= time <= end:
            for channel, amount in amounts.items():
                pose[channel] += amount * curve((time - start) / (end - start))
    return move


def swing(start, end, times, **amounts):
    """Goes to and fro by these amounts, gently at both ends."""
    return add(start, end, lambda t: math.sin(t * times * math.tau) * smooth(min(t, 1 - t) * times * 5), amounts)


def pulse(start, end, times=1, **amounts):
    """Goes out by these amounts and comes back."""
    return add(start, end, lambda t: math.sin(t * times * math.pi) ** 2, amounts)


def circle(start, end, times, **radii):
    quarter = .25 * (end - start) / times
    return [swing(start, end - quarter, times, **radii),
            swing(start + quarter, end, times, **{channel: 1j * radius for channel, radius in radii.items()})]


def hop(start, end, height):
    """Crouches, leaves the ground at start, and lands with a squash at end."""
    give = min(.04 + height / 350, .14)
    return [pulse(max(start - .16, 0), start + .02, squash=give),
            pulse(start, (start + end) / 2 + .05, squash=-give / 2),
            add(start, end, lambda t: 4 * t * (1 - t), dict(shift=-1j * height)),
            pulse(end - .03, end + .15, squash=give)]


def blink(time):
    return [show(time, time + .13, eyes="half"), show(time + .03, time + .1, eyes="shut")]


def flip(start, end, slot, attachments, each):
    """Shows the attachments in turn."""
    def move(time, pose):
        if start <= time < end:
            pose[slot] = attachments[int((time - start) / each) % len(attachments)]
    return move


def emote(start, end, picture, at, drift=-14j):
    """Pops a picture up at a place measured from the neck, and lets it drift."""
    def move(time, pose):
        if start <= time <= end:
            pose.update(emote=picture, grip=at + drift * (time - start) / (end - start),
                        size=.05 + .95 * overshoot((time - start) / .15) * smooth((end - time) / .12))
    return move


def take(start, end, item, ease=.2):
    """Has the item in the right paw from start to end; it grows out of the paw and shrinks back into it."""
    def move(time, pose):
        if start - ease <= time <= end + ease:
            pose.update(item=item, size=.1 + .9 * presence(time, start, end, ease))
            pose["grip"] *= pose["size"]
    return move


def sound(time, group):
    return Event(time, group)


def voice(time, kind):
    """An utterance in the animal's own voice."""
    return Event(time, f"animal_{kind}")


def say(time, kind, shapes=SYLLABLES):
    """Talks, with lips and head moving for as long as the voice lasts."""
    end = time + int(kind.rsplit("_", 1)[1]) / 30 * PLAYED_SPEED
    return [voice(time, kind), flip(time, end, "mouth", shapes, SYLLABLE),
            pulse(time, end, round((end - time) * 4), head=1.5j, puff=-.015)]


def flattened(moves):
    for move in moves:
        yield from flattened(move) if isinstance(move, list) else [move]


class Clip:
    def __init__(self, length, stance, *moves):
        self.length, self.stance = length, stance
        breathing = pulse(0, length, max(1, round(length / BREATH)), hips=-.9j, head=-1j, puff=-.008)
        self.moves = [move for move in flattened([*moves, breathing]) if not isinstance(move, Event)]
        self.events = sorted(move for move in flattened(moves) if isinstance(move, Event))

    def acted(self, time):
        pose = dict(self.stance)
        for move in self.moves:
            move(time, pose)
        return pose

    def pose(self, time):
        """The pose at a time, with the loose parts trailing behind the rest."""
        pose, before = self.acted(time), self.acted(max(time - LAG, 0))
        settle = smooth((self.length - time) / LAG / 2)

        def change(*channels):
            return settle * sum(pose[channel] - before[channel] for channel in channels)
        fall, sway = change("shift", "hips", "head").imag, change("tilt", "turn")
        pose["ears"] += max(-12, min(16, -1.3 * fall)) + sway
        pose["ear"] -= 2 * sway
        pose["hat"] += max(0, min(9, .5 * fall))
        pose["tail"] -= max(-15, min(15, 1.2 * fall + 2 * change("lean")))
        return pose
