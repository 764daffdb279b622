#!/usr/bin/env python3
# game_11's art (com.game_11: the road with its lanes and dividers, the scenery panels, the chick on
# its skateboard, five obstacles with their knocked animation, the clock, the speed arrow, ten
# roadside items and the two lane buttons) and the sound family com.g11 (game_11's lane change and
# speed-up, game_10's bubble, game_14's point and crash). Writes the SVG pictures, symbol files and
# sound recipes under assets/; run it again after changing a drawing.
import math
from kit import j, svg, w
from kit.palette import COCOA
G = 'com.game_11/'
S = 'com.g11/'
SUN, YOLK, YOLK_LIP, HONEY, SHELL, CRUMB = '#FFD23F', '#FF9F1C', '#D9770B', '#FFB627', '#FFF6E0', '#FFD98A'
LEAF, LEAF_LIP, LEAF_LIGHT = '#5BC85B', '#3E9A3E', '#8EDB6A'
SKY, SKY_LIP = '#4FB3FF', '#2C86D1'
BERRY, BERRY_LIP, BLUSH = '#FF5A5F', '#C93A3F', '#FF8FA3'
ASPHALT, ASPHALT_DARK = '#7D7F86', '#6A6C73'

# ---------------- the road ----------------
# roadBackMc stands at (0, 463), the middle lane's line: the asphalt of the three lanes (377, 463 and
# 549, each 86 px high) between two kerbs, the verge above (where the roadside items stand, at y 288)
# and the pavement below, where the lane buttons lie. It does not scroll; the dividers on it do.
road = svg('0 -175 1280 512', f'''
  <rect x="0" y="-175" width="1280" height="27" fill="#8EDB6A"/>
  <path d="M0 -166 q40 -8 80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0" fill="none" stroke="{LEAF}" stroke-width="5" opacity="0.6"/>
  <rect x="0" y="-150" width="1280" height="16" fill="#E4DCCB"/>
  <path d="M0 -150 H1280" stroke="{COCOA}" stroke-width="4"/>
  {''.join(f'<path d="M{x} -150 v16" stroke="#C9BFAA" stroke-width="3"/>' for x in range(40, 1280, 80))}
  <rect x="0" y="-134" width="1280" height="6" fill="#BDB3A0"/>
  <rect x="0" y="-128" width="1280" height="258" fill="{ASPHALT}"/>
  <rect x="0" y="-128" width="1280" height="8" fill="{ASPHALT_DARK}"/>
  {''.join(f'<circle cx="{(x * 97) % 1280}" cy="{-110 + (x * 53) % 236}" r="{2 + x % 3}" fill="#8C8E95"/>' for x in range(1, 110))}
  <path d="M0 -118 H1280" stroke="#F5F0E6" stroke-width="5" opacity="0.9"/>
  <path d="M0 122 H1280" stroke="#F5F0E6" stroke-width="5" opacity="0.9"/>
  <rect x="0" y="130" width="1280" height="8" fill="#BDB3A0"/>
  <rect x="0" y="138" width="1280" height="20" fill="#E4DCCB"/>
  <path d="M0 138 H1280" stroke="{COCOA}" stroke-width="4"/>
  {''.join(f'<path d="M{x} 138 v20" stroke="#C9BFAA" stroke-width="3"/>' for x in range(0, 1281, 80))}
  <rect x="0" y="158" width="1280" height="179" fill="#F2E3C6"/>
  {''.join(f'<rect x="{x}" y="{y}" width="118" height="54" rx="6" fill="#EAD7B3" stroke="#DCC59C" stroke-width="3"/>' for y, off in ((170, 0), (234, 60), (298, 0)) for x in range(-60 + off, 1280, 130))}''')
w(G+'roadBack.svg', road)
j(G+'roadBackMc.json', {'art': 'roadBack.svg'},
  note='the road under the lanes, at (0, 463): asphalt from -128 to 130 (lanes at -86, 0 and 86, 86 px each), the verge above from -175 (y 288, where the roadside items stand), the pavement below down to the bottom of the stage')

