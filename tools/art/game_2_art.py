#!/usr/bin/env python3
# game_2's art (com.game_2: the pond, the hop buttons, five looks of nests on lily pads in two
# variants, the decorations above the water, the clock a nest may carry, the splash and the chick)
# and its sounds (com.g2). Writes the SVG pictures, symbol files and sound recipes under assets/;
# run it again after changing a drawing. com.g2.sound_drop is also the drop and splash of games 12
# and 14, so it is kept generic: a plop into water.
from kit import j, svg, w
from kit.palette import BERRY, BLUSH, COCOA, CRUMB, LEAF, LEAF_LIGHT, LEAF_LIP, SHELL, SKY, SKY_LIP, SUN, YOLK, YOLK_LIP
WATER, WATER_DEEP, WATER_LIGHT = '#5EC3F0', '#3A9BD6', '#A8E2FA'
G = 'com.game_2/'

# ---------------- the pond ----------------
# The nests float on a band of water across the middle (stage y 495, their rims); the hop buttons
# stand on the near bank at the bottom. The sky above holds the decorations that slide by.
def cloud(x, y, s, o=1):
    return (f'<g transform="translate({x} {y}) scale({s})" opacity="{o}"><ellipse rx="64" ry="24" fill="#fff"/>'
            f'<ellipse cx="-38" cy="6" rx="38" ry="20" fill="#fff"/><ellipse cx="40" cy="6" rx="42" ry="18" fill="#fff"/>'
            f'<ellipse cx="4" cy="-16" rx="36" ry="22" fill="#fff"/></g>')
ripples = ''.join(f'<path d="M{x} {y} q14 -7 28 0 q14 7 28 0" fill="none" stroke="{WATER_LIGHT}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
                  for x, y in [(60, 450), (300, 470), (520, 430), (900, 455), (1140, 440), (160, 600), (420, 615),
                               (780, 600), (1010, 620), (1200, 590), (600, 560), (60, 545)])
reeds = ''.join(f'<g transform="translate({x} {y}) scale({s})"><path d="M0 0 q-4 -40 2 -80" fill="none" stroke="{LEAF_LIP}" stroke-width="6" stroke-linecap="round"/>'
                f'<path d="M10 0 q6 -34 18 -60" fill="none" stroke="{LEAF_LIP}" stroke-width="5" stroke-linecap="round"/>'
                f'<rect x="-5" y="-100" width="12" height="30" rx="6" fill="#A0652E" stroke="{COCOA}" stroke-width="3"/></g>'
                for x, y, s in [(40, 655, 1.0), (1230, 650, 1.1), (470, 665, 0.8), (820, 668, 0.8)])
flowers = ''.join(f'<g transform="translate({x} {y})"><circle r="7" cx="-7" fill="{c}"/><circle r="7" cx="7" fill="{c}"/>'
                  f'<circle r="7" cy="-7" fill="{c}"/><circle r="7" cy="7" fill="{c}"/><circle r="5" fill="{SUN}"/></g>'
                  for x, y, c in [(110, 730, BLUSH), (520, 760, '#fff'), (660, 720, BERRY), (760, 770, BLUSH), (1000, 740, '#fff'), (1180, 780, BERRY)])
