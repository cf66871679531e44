"""The things to touch in the dining room, the garden and on the deck."""

from audio.dsp import (BED_OVERLAP, around, arrange, at, bed, between, bounces, hiss, mix, pulsing, resonate, rng,
                       scatter, series, shaped, struck, swell, tone, uneven, wind)
from audio.foley import (bell, boing, bubble, bubbles, china, click, coins, crackle, glass, pan, puff, rub,
                         rustle, scrape, splash, squelch, steel, thud, whistle, whoosh, wood)
from audio.mastering import ambience, chained, detail, effect
from audio.score import pitch_of

# A hopping thing squashes, springs up, lands at this time and bounces once more.
LANDING, REBOUND = 0.58, 0.18


def hop(spring, landing):
    return mix(0.35 * thud(spring, 0.07), at(0.16, 0.6 * boing(0.32, spring, spring * 1.9)), at(LANDING, landing))


def bottle_hops():
    return mix(0.5 * glass(1180, 0.2), hop(330, bounces(lambda: glass(1050, 0.35), REBOUND, 3)))


def pot_hops():
    return hop(230, bounces(lambda: mix(china(520, 0.12), 0.6 * wood(280)), REBOUND, 3))


def pencil_hops():
    return hop(440, bounces(lambda: wood(around(1150, 0.08), 0.05), REBOUND, 5))


def paint_sloshes():
    return mix(0.5 * pan(390, 0.2), squelch(0.3, 450, 950), at(0.25, 0.6 * scrape(0.45, 700, 1500, 800, grit=40)))


def flowers_change():
    blossoms = arrange((0.07 * index, bubble(pitch_of(note), 1.12)) for index,
                       note in enumerate(("C5", "E5", "G5", "C6")))
    return mix(0.4 * rustle(0.3), at(0.18, blossoms))


def lands_on_floor():
    return bounces(lambda: mix(wood(around(290, 0.04), 0.11), 0.6 * thud(180, 0.1)), 0.19, 3, 0.45)


def toy_squeaks():
    return mix(swell(tone(0.14, (620, 900, 960), (1, 0.5, 0.3, 0.1))), 0.3 * whoosh(0.3, 900, 1600),
               at(0.16, 0.6 * swell(tone(0.17, (860, 780, 560), (1, 0.4, 0.2)))))


def page_turns():
    return mix(rustle(0.32), 0.8 * whoosh(0.36, 700, 1800, 900), at(0.31, 0.7 * puff(0.07, 300, 1500)))


def picture_creaks():
    return rub(0.4, (45, 95, 70), 520, 980, 1700)


def picture_swings():
    return series(3, 0.3, lambda: mix(whoosh(0.28, 450, 900, 500), 0.5 * rub(0.2, (around(110), 70), 600, 1200)), 0.55)


def cutlery_swings():
    def clink():
        return steel(rng.choice((1240, 1480, 1870)), 0.6)

    return mix(0.8 * clink(), shaped(scatter(1.8, 8, clink), 1, 0.6, 0.3, 0.1))


def chalk_writes():
    def stroke():
        return mix(0.35 * china(around(1300), 0.025), scrape(around(0.16), around(1500), around(2100), grit=160))

    return series(3, 0.17, stroke)


def till_rings():
    keys = series(2, 0.06, lambda: click(around(1200)))
    drawer = mix(scrape(0.2, 500, 900), at(0.17, mix(wood(300), 0.5 * coins(0.2, 35))))
    receipt = swell(pulsing(hiss(0.35, 900, 2600), 32))
    return mix(0.6 * keys, 0.6 * drawer, at(0.14, 0.9 * bell(pitch_of("E6"), 1.2)), at(0.35, 0.25 * receipt))


def door_chimes():
    return mix(bell(pitch_of("G5")), at(0.35, bell(pitch_of("E5"), 1.8)))


def doormat_puffs():
    return mix(thud(160), 0.8 * puff(0.55, 350, 1700), at(0.16, 0.5 * thud(185, 0.1)))


def flag_flutters():
    return swell(mix(pulsing(wind(0.55, (500, 900, 600), 0.9), (11, 16), 0.9),
                     0.5 * series(6, 0.08, lambda: puff(0.04, 300, 1800))), 0.3)


