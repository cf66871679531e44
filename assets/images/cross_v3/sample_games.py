"""The icons of the games list that ships with the game: plainly marked samples, one tall card each."""

from drawing import svg

# name: (sky, ground, outline, the picture on the card)
SAMPLES = {
    "sample_bakery": ("#ffe3b8", "#f9c069", "#a85a1e",
                      '<path d="M28 62q0-16 20-16t20 16Z" fill="#f9c069" stroke="#a85a1e" stroke-width="2.5"/>'
                      '<path d="M36 52q3-3 6 0M46 50q3-3 6 0M56 52q3-3 6 0" fill="none" stroke="#a85a1e" stroke-width="2"/>'
                      '<rect x="24" y="62" width="48" height="8" rx="4" fill="#fff4d6" stroke="#c39a5b" stroke-width="2"/>'),
    "sample_farm": ("#cfeffc", "#7ccb4b", "#3f8a2c",
                    '<path d="M30 66V46l18-12 18 12v20Z" fill="#f2543d" stroke="#b02e22" stroke-width="2.5"/>'
                    '<rect x="42" y="52" width="12" height="14" fill="#fff4d6" stroke="#b02e22" stroke-width="2"/>'
                    '<path d="M42 52l12 14M54 52l-12 14" stroke="#b02e22" stroke-width="1.5"/>'),
    "sample_zoo": ("#fff1c4", "#ffd23f", "#d2950f",
                   '<circle cx="48" cy="52" r="16" fill="#ff8a3c" stroke="#d9641e" stroke-width="2.5"/>'
                   '<circle cx="48" cy="54" r="10" fill="#fff4d6"/>'
                   '<circle cx="43" cy="50" r="2.2" fill="#55291a"/><circle cx="53" cy="50" r="2.2" fill="#55291a"/>'
                   '<path d="M45 57q3 3 6 0" fill="none" stroke="#55291a" stroke-width="2"/>'),
    "sample_ocean": ("#d6f3f1", "#2fb5b0", "#17797a",
                     '<path d="M26 52q12-14 30-6l10-6v22l-10-6q-18 8-30-4Z" fill="#4c8fe0" stroke="#2a569c" stroke-width="2.5"/>'
                     '<circle cx="35" cy="50" r="2.4" fill="#fff"/>'
                     '<path d="M30 30q3-3 6 0M60 24q3-3 6 0" fill="none" stroke="#fff" stroke-width="2"/>'),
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
