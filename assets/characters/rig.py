"""The skeleton that all the animals share: its bones, its slots, and how a pose bends it.

Everything is written as it is seen: content units, x to the right, y down, angles clockwise, the origin between
the feet, the animal facing left. A point is a complex number; "l" is the side on the viewer's left.
"""

import cmath
import math
from typing import NamedTuple

UPPER_ARM, FOREARM = 17, 16
THIGH, SHIN = 10, 9
LONGEST_STRETCH = 1.5

# name: (parent, where its joint lies in the setup pose)
BONES = {
    "root": (None, 0j),
    "_CHARACTER": ("root", 0j),
    "arm l": ("root", -24 - 31j), "arm r": ("root", 24 - 31j),
    "leg l": ("root", -13 - 7j), "leg r": ("root", 13 - 7j),
    "HEAD": ("_CHARACTER", -70j),
    "ACCESSORIES": ("HEAD", 10 - 192j),
    "BROW L": ("HEAD", -32 - 150j), "BROW R": ("HEAD", 18 - 146j),
    "EAR l": ("HEAD", -36 - 162j), "EAR r": ("HEAD", 36 - 157j),
    "EYE l": ("HEAD", -33 - 127j), "EYE r": ("HEAD", 16 - 123j),
    "HAIR l": ("HEAD", -56 - 113j), "HAIR r": ("HEAD", 45 - 105j),
    "BODY": ("_CHARACTER", -24j),
    "TAIL": ("BODY", 26 - 30j),
    "accessories_2": ("BODY", -2 - 75j),
    "ARM L": ("BODY", -24 - 64j), "arm_left": ("ARM L", -24 - 47j), "hand_left": ("arm_left", -24 - 31j),
    "ARM R": ("BODY", 24 - 64j), "arm": ("ARM R", 24 - 47j), "hand": ("arm", 24 - 31j),
    "hand_item": ("hand", 24 - 31j),
    "LEG L": ("_CHARACTER", -13 - 26j), "knee_left": ("LEG L", -13 - 16j), "foot_left": ("knee_left", -13 - 7j),
    "LEG R": ("_CHARACTER", 13 - 26j), "knee": ("LEG R", 13 - 16j), "foot": ("knee", 13 - 7j),
}

# These move with the end of a limb that stretches, but keep their own size.
UNSTRETCHED = {"arm_left", "hand_left", "arm", "hand", "knee_left", "foot_left", "knee", "foot"}

# Where a drawing's own origin lies. JOINT stands for the joint of the slot's bone.
FIGURE = "translate(0 0)"
FACE = "translate(-8.5 -125) rotate(4.7)"
CROWN = f"{FACE} translate(6 -41)"
JOINT = None


class Slot(NamedTuple):
    bone: str
    frame: str = JOINT
    shows: str = ""  # the attachment in the setup pose; by default the one named like the slot


# Back to front. The eyes lie behind the head and show through two holes in it, which hide a pupil's edge.
SLOTS = {
    "tail": Slot("TAIL", FIGURE),
    "thigh_l": Slot("LEG L"), "shin_l": Slot("knee_left"),
    "thigh_r": Slot("LEG R"), "shin_r": Slot("knee"),
    "body": Slot("BODY", FIGURE),
    "lap": Slot("knee"), "foot_l": Slot("foot_left"), "foot_r": Slot("foot"),
    "necklace": Slot("accessories_2"),
    "table": Slot("root", FIGURE),
    "mane": Slot("HEAD", FACE),
    "ear_l": Slot("EAR l", FACE), "ear_r": Slot("EAR r", FACE),
    "whites": Slot("HEAD", FACE),
    "pupil_l": Slot("EYE l"), "pupil_r": Slot("EYE r"),
    "head": Slot("HEAD", FACE),
    "eyes": Slot("HEAD", FACE, "open"),
    "brow_l": Slot("BROW L"), "brow_r": Slot("BROW R"),
    "mouth": Slot("HEAD", FACE, "smile"),
    "nose": Slot("HEAD", FACE),
    "whiskers_l": Slot("HAIR l", FACE), "whiskers_r": Slot("HAIR r", FACE),
    "flap_l": Slot("EAR l", FACE), "flap_r": Slot("EAR r", FACE),
    "hat": Slot("ACCESSORIES", CROWN),
    "arm_l": Slot("ARM L"), "forearm_l": Slot("arm_left"),
    "arm_r": Slot("ARM R"), "forearm_r": Slot("arm"),
    "item": Slot("hand_item"), "dish": Slot("hand_item"), "money": Slot("hand_item"),
    "tool": Slot("hand_left"), "paw_l": Slot("hand_left"), "watch": Slot("hand_left"),
    "paw_r": Slot("hand"), "ring": Slot("hand"),
    "emote": Slot("hand_item"),
}