def leaves_shake():
    return mix(rustle(0.7, 1300, 4500, crisp=0.7), 0.35 * whoosh(0.7, 600, 1200, 700, peak=0.3))


def ice_tumbles():
    cubes = shaped(scatter(0.7, 34, lambda: glass(between(1300, 2800), 0.07)), 1, 0.5, 0.9, 0.2)
    return mix(cubes, 0.35 * pan(430), 0.25 * bubbles(0.5, 25, 500, 1100))


def chocolate_bubbles():
    return mix(series(3, 0.11, lambda: bubble(between(210, 400), 2.3), 0.8), 0.3 * squelch(0.35, 400, 800))


# Lights and flames


def wall_switch(first, second):
    return mix(0.6 * click(first), at(0.045, click(second)))


def lantern_switch(*notes):
    return mix(click(1050),
               arrange((0.03 + 0.07 * index, 0.3 * glass(pitch_of(note))) for index, note in enumerate(notes)))


def candle_is_lit():
    return mix(0.7 * scrape(0.14, 1500, 2800, grit=220), at(0.1, whoosh(0.6, 900, 450, 300, peak=0.15)),
               at(0.12, 0.3 * shaped(crackle(0.5, 40, 1200, 3500), 1, 0)))


def candle_is_blown(seconds, *centres):
    return mix(0.5 * puff(0.05, 150, 600), whoosh(seconds, *centres, peak=0.18), 0.2 * puff(seconds, 1500, 4000))


def fire_burns(seconds):
    flames = bed(uneven(hiss(seconds + BED_OVERLAP, 110, 520), 7, 0.55))
    logs = scatter(seconds, 1.3, lambda: bounces(lambda: wood(between(700, 1700), 0.025), around(0.04, 0.6), 3))
    return mix(0.2 * flames, 0.45 * crackle(seconds, 30, 900, 4000), 0.8 * logs)


# Balloons


def balloon_pops(pitch):
    """A round, corky pop and a flap of rubber, with nothing of a bang."""
    return mix(struck(tone(0.09, (pitch * 1.7, pitch, pitch * 0.8), (1, 0.3)), 0.002),
               0.8 * puff(0.07, pitch, pitch * 7),
               at(0.04, 0.25 * struck(pulsing(hiss(0.18, pitch, pitch * 4), (around(55), 25)))))


def balloon_fills():
    def breath(low, high):
        return swell(wind(0.62, (low, high), 0.2) + 0.35 * wind(0.62, 2000, 0.7), 0.35)

    return mix(breath(420, 700), at(0.7, breath(650, 1050)), at(1.25, 0.5 * rub(0.25, (380, 620), 900, 1500)))


# Water and soap


def tap_runs(seconds):
    jet = bed(uneven(hiss(seconds + BED_OVERLAP, 800, 4200), 50, 0.35))
    water = mix(0.3 * jet, bubbles(seconds, 240, 700, 2800))
    return mix(water, 0.5 * resonate(water, 420, 690, 1130))


def can_sprinkles(seconds):
    spray = bed(uneven(hiss(seconds + BED_OVERLAP, 1800, 4800), 20, 0.3))
    return mix(0.14 * spray, 0.6 * crackle(seconds, 160, 700, 2600), bubbles(seconds, 75, 1100, 3000))


def soap_foams(seconds):
    squirts = series(round(seconds / 0.6), 0.6, lambda: squelch(0.45, around(650), around(1400)))
    return mix(0.7 * squirts, 0.6 * bubbles(seconds, 40, 900, 2600), 0.15 * crackle(seconds, 200, 2200, 4800, 0.003))


def sponge_is_squeezed():
    return mix(0.6 * squelch(0.25, 700, 1500), at(0.08, shaped(bubbles(0.6, 32, 550, 1700), 1, 0.8, 0.3)))


def soap_bubble_bursts(pitch, rise, droplets):
    return mix(bubble(pitch, rise), 0.2 * puff(0.015, 1500, 4500),
               at(0.03, 0.25 * bubbles(droplets / 40, 40, pitch * 1.5, pitch * 2.5)))


def fish_food_shakes(seconds):
    shakes = series(round(seconds / 0.25), 0.25,
                    lambda: around(1, 0.3) * swell(crackle(0.2, 420, 1500, 4200, 0.004), 0.3))
    return mix(at(0.03, shakes), 0.25 * bubbles(seconds, 5, 1000, 1900))


