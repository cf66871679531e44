#!/usr/bin/python3
"""Builds the loopback server's sample site into OUT: each SVG as name.png and name-hd.png, the rest as it is.

It also holds huge.png, a picture of one colour and 8192 pixels a side that a hostile server might send: it packs
into 270 KB and takes 256 MB once decoded.
"""

import shutil
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "assets"))

from pictures import SCALES, render, self_contained


def flat_png(side, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    packer = zlib.compressobj(9)
    row = b"\0" + bytes(rgba) * side
    data = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


out = Path(sys.argv[1])
shutil.rmtree(out, ignore_errors=True)
shutil.copytree(HERE / "site", out)
for source in list(out.rglob("*.svg")):
    for suffix, scale in SCALES.items():
        source.with_name(f"{source.stem}{suffix}.png").write_bytes(render(self_contained(source.read_text()), scale))
    source.unlink()
(out / "huge.png").write_bytes(flat_png(8192, (200, 120, 60, 255)))
(out / ".built").touch()
