"""The mole's two appearances: head first to sniff the air, and feet first to kick."""

import math

from drawing import sheet

FUR = 'fill="#8a7a99" stroke="#41344f" stroke-width="1.5"'
SKIN = 'fill="#f9a8b4" stroke="#b85a72" stroke-width="1.2"'
BODY = f'<path d="M-22 14V-18C-22-52 22-52 22-18V14Z" {FUR}/><path d="M-17-24Q-16-34-9-38" fill="none" stroke="#fff" stroke-width="2.5" opacity=".4"/>'


def sunk(frame, frames):
    """How far the mole is down its hole: it pops up, overshoots, stays and dives."""
    steps = (56, 34, 10, -4, -1)
    from_end = min(frame, frames - 1 - frame)
    return steps[from_end] if from_end < len(steps) else 0


def head_first(frame, frames):
    sniffing = 10 <= frame <= 16
    twitch = 1.5 * (-1) ** frame if sniffing else 0
    look = {5: -3, 6: -4, 7: -2, 8: 3, 9: 4}.get(frame, 0)
    eyes = ('<path d="M-12-27q3-4 6 0M6-27q3-4 6 0" fill="none" stroke="#2b2135" stroke-width="1.8"/>' if sniffing else
            "".join(f'<circle cx="{x}" cy="-28" r="4.5" fill="#fff"/><circle cx="{x + look / 3:.1f}" cy="-27.5" r="2.7" fill="#2b2135"/>'
                    f'<circle cx="{x - 1}" cy="-29" r=".9" fill="#fff"/>' for x in (-8, 8)))
    paws = "".join(f'<ellipse cx="{x}" cy="7" rx="8" ry="5.5" {SKIN}/><path d="M{x - 3} 8v4M{x + 3} 8v4" stroke="#b85a72"/>'
                   for x in (-18, 18))
    return f"""<g transform="translate(57.5 64)">
<clipPath id="above-ground"><path d="M-50-64H50V0H26A26 10 0 0 1-26 0H-50Z"/></clipPath>
<g clip-path="url(#above-ground)"><g transform="translate(0 {sunk(frame, frames)})">{BODY}
<ellipse cy="6" rx="13" ry="12" fill="#c9bdd6"/>
<g transform="translate({look} {-2 if sniffing else 0})">{eyes}
<rect x="-3" y="-12" width="6" height="5.5" rx="1.5" fill="#fff" stroke="#41344f" stroke-width=".7"/>
<ellipse cy="-17" rx="10" ry="6.5" fill="#ffe6ea"/>
<path d="M-9-18L-20 {-21 + twitch}M-9-15L-20 {-13 + twitch}M9-18L20 {-21 - twitch}M9-15L20 {-13 - twitch}" stroke="#41344f" stroke-width=".8"/>
<ellipse cy="{-20 + twitch}" rx="5.5" ry="4.2" fill="#f45f96" stroke="#a82c5e"/></g></g></g>
{paws if sunk(frame, frames) <= 0 else ""}</g>"""


def feet_first(frame, frames):
    kick = 22 * math.sin(frame * 1.3) if 7 <= frame <= 24 else 0
    feet = "".join(f"""<g transform="translate({11 * side} -24) rotate({14 * side + kick * side:.1f})">
<rect x="-4.5" y="-14" width="9" height="18" rx="4" {FUR}/><ellipse cy="-18" rx="6.5" ry="8.5" {SKIN}/>
<path d="M-2.2-26v4M2.2-26v4" stroke="#b85a72"/></g>""" for side in (-1, 1))
    return f"""<g transform="translate(43.5 58)">
<clipPath id="in-hole"><path d="M-43-58H43V0H26V12H-26V0H-43Z"/></clipPath>
<g clip-path="url(#in-hole)"><g transform="translate(0 {sunk(frame, frames) * 1.1:.1f})">{feet}
<g transform="translate(0 6) scale(1 .85)">{BODY}</g>
<path d="M0-12Q{kick / 4:.1f}-18 {kick / 3:.1f}-23" fill="none" stroke="#f9a8b4" stroke-width="4"/></g></g></g>"""


def pictures():
    return {"front/front_UntitledSheet": sheet([head_first(i, 22) for i in range(22)], 115, 96, columns=4),
            "back/back_UntitledSheet": sheet([feet_first(i, 30) for i in range(30)], 87, 84, columns=5)}
