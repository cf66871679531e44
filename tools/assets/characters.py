#!/usr/bin/python3
"""Builds the animals from assets/characters into OUT/images/characters.

animal.png and animal-hd.png hold every drawing, trimmed and packed, and animal-small.png the same at an eighth of the
"-hd" side; animal_atlas.json says where each one lies; animal_skeleton.json holds the bones, slots, skins, and the
clips baked into straight-line keys (src/engine/skeleton/skeleton_data.h reads both). Nothing is done while the sources are unchanged.
"""

import argparse
import hashlib
import io
import json
import math
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from drawing import IMAGES, sheet

SOURCES = IMAGES.parent / "characters"
sys.path.append(str(SOURCES))
import chef_clips
import guest_clips
import pictures
from rig import BONES, SLOTS, SWITCHED, UNSTRETCHED, Bend, bend, joint
from skins import TABLE_TOP, skins

FOLDER = "images/characters"
CANVAS, ORIGIN = (200, 265), 100 + 240j  # every drawing fits here
BATCHES = 16  # starting the renderer costs more than a drawing does
PAGE_WIDTH = 1024
CLEARANCE = 1  # transparent units kept round a drawing, so that its edge is smooth when it turns
SAMPLES_PER_SECOND = 60
TOLERANCES = {"x": .12, "y": .12, "rotation": .25, "scale_x": .002, "scale_y": .002}


