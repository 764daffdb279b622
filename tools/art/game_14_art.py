#!/usr/bin/env python3
# game_14's art (com.game_14): a sky over far hills, the grassy road that scrolls below, the candy-
# striped pillars, the clock that waits in every third gap and the flying chick with its flapping
# wings and hit box. Writes the SVG pictures and symbol files under assets/com.game_14/; run it again
# after changing a drawing. Its sounds come from com.g11 (sound_sfx_point, sound_sfx_hit) and com.g2
# (sound_drop), written by their owners' scripts (g11_stand_in_sounds.py until game_11 lands).
from kit import j, w
from kit.palette import COCOA
G = 'com.game_14/'
SVG = 'xmlns="http://www.w3.org/2000/svg"'
STAGE_W = 1280

# ---------------- the pillar ----------------
# Drawn upward from its registration point: the art runs from y -H to 0, its left edge at x 0. The
# cap at the top is the end that faces the gap (the upper pillar of a pair is the same art flipped).
H, PW, BODY_X, BODY_W, CAP_H = 480, 136, 12, 112, 44
stripes = ''.join(f'<path d="M{BODY_X} {y} l{BODY_W} -56 v26 l-{BODY_W} 56 z" fill="#FFF6E0" opacity="0.9"/>'
                  for y in range(-H + CAP_H + 40, 60, 96))
w(G+'pillar.svg', f'''<svg {SVG} viewBox="0 {-H} {PW} {H}">
  <defs><clipPath id="body"><rect x="{BODY_X}" y="{-H + CAP_H - 4}" width="{BODY_W}" height="{H}"/></clipPath></defs>
  <rect x="{BODY_X}" y="{-H + CAP_H - 4}" width="{BODY_W}" height="{H}" fill="#5BC85B"/>
  <g clip-path="url(#body)">{stripes}
    <rect x="{BODY_X + BODY_W - 28}" y="{-H}" width="28" height="{H}" fill="#3E9A3E" opacity="0.55"/>
    <rect x="{BODY_X + 12}" y="{-H}" width="12" height="{H}" fill="#FFFFFF" opacity="0.35"/></g>
  <path d="M{BODY_X} {-H + CAP_H - 4} V4 M{BODY_X + BODY_W} {-H + CAP_H - 4} V4" stroke="{COCOA}" stroke-width="5"/>
  <rect x="2.5" y="{-H + 2.5}" width="{PW - 5}" height="{CAP_H}" rx="14" fill="#FF9F1C" stroke="{COCOA}" stroke-width="5"/>
  <rect x="10" y="{-H + CAP_H - 14}" width="{PW - 20}" height="8" rx="4" fill="#D9770B" opacity="0.7"/>
  <path d="M18 {-H + 14} h{PW - 56}" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.75"/>
  <circle cx="{PW - 26}" cy="{-H + 16}" r="4" fill="#FFFFFF" opacity="0.75"/></svg>''')
j(G+'pillarMc.json', {'art': 'pillar.svg'},
  note=f'a pillar, drawn upward from its registration point: {PW} x {H}, art from y -{H} to 0, left edge at x 0, its cap (the gap end) at the top; the upper pillar of a pair is this flipped')

# ---------------- the clock in a gap ----------------
# Placed at the pillars' x (their left edge), so drawn centred on the middle of the pillars.
CX = PW / 2
w(G+'clock.svg', f'''<svg {SVG} viewBox="{CX - 48} -50 96 100">
  <g transform="translate({CX} 0)">
  <path d="M-24 34 l-9 12 M24 34 l9 12" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>
  <path d="M-40 -26 a17 17 0 0 1 24 -16 z" fill="#FFD23F" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M40 -26 a17 17 0 0 0 -24 -16 z" fill="#FFD23F" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <circle r="38" fill="#4FB3FF" stroke="{COCOA}" stroke-width="4"/>
  <circle r="29" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>
  <path d="M0 -25 v5 M0 25 v-5 M-25 0 h5 M25 0 h-5" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <path d="M0 0 V-17 M0 0 L12 7" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>
  <circle r="3.5" fill="#FF5A5F" stroke="{COCOA}" stroke-width="2"/>
  <path d="M-26 -18 q9 -12 22 -14" fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" opacity="0.8"/>
  <g transform="translate(26 26)"><circle r="17" fill="#5BC85B" stroke="{COCOA}" stroke-width="3"/>
  <text x="0" y="6" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="16" fill="#fff" stroke="{COCOA}" stroke-width="0.8">+5</text></g>
  </g></svg>''')
