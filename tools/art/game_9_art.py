#!/usr/bin/env python3
# game_9's art (com.game_9: the sumo ring, the two chicks with their touch boxes, the start signal
# and the result page's pictures) and its sounds (com.g9). Writes the SVG pictures, symbol files and sound
# recipes under assets/; run it again after changing a drawing.
#
# The two chicks must be told apart at a glance from across the device: the left one is sun yellow
# with a red belt and headband, the right one sky blue with an indigo belt and headband, and each
# looks at the other. The ring's rope runs exactly through the two edges (x 90 and 1190 on the
# chicks' line, y 575 under their feet), with a red post at each, so both players see how close
# their chick stands to falling.
import math
from kit import j, svg, w
from kit.palette import COCOA
FONT = "font-family='DejaVu Sans' font-weight='bold'"
G = 'com.game_9/'

# Where the view puts things (the chicks' registration is the middle of the body).
CHICK_Y = 505
FEET = 68                      # the feet stand this far below the registration
FLOOR_Y = CHICK_Y + FEET       # 573: the line the chicks stand on
LEFT_EDGE, RIGHT_EDGE, CENTRE = 90, 1190, 640
RING_Y = 575                   # the rope's middle line, just under the feet

SIDES = {  # body, belly light, wing, tuft, belt, belt lip
    1: ('#FFD23F', '#FFE98A', '#FFC21F', '#FFB627', '#FF5A5F', '#C93A3F'),
    2: ('#5CBBFF', '#A8DBFF', '#3BA4F0', '#2C86D1', '#4B5BC8', '#2E3A8C'),
}

# ---------------- the chicks ----------------
# Drawn looking right; the right chick's pictures are mirrored inside the picture, so both clips
# keep the same box around the registration. Frame 1 stands at rest; frame 2, from the first press
# on, leans into the push with a wing thrust forward and a determined look.
def chick_body(side, push):
    body, belly, wing, tuft, belt, lip = SIDES[side]
    lean = 9 if push else 0
    if push:
        eye = (f'<path d="M14 -30 l16 6" stroke="#3B2314" stroke-width="5" stroke-linecap="round"/>'
               f'<circle cx="22" cy="-16" r="7" fill="#3B2314"/><circle cx="24" cy="-18" r="2.6" fill="#fff"/>')
        arm = (f'<ellipse cx="34" cy="10" rx="24" ry="12" fill="{wing}" stroke="{COCOA}" stroke-width="3.5" '
               f'transform="rotate(-12 34 10)"/>')
        # a drop of effort flying off the back of the head
        puff = (f'<path d="M-58 -40 q-10 12 -2 18 q8 4 10 -6 q0 -6 -8 -12 z" fill="#CDEBFF" stroke="{COCOA}" '
                f'stroke-width="2.5" stroke-linejoin="round"/>')
        feet = (f'<path d="M-20 54 l-14 14 M-20 54 l-4 16 M-20 54 l6 14 M18 56 l-2 14 M18 56 l8 12 M18 56 l14 8" '
                f'stroke="#FF9F1C" stroke-width="5" stroke-linecap="round"/>')
        mouth = f'<path d="M40 -6 L58 0 L40 6 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'
    else:
        eye = f'<circle cx="22" cy="-16" r="7" fill="#3B2314"/><circle cx="24" cy="-18" r="2.6" fill="#fff"/>'
        arm = (f'<ellipse cx="-14" cy="10" rx="18" ry="13" fill="{wing}" stroke="{COCOA}" stroke-width="3.5" '
               f'transform="rotate(-20 -14 10)"/>')
        puff = ''
        feet = (f'<path d="M-16 54 l-6 14 M-16 54 l2 15 M-16 54 l9 12 M16 54 l-6 14 M16 54 l2 15 M16 54 l9 12" '
                f'stroke="#FF9F1C" stroke-width="5" stroke-linecap="round"/>')
        mouth = (f'<path d="M40 -8 L58 -2 L40 5 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'
                 f'<path d="M41 -2 L55 -2" stroke="{COCOA}" stroke-width="2"/>')
    tail_y = -46
    headband = (f'<path d="M-36 {tail_y + 2} q-20 -4 -30 -16 M-36 {tail_y + 6} q-22 4 -34 -2" fill="none" stroke="{lip}" '
                f'stroke-width="7" stroke-linecap="round"/>'
                f'<path d="M-40 -40 Q4 -58 46 -34" fill="none" stroke="{COCOA}" stroke-width="13" stroke-linecap="round"/>'
                f'<path d="M-40 -40 Q4 -58 46 -34" fill="none" stroke="{belt}" stroke-width="8" stroke-linecap="round"/>')
    mawashi = (f'<path d="M-52 18 Q0 34 52 18 L50 34 Q0 50 -50 34 Z" fill="{belt}" stroke="{COCOA}" stroke-width="3.5" '
               f'stroke-linejoin="round"/>'
               f'<path d="M-50 26 Q0 42 50 26" fill="none" stroke="{lip}" stroke-width="3"/>'
               + ''.join(f'<path d="M{x} {36 + abs(x) * 0.08:.1f} l{1 if x > 0 else -1} 16" stroke="{lip}" '
                         f'stroke-width="4" stroke-linecap="round"/>' for x in (-12, -4, 4, 12)))
    return (f'<g transform="rotate({lean} 0 56)">'
            f'{puff}'
            f'<path d="M-6 -54 q2 -18 12 -16 q-6 7 -2 16 z" fill="{tuft}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M2 -54 q10 -14 18 -6 q-8 2 -10 10 z" fill="{tuft}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'
            f'{feet}'
            f'<ellipse cx="0" cy="0" rx="54" ry="56" fill="{body}" stroke="{COCOA}" stroke-width="4"/>'
            f'<ellipse cx="8" cy="8" rx="30" ry="24" fill="{belly}" opacity="0.9"/>'
            f'<ellipse cx="-14" cy="-30" rx="16" ry="8" fill="#FFFFFF" opacity="0.35"/>'
            f'{mawashi}{headband}{arm}'
            f'<circle cx="30" cy="2" r="7" fill="#FF8FA3" opacity="0.75"/>'
            f'{eye}{mouth}</g>')

