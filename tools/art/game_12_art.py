#!/usr/bin/env python3
# game_12's art (com.game_12): the sky, the meadow the tower starts on, the clouds, the crane hook,
# the ten toy bricks and the dust puff of a landing. Writes the SVG pictures and symbol files under
# assets/com.game_12/; run it again after changing a drawing. Its one sound, com.g2.sound_drop, is
# game_2's, written by game_2_art.py.
from kit import j, svg, w
from kit.palette import BERRY, BLUSH, COCOA, CRUMB, HONEY, LEAF, LEAF_LIP, SHELL, SKY, SUN, YOLK
G = 'com.game_12/'

# ---------------- the sky ----------------
# The tower sinks as it grows, so the back is sky only: the ground is its own clip and scrolls away.
back = svg('0 0 1280 800', f'''
  <defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7CC8FF"/><stop offset="0.6" stop-color="#BFE6FF"/><stop offset="1" stop-color="#FFF1D6"/>
  </linearGradient>
  <radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF6E0" stop-opacity="0.9"/>
    <stop offset="1" stop-color="#FFF6E0" stop-opacity="0"/></radialGradient></defs>
  <rect width="1280" height="800" fill="url(#s)"/>
  <circle cx="1060" cy="330" r="170" fill="url(#g)"/>
  <circle cx="1060" cy="330" r="62" fill="{SUN}" stroke="{HONEY}" stroke-width="6"/>
  <circle cx="1042" cy="312" r="20" fill="#FFF3B0" opacity="0.8"/>
  ''' + ''.join(f'<path d="M{x} {y} q8 -8 16 0 q8 -8 16 0" fill="none" stroke="{COCOA}" stroke-width="3" '
                f'stroke-linecap="round" opacity="0.55"/>' for x, y in ((300, 360), (340, 390), (860, 470))))
w(G+'back.svg', back)
j(G+'backMc.json', {'art': 'back.svg'}, note='the sky behind the tower, 1280 x 800, registration top-left')

# ---------------- the ground ----------------
# Registration at (640, 798) on the stage; the base row stands on the grass line 65 px above it
# (bricks rest on their bottom edge at y 733). A little wider than the stage, drawn down past it.
tufts = ''.join(f'<path d="M{x - 8} -62 q4 -14 8 -18 q2 10 0 18 M{x} -62 q6 -12 12 -14 q-4 8 -4 14" fill="{LEAF}" '
                f'stroke="{LEAF_LIP}" stroke-width="3" stroke-linejoin="round"/>' for x in range(-620, 660, 95))
flowers = ''.join(f'<g transform="translate({x} {y})"><circle r="6" cx="-6" fill="{c}"/><circle r="6" cx="6" fill="{c}"/>'
                  f'<circle r="6" cy="-6" fill="{c}"/><circle r="6" cy="6" fill="{c}"/><circle r="4" fill="{SUN}" '
                  f'stroke="{COCOA}" stroke-width="1.5"/></g>'
                  for x, y, c in ((-560, -40, BLUSH), (-430, -20, SHELL), (-380, -46, BERRY), (420, -38, SHELL),
                                  (500, -18, BLUSH), (590, -44, SHELL)))
pebbles = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6:.1f}" fill="#C68642" opacity="0.7"/>'
                  for x, y, r in ((-500, 0, 10), (-240, -6, 7), (60, 4, 9), (300, -4, 6), (540, 2, 11)))
def wave(y, amp, step, x0=-660, x1=660):
    # A gentle wave along y from x0 to x1, closed down to the bottom of the picture.
    d, x, up = f'M{x0} {y}', x0, True
    while x < x1:
        n = min(step, x1 - x)
        d += f' q{n / 2:g} {-amp if up else amp} {n:g} 0'
        x, up = x + n, not up
    return d + f' L{x1} 20 L{x0} 20 Z'
land = svg('-660 -110 1320 130', f'''
  <path d="{wave(-66, 8, 165)}" fill="{LEAF}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="{wave(-30, 7, 220)}" fill="#A0652E" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-640 -54 q120 -10 260 -2 q160 8 300 -2 q160 -8 300 0 q140 8 240 -2 q80 -6 160 0" fill="none" stroke="#8EDB6A"
        stroke-width="6" stroke-linecap="round" opacity="0.8"/>
  {pebbles}{tufts}{flowers}''')
w(G+'land.svg', land)
j(G+'s_land.json', {'art': 'land.svg'},
  note='the meadow under the tower: registration at (640, 798) on the stage, the grass line 65 px above it where the base row stands')