# One divider dash; its picture spans the whole 200 px of its segment (-69..131 around the place it
# is put at, 69 in), so a segment leaves the road exactly when it is out of sight.
w(G+'gang.svg', svg('-69 -7 200 14', f'''
  <rect x="-69" y="-7" width="200" height="14" fill="#000" opacity="0"/>
  <rect x="-30" y="-5" width="110" height="10" rx="5" fill="#F5F0E6" stroke="#D8D2C4" stroke-width="2"/>'''))
j(G+'gangMc.json', {'art': 'gang.svg'},
  note='a dash of a lane divider; two per road segment at (69, -44) and (69, 42); spans 200 px, the segment step')

# ---------------- the scenery panels ----------------
# Two 1280 x 340 panels side by side make one endless strip: both meet the edges at the same heights.
def hills(colour, base, amp, phase, n):
    pts = ' '.join(f'L{x} {base - amp * (0.5 + 0.5 * math.sin(2 * math.pi * (x / 1280) * n + phase)):.1f}' for x in range(0, 1281, 20))
    return f'<path d="M0 340 {pts} L1280 340 Z" fill="{colour}"/>'
def cloud(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="0" cy="0" rx="60" ry="24" fill="#fff"/>'
            f'<ellipse cx="-34" cy="6" rx="36" ry="20" fill="#fff"/><ellipse cx="36" cy="8" rx="40" ry="18" fill="#fff"/>'
            f'<ellipse cx="4" cy="-16" rx="34" ry="22" fill="#fff"/></g>')
def house(x, base, w_, h, wall, roof):
    return (f'<g><rect x="{x}" y="{base - h}" width="{w_}" height="{h}" fill="{wall}" stroke="{COCOA}" stroke-width="4"/>'
            f'<path d="M{x - 10} {base - h} L{x + w_ / 2} {base - h - w_ * 0.55} L{x + w_ + 10} {base - h} Z" fill="{roof}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="{x + w_ * 0.2}" y="{base - h * 0.72}" width="{w_ * 0.22}" height="{w_ * 0.22}" fill="#BFE6FF" stroke="{COCOA}" stroke-width="3"/>'
            f'<rect x="{x + w_ * 0.58}" y="{base - h * 0.72}" width="{w_ * 0.22}" height="{w_ * 0.22}" fill="#BFE6FF" stroke="{COCOA}" stroke-width="3"/>'
            f'<rect x="{x + w_ * 0.4}" y="{base - h * 0.42}" width="{w_ * 0.2}" height="{h * 0.42}" rx="3" fill="{YOLK_LIP}" stroke="{COCOA}" stroke-width="3"/></g>')
def tree(x, base, s):
    return (f'<g transform="translate({x} {base}) scale({s})"><rect x="-7" y="-50" width="14" height="50" fill="#A0652E" stroke="{COCOA}" stroke-width="4"/>'
            f'<circle cx="0" cy="-70" r="34" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/><circle cx="-12" cy="-80" r="10" fill="{LEAF_LIGHT}"/></g>')
def panel(name, things):
    w(G+f'{name}.svg', svg('0 0 1280 340', f'''
  <rect x="0" y="0" width="1280" height="340" fill="#9FD8FF"/>
  <rect x="0" y="200" width="1280" height="140" fill="#C8ECFF"/>
  {things[0]}
  {hills('#A8DDA0', 250, 70, 0.3, 2)}
  {hills('#86CE7E', 290, 50, 1.7, 3)}
  {things[1]}
  <rect x="0" y="300" width="1280" height="40" fill="#8EDB6A"/>'''))
panel('fast_1', (cloud(200, 70, 1) + cloud(760, 110, 0.8) + cloud(1120, 50, 0.6),
                 house(120, 304, 110, 80, SHELL, BERRY) + house(300, 304, 90, 64, '#FFE9B8', SKY) + tree(460, 304, 1)
                 + tree(520, 304, 0.8) + house(700, 304, 130, 96, '#FFD9E0', YOLK) + tree(900, 304, 1.1) + house(1010, 304, 96, 70, SHELL, LEAF_LIP)))