back = svg('0 0 1280 800', f'''
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FCBFF"/><stop offset="1" stop-color="#D8F0FF"/></linearGradient>
  <linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WATER}"/><stop offset="1" stop-color="{WATER_DEEP}"/></linearGradient>
  <linearGradient id="bank" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{LEAF_LIGHT}"/><stop offset="1" stop-color="{LEAF}"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  <circle cx="1040" cy="90" r="46" fill="{SUN}" opacity="0.85"/>
  {cloud(240, 90, 0.7, 0.6)}{cloud(760, 60, 0.5, 0.6)}
  <path d="M0 350 C160 300 330 330 470 310 C640 286 820 330 980 305 C1110 288 1200 310 1280 300 L1280 420 L0 420 Z" fill="#A6E38A"/>
  <path d="M0 372 C220 350 460 366 700 352 C930 340 1100 362 1280 350 L1280 420 L0 420 Z" fill="#8EDB6A"/>
  <rect x="0" y="400" width="1280" height="260" fill="url(#water)"/>
  <path d="M0 400 L1280 400" stroke="{WATER_LIGHT}" stroke-width="6"/>
  {ripples}
  <path d="M0 640 C200 625 420 650 640 636 C860 622 1080 648 1280 634 L1280 800 L0 800 Z" fill="url(#bank)" stroke="{COCOA}" stroke-width="4"/>
  <path d="M0 652 C200 637 420 662 640 648 C860 634 1080 660 1280 646" fill="none" stroke="{LEAF_LIP}" stroke-width="4" opacity="0.5"/>
  {reeds}{flowers}''')
w(G+'back.svg', back)
j(G+'backMc.json', {'art': 'back.svg'}, note="game_2's pond, 1280 x 800, registration top-left: the water band carries the nests (rims at y 495), the bank below the hop buttons")

# ---------------- the hop buttons ----------------
# Registration top-left (they stand at (200, 665) and (1060, 665)); 220 x 120. Frame 1 released,
# frame 2 held (pressed in, a darker face). The arrows say how far the hop goes.
def arrow(x, y):
    return f'<path d="M{x} {y - 18} l22 18 l-22 18 z" fill="#fff" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
def button(n, held):
    dy = 6 if held else 0
    face, lip = (YOLK_LIP, '#B35F08') if held else (YOLK, YOLK_LIP)
    arrows = ''.join(arrow(140 + 26 * i - 13 * (n - 1), 60 + dy) for i in range(n))
    return svg('0 0 220 120', f'''
  <rect x="6" y="{14 + dy}" width="208" height="96" rx="40" fill="{lip}" stroke="{COCOA}" stroke-width="4"/>
  <rect x="6" y="{6 + dy}" width="208" height="92" rx="40" fill="{face}" stroke="{COCOA}" stroke-width="4"/>
  <rect x="30" y="{16 + dy}" width="150" height="16" rx="8" fill="#fff" opacity="0.35"/>
  <text x="78" y="{80 + dy}" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="64" fill="#fff" stroke="{COCOA}" stroke-width="4" paint-order="stroke">{n}</text>
  {arrows}''')
for n, name in ((1, 'next_one_btn'), (2, 'next_two_btn')):
    w(G+f'{name}_up.svg', button(n, False))
    w(G+f'{name}_held.svg', button(n, True))
    j(G+f'{name}.json', {'actions': {'1': 'stop'}, 'layers': [{'sequence': [f'{name}_up.svg', f'{name}_held.svg']}]},
      note=f'the hop-{"one" if n == 1 else "two"} button: frame 1 released, frame 2 held; registration top-left, 220 x 120')

