#!/usr/bin/env python3
# game_6's art (com.game_6: the egg-packing barn, five coloured eggs, five colour buttons and the box)
# and its sound (com.g6.sound_egg_to_box). Writes the SVG pictures, symbol files and the sound recipe
# under assets/; run it again after changing a drawing.
from kit import j, w
from kit.shapes import star_points
from kit.palette import COCOA
SVG = 'xmlns="http://www.w3.org/2000/svg"'
G = 'com.game_6/'

# The five colours, each with its own pattern so that the eggs read apart without colour as well:
# 1 berry with dots, 2 sky with stripes, 3 leaf with a zigzag, 4 sun with stars, 5 plum with hearts.
COLOURS = {1: ('#FF5A5F', '#C93A3F'), 2: ('#4FB3FF', '#2C86D1'), 3: ('#5BC85B', '#3E9A3E'),
           4: ('#FFD23F', '#E0A800'), 5: ('#B07CE8', '#7D4FB8')}
EGG = 'M0 -66 C34 -66 54 -18 54 18 C54 50 30 68 0 68 C-30 68 -54 50 -54 18 C-54 -18 -34 -66 0 -66 Z'
def heart(cx, cy, s):
    return (f'<path d="M{cx} {cy + 6 * s} C{cx - 10 * s} {cy - 2 * s} {cx - 8 * s} {cy - 10 * s} {cx} {cy - 5 * s} '
            f'C{cx + 8 * s} {cy - 10 * s} {cx + 10 * s} {cy - 2 * s} {cx} {cy + 6 * s} Z" fill="#fff"/>')
def pattern(t):
    if t == 1:
        return ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff"/>' for x, y, r in
                       [(-30, 30, 7), (28, 34, 8), (0, 50, 6), (-22, -30, 6), (26, -22, 5), (36, 4, 4), (-40, 4, 5)])
    if t == 2:
        return ('<path d="M-54 -6 Q0 6 54 -6 L54 8 Q0 20 -54 8 Z" fill="#fff"/>'
                '<path d="M-50 34 Q0 46 50 34 L46 46 Q0 58 -46 46 Z" fill="#fff"/>')
    if t == 3:
        z = ' L'.join(f'{x} {(-2 if i % 2 else 14)}' for i, x in enumerate(range(-54, 55, 12)))
        return f'<path d="M{z}" fill="none" stroke="#fff" stroke-width="8" stroke-linejoin="round"/>'
    if t == 4:
        return ''.join(f'<polygon points="{star_points(r, r * 0.45, cx=x, cy=y, digits=1)}" fill="#fff"/>' for x, y, r in
                       [(-26, 32, 12), (26, 30, 11), (0, 54, 8), (-30, -22, 8), (30, -16, 7)])
    return ''.join(heart(x, y, s) for x, y, s in [(-26, 34, 1.4), (26, 32, 1.3), (0, 54, 1.0), (-28, -20, 1.0), (28, -14, 0.9)])
FACE = f'''<circle cx="-14" cy="2" r="5.5" fill="#3B2314"/><circle cx="14" cy="2" r="5.5" fill="#3B2314"/>
  <circle cx="-12" cy="0" r="2" fill="#fff"/><circle cx="16" cy="0" r="2" fill="#fff"/>
  <circle cx="-25" cy="13" r="5" fill="#FF8FA3" opacity="0.75"/><circle cx="25" cy="13" r="5" fill="#FF8FA3" opacity="0.75"/>
  <path d="M-7 12 q7 7 14 0" fill="none" stroke="#3B2314" stroke-width="3.5" stroke-linecap="round"/>'''
def egg_body(t):
    fill, lip = COLOURS[t]
    return f'''<defs><clipPath id="e{t}"><path d="{EGG}"/></clipPath></defs>
  <path d="{EGG}" fill="{fill}"/>
  <g clip-path="url(#e{t})" opacity="0.9">{pattern(t)}<path d="M-60 40 C-30 76 30 76 60 40 L60 80 L-60 80 Z" fill="{lip}" opacity="0.35"/></g>
  <path d="{EGG}" fill="none" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-30 -34 q10 -20 26 -24" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.85"/>
  {FACE}'''
for t in COLOURS:
    w(G + f'egg_{t}.svg', f'<svg {SVG} viewBox="-60 -72 120 144">{egg_body(t)}\n</svg>')
    j(G + f'fruit_{t}.json', {'art': f'egg_{t}.svg'},
      note=f'the egg of type {t}: 112 x 138, registration at its centre; on the belt at (550 + 180 i, 197), it hops to (273, 478) behind the waiting box')

