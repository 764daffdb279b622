#!/usr/bin/env python3
# game_13's art (com.game_13): the henhouse yard with its egg belt, the eggs of the five bands with
# their hatching break, the clock item and the toy hammer. Writes the SVG pictures and symbol files
# under assets/com.game_13/; run it again after changing a drawing. The sounds it uses are shared
# (com.g1.sound_egg_broken, com.c.sound_add_time).
import math
from kit import j, w
from kit.palette import COCOA
G = 'com.game_13/'
SVG = 'xmlns="http://www.w3.org/2000/svg"'

# ---------------- eggs ----------------
# Registration at the egg's centre; the egg stands on the belt (its bottom at +66, the belt's top
# surface in backMc is at y 616 = 550 + 66).
EVB = 'viewBox="-58 -70 116 140"'
EGG = 'M0 -64 C34 -64 52 -14 52 20 C52 50 30 66 0 66 C-30 66 -52 50 -52 20 C-52 -14 -34 -64 0 -64 Z'
ZIG = 'L-39 -4 L-26 8 L-13 -4 L0 8 L13 -4 L26 8 L39 -4 L52 8'
BOTTOM = f'M-52 8 {ZIG} C52 50 30 66 0 66 C-30 66 -52 50 -52 8 Z'
TOP = f'M-52 8 {ZIG} C52 -14 34 -64 0 -64 C-34 -64 -52 -14 -52 8 Z'

def star(cx, cy, r, fill):
    pts = ' '.join(f'{cx + (r if i % 2 == 0 else r * 0.45) * math.cos(math.radians(i * 36 - 90)):.1f},'
                   f'{cy + (r if i % 2 == 0 else r * 0.45) * math.sin(math.radians(i * 36 - 90)):.1f}' for i in range(10))
    return f'<polygon points="{pts}" fill="{fill}" stroke="{COCOA}" stroke-width="2" stroke-linejoin="round"/>'
# band: (shell colour, pattern)
BANDS = {
    1: ('#FFF6E0', ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFD98A"/>' for x, y, r in
                           [(-22, -20, 7), (20, 6, 9), (-16, 36, 6), (24, 42, 4), (4, -40, 4)])),
    2: ('#BFE6FF', ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.9"/>' for x, y, r in
                           [(-24, -18, 5), (-6, -36, 3), (18, -14, 4), (28, 16, 5), (-30, 20, 4), (-8, 8, 3), (8, 40, 5), (-18, 48, 3), (32, 44, 3)])),
    3: ('#FFC9D4', '<path d="M-60 0 l12 -12 l12 12 l12 -12 l12 12 l12 -12 l12 12 l12 -12 l12 12 l12 -12 l12 12 L60 14 l-12 12 l-12 -12 l-12 12 l-12 -12 l-12 12 l-12 -12 l-12 12 l-12 -12 l-12 12 l-12 -12 Z" fill="#FF5A5F" opacity="0.85"/>'),
    4: ('#C8F0B8', ''.join(f'<circle cx="{x}" cy="{y}" r="9" fill="#5BC85B"/>' for x, y in
                           [(-26, -14), (0, -40), (24, -10), (-14, 18), (16, 28), (-30, 40), (36, 40)])),
    5: ('#FFD23F', star(-18, -22, 13, '#FFF6E0') + star(20, 10, 15, '#FFF6E0') + star(-14, 38, 10, '#FFF6E0')
       + '<path d="M30 -40 l3 8 l8 3 l-8 3 l-3 8 l-3 -8 l-8 -3 l8 -3 Z" fill="#FFFFFF"/>'),
}
def egg_svg(band, part):
    fill, pattern = BANDS[band]
    path = {'whole': EGG, 'top': TOP, 'bottom': BOTTOM}[part]
    shine = '<path d="M-32 -20 q8 -22 22 -32" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.85"/>' if part != 'bottom' else ''
    return f'''<svg {SVG} {EVB}>
  <defs><clipPath id="c"><path d="{path}"/></clipPath></defs>
  <g clip-path="url(#c)"><path d="{EGG}" fill="{fill}"/>{pattern}</g>
  {shine}
  <path d="{path}" fill="none" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/></svg>'''
