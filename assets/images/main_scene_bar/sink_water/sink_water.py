"""The running tap: six frames of a loop. The water runs to the left here; the sink turns it to fall."""

from drawing import sheet

FRAMES = 6


def stream(phase):
    drops = "".join(f'<circle cx="{4 + 22 * age * (1 - age):.1f}" cy="{12.5 + side * (3 + 7 * age):.1f}" '
                    f'r="{1.8 - age:.1f}" fill="#fff" stroke="#4a93bd" stroke-width=".5"/>'
                    for side, age in ((1, phase), (-1, (phase + 0.3) % 1), (1, (phase + 0.5) % 1), (-1, (phase + 0.8) % 1)))
    return f"""<ellipse cx="4" cy="12.5" rx="2.5" ry="{6 + 4 * phase:.1f}" fill="none" stroke="#fff" opacity="{1 - phase:.2f}"/>
<path d="M28.5 10.5L4 9.5Q2 12.5 4 15.5L28.5 14.5Z" fill="#78c8f7" stroke="#4a93bd" stroke-width=".8"/>
<path d="M28 12H4" stroke="#fff" stroke-width="1.3" stroke-dasharray="5 7" stroke-dashoffset="{-12 * phase:.1f}"/>{drops}"""


def pictures():
    return {"sink_water_UntitledSheet": sheet([stream(i / FRAMES) for i in range(FRAMES)], 30, 25, columns=1)}
