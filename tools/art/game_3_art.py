#!/usr/bin/env python3
# game_3's art (com.game_3): the barnyard board, the chicks of the four colours (at rest and with
# their idle look) and the colour splashes; and the press sounds of com.g3. Writes the SVG pictures,
# symbol files and sound recipes under assets/; run it again after changing a drawing.
import math
from kit import j, w
from kit.shapes import star_points
from kit.palette import COCOA
G = 'com.game_3/'

# ---------------- the board ----------------
# A sky over a meadow, and a wooden tray where the grids stand (they reach x 115..1155, y 155..680),
# so chicks of every colour show against the same warm planks.
def cloud(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><ellipse rx="66" ry="28" fill="#fff"/>'
            f'<ellipse cx="-38" cy="6" rx="40" ry="22" fill="#fff"/><ellipse cx="40" cy="8" rx="44" ry="20" fill="#fff"/>'
            f'<ellipse cx="4" cy="-16" rx="38" ry="24" fill="#fff"/></g>')
def flower(x, y, c):
    petals = ''.join(f'<circle cx="{8*math.cos(math.radians(a)):.1f}" cy="{8*math.sin(math.radians(a)):.1f}" r="6" fill="{c}"/>'
                     for a in range(0, 360, 72))
    return f'<g transform="translate({x} {y})">{petals}<circle r="5" fill="#FFD23F" stroke="{COCOA}" stroke-width="1.5"/></g>'
planks = ''.join(f'<path d="M96 {y} L1184 {y}" stroke="#C9965A" stroke-width="3" opacity="0.8"/>' for y in range(212, 700, 66))
knots = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="5" fill="none" stroke="#C9965A" stroke-width="2.5"/>'
                for x, y in [(170, 250), (1090, 318), (300, 640), (980, 580), (640, 186), (760, 452), (210, 480)])
nails = ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="#A87A4A" stroke="{COCOA}" stroke-width="2"/>'
                for x in (122, 1158) for y in (176, 420, 664))
