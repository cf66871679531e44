"""What the chef does, behind the counter and in the kitchen."""

from acting import Clip, blink, circle, emote, flip, hold, hop, pulse, say, show, sound, swing, voice
from rig import AT_EASE, turned

STANDING = AT_EASE
WASHING = dict(STANDING, dish="dish", tool="sponge", left=-14 - 52j, right=14 - 44j, look=-2 + 5j, tilt=-4)
COUNTING = dict(STANDING, money="money", left=-34 - 50j, right=10 - 48j, look=-1 + 5j, tilt=-3)
HANGING = dict(STANDING, squash=-.04, left=-56 - 66j, right=56 - 66j, toe_l=-35, toe_r=-35, ears=12, brows=4, frown=-8,
               look=5j, mouth="oh")

ARMS_UP = dict(left=-62 - 88j, right=62 - 86j)
ON_HIPS = dict(left=-29 - 42j, right=29 - 42j)
SCRUFF = -165j


def dangle(degrees):
    """The turn and shift that swing the whole figure from the scruff of its neck."""
    return dict(turn=degrees, shift=SCRUFF - turned(SCRUFF, degrees))


def steps(start, end, times, height=8):
    beat = (end - start) / times
    return [pulse(start + i * beat, start + (i + 1) * beat, **{f"foot_{'lr'[i % 2]}": -1j * height})
            for i in range(times)]


PASTIMES = {
    "standing_idle1": Clip(2, STANDING, swing(0, 2, 1, tilt=2.5, lean=1.5, tail=12), pulse(0, 2, 2, left=-2, right=2),
                           blink(1.1)),
    "standing_idle2": Clip(
        2.3, STANDING, hold(.4, 1.8, .3, **ON_HIPS, tilt=-4, hips=2), hold(.5, 1, look=-4 + 2j), blink(1.1),
        pulse(.5, 1.7, 3, toe_l=18), pulse(1.5, 1.9, 2, ear=15), swing(0, 2.3, 2, tail=9)),
    "standing_looking": Clip(
        2.6, STANDING, hold(.35, .95, .25, look=-7, tilt=-7, lean=-7, left=-52 - 100j, brows=3), blink(1.1),
        hold(1.45, 2.1, .3, look=7, tilt=8, lean=7, right=50 - 98j, brows=3, mouth="oh"), blink(2.3),
        swing(0, 2.6, 2, tail=12)),
    "standing_waving": Clip(
        1.7, STANDING, voice(.2, "yay_16"), hold(.25, 1.35, .22, left=-64 - 88j, tilt=7, lean=4, mouth="grin", brows=3),
        swing(.25, 1.35, 3, left=6 - 11j, tail=14), show(.75, 1.3, eyes="happy")),
    "standing_trip": Clip(
        3, STANDING, steps(0, .5, 2), show(.05, .5, eyes="happy"), voice(.5, "ouch_open"),
        hold(.6, 1.05, .14, turn=-19, shift=6, **ARMS_UP, foot_r=26 - 20j, toe_r=-40, mouth="gape", brows=5, hat=10),
        circle(.55, 1.15, 3, left=10, right=-10), swing(.6, 1.1, 2, turn=3),
        hold(1.3, 2.1, .14, hips=13j, turn=3, foot_l=-28 - 9j, foot_r=2 - 8j, toe_l=55, toe_r=50, left=-46 - 36j,
             right=46 - 36j, ears=20, mouth="pout", frown=-12),
        pulse(1.2, 1.45, squash=.12), show(1.2, 1.5, eyes="squeezed"), voice(1.25, "ouch_closed"),
        emote(1.3, 2.15, "stars", -20 - 118j, 0), swing(1.3, 2.15, 2, grip=8, angle=14, tilt=5),
        circle(1.5, 2.1, 2, look=4),
        hop(2.2, 2.45, 9), hold(2.5, 2.8, right=50 - 96j, tilt=5, eyes="happy", mouth="grin")),
    "standing_mmm": Clip(
        2.3, STANDING, hold(.25, .7, tilt=7, lean=-5, head=-3 - 2j, eyes="shut", brows=4),
        pulse(.25, .75, 3, puff=-.03),
        voice(.9, "mhm_20"), hold(1, 1.95, right=4 - 46j, left=-42 - 80j, eyes="happy", mouth="lick"),
        circle(.95, 2, 3, right=6), swing(.9, 2.1, 2, tilt=5, tail=16)),
    "standing_flirt": Clip(
        2.6, STANDING, hold(.3, .9, left=-6 - 44j, right=6 - 44j, tilt=9, foot_r=17 - 12j, toe_r=-30, frown=-8,
                            look=-3 - 2j),
        blink(.45), blink(.65), swing(.3, 1, 1, lean=4),
        hold(1.15, 1.35, left=-18 - 84j, tilt=-3, eyes="shut", mouth="kiss"),
        hold(1.6, 2.2, left=-68 - 72j, tilt=6, eyes="wink", mouth="grin"), voice(1.5, "yay_16"),
        emote(1.42, 2.45, "heart", -30 - 24j, -62 - 48j), swing(0, 2.6, 3, tail=16)),
    "standing_dance": Clip(
        3.2, STANDING, voice(.15, "yay_16"), show(.1, 3, eyes="happy", mouth="grin"), steps(.2, 2.2, 6, 9),
        swing(.2, 2.2, 3, hips=6, lean=-8, tilt=7, tail=22), pulse(.2, 2.2, 6, shift=-5j),
        hold(.3, 1.15, left=-52 - 64j, right=52 - 64j), swing(.2, 1.2, 1.5, left=-24j, right=24j),
        hold(1.35, 2.1, left=-12 - 56j, right=12 - 56j), circle(1.25, 2.2, 3, left=7, right=-7),
        emote(.3, 1.2, "notes", -80 - 76j), emote(1.3, 2.2, "notes", 84 - 72j), hop(2.35, 2.7, 16),
        voice(2.3, "haha_26"),
        hold(2.45, 2.95, **ARMS_UP, foot_l=-20 - 7j, foot_r=20 - 7j, mouth="laugh", tilt=-5)),
}

