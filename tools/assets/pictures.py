#!/usr/bin/python3
"""Renders assets/images into OUT/images: every picture as name.png, name-hd.png and name-small.png.

The small form has an eighth of the "-hd" form's side: the game keeps it on the device to draw in the picture's place
while the picture itself is still being read.

A picture's source is name.svg. A family of pictures (animation frames, a sheet, recoloured particles) may
come from one Python file whose pictures() returns {"path/from/its/folder": "<svg ...>"}.
A picture shows another with <image href="/images/ui/bubble.svg" .../>. Names that start with "_" are parts
of other pictures and are not rendered themselves. Only what changed is rendered again.
"""

import argparse
import base64
import functools
import hashlib
import json
import os
import re
import runpy
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from drawing import IMAGES

SCALES = {"": 1, "-hd": 2, "-small": 0.25}
EMBED_SCALE = 4
REFERENCE = re.compile(r'href="/images/([^"]+)\.svg"')


def run_family(path):
    sys.path.insert(0, str(path.parent))
    try:
        return runpy.run_path(str(path))["pictures"]()
    finally:
        sys.path.pop(0)


@functools.cache
def sources():
    """The SVG text of every picture and part, by its path under images/ without the ending."""
    found = {path: path.read_text() for path in IMAGES.rglob("*.svg")}
    for family in sorted(IMAGES.rglob("[!_]*.py")):
        for name, text in run_family(family).items():
            found[Path(os.path.normpath(family.parent / f"{name}.svg"))] = text
    return {str(path.relative_to(IMAGES).with_suffix("")): text for path, text in sorted(found.items())}


def enlarged(text):
    """The same drawing on more pixels: an embedded picture is rasterised at its own size, and would blur in "-hd"."""
    root = re.search(r"<svg[^>]*>", text)
    width, height = (float(re.search(rf'\s{side}="([\d.]+)"', root[0])[1]) for side in ("width", "height"))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * EMBED_SCALE}" height="{height * EMBED_SCALE}" '
            f'viewBox="0 0 {width} {height}">{text[root.start():]}</svg>')


def self_contained(text):
    """The picture with every picture it refers to embedded."""
    def embed(match):
        if match[1] not in sources():
            sys.exit(f"A picture refers to images/{match[1]}.svg, which does not exist")
        data = base64.b64encode(enlarged(self_contained(sources()[match[1]])).encode()).decode()
        return f'href="data:image/svg+xml;base64,{data}"'
    return REFERENCE.sub(embed, text)


def render(text, scale=1):
    """The PNG bytes of an SVG text."""
    done = subprocess.run(["rsvg-convert", "--zoom", str(scale)], input=text.encode(), capture_output=True)
    if done.returncode:
        raise ValueError(done.stderr.decode().strip())
    return done.stdout


def is_part(name):
    return any(piece.startswith("_") for piece in Path(name).parts)


def build(out, under=""):
    """Brings OUT/images up to date (only the pictures whose path starts with `under`); returns the failures."""
    record = out.parent / f"{out.name}-pictures.json"
    built = json.loads(record.read_text()) if record.exists() else {}
    texts = {name: self_contained(text) for name, text in sources().items()
             if name.startswith(under) and not is_part(name)}

    def files(name):
        return {out / "images" / f"{name}{suffix}.png": scale for suffix, scale in SCALES.items()}

    def update(name):
        digest = hashlib.sha256(texts[name].encode()).hexdigest()
        if built.get(name) == digest and all(file.exists() for file in files(name)):
            return None
        try:
            for file, scale in files(name).items():
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_bytes(render(texts[name], scale))
        except ValueError as error:
            return f"images/{name}: {error}"
        built[name] = digest
        return None

    for name in [name for name in built if name not in sources()]:
        for file in files(name):
            file.unlink(missing_ok=True)
        del built[name]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failures = [failure for failure in pool.map(update, texts) if failure]
    record.parent.mkdir(parents=True, exist_ok=True)
    record.write_text(json.dumps(built))
    return failures


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path, help="the resource folder")
    sys.exit("\n".join(build(parser.parse_args().out)) or None)
