"""Every skin's drawings, by slot and attachment name.

A sheet under drawings/ holds one group for each piece; the transform on such a group only lays the sheet out.
Limbs, eyelids and brows are one drawing for all the animals, coloured here from the cast's table.
"""

import functools
import re
from pathlib import Path
from typing import NamedTuple

from rig import FOREARM, JOINT, SHIN, SLOTS, THIGH, UPPER_ARM, joint

DRAWINGS = Path(__file__).parent / "drawings"
TABLE_TOP = "main_scene/tables/characters_table_top"


class Colour(NamedTuple):
    fill: str
    line: str

    def __str__(self):
        return f'fill="{self.fill}" stroke="{self.line}"'


class Animal(NamedTuple):
    fur: Colour
    sleeve: Colour
    shoe: Colour
    iris: str
    brow: str
    paw: Colour = None
    long_sleeves: bool = False
    lid: str = "#55302c"
    lashes: bool = False


RED, BLUE, TEAL = Colour("#f4644e", "#b02e22"), Colour("#5a98e4", "#2a569c"), Colour("#45bdb8", "#17797a")
COCOA, CREAM = Colour("#8a4a2b", "#55291a"), Colour("#fff4d6", "#c39a5b")
CAST = {
    "nuffo": Animal(Colour("#fff2d8", "#b9854a"), TEAL, RED, "#4fae62", "#8a5230"),
    "hedgehog": Animal(Colour("#fbdfb5", "#a8703c"), Colour("#88d05b", "#3f8a2c"), Colour("#ff9a4c", "#c4561a"),
                       "#a8672f", "#6b3f22", long_sleeves=True),
    "pig": Animal(Colour("#fbb8c2", "#b85a72"), CREAM, COCOA, "#4c9be0", "#b85a72"),
    "rabbit": Animal(Colour("#f0ebf9", "#8f7fb3"), Colour("#f783aa", "#b03765"), Colour("#ffd23f", "#c4870c"),
                     "#9a6ad8", "#8f7fb3", lashes=True),
    "dog": Animal(Colour("#f1c485", "#9c6228"), RED, BLUE, "#b0702f", "#5c3118", paw=Colour("#fffaf0", "#9c6228")),
    "bear": Animal(Colour("#c08552", "#6b3d1c"), CREAM, RED, "#8f5a2c", "#55291a"),
    "fox": Animal(Colour("#fb8e46", "#b04a14"), Colour("#af85e3", "#6a44a0"), COCOA, "#2fa8a0", "#7a3414",
                  paw=Colour("#74402e", "#47231a"), long_sleeves=True, lashes=True),
    "panda": Animal(Colour("#524e66", "#262236"), Colour("#a5e6bf", "#3f9468"), RED, "#58a6d8", "#46425a",
                    lid="#d9d6ea"),
}
CHEF = CAST["nuffo"]._replace(sleeve=Colour("#fafcfe", "#8fa6bd"), long_sleeves=True)

EYE_SPACING = 24.6
EYE = "M-14.5 0A14.5 16 0 1 0 14.5 0A14.5 16 0 1 0-14.5 0Z"
SHUT = "M-16.5 0A16.5 18 0 1 0 16.5 0A16.5 18 0 1 0-16.5 0Z"
# The near eye in each state: what the lid covers, the lid's line, the rim of what stays open, the lashes' root.
LIDS = {
    "open": ("", "M-13.6-5.5A14.5 16 0 0 1 14.2-3", EYE, "12.5 -8"),
    "half": ("M-16.5-2A16.5 16.5 0 0 1 16.5-2Q0-5-16.5-2Z", "M-14.3-2.3Q0-5 14.3-2.3",
             "M-14.4-2A14.5 16 0 1 0 14.4-2", "14 -2"),
    "cross": ("M-16.5 0V-9Q0-27 14-12Z", "M-14.3-1L10.5-10.8", "M-14.5-1A14.5 16 0 1 0 10.5-11", "11 -10"),
    "shut": (SHUT, "M-12 2Q0 12 12 2", "", "11 4"),
    "happy": (SHUT, "M-11.5 4Q0-12 11.5 4", "", "10 1"),
    "squeezed": (SHUT, "M10-7L-9 1L10 7", "", ""),
}


