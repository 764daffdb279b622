#!/usr/bin/env python3
# game_7's art (com.game_7: the orchard, its trees, the chick and five insects) and its sounds
# (com.g7). Writes the SVG pictures, symbol files and sound recipes under assets/; run it again after
# changing a drawing. The cross of a refused press is game_5's mark (com.game_5.chaMc), drawn there.
import math
from kit import j, svg, w
from kit.palette import BARK, BARK_LIGHT, COCOA, LEAF, LEAF_LIGHT, LEAF_LIP
G = 'com.game_7/'

# ---------------- the tree ----------------
# Registration at the place the chick and the insects take on it: the middle of the crown, above a
# branch. A pad a finger can hardly see takes presses on the whole cell (180 x 195 between trees),
# so a press between two leaves is still the tree's.
puffs = [(0, -24, 58), (-48, -2, 34), (48, -2, 34), (-28, -58, 32), (28, -58, 32), (0, 22, 40)]
outline = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{LEAF_LIP}" stroke="{COCOA}" stroke-width="8"/>' for x, y, r in puffs)
fill = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{LEAF}"/>' for x, y, r in puffs)
shine = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{LEAF_LIGHT}"/>' for x, y, r in [(-34, -64, 14), (-54, -14, 10), (-14, -50, 9)])
blossoms = ''.join(f'<g transform="translate({x} {y})"><circle r="5" cx="-5" fill="#FFF6E0"/><circle r="5" cx="5" fill="#FFF6E0"/>'
                   f'<circle r="5" cy="-5" fill="#FFF6E0"/><circle r="5" cy="5" fill="#FFF6E0"/><circle r="3.5" fill="#FF8FA3"/></g>'
                   for x, y in [(50, -30), (-58, 12), (20, -78), (58, 14)])
tree = svg('-92 -100 184 200', f'''
  <rect x="-88" y="-96" width="176" height="190" rx="16" fill="#A3D9A5" opacity="0.025"/>
  <ellipse cx="0" cy="86" rx="58" ry="10" fill="#2E7D32" opacity="0.3"/>
  <path d="M-16 86 q4 -10 4 -28 l2 -40 l20 0 l2 40 q0 18 4 28 q-8 4 -16 -2 q-8 6 -16 2 z" fill="{BARK}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-4 70 q-2 -20 0 -40" fill="none" stroke="{BARK_LIGHT}" stroke-width="4" stroke-linecap="round"/>
  {outline}{fill}{shine}{blossoms}
  <path d="M-10 -40 q-12 -4 -18 4" fill="none" stroke="{LEAF_LIP}" stroke-width="4" stroke-linecap="round"/>
  <path d="M24 -8 q10 -6 18 0" fill="none" stroke="{LEAF_LIP}" stroke-width="4" stroke-linecap="round"/>
  <rect x="-52" y="34" width="104" height="13" rx="6.5" fill="{BARK}" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-44 38 l80 0" stroke="{BARK_LIGHT}" stroke-width="3" stroke-linecap="round"/>
  <path d="M44 40 q12 -2 14 -12" fill="none" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>
  <ellipse cx="56" cy="24" rx="8" ry="5" fill="{LEAF}" stroke="{COCOA}" stroke-width="3" transform="rotate(-30 56 24)"/>''')
w(G+'tree.svg', tree)
j(G+'treeMc.json', {'art': 'tree.svg'},
  note='a tree, pressable over its whole cell; registration at the middle of its crown, where the chick and insects stand; the branch across it at y 34..47 is their perch')

# ---------------- the chick ----------------
# Drawn looking right (the view mirrors it to look left); feet on the branch 38 px below the
# registration.
def chick(eye, wing, extra=''):
    return svg('-54 -60 108 104', f'''
  <path d="M-8 -36 q0 -16 10 -16 q-4 6 0 14 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-2 -34 q8 -14 16 -8 q-8 2 -8 10 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-14 34 l-4 7 M-14 34 l2 8 M-14 34 l7 5 M8 34 l-4 7 M8 34 l2 8 M8 34 l7 5" stroke="#FF9F1C" stroke-width="4" stroke-linecap="round"/>
  <ellipse cx="0" cy="2" rx="38" ry="35" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="6" cy="14" rx="22" ry="15" fill="#FFE98A" opacity="0.9"/>
  <ellipse cx="-8" cy="-20" rx="14" ry="7" fill="#FFF3B0" opacity="0.9"/>
  {wing}
  <circle cx="24" cy="4" r="6" fill="#FF8FA3" opacity="0.75"/>
  {eye}
  <path d="M32 -8 L50 -2 L32 5 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M33 -1 L47 -2" stroke="{COCOA}" stroke-width="2"/>{extra}''')