# ---------------- the nests ----------------
# A straw nest on a lily pad, registration at the middle of the nest's rim (where the chick
# lands), at most 136 px wide so that neighbours 145 px apart never touch. Five looks, one for each
# stretch of 40 slots, each in two variants.
LOOKS = {  # look: (pad, pad lip, straw, straw light, flower or None)
    1: (LEAF, LEAF_LIP, '#C68642', '#E0A560', None),
    2: ('#7FD67F', LEAF_LIP, '#D9A55A', '#F0C27E', BLUSH),
    3: ('#9ACD32', '#6B8E23', '#E8B547', '#FFD98A', SHELL),
    4: ('#F0A04B', '#C46A1F', '#B8733A', '#D99A5E', BERRY),
    5: ('#7AA7E8', '#4A78C0', '#C9A0DC', '#E6CCF0', SUN),
}
def nest(look, variant):
    pad, pad_lip, straw, straw_light, flower = LOOKS[look]
    twigs = ''.join(f'<path d="M{x} {y} q{dx} -6 {2 * dx} 0" fill="none" stroke="{straw_light}" stroke-width="4" stroke-linecap="round"/>'
                    for x, y, dx in [(-40, 14, 12), (-12, 20, 12), (14, 12, 12), (-28, 28, 14)])
    extra = ''
    if variant == 2:
        # an egg tucked in the nest, or (looks with a flower) a second blossom on the pad
        extra = f'<ellipse cx="28" cy="-4" rx="11" ry="14" fill="{SHELL}" stroke="{COCOA}" stroke-width="3"/><ellipse cx="25" cy="-8" rx="3" ry="4" fill="#fff"/>'
        if flower: extra += blossom(-52, 36, flower, 0.8)
    if flower: extra += blossom(54, 34, flower, 1.0)
    return svg('-68 -30 136 92', f'''
  <ellipse cx="0" cy="40" rx="66" ry="20" fill="{pad_lip}" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="0" cy="36" rx="62" ry="17" fill="{pad}"/>
  <path d="M0 36 L36 24" stroke="{pad_lip}" stroke-width="4" stroke-linecap="round"/>
  <path d="M-46 6 Q-50 44 0 46 Q50 44 46 6 Z" fill="{straw}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="0" cy="4" rx="48" ry="12" fill="{straw_light}" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="0" cy="5" rx="34" ry="6" fill="{COCOA}" opacity="0.35"/>
  {twigs}{extra}''')
def blossom(x, y, c, s):
    return (f'<g transform="translate({x} {y}) scale({s})">' + ''.join(f'<ellipse cx="0" cy="-8" rx="5" ry="9" fill="{c}" stroke="{COCOA}" stroke-width="2" transform="rotate({a})"/>' for a in range(0, 360, 60))
            + f'<circle r="4" fill="{SUN}" stroke="{COCOA}" stroke-width="1.5"/></g>')
for look in range(1, 6):
    for variant in (1, 2):
        name = f'leaf_{look}_{variant}'
        w(G+name+'.svg', nest(look, variant))
        j(G+name+'.json', {'art': name+'.svg'},
          note=f'a nest of look {look}, variant {variant}: straw on a lily pad; registration at the middle of its rim, where the chick lands; 136 px wide')

# ---------------- the clock a nest carries ----------------
# A child of the nest at its origin: it stands in the nest, its face above the rim; it ticks (a
# small wobble loop).
w(G+'clock.svg', svg('-30 -80 60 80', f'''
  <path d="M-18 -62 l-8 -8 M18 -62 l8 -8" stroke="{COCOA}" stroke-width="5" stroke-linecap="round"/>
  <circle cx="-18" cy="-64" r="8" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/><circle cx="18" cy="-64" r="8" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-14 -8 l-6 8 M14 -8 l6 8" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>
  <circle cx="0" cy="-34" r="26" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="0" cy="-34" r="19" fill="{SHELL}" stroke="{COCOA}" stroke-width="2.5"/>
  <path d="M0 -34 L0 -48 M0 -34 L9 -30" stroke="{COCOA}" stroke-width="3.5" stroke-linecap="round"/>
  <circle cx="0" cy="-34" r="2.5" fill="{COCOA}"/>
  <text x="0" y="-20" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="9" fill="{BERRY}">+2</text>'''))
j(G+'clockMc.json', {'frames': 24, 'layers': [{'keys': [
    {'frame': 1, 'art': 'clock.svg', 'rotation': -5, 'tween': True}, {'frame': 6, 'art': 'clock.svg', 'rotation': 5, 'tween': True},
    {'frame': 12, 'art': 'clock.svg', 'rotation': -5, 'tween': True}, {'frame': 24, 'art': 'clock.svg', 'rotation': -5}]}]},
  note='the clock on a nest: two seconds more when the chick lands there; stands at the nest\'s origin, its face above the rim; a ticking wobble loop')