def chick_svg(side, push):
    inner = chick_body(side, push)
    if side == 2:
        inner = f'<g transform="scale(-1 1)">{inner}</g>'
    return svg('-90 -90 180 170', inner)

# The box that touches the other chick: the body's width, from the tuft to the belt. Drawn as a
# dashed box so it can be seen on its own; the chicks show it at alpha 0.
HIT_W, HIT_H = 104, 100
w(G+'hit.svg', svg(f'-{HIT_W // 2} -56 {HIT_W} {HIT_H}',
                   f'<rect x="-{HIT_W // 2 - 2}" y="-54" width="{HIT_W - 4}" height="{HIT_H - 4}" rx="6" fill="#FF5A5F" '
                   f'fill-opacity="0.25" stroke="#C93A3F" stroke-width="4" stroke-dasharray="10 6"/>'))
j(G+'hitBox.json', {'art': 'hit.svg'},
  note=f'a chick\'s touch box, {HIT_W} x {HIT_H}, centred across the body; the chicks place it at alpha 0')
for side in (1, 2):
    w(G+f'chick_{side}.svg', chick_svg(side, False))
    w(G+f'chick_{side}_push.svg', chick_svg(side, True))
    j(G+f'chick_{side}_Mc.json', {
        'frames': 2, 'actions': {'1': 'stop'},
        'layers': [{'name': 'chick', 'sequence': [f'chick_{side}.svg', f'chick_{side}_push.svg']},
                   {'name': 'hit', 'keys': [{'symbol': 'hitBox', 'name': 'mc_hit', 'alpha': 0}]}]},
      note=(('the left chick: sun yellow, red belt, looking right' if side == 1 else
             'the right chick: sky blue, indigo belt, looking left')
            + f'; frame 1 at rest, frame 2 pushing (from its first press on); registration at the middle of the body, '
              f'feet {FEET} px below; mc_hit on both frames'))