FLOWER_AT = [(60, 300), (40, 560), (1240, 380), (1226, 640), (90, 742), (1190, 760), (330, 770), (960, 776)]
PETALS = ['#FF8FA3', '#4FB3FF', '#FFFFFF', '#FF5A5F']
flowers = ''.join(flower(x, y, PETALS[i % 4]) for i, (x, y) in enumerate(FLOWER_AT))
w(G+'back.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 800">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FCBFF"/><stop offset="1" stop-color="#D6F0FF"/></linearGradient>
  <linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9BE07A"/><stop offset="1" stop-color="#5BC85B"/></linearGradient>
  <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#F2D3A2"/><stop offset="1" stop-color="#E4BC82"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  {cloud(470, 70, 0.8)}{cloud(800, 48, 0.6)}{cloud(1230, 170, 0.7)}
  <path d="M0 210 C260 160 520 190 700 200 C900 210 1100 160 1280 190 L1280 800 L0 800 Z" fill="url(#grass)"/>
  {flowers}
  <rect x="96" y="158" width="1088" height="540" rx="40" fill="#B07A45"/>
  <rect x="96" y="150" width="1088" height="540" rx="40" fill="url(#wood)" stroke="{COCOA}" stroke-width="5"/>
  {planks}{knots}
  <rect x="112" y="166" width="1056" height="508" rx="30" fill="none" stroke="#FFF6E0" stroke-width="3" opacity="0.6" stroke-dasharray="14 10"/>
  {nails}
</svg>''')
j(G+'backMc.json', {'art': 'back.svg'}, note="game_3's board: a wooden tray on a meadow, 1280 x 800, registration top-left")

# ---------------- the chicks ----------------
# One chick per colour, each with its own tuft so the colours differ in shape too. Registration at
# the centre; about 112 px across on a 130 px grid. Frame 1 at rest, frame 2 the idle look (eyes
# smiling, a wing waving), which stays until the chick is flipped or the grid goes.
COLORS = [  # body, belly light, wing, tuft
    ('#FFD23F', '#FFE98A', '#FFC21F', '#FFB627'),   # 0 sun yellow
    ('#FF8FB1', '#FFC4D6', '#FF6F9A', '#FF5A8A'),   # 1 strawberry pink
    ('#5CBBFF', '#A8DBFF', '#3BA4F0', '#2C86D1'),   # 2 sky blue
    ('#6FD46F', '#B2EBA8', '#4FBF55', '#3E9A3E'),   # 3 leaf green
]
TUFTS = [
    '<path d="M-4 -44 q2 -16 10 -14 q-6 6 -2 14 z"',                                              # one curl
    '<path d="M-12 -42 q-6 -16 4 -18 q-2 8 4 16 q2 -14 12 -12 q-6 6 -4 14 z"',                    # two curls
    '<path d="M-14 -42 l2 -18 l8 12 l4 -16 l6 16 l8 -12 l0 18 z"',                                # a crown of spikes
    '<path d="M-2 -44 c-18 -4 -20 -20 -8 -22 c6 4 8 12 8 22 c2 -12 14 -20 20 -14 c-2 10 -10 16 -20 14 z"',  # a leaf
]
def chick_svg(c, happy):
    body, light, wing, tuft = COLORS[c]
    wings = (f'<ellipse cx="-34" cy="14" rx="12" ry="19" fill="{wing}" stroke="{COCOA}" stroke-width="3" transform="rotate(24 -34 14)"/>'
             + (f'<ellipse cx="44" cy="-10" rx="11" ry="19" fill="{wing}" stroke="{COCOA}" stroke-width="3" transform="rotate(-40 44 -10)"/>'
                if happy else
                f'<ellipse cx="34" cy="14" rx="12" ry="19" fill="{wing}" stroke="{COCOA}" stroke-width="3" transform="rotate(-24 34 14)"/>'))
    eyes = (f'<path d="M-22 -6 q7 -9 14 0 M8 -6 q7 -9 14 0" fill="none" stroke="#3B2314" stroke-width="4.5" stroke-linecap="round"/>'
            if happy else
            '<circle cx="-15" cy="-8" r="7" fill="#3B2314"/><circle cx="15" cy="-8" r="7" fill="#3B2314"/>'
            '<circle cx="-12.5" cy="-10.5" r="2.6" fill="#fff"/><circle cx="17.5" cy="-10.5" r="2.6" fill="#fff"/>')
    beak = ('<path d="M-9 3 L9 3 L0 12 Z" fill="#FF9F1C" stroke="#6B3E26" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M-7 13 q7 7 14 0" fill="#FF5A5F" stroke="#6B3E26" stroke-width="2.5"/>' if happy else
            '<path d="M-9 2 L9 2 L0 14 Z" fill="#FF9F1C" stroke="#6B3E26" stroke-width="3" stroke-linejoin="round"/>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -64 120 124">
  {TUFTS[c]} fill="{tuft}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-20 46 l-6 8 M-20 46 l0 9 M-20 46 l6 8 M20 46 l-6 8 M20 46 l0 9 M20 46 l6 8" stroke="#FF9F1C" stroke-width="4.5" stroke-linecap="round"/>
  <ellipse cx="0" cy="5" rx="47" ry="44" fill="{body}" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="0" cy="22" rx="28" ry="20" fill="{light}" opacity="0.85"/>
  <ellipse cx="-12" cy="-20" rx="16" ry="8" fill="#FFFFFF" opacity="0.45"/>
  {wings}
  <circle cx="-27" cy="6" r="6.5" fill="#FF6F91" opacity="0.55"/><circle cx="27" cy="6" r="6.5" fill="#FF6F91" opacity="0.55"/>
  {eyes}{beak}
</svg>'''
# A pad a touch can hardly see that takes presses on the whole of the chick's cell.
w(G+'hit_pad.svg', '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -64 128 128"><rect x="-62" y="-62" width="124" height="124" rx="18" fill="#FFF6E0" opacity="0.03"/></svg>')
for c in range(4):
    w(G+f'chick_{c+1}_rest.svg', chick_svg(c, False))
    w(G+f'chick_{c+1}_look.svg', chick_svg(c, True))
    j(G+f'chick_{c+1}.json', {
      'frames': 2, 'actions': {'1': 'stop'},
      'layers': [{'name': 'pad', 'keys': [{'frame': 1, 'art': 'hit_pad.svg'}]},
                 {'name': 'chick', 'sequence': [f'chick_{c+1}_rest.svg', f'chick_{c+1}_look.svg']}]},
      note=f'the chick of colour {c}: frame 1 at rest, frame 2 its idle look; made stopped; registration at the centre; open record index, color, targetColor')

# ---------------- the splashes ----------------
# A ring of droplets of the chick's new colour bursts out from its place and fades: 12 frames,
# stopped on the last, where the view takes it away.
def drop(c):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-14 -14 28 28"><circle r="12" fill="{COLORS[c][0]}" stroke="{COCOA}" stroke-width="3"/>'
            f'<circle cx="-3.5" cy="-3.5" r="3.5" fill="#fff" opacity="0.7"/></svg>')