REACTIONS = {
    "standing_jump": Clip(
        1.1, STANDING, voice(.15, "yay_16"), hop(.22, .78, 40),
        pulse(.25, .78, foot_l=-7 - 8j, foot_r=7 - 8j, toe_l=-25),
        hold(.35, .65, **ARMS_UP, mouth="laugh", brows=4), show(.75, 1, eyes="happy", mouth="grin")),
    "standing_push": Clip(
        1.1, STANDING, voice(0, "ouch_open"), show(0, .2, eyes="squeezed"), swing(.55, 1.1, 1, turn=-5, tilt=-4),
        blink(.8),
        hold(.12, .45, .12, turn=11, tilt=6, left=-58 - 70j, right=56 - 74j, foot_l=-24 - 15j, toe_l=30, mouth="oh",
             brows=5, hat=8),
        circle(.1, .6, 2, left=8, right=8)),
    "standing_smile": Clip(
        1.4, STANDING, voice(.1, "haha_26"),
        hold(.2, 1.1, left=-44 - 84j, right=30 - 80j, eyes="happy", mouth="laugh", ears=8),
        swing(.1, 1.3, 2, tilt=7, lean=3, tail=20), pulse(.1, .9, 5, squash=.02)),
    "standing_yay": Clip(
        1.4, STANDING, voice(.12, "yay_16"), hop(.18, .48, 12), hop(.72, 1.02, 12),
        show(.1, 1.25, eyes="happy", mouth="laugh"),
        hold(.25, .45, .16, left=-62 - 92j, right=34 - 50j, tilt=7),
        hold(.8, 1.1, .16, right=62 - 90j, left=-34 - 50j, tilt=-7)),
    "warning1": Clip(
        1.7, STANDING, say(.2, "talking_42"),
        hold(.25, 1.35, right=64 - 90j, left=-29 - 42j, look=6 - 5j, tilt=-5, brows=4),
        pulse(.25, 1.35, 3, right=4 - 8j), hold(.9, 1.35, look=0), blink(.8)),
    "warning2": Clip(
        2.2, STANDING, hold(.2, 1.9, **ON_HIPS, frown=14, brows=-1, lean=-4), say(.15, "talking_angry_74"), blink(1),
        hold(.5, 1.5, left=-58 - 80j), swing(.5, 1.5, 3, left=6, tilt=3), pulse(.2, 1.9, 5, toe_r=22)),
}

WORK = {
    "hanging": Clip(
        1.2, HANGING, pulse(0, .6, **dangle(6)), pulse(.6, 1.2, **dangle(-6)), show(.55, 1.1, mouth="grin"), blink(.4),
        pulse(0, 1.2, 3, foot_l=-5 - 7j, left=-4 - 20j), pulse(0, 1.2, 4, foot_r=5 - 7j, right=4 - 20j, tail=25)),
    "washing_dishes": Clip(
        2.6, WASHING, hold(0, 0, .25, right=14 - 30j, size=.3), sound(.1, "dish1"), circle(.25, 1.7, 4, left=8),
        swing(.25, 1.7, 4, angle=4, hips=1.5, tail=9), flip(.4, 1.6, "mouth", ["oh", "smile"], .3), blink(.9),
        hold(1.95, 2.2, right=50 - 66j, left=-38 - 46j, look=6 + 2j, tilt=-7, mouth="grin", brows=4, angle=30),
        sound(2.35, "dish2"), hold(2.6, 2.6, .2, right=14 - 30j, size=.3)),
    "money_counting1": Clip(
        2.2, COUNTING, hold(.2, 1.9, left=-18 - 58j), flip(.25, 1.85, "mouth", ["oh", "ee", "ah", "smile"], .1),
        pulse(.25, 1.85, 4, left=12 - 8j, head=2j, angle=-6), [sound(.4 + .4 * i, "money_take") for i in range(4)],
        blink(1.95)),
    "money_counting2": Clip(
        2.1, COUNTING, hold(.3, 1.4, .25, right=58 - 76j, angle=25, tilt=9, look=6, ear=14, brows=3, mouth="oh"),
        swing(.35, 1.3, 5, right=5j, angle=12), sound(.35, "money_shake"), show(1.3, 1.95, eyes="happy", mouth="grin"),
        pulse(1.4, 2, 2, squash=.03)),
    "money_counting3": Clip(
        2.5, COUNTING, hold(.22, .32, left=-8 - 64j), sound(.28, "money_take"), show(.3, 2.05, tool="coin"),
        hold(.65, 1.65, .25, left=-60 - 90j, look=-7 + 2j, tilt=6, eyes="wink", brows=2), swing(.7, 1.3, 2, left=4j),
        show(1.3, 1.9, mouth="grin"), voice(1.3, "mhm_20"), hold(2, 2.1, left=-8 - 64j), sound(2.05, "money_take")),
    "money_counting4": Clip(
        2, COUNTING, sound(.15, "money_take"),
        hold(.3, 1.6, .25, left=-10 - 50j, right=8 - 50j, eyes="happy", mouth="laugh"),
        swing(.25, 1.7, 2, lean=6, tilt=8, tail=20), steps(.25, 1.7, 4, 5), voice(.5, "haha_26")),
}

CLIPS = {**PASTIMES, **REACTIONS, **WORK}