panel('fast_2', (cloud(360, 90, 0.9) + cloud(980, 60, 1.1),
                 tree(90, 304, 0.9) + tree(150, 304, 1.2) + tree(240, 304, 0.8)
                 + f'<g transform="translate(560 304)"><rect x="-14" y="-150" width="28" height="150" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4"/>'
                 + f'<path d="M0 -150 l-70 -18 M0 -150 l60 -40 M0 -150 l20 70 M0 -150 l-30 60" stroke="{COCOA}" stroke-width="8" stroke-linecap="round"/>'
                 + f'<circle cx="0" cy="-150" r="12" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/></g>'
                 + house(760, 304, 150, 90, '#E5C7FF', BERRY) + tree(980, 304, 1) + tree(1060, 304, 1.3) + tree(1180, 304, 0.9)))
for name, n in (('fast_1', 'the village'), ('fast_2', 'the windmill and woods')):
    j(G+f'{name}.json', {'art': f'{name}.svg'},
      note=f'a background panel ({n}), 1280 x 340 at y 0, registration top-left; its edges meet the other panel\'s')

# ---------------- the chick on its skateboard ----------------
# Registration on the lane's line, where the wheels roll; drawn looking right. The same box
# (-60..60 by -100..36) on every frame, since the boxes decide the touches.
CVB = '-60 -100 120 136'
def board(spin):
    wheels = ''.join(f'<g transform="translate({x} 26)"><circle r="9" fill="#4A4A55" stroke="{COCOA}" stroke-width="3"/>'
                     f'<path d="M0 -6 V6" transform="rotate({spin})" stroke="#C9C9D1" stroke-width="3" stroke-linecap="round"/></g>' for x in (-30, 30))
    return (f'<path d="M-52 10 q-4 10 6 12 h92 q10 -2 6 -12 z" fill="{SKY}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M-40 14 h80" stroke="#BFE6FF" stroke-width="3" stroke-linecap="round"/>{wheels}')
def chick_on_board(spin=0, lean=0, eye='open', wing=0, lines=False):
    eyes = {'open': '<circle cx="22" cy="-52" r="6" fill="#3B2314"/><circle cx="24" cy="-54" r="2.2" fill="#fff"/>',
            'shut': '<path d="M16 -52 q6 4 12 0" fill="none" stroke="#3B2314" stroke-width="3.5" stroke-linecap="round"/>',
            'glad': '<path d="M16 -50 q6 -8 12 0" fill="none" stroke="#3B2314" stroke-width="3.5" stroke-linecap="round"/>'}[eye]
    speed = ''.join(f'<path d="M{-58 + d} {y} h{l}" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.85"/>'
                    for d, y, l in ((0, -60, 16), (4, -36, 12), (0, -12, 18))) if lines else ''
    return svg(CVB, f'''
  <rect x="-60" y="-100" width="120" height="136" fill="#000" opacity="0"/>
  <ellipse cx="0" cy="34" rx="48" ry="5" fill="#000" opacity="0.18"/>
  {speed}
  <g transform="rotate({lean} 0 10)">
  <path d="M-14 -4 v14 M12 -4 v14" stroke="{YOLK}" stroke-width="5" stroke-linecap="round"/>
  <path d="M-4 -88 q0 -12 8 -12 q-3 5 0 11 z M2 -86 q7 -11 13 -6 q-7 2 -7 8 z" fill="{HONEY}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="0" cy="-44" rx="36" ry="42" fill="{SUN}" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="6" cy="-28" rx="20" ry="14" fill="#FFE98A" opacity="0.9"/>
  <ellipse cx="-8" cy="-70" rx="12" ry="6" fill="#FFF3B0" opacity="0.9"/>
  <ellipse cx="-18" cy="-36" rx="16" ry="11" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate({-20 - wing} -18 -36)"/>
  <circle cx="26" cy="-38" r="5.5" fill="{BLUSH}" opacity="0.75"/>
  {eyes}
  <path d="M32 -48 L48 -42 L32 -36 Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-34 -64 q30 -26 62 -6" fill="none" stroke="{BERRY}" stroke-width="9" stroke-linecap="round"/>
  <path d="M-36 -62 q-12 2 -16 12" fill="none" stroke="{BERRY}" stroke-width="6" stroke-linecap="round"/>
  {board(spin)}
  </g>''')