# ---------------- the decorations ----------------
# Above the water, sliding with the line; registration at the middle. item_window at y 135 (a
# cloud with a little arched window and a flower box), item_1 at y 307 (a bush on the far shore),
# item_2..item_5 at y 197 (a bird, a balloon, a butterfly, a kite).
w(G+'item_window.svg', svg('-110 -70 220 125', f'''
  {cloud(0, 10, 1.3).replace('fill="#fff"', f'fill="#fff" stroke="{SKY_LIP}" stroke-width="3"')}
  {cloud(0, 10, 1.3)}
  <path d="M-22 20 L-22 -22 Q-22 -44 0 -44 Q22 -44 22 -22 L22 20 Z" fill="#BFE6FF" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M0 -44 L0 20 M-22 -10 L22 -10" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-22 -26 Q-10 -8 -20 16 L-22 16 Z M22 -26 Q10 -8 20 16 L22 16 Z" fill="{BLUSH}" stroke="{COCOA}" stroke-width="2.5" stroke-linejoin="round"/>
  <rect x="-30" y="18" width="60" height="12" rx="4" fill="#A0652E" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="-16" cy="14" r="5" fill="{BERRY}"/><circle cx="0" cy="13" r="5" fill="{SUN}"/><circle cx="16" cy="14" r="5" fill="{BERRY}"/>'''))
w(G+'item_1.svg', svg('-90 -60 180 100', f'''
  <ellipse cx="0" cy="30" rx="80" ry="10" fill="#3E9A3E" opacity="0.35"/>
  <circle cx="-36" cy="6" r="28" fill="{LEAF_LIP}" stroke="{COCOA}" stroke-width="4"/><circle cx="30" cy="4" r="32" fill="{LEAF_LIP}" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="-2" cy="-18" r="30" fill="{LEAF_LIP}" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="-36" cy="6" r="26" fill="{LEAF}"/><circle cx="30" cy="4" r="30" fill="{LEAF}"/><circle cx="-2" cy="-18" r="28" fill="{LEAF}"/>
  <circle cx="-14" cy="-28" r="9" fill="{LEAF_LIGHT}"/>
  <circle cx="-20" cy="6" r="5" fill="{BERRY}" stroke="{COCOA}" stroke-width="2"/><circle cx="24" cy="-8" r="5" fill="{BERRY}" stroke="{COCOA}" stroke-width="2"/>
  <circle cx="40" cy="14" r="5" fill="{BERRY}" stroke="{COCOA}" stroke-width="2"/>'''))
w(G+'item_2.svg', svg('-60 -40 120 80', f'''
  <path d="M-50 -6 Q-26 -34 0 -4 Q26 -34 50 -6 Q26 -18 0 8 Q-26 -18 -50 -6 Z" fill="{SKY}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="0" cy="4" rx="14" ry="10" fill="{SHELL}" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="8" cy="0" r="2.5" fill="{COCOA}"/><path d="M13 4 l8 2 l-8 3 z" fill="{YOLK}" stroke="{COCOA}" stroke-width="2"/>'''))
w(G+'item_3.svg', svg('-40 -60 80 130', f'''
  <path d="M0 34 q-8 12 4 22 q10 8 -2 14" fill="none" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <ellipse cx="0" cy="-8" rx="32" ry="40" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-6 32 l12 0 l-6 -8 z" fill="{BERRY}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="-12" cy="-24" rx="8" ry="13" fill="#fff" opacity="0.5" transform="rotate(20 -12 -24)"/>'''))
w(G+'item_4.svg', svg('-50 -40 100 80', f'''
  <path d="M0 -2 C-12 -36 -46 -34 -40 -8 C-36 6 -14 6 0 2 Z" fill="{BLUSH}" stroke="{COCOA}" stroke-width="3.5"/>
  <path d="M0 -2 C12 -36 46 -34 40 -8 C36 6 14 6 0 2 Z" fill="{BLUSH}" stroke="{COCOA}" stroke-width="3.5"/>
  <path d="M0 4 C-10 30 -32 30 -28 12 C-26 4 -12 4 0 4 Z" fill="{SUN}" stroke="{COCOA}" stroke-width="3.5"/>
  <path d="M0 4 C10 30 32 30 28 12 C26 4 12 4 0 4 Z" fill="{SUN}" stroke="{COCOA}" stroke-width="3.5"/>
  <ellipse cx="0" cy="2" rx="5" ry="18" fill="#3B2314"/>
  <path d="M-2 -14 q-6 -10 -12 -10 M2 -14 q6 -10 12 -10" fill="none" stroke="{COCOA}" stroke-width="2.5" stroke-linecap="round"/>'''))
