"""Buttons, menus, warnings and rewards. Whatever has a pitch is in C major, like the music."""

from audio.dsp import around, at, mix, series, shaped
from audio.foley import boing, bubble, coins, pan, plastic, puff, rub, rustle, scrape, thud, whistle, whoosh, wood
from audio.mastering import detail, effect, reward
from audio.score import Part, jingle, pitch_of


def button():
    return mix(wood(pitch_of("G5"), 0.07), 0.8 * bubble(480, 2), at(0.035, 0.35 * bubble(pitch_of("C6"), 1.2)))


def option_pops_up(note):
    """The five choices on the shelf pop up one after another, and together play a rising figure. Each is a
    bubble that rises onto its note, and a bright mallet that strikes it."""
    mallets = jingle(0.5, 240, Part("xylophone", f"{note}:2"), Part("kalimba", f"{note}:2", level=-3),
                     Part("celesta", f"-:0.25 {note}:2", level=-12))
    return mix(0.9 * bubble(pitch_of(note) * 0.5, 2.1), 0.3 * puff(0.04, 700, 2600), at(0.02, mallets))


def decoration_appears():
    return mix(bubble(360, 2.6), at(0.06, 0.6 * bubble(640, 2)), 0.2 * puff(0.08, 900, 3000))


def element_appears():
    return mix(0.3 * whoosh(0.18, 600, 2200), jingle(0.7, 300, Part("kalimba", "G5 C6:3")))


def list_slides():
    return mix(whoosh(0.28, 500, 1500, 1100), 0.4 * rustle(0.25), at(0.24, 0.5 * wood(520)))


def shelf_slides():
    castors = shaped(series(14, 0.055, lambda: wood(around(430), 0.04)), 0.3, 1, 0.8, 0.2)
    return mix(scrape(0.85, 400, 950, 500, grit=35), 0.4 * castors, at(0.8, 0.7 * wood(300, 0.13)))


def order_is_noted():
    pencil = series(4, 0.085, lambda: scrape(around(0.08), around(1700), around(2600)))
    return mix(0.5 * pencil, at(0.34, jingle(0.7, 260, Part("marimba", "E5 G5+C6:3"))))


def time_runs_out():
    """Five seconds of a friendly clock, with a note that climbs each second."""
    ticking = series(5, 1, lambda: mix(wood(pitch_of("C6")), at(0.5, 0.8 * wood(pitch_of("G5")))))
    return mix(ticking, 0.45 * jingle(5, 60, Part("marimba", "C5:2 D5:2 E5:2 G5:2 A5:2")))


def padlock_rattles():
    return series(6, 0.12, lambda: mix(pan(around(820), 0.09), at(0.02, 0.6 * plastic(around(1500)))), fall=0.85)


def mascot_jumps():
    return mix(boing(0.5, 220, 400, 520, 560), at(0.05, 0.2 * whistle(0.3, 600, 1150)))


def sticker_is_pasted():
    peel = mix(rub(0.3, (90, 340), 1100, 2100, sharpness=4), 0.3 * rustle(0.3))
    chime = jingle(1.1, 280, Part("celesta", "G5 E6:4"))
    return mix(0.6 * peel, at(0.3, thud(280, 0.09)), at(0.38, 0.6 * chime))


def money_flies():
    return mix(shaped(coins(0.8, 26), 1, 0.8, 0.3), 0.45 * whoosh(0.7, 500, 2000),
               at(0.25, 0.6 * jingle(1.2, 330, Part("celesta", "C5 E5 G5 C6 E6:3"))))


def present_opens():
    return mix(0.5 * rustle(0.25), at(0.2, mix(0.8 * bubble(260, 2.4), 0.5 * puff(0.25, 400, 2200))),
               at(0.22, jingle(1.8, 400, Part("harp", "C4 G4 C5 E5 G5 C6:6", hold=4),
                               Part("celesta", "-:5 E5+G5+C6:8", level=-2))))


SOUNDS = {
    "snd_generic": effect(button),
    "spawn_food": effect(decoration_appears),
    "touch_element_show": effect(element_appears),
    "menu_move": detail(list_slides),
    "shelve_slide": detail(shelf_slides),
    "order_to_notepad": effect(order_is_noted),
    "time_5_sec": detail(time_runs_out),
    "locker": effect(padlock_rattles),
    "nuffo_jump": effect(mascot_jumps),
    **{f"cooking/tea_pot_0{number}": reward(option_pops_up, note)
       for number, note in enumerate(("C5", "D5", "E5", "G5", "C6"), 1)},
    "sticker": reward(sticker_is_pasted),
    "money_fly": reward(money_flies),
    "present_open": reward(present_opens),
    "success_playful": reward(jingle, 1.5, 250, Part("marimba", "G4 C5 E5 G5!:2 E5 G5+C6!:4"),
                                Part("pizzicato", "-:1 C4:2 G3:3 C4+E4:4", level=-5),
                                Part("celesta", "-:6 E6:4", level=-8)),
    "circle_stars": reward(jingle, 2, 450, Part("harp", "C5 D5 E5 G5 A5 C6 D6 E6 G6:8", hold=4),
                             Part("celesta", "-:6 C6:3 E6:3 G6:8", level=-3)),
    "money_stars": reward(jingle, 1.4, 380, Part("celesta", "E5 G5 C6 G5 C6 E6:6", hold=2),
                            Part("vibraphone", "-:5 G5+C6:6", level=-5)),
    "table_cleaned": reward(jingle, 1.3, 420, Part("music box", "G5 A5 C6 E6 G6:6", hold=3),
                              Part("vibraphone", "-:2 E5+G5:8", level=-5)),
    "new_menu_on_board": reward(jingle, 1.7, 200, Part("vibraphone", "E5 D5 E5 G5 C6:4"),
                                  Part("guitar", "C4+E4+G4:4 C4+G4+C5:4", level=-5, strum=0.02)),
    "into_minigame": reward(jingle, 1.2, 300, Part("xylophone", "C5 D5 E5 F5 G5!:2 G5!:3"),
                              Part("bassoon", "C3:2 E3:2 G3:2 G3:1", level=-5, hold=0.6)),
    "level_up": reward(jingle, 3.4, 190, Part("marimba", "G4 C5 E5 G5!:2 E5 F5 A5!:2 G5 B5 C6+E5!:6"),
                         Part("horn", "- C4+E4:5 F4+A4:3 G4+B4:2 E4+G4+C5:6", level=-2),
                         Part("pizzicato", "- C3:5 F3:3 G3:2 C3:6", level=-7),
                         Part("celesta", "-:11 C6:0.5 E6:0.5 G6:0.5 C7:4", level=-7, hold=3)),
}
