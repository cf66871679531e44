"""The four pieces of music, all in C major. audio/score.py explains the notation."""

from audio.mastering import backing, music
from audio.score import Part, Piece


def bars(*sections):
    return " | ".join(sections)


def silent(count, eighths=8):
    return bars(*[f"-:{eighths}"] * count)


# The radio plays over the restaurant's tune, and the beach tune fades into it at the deck's door, so all three share
# one tempo and one row of chords. The form is A, B, A.
CHORDS_A = "C | Am | F | G | C | Am | Dm G | C"
CHORDS_B = "F | G | Em | Am | Dm | Em | F | G"
HOUSE = Piece(108, bars(CHORDS_A, CHORDS_B, CHORDS_A))


def restaurant():
    theme = """E5! G5 G5:2 E5 C5 D5 E5 | C5!:2 A4:2 - A4? C5 E5 | F5! A5 A5:2 F5 C5 E5 F5 | D5!:3 B4 G4:2 -:2 |
               E5! G5 G5:2 E5 C5 D5 E5 | A5!:2 E5:2 - C5? D5 E5 | F5! E5 D5 A4 B4:2 D5:2 | C5!:4 -:4"""
    middle = """A4:3 C5 F5!:2 E5:2 | D5:3 B4 G4:4 | G4:3 B4 E5!:2 D5:2 | C5:3 B4 A4:4 |
                F4 A4 D5:2 F5!:2 E5 D5 | G4 B4 E5:2 G5!:2 F5 E5 | F5!:2 E5 D5 C5:2 A4:2 | B4:2 D5:3 -:3"""
    answer = """G4:4 E4:4 | E4:3 D4 C4:4 | A4:4 F4:2 A4:2 | G4:4 - D4 E4 F4 |
                G4:4 E4:4 | C5:4 A4:4 | A4:4 G4:2 F4:2 | E4:5 -:3"""
    twinkles = bars(silent(3), "-:5 G5 B5 D6", silent(3), "-:3 G5 C6 G5 E6:2")
    return HOUSE.play(
        Part("marimba", bars(theme, silent(7), "-:5 G4? B4 D5", theme), pan=-0.1),
        Part("clarinet", bars(silent(8), middle, silent(8)), level=-1, pan=0.15, hold=0.95),
        Part("clarinet", bars(silent(16), answer), level=-8, pan=0.3, hold=0.95),
        Part("celesta", twinkles, level=-12, pan=0.4),
        Part("guitar", "-:2 1+3+5:2 -:2 1+3+5 1+3+5? | -:2 1+3+5:2 -:2 1+3+5:2", -7, -0.35, hold=0.6, strum=0.012),
        Part("bass", "1!:3 - 5:3 - | 1!:3 - 1:2 5?:2", level=-8, lowest="F2"),
        Part("drums", "-:2 rim shaker? -:2 rim shaker?", level=-21, pan=0.25),
    )


def radio():
    groove = "kick:2 snare - kick? kick snare:2 | kick:2 snare kick? - kick snare:2"
    fill = "kick:2 snare - kick? kick snare:2 | kick:2 snare:2 snare?:0.5 snare?:0.5 snare snare? snare"
    return HOUSE.play(
        Part("drums", bars(groove, groove, groove, fill), level=-5),
        Part("drums", "hat? hat hat? hat hat? hat hat?:0.5 hat?:0.5 hat", level=-16, pan=0.35),
        Part("drums", """tumba - slap conga - conga tumba:0.5 tumba?:0.5 slap |
                         tumba - slap bongo:0.5 bongo?:0.5 lowbongo conga - conga""", level=-2, pan=-0.35),
        Part("drums", "-:2 clap:4 clap:2 | -:2 clap:4 clap clap?", level=-10, pan=0.1),
        Part("jazz guitar", "- 3+5+8 - 3+5+8? - 3+5+8:0.5 3+5+8?:0.5 - 3+5+8", level=-3, pan=0.3, hold=0.45),
    )


