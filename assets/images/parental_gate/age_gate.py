"""The gate's emblem: a grown-up waves while a child hops beside them, hand in hand."""

from math import sin, tau

from drawing import svg

FRAMES = 85
FULL_ROWS = 16


def corner(index):
    """Five frames a row, then the first column alone, and the last frame beside the top of that tail."""
    if index < FULL_ROWS * 5:
        column, row = index % 5, index // 5
    elif index < FRAMES - 1:
        column, row = 0, FULL_ROWS + index % 5
    else:
        column, row = 1, FULL_ROWS
    return 2 + 49 * column, 2 + 49 * row


def frame(index):
    time = index / FRAMES
    hop = 3.5 * max(0, sin(4 * tau * time))
    wave = 18 * sin(5 * tau * time)
    left, top = corner(index)
    return f'''<g transform="translate({left} {top})" fill="none">
<circle cx="22.5" cy="22.5" r="22" fill="#fff4d6"/>
<g stroke="#2a569c" stroke-width="3">
<path d="M15.5 28V37.5M20.5 28V37.5M21 18.5L26.5 {27 - hop / 2:.1f}"/>
<path d="M15 18.5L10 18L8 12.5" transform="rotate({wave:.1f} 15 18.5)"/>
<rect x="15.5" y="17.5" width="5" height="10" rx="1" fill="#2a569c"/>
</g>
<circle cx="18" cy="10.3" r="4.4" fill="#2a569c"/>
<g transform="translate(0 {-hop:.1f})" stroke="#f2543d" stroke-width="2.4">
<path d="M30 32V37.5M33.5 32V37.5M30 27L26.5 {27 + hop / 2:.1f}M33.5 27L37.5 {29 - hop:.1f}"/>
<rect x="30" y="26.5" width="3.5" height="6" rx="1" fill="#f2543d"/>
<circle cx="31.7" cy="20.8" r="2.3" fill="#f2543d"/>
</g>
</g>'''


def pictures():
    return {"age_gate": svg(243, 978, "\n".join(frame(index) for index in range(FRAMES)))}
