"""What the guests do at their tables, apart from talking. A number in a name is a length in frames, at 30 a second."""

from audio.dsp import around, at, bounces, mix, pulsing, series, shaped, swell, wind
from audio.foley import bell, china, coins, crackle, puff, rub, rustle, scrape, squelch, steel, thud, whistle, wood
from audio.mastering import detail, effect
from audio.score import pitch_of


def crunches(bites):
    def bite():
        return mix(shaped(crackle(0.11, 330, around(800), around(3200), 0.01), 1, 0.5, 0),
                   0.5 * thud(around(220), 0.06))

    return series(bites, around(0.15), bite, fall=0.55)


def munches(chews):
    return series(chews, around(0.19),
                  lambda: mix(squelch(0.14, around(950), around(480)), 0.5 * thud(around(190), 0.08)), 0.8)


def paper_flaps(centre):
    return mix(rustle(0.19, centre / 2, centre * 2), at(0.1, 0.6 * puff(0.07, centre / 5, centre)))


def sweet_is_unwrapped():
    return series(3, 0.17, lambda: swell(crackle(around(0.2), 260, 1700, 4600, 0.005)))


def scratches(start, end):
    return pulsing(scrape(0.17, start, end, grit=190), around(70), 0.5)


def finger_taps():
    return mix(wood(480, 0.05), 0.6 * thud(300, 0.05))


def phone_rings():
    notes = iter(("E6", "C6") * 3)
    return series(6, 0.045, lambda: bell(pitch_of(next(notes)), 0.16))


def snores_in():
    return mix(rub(1.1, (26, 38, 44), 330, 720, 1150, sharpness=5), 0.25 * swell(wind(1.1, (600, 1200)), 0.7))


def snores_out():
    return mix(swell(wind(1.16, (1300, 800, 600)), 0.2), at(0.1, 0.4 * pulsing(whistle(1, 1050, 900, 620), 7, 0.5)))


def coins_are_taken(count):
    return mix(0.5 * scrape(0.08, 1200, 2000), coins(count / 25, 25))


def piggy_bank_shakes():
    return series(4, 0.16, lambda: mix(coins(0.09, 70, ring=0.07), 0.5 * china(around(640, 0.03), 0.08)), 0.92)


def fork_on_plate():
    return mix(china(1420), 0.5 * steel(1900, 0.25), at(0.09, 0.5 * china(1440, 0.15)))


def plate_is_moved():
    return mix(0.5 * scrape(0.16, 800, 1300), at(0.13, bounces(lambda: china(980, 0.15), 0.07, 4, 0.6)))


SOUNDS = {f"animations/{name}": sound for name, sound in {
    **{f"ham1_0{take}": effect(crunches, bites) for take, bites in enumerate((2, 1, 3), 1)},
    **{f"ham2_0{take}": detail(munches, chews) for take, chews in enumerate((2, 3, 1), 1)},
    "newspaper_noise_5_01": detail(paper_flaps, 1600),
    "newspaper_noise_5_02": detail(paper_flaps, 2100),
    "candy_open": detail(sweet_is_unwrapped),
    "skratch_5_01": detail(scratches, 1000, 1900),
    "skratch_5_02": detail(scratches, 1800, 1100),
    "skratch_5_03": detail(scratches, 1300, 2300),
    "tap": detail(finger_taps),
    "phone_ring_10": detail(phone_rings),
    "snoring_inbreath_33": detail(snores_in),
    "snoring_outbreath_35": detail(snores_out),
    **{f"money_take_0{take}": effect(coins_are_taken, take + 1) for take in (1, 2, 3, 4)},
    "coins_shake": effect(piggy_bank_shakes),
    "dish1": detail(fork_on_plate),
    "dish2": detail(plate_is_moved),
}.items()}
