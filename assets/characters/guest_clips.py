"""What a guest does at its table."""

from acting import Clip, blink, circle, emote, flip, hold, hop, pulse, say, show, sound, swing, take, voice
from rig import AT_EASE

SITTING = dict(AT_EASE, table="top", lap="lap", hips=14 + 8j, lean=-3, head=-9 - 4j, left=-48 - 52j, right=30 - 38j,
               foot_l=-8 - 8j, foot_r=17 - 2j, toe_l=40, toe_r=28)
CHATTING = dict(SITTING, look=-4 + 0j)
DINING = dict(SITTING, item="spoon", right=42 - 50j, angle=14)

ARMS_UP = dict(left=-64 - 90j, right=58 - 90j)
ON_TUMMY = dict(left=-16 - 44j, right=14 - 42j)
CLASPED = dict(left=-15 - 62j, right=-1 - 61j)
CHIN_ON_PAW = dict(left=-42 - 80j, tilt=-7, head=-12 + 0j)
READING = dict(left=-50 - 54j, right=10 - 53j, look=-3 + 5j, tilt=-4)


def kick(start, end, times):
    return swing(start, end, times, foot_l=2 + 3j, foot_r=-2 - 3j, toe_l=-16, toe_r=16)


def laugh(start, end):
    times = round((end - start) * 6)
    return [show(start, end, eyes="happy"), flip(start, end, "mouth", ["laugh", "grin"], (end - start) / times / 2),
            pulse(start, end, times, head=-3j, squash=-.025), kick(start, end, times // 2)]


def bite(time, noise):
    return [sound(time, "bite"), sound(time + .02, noise), pulse(time - .04, time + .2, puff=.08),
            show(time, time + .2, eyes="squeezed")]


def chew(start, end):
    times = round((end - start) * 4.4)
    return [flip(start, end, "mouth", ["chew_l", "chew_r"], (end - start) / times),
            pulse(start, end, times, puff=.045, head=1.5j)]


IDLING = {
    "sitting_idle1": Clip(2.2, SITTING, swing(0, 2.2, 1, tilt=2.5, tail=9), blink(.8), kick(.2, 2, 2)),
    "sitting_idle2": Clip(
        2.6, SITTING, hold(.5, 1.3, .3, tilt=5, look=3 - 1j, brows=1.5), blink(1.4), blink(1.65),
        pulse(1.9, 2.3, 2, ear=16), swing(0, 2.6, 2, tail=7)),
    "sitting_looking": Clip(
        3, SITTING, hold(.35, 1, .25, look=-7, tilt=-7, lean=-9, left=-58 - 98j, brows=3, mouth="oh"), blink(1.15),
        hold(1.5, 2.1, .3, look=7, tilt=8, lean=4, brows=3), hold(2.35, 2.6, look=2 - 6j, tilt=3), blink(2.75),
        voice(2.3, "mhm_20")),
    "sitting_newspaper": Clip(
        4.4, SITTING, hold(.35, 4, .3, **READING, grip=-28 - 2j, angle=-3), take(.35, 4, "newspaper"),
        sound(.2, "newspaper_noise_5"), swing(.5, 1.9, 2, look=3, tilt=1.5), blink(1.85),
        pulse(1.9, 2.4, right=-8 - 12j, grip=8 + 12j), show(2.05, 2.3, item="newspaper_turning"),
        sound(2, "newspaper_noise_5"), swing(2.4, 3.1, 1, look=3),
        hold(3.2, 3.6, .12, brows=4, mouth="oh", head=-12 - 1j, ears=-8, hat=5), voice(3.2, "mhm_20")),
    "sitting_book": Clip(
        4.6, SITTING, hold(.3, 4.25, .25, left=-26 - 48j, right=0 - 50j, grip=-13 - 4j, look=-2 + 5j),
        hold(.75, 3.9, .15, left=-44 - 50j, right=8 - 49j, grip=-25 - 3j, tilt=-5), take(.3, 4.25, "book_shut"),
        show(.66, 4, item="book"), sound(.62, "book_open"), swing(.9, 2.1, 2, look=3), blink(2.1),
        show(2.2, 2.45, item="book_turning"), pulse(2.1, 2.55, right=-5 - 12j, grip=5 + 12j), sound(2.2, "book_open"),
        swing(2.5, 3.1, 1, look=3), laugh(3.15, 3.8), voice(3.15, "haha_26")),
    "sitting_candy": Clip(
        3.8, SITTING, hold(.3, 3.45, .25, right=2 - 50j, angle=-18, look=-1 + 5j), take(.3, 3.45, "candy"),
        show(.1, .9, item="candy_wrapped"), hold(.6, .8, left=-18 - 68j, mouth="grin"), sound(.65, "candy_open"),
        swing(.55, .9, 2, left=3, angle=6), pulse(.85, 1.2, left=-22 - 14j),
        hold(1.35, 2.6, .2, right=4 - 62j, angle=-20, eyes="happy", tilt=4), pulse(1.35, 2.6, 3, right=-9j, head=2j),
        flip(1.35, 2.6, "mouth", ["ah", "lick"], .21), voice(2.7, "mhm_20"), show(2.6, 3.3, mouth="lick", eyes="happy"),
        swing(2.6, 3.4, 2, tilt=4, tail=14), kick(1.3, 3.4, 4)),
    "sitting_phone": Clip(
        4.2, SITTING, sound(.1, "phone_ring_10"), hold(.15, .4, .12, brows=4, ears=-9, look=5 + 4j, mouth="oh"),
        hold(.5, 1.1, right=40 - 56j, look=6 + 4j), sound(.55, "phone_ring_10"), swing(.5, 1, 6, angle=12),
        sound(1.1, "tap"), hold(1.4, 3.7, .25, right=48 - 88j, angle=12, tilt=7, look=-3 - 3j), take(.5, 3.8, "phone"),
        show(.5, 1.05, item="phone_ringing"), say(1.45, "talking_42"), pulse(1.5, 2.4, 2, left=-6 - 18j), blink(2.55),
        laugh(2.9, 3.55), voice(2.9, "haha_26")),
    "sitting_skratching": Clip(
        2.4, SITTING, hold(.15, .3, .12, look=6 - 3j, frown=-8), pulse(.05, .4, 2, ear=18),
        hold(.6, 1.6, .22, right=50 - 103j, tilt=13, head=-3 + 1j, eyes="wink", mouth="ee"),
        swing(.6, 1.6, 6, right=1 + 6j, ear=8, tilt=1, foot_r=4), [sound(.6 + .33 * i, "skratch_5") for i in range(3)],
        show(1.75, 2.2, eyes="happy"), swing(1.8, 2.3, 2, tilt=5)),
    "sitting_sleeping": Clip(
        5.6, SITTING, hold(.3, .7, .25, eyes="shut", mouth="gape", tilt=7, left=-36 - 84j, puff=-.04),
        voice(.15, "aam"),
        show(.85, 1.2, eyes="half"),
        hold(1.5, 4.6, .45, eyes="shut", mouth="oh", tilt=-13, lean=-7, head=-13 + 3j, ears=16, brows=-1, frown=-8),
        pulse(1.5, 4.6, 2, tilt=7, head=-5j, squash=-.02),
        [[sound(at, "snoring_inbreath_33"), sound(at + .78, "snoring_outbreath_35"),
          show(at + .78, at + 1.5, mouth="ee"),
          emote(at, at + 1.5, "dream", -24 - 35j, -4), pulse(at, at + 1.5, size=.6)] for at in (1.5, 3.05)],
        hold(4.75, 4.95, .1, eyes="open", mouth="oh", tilt=4, head=-8 - 8j, brows=4, ears=-10, hat=6), blink(5.1),
        blink(5.3)),
    "sitting_watch": Clip(
        3, SITTING, show(.15, 2.75, watch="watch"),
        hold(.35, 2.5, .25, left=0 - 52j, look=-2 + 6j, tilt=-6, head=-10 - 3j),
        sound(.4, "tik_tak"), hold(1.2, 1.7, right=10 - 62j), pulse(1.2, 1.7, 2, right=-13 + 5j), sound(1.32, "tap"),
        sound(1.57, "tap"), hold(2, 2.5, look=4 - 5j, tilt=5, frown=-10, mouth="pout"), blink(2.65), kick(1.9, 2.9, 3)),
}

CALLING = {
    "sitting_wave1": Clip(
        1.6, SITTING, hold(.25, 1.25, .22, right=62 - 86j, tilt=-6, lean=-6, mouth="grin", brows=3),
        swing(.25, 1.25, 3, right=7 + 9j, tail=12), voice(.2, "yay_16"), blink(.9)),
    "sitting_wave2": Clip(
        1.8, SITTING, hold(.25, 1.45, .22, **ARMS_UP, mouth="laugh", eyes="happy", brows=3),
        swing(.25, 1.45, 3, left=6 - 9j, right=6 + 9j, tilt=5), hop(.25, .55, 7), hop(.85, 1.15, 7),
        voice(.2, "yay_16")),
    "sitting_wave3": Clip(
        2.1, SITTING, hold(.25, .8, .2, right=54 - 100j, hips=14 + 2j, tilt=-5, look=5 - 4j, brows=4),
        pulse(.25, .85, 2, right=-7j), say(.25, "talking_42"), hold(1.25, 1.8, right=4 - 46j, tilt=5, frown=-9),
        circle(1.2, 1.85, 2, right=5), show(1.3, 1.9, mouth="lick", eyes="happy")),
}

TOUCHED = {
    "sitting_push1": Clip(
        .9, SITTING, voice(0, "ouch_open"),
        hold(.1, .35, .1, lean=8, tilt=12, **ARMS_UP, mouth="oh", brows=5, hat=9, ears=-10),
        swing(.45, .9, 1, lean=-4, tilt=-4), blink(.6), kick(0, .6, 2)),
    "sitting_push2": Clip(
        1, SITTING, voice(0, "ouch_closed"),
        hold(.08, .25, .08, squash=.07, puff=.1, ears=22, eyes="squeezed", mouth="chew_l"),
        hold(.3, .7, left=-26 - 92j, frown=-10), swing(.35, .95, 3, tilt=6), blink(.8)),
    "sitting_push3": Clip(
        1.1, SITTING, voice(0, "haha_26"), hop(.12, .4, 12), hold(.2, .8, .15, left=-30 - 82j, right=0 - 80j, tilt=6),
        laugh(.05, .9)),
    "sitting_tickle": Clip(
        1.2, SITTING, voice(0, "tickle_22"), hold(.12, .95, .12, left=4 - 48j, right=-8 - 42j, ears=10),
        laugh(.02, 1.05),
        show(.02, .6, eyes="squeezed"), swing(0, 1.15, 4, lean=7, tilt=9, tail=20)),
    "sitting_yay": Clip(
        1.1, SITTING, voice(.15, "yay_16"), hop(.2, .6, 16), kick(.2, .9, 3), swing(.2, 1, 2, tilt=4, tail=18),
        hold(.3, .8, **ARMS_UP, mouth="laugh", eyes="happy", brows=4)),
}

EATING = {
    "sitting_excited": Clip(
        1.3, SITTING, voice(.1, "yay_16"),
        hold(.18, .8, left=-24 - 62j, right=8 - 62j, look=-4 + 5j, mouth="laugh", brows=4),
        pulse(.18, .8, 3, left=9, right=-9, shift=-4j), kick(.1, 1, 4), swing(0, 1.2, 4, tail=18),
        show(.9, 1.25, mouth="lick"), hold(1.1, 1.3, right=DINING["right"], angle=DINING["angle"]),
        take(1.15, 1.3, "spoon")),
    "sitting_eating1": Clip(
        1.6, DINING, hold(.3, .45, .25, right=-14 - 58j, angle=-90, left=-52 - 38j, lean=-9, look=-5 + 5j),
        pulse(.3, .55, right=5j, angle=-15),
        hold(.78, 1, .2, right=4 - 78j, angle=-48, lean=-3, tilt=3, brows=3), show(.48, .92, item="spoon_full"),
        show(.55, .92, mouth="gape"), voice(.48, "aam"), pulse(.75, 1.1, head=-3 + 4j), bite(.92, "ham1"),
        chew(.92, 1.6)),
    "sitting_eating2": Clip(
        1.6, DINING, hold(.2, .3, look=-5 + 5j, mouth="lick", brows=3), voice(.4, "aam"),
        hold(.55, .65, lean=4, tilt=9, puff=-.05, mouth="gape", brows=4, right=50 - 70j),
        hold(.85, 1, .14, lean=-16, tilt=-15, head=-15 + 3j, left=-42 - 66j, right=46 - 62j, mouth="gape"),
        bite(.88, "ham2"), chew(.88, 1.6), swing(1, 1.5, 2, tilt=3)),
    "sitting_chewing1": Clip(.9, DINING, chew(0, .9), swing(0, .9, 1, tilt=3, tail=10, angle=8), kick(0, .9, 1),
                             blink(.5)),
    "sitting_chewing2": Clip(
        .9, DINING, chew(0, .9), show(0, .9, eyes="happy"), voice(.2, "mhm_20"), hold(.22, .68, left=-14 - 44j, tilt=4),
        circle(.15, .75, 2, left=4), pulse(0, .9, 2, ears=7)),
}

CHAT = {
    "sitting_chat_idle1": Clip(1.6, CHATTING, swing(0, 1.6, 1, tilt=2, tail=8), blink(.6), kick(0, 1.6, 1)),
    "sitting_chat_idle2": Clip(1.9, CHATTING, hold(.35, 1.5, .3, **CHIN_ON_PAW, brows=2), blink(1),
                               pulse(.5, .9, 2, ear=12)),
    "sitting_chat_chat1": Clip(
        1.5, CHATTING, say(.15, "talking_42"), hold(.25, 1.1, left=-58 - 70j, lean=-6, brows=2),
        pulse(.25, 1.1, 2, left=-4 - 10j, tilt=-3), blink(1.25)),
    "sitting_chat_chat2": Clip(
        1.6, CHATTING, say(.15, "talking_42", ["oh", "ah", "ee", "smile", "ah", "grin", "ee"]), blink(.7),
        hold(.25, .55, right=2 - 58j, tilt=4),
        hold(.8, 1.25, right=52 - 62j, left=-60 - 64j, tilt=-4, brows=4, frown=-6)),
    "sitting_chat_talking": Clip(
        2.3, CHATTING, say(.2, "talking_72"), hold(.3, .7, **CLASPED, lean=-8, look=-2 + 3j), blink(.8),
        hold(1.1, 1.5, .25, left=-68 - 76j, right=66 - 76j, tilt=5, brows=5, squash=-.03, ears=-8),
        hold(1.75, 2, left=-64 - 66j, tilt=-5, eyes="happy"), swing(.2, 2.1, 3, tail=10)),
    "sitting_chat_iknow": Clip(
        2.1, CHATTING, hold(.22, .65, left=-26 - 80j, look=3 - 6j, tilt=6, mouth="chew_r", frown=7),
        pulse(.25, .65, 2, left=3j),
        hold(.9, 1.7, .14, left=-66 - 94j, brows=5, ears=-9, mouth="grin", tilt=2), hop(.85, 1.1, 6),
        emote(.82, 1.85, "idea", -78 - 78j, -5j), voice(.85, "yay_16"), blink(1.45)),
    "sitting_chat_angry": Clip(
        2.3, CHATTING, hold(.2, 2, eyes="cross", frown=20, brows=-3, ears=14, lean=-8, mouth="pout"),
        say(.15, "talking_angry_74", ["shout", "pout", "oh", "shout", "ee"]),
        hold(.3, 1.2, left=-52 - 54j, right=48 - 66j),
        pulse(.3, 1.2, 3, left=-22j, right=-6j, tilt=3),
        hold(1.5, 2, left=2 - 50j, right=-8 - 45j, tilt=8, lean=2, look=4),
        emote(.4, 1.7, "steam", 70 - 102j), kick(.3, 1.3, 4)),
    "sitting_chat_laugh1": Clip(
        1.5, CHATTING, voice(.15, "haha_26"), hold(.25, 1.1, **ON_TUMMY, lean=5, tilt=11, brows=3), laugh(.12, 1.25)),
    "sitting_chat_laugh2": Clip(
        1.5, CHATTING, voice(.15, "haha_26"), hold(.25, 1.1, right=0 - 80j, lean=-9, tilt=-8, ears=8), laugh(.12, 1.25),
        pulse(.25, 1.15, 3, left=-17j)),
    "sitting_chat_agree1": Clip(
        1.3, CHATTING, voice(.2, "mhm_20"), pulse(.1, 1, 2, tilt=-8, head=-1 + 4j), show(.2, .95, eyes="shut")),
    "sitting_chat_agree2": Clip(
        1.5, CHATTING, voice(.25, "mhm_20"), hold(.25, 1.1, left=-26 - 58j, right=2 - 58j, mouth="grin", brows=4),
        pulse(.25, 1.1, 3, left=7, right=-7, tilt=-4, head=3j), blink(1.2)),
}

CLIPS = {**IDLING, **CALLING, **TOUCHED, **EATING, **CHAT}
