#!/usr/bin/env python3
# game_10's art (com.game_10): the sky with its launch meadow, the near and far clouds, two balloons,
# the bubble and the clock entry, the chick with its two jet packs and their flames, and the two jet
# buttons. Writes the SVG pictures and symbol files under assets/com.game_10/; run it again after
# changing a drawing. Its catch sound is com.g11.sound_hit_bubble (game_11's; a stand-in
# comes from g11_stand_in_sounds.py until game_11 lands).
from kit import j, svg, w
from kit.palette import COCOA
G = 'com.game_10/'
SKY_TOP, SKY_LOW = '#7CC8FF', '#D8F1FF'
SUN, YOLK, BERRY, LEAF, LEAF_LIP = '#FFD23F', '#FFB627', '#FF5A5F', '#5BC85B', '#3E9A3E'

# ---------------- the sky ----------------
# Registration top-left, 1280 x 800: a soft gradient with a sun and a few sparkles; the clouds that
# scroll are drawn apart.
sparkles = ''.join(f'<path d="M{x} {y - 9} l2.5 6.5 l6.5 2.5 l-6.5 2.5 l-2.5 6.5 l-2.5 -6.5 l-6.5 -2.5 l6.5 -2.5 z" fill="#FFFFFF" opacity="0.8"/>'
                   for x, y in [(240, 150), (520, 90), (860, 220), (1010, 120), (150, 420), (1180, 380), (700, 330)])
w(G+'back.svg', svg('0 0 1280 800', f'''
  <defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY_TOP}"/><stop offset="1" stop-color="{SKY_LOW}"/></linearGradient>
  <radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF6C8"/><stop offset="1" stop-color="#FFF6C8" stop-opacity="0"/></radialGradient></defs>
  <rect width="1280" height="800" fill="url(#s)"/>
  <circle cx="1040" cy="250" r="130" fill="url(#g)"/>
  <circle cx="1040" cy="250" r="62" fill="{SUN}" stroke="{YOLK}" stroke-width="6"/>
  <circle cx="1022" cy="236" r="20" fill="#FFF3B0" opacity="0.8"/>
  {sparkles}'''))
j(G+'backMc.json', {'art': 'back.svg'}, note='the sky, 1280 x 800, registration top-left')

# ---------------- the ground ----------------
# Registration at the middle of its bottom edge (placed at 640, 798): a meadow with a little launch
# pad under the chick's start, 1320 wide so that its edges never show.
flowers = ''.join(f'<g transform="translate({x} {y})"><circle r="6" cx="-6" fill="#FFF6E0"/><circle r="6" cx="6" fill="#FFF6E0"/>'
                  f'<circle r="6" cy="-6" fill="#FFF6E0"/><circle r="6" cy="6" fill="#FFF6E0"/><circle r="4.5" fill="{YOLK}"/></g>'
                  for x, y in [(-520, -40), (-300, -20), (-180, -70), (260, -30), (430, -64), (560, -22)])
tufts = ''.join(f'<path d="M{x} {y} q4 -16 8 0 q4 -12 8 0" fill="none" stroke="{LEAF_LIP}" stroke-width="4" stroke-linecap="round"/>'
                for x, y in [(-600, -60), (-420, -86), (-250, -56), (-90, -100), (150, -92), (330, -80), (500, -90), (610, -50)])
w(G+'land.svg', svg('-660 -150 1320 152', f'''
  <path d="M-660 -70 Q-420 -130 -150 -104 Q120 -80 380 -118 Q560 -140 660 -96 L660 2 L-660 2 Z" fill="{LEAF}" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M-640 -64 Q-420 -116 -150 -92" fill="none" stroke="#8EDB6A" stroke-width="8" stroke-linecap="round"/>
  {tufts}{flowers}
  <ellipse cx="0" cy="-44" rx="120" ry="22" fill="#B7C4CF" stroke="{COCOA}" stroke-width="5"/>
  <ellipse cx="0" cy="-52" rx="120" ry="22" fill="#E6EEF4" stroke="{COCOA}" stroke-width="5"/>
  <path d="M-60 -52 h120 M0 -68 v32" stroke="{YOLK}" stroke-width="6" stroke-linecap="round"/>'''))
j(G+'s_land.json', {'art': 'land.svg'}, note='the meadow the chick starts from; registration at the middle of its bottom edge; scrolls down and away')