# The little chick that hatches from a broken egg.
w(G+'hatchling.svg', f'''<svg {SVG} viewBox="-40 -40 80 80">
  <path d="M-4 -34 q2 -10 8 -9 q-4 4 -2 9 z" fill="#FFB627" stroke="{COCOA}" stroke-width="2.5"/>
  <circle cx="0" cy="0" r="32" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="-8" cy="-14" rx="12" ry="7" fill="#FFE98A" opacity="0.8"/>
  <path d="M-17 -4 q5 -7 10 0 M7 -4 q5 -7 10 0" fill="none" stroke="#3B2314" stroke-width="3.5" stroke-linecap="round"/>
  <circle cx="-19" cy="6" r="5" fill="#FF8FA3" opacity="0.75"/><circle cx="19" cy="6" r="5" fill="#FF8FA3" opacity="0.75"/>
  <path d="M-6 3 L6 3 L0 11 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="2.5" stroke-linejoin="round"/></svg>''')
w(G+'crack_star.svg', f'''<svg {SVG} viewBox="-70 -70 140 140">
  {star(0, 0, 62, '#FFFFFF').replace('stroke-width="2"', 'stroke-width="3" opacity="0.9"')}</svg>''')
w(G+'chip.svg', f'''<svg {SVG} viewBox="-10 -10 20 20">
  <path d="M-8 -4 L2 -8 L8 2 L-2 8 Z" fill="#FFF6E0" stroke="{COCOA}" stroke-width="2.5" stroke-linejoin="round"/></svg>''')
for band in BANDS:
    for part in ('whole', 'top', 'bottom'):
        w(G+f'egg_{band}_{part}.svg', egg_svg(band, part))
    # The break: a white flash, the top of the shell flying off, and a chick popping up out of the
    # bottom half, where it stays (the clip stops on its last frame).
    j(G+f'eggBreak_{band}.json', {
      'frames': 24, 'actions': {'24': 'stop'},
      'layers': [
        {'name': 'chick', 'keys': [{'frame': 1, 'art': 'hatchling.svg', 'y': 34, 'scale': 0.5, 'tween': True},
                                   {'frame': 8, 'art': 'hatchling.svg', 'y': -14, 'scale': 1.05, 'tween': True},
                                   {'frame': 12, 'art': 'hatchling.svg', 'y': -4, 'scaleX': 1.08, 'scaleY': 0.94, 'tween': True},
                                   {'frame': 16, 'art': 'hatchling.svg', 'y': -8, 'scale': 1}]},
        {'name': 'bottom', 'keys': [{'frame': 1, 'art': f'egg_{band}_bottom.svg'}]},
        {'name': 'top', 'keys': [{'frame': 1, 'art': f'egg_{band}_top.svg', 'tween': True},
                                 {'frame': 7, 'art': f'egg_{band}_top.svg', 'x': -30, 'y': -60, 'rotation': -40, 'tween': True},
                                 {'frame': 18, 'art': f'egg_{band}_top.svg', 'x': -80, 'y': -20, 'rotation': -110, 'alpha': 0}, {'frame': 19}]},
        {'name': 'flash', 'keys': [{'frame': 1, 'art': 'crack_star.svg', 'scale': 0.3, 'tween': True},
                                   {'frame': 6, 'art': 'crack_star.svg', 'scale': 1.2, 'rotation': 25, 'alpha': 0}, {'frame': 7}]},
        {'name': 'chipA', 'keys': [{'frame': 1, 'art': 'chip.svg', 'x': 10, 'y': 0, 'tween': True},
                                   {'frame': 14, 'art': 'chip.svg', 'x': 60, 'y': -50, 'rotation': 260, 'alpha': 0}, {'frame': 15}]},
        {'name': 'chipB', 'keys': [{'frame': 1, 'art': 'chip.svg', 'x': -10, 'y': 4, 'tween': True},
                                   {'frame': 14, 'art': 'chip.svg', 'x': -54, 'y': -36, 'rotation': -260, 'alpha': 0}, {'frame': 15}]}]},
      note='an egg of band %d breaks: the top flies off and a chick pops up; stops on its last frame' % band)
    j(G+f'egg_{band}.json', {
      'frames': 2, 'actions': {'1': 'stop'},
      'layers': [
        # Lowest layer: on frame 2 the break clip is the egg's first child.
        {'name': 'break', 'keys': [{'frame': 2, 'symbol': f'eggBreak_{band}', 'new': True}]},
        {'name': 'egg', 'keys': [{'frame': 1, 'art': f'egg_{band}_whole.svg'}, {'frame': 2}]}]},
      note='an egg of band %d on the belt (items %s): frame 1 whole, frame 2 broken with its break clip at child 0; registration at its centre, 108 x 134' % (band, ['1-15', '16-30', '31-45', '46-60', '61 on'][band - 1]))