# ---------------- the start signal ----------------
def start_picture():
    rays = ''.join(f'<path d="M0 0 L{200 * math.cos(a):.1f} {200 * math.sin(a):.1f}" '
                   f'stroke="#FFF6E0" stroke-width="22" stroke-linecap="round" opacity="0.7"/>'
                   for a in [i * math.pi / 6 for i in range(12)])
    return svg('-230 -130 460 260', f'''
  <g transform="scale(1 0.55)">{rays}</g>
  <ellipse cx="0" cy="0" rx="200" ry="100" fill="#FF9F1C" stroke="{COCOA}" stroke-width="6"/>
  <ellipse cx="0" cy="-6" rx="184" ry="84" fill="#FFD23F"/>
  <text x="0" y="40" text-anchor="middle" font-size="116" {FONT} fill="#FFF6E0" stroke="{COCOA}" stroke-width="8"
        paint-order="stroke" letter-spacing="4">GO!</text>''')
w(G+'start.svg', start_picture())
j(G+'startMC.json', {
    'frames': 12, 'actions': {'12': 'stop'},
    'layers': [{'name': 'go', 'keys': [
        {'frame': 1, 'art': 'start.svg', 'scale': 0.4, 'tween': True},
        {'frame': 6, 'art': 'start.svg', 'scale': 1.15, 'tween': True},
        {'frame': 12, 'art': 'start.svg', 'scale': 1}]}]},
  note='the countdown\'s start signal "GO!": pops in and stands; registration at its middle (the view puts it at the stage centre and fades it out)')

# ---------------- the ring ----------------
def cloud(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><ellipse rx="66" ry="26" fill="#fff"/>'
            f'<ellipse cx="-38" cy="6" rx="40" ry="20" fill="#fff"/><ellipse cx="40" cy="8" rx="44" ry="18" fill="#fff"/>'
            f'<ellipse cx="4" cy="-16" rx="38" ry="22" fill="#fff"/></g>')
def bunting(x0, x1, y, colours):
    n = 9
    out = f'<path d="M{x0} {y} Q{(x0 + x1) / 2} {y + 34} {x1} {y}" fill="none" stroke="{COCOA}" stroke-width="3"/>'
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 34 * 2 * t * (1 - t) * 1.0 + 2
        c = colours[i % len(colours)]
        out += (f'<path d="M{x - 15:.1f} {yy:.1f} L{x + 15:.1f} {yy:.1f} L{x:.1f} {yy + 34:.1f} Z" fill="{c}" '
                f'stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>')
    return out
def banner(x, side):
    body, belly, _, _, belt, lip = SIDES[side]
    return (f'<g transform="translate({x} 250)"><rect x="-5" y="-40" width="10" height="330" rx="5" fill="#A0652E" stroke="{COCOA}" stroke-width="3"/>'
            f'<rect x="5" y="-30" width="62" height="170" rx="8" fill="{belt}" stroke="{COCOA}" stroke-width="4"/>'
            f'<circle cx="36" cy="30" r="20" fill="{body}" stroke="{COCOA}" stroke-width="3"/>'
            f'<circle cx="36" cy="84" r="12" fill="{belly}" stroke="{COCOA}" stroke-width="3"/>'
            f'<path d="M10 124 L62 124" stroke="{lip}" stroke-width="4"/></g>')
rx, ry = (RIGHT_EDGE - LEFT_EDGE) / 2, 52
top_rx, top_ry = rx + 48, ry + 22
posts = ''.join(
    f'<g transform="translate({x} {RING_Y})"><rect x="-6" y="-64" width="12" height="64" rx="5" fill="#FF5A5F" stroke="{COCOA}" stroke-width="3"/>'
    f'<rect x="-6" y="-48" width="12" height="10" fill="#FFF6E0"/><rect x="-6" y="-24" width="12" height="10" fill="#FFF6E0"/>'
    f'<circle cx="0" cy="-66" r="9" fill="#FFD23F" stroke="{COCOA}" stroke-width="3"/></g>' for x in (LEFT_EDGE, RIGHT_EDGE))