# ---------------- clouds ----------------
def cloud(rx, ry, fill, line, op):
    puffs = [(0, -ry * 0.35, rx * 0.5, ry * 0.8), (-rx * 0.5, 0, rx * 0.42, ry * 0.62), (rx * 0.5, ry * 0.05, rx * 0.46, ry * 0.6),
             (-rx * 0.15, ry * 0.25, rx * 0.6, ry * 0.55)]
    edge = ''.join(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{a:.0f}" ry="{b:.0f}" fill="{fill}" stroke="{line}" stroke-width="5"/>' for x, y, a, b in puffs)
    body = ''.join(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{a:.0f}" ry="{b:.0f}" fill="{fill}"/>' for x, y, a, b in puffs)
    return f'<g opacity="{op}">{edge}{body}<ellipse cx="{-rx * 0.2:.0f}" cy="{-ry * 0.45:.0f}" rx="{rx * 0.22:.0f}" ry="{ry * 0.16:.0f}" fill="#FFFFFF" opacity="0.9"/></g>'
w(G+'cloud_near.svg', svg('-150 -70 300 130', cloud(140, 56, '#FFFFFF', '#A9D6F5', 1)))
w(G+'cloud_far.svg', svg('-90 -44 180 80', cloud(84, 34, '#F2FAFF', '#C4E4F8', 0.75)))
j(G+'cloud_1.json', {'art': 'cloud_near.svg'}, note='a near cloud, 300 x 130, registration at its centre')
j(G+'cloud_2.json', {'art': 'cloud_far.svg'}, note='a far cloud, smaller and paler, 180 x 80, registration at its centre')

# ---------------- balloons ----------------
def balloon(fill, light, stripe):
    return svg('-56 -80 112 190', f'''
  <path d="M0 58 q-12 18 4 30 q14 10 -2 20" fill="none" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <path d="M-8 60 L8 60 L4 50 L-4 50 Z" fill="{fill}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M0 52 C-36 52 -52 10 -52 -20 C-52 -54 -28 -76 0 -76 C28 -76 52 -54 52 -20 C52 10 36 52 0 52 Z" fill="{fill}" stroke="{COCOA}" stroke-width="5"/>
  {stripe}
  <path d="M-30 -44 q8 -20 26 -24" fill="none" stroke="{light}" stroke-width="8" stroke-linecap="round"/>''')
w(G+'balloon_1.svg', balloon(BERRY, '#FFC2C4', '<path d="M-50 -14 q50 20 100 0" fill="none" stroke="#FFF6E0" stroke-width="7"/>'))
w(G+'balloon_2.svg', balloon('#B58BFF', '#E6D8FF', ''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="#FFF6E0"/>' for x, y in [(-24, -10), (14, -30), (22, 14), (-8, 24)])))
j(G+'item_1.json', {'art': 'balloon_1.svg'}, note='a red balloon seen high up, 112 x 190, registration at its middle')
j(G+'item_2.json', {'art': 'balloon_2.svg'}, note='a purple balloon seen high up, 112 x 190, registration at its middle')

# ---------------- bubble and clock ----------------
# A bubble of 96 px across, registration at its centre (entries come 125 px apart).
w(G+'bubble.svg', svg('-50 -50 100 100', f'''
  <defs><radialGradient id="b" cx="0.4" cy="0.38" r="0.62"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/><stop offset="0.75" stop-color="#BFEFFF" stop-opacity="0.55"/><stop offset="1" stop-color="#7FD3F5" stop-opacity="0.9"/></radialGradient></defs>
  <circle r="46" fill="url(#b)" stroke="#3A9BD5" stroke-width="5"/>
  <circle r="46" fill="none" stroke="#FFB3E6" stroke-width="2" opacity="0.7" transform="scale(0.9)"/>
  <path d="M-30 -14 a32 32 0 0 1 20 -22" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
  <circle cx="20" cy="22" r="5" fill="#FFFFFF" opacity="0.85"/>'''))
j(G+'bubbleMc.json', {'art': 'bubble.svg'}, note='a bubble, 100 x 100, registration at its centre; made through the pool by com.game_10.bubbleMc')
w(G+'clock.svg', svg('-52 -56 104 108', f'''
  <path d="M-26 36 l-10 14 M26 36 l10 14" stroke="{COCOA}" stroke-width="7" stroke-linecap="round"/>
  <path d="M-44 -30 a18 18 0 0 1 26 -18 z" fill="{SUN}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M44 -30 a18 18 0 0 0 -26 -18 z" fill="{SUN}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="0" cy="4" r="42" fill="#4FB3FF" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="0" cy="4" r="32" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>
  <path d="M0 4 L0 -16 M0 4 L14 12" stroke="{COCOA}" stroke-width="4.5" stroke-linecap="round"/>
  <circle cy="4" r="4" fill="{BERRY}" stroke="{COCOA}" stroke-width="2"/>
  <path d="M-28 -16 q10 -14 24 -16" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
  <g transform="translate(30 -26)"><circle r="17" fill="{LEAF}" stroke="{COCOA}" stroke-width="3"/>
  <text x="0" y="6" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="16" fill="#fff" stroke="{COCOA}" stroke-width="0.8">+2</text></g>'''))
j(G+'clockMc.json', {'art': 'clock.svg'}, note='the clock entry (+2 s), 104 x 108, registration at its centre')

# ---------------- the chick and its jets ----------------
# Registration at the middle of the chick's body. mc_hit is the thin ring of air around the chick and
# both jets, 200 x 140: what its box overlaps is caught.
w(G+'hit.svg', svg('-100 -80 200 140', '<ellipse cx="0" cy="-10" rx="96" ry="66" fill="#FFFFFF" fill-opacity="0.12" '
                   'stroke="#8FD3FF" stroke-opacity="0.6" stroke-width="4" stroke-dasharray="18 14" stroke-linecap="round"/>'))
j(G+'hitBox.json', {'art': 'hit.svg'}, note='the catch box of the chick: a faint ring of air around it, 200 x 140')
w(G+'chick_body.svg', svg('-62 -76 124 140', f'''
  <path d="M-8 -48 q0 -16 10 -16 q-4 6 0 14 z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-2 -46 q8 -14 16 -8 q-8 2 -8 10 z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-18 44 l-6 12 M18 44 l6 12" stroke="#FF9F1C" stroke-width="5" stroke-linecap="round"/>
  <ellipse cx="0" cy="0" rx="50" ry="48" fill="{SUN}" stroke="{COCOA}" stroke-width="5"/>
  <ellipse cx="0" cy="18" rx="30" ry="20" fill="#FFE98A" opacity="0.9"/>
  <ellipse cx="-14" cy="-26" rx="16" ry="8" fill="#FFF3B0" opacity="0.9"/>
  <rect x="-48" y="4" width="96" height="14" rx="7" fill="#8E9AA6" stroke="{COCOA}" stroke-width="3.5"/>
  <path d="M-24 -14 q6 -8 12 0 M12 -14 q6 -8 12 0" fill="none" stroke="#3B2314" stroke-width="4" stroke-linecap="round"/>
  <circle cx="-30" cy="-2" r="6" fill="#FF8FA3" opacity="0.75"/><circle cx="30" cy="-2" r="6" fill="#FF8FA3" opacity="0.75"/>
  <path d="M-9 -6 L9 -6 L0 6 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <g transform="translate(0 -36)"><rect x="-26" y="-10" width="52" height="18" rx="9" fill="#4FB3FF" stroke="{COCOA}" stroke-width="3.5"/>
  <circle cx="-11" cy="-1" r="6" fill="#DFF6FF" stroke="{COCOA}" stroke-width="2.5"/><circle cx="11" cy="-1" r="6" fill="#DFF6FF" stroke="{COCOA}" stroke-width="2.5"/></g>'''))
# One jet pack, nozzle down; registration at its middle.
w(G+'jet.svg', svg('-24 -46 48 92', f'''
  <path d="M-14 30 L-20 44 L20 44 L14 30 Z" fill="#8E9AA6" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="-20" y="-40" width="40" height="72" rx="20" fill="{BERRY}" stroke="{COCOA}" stroke-width="4.5"/>
  <path d="M-8 -28 v44" stroke="#FFC2C4" stroke-width="6" stroke-linecap="round"/>
  <rect x="-20" y="-6" width="40" height="10" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>'''))
# The flame: at rest on frame 1 (a pilot flame just under the nozzle), played from frame 2 it roars and dies away, then
# goes back to frame 1 and stops by itself.
w(G+'flame.svg', svg('-26 -6 52 96', f'''
  <path d="M0 88 C-14 62 -24 40 -22 18 C-20 4 -10 -2 0 -2 C10 -2 20 4 22 18 C24 40 14 62 0 88 Z" fill="{YOLK}" stroke="#FF7A1C" stroke-width="4"/>
  <path d="M0 60 C-8 44 -12 32 -10 20 C-8 12 -4 8 0 8 C4 8 8 12 10 20 C12 32 8 44 0 60 Z" fill="#FFF3B0"/>'''))
PILOT = {'frame': 1, 'art': 'flame.svg', 'y': 32, 'scaleX': 0.45, 'scaleY': 0.3, 'alpha': 0.9}
FLAME = [(2, 0.5, 0.8), (3, 1.0, 1), (5, 1.15, 1), (7, 0.95, 1), (9, 1.1, 1), (12, 0.8, 0.9), (15, 0.45, 0.6)]
j(G+'flameMc.json', {
  'frames': 16, 'actions': {'1': 'stop', '16': 'rewind'},
  'layers': [{'name': 'flame', 'keys': [PILOT] + [{'frame': f, 'art': 'flame.svg', 'y': 32, 'scaleX': 0.7 + 0.3 * s, 'scaleY': 0.8 * s, 'alpha': a,
                                         'tween': i < len(FLAME) - 1} for i, (f, s, a) in enumerate(FLAME)] + [dict(PILOT, frame=16)]}]},
  note='mc_huo, a jet flame: frame 1 at rest (a small pilot flame); played from frame 2 it burns for a quarter second and rewinds to frame 1 by itself')
j(G+'jetMc.json', {'layers': [
    {'name': 'flame', 'keys': [{'symbol': 'flameMc', 'name': 'mc_huo'}]},
    {'name': 'pack', 'keys': [{'art': 'jet.svg'}]}]},
  note='a jet pack with its flame mc_huo under the nozzle; registration at the pack\'s middle')
j(G+'chickMc.json', {'layers': [
    {'name': 'hit', 'keys': [{'symbol': 'hitBox', 'name': 'mc_hit'}]},
    {'name': 'left jet', 'keys': [{'symbol': 'jetMc', 'name': 'mc_left', 'x': -68, 'y': 10, 'rotation': -8}]},
    {'name': 'right jet', 'keys': [{'symbol': 'jetMc', 'name': 'mc_right', 'x': 68, 'y': 10, 'rotation': 8}]},
    {'name': 'body', 'keys': [{'art': 'chick_body.svg'}]}]},
  note='the jet chick at (640, 700): mc_hit its catch box (200 x 140), mc_left and mc_right its jets, each with the flame mc_huo')

# ---------------- jet buttons ----------------
def jet_button(left, pressed):
    d = 1 if left else -1  # the arrow points the way the chick slides
    dy = 6 if pressed else 0
    face, rim = ('#FF8A5B', '#C9542E') if pressed else ('#FFB627', '#D98A0B')
    arrow = f'M{-30 * d} {-6 + dy} L{6 * d} {-36 + dy} L{6 * d} {-18 + dy} L{34 * d} {-18 + dy} L{34 * d} {6 + dy} L{6 * d} {6 + dy} L{6 * d} {24 + dy} Z'
    shadow = '' if pressed else f'<circle cx="0" cy="8" r="72" fill="{rim}" stroke="{COCOA}" stroke-width="5"/>'
    return svg('-80 -80 160 168', f'''
  {shadow}
  <circle cx="0" cy="{dy}" r="72" fill="{face}" stroke="{COCOA}" stroke-width="5"/>
  <path d="M-46 {-30 + dy} a58 58 0 0 1 40 -30" fill="none" stroke="#FFF3B0" stroke-width="9" stroke-linecap="round" opacity="0.9"/>
  <path d="{arrow}" fill="#FFFFFF" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M{-12 * d} {34 + dy} q{-6 * d} 12 0 22 q{6 * d} -10 {12 * d} -2 q{2 * d} -12 {-12 * d} -20 z" fill="{BERRY}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>''')
for side, left in (('left', True), ('right', False)):
    w(G+f'btn_{side}_up.svg', jet_button(left, False))
    w(G+f'btn_{side}_down.svg', jet_button(left, True))
    j(G+f'btn_{side}.json', {'actions': {'1': 'stop'}, 'layers': [{'sequence': [f'btn_{side}_up.svg', f'btn_{side}_down.svg']}]},
      note=f'the {side} jet button, 160 across: frame 1 released, frame 2 pressed; slides the chick {side}')
