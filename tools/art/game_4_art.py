#!/usr/bin/env python3
# game_4's art (com.game_4: the sky, the ground, the clouds in five looks whole and broken, the clock
# a cloud carries, the flyers and drifting clouds, the hop buttons and the chick) and its sounds
# (com.g4). Writes the SVG pictures, symbol files and sound recipes under assets/; run it again after
# changing a drawing.
import math
from kit import j, svg, w
from kit.palette import BERRY, BLUSH, COCOA, HONEY, LEAF, LEAF_LIP, SHELL, SKY, SKY_LIP, SUN, YOLK
G = 'com.game_4/'

# ---------------- the clouds ----------------
# Registration at the point the chick stands on: the middle of the cloud's flat top. The cloud hangs
# below it (about 250 x 110), well inside the 320 px between two clouds of a row.
# Each look: (body, shade underneath, highlight).
LOOKS = [('#FFFFFF', '#D6ECFF', '#FFFFFF'),   # 1 white
         ('#FFD9E4', '#F4A9BF', '#FFF0F4'),   # 2 pink
         ('#FFEFB0', '#F5CF63', '#FFF9DC'),   # 3 golden
         ('#E3D6FF', '#B9A3F0', '#F3EDFF'),   # 4 lavender
         ('#D3F5E4', '#94DDB8', '#EEFFF6')]   # 5 mint
# The cloud's outline: a flat top the chick stands on and round puffs around and under it.
PUFFS = [(-92, 28, 38), (-48, 44, 44), (0, 50, 48), (48, 44, 44), (92, 28, 38), (-108, 8, 22), (108, 8, 22)]
TOP = '<rect x="-118" y="-8" width="236" height="40" rx="20"/>'
def puffs(shift=0, only=None):
    return ''.join(f'<circle cx="{x + (shift if x > 0 else -shift)}" cy="{y}" r="{r}"/>'
                   for x, y, r in PUFFS if only is None or only(x))
def whole(body, shade, light):
    return svg('-150 -30 300 140', f'''
  <ellipse cx="0" cy="104" rx="110" ry="8" fill="{shade}" opacity="0.45"/>
  <g fill="{shade}" stroke="{COCOA}" stroke-width="8">{TOP}{puffs()}</g>
  <g fill="{body}">{TOP}{puffs()}</g>
  <g fill="{shade}" opacity="0.7"><circle cx="-48" cy="62" r="26"/><circle cx="0" cy="70" r="28"/><circle cx="48" cy="62" r="26"/></g>
  <path d="M-96 4 q40 -10 80 0" stroke="{light}" stroke-width="8" stroke-linecap="round" fill="none"/>
  <circle cx="-60" cy="30" r="7" fill="{BLUSH}" opacity="0.55"/><circle cx="60" cy="30" r="7" fill="{BLUSH}" opacity="0.55"/>
  <path d="M-16 30 q16 12 32 0" stroke="{COCOA}" stroke-width="4" stroke-linecap="round" fill="none"/>''')
# A broken cloud: the same cloud split down the middle by a zigzag crack, its two halves sagging
# apart and greyed, a sad face across the crack and two drops falling out of it, so it reads as
# "do not land" at a glance.
def broken(body, shade, light):
    grey = '#C9CED6'
    def half(sign):
        keep = (lambda x: x < 0) if sign < 0 else (lambda x: x > 0)
        top = f'<rect x="{-118 if sign < 0 else 6}" y="-8" width="112" height="40" rx="20"/>'
        return (f'<g transform="translate({sign * 7} {4 if sign < 0 else 8}) rotate({sign * 4})">'
                f'<g fill="{grey}" stroke="{COCOA}" stroke-width="8">{top}{puffs(0, keep)}</g>'
                f'<g fill="{body}" opacity="0.5">{top}{puffs(0, keep)}</g>'
                f'<path d="M{sign * 94} 4 q{sign * -22} -8 {sign * -44} 0" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" fill="none" opacity="0.7"/>'
                f'<circle cx="{sign * 34}" cy="26" r="6" fill="{COCOA}"/>'
                f'<path d="M{sign * 6} 48 q{sign * 12} -10 {sign * 24} -2" stroke="{COCOA}" stroke-width="4" stroke-linecap="round" fill="none"/>'
                f'</g>')
    drop = lambda x, y: (f'<path d="M{x} {y} q-9 14 0 20 q9 -6 0 -20 z" fill="{SKY}" stroke="{COCOA}" stroke-width="3"/>')
    crack = (f'<path d="M0 -10 L-9 8 L7 24 L-7 42 L5 62 L-3 84" stroke="{COCOA}" stroke-width="6" '
             f'stroke-linejoin="round" stroke-linecap="round" fill="none"/>')
    return svg('-150 -30 300 140', f'''
  <ellipse cx="0" cy="104" rx="110" ry="8" fill="#7D8896" opacity="0.35"/>
  {half(-1)}{half(1)}{crack}
  {drop(-4, 86)}{drop(12, 100)}''')