eye_open = '<circle cx="16" cy="-10" r="6.5" fill="#3B2314"/><circle cx="18" cy="-12" r="2.4" fill="#fff"/>'
eye_up = '<circle cx="17" cy="-13" r="6.5" fill="#3B2314"/><circle cx="19" cy="-16" r="2.4" fill="#fff"/>'
eye_happy = f'<path d="M9 -9 q7 -9 14 0" fill="none" stroke="#3B2314" stroke-width="4" stroke-linecap="round"/>'
wing_down = f'<ellipse cx="-16" cy="8" rx="17" ry="12" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-18 -16 8)"/>'
wing_up = f'<ellipse cx="-24" cy="-12" rx="19" ry="10" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-40 -24 -12)"/>'
wing_wave = f'<ellipse cx="-30" cy="-4" rx="18" ry="10" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-60 -30 -4)"/>'
w(G+'chick.svg', chick(eye_open, wing_down))
w(G+'chick_look.svg', chick(eye_up, wing_wave,
  # a sparkle above its beak (the chick is mirrored, so nothing here may read one way only)
  f'<path d="M38 -46 l3 8 l8 3 l-8 3 l-3 8 l-3 -8 l-8 -3 l8 -3 z" fill="#FFF6E0" stroke="{COCOA}" stroke-width="2.5" stroke-linejoin="round"/>'))
w(G+'chick_jump.svg', chick(eye_happy, wing_up))
j(G+'chickHop.json', {
  'frames': 16, 'actions': {'16': 'stop'},
  'layers': [{'name': 'body', 'keys': [
      {'frame': 1, 'art': 'chick.svg', 'y': 5, 'scaleX': 1.08, 'scaleY': 0.86, 'tween': True},
      {'frame': 2, 'art': 'chick_jump.svg', 'y': -4, 'scaleX': 0.94, 'scaleY': 1.08, 'tween': True},
      {'frame': 6, 'art': 'chick_jump.svg', 'y': -34, 'rotation': 6, 'tween': True},
      {'frame': 10, 'art': 'chick_jump.svg', 'y': -6, 'tween': True},
      {'frame': 12, 'art': 'chick.svg', 'y': 5, 'scaleX': 1.1, 'scaleY': 0.86, 'tween': True},
      {'frame': 16, 'art': 'chick.svg'}]}]},
  note='the hop, shown on frame 3 of chickMc and played from its frame 2: up with wings raised, down, a squash on landing; stops at rest on its last frame')
j(G+'chickMc.json', {
  'frames': 3, 'actions': {'1': 'stop'},
  'layers': [{'name': 'chick', 'keys': [
      {'frame': 1, 'art': 'chick.svg'},
      {'frame': 2, 'art': 'chick_look.svg'},
      {'frame': 3, 'symbol': 'chickHop', 'new': True}]}]},
  note='frame 1 standing, frame 2 the idle look, frame 3 the hop: its first (only) child is chickHop; drawn looking right, mirrored by the view to look left')

# ---------------- the insects ----------------
# Registration at the insect's middle (it pops in from scale 0); about 70 px across, on the leaves
# above the branch. Each loops a small motion of its own.
def wiggle(art, dy=3, rot=6):
    return [{'frame': 1, 'art': art, 'rotation': -rot, 'tween': True}, {'frame': 13, 'art': art, 'y': -dy, 'rotation': rot, 'tween': True},
            {'frame': 24, 'art': art, 'rotation': -rot}]
