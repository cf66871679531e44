"""The loading animation: a swell that runs round a ring of dots."""

from math import cos, sin, tau

from drawing import svg

FRAMES = 18
COLOURS = ["#f2543d", "#ff8a3c", "#ffd23f", "#7ccb4b", "#2fb5b0", "#4c8fe0", "#a678e0", "#f9a8b4", "#f9c069"]


def frame(index):
    left, top = 2 + index % 2 * 104, 2 + index // 2 * 104
    for dot, colour in enumerate(COLOURS):
        place = dot / len(COLOURS)
        age = (index / FRAMES - place) % 1
        yield (f'<circle cx="{left + 50 + 35 * sin(place * tau):.1f}" cy="{top + 50 - 35 * cos(place * tau):.1f}" '
               f'r="{11 - 7.5 * age:.1f}" fill="{colour}" stroke="#fff" stroke-width="1.5"/>')


def pictures():
    return {"loading": svg(206, 934, "\n".join(dot for index in range(FRAMES) for dot in frame(index)))}