for k, colours in enumerate(LOOKS, start=1):
    w(G + f'cloud_{k}.svg', whole(*colours))
    w(G + f'cloud_{k}_broken.svg', broken(*colours))
    j(G + f'tree_{k}_1.json', {'art': f'cloud_{k}.svg'},
      note=f'whole cloud, look {k}; registration at the middle of its flat top, where the chick stands')
    j(G + f'tree_{k}_2.json', {'art': f'cloud_{k}_broken.svg'},
      note=f'broken cloud, look {k}: split and greyed; registration as the whole one')

# ---------------- the clock on a cloud ----------------
# Stands on the cloud's top beside the landing point, bobbing a little: an alarm clock with "+2".
def clock_svg():
    return svg('-60 -120 120 124', f'''
  <ellipse cx="26" cy="-2" rx="30" ry="6" fill="{COCOA}" opacity="0.2"/>
  <path d="M4 -18 l-8 14 M48 -18 l8 14" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>
  <circle cx="6" cy="-80" r="11" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="46" cy="-80" r="11" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="26" cy="-46" r="34" fill="{BERRY}" stroke="{COCOA}" stroke-width="5"/>
  <circle cx="26" cy="-46" r="25" fill="{SHELL}" stroke="{COCOA}" stroke-width="3"/>
  <path d="M26 -46 L26 -64 M26 -46 L38 -40" stroke="{COCOA}" stroke-width="5" stroke-linecap="round"/>
  <circle cx="26" cy="-46" r="4" fill="{COCOA}"/>
  <g transform="translate(-30 -92) rotate(-12)"><rect x="-24" y="-16" width="48" height="32" rx="16" fill="{SUN}" stroke="{COCOA}" stroke-width="4"/>
  <text x="0" y="9" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="{COCOA}">+2</text></g>''')
w(G + 'clock.svg', clock_svg())
bob = [(f, round(-5 * math.sin(math.pi * (f - 1) / 15), 1)) for f in range(1, 31, 3)]
j(G + 'clockMc.json', {'frames': 30, 'layers': [{'name': 'clock', 'keys': [
    {'frame': f, 'art': 'clock.svg', 'x': 62, 'y': y, 'tween': True} for f, y in bob] + [{'frame': 30, 'art': 'clock.svg', 'x': 62, 'y': 0}]}]},
  note='the clock a cloud carries, a child at the cloud\'s origin: it sits on the top to the right of the landing point and bobs')

# ---------------- the chick ----------------
# Drawn facing right (the view mirrors it to face left); registration between its feet, on the cloud.
def chick_svg(eyes, wings, squash=1.0):
    return svg('-60 -118 120 122', f'''
  <g transform="scale({2 - squash} {squash})">
  <path d="M-14 -6 l-6 6 M-14 -6 l0 7 M-14 -6 l6 6 M12 -6 l-6 6 M12 -6 l0 7 M12 -6 l6 6" stroke="{YOLK}" stroke-width="5" stroke-linecap="round"/>
  <path d="M-4 -96 q-2 -16 10 -18 q-6 8 -2 16 z" fill="{HONEY}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="0" cy="-50" rx="42" ry="42" fill="{SUN}" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="4" cy="-34" rx="24" ry="16" fill="#FFE98A"/>
  <ellipse cx="-10" cy="-74" rx="14" ry="7" fill="#FFF3B0" opacity="0.9"/>
  {wings}
  <circle cx="24" cy="-44" r="7" fill="{BLUSH}" opacity="0.75"/>
  {eyes}
  <path d="M34 -58 L54 -52 L34 -44 Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  </g>''')
