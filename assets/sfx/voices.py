"""The eight animals' voices. The number in a kind's name is its length in frames, at 30 a second."""

from dataclasses import replace

from audio.dsp import around, rng, semitones
from audio.mastering import voice
from audio.speech import Speaker

FRAMES_PER_SECOND = 30

CAST = {
    # Nuffo the cat: warm and sing-song, with a purr.
    "a": Speaker(330, 1.25, "mya nya mi myau na mu ra nyo", pace=5.2, melody=1.05, growl=0.2, growl_speed=26,
                 nasal=0.3),
    # Hedgehog: tiny, quick and snuffly.
    "b": Speaker(520, 1.5, "pi ti hi ni di pe ne ti", pace=7.5, melody=0.7, mellow=1.4, breath=0.1),
    # Pig: through the snout, with a grunt.
    "c": Speaker(235, 1.08, "noi oi ho nu boi no nwi hoi", pace=5, mellow=0.8, growl=0.6, growl_speed=58, nasal=1),
    # Rabbit: light, clear and hopping.
    "d": Speaker(430, 1.38, "bi bu li du lu de bo lo", pace=6.8, melody=0.9, mellow=1.3, breath=0.02, vibrato=0.3),
    # Dog: eager and husky.
    "e": Speaker(195, 1.05, "wau ru wo rau ba wu ro hau", pace=4.6, melody=1.2, mellow=0.8, breath=0.13, growl=0.3,
                 growl_speed=75),
    # Bear: big, slow and rumbling.
    "f": Speaker(118, 0.9, "bo ro mo hom ba ra dom wo", pace=3.6, melody=0.85, mellow=0.65, growl=0.4, growl_speed=34),
    # Fox: bright, swooping yips.
    "g": Speaker(375, 1.2, "yi ya yai ri ye te wi ta", pace=6, melody=1.25, mellow=0.75, breath=0.06, nasal=0.5),
    # Panda: round and sleepy, with a bleat.
    "h": Speaker(160, 1.14, "mu lo ma bu la wa me ula", pace=4, melody=0.75, mellow=1.2, breath=0.05, vibrato=0.6),
}

# One utterance for each take.
AGREEING = ["M:2/0,-1 HM:3/2,5,6", "M:3/3,4 HM:3/1,-2", "M:1.5/-1 -:0.3 HMM:4/1,6,3", "MM:4/-2,0,3 HM:2/5,7"]
CHEERING = ["yaaei/0,6,9,9,7", "yi:1/3,4 pii:2/8,10,8", "wu:1/1,4 huu:2/9,10,6", "yeeaa/2,4,7,11"]
BITING = ["aaa:3/1,4,3 mM:2/2,-2", "haa:2/4,5 mMM:3/1,3,-1", "naa:2/0,3 um:1/2,0 MM:2/1,4"]
SURPRISED = ["aau/5,9,4,0", "ooi/2,7,10", "o:1/7,8 -:0.3 ou:2/3,1", "wuoa/1,8,7,2"]
MUFFLED = ["MM/3,9,2", "HM:1/7,8 HM:1.4/4,0", "MM/0,1,9", "bM:2/8,6 -:0.3 M:1/2,4"]


def laugh(speaker, seconds, take):
    """Bounces down from a high first note."""
    syllable = ("ha", "he", "ho", "hia", "hu")[take]
    count = round(seconds * speaker.pace) + take % 2
    notes = [8 - index * around(7, 0.2) / count for index in range(count)]
    return " ".join(f"{syllable}/{note + 1:.1f},{note:.1f},{note - 2:.1f} -:0.25" for note in notes) + " ha:1.3/3,-1"


def giggle(speaker, seconds, take):
    """Quick and high, ending in a squeal."""
    syllable, squeal = (("hi", "hii"), ("he", "yii"), ("ti", "hia"), ("hu", "wii"))[take]
    notes = 6 + rng.uniform(-1.5, 2.5, round(seconds * (speaker.pace + 2)) - 1)
    return " ".join(f"{syllable}/{note:.1f},{note + 1:.1f}" for note in notes) + f" {squeal}:1.8/8,11,{10 - 2 * take}"


def babble(speaker, seconds, endings, height, stress):
    """Phrases that sink as they go, with every other syllable stressed and a tune at the end."""
    phrases = []
    count = max(1, round(seconds))
    for ending in endings[-count:]:
        *body, last = rng.choice(speaker.syllables.split(), max(3, round(around(seconds * speaker.pace / count)) - 1))
        words = []
        for index, syllable in enumerate(body):
            stressed = index % 2 == len(body) % 2
            note = height - 3 * index / len(body) + stress * stressed + rng.uniform(-1.2, 1.2)
            words.append(f"{syllable}:{1.2 if stressed else 0.8}/{note:.1f},{note + (1 if stressed else -1):.1f}")
        phrases.append(" ".join([*words, f"{last}:1.8/{ending}"]))
    return " -:0.9 ".join(phrases)


def chat(speaker, seconds, take):
    statement, question, delight, musing = "2,0,-3", "-1,1,7", "3,8,2", "3,-1,3"
    endings = ((musing, statement), (statement, question), (question, delight), (delight, musing))[take]
    return babble(speaker, seconds, endings, height=1.5, stress=3)


def grumble(speaker, seconds, take):
    """Low and sulky rather than fierce, with a "hmph" to finish."""
    huff = ("HM:1.5/1,-5", "bah:1.5/0,-5", "M:0.8/0,-1 -:0.3 M:1.2/-3,-5", "puh:1.5/-1,-4")[take]
    return babble(speaker, seconds - 0.5, ("2,-4", "1,-5"), height=-2, stress=2) + f" -:0.7 {huff}"


def written(takes):
    return lambda speaker, seconds, take: takes[take]


# kind: (frames, what is said, how many takes each of the animals a to h has)
KINDS = {
    "mhm_20": (20, written(AGREEING), "32444334"),
    "yay_16": (16, written(CHEERING), "44444444"),
    "talking_42": (42, chat, "44344444"),
    "talking_72": (72, chat, "43343444"),
    "haha_26": (26, laugh, "45444444"),
    "aam_20": (20, written(BITING), "12130332"),
    "ouch_open": (14, written(SURPRISED), "41443444"),
    "ouch_closed": (12, written(MUFFLED), "41443443"),
    "tickle_22": (22, giggle, "41343443"),
    "talking_angry_74": (74, grumble, "43433444"),
}

IRREGULAR_NAMES = {"b_aam_20_01": "b_aam_01", "b_aam_20_02": "b_aam_02", "c_aam_20_01": "c_aam_20",
                   **{f"e_talking_72_0{take}": f"talking_72_0{take}" for take in (1, 2, 3)}}


def utter(speaker, frames, words, take):
    seconds = frames / FRAMES_PER_SECOND
    speaker = replace(speaker, pitch=speaker.pitch * semitones(rng.uniform(-0.6, 0.6)))
    if words is grumble:
        speaker = replace(speaker, growl=speaker.growl + 0.2)
    return speaker.say(words(speaker, seconds, take), seconds)


def file_name(letter, kind, take):
    name = f"{letter}_{kind}_{take + 1:02}"
    return "animations/" + IRREGULAR_NAMES.get(name, name)


SOUNDS = {
    file_name(letter, kind, take): voice(utter, speaker, frames, words, take)
    for kind, (frames, words, takes) in KINDS.items()
    for (letter, speaker), count in zip(CAST.items(), takes)
    for take in range(int(count))
}
