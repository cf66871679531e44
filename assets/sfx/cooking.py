"""The kitchens: crockery, falling food, the knife, heat, water and the machines."""

from audio.dsp import (BED_OVERLAP, around, at, bed, between, bounces, faded, hiss, mix, pulsing, resonate, scatter,
                       series, shaped, swell, uneven, wind)
from audio.foley import (bell, bubble, bubbles, china, click, crackle, glass, motor, pan, plastic, puff, rub, scrape,
                         sizzle, splash, squelch, steel, thud, whoosh, wood)
from audio.mastering import ambience, chained, detail, effect, running
from audio.score import pitch_of

# Crockery


def cup_lands(pitch, table):
    return mix(china(pitch), table * wood(310), at(0.028, 0.35 * china(pitch * 1.31, 0.12)))


def plate_lands():
    return mix(wood(240, 0.13), 0.7 * bounces(lambda: china(880, 0.16), 0.06))


def mug_lands():
    return mix(china(690, 0.14), 0.9 * wood(270), at(0.07, 0.3 * china(700, 0.1)), 0.2 * bubbles(0.2, 20, 400, 800))


def dinner_bell():
    """A hand bell, whose clapper hits one side harder than the other."""
    pitch = pitch_of("C6")
    return series(5, 0.25, lambda: mix(bell(pitch, 1.1), at(0.125, 0.6 * bell(pitch, 0.9))), fall=0.85)


def cake_cover_lands():
    return mix(bounces(lambda: mix(glass(560, 0.4), 0.6 * china(930, 0.1)), 0.3, keep=0.5), 0.5 * thud(190))


def cake_cover_lifts():
    return mix(0.5 * scrape(0.1, 1500, 2400), at(0.04, glass(pitch_of("G5"), 0.8)), 0.4 * whoosh(0.4, 500, 1500))


# Food


def food_lands():
    return mix(thud(230), 0.35 * squelch(0.09, 900, 600), at(0.13, 0.3 * thud(270, 0.08)))


def food_lands_on_plate():
    return mix(thud(260, 0.11), 0.4 * china(1040, 0.18), 0.25 * squelch(0.07, 1200, 800))


def meat_slaps():
    return mix(thud(170, 0.16), puff(0.05, 700, 3200), at(0.015, 0.55 * squelch(0.16, 1300, 550)))


def bread_lands():
    return mix(thud(200, 0.12), 0.7 * puff(0.13, 350, 1400), 0.22 * shaped(crackle(0.12, 90, 1500, 3500), 1, 0))


def cone_lands():
    return mix(bounces(lambda: wood(around(760, 0.05), 0.05), 0.09, 3),
               0.4 * shaped(crackle(0.12, 140, 1400, 4000), 1, 0))


def cake_lands():
    return mix(thud(140, 0.24), 0.5 * puff(0.2, 250, 1000), 0.16 * china(620, 0.3),
               at(0.05, 0.3 * squelch(0.14, 700, 400)))


def cream_plops():
    return mix(0.7 * swell(uneven(wind(0.28, (2400, 1300)), 70, 0.7), 0.2), squelch(0.3, 500, 1000),
               at(0.26, bubble(330, 2)))


def cream_is_piped(seconds):
    flow = pulsing(uneven(wind(seconds + BED_OVERLAP, (520, 800, 600, 900, 520), 0.35), 12), (24, 36, 24), 0.75)
    return mix(bed(flow), 0.7 * scatter(seconds, 5, lambda: squelch(0.2, around(600), around(1100))),
               0.25 * crackle(seconds, 45, 1000, 2800))


def sprinkles_shake(gap, low, high):
    """There and back; the game plays these one after another while the shaker is held."""
    def throw():
        return mix(swell(crackle(gap * 0.8, 700, low, high, 0.005), 0.25), at(0.03, 0.3 * plastic(low * 0.5)))

    return series(2, gap, throw, fall=0.75)


# The knife


def knife_spins(seconds, turns, *centres):
    return swell(pulsing(wind(seconds, centres, 0.45), turns, 0.95), 0.6 if centres[0] < centres[-1] else 0.2)


def knife_arrives():
    return mix(knife_spins(1.5, (6, 10), 450, 800, 1300), at(1.35, 0.12 * steel(1570)))


def knife_leaves():
    return mix(0.2 * steel(1320), knife_spins(1.3, (11, 6), 1400, 800, 400))


def knife_saws(start, end):
    return mix(pulsing(scrape(0.26, start, end), 62, 0.5), 0.45 * swell(crackle(0.24, 200, 900, 3200)),
               at(0.21, 0.55 * wood(start * 0.3, 0.06)))


# Water


def drops_into_pot():
    return mix(bubble(240, 2.2), 0.9 * splash(0.35, 450, 1700), 0.25 * pan(340))


def water_boils(seconds):
    rumble = bed(uneven(hiss(seconds + BED_OVERLAP, 150, 600), 9))
    return mix(bubbles(seconds, 24, 220, 650), 0.35 * bubbles(seconds, 60, 600, 1500), 0.2 * rumble)


def lid_rattles(seconds):
    """A pot at a rolling boil. The teapot plays it once and the spaghetti pot loops it."""
    lid = series(round(seconds / 0.15), 0.15,
                 lambda: bounces(lambda: pan(around(610, 0.02), 0.1), 0.05, 2) * around(1, 0.4))
    return mix(0.55 * lid, bubbles(seconds - 0.05, 45, 260, 900))


def tea_pours(seconds):
    stream = bed(uneven(hiss(seconds + BED_OVERLAP, 700, 3200), 35, 0.7))
    water = mix(bubbles(seconds, 130, 550, 2000), 0.6 * bubbles(seconds, 11, 320, 560), 0.13 * stream)
    return mix(water, 0.5 * resonate(water, 780, 1900))