# Drawn on an 80-unit square and shown a little larger, so a bug reads at a glance on its tree.
INSECT_SCALE = 1.3
def insect(name, body_layers, note):
    for layer in body_layers:
        for k in layer['keys']:
            k['scale'] = INSECT_SCALE
            if 'y' in k: k['y'] = round(k['y'] * INSECT_SCALE, 1)
    j(G+name+'.json', {'frames': 24, 'layers': body_layers}, note=note)

# 1: a ladybird
w(G+'ladybird.svg', svg('-40 -40 80 80', f'''
  <path d="M-8 -26 q-8 -12 -16 -10 M8 -26 q8 -12 16 -10" fill="none" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <circle cx="-24" cy="-36" r="3.5" fill="{COCOA}"/><circle cx="24" cy="-36" r="3.5" fill="{COCOA}"/>
  <path d="M-30 6 l-8 4 M-30 -6 l-8 -4 M30 6 l8 4 M30 -6 l8 -4 M-24 20 l-6 8 M24 20 l6 8" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <ellipse cx="0" cy="-22" rx="15" ry="11" fill="#3B2314" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="-6" cy="-24" r="3" fill="#fff"/><circle cx="6" cy="-24" r="3" fill="#fff"/>
  <ellipse cx="0" cy="4" rx="31" ry="28" fill="#FF5A5F" stroke="{COCOA}" stroke-width="4"/>
  <path d="M0 -23 L0 31" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="-14" cy="-6" r="6" fill="#3B2314"/><circle cx="15" cy="-4" r="6" fill="#3B2314"/>
  <circle cx="-16" cy="16" r="5" fill="#3B2314"/><circle cx="14" cy="17" r="5" fill="#3B2314"/>
  <ellipse cx="-14" cy="-12" rx="8" ry="4" fill="#fff" opacity="0.55" transform="rotate(-30 -14 -12)"/>'''))
insect('thing_1', [{'name': 'bug', 'keys': wiggle('ladybird.svg')}],
       'insect of kind 0: a ladybird that wiggles; registration at its middle')

# 2: a bee, its wings beating
wing = lambda a: f'<ellipse cx="{-10 if a else -8}" cy="{-26 if a else -20}" rx="12" ry="{18 if a else 10}" fill="#E9F7FF" stroke="{COCOA}" stroke-width="3" opacity="0.95" transform="rotate(-20 -10 -20)"/><ellipse cx="{10 if a else 8}" cy="{-26 if a else -20}" rx="12" ry="{18 if a else 10}" fill="#E9F7FF" stroke="{COCOA}" stroke-width="3" opacity="0.95" transform="rotate(20 10 -20)"/>'
for a in (0, 1):
    w(G+f'bee_wings_{a}.svg', svg('-40 -40 80 80', wing(a)))
w(G+'bee.svg', svg('-40 -40 80 80', f'''
  <path d="M24 0 l12 0" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>
  <ellipse cx="0" cy="2" rx="28" ry="21" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-10 -17 q-4 19 0 38 M4 -19 q-4 21 0 42" fill="none" stroke="#3B2314" stroke-width="7"/>
  <circle cx="-24" cy="-2" r="13" fill="#3B2314" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="-28" cy="-5" r="3.5" fill="#fff"/><path d="M-30 4 q4 4 8 0" fill="none" stroke="#fff" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M-30 -14 q-6 -10 -2 -16 M-22 -14 q0 -10 6 -14" fill="none" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <ellipse cx="10" cy="-8" rx="9" ry="4" fill="#fff" opacity="0.55"/>'''))
hover = [(f, round(-5 * math.sin(math.pi * (f - 1) / 12), 1)) for f in range(1, 25, 3)]
insect('thing_2', [{'name': 'bug', 'keys': [{'frame': f, 'art': 'bee.svg', 'y': y} for f, y in hover]},
                   {'name': 'wings', 'keys': [{'frame': f, 'art': f'bee_wings_{i % 2}.svg', 'y': y} for i, (f, y) in enumerate(hover)]}],
       'insect of kind 1: a bee hovering, wings beating; registration at its middle')

