"""The light of the lamps and the bulbs."""

from drawing import svg

# Picture: its size, its colour at the centre and further out, and its opacity at the centre.
GLOWS = {
    "lamp_shine": (260, 270, "#fff6c8", "#ffd96b", 0.7),
    "lights/glow_1": (75, 75, "#fff6c8", "#ffc928", 1),
    "lights/glow_2": (75, 75, "#d8f0ff", "#3f9bff", 1),
    "lights/glow_3": (75, 75, "#ffd9cf", "#ff4530", 1),
}
CONE = """<linearGradient id="fall" x2="0" y2="1">
<stop stop-color="#ffd95a" stop-opacity=".6"/><stop offset=".5" stop-color="#ffd96b" stop-opacity=".45"/>
<stop offset="1" stop-color="#ffd96b" stop-opacity="0"/></linearGradient>
<filter id="soft"><feGaussianBlur stdDeviation="4"/></filter>
<path d="M100 34H160L250 260H10Z" fill="url(#fall)" filter="url(#soft)"/>"""


def glow(width, height, core, halo, opacity):
    stops = ((0, core, opacity), (0.3, halo, opacity * 0.6), (0.65, halo, opacity * 0.2), (1, halo, 0))
    gradient = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in stops)
    return svg(width, height, f'<radialGradient id="glow">{gradient}</radialGradient>'
                              f'<rect width="{width}" height="{height}" fill="url(#glow)"/>')


def pictures():
    return {"light_shine": svg(260, 270, CONE)} | {name: glow(*look) for name, look in GLOWS.items()}
