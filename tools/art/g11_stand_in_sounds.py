#!/usr/bin/env python3
# Stand-in recipes for three cues of com.g11, the family game_11 owns, played by games on main before
# game_11 lands: sound_hit_bubble (game_10's catch), sound_sfx_point and sound_sfx_hit (game_14's
# pillar passed and crash). Once game_11's own art script is here it writes the family and this one
# writes nothing; delete it then.
import os
import sys

from kit import w

if os.path.exists(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'game_11_art.py')):
    sys.exit(0)

w('com.g11/sound_hit_bubble.sound', '''
# a bubble is caught: a soft wet pop and a bright little rise
tempo 150
voice pop wave=noise attack=0.001 decay=0.04 sustain=0 release=0.02 gain=0.35
voice ring wave=sine attack=0.002 decay=0.12 sustain=0.2 release=0.06 gain=0.5
play pop: x/0.1
play ring: C6>G6/0.3
''')
w('com.g11/sound_sfx_point.sound', '''
# A pair of pillars passed: a bright two-note ping.
tempo 150
voice ping wave=sine attack=0.002 decay=0.12 sustain=0.3 release=0.12 gain=0.45
voice edge wave=triangle attack=0.002 decay=0.06 sustain=0 release=0.05 gain=0.2
play ping: E6/0.25 A6/0.5
play edge: r/0.25 A7/0.25
''')
w('com.g11/sound_sfx_hit.sound', '''
# A crash: a soft thump with a rattle.
tempo 120
voice thump wave=kick attack=0.001 release=0.05 gain=0.8
voice rattle wave=noise attack=0.001 decay=0.08 sustain=0 release=0.04 gain=0.25
play thump: x/0.5
play rattle: x/0.25
''')
