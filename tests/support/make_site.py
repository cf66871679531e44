#!/usr/bin/python3
"""Builds the loopback server's sample site into OUT: each SVG as name.png and name-hd.png, the rest as it is."""

import shutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "assets"))

from pictures import SCALES, render, self_contained

out = Path(sys.argv[1])
shutil.rmtree(out, ignore_errors=True)
shutil.copytree(HERE / "site", out)
for source in list(out.rglob("*.svg")):
    for suffix, scale in SCALES.items():
        source.with_name(f"{source.stem}{suffix}.png").write_bytes(render(self_contained(source.read_text()), scale))
    source.unlink()
(out / ".built").touch()