# 3: a caterpillar that inches along
seg = lambda x, y, r, c: f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{COCOA}" stroke-width="3.5"/>'
def caterpillar(hump):
    ys = [6, 6 - hump, 6 - hump * 1.3, 6 - hump, 6]
    body = ''.join(seg(-28 + 12 * i, ys[i], 11, '#8EDB6A' if i % 2 else LEAF) for i in range(5))
    return svg('-40 -40 80 80', f'''{body}
  <circle cx="28" cy="-2" r="15" fill="#5BC85B" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="32" cy="-6" r="4.5" fill="#3B2314"/><circle cx="33" cy="-7.5" r="1.6" fill="#fff"/>
  <path d="M26 4 q5 4 10 0" fill="none" stroke="{COCOA}" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M22 -15 q-2 -10 -8 -12 M30 -16 q2 -10 8 -12" fill="none" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <circle cx="14" cy="-27" r="3" fill="#FF9F1C"/><circle cx="38" cy="-28" r="3" fill="#FF9F1C"/>
  <circle cx="22" cy="2" r="4" fill="#FF8FA3" opacity="0.7"/>''')
w(G+'caterpillar_0.svg', caterpillar(0))
w(G+'caterpillar_1.svg', caterpillar(8))
insect('thing_3', [{'name': 'bug', 'keys': [{'frame': 1, 'art': 'caterpillar_0.svg'}, {'frame': 9, 'art': 'caterpillar_1.svg'},
                                            {'frame': 17, 'art': 'caterpillar_0.svg'}]}],
       'insect of kind 2: a caterpillar humping its back; registration at its middle')

# 4: a butterfly opening and closing its wings
def butterfly(open_):
    s = 1 if open_ else 0.45
    wings = (f'<g transform="scale({s} 1)"><path d="M0 -4 C-14 -38 -44 -36 -38 -10 C-34 4 -14 4 0 0 Z" fill="#FF8FA3" stroke="{COCOA}" stroke-width="3.5"/>'
             f'<path d="M0 -4 C14 -38 44 -36 38 -10 C34 4 14 4 0 0 Z" fill="#FF8FA3" stroke="{COCOA}" stroke-width="3.5"/>'
             f'<path d="M0 2 C-10 30 -34 30 -30 12 C-28 4 -12 4 0 2 Z" fill="#4FB3FF" stroke="{COCOA}" stroke-width="3.5"/>'
             f'<path d="M0 2 C10 30 34 30 30 12 C28 4 12 4 0 2 Z" fill="#4FB3FF" stroke="{COCOA}" stroke-width="3.5"/>'
             f'<circle cx="-24" cy="-16" r="5" fill="#FFF6E0"/><circle cx="24" cy="-16" r="5" fill="#FFF6E0"/></g>')
    return svg('-40 -40 80 80', f'''{wings}
  <ellipse cx="0" cy="0" rx="5" ry="20" fill="#3B2314" stroke="{COCOA}" stroke-width="2"/>
  <circle cx="0" cy="-20" r="6" fill="#3B2314"/>
  <path d="M-2 -24 q-6 -10 -12 -10 M2 -24 q6 -10 12 -10" fill="none" stroke="{COCOA}" stroke-width="2.5" stroke-linecap="round"/>''')
w(G+'butterfly_0.svg', butterfly(True))
w(G+'butterfly_1.svg', butterfly(False))
insect('thing_4', [{'name': 'bug', 'keys': [{'frame': 1, 'art': 'butterfly_0.svg'}, {'frame': 7, 'art': 'butterfly_1.svg', 'y': -3},
                                            {'frame': 13, 'art': 'butterfly_0.svg'}]}],
       'insect of kind 3: a butterfly opening and closing its wings; registration at its middle')