def crab_blows_a_bubble():
    rising = arrange((0.11 * step, around(0.6, 0.3) * bubble(around(280 + 55 * step, 0.06))) for step in range(8))
    return mix(rising, at(1, mix(bubble(520, 2.4), 0.3 * splash(0.2, 900, 2200))))


# The mole


def mole_digs():
    def scoop():
        return mix(scrape(0.15, around(500), around(1100), grit=110), 0.4 * thud(around(170), 0.08),
                   at(0.08, 0.4 * shaped(crackle(0.2, 110, 600, 2400), 1, 0)))

    return series(10, 0.19, scoop)


def mole_sniffs():
    sniffs = series(3, 0.12, lambda: swell(wind(0.085, (around(1500), around(2500)), 0.3), 0.7))
    return mix(sniffs, at(0.44, 0.4 * whistle(0.18, 900, 1300, 1150)))


def mole_kicks():
    def both_feet():
        return mix(thud(around(330), 0.06), at(0.1, 0.7 * thud(around(400), 0.05)), 0.3 * rustle(0.12))

    return series(5, 0.22, both_feet, fall=0.92)


SOUNDS = {
    "bottle_jump": effect(bottle_hops),
    "pots_jump": effect(pot_hops),
    "pencil_jump": effect(pencil_hops),
    "paint_change": effect(paint_sloshes),
    "flower_change": effect(flowers_change),
    "on_floor": effect(lands_on_floor),
    "book_squeeze": effect(toy_squeaks),
    "menu_move_out": detail(page_turns),
    "picture_move": detail(picture_creaks),
    "picture_release": detail(picture_swings),
    "kitchen_cutlery": effect(cutlery_swings),
    "chalk_write": chained(chalk_writes),
    "cashier": effect(till_rings),
    "door_bell": effect(door_chimes),
    "doormat": effect(doormat_puffs),
    "flag_move": detail(flag_flutters),
    "leaves_fly": detail(leaves_shake),
    "vedro_sampanjec_IceChestDump7": detail(ice_tumbles),
    "VIP_chocolate_cake_water_bubble_13": effect(chocolate_bubbles),
    "light_on": detail(wall_switch, 1100, 1650),
    "light_off": detail(wall_switch, 1350, 880),
    "light_amb_change": effect(lantern_switch, "C6", "E6", "D6", "G6"),
    "VIP_light_input_object_01": effect(lantern_switch, "G5", "C6"),
    "VIP_light_object_touch_3": effect(lantern_switch, "G5", "C5"),
    "candle_on_VendingMachine": detail(candle_is_lit),
    "candle_off_1_restaurant": detail(candle_is_blown, 0.3, 1200, 700),
    "candle_off_2_restaurantHumanBlowCandle": detail(candle_is_blown, 0.55, 750, 950, 500),
    "fireplace": ambience.looping(fire_burns, 7),
    **{f"balloon_pop_0{number}": effect(balloon_pops, pitch) for number, pitch in enumerate((300, 370, 450, 540), 1)},
    "balloon_blow": detail(balloon_fills),
    "tap_water_loop": ambience.looping(tap_runs, 4),
    "watering_vege_loop": ambience.looping(can_sprinkles, 3),
    "shampoo_lop": ambience.looping(soap_foams, 2.4),
    "bubble_blow": effect(sponge_is_squeezed),
    "bubble_01": effect(soap_bubble_bursts, 520, 2.3, 1),
    "bubble_02": effect(soap_bubble_bursts, 640, 1.6, 3),
    "bubble_03": effect(soap_bubble_bursts, 760, 2.6, 2),
    "bubble_04": effect(soap_bubble_bursts, 900, 1.4, 1),
    "bubble_05": effect(soap_bubble_bursts, 1050, 2, 4),
    "bubble_06": effect(soap_bubble_bursts, 1240, 1.7, 2),
    "cancer_feed": ambience.looping(fish_food_shakes, 2),
    "cancer_bubble": effect(crab_blows_a_bubble),
    "mole_dig": effect(mole_digs),
    "mole_sniff": detail(mole_sniffs),
    "mole_foot": effect(mole_kicks),
}
