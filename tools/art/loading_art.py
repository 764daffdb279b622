#!/usr/bin/env python3
# The loading screen (com.mc.loadingMc, shown by the loader while the hub's assets come in): a sky
# over a green hill, a chick hopping on the spot and three eggs lighting up in turn under "Loading".
# Its pictures carry their own width and height: the loader draws them before any scaling is known.
import json

from kit import w
from kit.palette import COCOA, CRUMB, FONT, HONEY, LEAF, LEAF_LIP, SHELL, SUN, WHITE, YOLK, BLUSH

M = 'com.mc/'


def sized(vb, body):
    _, _, width, height = vb.split()
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}" width="{width}" height="{height}">\n{body}</svg>'


clouds = [(210, 150, 90, 38), (270, 128, 60, 40), (1040, 210, 110, 42), (980, 190, 60, 36), (640, 96, 70, 28)]
cloud = lambda cx, cy, rx, ry: f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"/>'
tufts = [(120, 640, 30), (300, 610, 30), (980, 612, 30), (1140, 650, 30), (520, 600, 26)]
tuft = lambda x, y, h: f'<path d="M{x} {y} q8 -{h} 16 0 z"/>'
w(M + 'loading_back.svg', sized('0 0 1280 800', f'''  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8FD3FF"/>
      <stop offset="1" stop-color="#D8F1FF"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="1280" height="800" fill="url(#sky)"/>
  <g fill="{WHITE}" opacity="0.9">
    {''.join(cloud(*c) for c in clouds[:2])}
    {''.join(cloud(*c) for c in clouds[2:4])}
    {cloud(*clouds[4])}
  </g>
  <ellipse cx="640" cy="900" rx="980" ry="330" fill="#7FD36B"/>
  <ellipse cx="640" cy="930" rx="900" ry="300" fill="{LEAF}"/>
  <g fill="{LEAF_LIP}">
    {''.join(tuft(*t) for t in tufts[:3])}
    {''.join(tuft(*t) for t in tufts[3:])}
  </g>
  <rect x="440" y="640" width="400" height="88" rx="44" fill="{SHELL}" stroke="{COCOA}" stroke-width="4"/>
  <text x="640" y="700" text-anchor="middle" {FONT} font-size="44" fill="{COCOA}">Loading</text>
'''))

# The chick stands with its feet at its registration point, so the hop moves it by its y alone.
pair = lambda fmt: ''.join(fmt.format(x=x, r=-s * 20) for s, x in ((1, -1), (-1, 1)))
w(M + 'loading_chick.svg', sized('-70 -140 140 150', f'''  <ellipse cx="0" cy="2" rx="48" ry="9" fill="#000000" opacity="0.15"/>
  <ellipse cx="0" cy="-58" rx="58" ry="56" fill="{SUN}" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-8 -116 q4 -20 14 -4 q6 -14 12 0" fill="{HONEY}" stroke="{COCOA}" stroke-width="3"/>
  <ellipse cx="-50" cy="-50" rx="14" ry="22" fill="{HONEY}" stroke="{COCOA}" stroke-width="3" transform="rotate(20 -50 -50)"/>
  <ellipse cx="50" cy="-50" rx="14" ry="22" fill="{HONEY}" stroke="{COCOA}" stroke-width="3" transform="rotate(-20 50 -50)"/>
  <circle cx="-20" cy="-72" r="8" fill="{COCOA}"/><circle cx="20" cy="-72" r="8" fill="{COCOA}"/>
  <circle cx="-17" cy="-75" r="3" fill="{WHITE}"/><circle cx="23" cy="-75" r="3" fill="{WHITE}"/>
  <ellipse cx="-34" cy="-54" rx="9" ry="6" fill="{BLUSH}"/><ellipse cx="34" cy="-54" rx="9" ry="6" fill="{BLUSH}"/>
  <path d="M-12 -60 L12 -60 L0 -44 z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-20 -4 l-8 8 M-20 -4 l0 10 M20 -4 l8 8 M20 -4 l0 10" stroke="{YOLK}" stroke-width="5" stroke-linecap="round"/>
'''))
w(M + 'loading_egg.svg', sized('-16 -20 32 40', f'''  <ellipse cx="0" cy="2" rx="13" ry="16" fill="{SHELL}" stroke="{COCOA}" stroke-width="3"/>
  <circle cx="-4" cy="-2" r="3" fill="{CRUMB}"/><circle cx="5" cy="6" r="2.5" fill="{CRUMB}"/>
'''))

# The clip: 48 frames looping. The chick hops twice (squashed on the ground, up 90 px); the lit egg
# (full alpha, a little larger) moves along the row every 16 frames.
chick = []
for i, f in enumerate((1, 6, 12, 18, 24, 30, 36, 42)):
    y = (560, 500, 470, 500)[i % 4]
    chick.append({'frame': f, 'art': 'loading_chick.svg', 'x': 640, 'y': y,
                  **({'scaleX': 1.08, 'scaleY': 0.92} if y == 560 else {}), 'tween': True})
chick.append({'frame': 48, 'art': 'loading_chick.svg', 'x': 640, 'y': 556, 'scaleX': 1.06, 'scaleY': 0.94})
LIT, DIM = {'alpha': 1, 'scale': 1.2}, {'alpha': 0.35}
eggs = [[(1, LIT), (17, DIM)], [(1, DIM), (17, LIT), (33, DIM)], [(1, DIM), (33, LIT)]]
layers = [('back', [{'art': 'loading_back.svg'}]), ('chick', chick)]
for i, keys in enumerate(eggs):
    layers.append((f'egg{i + 1}', [{'frame': f, 'art': 'loading_egg.svg', 'x': 870 + 42 * i, 'y': 690, **look} for f, look in keys]))


def layer(name, keys):
    if len(keys) == 1:
        return f'    {{"name": "{name}", "keys": [{json.dumps(keys[0])}]}}'
    return f'    {{"name": "{name}", "keys": [\n' + ',\n'.join(f'      {json.dumps(k)}' for k in keys) + '\n    ]}'


note = ('The loading screen: 1280 x 800 from the origin of the bottom layer; a chick hops while three eggs light '
        'up in turn. Loops until removed.')
w(M + 'loadingMc.json', '{\n' + f'  "note": {json.dumps(note)},\n  "frames": 48,\n  "layers": [\n'
  + ',\n'.join(layer(n, k) for n, k in layers) + '\n  ]\n}')