# 5: a dragonfly, hovering
def dragonfly(a):
    wy = -4 if a else 2
    wings = ''.join(f'<ellipse cx="{sx * 20}" cy="{wy + dy}" rx="20" ry="6" fill="#CDEBFF" stroke="{COCOA}" stroke-width="2.5" opacity="0.95" transform="rotate({sx * (rot if a else rot * 0.4)} {sx * 4} {wy + dy})"/>'
                    for sx in (-1, 1) for dy, rot in ((-10, -12), (0, 12)))
    return svg('-40 -40 80 80', f'''{wings}
  <path d="M0 -4 L0 34" stroke="#2C86D1" stroke-width="8" stroke-linecap="round"/>
  <path d="M0 -4 L0 34" stroke="#4FB3FF" stroke-width="4" stroke-linecap="round"/>
  <path d="M-4 10 l8 0 M-4 18 l8 0 M-4 26 l8 0" stroke="{COCOA}" stroke-width="1.5"/>
  <ellipse cx="0" cy="-8" rx="8" ry="10" fill="#4FB3FF" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="-7" cy="-20" r="7" fill="#5BC85B" stroke="{COCOA}" stroke-width="3"/><circle cx="7" cy="-20" r="7" fill="#5BC85B" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="-6" cy="-22" r="2.2" fill="#fff"/><circle cx="8" cy="-22" r="2.2" fill="#fff"/>''')
w(G+'dragonfly_0.svg', dragonfly(True))
w(G+'dragonfly_1.svg', dragonfly(False))
insect('thing_5', [{'name': 'bug', 'keys': [{'frame': f, 'art': f'dragonfly_{i % 2}.svg', 'y': y} for i, (f, y) in enumerate(hover)]}],
       'insect of kind 4: a dragonfly hovering, wings buzzing; registration at its middle')

# ---------------- the orchard ----------------
cloud = lambda x, y, s: (f'<g transform="translate({x} {y}) scale({s})"><ellipse rx="70" ry="28" fill="#fff"/><ellipse cx="-42" cy="8" rx="42" ry="22" fill="#fff"/>'
                         f'<ellipse cx="44" cy="8" rx="46" ry="20" fill="#fff"/><ellipse cx="4" cy="-18" rx="40" ry="24" fill="#fff"/></g>')
clouds = ''.join(cloud(x, y, s) for x, y, s in [(430, 74, 0.8), (820, 52, 0.6), (1150, 170, 0.6)])
def bush(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<circle cx="-30" cy="0" r="30" fill="{LEAF_LIP}" stroke="{COCOA}" stroke-width="4"/><circle cx="24" cy="-4" r="34" fill="{LEAF_LIP}" stroke="{COCOA}" stroke-width="4"/>'
            f'<circle cx="-4" cy="-22" r="30" fill="{LEAF_LIP}" stroke="{COCOA}" stroke-width="4"/>'
            f'<circle cx="-30" cy="0" r="28" fill="{LEAF}"/><circle cx="24" cy="-4" r="32" fill="{LEAF}"/><circle cx="-4" cy="-22" r="28" fill="{LEAF}"/>'
            f'<circle cx="-14" cy="-32" r="9" fill="{LEAF_LIGHT}"/><circle cx="-6" cy="2" r="5" fill="#FF5A5F" stroke="{COCOA}" stroke-width="2"/>'
            f'<circle cx="26" cy="-14" r="5" fill="#FF5A5F" stroke="{COCOA}" stroke-width="2"/><rect x="-56" y="18" width="110" height="14" rx="7" fill="#3E9A3E" opacity="0.4"/></g>')
def mushroom(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><rect x="-9" y="-6" width="18" height="28" rx="7" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3.5"/>'
            f'<path d="M-28 -4 C-28 -30 28 -30 28 -4 Z" fill="#FF5A5F" stroke="{COCOA}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<circle cx="-12" cy="-14" r="4" fill="#fff"/><circle cx="8" cy="-20" r="4.5" fill="#fff"/><circle cx="16" cy="-8" r="3" fill="#fff"/></g>')
flower = lambda x, y, c: (f'<g transform="translate({x} {y})"><path d="M0 4 l0 16" stroke="#3E9A3E" stroke-width="3"/><circle r="6" cx="-6" fill="{c}"/><circle r="6" cx="6" fill="{c}"/>'
                          f'<circle r="6" cy="-6" fill="{c}"/><circle r="6" cy="6" fill="{c}"/><circle r="4.5" fill="#FFD23F"/></g>')
