"""The restaurant's backdrop: four continuous drawings, cut into the pictures that stand side by side."""

import re
from pathlib import Path

# picture: (drawing, left edge in the world, width)
CUTS = {
    "bg_1": ("_terrace", 0, 750),
    "bg_2": ("_terrace", 750, 750),
    "bg_3": ("_dining_room", 1500, 750),
    "bg_4": ("_dining_room", 2250, 750),
    "bg_5": ("_dining_room", 3000, 750),
    "bg_6_open": ("_dining_room", 3750, 315),
    "bg_8_bg": ("_sea", 4125, 505),
    "bg_9_bg": ("_sea", 4630, 505),
    "bg_8_fg": ("_deck", 4125, 505),
    "bg_9_fg": ("_deck", 4630, 505),
}
FRAME = re.compile(r'width="\d+" height="(\d+)" viewBox="\S+ (\S+) [^"]+"')


def cut(drawing, left, width):
    text = Path(__file__).with_name(f"{drawing}.svg").read_text()
    return FRAME.sub(rf'width="{width}" height="\1" viewBox="{left} \2 {width} \1"', text, count=1)


def pictures():
    return {name: cut(*place) for name, place in CUTS.items()}