w(G+'chick_stand.svg', chick_on_board())
w(G+'chick_blink.svg', chick_on_board(eye='shut'))
for i in range(4):
    w(G+f'chick_ride_{i}.svg', chick_on_board(spin=45 * i, lean=-4 if i % 2 else -6, eye='glad', wing=10 + 6 * (i % 2), lines=True))
j(G+'chickIdle.json', {'frames': 80, 'layers': [{'keys': [{'frame': 1, 'art': 'chick_stand.svg'}, {'frame': 74, 'art': 'chick_blink.svg'}]}]},
  note='the chick waiting on its board, blinking now and then (loops)')
j(G+'chickRide.json', {'frames': 16, 'layers': [{'sequence': [{'art': f'chick_ride_{i // 4}.svg', 'y': -2 if (i // 4) % 2 else 0} for i in range(16)]}]},
  note='the chick riding: wheels turning, a little lean and bob, wind lines behind (loops)')
j(G+'chickMc.json', {
  'frames': 2, 'actions': {'1': 'stop'},
  'layers': [{'name': 'anim', 'keys': [{'frame': 1, 'symbol': 'chickIdle'}, {'frame': 2, 'symbol': 'chickRide'}]}]},
  note='frame 1 waiting, frame 2 riding; its first child is the animation of the frame (paused with the view); registration on the lane line, box 120 x 136 from (-60, -100)')

# ---------------- obstacles ----------------
# Registration on the lane's line; each about 90 x 80 above it. Frame 1 on the road; frame 2 knocked:
# its first child is the tumble (the obstacle turning with little stars), which loops while it flies.
OVB = '-48 -74 96 104'
def obstacle_svg(inner):
    return svg(OVB, f'<ellipse cx="0" cy="24" rx="40" ry="6" fill="#000" opacity="0.2"/>{inner}')
OBSTACLES = {
  1: ('a traffic cone', f'''
  <path d="M-40 22 h80 l-6 -10 h-68 z" fill="{YOLK_LIP}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-28 12 L-8 -66 Q0 -72 8 -66 L28 12 Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-18 -26 h36 l4 16 h-44 z M-11 -52 h22 l3 12 h-28 z" fill="#fff" stroke="{COCOA}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M-6 -62 q-4 30 -10 70" fill="none" stroke="#FFD18A" stroke-width="4" stroke-linecap="round"/>'''),
  2: ('a grey boulder', f'''
  <path d="M-42 22 Q-48 -20 -22 -42 Q2 -62 26 -44 Q48 -26 42 22 Z" fill="#A9ABB3" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-26 -30 Q-8 -46 10 -40" fill="none" stroke="#D4D6DC" stroke-width="6" stroke-linecap="round"/>
  <path d="M6 -8 l12 6 l-4 12 M-24 0 l10 -4" fill="none" stroke="#7D7F86" stroke-width="4" stroke-linecap="round"/>
  <path d="M-42 22 Q-20 12 0 16 Q22 20 42 22" fill="#8E9098" stroke="{COCOA}" stroke-width="3"/>'''),
  3: ('a wooden crate', f'''
  <rect x="-38" y="-58" width="76" height="80" rx="4" fill="#C68642" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-30" y="-50" width="60" height="64" fill="#D9A066" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-30 -50 L30 14 M30 -50 L-30 14" stroke="#A0652E" stroke-width="7" stroke-linecap="round"/>
  <path d="M-30 -50 L30 14 M30 -50 L-30 14" stroke="{COCOA}" stroke-width="1.5"/>
  <circle cx="-32" cy="-52" r="2.5" fill="{COCOA}"/><circle cx="32" cy="-52" r="2.5" fill="{COCOA}"/><circle cx="-32" cy="16" r="2.5" fill="{COCOA}"/><circle cx="32" cy="16" r="2.5" fill="{COCOA}"/>'''),
  4: ('a red barrel', f'''
  <path d="M-30 -62 Q-40 -20 -30 22 H30 Q40 -20 30 -62 Z" fill="{BERRY}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="0" cy="-62" rx="30" ry="8" fill="{BERRY_LIP}" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-36 -36 Q0 -28 36 -36 M-36 0 Q0 8 36 0" fill="none" stroke="#FFF6E0" stroke-width="7"/>
  <path d="M-36 -36 Q0 -28 36 -36 M-36 0 Q0 8 36 0" fill="none" stroke="{COCOA}" stroke-width="1.5"/>
  <path d="M-18 -50 q-6 26 0 60" fill="none" stroke="#FF9BA0" stroke-width="6" stroke-linecap="round"/>'''),
  5: ('a road-works barrier', f'''
  <path d="M-30 22 v-48 M30 22 v-48" stroke="#8E9AA6" stroke-width="8" stroke-linecap="round"/>
  <path d="M-30 22 v-48 M30 22 v-48" stroke="{COCOA}" stroke-width="2"/>
  <rect x="-44" y="-60" width="88" height="30" rx="6" fill="#fff" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-34 -60 l-10 14 M-14 -60 l-20 30 M6 -60 l-20 30 M26 -60 l-20 30 M44 -58 l-18 28" stroke="{BERRY}" stroke-width="9"/>
  <rect x="-44" y="-60" width="88" height="30" rx="6" fill="none" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="-30" cy="-66" r="7" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/><circle cx="30" cy="-66" r="7" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-40 22 h20 M20 22 h20" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>'''),
}
w(G+'knock_star.svg', svg('-12 -12 24 24', f'<path d="M0 -10 l3 7 l7 3 l-7 3 l-3 7 l-3 -7 l-7 -3 l7 -3 z" fill="{SUN}" stroke="{COCOA}" stroke-width="2" stroke-linejoin="round"/>'))
for n, (what, inner) in OBSTACLES.items():
    w(G+f'road_item_{n}.svg', obstacle_svg(inner))
    w(G+f'road_item_{n}_flat.svg', svg(OVB, inner))
    j(G+f'knock_{n}.json', {
      'frames': 24,
      'layers': [
        {'name': 'item', 'keys': [{'frame': 1, 'art': f'road_item_{n}_flat.svg', 'y': -20, 'rotation': 0, 'tween': True},
                                  {'frame': 12, 'art': f'road_item_{n}_flat.svg', 'y': -20, 'rotation': 180, 'tween': True},
                                  {'frame': 24, 'art': f'road_item_{n}_flat.svg', 'y': -20, 'rotation': 345}]},
        {'name': 'starA', 'keys': [{'frame': 1, 'art': 'knock_star.svg', 'x': -40, 'y': -70, 'scale': 0.6, 'tween': True},
                                   {'frame': 12, 'art': 'knock_star.svg', 'x': 40, 'y': -80, 'scale': 1.1, 'tween': True},
                                   {'frame': 24, 'art': 'knock_star.svg', 'x': -40, 'y': -70, 'scale': 0.6}]},
        {'name': 'starB', 'keys': [{'frame': 1, 'art': 'knock_star.svg', 'x': 36, 'y': -60, 'scale': 1, 'tween': True},
                                   {'frame': 12, 'art': 'knock_star.svg', 'x': -36, 'y': -84, 'scale': 0.6, 'tween': True},
                                   {'frame': 24, 'art': 'knock_star.svg', 'x': 36, 'y': -60, 'scale': 1}]}]},
      note=f'{what} knocked away: it tumbles with two stars around it (loops)')
    j(G+f'road_item_{n}.json', {
      'frames': 2, 'actions': {'1': 'stop'},
      'layers': [
        # Lowest layer: on frame 2 the tumble is the obstacle's first child.
        {'name': 'knocked', 'keys': [{'frame': 2, 'symbol': f'knock_{n}', 'new': True}]},
        {'name': 'item', 'keys': [{'frame': 1, 'art': f'road_item_{n}.svg'}, {'frame': 2}]}]},
      note=f'obstacle {n}, {what}: frame 1 on the road, frame 2 knocked with its tumble at child 0; registration on the lane line, 96 x 104 from (-48, -74)')

# ---------------- clock and speed arrow ----------------
w(G+'clock.svg', svg('-46 -76 92 106', f'''
  <ellipse cx="0" cy="24" rx="34" ry="6" fill="#000" opacity="0.2"/>
  <path d="M-22 8 l-10 14 M22 8 l10 14" stroke="{COCOA}" stroke-width="7" stroke-linecap="round"/>
  <path d="M-38 -60 a16 16 0 0 1 24 -14 z M38 -60 a16 16 0 0 0 -24 -14 z" fill="{SUN}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="0" cy="-26" r="38" fill="{SKY}" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="0" cy="-26" r="29" fill="{SHELL}" stroke="{COCOA}" stroke-width="3"/>
  <path d="M0 -50 v5 M0 -2 v-5 M-24 -26 h5 M24 -26 h-5" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <path d="M0 -26 V-44 M0 -26 L12 -19" stroke="{COCOA}" stroke-width="4.5" stroke-linecap="round"/>
  <circle cy="-26" r="3.5" fill="{BERRY}"/>
  <path d="M-26 -46 q8 -12 22 -14" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
  <g transform="translate(30 -56)"><circle r="15" fill="{LEAF}" stroke="{COCOA}" stroke-width="3"/>
  <text x="0" y="5.5" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="14" fill="#fff" stroke="{COCOA}" stroke-width="0.8">+4</text></g>'''))
j(G+'clockMc.json', {'art': 'clock.svg'}, note='a clock on the road (+4 s when the chick rides into it); registration on the lane line, 92 x 106 from (-46, -76)')
w(G+'addSpeed.svg', svg('-54 -44 108 74', f'''
  <path d="M-50 22 L-36 -30 H50 L36 22 Z" fill="{LEAF}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-42 16 L-31 -24 H42" fill="none" stroke="{LEAF_LIGHT}" stroke-width="4" stroke-linecap="round"/>
  <path d="M-26 -18 L-6 -4 L-26 10 M2 -18 L22 -4 L2 10" fill="none" stroke="{COCOA}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M-26 -18 L-6 -4 L-26 10 M2 -18 L22 -4 L2 10" fill="none" stroke="{SUN}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'''))
j(G+'addSpeedMc.json', {'art': 'addSpeed.svg'}, note='the speed arrow pad on the road (the chick riding over it is boosted); registration on the lane line, 108 x 74 from (-54, -44)')

# ---------------- roadside items ----------------
# Registration where the item stands on the verge (y 288 on the stage), drawn upwards from there.
def item(n, vb, inner, what):
    w(G+f'item_{n}.svg', svg(vb, inner))
    j(G+f'item_{n}.json', {'art': f'item_{n}.svg'}, note=f'roadside item: {what}; registration at its foot on the verge')
item(1, '-50 -120 100 132', f'''
  <rect x="-7" y="-60" width="14" height="70" fill="#A0652E" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="0" cy="-78" r="38" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="-14" cy="-92" r="11" fill="{LEAF_LIGHT}"/><circle cx="14" cy="-70" r="5" fill="{BERRY}"/><circle cx="-8" cy="-62" r="5" fill="{BERRY}"/>''', 'a little apple tree')
item(2, '-56 -64 112 76', f'''
  <ellipse cx="0" cy="-20" rx="50" ry="32" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="-20" cy="-34" rx="14" ry="8" fill="{LEAF_LIGHT}"/>
  {''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="{c}" stroke="{COCOA}" stroke-width="2"/>' for x, y, c in ((-24, -10, BLUSH), (8, -34, SHELL), (26, -8, BLUSH), (-4, -2, SUN)))}''', 'a flowering bush')
item(3, '-40 -150 80 162', f'''
  <rect x="-5" y="-130" width="10" height="140" fill="#8E9AA6" stroke="{COCOA}" stroke-width="3"/>
  <rect x="-34" y="-144" width="68" height="52" rx="8" fill="{SKY}" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-20 -118 h32 m-12 -12 l12 12 l-12 12" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>''', 'a blue road sign')
item(4, '-30 -88 60 100', f'''
  <rect x="-5" y="-40" width="10" height="50" fill="#A0652E" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-24 -40 v-26 q0 -16 24 -16 q24 0 24 16 v26 z" fill="{BERRY}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="-14" y="-62" width="20" height="6" rx="3" fill="{COCOA}"/>
  <path d="M24 -66 v-18 h14 v8 h-14" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/>''', 'a red letterbox')
item(5, '-26 -62 52 74', f'''
  <rect x="-16" y="-44" width="32" height="52" rx="8" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-22" y="-20" width="44" height="10" rx="5" fill="{BERRY_LIP}" stroke="{COCOA}" stroke-width="3"/>
  <path d="M-12 -44 q12 -18 24 0" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-20" y="6" width="40" height="6" rx="3" fill="{BERRY_LIP}" stroke="{COCOA}" stroke-width="3"/>''', 'a fire hydrant')
item(6, '-34 -176 68 188', f'''
  <rect x="-5" y="-150" width="10" height="160" fill="#5D6B78" stroke="{COCOA}" stroke-width="3"/>
  <path d="M0 -150 q0 -18 22 -18" fill="none" stroke="#5D6B78" stroke-width="8" stroke-linecap="round"/>
  <path d="M12 -170 h22 l-4 14 h-14 z" fill="{SUN}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <rect x="-14" y="2" width="28" height="10" rx="3" fill="#5D6B78" stroke="{COCOA}" stroke-width="3"/>''', 'a street lamp')
item(7, '-66 -56 132 68', f'''
  {''.join(f'<path d="M{x} 10 v-44 l8 -10 l8 10 v44 z" fill="{SHELL}" stroke="{COCOA}" stroke-width="3.5" stroke-linejoin="round"/>' for x in range(-62, 60, 24))}
  <rect x="-64" y="-24" width="128" height="8" fill="{SHELL}" stroke="{COCOA}" stroke-width="3"/>
  <rect x="-64" y="-6" width="128" height="8" fill="{SHELL}" stroke="{COCOA}" stroke-width="3"/>''', 'a stretch of white fence')
item(8, '-56 -60 112 72', f'''
  <path d="M-44 10 v-24 M44 10 v-24" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>
  <rect x="-52" y="-20" width="104" height="10" rx="4" fill="#C68642" stroke="{COCOA}" stroke-width="3.5"/>
  <rect x="-50" y="-54" width="100" height="12" rx="4" fill="#C68642" stroke="{COCOA}" stroke-width="3.5"/>
  <rect x="-50" y="-38" width="100" height="12" rx="4" fill="#C68642" stroke="{COCOA}" stroke-width="3.5"/>''', 'a park bench')
item(10, '-34 -64 68 76', f'''
  <path d="M-6 10 q-4 -30 0 -44 M6 10 q6 -30 16 -40 M-2 10 q-10 -20 -22 -28" fill="none" stroke="{LEAF_LIP}" stroke-width="5" stroke-linecap="round"/>
  <g transform="translate(0 -40)">{''.join(f'<circle cx="{8 * math.cos(math.radians(a))}" cy="{8 * math.sin(math.radians(a))}" r="8" fill="{SUN}" stroke="{COCOA}" stroke-width="2.5"/>' for a in range(0, 360, 60))}<circle r="7" fill="{YOLK}" stroke="{COCOA}" stroke-width="2.5"/></g>
  <g transform="translate(22 -48) scale(0.7)">{''.join(f'<circle cx="{8 * math.cos(math.radians(a))}" cy="{8 * math.sin(math.radians(a))}" r="8" fill="{BLUSH}" stroke="{COCOA}" stroke-width="3"/>' for a in range(0, 360, 60))}<circle r="7" fill="#fff" stroke="{COCOA}" stroke-width="3"/></g>
  <g transform="translate(-22 -34) scale(0.6)">{''.join(f'<circle cx="{8 * math.cos(math.radians(a))}" cy="{8 * math.sin(math.radians(a))}" r="8" fill="#B58BFF" stroke="{COCOA}" stroke-width="3"/>' for a in range(0, 360, 60))}<circle r="7" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/></g>''', 'a clump of flowers')
item(11, '-40 -76 80 88', f'''
  <path d="M-30 10 q-6 -40 10 -60 q20 -24 40 0 q14 20 10 60 z" fill="{SHELL}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-30 10 h60" stroke="{COCOA}" stroke-width="4"/>
  {''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{CRUMB}"/>' for x, y, r in ((-10, -30, 6), (12, -14, 8), (-16, -6, 4), (10, -46, 4)))}
  <path d="M-20 -40 q4 -14 14 -20" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>''', 'a big egg-shaped stone')

# ---------------- lane buttons ----------------
# Round buttons, 150 px across, registration at the centre. The left one moves a lane up, the right
# one a lane down; frame 1 released, frame 2 pressed.
def lane_button(name, up):
    arrow = 'M0 -34 L32 4 H12 V32 H-12 V4 H-32 Z' if up else 'M0 34 L32 -4 H12 V-32 H-12 V-4 H-32 Z'
    for frame, pressed in (('up', False), ('down', True)):
        dy = 6 if pressed else 0
        w(G+f'{name}_{frame}.svg', svg('-80 -80 160 166', f'''
  <circle cx="0" cy="8" r="72" fill="{YOLK_LIP}" stroke="{COCOA}" stroke-width="5"/>
  <g transform="translate(0 {dy})">
  <circle cx="0" cy="0" r="72" fill="{YOLK if not pressed else HONEY}" stroke="{COCOA}" stroke-width="5"/>
  <ellipse cx="-22" cy="-40" rx="26" ry="12" fill="#fff" opacity="0.35"/>
  <path d="{arrow}" fill="#fff" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/></g>'''))
    j(G+f'{name}.json', {'labels': {'up': 1, 'pressed': 2}, 'actions': {'1': 'stop'},
                          'layers': [{'sequence': [f'{name}_up.svg', f'{name}_down.svg']}]},
      note=f'lane button ({"a lane up" if up else "a lane down"}): frame 1 released, frame 2 pressed; registration at its centre, 150 px across')
lane_button('btn_left', True)
lane_button('btn_right', False)

# ---------------- sounds (com.g11) ----------------
def sound(name, text):
    w(S+f'{name}.sound', text)
sound('sound_dir_change', '''
# game_11: a lane change: a short swish of the board with a little upward chirp
tempo 120
voice swish wave=noise attack=0.01 decay=0.1 sustain=0 release=0.04 gain=0.3
voice chirp wave=triangle attack=0.003 decay=0.06 sustain=0.2 release=0.03 gain=0.4
play swish: x/0.22
play chirp: r/0.04 E5>B5/0.14''')
sound('sound_speed_up', '''
# game_11: riding over a speed arrow: a very short bright zap upwards (it is played again on every
# tick of the contact, restarting itself)
tempo 120
voice zap wave=square duty=0.25 attack=0.002 decay=0.05 sustain=0.4 release=0.03 gain=0.3
voice shine wave=sine attack=0.002 decay=0.08 sustain=0 release=0.04 gain=0.35
play zap: A5>A6/0.16
play shine: r/0.06 E7/0.1''')
sound('sound_hit_bubble', '''
# game_10: a bubble caught: a round watery "bloop" and a tiny sparkle
tempo 120
voice bloop wave=sine attack=0.003 decay=0.12 sustain=0 release=0.05 gain=0.7
voice sparkle wave=triangle attack=0.002 decay=0.05 sustain=0 release=0.04 gain=0.25
play bloop: G4>G5/0.2
play sparkle: r/0.12 D7/0.08 G7/0.08''')
sound('sound_sfx_point', '''
# game_14: a pair of pillars passed: a clear two-note ding
tempo 120
voice ding wave=sine attack=0.002 decay=0.15 sustain=0.2 release=0.12 gain=0.55
voice glint wave=triangle attack=0.002 decay=0.08 sustain=0 release=0.06 gain=0.2
play ding: E6/0.12 B6/0.3
play glint: r/0.12 B7/0.1''')
sound('sound_sfx_hit', '''
# game_14: a crash into a pillar or the ground: a soft thud, a crunch and a falling "bonk"
tempo 120
voice thud wave=kick gain=0.8
voice crunch wave=noise attack=0.001 decay=0.09 sustain=0 release=0.04 gain=0.45
voice bonk wave=square duty=0.35 attack=0.003 decay=0.1 sustain=0.3 release=0.06 gain=0.22
play thud: x/0.5
play crunch: x/0.14
play bonk: r/0.03 C4>G2/0.3''')