def beach():
    theme = """G4:3 C5:3 E5!:2 | - E5:2 D5 C5:2 A4:2 | A4:3 C5:3 F5!:2 | - G5:2 F5 D5:2 B4:2 |
               G4:3 C5:3 E5!:2 | - A5!:2 G5 E5:2 C5:2 | D5 F5:2 D5 B4 D5:2 B4 | C5!:3 E5 C5:2 -:2"""
    middle = """C5 F5:2 A5!:3 G5 F5 | G5:3 D5:3 -:2 | B4 E5:2 G5!:3 F5 E5 | E5:3 C5:3 -:2 |
                A4 D5:2 F5!:3 E5 D5 | E5:3 G5:3 B4:2 | C5 F5:2 A5!:3 F5:2 | G5:3 D5:3 -:2"""
    return HOUSE.play(
        Part("steel drum", bars(theme, silent(8), theme), pan=0.1),
        Part("vibraphone", bars(silent(8), middle, silent(8)), level=-1, pan=-0.1),
        Part("marimba", bars(silent(16), *["- 5 8 - 5 3 - 5"] * 8), level=-10, pan=-0.4),
        Part("guitar", "1+3+5:2 3+5+8 3+5+8? - 3+5+8 1+3+5? 3+5+8", level=-8, pan=0.35, hold=0.7, strum=0.014),
        Part("bass", "1!:3 3:2 - 5:2 | 1!:3 5 1:2 5?:2", level=-8, lowest="F2"),
        Part("drums", "lowbongo:2 bongo? conga - bongo? tumba conga?", level=-14, pan=-0.3),
        Part("drums", "shaker shaker? shaker? shaker shaker? shaker? shaker shaker?", level=-24, pan=0.4),
    )


# A waltz for strolling along the map: A twice, B, and A again.
WALTZ_A = "C | Em | F | C | Dm | Am | G | C"
WALTZ_B = "Am | Em | F | C | F | C | D | G"
STROLL = Piece(126, bars(WALTZ_A, WALTZ_A, WALTZ_B, WALTZ_A), bar=6)


def level_map():
    theme = """G4:2 C5 D5 E5:2 | G5!:4 E5:2 | F5:2 A5 G5 F5:2 | E5!:4 C5:2 |
               D5:2 F5 E5 D5:2 | C5:2 E5:2 A4:2 | B4 C5 D5:2 G4:2 | C5!:4 -:2"""
    middle = """E5!:3 D5 C5:2 | B4:2 G4:2 B4:2 | C5!:3 B4 A4:2 | G4:4 -:2 |
                A4 C5 F5:2 A5!:2 | G5:3 E5 C5:2 | D5:2 F#5:2 A5!:2 | G5:4 -:2"""
    answer = "E4:6 | G4:4 B4:2 | A4:6 | G4:4 E4:2 | F4:4 A4:2 | E4:4 C4:2 | D4:4 F4:2 | E4:4 -:2"
    rest = silent(8, 6)
    return STROLL.play(
        Part("flute", bars(theme, rest, middle, theme), pan=0.1, hold=0.93),
        Part("celesta", bars(rest, theme, rest, rest), level=-1, pan=-0.15),
        Part("horn", bars(rest, answer, rest, answer), level=-9, pan=0.3, hold=0.97),
        Part("harp", bars(rest, rest, *["1 3 5 8 5 3"] * 8, rest), level=-7, pan=-0.35, hold=2),
        Part("pizzicato", "-:2 3+5+8:2 3+5+8?:2", level=-9, pan=-0.25, lowest="E3"),
        Part("bass", "1!:4 -:2", level=-9, lowest="F2"),
        Part("drums", "-:2 lowblock?:2 lowblock?:2 | -:2 lowblock?:2 block? block?", level=-22, pan=0.35),
    )


SOUNDS = {
    "bg_music": music(restaurant, loop=HOUSE.seconds),
    "radio_rythm": backing(radio, loop=HOUSE.seconds),
    "bg_VIP_baby_baby": music(beach, loop=HOUSE.seconds),
    "music_loop_map": music(level_map, loop=STROLL.seconds),
}