EYE = '<circle cx="18" cy="-60" r="7" fill="#3B2314"/><circle cx="20" cy="-62" r="2.5" fill="#fff"/>'
EYE_JOY = '<path d="M10 -58 q8 -10 16 0" fill="none" stroke="#3B2314" stroke-width="4.5" stroke-linecap="round"/>'
WING = f'<ellipse cx="-18" cy="-44" rx="18" ry="12" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-15 -18 -44)"/>'
WING_UP = f'<ellipse cx="-30" cy="-66" rx="20" ry="10" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-45 -30 -66)"/>'
w(G + 'chick.svg', chick_svg(EYE, WING))
w(G + 'chick_crouch.svg', chick_svg(EYE, WING, 0.86))
w(G + 'chick_up.svg', chick_svg(EYE_JOY, WING_UP, 1.06))
j(G + 'chickHop.json', {
  'frames': 12, 'actions': {'12': 'stop'},
  'layers': [{'name': 'body', 'keys': [
      {'frame': 1, 'art': 'chick_crouch.svg'},
      {'frame': 2, 'art': 'chick_up.svg', 'rotation': -4, 'tween': True},
      {'frame': 7, 'art': 'chick_up.svg', 'rotation': 6, 'tween': True},
      {'frame': 10, 'art': 'chick_crouch.svg', 'tween': True},
      {'frame': 12, 'art': 'chick.svg'}]}]},
  note='the hop (12 frames, the 0.2 s of a hop), shown on frame 3 of chickMc and played from its frame 2: wings up, a squash on landing; stops at rest on its last frame')
j(G + 'chickMc.json', {
  'frames': 3, 'actions': {'1': 'stop'},
  'layers': [{'name': 'chick', 'keys': [
      {'frame': 1, 'art': 'chick.svg'},
      {'frame': 3, 'symbol': 'chickHop', 'new': True}]}]},
  note='frame 1 at rest (frame 2 unused, the same), frame 3 the hop: its first (only) child is chickHop; drawn facing right, registration between its feet')

# ---------------- the hop buttons ----------------
# Round sky-blue plates, 150 px, registration at the centre, with a fat arrow pointing up-left or
# up-right; held, the plate sinks and darkens.
def button(direction, held):
    plate, lip = ('#3FA0EE', '#236FB0') if held else (SKY, SKY_LIP)
    dy = 6 if held else 0
    arrow = (f'<g transform="translate(0 {dy - 4}) rotate({-45 if direction < 0 else 45})">'
             f'<path d="M0 -44 L30 -8 L12 -8 L12 36 L-12 36 L-12 -8 L-30 -8 Z" fill="{SHELL}" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/></g>')
    return svg('-80 -80 160 160', f'''
  <circle cx="0" cy="8" r="70" fill="{lip}" stroke="{COCOA}" stroke-width="5"/>
  <circle cx="0" cy="{dy}" r="66" fill="{plate}" stroke="{COCOA}" stroke-width="5"/>
  <path d="M-44 {dy - 30} q20 -26 56 -26" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" fill="none" opacity="{0.3 if held else 0.6}"/>
  {arrow}''')
for name, d in (('left', -1), ('right', 1)):
    w(G + f'btn_{name}_up.svg', button(d, False))
    w(G + f'btn_{name}_held.svg', button(d, True))
    j(G + f'btn_{name}.json', {'actions': {'1': 'stop'}, 'layers': [{'sequence': [f'btn_{name}_up.svg', f'btn_{name}_held.svg']}]},
      note=f'the hop up-{name} button: frame 1 released, frame 2 held; registration at its centre')