# Each side's half of the ring, lightly in its chick's colour, and the near-edge stretch warmer.
halves = (f'<clipPath id="ringTop"><ellipse cx="{CENTRE}" cy="{RING_Y}" rx="{rx}" ry="{ry}"/></clipPath>'
          f'<g clip-path="url(#ringTop)">'
          f'<rect x="{LEFT_EDGE}" y="{RING_Y - ry}" width="{rx}" height="{2 * ry}" fill="#FFF0B8" opacity="0.6"/>'
          f'<rect x="{CENTRE}" y="{RING_Y - ry}" width="{rx}" height="{2 * ry}" fill="#E6F4FF" opacity="0.8"/>'
          f'<rect x="{LEFT_EDGE}" y="{RING_Y - ry}" width="90" height="{2 * ry}" fill="#FF8F6B" opacity="0.35"/>'
          f'<rect x="{RIGHT_EDGE - 90}" y="{RING_Y - ry}" width="90" height="{2 * ry}" fill="#FF8F6B" opacity="0.35"/></g>')
ring = f'''
  <path d="M{CENTRE - top_rx} {RING_Y} L{CENTRE - top_rx - 26} {RING_Y + 130} L{CENTRE + top_rx + 26} {RING_Y + 130} L{CENTRE + top_rx} {RING_Y} Z"
        fill="#C98B52" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M{CENTRE - top_rx - 10} {RING_Y + 56} L{CENTRE + top_rx + 10} {RING_Y + 56}" stroke="#B0733F" stroke-width="6"/>
  <path d="M{CENTRE - top_rx - 18} {RING_Y + 94} L{CENTRE + top_rx + 18} {RING_Y + 94}" stroke="#B0733F" stroke-width="6"/>
  <path d="M{CENTRE - 70} {RING_Y + 130} l10 -36 l120 0 l10 36 z" fill="#B0733F" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="{CENTRE}" cy="{RING_Y}" rx="{top_rx}" ry="{top_ry}" fill="#E9C99A" stroke="{COCOA}" stroke-width="5"/>
  {halves}
  <ellipse cx="{CENTRE}" cy="{RING_Y}" rx="{rx}" ry="{ry}" fill="none" stroke="{COCOA}" stroke-width="18"/>
  <ellipse cx="{CENTRE}" cy="{RING_Y}" rx="{rx}" ry="{ry}" fill="none" stroke="#E3C36A" stroke-width="11"/>
  <ellipse cx="{CENTRE}" cy="{RING_Y}" rx="{rx}" ry="{ry}" fill="none" stroke="#C9A24A" stroke-width="3" stroke-dasharray="6 10"/>
  <path d="M{CENTRE} {RING_Y - ry + 10} L{CENTRE} {RING_Y + ry - 10}" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="12 9" stroke-linecap="round"/>
  <path d="M{CENTRE - 44} {RING_Y - 16} l0 32 M{CENTRE + 44} {RING_Y - 16} l0 32" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
  {posts}'''
grass_tufts = ''.join(f'<path d="M{x} {y} q4 -16 8 0 q4 -12 8 0" fill="none" stroke="#3E9A3E" stroke-width="4" stroke-linecap="round"/>'
                      for x, y in [(30, 760), (200, 780), (420, 770), (600, 790), (860, 772), (1060, 786), (1230, 764)])
back = svg('0 0 1280 800', f'''
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FD3FF"/><stop offset="1" stop-color="#E2F4FF"/></linearGradient>
  <linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9BE07A"/><stop offset="1" stop-color="#5BC85B"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  {cloud(470, 80, 0.7)}{cloud(820, 60, 0.6)}{cloud(1180, 250, 0.5)}{cloud(110, 260, 0.5)}
  {bunting(300, 640, 168, ['#FF5A5F', '#FFD23F'])}{bunting(640, 980, 168, ['#5CBBFF', '#4B5BC8'])}
  <path d="M0 430 C220 390 480 410 640 400 C820 390 1060 410 1280 384 L1280 800 L0 800 Z" fill="#A6E38A"/>
  <path d="M0 470 C300 440 980 450 1280 430 L1280 800 L0 800 Z" fill="url(#grass)"/>
  {banner(34, 1)}{banner(1180, 2)}
  {ring}
  {grass_tufts}''')
w(G+'back.svg', back)
j(G+'backMc.json', {'art': 'back.svg'},
  note=f'game_9\'s board: a sumo ring on a meadow, 1280 x 800, registration top-left; the rope crosses the chicks\' line at the edges x {LEFT_EDGE} and {RIGHT_EDGE} (red posts), the dashed line is the centre x {CENTRE}')