# What a pose is made of, with the values of an animal standing at ease.
AT_EASE = dict(
    shift=0j, turn=0, squash=0,  # the whole figure, about its feet
    hips=0j, lean=0, tail=0,
    head=0j, tilt=0, puff=0,  # puff squashes the head
    look=0j, brows=0, frown=0, ears=0, ear=0, hat=0,  # ears droop outwards; ear moves the near one alone
    left=-36 - 35j, right=36 - 35j,  # the paws, carried along with the body
    foot_l=-13 - 7j, foot_r=13 - 7j, toe_l=0, toe_r=0,
    grip=0j, angle=0, size=1,  # what is held, from the right paw; an emote's grip counts from the neck
    eyes="open", mouth="smile", item=None, tool=None, watch=None, emote=None, dish=None, money=None,
    table=None, lap=None)
SWITCHED = [channel for channel in AT_EASE if channel in SLOTS and not isinstance(AT_EASE[channel], (int, complex))]


class Bend(NamedTuple):
    """How far a bone is from its setup pose."""
    move: complex = 0j
    turn: float = 0
    wide: float = 1
    tall: float = 1


def joint(bone):
    return BONES[bone][1]


def turned(point, degrees):
    return point * cmath.rect(1, math.radians(degrees))


def limb(bones, span, lengths, towards):
    """Bends two bones, which hang straight down at rest, so that they end at `span` with their joint `towards`.

    They stretch to reach, and shorten as if seen end on where the joint changes sides, so that it never snaps over.
    Also gives the turn of the lower bone.
    """
    distance, full = abs(span), sum(lengths)
    slack = math.sqrt(max(full ** 2 - distance ** 2, 0)) / 2
    along = (towards * span.conjugate()).real * span / max(distance, full / 2) ** 2
    side = 1.3 * (towards - along)
    middle = span * lengths[0] / full + slack * side / max(abs(side), 1)
    upper, lower = (math.degrees(cmath.phase(part / 1j)) for part in (middle, span - middle))
    return {bones[0]: Bend(turn=upper, tall=abs(middle) / lengths[0]),
            bones[1]: Bend(turn=lower - upper, tall=max(abs(span - middle) / lengths[1], .5))}, lower


def within(span, longest):
    return span * longest / max(abs(span), longest)


def arm(bones, target, outwards):
    """An arm that reaches for the target; also where the paw ends up, and its turn."""
    span = within(target - joint(bones[0]), LONGEST_STRETCH * (UPPER_ARM + FOREARM))
    bends, turn = limb(bones, span, (UPPER_ARM, FOREARM), complex(outwards * .6, .8))
    return bends, joint(bones[0]) + span, turn


def leg(bones, hips, target, toe):
    bends, turn = limb(bones, within(target - joint(bones[0]) - hips, THIGH + SHIN), (THIGH, SHIN), -1)
    return {**bends, bones[0]: bends[bones[0]]._replace(move=hips), bones[2]: Bend(turn=toe - turn)}


def bend(pose):
    """The Bend of every bone in a pose."""
    hips, lean, ears = pose["hips"], pose["lean"], pose["ears"]

    def carried(point):
        return joint("BODY") + hips + turned(point - joint("BODY"), lean)
    neck = carried(joint("HEAD")) + pose["head"]
    left, _, _ = arm(("ARM L", "arm_left"), pose["left"], -1)
    right, paw, paw_turn = arm(("ARM R", "arm"), pose["right"], 1)
    grip = neck + pose["grip"] - carried(paw) if pose["emote"] else pose["grip"]
    return {
        "_CHARACTER": Bend(pose["shift"], pose["turn"], 1 + pose["squash"], 1 - pose["squash"]),
        "BODY": Bend(hips, lean),
        "TAIL": Bend(turn=pose["tail"]),
        "HEAD": Bend(neck - joint("HEAD"), pose["tilt"], 1 + pose["puff"], 1 - pose["puff"]),
        "ACCESSORIES": Bend(-1j * pose["hat"]),
        "EYE l": Bend(pose["look"]), "EYE r": Bend(pose["look"]),
        "BROW L": Bend(-1j * pose["brows"], pose["frown"]), "BROW R": Bend(-1j * pose["brows"], -pose["frown"]),
        "EAR l": Bend(turn=-ears), "EAR r": Bend(turn=ears + pose["ear"]),
        "HAIR l": Bend(turn=-ears), "HAIR r": Bend(turn=ears),
        **left, **right,
        "hand_item": Bend(turned(grip, -paw_turn - lean), pose["angle"] - paw_turn - lean, pose["size"], pose["size"]),
        **leg(("LEG L", "knee_left", "foot_left"), hips, pose["foot_l"], pose["toe_l"]),
        **leg(("LEG R", "knee", "foot"), hips, pose["foot_r"], pose["toe_r"]),
    }
