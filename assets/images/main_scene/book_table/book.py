"""The open menu book: six frames of one page turning. The first and the last show it at rest."""

import math

from drawing import sheet

PAPER = 'fill="#fffdf4" stroke="#c39a5b" stroke-width="1"'
OPEN_BOOK = f"""
<path d="M-32-9H32L38 18H5Q0 21-5 18H-38Z" fill="#f2543d" stroke="#b02e22" stroke-width="1.4"/>
<path d="M0-9Q-14-15-29-11L-34 14Q-16 11 0 17Z" {PAPER}/>
<path d="M0-9Q14-15 29-11L34 14Q16 11 0 17Z" {PAPER}/>
<path d="M-22 1H-10L-12 8H-20Z" fill="#f9c069" stroke="#a85a1e" stroke-width=".8"/>
<path d="M-23 1Q-24-6-16-6T-9 1Z" fill="#f9a8b4" stroke="#b85a72" stroke-width=".8"/>
<circle cx="-16" cy="-7" r="2" fill="#f2543d"/>
<path d="M12-5Q18-7 25-6M12 1Q19-1 26 0M12 7Q20 5 27 6" fill="none" stroke="#8fb4c9" stroke-width="1.4"/>
<circle cx="7" cy="-4" r="1.7" fill="#7ccb4b"/><circle cx="7" cy="2" r="1.7" fill="#ff8a3c"/>
<circle cx="7" cy="8" r="1.7" fill="#a678e0"/>"""


def turning_page(turn):
    reach, lift = math.cos(turn * math.pi), 11 * math.sin(turn * math.pi)
    return (f'<path d="M0-9Q{10 * reach + 4:.1f} {-15 - lift / 2:.1f} {29 * reach:.1f} {-10 - lift:.1f}'
            f'L{34 * reach:.1f} {14 - lift * 1.4:.1f}Q{12 * reach + 4:.1f} {10 - lift / 2:.1f} 0 17Z" {PAPER}/>')


def pictures():
    pages = ["", *(turning_page(turn) for turn in (0.18, 0.38, 0.62, 0.84)), ""]
    frames = [f'<g transform="translate(40 22)">{OPEN_BOOK}{page}</g>' for page in pages]
    return {"paper_UntitledSheet": sheet(frames, 80, 43, columns=1)}