j(G+'clockMc.json', {'art': 'clock.svg'},
  note=f'the clock in the gap of every third pair, placed at the pillars\' x and the middle of the gap: drawn centred on (x + {CX:g}, 0), 96 x 100')

# ---------------- the chick ----------------
# Registration at its centre (it turns about it); looking right, the way it flies. Its body and
# flapping wing are one clip, child 0 of chickMc; mc_hit, an unpainted box inside the body, is what
# the pillars and clocks are tested against.
def chick(wing, eye):
    return f'''<svg {SVG} viewBox="-56 -52 112 100">
  <path d="M-40 2 l-14 -8 l4 12 l-6 8 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-6 -36 q0 -14 10 -14 q-4 6 0 13 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="0" cy="0" rx="40" ry="36" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="6" cy="14" rx="24" ry="15" fill="#FFE98A" opacity="0.9"/>
  <ellipse cx="-8" cy="-20" rx="14" ry="7" fill="#FFF3B0" opacity="0.9"/>
  <circle cx="24" cy="6" r="6" fill="#FF8FA3" opacity="0.75"/>
  {eye}
  <path d="M34 -6 L54 0 L34 7 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M35 1 L50 0" stroke="{COCOA}" stroke-width="2"/>
  {wing}</svg>'''
EYE = '<circle cx="17" cy="-10" r="6.5" fill="#3B2314"/><circle cx="19" cy="-12" r="2.4" fill="#fff"/>'
def wing(rot, cy):
    return f'<ellipse cx="-12" cy="{cy}" rx="22" ry="12" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate({rot} -2 {cy})"/>'
WINGS = [(-38, -4), (-10, 2), (24, 8), (-10, 2)]
for i, (rot, cy) in enumerate(WINGS):
    w(G+f'chick_{i}.svg', chick(wing(rot, cy), EYE))
j(G+'chickFly.json', {
  'frames': 12,
  'layers': [{'name': 'chick', 'keys': [{'frame': 1 + 3 * i, 'art': f'chick_{i}.svg'} for i in range(len(WINGS))]}]},
  note='the chick flying: its wing beats up and down in a loop of 12 frames; child 0 of chickMc, which the view halts on pause')
w(G+'hit.svg', f'<svg {SVG} viewBox="-28 -24 56 48"><rect x="-28" y="-24" width="56" height="48" fill="#000" opacity="0"/></svg>')
j(G+'chickMc.json', {
  'layers': [{'name': 'fly', 'keys': [{'frame': 1, 'symbol': 'chickFly'}]},
             {'name': 'hit', 'keys': [{'frame': 1, 'art': 'hit.svg', 'name': 'mc_hit'}]}]},
  note='the chick: frame 1; child 0 its own flapping animation, mc_hit its hit box (56 x 48 at its centre); registration at its centre, about 112 x 100')

# ---------------- the scenery ----------------
clouds = ''.join(f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="0" cy="0" rx="70" ry="30" fill="#fff"/><ellipse cx="-40" cy="8" rx="44" ry="24" fill="#fff"/><ellipse cx="44" cy="10" rx="48" ry="22" fill="#fff"/><ellipse cx="6" cy="-18" rx="40" ry="26" fill="#fff"/></g>'
                 for x, y, s in [(220, 120, 0.9), (640, 70, 0.6), (900, 180, 0.75), (1160, 90, 0.55), (420, 260, 0.5)])
w(G+'back.svg', f'''<svg {SVG} viewBox="0 0 1280 800">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6EC3FF"/><stop offset="1" stop-color="#E4F5FF"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  <circle cx="1040" cy="110" r="76" fill="#FFF3B0" opacity="0.55"/><circle cx="1040" cy="110" r="54" fill="#FFD23F" stroke="#FFB627" stroke-width="4"/>
  {clouds}</svg>''')