# ---------------- the clock item ----------------
# Child 0: the little wooden stand it rides on (stays when the clock is taken); child 1: the alarm
# clock, which wobbles as it rides (one picture over the whole loop, so once removed it stays gone).
w(G+'clock_stand.svg', f'''<svg {SVG} viewBox="-58 -70 116 140">
  <ellipse cx="0" cy="58" rx="46" ry="9" fill="#D9770B" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="0" cy="54" rx="46" ry="9" fill="#F2CC94" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-26 52 q26 -6 52 0" fill="none" stroke="#fff" stroke-width="3" opacity="0.6" stroke-linecap="round"/></svg>''')
w(G+'clock_face.svg', f'''<svg {SVG} viewBox="-58 -70 116 140">
  <path d="M-26 36 l-10 14 M26 36 l10 14" stroke="{COCOA}" stroke-width="7" stroke-linecap="round"/>
  <path d="M-44 -40 a18 18 0 0 1 26 -16 z" fill="#FFD23F" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M44 -40 a18 18 0 0 0 -26 -16 z" fill="#FFD23F" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="-5" y="-56" width="10" height="12" rx="3" fill="#FFB627" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="0" cy="0" r="44" fill="#4FB3FF" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="0" cy="0" r="34" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>
  <g stroke="{COCOA}" stroke-width="3" stroke-linecap="round">
    <path d="M0 -30 v6 M0 30 v-6 M-30 0 h6 M30 0 h-6"/></g>
  <path d="M0 0 L0 -20 M0 0 L14 8" stroke="{COCOA}" stroke-width="4.5" stroke-linecap="round"/>
  <circle r="4" fill="#FF5A5F" stroke="{COCOA}" stroke-width="2"/>
  <path d="M-30 -22 q10 -14 26 -16" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
  <g transform="translate(30 -30)"><circle r="17" fill="#5BC85B" stroke="{COCOA}" stroke-width="3"/>
  <text x="0" y="6" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="16" fill="#fff" stroke="{COCOA}" stroke-width="0.8">+4</text></g></svg>''')
wob = [0, -7, 0, 7, 0]
j(G+'clockMc.json', {
  'frames': 24,
  'layers': [
    {'name': 'stand', 'keys': [{'frame': 1, 'art': 'clock_stand.svg'}]},
    {'name': 'clock', 'keys': [{'frame': 1 + i * 6 if i < 4 else 24, 'art': 'clock_face.svg', 'rotation': r, 'y': -4 if r == 0 and i % 2 == 0 and i in (2,) else 0,
                                'tween': i < 4} for i, r in enumerate(wob)]}]},
  note='the clock item: plays its wobble in a loop; child 0 the stand, child 1 the alarm clock, removed when a hammer takes it; registration at its centre')

# ---------------- the hammer ----------------
w(G+'hammer.svg', f'''<svg {SVG} viewBox="-62 -78 124 156">
  <rect x="-10" y="-26" width="20" height="100" rx="9" fill="#F2CC94" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-4 -14 v76" stroke="#fff" stroke-width="3" opacity="0.6" stroke-linecap="round"/>
  <rect x="-13" y="44" width="26" height="14" rx="5" fill="#4FB3FF" stroke="{COCOA}" stroke-width="3.5"/>
  <rect x="-58" y="-74" width="116" height="54" rx="20" fill="#C93A3F" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-58" y="-78" width="116" height="50" rx="20" fill="#FF5A5F" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-22" y="-78" width="20" height="50" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-46 -66 q14 -6 34 -6" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.8"/></svg>''')
j(G+'hammerMc.json', {'art': 'hammer.svg'}, note='the toy hammer, shown at frame 1; registration at its centre, 124 x 156 (about 64 x 81 at its landing scale 0.52)')

# ---------------- the yard ----------------
clouds = ''.join(f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="0" cy="0" rx="70" ry="30" fill="#fff"/><ellipse cx="-40" cy="8" rx="44" ry="24" fill="#fff"/><ellipse cx="44" cy="10" rx="48" ry="22" fill="#fff"/><ellipse cx="6" cy="-18" rx="40" ry="26" fill="#fff"/></g>'
                 for x, y, s in [(470, 80, 0.8), (760, 150, 0.65), (380, 230, 0.5), (1140, 200, 0.7)])
