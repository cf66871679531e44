#!/usr/bin/python3
"""Measures the visible part of the 75 food pictures in OUT, and writes OUT/images/mini_games/popup_y_offsets.json.

Run it after pictures.py.
"""

import argparse
import json
from pathlib import Path

from PIL import Image

FOODS, VARIANTS = 15, 5


def frames(folder):
    """Where the trimmed rectangle lies in each picture, by the picture's key."""
    for key in (f"mg_{food}/food_{variant}" for food in range(1, FOODS + 1) for variant in range(1, VARIANTS + 1)):
        picture = Image.open(folder / f"{key}.png").convert("RGBA")
        left, top, right, bottom = picture.getchannel("A").getbbox()
        yield key, {"sourceX": left, "sourceY": top, "width": right - left, "height": bottom - top,
                    "sourceWidth": picture.width, "sourceHeight": picture.height}


def update(out):
    folder = out / "images" / "mini_games"
    table = folder / "popup_y_offsets.json"
    text = json.dumps(dict(frames(folder)))
    if not table.exists() or table.read_text() != text:
        table.write_text(text)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path, help="the resource folder")
    update(parser.parse_args().out)