j(G+'backMc.json', {'art': 'back.svg'}, note='game_14\'s sky with the sun and clouds; 1280 x 800, registration top-left')

MH = 420
w(G+'mountain.svg', f'''<svg {SVG} viewBox="0 {-MH} 1280 {MH}">
  <path d="M0 -250 C120 -330 210 -360 320 -290 C420 -230 470 -380 600 -390 C720 -400 760 -280 880 -300 C1000 -320 1060 -410 1180 -360 C1230 -340 1260 -320 1280 -300 L1280 0 L0 0 Z" fill="#B9E6A8" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round" opacity="0.9"/>
  <path d="M560 -384 q40 -10 70 8 q-20 14 -36 4 q-18 12 -34 -12 z" fill="#FFFFFF" opacity="0.9"/>
  <path d="M1150 -368 q30 -8 54 8 q-18 10 -30 2 q-14 10 -24 -10 z" fill="#FFFFFF" opacity="0.9"/>
  <path d="M0 -170 C160 -230 300 -220 420 -180 C560 -130 700 -240 860 -220 C1000 -200 1120 -150 1280 -200 L1280 0 L0 0 Z" fill="#8EDB6A" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  {''.join(f'<g transform="translate({x} {y})"><rect x="-5" y="-6" width="10" height="26" fill="#8B5A3C" stroke="{COCOA}" stroke-width="3"/><circle cx="0" cy="-20" r="20" fill="#5BC85B" stroke="{COCOA}" stroke-width="3.5"/></g>' for x, y in [(140, -196), (520, -176), (980, -186), (1180, -176)])}
</svg>''')
j(G+'mountainMC.json', {'art': 'mountain.svg'}, note=f'the far hills, still: registration at the bottom-left, placed at (0, 800); 1280 x {MH}')

RH = 800 - 640
tufts = ''.join(f'<path d="M{x} 14 q4 -16 8 0 q4 -12 8 0" fill="none" stroke="#3E9A3E" stroke-width="4" stroke-linecap="round"/>'
                for x in range(40, STAGE_W, 160))
flowers = ''.join(f'<g transform="translate({x} {y})"><circle r="7" fill="{c}" stroke="{COCOA}" stroke-width="2.5"/><circle r="2.5" fill="#FFD23F"/></g>'
                  for x, y, c in [(120, 44, '#FF8FA3'), (440, 36, '#FFF6E0'), (760, 48, '#FF8FA3'), (1080, 38, '#FFF6E0')])
stones = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * 0.6:g}" fill="#E8C9A0" stroke="{COCOA}" stroke-width="3"/>'
                 for x, y, rx in [(60, 112, 14), (300, 132, 10), (560, 104, 16), (820, 128, 12), (1020, 110, 14), (1220, 136, 10)])
w(G+'road.svg', f'''<svg {SVG} viewBox="0 {-RH} {STAGE_W} {RH}">
  <g transform="translate(0 {-RH})">
  <rect x="-2" y="0" width="{STAGE_W + 4}" height="{RH}" fill="#D9A066"/>
  <rect x="-2" y="70" width="{STAGE_W + 4}" height="{RH - 70}" fill="#C98A50"/>
  {stones}
  <rect x="-2" y="0" width="{STAGE_W + 4}" height="58" fill="#7ED35B"/>
  <path d="M-2 58 {' '.join(f'Q{x + 20} 74 {x + 40} 58' for x in range(-2, STAGE_W, 40))}" fill="#7ED35B"/>
  <path d="M-2 0 H{STAGE_W + 2}" stroke="{COCOA}" stroke-width="5"/>
  {tufts}{flowers}</g></svg>''')
j(G+'roadMc.json', {'art': 'road.svg'},
  note=f'one road piece, {STAGE_W} px wide so two side by side scroll without a seam: registration at the bottom-left, placed at (0, 800) and ({STAGE_W}, 800); its top edge is the ground line, y 640')
