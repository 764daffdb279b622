#!/usr/bin/env python3
# The shared sound families' recipes: the hub's and the intro's music (com.bg), the round's music
# (com.mission) and the common cues of com.c that no one game owns (buttons, cards, the round clock,
# stars and achievements). The recipe text is the sound's source: tools/synth makes the audio from
# it at build time (see tools/synth/README.md). The other com.c cues (stars earned, time up, a new
# rank) are the end screen's, written by hub_screens2.py; sound_add_time is game_1's.
from kit import w

RECIPES = {
    'com.bg/sound_bg': '''
# The hub's music: a bouncy farmyard tune in C major, four bars at 132 bpm that loop without a gap.
tempo 132
loop
gain 0.9
voice lead  wave=square duty=0.25 attack=0.005 decay=0.08 sustain=0.45 release=0.06 gain=0.22
voice bass  wave=triangle attack=0.01 decay=0.1 sustain=0.7 release=0.06 gain=0.45
voice keys  wave=sine attack=0.02 decay=0.25 sustain=0.4 release=0.2 gain=0.18
voice kick  wave=kick gain=0.5
voice hat   wave=hat gain=0.15
play lead: C5/0.5 E5/0.5 G5/0.5 E5/0.5 A5/0.5 G5/0.5 E5/1
play lead: F5/0.5 E5/0.5 D5/0.5 E5/0.5 C5/1 r/1
play lead: E5/0.5 G5/0.5 C6/0.5 G5/0.5 A5/0.5 F5/0.5 D5/1
play lead: E5/0.5 D5/0.5 B4/0.5 D5/0.5 C5/1.5 r/0.5
play bass: C3/1 G2/1 C3/1 G2/1 F2/1 C3/1 G2/1 G2/1
play bass: C3/1 G2/1 A2/1 E2/1 F2/1 G2/1 C3/1 C3/1
play keys: C4+E4+G4/4 F4+A4+C5/2 G4+B4+D5/2 C4+E4+A4/2 F4+A4+C5/2 G4+B4+D5/2 C4+E4+G4/2
play kick x16: x/1
play hat x16: r/0.5 x/0.5
''',
    'com.bg/sound_anim': '''
# The intro's music: a gentle music-box waltz in G, eight bars of 3/4 at 126 bpm, looping.
tempo 126
loop
voice bell  wave=sine attack=0.003 decay=0.35 sustain=0.2 release=0.4 gain=0.3
voice pluck wave=triangle attack=0.005 decay=0.15 sustain=0.3 release=0.1 gain=0.3
voice shaker wave=hat gain=0.08
play bell: D5/1 G5/1 B5/1 A5/2 G5/1 Gb5/1 A5/1 D6/1 C6/2 B5/1
play bell: B5/1 G5/1 D5/1 E5/1 G5/1 C6/1 B5/1 A5/1 Gb5/1 G5/3
play pluck: G3/1 B3+D4/1 B3+D4/1 D3/1 Gb3+C4/1 Gb3+C4/1 D3/1 Gb3+A3/1 Gb3+A3/1 G3/1 B3+D4/1 B3+D4/1
play pluck: G3/1 B3+D4/1 B3+D4/1 C3/1 E3+G3/1 E3+G3/1 D3/1 Gb3+C4/1 Gb3+C4/1 G3/1 B3+D4/1 B3+D4/1
play shaker x24: x/1
''',
    'com.mission/sound_mission_1': '''
# The round's music: a quick, busy chase in A minor at 152 bpm, four bars that loop without a gap.
tempo 152
loop
gain 0.9
voice lead  wave=square duty=0.5 attack=0.004 decay=0.06 sustain=0.4 release=0.04 gain=0.18
voice bass  wave=saw attack=0.005 decay=0.08 sustain=0.6 release=0.04 gain=0.22
voice kick  wave=kick gain=0.6
voice snare wave=snare gain=0.3
voice hat   wave=hat gain=0.18
play lead: A4/0.5 C5/0.5 E5/0.5 A5/0.5 G5/0.5 E5/0.5 C5/0.5 E5/0.5
play lead: F5/0.5 E5/0.5 D5/0.5 C5/0.5 B4/0.5 C5/0.5 D5/0.5 E5/0.5
play lead: A4/0.5 C5/0.5 E5/0.5 A5/0.5 B5/0.5 A5/0.5 G5/0.5 E5/0.5
play lead: F5/0.5 D5/0.5 B4/0.5 G4/0.5 A4/1 E5>A5/1
play bass x2: A2/0.5 A2/0.5 A3/0.5 A2/0.5 F2/0.5 F2/0.5 F3/0.5 F2/0.5 G2/0.5 G2/0.5 G3/0.5 G2/0.5 E2/0.5 E2/0.5 E3/0.5 E2/0.5
play kick x8: x/1 r/1
play snare x8: r/1 x/1
play hat x32: x/0.5
''',
    'com.c/sound_btn_1': '''
# A button press: a short, friendly two-note pop.
tempo 120
voice pop wave=square duty=0.3 attack=0.002 decay=0.05 sustain=0.3 release=0.04 gain=0.35
voice body wave=sine attack=0.002 decay=0.08 sustain=0 release=0.03 gain=0.3
play pop: G5/0.125 C6>E6/0.125
play body: C5/0.25
''',
    'com.c/sound_lock': '''
# A locked card: two low wooden knocks and a short buzz, about 0.4 s.
tempo 150
voice knock wave=square duty=0.2 attack=0.002 decay=0.06 sustain=0.2 release=0.04 gain=0.4
voice thud  wave=kick gain=0.5
play knock: G3/0.25 r/0.1 D3/0.35
play thud: x/0.25 r/0.1 x/0.35
''',
    'com.c/sound_unlock': '''
# A card opens: a bright rising arpeggio with a sparkle on top, about 0.9 s.
tempo 140
voice bell wave=triangle attack=0.004 decay=0.15 sustain=0.4 release=0.25 gain=0.45
voice sparkle wave=sine attack=0.002 decay=0.1 sustain=0.3 release=0.3 gain=0.25
play bell: C5/0.25 E5/0.25 G5/0.25 C6/0.75
play sparkle: r/0.75 C7>G7/0.5
''',
    'com.c/sound_count_down': '''
# The round clock passes one of its last seconds: a short tick, about 0.15 s.
tempo 120
voice tick wave=square duty=0.2 attack=0.002 decay=0.05 sustain=0.2 release=0.04 gain=0.4
play tick: A5/0.2
''',
    'com.c/sound_add_time_down': '''
# A step of the continue countdown: a round beep that ends well within its second, about 0.35 s.
tempo 120
voice beep wave=sine attack=0.005 decay=0.1 sustain=0.5 release=0.08 gain=0.5
voice edge wave=square duty=0.5 attack=0.005 decay=0.06 sustain=0.1 release=0.05 gain=0.12
play beep: E5/0.5
play edge: E5/0.25
''',
    'com.c/sound_get_star': '''
# A star meter fills: a bright rising sparkle, about 0.45 s.
tempo 160
voice bell wave=triangle attack=0.003 decay=0.12 sustain=0.3 release=0.12 gain=0.5
voice shine wave=sine attack=0.003 decay=0.1 sustain=0.2 release=0.1 gain=0.25
play bell: E6/0.25 G6/0.25 C7/0.5
play shine: r/0.25 C7>E7/0.5
''',
    'com.c/sound_get_ach_pop': '''
# An achievement is announced: a little fanfare, about 0.9 s.
tempo 150
voice horn wave=square duty=0.35 attack=0.01 decay=0.08 sustain=0.6 release=0.1 gain=0.35
voice bass wave=triangle attack=0.01 decay=0.1 sustain=0.6 release=0.1 gain=0.4
play horn: G5/0.5 C6/0.5 E6/0.5 G6+C7/0.75
play bass: C4/1 G3/0.5 C4/0.75
''',
}
for name, recipe in RECIPES.items():
    w(name + '.sound', recipe)
