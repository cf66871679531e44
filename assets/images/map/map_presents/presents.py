"""The map's presents: an open gift box, out of which looks what the level unlocks."""

from drawing import svg

# Paper, its outline, and the ribbon with its outline.
TOMATO = "#f2543d", "#b02e22", "#ffd23f", "#d2950f"
TEAL = "#2fb5b0", "#17797a", "#fff4d6", "#c39a5b"
BLUE = "#4c8fe0", "#2a569c", "#ffd23f", "#d2950f"
GRAPE = "#a678e0", "#6a44a0", "#f9a8b4", "#b85a72"
YELLOW = "#ffd23f", "#d2950f", "#f2543d", "#b02e22"
PINK = "#f9a8b4", "#b85a72", "#2fb5b0", "#17797a"
ORANGE = "#ff8a3c", "#d9641e", "#4c8fe0", "#2a569c"

DOT = '<circle r="2"/>'
HEART = '<path d="M0 2.6Q-4.4-.8-2.4-2.4Q-.8-3.2 0-1.4Q.8-3.2 2.4-2.4Q4.4-.8 0 2.6Z"/>'
STAR = '<path d="M0-3.2L1-1L3.2-.9L1.5.7L2 3L0 1.8L-2 3L-1.5.7L-3.2-.9L-1-1Z"/>'

# What has no picture of its own elsewhere, standing on (0, 0).
BALLOONS = """<path d="M0 4L-13-12M0 4L0-18M0 4L13-11" stroke="#8a4a2b" stroke-width="1" fill="none"/>
<ellipse cx="-14" cy="-19" rx="10" ry="12" fill="#4c8fe0" stroke="#2a569c"/>
<ellipse cx="14" cy="-18" rx="10" ry="12" fill="#ffd23f" stroke="#d2950f"/>
<ellipse cy="-26" rx="11" ry="13" fill="#f2543d" stroke="#b02e22"/>
<path d="M-20-21q0-4 3-6M-6-29q0-4 4-6M13-25q2-2 4-1" stroke="#fff" opacity=".7" fill="none"/>"""
PAINT = """<path d="M7-14L17-32" stroke="#a85a1e" stroke-width="6"/><path d="M7-14L17-32" stroke="#f9c069" stroke-width="3"/>
<path d="M14-30Q13-38 23-39Q25-31 19-28Z" fill="#f2543d" stroke="#b02e22"/>
<path d="M-22-14Q-22-32-2-31Q16-29 13-16Q12-11 7-11Q4-9 8-4Q8 3-6 2Q-22 0-22-14Z" fill="#fff4d6" stroke="#c39a5b"/>
<circle cx="-15" cy="-15" r="3.6" fill="#f2543d"/><circle cx="-9" cy="-23" r="3.6" fill="#4c8fe0"/>
<circle cx="1" cy="-24" r="3.6" fill="#7ccb4b"/><circle cx="-8" cy="-7" r="3.6" fill="#a678e0"/>"""
MOLE = """<path d="M-17 6V-16Q-17-36 0-36Q17-36 17-16V6Z" fill="#9a86a8" stroke="#5b4a68"/>
<path d="M-2-36q-2-3 0-4M2-36q1-3 4-3" stroke="#5b4a68" fill="none"/>
<ellipse cy="-13" rx="10" ry="7.5" fill="#e8dbea"/>
<circle cx="-7" cy="-23" r="2.8" fill="#3b2430"/><circle cx="7" cy="-23" r="2.8" fill="#3b2430"/>
<circle cx="-8" cy="-24" r="1" fill="#fff"/><circle cx="6" cy="-24" r="1" fill="#fff"/>
<path d="M-4-11Q0-7 4-11M-11-15l-9-2M-11-12l-9 2M11-15l9-2M11-12l9 2" stroke="#5b4a68" stroke-width="1" fill="none"/>
<ellipse cy="-16.5" rx="4.5" ry="3.4" fill="#f9a8b4" stroke="#b85a72" stroke-width="1.2"/>"""
SCENT_STICK = """<image href="/images/main_scene/scent/scent.svg" x="-33" y="-42" width="42" height="48"/>
<g fill="none" stroke="#a678e0" stroke-width="2"><path d="M6-10Q14-14 9-21Q6-25 11-30"/><path d="M15-6Q22-10 18-16Q15-20 19-25"/></g>
<path d="M6-10Q14-14 9-21" fill="none" stroke="#f6ecff" stroke-width=".8"/>"""