@functools.cache
def sheet(name):
    """The pieces of a sheet by their ids, each with the gradients and clip paths that it uses."""
    text = re.sub(r'(url\(#|<(?:linearGradient|clipPath) id=")', rf"\1{name}-", (DRAWINGS / f"{name}.svg").read_text())
    definitions = re.findall(r'^ +(<(?:linearGradient|clipPath) id="([^"]+)".*)$', text, re.M)
    return {piece: "".join(line for line, key in definitions if f"#{key})" in body) + body
            for piece, body in re.findall(r'^  <g id="([^"]+)"[^>]*>(.*?)^  </g>', text, re.M | re.S)}


def capsule(radius, length, colour):
    width = 2 * radius
    return f'<rect x="{-radius}" y="{-radius}" width="{width}" height="{length + width}" rx="{radius}" {colour}/>'


def lower_limb(radius, length, colour):
    """A capsule with no outline round its top, so that it melts into the limb above at any angle."""
    return (f'<path d="M{-radius} 1V{length}a{radius} {radius} 0 0 0 {2 * radius} 0V1" {colour}/>'
            f'<circle r="{radius - 1}" fill="{colour.fill}"/>'
            f'<rect x="{1 - radius}" width="{2 * radius - 2}" height="3" fill="{colour.fill}"/>')


def limbs(animal):
    arm = animal.sleeve if animal.long_sleeves else animal.fur
    paw = animal.paw or animal.fur
    sleeve = "" if animal.long_sleeves else f'<path d="M-8 0A8 8 0 0 1 8 0L8.8 10Q0 13-8.8 10Z" {animal.sleeve}/>'
    pieces = {
        "arm": capsule(7, UPPER_ARM, arm) + sleeve,
        "forearm": lower_limb(7, FOREARM - 3, arm),
        "paw": f'<ellipse cy="2" rx="8.6" ry="8.8" {paw}/>'
               f'<path d="M-2.8 10V6.5M2.8 10V6.5" stroke="{paw.line}" stroke-width="1.3"/>',
        "thigh": capsule(8, THIGH, animal.fur),
        "shin": lower_limb(8, SHIN - 4, animal.fur),
        "foot": f'<path d="M-15 5Q-17-5-5-5Q2-3 8-5Q11 0 10 5Z" {animal.shoe}/>'
                f'<rect x="-16" y="3.5" width="27" height="3.5" rx="1.7" fill="#fff" stroke="{animal.shoe.line}" '
                'stroke-width="1.3"/><path d="M-11-1Q-9-2.5-6-2.3" stroke="#fff" stroke-width="1.6" opacity=".7"/>',
    }
    # A seated animal's near leg sticks out in front of its body.
    lap = f'<g transform="translate(0 -3)">{capsule(7.5, SHIN, animal.fur)}</g>'
    return {"lap": lap, **{f"{piece}_{side}": drawing for piece, drawing in pieces.items() for side in "lr"}}


def on_eye(side):
    """The transform that puts a drawing of the near eye on the near (1) or far (-1) eye."""
    return f'transform="translate({side * EYE_SPACING} 0) scale({side} 1)"'


def eyelid(name, head, state, side):
    """One eye's lid, cut from the head's own drawing so that it matches any marking."""
    animal, (cover, line, rim, lashes) = CAST[name], LIDS[state]
    mask = f"{name}-{state}{side}"
    lid = f'<mask id="{mask}"><path d="{cover}" fill="#fff" {on_eye(side)}/></mask><g mask="url(#{mask})">{head}</g>'
    lash = f'<path d="M0 0l5-3M-2-3l4-4" transform="translate({lashes})" stroke-width="1.8"/>'
    ink = animal.lid if cover == SHUT else "#4a2c34"
    return ((lid if cover else "") + f'<g {on_eye(side)} fill="none" stroke="{ink}">'
            f'<path d="{rim}" stroke-width="1.2"/><path d="{line}" stroke-width="2.8"/>'
            f'{lash if animal.lashes and lashes else ""}</g>')