# ---------------- a cloud ----------------
puffs = ((-52, 6, 34), (-14, -12, 42), (32, -4, 36), (64, 12, 24), (-80, 16, 22))
cloud = svg('-110 -60 220 110',
            ''.join(f'<circle cx="{x}" cy="{y}" r="{r + 2}" fill="{COCOA}" opacity="0.9"/>' for x, y, r in puffs)
            + '<rect x="-86" y="10" width="172" height="30" rx="15" fill="#6B3E26"/>'
            + ''.join(f'<circle cx="{x}" cy="{y}" r="{r - 2}" fill="#FFFFFF"/>' for x, y, r in puffs)
            + '<rect x="-84" y="12" width="168" height="26" rx="13" fill="#FFFFFF"/>'
            + '<path d="M-80 30 q80 12 160 0" fill="none" stroke="#D6EEFF" stroke-width="8" stroke-linecap="round"/>'
            + '<ellipse cx="-24" cy="-30" rx="16" ry="7" fill="#FFFFFF" opacity="0.9"/>')
w(G+'cloud.svg', cloud)
j(G+'cloud_1.json', {'art': 'cloud.svg'}, note='a cloud, registration at its centre; it drifts down half a brick per scroll')

# ---------------- the hook ----------------
# Registration at the top of the rope (y 0 on the stage); the row hangs with its top at 143, just
# under the hook's tip.
hook = svg('-44 -20 88 166', f'''
  <rect x="-4" y="-20" width="8" height="84" fill="#A0652E" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-3 -10 l6 8 M-3 6 l6 8 M-3 22 l6 8 M-3 38 l6 8" stroke="#C68642" stroke-width="2.5"/>
  <rect x="-34" y="60" width="68" height="40" rx="12" fill="{YOLK}" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-26" y="66" width="30" height="10" rx="5" fill="#FFD98A" opacity="0.9"/>
  <circle cx="0" cy="84" r="7" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/>
  <path d="M0 100 L0 112 q0 26 -20 26 q-18 0 -18 -16" fill="none" stroke="{COCOA}" stroke-width="13" stroke-linecap="round"/>
  <path d="M0 100 L0 112 q0 26 -20 26 q-18 0 -18 -16" fill="none" stroke="#B8C4CC" stroke-width="7" stroke-linecap="round"/>
  <path d="M-42 122 l4 -10 l6 8 z" fill="#B8C4CC" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>''')
w(G+'hook.svg', hook)
j(G+'gzMc.json', {'art': 'hook.svg'},
  note='the crane hook: registration at the top of its rope (y 0); the sweeping row hangs below it, its top at y 143')

# ---------------- the bricks ----------------
# 87 px square toy bricks, registration at the middle of the bottom edge: x is the centre, y the
# bottom, so a brick at y 733 stands on the grass line and a landing brick's dust puffs from its foot.
def star(cx, cy, r, fill):
    import math
    pts = ' '.join(f'{cx + (r if i % 2 == 0 else r * 0.45) * math.cos(math.radians(i * 36 - 90)):.1f},'
                   f'{cy + (r if i % 2 == 0 else r * 0.45) * math.sin(math.radians(i * 36 - 90)):.1f}' for i in range(10))
    return f'<polygon points="{pts}" fill="{fill}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'
