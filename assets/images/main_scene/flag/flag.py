"""The banner by the door: eight frames of one wave. The first and the last show it at rest."""

import math

from drawing import sheet

FRAMES = 8
CHEFS_HAT = """
<path d="M-8 6V0A6.5 6.5 0 0 1-7-12A7.5 7.5 0 0 1 7-12A6.5 6.5 0 0 1 8 0V6Z" fill="#fff" stroke="#8fb4c9"/>
<rect x="-8.5" y="4" width="17" height="6" rx="2" fill="#ffd23f" stroke="#d2950f"/>"""


def banner(phase):
    strength = math.sin(phase * math.pi)

    def at(x, y):
        sway = 11 * strength * y / 80 * math.sin(phase * 2.5 * math.pi - y / 26)
        return f"{x + sway:.1f} {y - 5 * strength * y / 80:.1f}"

    def cloth(half, top, hem):
        return (f"M{at(-half, top)}C{at(-half, 28)} {at(-half, 52)} {at(-half, hem)}L{at(0, hem - 13)}L{at(half, hem)}"
                f"C{at(half, 52)} {at(half, 28)} {at(half, top)}Z")

    return f"""<g transform="translate(34.5 2)">
<path d="{cloth(21, 6, 82)}" fill="#f2543d" stroke="#b02e22" stroke-width="1.5"/>
<path d="{cloth(16.5, 11, 74)}" fill="#ff7a62" stroke="#ffe57a" stroke-width="1.5"/>
<path d="M-18 0h7v9h-7ZM-3.5 0h7v9h-7ZM11 0h7v9h-7Z" fill="#ffd23f" stroke="#d2950f"/>
<g transform="translate({at(0, 38)})">{CHEFS_HAT}</g></g>"""


def pictures():
    return {"flag_UntitledSheet": sheet([banner(i / (FRAMES - 1)) for i in range(FRAMES)], 69, 87, columns=3)}