w(G+'item_5.svg', svg('-50 -60 100 140', f'''
  <path d="M0 -50 L36 -6 L0 40 L-36 -6 Z" fill="{SUN}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M0 -50 L0 40 M-36 -6 L36 -6" stroke="{YOLK_LIP}" stroke-width="3"/>
  <path d="M0 40 q-10 12 0 20 q10 8 0 16" fill="none" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <path d="M-6 50 l12 4 M-6 64 l12 -4" stroke="{BERRY}" stroke-width="5" stroke-linecap="round"/>'''))
for name, what in (('item_window', 'a cloud with a little arched window and a flower box, at y 135'), ('item_1', 'a bush on the far shore, at y 307'),
                   ('item_2', 'a bird, at y 197'), ('item_3', 'a balloon, at y 197'), ('item_4', 'a butterfly, at y 197'),
                   ('item_5', 'a kite, at y 197')):
    j(G+name+'.json', {'art': name+'.svg'}, note=f'a decoration above the pond: {what}; registration at its middle')

# ---------------- the splash ----------------
# Registration at the water line under the chick; rings spread and drops fly up and fall back.
w(G+'splash_ring.svg', svg('-80 -24 160 48', f'<ellipse rx="74" ry="18" fill="none" stroke="#fff" stroke-width="7" opacity="0.95"/>'
                                            f'<ellipse rx="74" ry="18" fill="none" stroke="{SKY_LIP}" stroke-width="2"/>'))
w(G+'splash_drops.svg', svg('-80 -120 160 130', f'''
  <path d="M-40 0 Q-36 -60 -10 -90 Q-14 -40 -16 0 Z" fill="{WATER_LIGHT}" stroke="{SKY_LIP}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M40 0 Q36 -60 10 -90 Q14 -40 16 0 Z" fill="{WATER_LIGHT}" stroke="{SKY_LIP}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-12 0 Q0 -110 12 0 Z" fill="#fff" stroke="{SKY_LIP}" stroke-width="3" stroke-linejoin="round"/>'''))
w(G+'splash_drop.svg', svg('-10 -14 20 24', f'<path d="M0 -12 Q9 0 6 6 Q0 12 -6 6 Q-9 0 0 -12 Z" fill="{WATER_LIGHT}" stroke="{SKY_LIP}" stroke-width="2.5"/>'))
drops = []
for i, (dx, h) in enumerate([(-80, 100), (-40, 140), (40, 150), (80, 110), (0, 170)]):
    drops.append({'name': f'drop{i}', 'keys': [
        {'frame': 3, 'art': 'splash_drop.svg', 'x': 0, 'y': -10, 'tween': True},
        {'frame': 12, 'art': 'splash_drop.svg', 'x': dx, 'y': -h, 'tween': True},
        {'frame': 22, 'art': 'splash_drop.svg', 'x': dx * 1.5, 'y': 0, 'alpha': 0.4},
        {'frame': 23}]})
