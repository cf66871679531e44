"""The rating's stars: eleven frames, filled from none to ten tenths."""

from math import cos, sin, tau

from drawing import svg

RADII = [7.6, 3.9]
STAR = " ".join(f"{10 + RADII[i % 2] * sin(i * tau / 10):.2f},{10.7 - RADII[i % 2] * cos(i * tau / 10):.2f}"
                for i in range(10))


def frame(tenths):
    filled = {0: 0, 10: 20}.get(tenths, 2 + 1.6 * tenths)
    return (f'<g transform="translate(2 {2 + 24 * tenths})">'
            f'<polygon points="{STAR}" fill="#dff0f7" stroke="#8fb4c9" stroke-width="1.4"/>'
            f'<svg width="{filled:.1f}" height="20">'
            f'<polygon points="{STAR}" fill="#ffd23f" stroke="#d2950f" stroke-width="1.4"/></svg></g>')


def pictures():
    return {"star_rate": svg(22, 262, "\n".join(frame(tenths) for tenths in range(11)))}
