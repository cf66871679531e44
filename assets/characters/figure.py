"""A whole animal in one pose as SVG elements, for pictures that show one."""

from rig import AT_EASE, BONES, SLOTS, SWITCHED, UNSTRETCHED, Bend, bend, joint
from skins import skins

CHEF_OUTFIT = ["animal_1", "dress", "accessories1_12", "accessories2_3"]


def figure(outfit, pose, only=SLOTS):
    """The named skins in a pose (see rig.AT_EASE), standing on the origin."""
    pose = {**AT_EASE, **pose}
    bends = bend(pose)
    wearing = {key: drawing for name in ["default", *outfit] for key, drawing in skins()[name].items()}

    def transform(bone):
        if bone is None:
            return ""
        move, turn, wide, tall = bends.get(bone, Bend())
        at, to = joint(bone), joint(bone) + move
        parent = BONES[bone][0]
        stretch = bends[parent].tall if bone in UNSTRETCHED else 1
        return (f"{transform(parent)} translate({to.real:.2f} {to.imag:.2f}) scale(1 {1 / stretch:.3f}) "
                f"rotate({turn:.2f}) scale({wide:.3f} {tall:.3f}) translate({-at.real} {-at.imag})")

    shown = ((slot, pose[slot] if slot in SWITCHED else slot) for slot in SLOTS if slot in only)
    return "\n".join(f'<g transform="{transform(SLOTS[key[0]].bone)}">{wearing[key]}</g>'
                     for key in shown if key in wearing)