def trimmed(picture):
    """The drawn part of a canvas, in whole units, and where its top left corner lies in the figure."""
    left, top, right, bottom = picture.getchannel("A").getbbox()
    box = [edge // 2 - CLEARANCE for edge in (left, top)] + [(edge + 1) // 2 + CLEARANCE for edge in (right, bottom)]
    return picture.crop([2 * edge for edge in box]), complex(*box[:2]) - ORIGIN


def cut_out(drawings):
    """Each drawing at twice its size, trimmed."""
    width, height = CANVAS
    frames = [f'<g transform="translate({ORIGIN.real} {ORIGIN.imag})">{drawing}</g>' for drawing in drawings]
    strip = Image.open(io.BytesIO(pictures.render(pictures.self_contained(sheet(frames, width, height, 1)), 2)))
    return {drawing: trimmed(strip.crop((0, 2 * height * row, 2 * width, 2 * height * (row + 1))))
            for row, drawing in enumerate(drawings)}


def pack(cuts):
    """Lays pictures in rows, tallest first. Gives the page and each one's [x, y, width, height] in units."""
    regions, x, y, row_height = {}, 0, 0, 0
    for name, cut in sorted(cuts.items(), key=lambda entry: -entry[1].height):
        width, height = cut.width // 2, cut.height // 2
        if x + width > PAGE_WIDTH:
            x, y, row_height = 0, y + row_height, 0
        regions[name] = [x, y, width, height]
        x, row_height = x + width, max(row_height, height)
    page = Image.new("RGBA", (2 * PAGE_WIDTH, 2 * (y + row_height)))
    for name, (x, y, _, _) in regions.items():
        page.paste(cuts[name], (2 * x, 2 * y))
    return page, regions


def in_frame_of(bone, offset):
    """An offset on the screen in a bone's own axes: the root's y runs up; the figure's x runs up and its y left."""
    is_upright = bone == "root" or (BONES[bone][0] == "root" and bone != "_CHARACTER")
    return (offset.real, -offset.imag) if is_upright else (-offset.imag, -offset.real)


def local_pose(bone, bent=Bend()):
    parent = BONES[bone][0]
    if parent is None:
        return {"x": 0, "y": 0, "rotation": 0, "scale_x": -1, "scale_y": 1}
    x, y = in_frame_of(parent, joint(bone) - joint(parent) + bent.move)
    rotation = (90 if bone == "_CHARACTER" else 0) - bent.turn
    return {"x": x, "y": y, "rotation": rotation, "scale_x": bent.tall, "scale_y": bent.wide}


def unwound(angles):
    """The angles without jumps of a whole turn."""
    result = [math.remainder(angles[0], 360)]
    for angle in angles[1:]:
        result.append(result[-1] + math.remainder(angle - result[-1], 360))
    return result


def needed_keys(values, tolerance, first, last):
    """The indexes after `first` that straight lines need, to stay within the tolerance up to `last`."""
    slope = (values[last] - values[first]) / (last - first)
    error, worst = max((abs(values[first] + slope * (i - first) - values[i]), i) for i in range(first, last))
    if error <= tolerance:
        return [last]
    return needed_keys(values, tolerance, first, worst) + needed_keys(values, tolerance, worst, last)


def bake(clip):
    count = round(clip.length * SAMPLES_PER_SECOND)
    times = [clip.length * i / count for i in range(count + 1)]
    poses = [clip.pose(time) for time in times]
    bends = [bend(pose) for pose in poses]
    curves = []
    for bone in bends[0]:
        samples = [local_pose(bone, bent[bone]) for bent in bends]
        for channel, tolerance in TOLERANCES.items():
            values = [sample[channel] for sample in samples]
            values = unwound(values) if channel == "rotation" else values
            if any(abs(value - local_pose(bone)[channel]) > tolerance for value in values):
                keys = [0] + needed_keys(values, tolerance, 0, count)
                curves.append({"bone": bone, "property": channel, "times": [round(times[i], 3) for i in keys],
                               "values": [round(values[i], 3) for i in keys]})
    switches = {slot: [[round(times[i], 3), pose[slot]] for i, pose in enumerate(poses)
                       if i == 0 or pose[slot] != poses[i - 1][slot]] for slot in SWITCHED}
    return {"length": clip.length, "curves": curves, "attachments": switches, "events": clip.events}


def attachment(slot, region, cut, corner):
    bone, size = SLOTS[slot].bone, complex(*cut.size) / 2
    corners = [corner, corner + size.real, corner + size, corner + size.imag * 1j]
    return {"region": region, "corners": [in_frame_of(bone, point - joint(bone)) for point in corners]}


def build(folder):
    names = {drawing: f"{skin}/{slot}/{name}" for skin, pieces in skins().items()
             for (slot, name), drawing in pieces.items()}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        batches = pool.map(cut_out, (list(names)[first::BATCHES] for first in range(BATCHES)))
    cuts = {drawing: cut for batch in batches for drawing, cut in batch.items()}
    page, regions = pack({names[drawing]: cut for drawing, (cut, _) in cuts.items()})
    small_page = page.convert("RGBa").reduce(2).convert("RGBA")
    atlas = {"page": {"file": f"{FOLDER}/animal.png", "width": small_page.width, "height": small_page.height},
             "regions": regions}
    skeleton = {
        "bones": [{"name": name, "parent": parent, "inherits_scale": name not in UNSTRETCHED, **local_pose(name)}
                  for name, (parent, _) in BONES.items()],
        "slots": [{"name": name, "bone": slot.bone, "attachment": slot.shows or name} for name, slot in SLOTS.items()],
        "skins": {skin: [{"slot": slot, "name": name, **attachment(slot, names[drawing], *cuts[drawing])}
                         for (slot, name), drawing in pieces.items()] for skin, pieces in skins().items()},
        "animations": {name: bake(clip) for name, clip in {**guest_clips.CLIPS, **chef_clips.CLIPS}.items()}}

    folder.mkdir(parents=True, exist_ok=True)
    page.save(folder / "animal-hd.png")
    small_page.save(folder / "animal.png")
    page.convert("RGBa").reduce(8).convert("RGBA").save(folder / "animal-small.png")
    for name, table in ("animal_atlas", atlas), ("animal_skeleton", skeleton):
        (folder / f"{name}.json").write_text(json.dumps(table, separators=(",", ":")))


def update(out):
    sources = [Path(__file__), IMAGES / f"{TABLE_TOP}.svg", *sorted(SOURCES.glob("*.py")),
               *sorted(SOURCES.rglob("*.svg"))]
    digest = hashlib.sha256(b"".join(source.read_bytes() for source in sources)).hexdigest()
    record = out.parent / f"{out.name}-characters.sha256"
    if record.exists() and record.read_text() == digest and all(
            (out / FOLDER / name).exists() for name in ("animal_skeleton.json", "animal-small.png")):
        return
    build(out / FOLDER)
    record.write_text(digest)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path, help="the resource folder")
    update(parser.parse_args().out)