# ---------------- flyers and drifting clouds ----------------
# item_1 a bunch of balloons, item_2 a dandelion seed, both the same either way they fly; item_3 a
# bird drawn facing left (mirrored when it flies right), flapping; item_4 a small pale cloud.
balloon = lambda x, y, c: (f'<path d="M{x} {y + 30} q-6 20 4 50" stroke="{COCOA}" stroke-width="2" fill="none"/>'
                           f'<ellipse cx="{x}" cy="{y}" rx="22" ry="28" fill="{c}" stroke="{COCOA}" stroke-width="4"/>'
                           f'<ellipse cx="{x - 8}" cy="{y - 10}" rx="6" ry="9" fill="#fff" opacity="0.6"/>'
                           f'<path d="M{x - 4} {y + 28} l8 0 l-4 6 z" fill="{c}" stroke="{COCOA}" stroke-width="2"/>')
w(G + 'balloons.svg', svg('-60 -60 120 150', balloon(-24, -10, BERRY) + balloon(24, -14, SUN) + balloon(0, -30, SKY)))
j(G + 'item_1.json', {'art': 'balloons.svg'}, note='flyer: three balloons; registration at their middle')
seed = ''.join(f'<path d="M0 0 L{round(34 * math.cos(a), 1)} {round(-34 * math.sin(a), 1)}" stroke="{COCOA}" stroke-width="2"/>'
               f'<circle cx="{round(34 * math.cos(a), 1)}" cy="{round(-34 * math.sin(a), 1)}" r="6" fill="#fff" stroke="{COCOA}" stroke-width="2"/>'
               for a in [math.pi * (0.1 + 0.8 * i / 6) for i in range(7)])
w(G + 'seed.svg', svg('-50 -50 100 110', f'{seed}<path d="M0 0 L0 36" stroke="{COCOA}" stroke-width="3"/>'
                      f'<ellipse cx="0" cy="42" rx="5" ry="8" fill="#C68642" stroke="{COCOA}" stroke-width="3"/>'))
j(G + 'item_2.json', {'frames': 40, 'layers': [{'keys': [{'frame': 1, 'art': 'seed.svg', 'rotation': -10, 'tween': True},
                                                         {'frame': 20, 'art': 'seed.svg', 'rotation': 10, 'y': 6, 'tween': True},
                                                         {'frame': 40, 'art': 'seed.svg', 'rotation': -10}]}]},
  note='flyer: a dandelion seed swaying; registration at its middle')
def bird(up):
    wing = (f'<path d="M4 -6 q14 -34 40 -30 q-10 18 -30 34 z"' if up else f'<path d="M4 -4 q18 26 40 22 q-14 -14 -30 -24 z"')
    return svg('-50 -50 100 90', f'''
  <path d="M30 4 l18 -8 l-4 12 l6 8 l-20 -4 z" fill="{SKY_LIP}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="4" cy="4" rx="30" ry="20" fill="{SKY}" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="6" cy="12" rx="16" ry="8" fill="#CDEBFF"/>
  {wing} fill="{SKY_LIP}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="-14" cy="-4" r="5" fill="#3B2314"/><circle cx="-15" cy="-6" r="1.8" fill="#fff"/>
  <path d="M-26 0 L-40 4 L-26 8 Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>''')
w(G + 'bird_up.svg', bird(True))
w(G + 'bird_down.svg', bird(False))
j(G + 'item_3.json', {'frames': 16, 'layers': [{'keys': [{'frame': 1, 'art': 'bird_up.svg'}, {'frame': 9, 'art': 'bird_down.svg'}]}]},
  note='flyer: a little bird flapping, drawn facing left (the view mirrors it when it flies right); registration at its middle')
w(G + 'small_cloud.svg', svg('-110 -50 220 90', '''
  <g fill="#FFFFFF" opacity="0.85"><ellipse cx="0" cy="10" rx="96" ry="28"/><circle cx="-40" cy="-4" r="30"/>
  <circle cx="10" cy="-16" r="38"/><circle cx="54" cy="0" r="26"/></g>
  <ellipse cx="0" cy="26" rx="84" ry="10" fill="#D6ECFF" opacity="0.7"/>'''))