# ---------------- the result page ----------------
# The end screen's page after a duel (endUIMC, drawn with the hub's screens by hub_screens2.py) shows
# this clip as result_mc: frame 1 the left chick won, 2 the right one, 3 a draw, with the chicks as
# the players saw them.
def crown(x, y):
    return (f'<path transform="translate({x} {y})" d="M-40 0 L-40 -34 L-20 -16 L0 -42 L20 -16 L40 -34 L40 0 Z" '
            f'fill="#FFD23F" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>')
def title(y, text, size):
    return (f'<text x="0" y="{y}" text-anchor="middle" font-size="{size}" {FONT} fill="#FFF6E0" stroke="{COCOA}" '
            f'stroke-width="8" paint-order="stroke">{text}</text>')
def place(side, push, x, y, s, mirror=False):
    inner = chick_body(side, push)
    flip = -1 if (side == 2) != mirror else 1
    return f'<g transform="translate({x} {y}) scale({flip * s} {s})">{inner}</g>'
def sparkles(x, y):
    star = lambda sx, sy, r: (f'<path transform="translate({sx} {sy}) scale({r})" d="M0 -10 L3 -3 L10 0 L3 3 L0 10 L-3 3 L-10 0 L-3 -3 Z" '
                              f'fill="#FFF6E0" stroke="{COCOA}" stroke-width="{2.5 / r:.2f}" stroke-linejoin="round"/>')
    return ''.join(star(x + dx, y + dy, r) for dx, dy, r in ((-110, -40, 1.6), (105, -60, 1.3), (120, 40, 1.1), (-120, 50, 1.2)))
# The winner big with a crown, the loser smaller and a little dizzy; a draw, the two side by side.
def dizzy(x, y):
    return (f'<path transform="translate({x} {y})" d="M0 0 q10 -10 20 0 q10 10 20 0" fill="none" stroke="{COCOA}" '
            f'stroke-width="4" stroke-linecap="round"/>')
results = {
    1: sparkles(-170, 10) + place(1, True, -170, 20, 1.25) + crown(-170, -64)
       + place(2, False, 190, 70, 0.85) + dizzy(170, -10) + title(-110, 'LEFT CHICK WINS!', 56),
    2: sparkles(170, 10) + place(2, True, 170, 20, 1.25) + crown(170, -64)
       + place(1, False, -190, 70, 0.85) + dizzy(-210, -10) + title(-110, 'RIGHT CHICK WINS!', 56),
    3: place(1, False, -140, 30, 1.05) + place(2, False, 140, 30, 1.05)
       + f'<path d="M-34 20 L34 20 M-34 40 L34 40" stroke="{COCOA}" stroke-width="8" stroke-linecap="round"/>'
       + title(-110, 'A DRAW!', 60),
}
for k, inner in results.items():
    w(G+f'end_result_{k}.svg', svg('-400 -170 800 340', inner))
j(G+'ui2_resultMc.json', {'actions': {'1': 'stop'},
                          'layers': [{'sequence': [f'end_result_{k}.svg' for k in (1, 2, 3)]}]},
  note='1 the left (yellow) chick won, 2 the right (blue) chick won, 3 a draw; registration at its middle')
# ---------------- sounds ----------------
w('com.g9/sound_sumo_1.sound', '''
# the left chick pushes: a short low thump with a bright chirp on top
tempo 160
voice thump wave=triangle attack=0.002 decay=0.08 sustain=0 release=0.04 gain=0.55
voice chirp wave=square duty=0.3 attack=0.003 decay=0.05 sustain=0.2 release=0.03 gain=0.18
play thump: D3>A2/0.2
play chirp: r/0.04 A5>D6/0.12
''')
w('com.g9/sound_sumo_2.sound', '''
# the right chick pushes: the same thump a fourth lower, its chirp falling, so each player hears their own
tempo 160
voice thump wave=triangle attack=0.002 decay=0.08 sustain=0 release=0.04 gain=0.55
voice chirp wave=square duty=0.3 attack=0.003 decay=0.05 sustain=0.2 release=0.03 gain=0.18
play thump: A2>E2/0.2
play chirp: r/0.04 E6>A5/0.12
''')
