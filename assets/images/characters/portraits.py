"""Whole animals for other pictures to show, as _portraits/<name>, <name>_waving and <name>_cheering.

Each is 180 x 240, faces left and stands on (90, 236). <name>_head is 170 x 170 with the chin at (85, 164).
The names are those of the cast, and "chef" for Nuffo in his whites.
"""

import sys

from drawing import IMAGES, svg

sys.path.append(str(IMAGES.parent / "characters"))
from figure import CHEF_OUTFIT, figure
from rig import BONES, SLOTS
from skins import CAST

POSES = {
    "": {},
    "_waving": dict(left=-62 - 86j, mouth="grin", tilt=3, brows=2),
    "_cheering": dict(left=-62 - 86j, right=62 - 84j, mouth="laugh", eyes="happy", brows=3),
}
HEAD = [name for name, slot in SLOTS.items() if "HEAD" in (slot.bone, BONES[slot.bone][0])]


def pictures():
    outfits = {"chef": CHEF_OUTFIT, **{name: [f"animal_{number}"] for number, name in enumerate(CAST, 1)}}
    found = {}
    for name, outfit in outfits.items():
        for suffix, pose in POSES.items():
            found[f"_portraits/{name}{suffix}"] = svg(180, 240,
                                                      f'<g transform="translate(90 236)">{figure(outfit, pose)}</g>')
        head = figure(outfit, dict(mouth="grin"), HEAD)
        found[f"_portraits/{name}_head"] = svg(170, 170, f'<g transform="translate(85 239)">{head}</g>')
    return found