def decoration(number, lift=0):
    """Sits in the box; a decoration whose shape shows at its foot is lifted clear of the rim."""
    return (f'<image href="/images/mini_games/decoration/decorations/decoration_{number}.svg" x="-38" y="{-38 - lift}" '
            'width="76" height="42"/>')


def food(number, scale, sunk):
    return (f'<image href="/images/mini_games/mg_{number}/food_1.svg" x="-48" y="-125" width="96" height="125" '
            f'transform="translate(0 {sunk}) scale({scale})"/>')


# Number: size, the box's width and height, its colours and pattern, and what is in it.
PRESENTS = {
    1: ((105, 95), (80, 26), BLUE, STAR, food(4, .82, 7)),
    2: ((60, 70), (48, 28), TOMATO, DOT, decoration(37)),
    3: ((60, 70), (48, 28), GRAPE, STAR, BALLOONS),
    4: ((125, 95), (84, 26), TEAL, DOT, food(3, .86, 8)),
    5: ((60, 70), (48, 28), BLUE, HEART, decoration(13)),
    6: ((90, 100), (58, 28), PINK, HEART, food(11, .76, 24)),
    7: ((60, 70), (48, 28), YELLOW, DOT, decoration(4)),
    8: ((60, 70), (48, 28), TEAL, STAR, PAINT),
    9: ((100, 100), (82, 28), ORANGE, STAR, food(6, .88, 7)),
    10: ((60, 70), (48, 28), PINK, DOT, decoration(6)),
    11: ((60, 70), (48, 28), YELLOW, HEART, MOLE),
    12: ((115, 80), (74, 24), GRAPE, DOT, food(9, .72, 17)),
    13: ((60, 73), (48, 29), TOMATO, STAR, decoration(25)),
    14: ((60, 70), (48, 28), ORANGE, HEART, SCENT_STICK),
    15: ((105, 80), (68, 24), TEAL, HEART, food(7, .6, 6)),
    16: ((60, 70), (48, 28), BLUE, DOT, decoration(22, lift=6)),
    17: ((95, 75), (60, 22), YELLOW, STAR, food(5, .53, 13)),
    18: ((60, 70), (48, 28), TOMATO, HEART, decoration(26)),
    19: ((100, 100), (60, 28), GRAPE, HEART, food(2, .7, 17)),
    20: ((60, 70), (48, 28), TEAL, DOT, decoration(14)),
    21: ((60, 70), (48, 28), ORANGE, DOT, decoration(40)),
    23: ((60, 70), (48, 28), BLUE, STAR, decoration(41)),
}


def present(size, box, colours, motif, content):
    """Drawn around the middle of the box's rim."""
    paper, edge, ribbon, ribbon_edge = colours
    half, depth = box[0] / 2, box[1]
    motifs = "".join(f'<g transform="translate({side * x} {depth - 5 - 7 * (column % 2)})">{motif}</g>'
                     for side in (-1, 1) for column, x in enumerate(range(10, int(half) - 4, 7)))
    return svg(*size, f"""<g transform="translate({size[0] / 2} {size[1] - depth - 3})" stroke-width="1.8">
<ellipse cy="{depth}" rx="{half + 4}" ry="3" fill="#5a2d16" opacity=".2"/>
<path d="M{-half} 1l-3-8l9 3l3-5l6 6H{half - 15}l6-6l3 5l9-3l-3 8Z" fill="#fffdf7" stroke="#c39a5b" stroke-width="1.2"/>
<g transform="translate(0 2)">{content}</g>
<rect x="{2 - half}" width="{2 * half - 4}" height="{depth}" rx="4" fill="{paper}" stroke="{edge}"/>
<path d="M{half - 9} 7H{half - 3}V{depth - 1}H{half - 16}Q{half - 9} {depth - 6} {half - 9} 7Z" fill="{edge}" opacity=".25"/>
<g fill="#fff" opacity=".75">{motifs}</g>
<rect x="{-half}" width="{2 * half}" height="8" rx="3" fill="{paper}" stroke="{edge}"/>
<path d="M{4 - half} 3h8" stroke="#fff" opacity=".7"/>
<g fill="{ribbon}" stroke="{ribbon_edge}" stroke-width="1.4">
<rect x="-4" width="8" height="{depth}"/>
<path d="M0 8Q-8-1-13 3Q-16 8-12 13Q-7 15 0 8Q7 15 12 13Q16 8 13 3Q8-1 0 8Z"/>
<circle cy="8" r="3.4"/>
</g>
</g>""")


def pictures():
    return {f"level_{number}": present(*row) for number, row in PRESENTS.items()}