# Heat


def oil_fries(seconds):
    return mix(bed(sizzle(seconds + BED_OVERLAP, 26)), 0.25 * bubbles(seconds, 70, 700, 2000))


def grill_sizzles(seconds):
    return mix(bed(sizzle(seconds + BED_OVERLAP, 11, 900, 3600)), 0.1 * bed(hiss(seconds + BED_OVERLAP, 120, 450)))


def drops_into_oil():
    return mix(0.6 * splash(0.2, 400, 1300), faded(shaped(sizzle(1.2, 50), 1, 0.8, 0.3), 0.08, 0.5))


def meets_the_grill():
    return mix(0.35 * thud(190), 0.15 * pan(470, 0.2), faded(shaped(sizzle(1, 25, 1500, 4800), 1, 0.5, 0.2), 0.04, 0.4))


# Machines


def machine_button():
    return mix(click(1250), 0.5 * thud(260, 0.06), at(0.08, 0.6 * click(1600)))


def blender():
    seconds = 1.9
    chunks = shaped(scatter(1.1, 28, lambda: plastic(between(400, 1100))), 1, 0.6, 0)
    swirl = swell(pulsing(wind(seconds, (450, 900, 1100)), 8.3, 0.6))
    return mix(pulsing(motor(seconds, 185, 0.3, 0.35), 8.3, 0.25), at(0.1, 0.6 * chunks), 0.6 * swirl)


def coffee_machine():
    pump = pulsing(motor(2.3, 100, 0.1, 0.3), 6.7, 0.35)
    return mix(0.55 * pump, at(0.5, swell(bubbles(1.9, 70, 400, 1500), 0.6)),
               at(1.7, 0.4 * whoosh(0.95, 2200, 3400, 2600)))


def ice_cream_machine():
    cream = swell(scatter(1.8, 9, lambda: squelch(0.25, around(450), around(850))), 0.3)
    return mix(0.5 * motor(4.4, 123, 0.5, 0.6), 0.45 * whoosh(1.3, 2800, 1700, peak=0.2), at(2.4, 1.2 * cream))


def glass_door_slides():
    return mix(0.6 * click(900), 0.3 * puff(0.3, 700, 2600), 0.3 * motor(1.95, 245, 0.7, 0.2),
               0.5 * scrape(1.95, 600, 900, 1200, grit=25), at(1.9, 0.7 * mix(thud(240, 0.09), 0.3 * glass(830, 0.2))))


def oven_opens():
    return mix(0.7 * click(800), at(0.03, 0.7 * rub(0.26, (70, 150), 620, 1350)),
               at(0.27, mix(0.6 * pan(260, 0.3), 0.5 * thud(170))))


def oven_closes():
    return mix(0.45 * rub(0.22, (140, 80), 580, 1250), at(0.23, mix(thud(150, 0.2), 0.6 * pan(220, 0.3))),
               at(0.28, 0.5 * click(950)))


def oven_timer():
    def tick(pitch):
        return mix(plastic(pitch), 0.25 * steel(pitch * 1.4, 0.08))

    ticking = series(7, 0.5, lambda: mix(tick(1250), at(0.25, 0.8 * tick(930))))
    return mix(ticking, at(3.5, 0.5 * bell(pitch_of("G6"), 1.1)))


SOUNDS = {
    "cooking/cup_on_table": effect(cup_lands, 1180, 1),
    "cooking/cup_on_table_01": effect(cup_lands, 1240, 0.5),
    "cooking/cup_on_table_02": detail(cup_lands, 1310, 0.25),
    "cooking/all_on_shelf": effect(plate_lands),
    "coffee_pot": effect(mug_lands),
    "dinner_bell": effect(dinner_bell),
    "MG15_cake_cover_fall": effect(cake_cover_lands),
    "MG15_cake_open_spoon_spawn": effect(cake_cover_lifts),
    "food_fall": effect(food_lands),
    "plate_food_drop": effect(food_lands_on_plate),
    "meat_fall": effect(meat_slaps),
    "bread_fall": effect(bread_lands),
    "kornet_fall": effect(cone_lands),
    "MG15_cake_fall_BRICK_SMALL_FALL11": effect(cake_lands),
    "cream_add": effect(cream_plops),
    "MG15_creme_SuctionMudFart": running.looping(cream_is_piped, 2.4),
    "MG13_abakus-candy-shake": chained(sprinkles_shake, 0.17, 1400, 3400),
    "MG13_candy-shake-VitaminBottle": chained(sprinkles_shake, 0.19, 1900, 4300),
    "knife_helicopter": effect(knife_arrives),
    "knife_return_fly": effect(knife_leaves),
    "knife_cut_01": chained(knife_saws, 1200, 2100),
    "knife_cut_02": chained(knife_saws, 1900, 1050),
    "into_pot": effect(drops_into_pot),
    "cooking/tea_boiling": ambience.looping(water_boils, 4),
    "cooking/tea_pot_shake": running.looping(lid_rattles, 1.5),
    "cooking/tea_pour_loop": running.looping(tea_pours, 3),
    "frying": ambience.looping(oil_fries, 4),
    "grill_noise": ambience.looping(grill_sizzles, 5),
    "food_in_oil": effect(drops_into_oil),
    "grill_start": effect(meets_the_grill),
    "cooking/tea_boil_button": effect(machine_button),
    "blender_operate": running(blender),
    "coffeemaker": running(coffee_machine),
    "freezer": running(ice_cream_machine),
    "freezer_door": detail(glass_door_slides),
    "owen_door_open": effect(oven_opens),
    "owen_door_close": effect(oven_closes),
    "animations/tik_tak": effect(oven_timer),
}