# Colour buttons: a 204 x 100 plate of the colour with its egg on it; pressed, the plate sinks onto its lip.
def plate(t, pressed):
    fill, lip = COLOURS[t]
    dy = 7 if pressed else 0
    shade = '<rect x="-98" y="-47" width="196" height="88" rx="30" fill="#000" opacity="0.12"/>' if pressed else ''
    return f'''<svg {SVG} viewBox="-106 -56 212 112">
  <rect x="-100" y="-42" width="200" height="92" rx="32" fill="{lip}" stroke="{COCOA}" stroke-width="4"/>
  <g transform="translate(0 {dy})">
  <rect x="-100" y="-50" width="200" height="92" rx="32" fill="{fill}" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-84" y="-38" width="168" height="68" rx="24" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-70 -30 q24 -8 60 -8" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.9"/>
  <g transform="translate(0 -4) scale(0.44)">{egg_body(t).replace(f'id="e{t}"', f'id="b{t}{int(pressed)}"').replace(f'url(#e{t})', f'url(#b{t}{int(pressed)})')}</g>
  {shade}</g></svg>'''
for t in COLOURS:
    w(G + f'btn_{t}_up.svg', plate(t, False))
    w(G + f'btn_{t}_pressed.svg', plate(t, True))
    j(G + f'fruit_click_{t}.json', {'labels': {'up': 1, 'pressed': 2}, 'actions': {'1': 'stop'},
                                    'layers': [{'sequence': [f'btn_{t}_up.svg', f'btn_{t}_pressed.svg']}]},
      note=f'the colour button of type {t}: frame 1 up, frame 2 pressed; 200 x 100 around its centre, at ({155 + 240 * (t - 1)}, 702)')

# The box: an open crate whose front hides the lower half of the egg that lands at (-3, -45) in it;
# filled, it closes with a lid and a bow and rides away.
CRATE = f'''<path d="M-118 -34 L118 -34 L106 92 L-106 92 Z" fill="#D9A066" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-112 18 L112 18 M-108 58 L108 58" stroke="#B97F47" stroke-width="5"/>
  <path d="M-124 -44 L124 -44 L120 -24 L-120 -24 Z" fill="#E8B878" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="-92" cy="74" r="5" fill="{COCOA}"/><circle cx="92" cy="74" r="5" fill="{COCOA}"/>'''
EGG_STAMP = f'<g transform="translate(0 40) scale(0.28)"><path d="{EGG}" fill="#FFF6E0" stroke="{COCOA}" stroke-width="10"/></g>'
w(G + 'box_open.svg', f'''<svg {SVG} viewBox="-132 -150 264 250">
  <path d="M-120 -40 L-150 -86 L-112 -90 L-92 -42 Z" fill="#E8B878" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round" transform="translate(16 0)"/>
  <path d="M120 -40 L150 -86 L112 -90 L92 -42 Z" fill="#E8B878" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round" transform="translate(-16 0)"/>
  {CRATE}{EGG_STAMP}</svg>''')
w(G + 'box_filled.svg', f'''<svg {SVG} viewBox="-132 -150 264 250">
  <path d="M-116 -34 L-110 -128 L110 -128 L116 -34 Z" fill="#E8B878" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-124 -134 L124 -134 L120 -112 L-120 -112 Z" fill="#F2CC94" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="-14" y="-134" width="28" height="226" fill="#FF5A5F" stroke="{COCOA}" stroke-width="3"/>
  {CRATE}
  <rect x="-14" y="-44" width="28" height="136" fill="#FF5A5F" stroke="{COCOA}" stroke-width="3"/>
  <path d="M0 -134 C-30 -160 -58 -140 -36 -126 Z M0 -134 C30 -160 58 -140 36 -126 Z" fill="#FF8FA3" stroke="{COCOA}" stroke-width="3.5" stroke-linejoin="round"/>
  <circle cx="0" cy="-134" r="9" fill="#FF5A5F" stroke="{COCOA}" stroke-width="3.5"/>
  <circle cx="72" cy="40" r="20" fill="#5BC85B" stroke="{COCOA}" stroke-width="3.5"/>
  <path d="M62 40 l7 8 l14 -16" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/></svg>''')
j(G + 'boxMc.json', {'labels': {'waiting': 1, 'filled': 2}, 'actions': {'1': 'stop'},
                     'layers': [{'sequence': ['box_open.svg', 'box_filled.svg']}]},
  note='a box, registration at its centre: frame 1 open and waiting, frame 2 closed with a bow, leaving; its front hides the lower half of the egg that lands at (273, 478) behind it at (276, 523)')

# The barn: a plank wall with a window, the egg belt along the top right, the box belt across the
# middle and the counter that holds the buttons.
planks = ''.join(f'<rect x="0" y="{y}" width="1280" height="58" fill="{"#F6D7A4" if i % 2 else "#F2CC94"}"/>'
                 f'<path d="M0 {y + 58} L1280 {y + 58}" stroke="#D9A066" stroke-width="3"/>' for i, y in enumerate(range(0, 640, 58)))
nails = ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="#B97F47"/>' for x in range(90, 1280, 230) for y in range(29, 620, 116))
rollers = ''.join(f'<circle cx="{x}" cy="276" r="11" fill="#9E9E9E" stroke="{COCOA}" stroke-width="3"/><circle cx="{x}" cy="276" r="3" fill="{COCOA}"/>'
                  for x in range(478, 1281, 62))
