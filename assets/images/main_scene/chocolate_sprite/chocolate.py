"""The chocolate fountain: twelve frames of a seamless flow over three tiers."""

import math

from drawing import sheet

FRAMES = 12
CHOCOLATE = 'fill="#8a4a2b" stroke="#55291a" stroke-width="1.3"'
STEEL = 'fill="#f6fcff" stroke="#6f97b0" stroke-width="1.2"'
# From the lowest up: half width, top and bottom of each curtain of chocolate.
TIERS = ((26, 54, 73), (19, 32, 43), (12, 12, 22))


def tier(half, top, bottom, phase):
    swell = 0.8 * math.sin(2 * math.pi * phase + top)
    scallop = half / 2
    hem = "".join(f"q{-scallop / 2} {4 + 1.5 * math.sin(2 * math.pi * phase + 2 * i):.1f} {-scallop} 0" for i in range(4))
    curtain = (f'<path d="M{half} {top}Q{half + swell:.1f} {top + 6} {half} {bottom}{hem}'
               f'Q{-half - swell:.1f} {top + 6} {-half} {top}Z" {CHOCOLATE}/>')
    streaks = "".join(
        f'<path d="M{across * half:.1f} {top + 1}V{bottom}" fill="none" '
        f'stroke="#c98a5c" stroke-width="1.8" stroke-dasharray="7 9" stroke-dashoffset="{-16 * phase + 5 * i:.1f}"/>'
        for i, across in enumerate((-0.75, -0.3, 0.25, 0.7)))
    dish = (f'<ellipse cy="{top + 1}" rx="{half + 4}" ry="4.5" {STEEL}/>'
            f'<ellipse cy="{top}" rx="{half}" ry="2.6" fill="#a5633c"/>')
    drips = "".join(f'<ellipse cx="{side * half * 0.8:.1f}" cy="{bottom + 2 + 7 * ((phase + side / 4) % 1):.1f}" rx="1.5" ry="2.4" '
                    f'fill="#8a4a2b"/>' for side in (-1, 1))
    return drips + curtain + streaks + dish


def fountain(phase):
    tiers = "".join(tier(*measures, phase) for measures in TIERS)
    spring = f'<ellipse cy="8" rx="5" ry="{4 + math.sin(2 * math.pi * phase):.1f}" {CHOCOLATE}/>'
    return f'<g transform="translate(32.5 0)"><rect x="-4" y="12" width="8" height="44" {STEEL}/>{tiers}{spring}<circle cx="-1.5" cy="7" r="1.2" fill="#e8b890"/></g>'


def pictures():
    return {"chocolate_UntitledSheet": sheet([fountain(i / FRAMES) for i in range(FRAMES)], 65, 78, columns=4)}