flowers = ''.join(flower(x, y, c) for x, y, c in [(70, 470, '#FF8FA3'), (200, 560, '#fff'), (110, 700, '#FF5A5F'), (1090, 480, '#fff'),
                                                   (1210, 560, '#FF8FA3'), (1120, 740, '#FF5A5F'), (250, 760, '#FF8FA3'), (1030, 640, '#fff')])
tufts = ''.join(f'<path d="M{x} {y} q4 -16 8 0 q4 -12 8 0" fill="none" stroke="#3E9A3E" stroke-width="4" stroke-linecap="round"/>'
                for x, y in [(160, 420), (40, 600), (230, 680), (1150, 420), (1240, 660), (1060, 560), (640, 775), (460, 760), (820, 770)])
# Far trees on the hills: round, pale, small.
far = ''.join(f'<g transform="translate({x} {y})"><rect x="-4" y="0" width="8" height="20" fill="#B88A5A"/><circle cy="-8" r="18" fill="#9ED98A"/></g>'
              for x, y in [(120, 206), (180, 214), (1100, 200), (1170, 210), (1230, 198), (60, 220)])
# Paths of lighter grass under the rows of trees, so the twelve read as an orchard.
rows = ''.join(f'<rect x="270" y="{y - 24}" width="740" height="52" rx="26" fill="#9BE07A" opacity="0.55"/>' for y in (322, 517, 712))
back = svg('0 0 1280 800', f'''
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FCBFF"/><stop offset="1" stop-color="#CDEBFF"/></linearGradient>
  <linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8EDB6A"/><stop offset="1" stop-color="#5BC85B"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  <circle cx="650" cy="62" r="40" fill="#FFD23F" opacity="0.9"/>
  {clouds}
  <path d="M0 230 C180 170 380 200 560 180 C760 158 980 200 1280 170 L1280 800 L0 800 Z" fill="#A6E38A"/>
  {far}
  <path d="M0 250 C240 215 520 240 760 222 C980 206 1140 232 1280 214 L1280 800 L0 800 Z" fill="url(#grass)"/>
  <rect x="262" y="130" width="756" height="640" rx="80" fill="#7DD068" opacity="0.45"/>
  {rows}{tufts}{flowers}
  {bush(110, 380, 0.9)}{bush(1170, 350, 1.0)}{bush(1160, 690, 0.8)}{bush(60, 760, 0.7)}
  {mushroom(210, 470, 0.9)}{mushroom(1070, 420, 0.8)}{mushroom(160, 640, 0.7)}{mushroom(1230, 770, 0.7)}''')
w(G+'back.svg', back)
j(G+'backMc.json', {'art': 'back.svg'}, note='game_7\'s board: an orchard meadow, 1280 x 800, registration top-left; the twelve trees stand on the middle green')

# ---------------- sounds ----------------
w('com.g7/sound_on_tree.sound', '''
# the chick lands on a branch: a leafy rustle over a soft wooden knock
tempo 120
voice rustle wave=noise attack=0.004 decay=0.09 sustain=0 release=0.05 gain=0.28
voice knock wave=triangle attack=0.002 decay=0.07 sustain=0 release=0.03 gain=0.5
play rustle: x/0.2
play knock: A3>E3/0.16
''')
w('com.g7/sound_eat_insects.sound', '''
# an insect is eaten: two quick munches and a happy little rise
tempo 140
voice munch wave=noise attack=0.002 decay=0.05 sustain=0 release=0.03 gain=0.4
voice yum wave=square duty=0.3 attack=0.003 decay=0.06 sustain=0.3 release=0.05 gain=0.22
play munch: x/0.12 r/0.08 x/0.12
play yum: r/0.36 E5/0.18 A5>C6/0.3
''')
w('com.g7/sound_wrong.sound', '''
# a tree too far away: a soft low "uh-uh"
tempo 150
voice buzz wave=square duty=0.4 attack=0.005 decay=0.08 sustain=0.5 release=0.06 gain=0.25
voice body wave=triangle attack=0.005 decay=0.1 sustain=0.4 release=0.06 gain=0.35
play buzz: A3/0.35 r/0.1 F3/0.5
play body: A2/0.35 r/0.1 F2/0.5
''')
