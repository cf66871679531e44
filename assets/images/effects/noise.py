"""The noise that the spark shaders read: red and green are the x and y of a random vector."""

import random

from drawing import svg

CELLS = 20
CELL_SIZE = 4


def pictures():
    chance = random.Random(7)
    colours = [[(chance.randrange(256), chance.randrange(256)) for _ in range(CELLS)] for _ in range(CELLS)]
    colours[0][0] = (128, 128)  # The burst's centre and period are read here: no offset.
    cells = (f'<rect x="{x * CELL_SIZE}" y="{y * CELL_SIZE}" width="{CELL_SIZE}" height="{CELL_SIZE}" '
             f'fill="rgb({red},{green},128)"/>'
             for y, row in enumerate(colours) for x, (red, green) in enumerate(row))
    return {"noise": svg(CELLS * CELL_SIZE, CELLS * CELL_SIZE, "\n".join(cells))}