box_rollers = ''.join(f'<circle cx="{x}" cy="630" r="10" fill="#9E9E9E" stroke="{COCOA}" stroke-width="3"/><circle cx="{x}" cy="630" r="3" fill="{COCOA}"/>'
                      for x in range(20, 1281, 58))
legs = ''.join(f'<rect x="{x}" y="290" width="18" height="70" rx="4" fill="#8C6A4F" stroke="{COCOA}" stroke-width="3"/>' for x in (500, 820, 1140))
chick = f'''<g transform="translate(82 300)">
  <ellipse cx="0" cy="64" rx="52" ry="10" fill="#000" opacity="0.12"/>
  <path d="M-5 -42 q2 -15 9 -13 q-5 5 -2 13 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3"/>
  <ellipse cx="0" cy="6" rx="46" ry="44" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="-31" cy="17" rx="12" ry="18" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(20 -31 17)"/>
  <ellipse cx="34" cy="4" rx="12" ry="18" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-60 34 4)"/>
  <circle cx="-25" cy="6" r="6.5" fill="#FF8FA3" opacity="0.7"/><circle cx="25" cy="6" r="6.5" fill="#FF8FA3" opacity="0.7"/>
  <circle cx="-15" cy="-8" r="6.5" fill="#3B2314"/><circle cx="15" cy="-8" r="6.5" fill="#3B2314"/>
  <circle cx="-13" cy="-10" r="2.3" fill="#fff"/><circle cx="17" cy="-10" r="2.3" fill="#fff"/>
  <path d="M-8 2 L8 2 L0 13 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-34 -36 L34 -36 L26 -58 L-26 -58 Z" fill="#4FB3FF" stroke="{COCOA}" stroke-width="3.5" stroke-linejoin="round"/>
  <path d="M-44 -34 L44 -34" stroke="{COCOA}" stroke-width="5" stroke-linecap="round"/>
  <path d="M-18 48 l-6 7 M-18 48 l0 8 M-18 48 l6 7 M18 48 l-6 7 M18 48 l0 8 M18 48 l6 7" stroke="#FF9F1C" stroke-width="4" stroke-linecap="round"/></g>'''
w(G + 'back.svg', f'''<svg {SVG} viewBox="0 0 1280 800">
  {planks}{nails}
  <g transform="translate(300 140)">
    <rect x="-4" y="-4" width="148" height="128" rx="10" fill="#8C6A4F" stroke="{COCOA}" stroke-width="4"/>
    <rect x="8" y="8" width="124" height="104" rx="6" fill="#7FCBFF"/>
    <ellipse cx="50" cy="70" rx="34" ry="14" fill="#fff"/><ellipse cx="78" cy="62" rx="26" ry="14" fill="#fff"/>
    <circle cx="104" cy="32" r="14" fill="#FFD23F"/>
    <path d="M70 8 L70 112 M8 60 L132 60" stroke="#8C6A4F" stroke-width="8"/>
  </g>
  <rect x="440" y="262" width="860" height="28" rx="14" fill="#5E5A56" stroke="{COCOA}" stroke-width="4"/>
  {rollers}{legs}
  <rect x="440" y="258" width="860" height="10" rx="5" fill="#7A7570"/>
  <path d="M440 276 q-16 0 -16 -14" fill="none" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="273" cy="622" rx="150" ry="16" fill="#000" opacity="0.08"/>
  <rect x="-20" y="616" width="1320" height="30" rx="15" fill="#5E5A56" stroke="{COCOA}" stroke-width="4"/>
  {box_rollers}
  <rect x="-20" y="612" width="1320" height="10" rx="5" fill="#7A7570"/>
  <path d="M0 648 L1280 648 L1280 800 L0 800 Z" fill="#C98A52"/>
  <path d="M0 648 L1280 648" stroke="{COCOA}" stroke-width="5"/>
  <path d="M0 660 L1280 660" stroke="#E0A36A" stroke-width="5"/>
  <path d="M0 770 L1280 770" stroke="#B06F3B" stroke-width="4"/>
  {chick}
</svg>''')
j(G + 'backMc.json', {'art': 'back.svg'},
  note='game_6\'s board: the egg-packing barn, 1280 x 800, registration top-left; the egg belt runs under y 265 from x 440, the box belt under y 616, the counter for the buttons from y 648')

# ---------------- sound ----------------
w('com.g6/sound_egg_to_box.sound', '''
# an egg lands in its box: a soft cardboard thump and a happy two-note ding
tempo 150
voice thump wave=triangle attack=0.002 decay=0.09 sustain=0 release=0.04 gain=0.6
voice rustle wave=noise attack=0.001 decay=0.05 sustain=0 release=0.03 gain=0.18
voice ding wave=sine attack=0.003 decay=0.16 sustain=0.15 release=0.1 gain=0.35
play thump: A3>E3/0.3
play rustle: x/0.15
play ding: r/0.15 E6/0.25 A6/0.5
''')