C = -43.5  # the brick's middle height
MOTIFS = {
    'star': lambda ink: star(0, C, 20, ink),
    'heart': lambda ink: f'<path d="M0 {C + 16} C-26 {C - 2} -18 {C - 22} 0 {C - 10} C18 {C - 22} 26 {C - 2} 0 {C + 16} Z" '
                         f'fill="{ink}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>',
    'dots': lambda ink: ''.join(f'<circle cx="{x}" cy="{C + y}" r="8" fill="{ink}" stroke="{COCOA}" stroke-width="3"/>'
                                for x, y in ((-16, -16), (16, -16), (0, 0), (-16, 16), (16, 16))),
    'flower': lambda ink: ''.join(f'<circle cx="{x}" cy="{C + y}" r="10" fill="{ink}" stroke="{COCOA}" stroke-width="3"/>'
                                  for x, y in ((0, -12), (12, 0), (0, 12), (-12, 0)))
                          + f'<circle cx="0" cy="{C}" r="8" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/>',
    'egg': lambda ink: f'<path d="M0 {C - 22} C14 {C - 22} 20 {C - 2} 20 {C + 6} C20 {C + 18} 10 {C + 22} 0 {C + 22} '
                       f'C-10 {C + 22} -20 {C + 18} -20 {C + 6} C-20 {C - 2} -14 {C - 22} 0 {C - 22} Z" fill="{ink}" '
                       f'stroke="{COCOA}" stroke-width="3"/>',
    'moon': lambda ink: f'<path d="M6 {C - 22} A22 22 0 1 0 6 {C + 22} A16 16 0 1 1 6 {C - 22} Z" fill="{ink}" '
                        f'stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>',
    'diamond': lambda ink: f'<path d="M0 {C - 24} L20 {C} L0 {C + 24} L-20 {C} Z" fill="{ink}" stroke="{COCOA}" '
                           f'stroke-width="3" stroke-linejoin="round"/>',
    'face': lambda ink: f'<circle cx="-12" cy="{C - 4}" r="5" fill="{COCOA}"/><circle cx="12" cy="{C - 4}" r="5" fill="{COCOA}"/>'
                        f'<circle cx="-22" cy="{C + 8}" r="6" fill="{BLUSH}" opacity="0.8"/>'
                        f'<circle cx="22" cy="{C + 8}" r="6" fill="{BLUSH}" opacity="0.8"/>'
                        f'<path d="M-9 {C + 8} q9 9 18 0" fill="none" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>',
    'zigzag': lambda ink: f'<path d="M-28 {C - 8} l9.3 -10 l9.3 10 l9.3 -10 l9.3 10 l9.3 -10 l9.3 10 M-28 {C + 12} l9.3 -10 '
                          f'l9.3 10 l9.3 -10 l9.3 10 l9.3 -10 l9.3 10" fill="none" stroke="{ink}" stroke-width="7" '
                          f'stroke-linecap="round" stroke-linejoin="round"/>',
    'ring': lambda ink: f'<circle cx="0" cy="{C}" r="18" fill="none" stroke="{COCOA}" stroke-width="13"/>'
                        f'<circle cx="0" cy="{C}" r="18" fill="none" stroke="{ink}" stroke-width="7"/>',
}
# (body, lip below, motif, motif ink)
BRICKS = [('#FF7A5A', '#D9573A', 'star', SUN), (YOLK, '#D9770B', 'heart', BERRY), (SUN, '#E0A800', 'face', ''),
          (LEAF, LEAF_LIP, 'flower', SHELL), (SKY, '#2C86D1', 'moon', SUN), ('#B58BFF', '#8A62D6', 'dots', SHELL),
          (BLUSH, '#E0667E', 'egg', SHELL), ('#6FD3E8', '#3BA9C2', 'diamond', SHELL), (HONEY, '#D98E0B', 'ring', SHELL),
          (BERRY, '#C93A3F', 'zigzag', SHELL)]
for n, (body, lip, motif, ink) in enumerate(BRICKS, 1):
    w(G+f'grid_{n}.svg', svg('-43.5 -87 87 87', f'''
  <rect x="-41.5" y="-85" width="83" height="83" rx="12" fill="{lip}" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-37.5" y="-81" width="75" height="68" rx="9" fill="{body}"/>
  <path d="M-30 -74 h44" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.55"/>
  <circle cx="26" cy="-74" r="3.5" fill="#FFFFFF" opacity="0.55"/>
  {MOTIFS[motif](ink)}'''))
    j(G+f'grid_{n}.json', {'art': f'grid_{n}.svg'},
      note='a toy brick, 87 x 87; registration at the middle of its bottom edge (x its centre, y its foot)')

# ---------------- the dust puff ----------------
# 14 frames from the brick's foot outwards on both sides; the code plays it once and takes it away
# on its last frame.
w(G+'puff.svg', svg('-20 -20 40 40', f'<circle cx="0" cy="0" r="15" fill="{SHELL}" stroke="{COCOA}" stroke-width="3"/>'
                    f'<circle cx="-5" cy="-5" r="5" fill="#FFFFFF"/>'))
layers = []
for sx, dx, dy, s0, s1 in ((-1, 70, -22, 0.4, 1.2), (1, 70, -22, 0.4, 1.2), (-1, 40, -34, 0.3, 0.9), (1, 40, -34, 0.3, 0.9),
                           (-1, 92, -8, 0.3, 0.8), (1, 92, -8, 0.3, 0.8)):
    layers.append({'keys': [{'frame': 1, 'art': 'puff.svg', 'x': sx * 30, 'y': -6, 'scale': s0, 'tween': True},
                            {'frame': 8, 'art': 'puff.svg', 'x': sx * (30 + dx * 0.7), 'y': dy * 0.8, 'scale': s1, 'tween': True},
                            {'frame': 14, 'art': 'puff.svg', 'x': sx * (30 + dx), 'y': dy, 'scale': s1 * 0.8, 'alpha': 0}]})
j(G+'dustMc.json', {'frames': 14, 'layers': layers},
  note="a landing's dust puff: 14 frames at the brick's foot; the code plays it once and removes it on frame 14")