def ring(c):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-66 -66 132 132"><circle r="56" fill="none" stroke="{COCOA}" stroke-width="16"/>'
            f'<circle r="56" fill="none" stroke="{COLORS[c][0]}" stroke-width="10"/>'
            f'<circle r="56" fill="none" stroke="#fff" stroke-width="3" opacity="0.8"/></svg>')
SPARK = star_points(40, 12, points=4, digits=1)
w(G+'spark.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-44 -44 88 88">
  <polygon points="{SPARK}" fill="#FFFFFF" stroke="#FFD23F" stroke-width="4" stroke-linejoin="round"/></svg>''')
for c in range(4):
    w(G+f'drop_{c+1}.svg', drop(c))
    w(G+f'ring_{c+1}.svg', ring(c))
    layers = [{'name': 'ring', 'keys': [{'frame': 1, 'art': f'ring_{c+1}.svg', 'scale': 0.6, 'tween': True},
                                        {'frame': 7, 'art': f'ring_{c+1}.svg', 'scale': 1.05, 'alpha': 0.8, 'tween': True},
                                        {'frame': 11, 'art': f'ring_{c+1}.svg', 'scale': 1.25, 'alpha': 0}, {'frame': 12}]},
              {'name': 'spark', 'keys': [{'frame': 1, 'art': 'spark.svg', 'y': -58, 'scale': 0.5, 'tween': True},
                                         {'frame': 4, 'art': 'spark.svg', 'y': -62, 'scale': 1, 'rotation': 20, 'tween': True},
                                         {'frame': 9, 'art': 'spark.svg', 'y': -66, 'scale': 0.4, 'rotation': 45, 'alpha': 0}, {'frame': 10}]}]
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        layers.append({'name': f'drop{i}', 'keys': [
            {'frame': 1, 'art': f'drop_{c+1}.svg', 'x': round(40*math.cos(a), 1), 'y': round(40*math.sin(a), 1), 'scale': 0.9, 'tween': True},
            {'frame': 11, 'art': f'drop_{c+1}.svg', 'x': round(82*math.cos(a), 1), 'y': round(82*math.sin(a) + 12, 1), 'scale': 1.1, 'alpha': 0},
            {'frame': 12}]})
    j(G+f'color_{c+1}.json', {'frames': 12, 'actions': {'12': 'stop'}, 'layers': layers},
      note=f'the splash of colour {c}: plays once from frame 1 and stops on its last frame, where the view removes it')

# ---------------- sounds ----------------
w('com.g3/sound_click_chick.sound', '''
# a chick flips colour: a springy upward boing with a soft tick
tempo 120
voice spring wave=triangle attack=0.002 decay=0.12 sustain=0 release=0.05 gain=0.6
voice tick wave=square duty=0.2 attack=0.001 decay=0.03 sustain=0 release=0.02 gain=0.15
play spring: E5>A6/0.22
play tick: r/0.04 C7/0.08
''')
w('com.g3/sound_click_chick2.sound', '''
# a chick flips colour: a two-note cheep
tempo 120
voice cheep wave=sine attack=0.002 decay=0.07 sustain=0.2 release=0.04 gain=0.6
voice air wave=triangle attack=0.002 decay=0.05 sustain=0 release=0.03 gain=0.2
play cheep: G6>B6/0.1 D6>A6/0.14
play air: r/0.1 E7/0.08
''')