j(G+'dropWaveMc.json', {'frames': 28, 'layers': [
    {'name': 'ring', 'keys': [{'frame': 1, 'art': 'splash_ring.svg', 'scale': 0.2, 'tween': True},
                              {'frame': 28, 'art': 'splash_ring.svg', 'scale': 1.6, 'alpha': 0}]},
    {'name': 'ring2', 'keys': [{'frame': 8, 'art': 'splash_ring.svg', 'scale': 0.2, 'tween': True},
                               {'frame': 28, 'art': 'splash_ring.svg', 'scale': 1.1, 'alpha': 0.1}]},
    {'name': 'crown', 'keys': [{'frame': 1, 'art': 'splash_drops.svg', 'scaleX': 0.6, 'scaleY': 0.2, 'tween': True},
                               {'frame': 7, 'art': 'splash_drops.svg', 'scaleX': 1.6, 'scaleY': 1.4, 'tween': True},
                               {'frame': 16, 'art': 'splash_drops.svg', 'scaleX': 1.9, 'scaleY': 0.1, 'alpha': 0.3}, {'frame': 17}]},
    *drops]},
  note='the splash of a fall into the water: a crown of water and flying drops over spreading rings; its last frame (28) starts the slide back; registration at the water line')

# ---------------- the chick ----------------
# Drawn looking right, registration at the bottom of its body (it sits 20 px lower than the rim it
# lands on, so it sits in the nest). Four frames, each showing one inner clip as its first child:
# rest, the round's start, the jump (landing at its frame 5), the climb out of the water.
def chick(eye='open', wing='down', wet=False, extra=''):
    eyes = {'open': '<circle cx="16" cy="-52" r="6.5" fill="#3B2314"/><circle cx="18" cy="-54" r="2.4" fill="#fff"/>',
            'happy': '<path d="M9 -51 q7 -9 14 0" fill="none" stroke="#3B2314" stroke-width="4" stroke-linecap="round"/>',
            'shut': '<path d="M9 -50 q7 4 14 0" fill="none" stroke="#3B2314" stroke-width="4" stroke-linecap="round"/>'}[eye]
    wings = {'down': f'<ellipse cx="-14" cy="-30" rx="17" ry="12" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-15 -14 -30)"/>',
             'up': f'<ellipse cx="-22" cy="-52" rx="19" ry="10" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-45 -22 -52)"/>',
             'wave': f'<ellipse cx="-6" cy="-62" rx="18" ry="9" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-75 -6 -62)"/>'}[wing]
    body = '#B9E4F7' if wet else SUN
    drips = (f'<path d="M-24 -8 q3 8 0 12 q-3 -4 0 -12 M20 -4 q3 8 0 12 q-3 -4 0 -12 M-2 -80 q3 8 0 12 q-3 -4 0 -12" fill="{WATER_LIGHT}" stroke="{SKY_LIP}" stroke-width="2"/>'
             if wet else '')
    return svg('-56 -104 112 112', f'''
  <path d="M-6 -78 q0 -16 10 -16 q-4 6 0 14 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M0 -76 q8 -14 16 -8 q-8 2 -8 10 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="0" cy="-40" rx="38" ry="36" fill="{body}" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="6" cy="-26" rx="22" ry="14" fill="#FFF3B0" opacity="0.8"/>
  <ellipse cx="-8" cy="-62" rx="13" ry="6" fill="#fff" opacity="0.6"/>
  {wings}
  <circle cx="24" cy="-38" r="6" fill="{BLUSH}" opacity="0.75"/>
  {eyes}
  <path d="M32 -50 L50 -44 L32 -37 Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  {drips}{extra}''')
w(G+'chick.svg', chick())
w(G+'chick_blink.svg', chick(eye='shut'))
w(G+'chick_cheer.svg', chick(eye='happy', wing='wave'))
w(G+'chick_jump.svg', chick(eye='happy', wing='up'))
w(G+'chick_wet.svg', chick(eye='shut', wing='up', wet=True))
w(G+'chick_shake.svg', chick(eye='happy', wing='down', wet=True))
j(G+'chickRest.json', {'frames': 90, 'layers': [{'keys': [{'frame': 1, 'art': 'chick.svg'}, {'frame': 84, 'art': 'chick_blink.svg'},
                                                          {'frame': 89, 'art': 'chick.svg'}]}]},
  note='the chick at rest in its nest, blinking now and then (a loop)')
