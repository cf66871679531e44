"""What the sources in assets/sfx are written with.

dsp        noise, tones, filters, envelopes, and placing sounds in time
foley      models of things: struck objects, bubbles, cloth, motors
score      music notation, played by FluidSynth
speech     a throat and a mouth for wordless babble
mastering  the loudness families, and the finish that every file gets
"""