j(G + 'item_4.json', {'art': 'small_cloud.svg'}, note='a small pale cloud drifting far behind; registration at its middle')

# ---------------- the sky and the ground ----------------
hill = lambda d, c: f'<path d="{d}" fill="{c}"/>'
stars = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.7"/>'
                for x, y, r in [(90, 60, 3), (260, 130, 2), (420, 40, 2.5), (860, 90, 2), (1010, 30, 3), (1190, 120, 2.5), (700, 150, 2)])
far = ''.join(f'<g transform="translate({x} {y}) scale({s})" fill="#FFFFFF" opacity="0.45"><ellipse rx="80" ry="22"/>'
              f'<circle cx="-30" cy="-12" r="26"/><circle cx="20" cy="-20" r="30"/></g>'
              for x, y, s in [(160, 330, 1.0), (1120, 260, 1.2), (620, 520, 0.8), (330, 640, 0.9), (980, 600, 1.0)])
back = svg('0 0 1280 800', f'''
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6FA8F0"/>
  <stop offset="0.55" stop-color="#A9D4FF"/><stop offset="1" stop-color="#E6F5FF"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  {stars}
  <circle cx="1160" cy="250" r="54" fill="{SUN}" opacity="0.95"/>
  <circle cx="1160" cy="250" r="74" fill="{SUN}" opacity="0.25"/>
  {far}''')
w(G + 'back.svg', back)
j(G + 'backMc.json', {'art': 'back.svg'}, note='game_4\'s sky, 1280 x 800, registration top-left: high and open, so the clouds stand out')
land = svg('-640 -180 1280 180', f'''
  <path d="M-640 -120 C-420 -170 -220 -150 -80 -176 C40 -184 160 -176 300 -150 C460 -130 540 -150 640 -130 L640 0 L-640 0 Z" fill="{LEAF_LIP}" stroke="{COCOA}" stroke-width="6"/>
  <path d="M-640 -104 C-420 -150 -220 -134 -80 -160 C40 -168 160 -160 300 -134 C460 -114 540 -134 640 -114 L640 0 L-640 0 Z" fill="{LEAF}"/>
  {''.join(f'<path d="M{x} {y} q4 -14 8 0 q4 -10 8 0" fill="none" stroke="{LEAF_LIP}" stroke-width="4" stroke-linecap="round"/>' for x, y in [(-520, -110), (-300, -120), (200, -120), (420, -100), (560, -100), (-140, -80), (60, -70)])}
  {''.join(f'<g transform="translate({x} {y})"><circle r="7" cx="-7" fill="{c}"/><circle r="7" cx="7" fill="{c}"/><circle r="7" cy="-7" fill="{c}"/><circle r="7" cy="7" fill="{c}"/><circle r="5" fill="{SUN}"/></g>' for x, y, c in [(-460, -70, BLUSH), (-240, -50, '#FFFFFF'), (340, -60, BLUSH), (500, -40, '#FFFFFF'), (-580, -30, '#FFFFFF')])}''')
w(G + 's_land.svg', land)
j(G + 's_land.json', {'art': 's_land.svg'},
  note='the ground the chick starts on, 1280 x 180, registration at the middle of its bottom edge; its top meets the chick\'s feet at y 620')

# ---------------- sounds ----------------
w('com.g4/sound_on_cloud.sound', '''
# the chick lands on a whole cloud: a soft puff and a bright little bounce
tempo 140
voice puff wave=noise attack=0.005 decay=0.1 sustain=0 release=0.05 gain=0.22
voice boing wave=sine attack=0.003 decay=0.12 sustain=0.3 release=0.06 gain=0.45
play puff: x/0.2
play boing: C5>G5/0.22 C6/0.18
''')
w('com.g4/sound_drop_cloud.sound', '''
# a broken cloud gives way: a crack, then a falling whistle
tempo 120
voice crack wave=noise attack=0.001 decay=0.06 sustain=0 release=0.03 gain=0.4
voice whistle wave=triangle attack=0.01 decay=0.1 sustain=0.6 release=0.08 gain=0.4
play crack: x/0.1
play whistle: r/0.08 A5>A3/0.7
''')