j(G+'chickStart.json', {'frames': 40, 'layers': [{'keys': [
    {'frame': 1, 'art': 'chick.svg', 'tween': True}, {'frame': 10, 'art': 'chick_cheer.svg', 'y': -6, 'tween': True},
    {'frame': 20, 'art': 'chick_cheer.svg', 'tween': True}, {'frame': 30, 'art': 'chick.svg', 'y': -4, 'tween': True}, {'frame': 40, 'art': 'chick.svg'}]}]},
  note='the chick at the round\'s start, waving a wing (a loop)')
# The jump: up off the old nest and down onto the new one in four frames (the line slides under it),
# the landing at frame 5, then a squash and settle.
j(G+'chickJump.json', {'frames': 16, 'actions': {'16': 'stop'}, 'layers': [{'keys': [
    {'frame': 1, 'art': 'chick_jump.svg', 'y': -20, 'scaleX': 0.94, 'scaleY': 1.08, 'tween': True},
    {'frame': 3, 'art': 'chick_jump.svg', 'y': -48, 'rotation': 6, 'tween': True},
    {'frame': 5, 'art': 'chick.svg', 'y': 2, 'scaleX': 1.12, 'scaleY': 0.84, 'tween': True},
    {'frame': 9, 'art': 'chick.svg', 'y': -4, 'scaleX': 0.96, 'scaleY': 1.05, 'tween': True},
    {'frame': 16, 'art': 'chick.svg'}]}]},
  note='the jump, inner clip of chickMc frame 3: in the air for four frames, landing at frame 5, settled at its last frame (16)')
j(G+'chickClimb.json', {'frames': 24, 'actions': {'24': 'stop'}, 'layers': [{'keys': [
    {'frame': 1, 'art': 'chick_wet.svg', 'y': 40, 'scaleY': 0.9, 'tween': True},
    {'frame': 5, 'art': 'chick_wet.svg', 'y': 0, 'tween': True},
    {'frame': 8, 'art': 'chick_shake.svg', 'rotation': -8, 'tween': True},
    {'frame': 12, 'art': 'chick_shake.svg', 'rotation': 8, 'tween': True},
    {'frame': 16, 'art': 'chick_shake.svg', 'rotation': -6, 'tween': True},
    {'frame': 20, 'art': 'chick.svg', 'tween': True},
    {'frame': 24, 'art': 'chick.svg'}]}]},
  note='the climb out of the water, inner clip of chickMc frame 4: up onto the nest by frame 5, a shake to get dry, done at its last frame (24)')
j(G+'chickMc.json', {'frames': 4, 'actions': {'1': 'stop'}, 'layers': [{'name': 'chick', 'keys': [
    {'frame': 1, 'symbol': 'chickRest', 'new': True}, {'frame': 2, 'symbol': 'chickStart', 'new': True},
    {'frame': 3, 'symbol': 'chickJump', 'new': True}, {'frame': 4, 'symbol': 'chickClimb', 'new': True}]}]},
  note='the chick: frame 1 rest, 2 the round\'s start, 3 the jump, 4 the climb; each frame shows one inner clip, its first child, made fresh on entering the frame')

# ---------------- sounds ----------------
w('com.g2/sound_on_henhouse.sound', '''
# the chick settles in a nest: a soft straw rustle and a happy two-note peep
tempo 150
voice straw wave=noise attack=0.003 decay=0.08 sustain=0 release=0.04 gain=0.22
voice peep wave=square duty=0.25 attack=0.004 decay=0.05 sustain=0.4 release=0.05 gain=0.2
play straw: x/0.2
play peep: r/0.05 G5/0.18 C6/0.28
''')
w('com.g2/sound_drop.sound', '''
# something drops into water: a falling plop and a short splash of noise (also games 12 and 14)
tempo 120
voice plop wave=sine attack=0.002 decay=0.12 sustain=0.2 release=0.06 gain=0.6
voice splash wave=noise attack=0.01 decay=0.25 sustain=0 release=0.1 gain=0.3
play plop: C5>C4/0.22
play splash: r/0.06 x/0.4
''')
