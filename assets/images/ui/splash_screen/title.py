"""The title picture, with the overlays that must lie exactly on it: the two halves of the sign's lights, and the blink."""

import math
import sys

from drawing import IMAGES, svg

sys.path.append(str(IMAGES.parent / "characters"))
from figure import CHEF_OUTFIT, figure

# Centres in the picture; the title scene places the overlays by the same numbers.
SIGN = 352, 116
EYES = 195.3, 190

NUFFO = "translate(188 303) scale(-.9 .9)"
WAVING = dict(left=-62 - 86j, mouth="grin", brows=2)
BULBS = 28
LETTERS = [("N", -68, -7, "#f2543d", "#b02e22"), ("u", -28, 3, "#ff8a3c", "#d9641e"), ("f", 3, -3, "#7ccb4b", "#3f8a2c"),
           ("f", 31, 3, "#4c8fe0", "#2a569c"), ("o", 66, 7, "#a678e0", "#6a44a0")]


def on_rim(turn, inset=0):
    """A point of the sign's rounded outline, from its centre."""
    cos, sin = math.cos(turn * math.tau), math.sin(turn * math.tau)
    return math.copysign(abs(cos) ** .62, cos) * (118 - inset), math.copysign(abs(sin) ** .62, sin) * (55 - inset)


def outline(inset):
    return "M" + "L".join("%.1f %.1f" % on_rim(step / 160, inset) for step in range(160)) + "Z"


def bulbs():
    """Evenly spaced along the rim."""
    points = [on_rim(step / 4000, 6.5) for step in range(4001)]
    pitch = sum(map(math.dist, points, points[1:])) / BULBS
    found, way = [], 0
    for point, following in zip(points, points[1:]):
        if way >= pitch * len(found):
            found.append(point)
        way += math.dist(point, following)
    return found


def sign():
    lamps = "\n".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.6"/>' for x, y in bulbs())
    name = "\n".join(f'<text transform="translate({x} 8) rotate({tilt})" fill="{fill}" stroke="{edge}">{letter}</text>'
                     for letter, x, tilt, fill, edge in LETTERS)
    return f"""<g transform="translate{SIGN}" font-family="Cherry Bomb" text-anchor="middle" paint-order="stroke">
<path d="{outline(0)}" transform="translate(0 4)" fill="#5a2d16" opacity=".2"/>
<path d="{outline(0)}" fill="#f2543d" stroke="#b02e22" stroke-width="4"/>
<path d="{outline(13.5)}" fill="#fffaea" stroke="#b02e22" stroke-width="3"/>
<g fill="#ffd23f" stroke="#b02e22" stroke-width="2">{lamps}</g>
<g font-size="60" stroke-width="4.5">{name}</g>
<text y="32" font-size="23" letter-spacing="1" fill="#17797a">Restaurant</text>
</g>"""


def shine(first):
    glows = "\n".join(f'<circle cx="{x + 185:.1f}" cy="{y + 87.5:.1f}" r="12"/>' for x, y in bulbs()[first::2])
    return svg(370, 175, f"""<radialGradient id="glow"><stop offset=".2" stop-color="#fffbd0"/>
<stop offset=".45" stop-color="#ffc83c" stop-opacity=".5"/><stop offset="1" stop-color="#ffb020" stop-opacity="0"/></radialGradient>
<g fill="url(#glow)">{glows}</g>""")


def nuffo(**pose):
    return f'<g transform="{NUFFO}">{figure(CHEF_OUTFIT, {**WAVING, **pose})}</g>'


def pictures():
    return {
        "bg": svg(704, 360, f"""<image href="/images/ui/splash_screen/_street.svg" width="704" height="360"/>
{sign()}
<image href="/images/characters/_portraits/rabbit_cheering.svg" x="436" y="214" width="68" height="90"/>
<image href="/images/characters/_portraits/pig_waving.svg" x="466" y="236" width="63" height="84"/>
<image href="/images/characters/_portraits/panda_waving.svg" x="2" y="222" width="62" height="82"/>
{nuffo()}"""),
        "blink": svg(115, 60, f"""<clipPath id="eyes"><rect x="10" y="6" width="95" height="48" rx="20"/></clipPath>
<g clip-path="url(#eyes)"><g transform="translate({57.5 - EYES[0]} {30 - EYES[1]})">{nuffo(eyes="shut")}</g></g>"""),
        "shine1": shine(0),
        "shine2": shine(1),
    }