def animal_skin(name):
    animal, drawn = CAST[name], sheet(name)
    holes = "".join(f"M{side * EYE_SPACING - 14.5} 0a14.5 16 0 1 0 29 0a14.5 16 0 1 0-29 0Z" for side in (-1, 1))
    def pupil(inwards):
        return (f'<g transform="translate({inwards} -.5)">'
                f'<ellipse rx="12" ry="13.6" fill="{animal.iris}" stroke="#35202e" stroke-width="1.2"/>'
                '<ellipse cy="-2.2" rx="10.6" ry="11" fill="#35202e"/><circle cx="-4" cy="-5.5" r="4.4" fill="#fff"/>'
                '<circle cx="4.6" cy="3.6" r="2" fill="#fff"/></g>')
    brow = f'<path d="M-7 1Q0-3.5 7 1" fill="none" stroke="{animal.brow}" stroke-width="3"/>'
    pieces = {**drawn, **limbs(animal), "pupil_l": pupil(1.6), "pupil_r": pupil(-2.2), "brow_l": brow, "brow_r": brow,
              "head": f'<clipPath id="holes"><path d="M-99-99H99V99H-99Z{holes}" clip-rule="evenodd"/></clipPath>'
                      f'<g clip-path="url(#holes)">{drawn["head"]}</g>'}
    eyes = {**{state: (state, state) for state in LIDS}, "wink": ("open", "happy")}
    return {**worn(pieces), **{("eyes", state): eyelid(name, drawn["head"], far, -1) + eyelid(name, drawn["head"],
                                                                                              near, 1)
                               for state, (far, near) in eyes.items()}}


def worn(pieces):
    return {(slot, slot): drawing for slot, drawing in pieces.items()}


def default_skin():
    """What every animal has: the whites of the eyes, the mouths, things to hold, and the table it sits at."""
    things = sheet("things")
    held = {"item": ["newspaper", "newspaper_turning", "book", "book_turning", "book_shut", "candy", "candy_wrapped",
                     "phone", "phone_ringing", "spoon", "spoon_full"],
            "tool": ["sponge", "coin"], "watch": ["watch"],
            "emote": ["dream", "heart", "idea", "steam", "stars", "notes"]}
    white = f'<path d="{SHUT}" fill="#dcdff0"/><ellipse cy="3" rx="16" ry="15" fill="#fff"/>'
    whites = "".join(f"<g {on_eye(side)}>{white}</g>" for side in (-1, 1))
    # The near end of the table top is repeated between body and arms: legs go under it and paws lie on it.
    table = ('<clipPath id="near-end"><rect x="-48" y="-80" width="70" height="100"/></clipPath>'
             '<g clip-path="url(#near-end)">'
             f'<image href="/images/{TABLE_TOP}.svg" x="-105.5" y="-70.86" width="115" height="130"/></g>')
    return {("whites", "whites"): whites, ("table", "top"): table,
            **{("mouth", shape): drawing for shape, drawing in sheet("mouths").items()},
            **{(slot, name): things[name] for slot, names in held.items() for name in names}}


def numbered(skin, slot, sheet_name):
    """One skin for each piece "<slot>_<n>" of a sheet."""
    return {skin + piece.removeprefix(slot): worn({slot: drawing})
            for piece, drawing in sheet(sheet_name).items() if piece.startswith(f"{slot}_")}


def placed(slot, drawing):
    """A slot's drawing where it lies in the setup pose."""
    at, frame = joint(SLOTS[slot].bone), SLOTS[slot].frame
    transform = f"translate({at.real} {at.imag})" if frame is JOINT else frame
    return f'<g transform="{transform}" stroke-width="2">{drawing}</g>'


@functools.cache
def skins():
    """{skin: {(slot, attachment): SVG elements}}"""
    found = {"default": default_skin(),
             **{f"animal_{number}": animal_skin(name) for number, name in enumerate(CAST, 1)},
             "dress": worn({**sheet("dress"), **limbs(CHEF)}),
             **numbered("accessories1", "hat", "hats"), **numbered("accessories2", "necklace", "necklaces"),
             **numbered("ring", "ring", "things"), **numbered("dish", "dish", "things"),
             **numbered("money", "money", "things")}
    return {name: {key: placed(key[0], drawing) for key, drawing in skin.items()} for name, skin in found.items()}
