#!/usr/bin/python3
"""Renders assets/sfx into OUT/sfx: every piece of music, effect and voice as an Ogg file.

A source is a Python file whose table SOUNDS maps a path under sfx/ (without the ending) to a recipe and its
loudness family; the recipes are written with the package audio/ beside this file. The same sources give the same
bytes, and only a source that changed is rendered again. Rendered sources are kept by their content in the folder
that NUFFO_ASSET_CACHE names, so that several build folders can share them; without it, beside OUT.
"""

import argparse
import functools
import hashlib
import os
import runpy
import shutil
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
SOURCES = sorted((TOOLS.parents[1] / "assets" / "sfx").glob("*.py"))
TOOLKIT = [TOOLS / "sounds.py", *sorted((TOOLS / "audio").glob("*.py"))]
VORBIS_QUALITY = 4


@functools.cache
def sounds_of(source):
    return runpy.run_path(str(source))["SOUNDS"]


def digest(source):
    return hashlib.sha256(b"".join(file.read_bytes() for file in [source, *TOOLKIT])).hexdigest()[:24]


def render(source, name, folder):
    from audio.dsp import RATE  # numpy is slow to load, and a run with nothing to do does not need it

    samples = sounds_of(source)[name].render(seed=name)
    file = folder / f"{name}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={samples.ndim}", "--serial=1",
                    f"--quality={VORBIS_QUALITY}", f"--output={file}", "-"],
                   input=(samples.T * 32767).round().astype("<i2").tobytes(), check=True)


def fill_cache(cache, entries):
    """Renders each source into its entry of the cache. An entry appears whole or not at all."""
    cache.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=cache) as scratch:
        drafts = {source: Path(scratch, entry.name) for source, entry in entries.items()}
        jobs = [(source, name, draft) for source, draft in drafts.items() for name in sounds_of(source)]
        with ProcessPoolExecutor() as pool:
            list(pool.map(render, *zip(*jobs)))
        for source, draft in drafts.items():
            try:
                draft.rename(entries[source])
            except OSError:
                if not entries[source].is_dir():  # otherwise another build was quicker
                    raise


def copy_out(entries, folder):
    """Makes `folder` hold exactly the files of the cache's entries."""
    wanted = {folder / file.relative_to(entry): file for entry in entries for file in entry.rglob("*.ogg")}
    for stale in set(folder.rglob("*.ogg")) - set(wanted):
        stale.unlink()
    for target, file in wanted.items():
        if not target.exists() or target.read_bytes() != file.read_bytes():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(file, target)


def build(out):
    cache = Path(os.environ.get("NUFFO_ASSET_CACHE") or out.parent / f"{out.name}-cache") / "sounds"
    entries = {source: cache / f"{source.stem}-{digest(source)}" for source in SOURCES}
    if missing := {source: entry for source, entry in entries.items() if not entry.is_dir()}:
        fill_cache(cache, missing)
    copy_out(entries.values(), out / "sfx")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path, help="the resource folder")
    build(parser.parse_args().out.resolve())
