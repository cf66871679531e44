"""The icons of the games list that ships with the game: plainly marked samples, one tall card each."""

from drawing import svg

# name: (sky, ground, outline, the picture on the card)
SAMPLES = {
    # A round loaf with a scored crust, still steaming, beside an ear of wheat.
    "sample_bakery": ("#ffe3b8", "#f9c069", "#a85a1e",
                      '<radialGradient id="crust" cx=".4" cy=".3" r=".8"><stop stop-color="#fcc36f"/>'
                      '<stop offset="1" stop-color="#d9822b"/></radialGradient>'
                      '<path d="M34 30q-4-5 0-9M48 28q-4-5 0-9M62 30q-4-5 0-9" fill="none" stroke="#fff" stroke-width="2.5" '
                      'opacity=".85"/>'
                      '<path d="M77 72V38M77 44l-5-4M77 44l5-4M77 51l-5-4M77 51l5-4M77 58l-5-4M77 58l5-4" fill="none" '
                      'stroke="#c98a16" stroke-width="2.4"/>'
                      '<ellipse cx="46" cy="72" rx="30" ry="4" fill="#a85a1e" opacity=".25"/>'
                      '<path d="M18 66q0-30 28-30t28 30q0 6-6 6h-44q-6 0-6-6Z" fill="url(#crust)" stroke="#a85a1e" '
                      'stroke-width="2.5"/>'
                      '<path d="M30 50q4-4 8-2M42 46q4-4 8-2M54 50q4-4 8-2" fill="none" stroke="#a85a1e" stroke-width="2.2"/>'
                      '<path d="M24 58q1-10 9-15" fill="none" stroke="#fff" stroke-width="2.5" opacity=".6"/>'),
    # A red barn with a white-trimmed roof, a hay-loft window and a crossed door.
    "sample_farm": ("#cfeffc", "#7ccb4b", "#3f8a2c",
                    '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#ff6b52"/><stop offset="1" '
                    'stop-color="#e5452f"/></linearGradient>'
                    '<ellipse cx="48" cy="73" rx="26" ry="3.5" fill="#2f6e1f" opacity=".3"/>'
                    '<path d="M26 72V44l22-15 22 15v28Z" fill="url(#wall)" stroke="#b02e22" stroke-width="2.5"/>'
                    '<path d="M22 46l26-18 26 18" fill="none" stroke="#8e2519" stroke-width="5"/>'
                    '<path d="M22 46l26-18 26 18" fill="none" stroke="#fff4d6" stroke-width="2"/>'
                    '<rect x="43" y="38" width="10" height="8" rx="1.5" fill="#fff4d6" stroke="#b02e22" stroke-width="1.6"/>'
                    '<rect x="37" y="52" width="22" height="20" rx="1" fill="#e5452f" stroke="#fff4d6" stroke-width="2.5"/>'
                    '<path d="M37 52l22 20M59 52l-22 20" stroke="#fff4d6" stroke-width="2.2"/>'
                    '<path d="M30 50q1-4 4-6" fill="none" stroke="#fff" stroke-width="2" opacity=".55"/>'),
    # A lion's smiling face in a round mane.
    "sample_zoo": ("#fff1c4", "#ffd23f", "#d2950f",
                   '<radialGradient id="mane" cx=".4" cy=".35" r=".7"><stop stop-color="#ffa45a"/>'
                   '<stop offset="1" stop-color="#e8702a"/></radialGradient>'
                   '<radialGradient id="face" cx=".4" cy=".35" r=".7"><stop stop-color="#ffe39a"/>'
                   '<stop offset="1" stop-color="#f5c451"/></radialGradient>'
                   '<g fill="url(#mane)" stroke="#b8501a" stroke-width="2">' +
                   ''.join(f'<circle cx="{48 + 21 * c:.1f}" cy="{50 + 20 * s:.1f}" r="8.5"/>'
                           for c, s in ((1, 0), (.87, .5), (.5, .87), (0, 1), (-.5, .87), (-.87, .5), (-1, 0),
                                        (-.87, -.5), (-.5, -.87), (0, -1), (.5, -.87), (.87, -.5))) +
                   '</g><circle cx="48" cy="50" r="22" fill="#f08a3a"/>'
                   '<circle cx="34" cy="36" r="5" fill="#f5c451" stroke="#c98a16" stroke-width="1.8"/>'
                   '<circle cx="62" cy="36" r="5" fill="#f5c451" stroke="#c98a16" stroke-width="1.8"/>'
                   '<ellipse cx="48" cy="52" rx="17" ry="16" fill="url(#face)" stroke="#c98a16" stroke-width="2"/>'
                   '<circle cx="41.5" cy="49" r="2.8" fill="#55291a"/><circle cx="54.5" cy="49" r="2.8" fill="#55291a"/>'
                   '<circle cx="42.4" cy="47.9" r="1" fill="#fff"/><circle cx="55.4" cy="47.9" r="1" fill="#fff"/>'
                   '<ellipse cx="48" cy="58" rx="7" ry="5" fill="#fff4d6"/>'
                   '<path d="M45.5 54.5h5L48 57Z" fill="#8a4a2b" stroke="#55291a" stroke-width="1.2"/>'
                   '<path d="M48 57v1.5q-2 2.5-4 1M48 58.5q2 2.5 4 1" fill="none" stroke="#55291a" stroke-width="1.3"/>'
                   '<path d="M37 44q2-5 7-6" fill="none" stroke="#fff" stroke-width="2" opacity=".6"/>'),
    # A blue fish with a striped tail among bubbles above a wave.
    "sample_ocean": ("#d6f3f1", "#2fb5b0", "#17797a",
                     '<linearGradient id="fish" x2="0" y2="1"><stop stop-color="#6fa9ee"/><stop offset="1" '
                     'stop-color="#3f7fd6"/></linearGradient>'
                     '<path d="M5.5 66q10-6 21 0t21 0 21 0 21 0" fill="none" stroke="#fff" stroke-width="2.5" opacity=".7"/>'
                     '<path d="M62 48l14-10q3 10 0 20Z" fill="#ffd23f" stroke="#d2950f" stroke-width="2.2"/>'
                     '<path d="M70 43v10" stroke="#ff8a3c" stroke-width="2"/>'
                     '<path d="M37 41q3-9 14-6l-1 6Z" fill="#ffd23f" stroke="#d2950f" stroke-width="2"/>'
                     '<path d="M20 48q14-16 42 0q-28 16-42 0Z" fill="url(#fish)" stroke="#2a569c" stroke-width="2.5"/>'
                     '<path d="M44 38q-4 10 0 20" fill="none" stroke="#2a569c" stroke-width="1.6" opacity=".6"/>'
                     '<circle cx="30" cy="46" r="3.2" fill="#fff" stroke="#2a569c" stroke-width="1.2"/>'
                     '<circle cx="30.6" cy="46" r="1.6" fill="#1b2f55"/>'
                     '<path d="M26 42q4-4 10-4" fill="none" stroke="#fff" stroke-width="2" opacity=".6"/>'
                     '<g fill="#fff" fill-opacity=".6" stroke="#8fc9de" stroke-width="1.2">'
                     '<circle cx="20" cy="30" r="3.5"/><circle cx="28" cy="22" r="2.2"/><circle cx="72" cy="24" r="3"/>'
                     '</g>'),
}


def card(sky, ground, outline, art):
    return (f'<rect x="4" y="5" width="88" height="88" rx="20" fill="#000" opacity=".15"/>'
            f'<rect x="4" y="3" width="88" height="88" rx="20" fill="{sky}" stroke="{outline}" stroke-width="2.5"/>'
            f'<path d="M5.5 68q42-12 85 0v3q0 18.5-18.5 18.5h-48q-18.5 0-18.5-18.5Z" fill="{ground}"/>'
            f'<path d="M14 20q4-8 14-9" fill="none" stroke="#fff" stroke-width="3" opacity=".8"/>{art}'
            f'<rect x="14" y="100" width="68" height="22" rx="11" fill="#fff" stroke="{outline}" stroke-width="2"/>'
            f'<text x="48" y="116" font-family="Quicksand" font-weight="bold" font-size="12" text-anchor="middle" '
            f'fill="{outline}">SAMPLE</text>')


def pictures():
    return {name: svg(96, 130, card(*colours)) for name, colours in SAMPLES.items()}