def chick(x, y, s, flip=1):
    return f'''<g transform="translate({x} {y}) scale({s * flip} {s})">
    <path d="M-20 40 l-4 10 M20 40 l4 10" stroke="#FF9F1C" stroke-width="4" stroke-linecap="round"/>
    <ellipse cx="0" cy="6" rx="40" ry="38" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
    <path d="M30 0 q20 -26 26 -6" fill="#FFC21F" stroke="{COCOA}" stroke-width="3"/>
    <path d="M-20 -8 q5 -7 10 0 M8 -8 q5 -7 10 0" fill="none" stroke="#3B2314" stroke-width="3.5" stroke-linecap="round"/>
    <circle cx="-22" cy="4" r="5" fill="#FF8FA3" opacity="0.7"/><circle cx="22" cy="4" r="5" fill="#FF8FA3" opacity="0.7"/>
    <path d="M-7 -2 L7 -2 L0 8 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/></g>'''
rollers = ''.join(f'<circle cx="{x}" cy="646" r="11" fill="#B7C4CF" stroke="{COCOA}" stroke-width="3"/><circle cx="{x}" cy="646" r="3" fill="{COCOA}"/>' for x in range(40, 1281, 80))
legs = ''.join(f'<rect x="{x}" y="676" width="18" height="58" rx="4" fill="#8E9AA6" stroke="{COCOA}" stroke-width="3"/>' for x in (90, 410, 730, 1050))
arrows = ''.join(f'<path d="M{x} 622 l-14 8 l14 8" fill="none" stroke="#FFD23F" stroke-width="4" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>' for x in range(70, 1281, 160))
tufts = ''.join(f'<path d="M{x} {y} q4 -18 8 0 q4 -14 8 0" fill="none" stroke="#3E9A3E" stroke-width="4" stroke-linecap="round"/>'
                for x, y in [(60, 760), (220, 780), (520, 770), (700, 790), (980, 765), (1200, 780), (360, 745), (860, 750)])
w(G+'back.svg', f'''<svg {SVG} viewBox="0 0 1280 800">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FCBFF"/><stop offset="1" stop-color="#DDF1FF"/></linearGradient>
  <linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8EDB6A"/><stop offset="1" stop-color="#5BC85B"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  <circle cx="880" cy="70" r="42" fill="#FFD23F" opacity="0.9"/>
  {clouds}
  <path d="M0 420 C180 360 380 400 560 380 C760 356 980 400 1280 370 L1280 800 L0 800 Z" fill="#A6E38A"/>
  <!-- the henhouse -->
  <g transform="translate(930 250)">
    <rect x="0" y="80" width="230" height="170" fill="#FF9F1C" stroke="{COCOA}" stroke-width="5"/>
    <path d="M-24 92 L115 0 L254 92 Z" fill="#FF5A5F" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>
    <path d="M88 250 v-74 a27 27 0 0 1 54 0 v74 z" fill="#6B3E26"/>
    <circle cx="115" cy="60" r="20" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4"/>
    <path d="M105 62 q10 -16 20 0" fill="none" stroke="{COCOA}" stroke-width="3"/>
    <rect x="22" y="120" width="44" height="40" fill="#CDEBFF" stroke="{COCOA}" stroke-width="4"/>
    <rect x="164" y="120" width="44" height="40" fill="#CDEBFF" stroke="{COCOA}" stroke-width="4"/>
  </g>
  <!-- a fence with chicks watching -->
  <g stroke="{COCOA}" stroke-width="4" fill="#F2CC94">
    {''.join(f'<rect x="{x}" y="402" width="16" height="96" rx="5"/>' for x in range(30, 900, 70))}
    <rect x="10" y="424" width="880" height="14" rx="5"/><rect x="10" y="462" width="880" height="14" rx="5"/>
  </g>
  {chick(150, 370, 0.62)}{chick(470, 366, 0.55, -1)}{chick(760, 372, 0.6)}
  <rect x="0" y="500" width="1280" height="300" fill="url(#grass)"/>
  <!-- the belt: top surface at y 616, where the eggs stand -->
  {legs}
  <rect x="-10" y="612" width="1300" height="68" rx="30" fill="#5D6B78" stroke="{COCOA}" stroke-width="5"/>
  <rect x="-10" y="612" width="1300" height="24" rx="10" fill="#7D8B98" stroke="{COCOA}" stroke-width="4"/>
  {arrows}{rollers}
  {tufts}
</svg>''')
j(G+'backMc.json', {'art': 'back.svg'}, note='game_13\'s yard: a henhouse, chicks on the fence and the egg belt (top surface y 616); 1280 x 800, registration top-left')
