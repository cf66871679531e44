"""What a picture family (a Python file under assets/images) draws with."""

from pathlib import Path

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "images"


def svg(width, height, body):
    """A whole picture of this size in content units."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" stroke-linecap="round" stroke-linejoin="round">\n{body}\n</svg>\n')


def sheet(frames, width, height, columns):
    """A sprite sheet: frames of one size, each clipped to its cell, row by row."""
    rows = -(-len(frames) // columns)
    cells = (f'<svg x="{i % columns * width}" y="{i // columns * height}" width="{width}" height="{height}">{frame}</svg>'
             for i, frame in enumerate(frames))
    return svg(width * columns, height * rows, "\n".join(cells))
