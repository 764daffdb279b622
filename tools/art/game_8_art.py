#!/usr/bin/env python3
# game_8's art (com.game_8: the playground, the tray on its cart, the pipe, the two tray buttons,
# five balls and the falling clock). Writes the SVG pictures and symbol files under assets/; run it
# again after changing a drawing. The catch sound is game_6's (com.g6.sound_ball_hit_th).
#
# Sizes that decide play (the rules leave them to the art):
# - the tray's `gy`, its catching surface: 190 x 30, from 22 px above the tray's registration (the
#   floor line y 590, where the balls land) to 8 px below it;
# - the balls: 56 x 56 around their centre (up to 79 x 79 on the stage while they are turned), so a
#   ball landing up to about 120 px from the tray's middle is caught;
# - the clock's `gy`: 64 x 64 around the clock's middle.
from kit import j, svg, w
from kit.palette import COCOA
G = 'com.game_8/'
# A hit box: its picture's extent (the viewBox) is what counts, whatever it shows inside.
def box(name, x, y, wd, ht, inner):
    w(G+name+'.svg', svg(f'{x} {y} {wd} {ht}', inner))

# ---------------- the tray ----------------
# Registration at the middle of the catching surface, on the floor line: the cart stands below it.
# It shows the shine along the tray's rim, under the cushion.
box('tray_gy', -95, -22, 190, 30, '<path d="M-92 6 L92 6" stroke="#A8DBFF" stroke-width="4" stroke-linecap="round"/>')
j(G+'trayGy.json', {'art': 'tray_gy.svg'}, note='the tray\'s catching surface: a 190 x 30 box (showing the rim\'s shine) whose bounding box decides catches')
# The cushion on the tray (mc_th): registration at its bottom, so a squash presses it down onto the tray.
w(G+'cushion.svg', svg('-98 -28 196 28', f'''
  <rect x="-94" y="-24" width="188" height="22" rx="11" fill="#FF7A5A" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-80" y="-19" width="120" height="6" rx="3" fill="#FFB199"/>
  <path d="M-50 -22 l0 18 M0 -22 l0 18 M50 -22 l0 18" stroke="#E0573A" stroke-width="3"/>'''))
j(G+'cushion.json', {'art': 'cushion.svg'}, note='the tray\'s springy cushion (mc_th); registration at its bottom edge')
w(G+'cart.svg', svg('-116 -6 232 118', f'''
  <ellipse cx="0" cy="104" rx="104" ry="8" fill="#3B2314" opacity="0.18"/>
  <path d="M-108 0 L108 0 L92 22 L-92 22 Z" fill="#4FB3FF" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="-70" y="22" width="140" height="50" rx="12" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-58" y="30" width="116" height="10" rx="5" fill="#FFE98A"/>
  <circle cx="-26" cy="48" r="5" fill="#3B2314"/><circle cx="26" cy="48" r="5" fill="#3B2314"/>
  <path d="M-12 56 q12 10 24 0" fill="none" stroke="#3B2314" stroke-width="4" stroke-linecap="round"/>
  <circle cx="-44" cy="58" r="6" fill="#FF8FA3" opacity="0.8"/><circle cx="44" cy="58" r="6" fill="#FF8FA3" opacity="0.8"/>
  <circle cx="-46" cy="84" r="17" fill="#5A5A6E" stroke="{COCOA}" stroke-width="4"/><circle cx="-46" cy="84" r="6" fill="#C9D3DE"/>
  <circle cx="46" cy="84" r="17" fill="#5A5A6E" stroke="{COCOA}" stroke-width="4"/><circle cx="46" cy="84" r="6" fill="#C9D3DE"/>'''))
j(G+'trayMc.json', {
  'layers': [{'name': 'cart', 'keys': [{'frame': 1, 'art': 'cart.svg'}]},
             {'name': 'cushion', 'keys': [{'frame': 1, 'symbol': 'cushion', 'name': 'mc_th', 'y': 4}]},
             {'name': 'surface', 'keys': [{'frame': 1, 'symbol': 'trayGy', 'name': 'gy'}]}]},
  note='the tray: a smiling cart with a springy cushion (mc_th, squashed at each catch) and the catching box gy (the rim\'s shine); registration at the cushion top, on the floor line')

# ---------------- the pipe ----------------
# Registration at (1047, 350) on the stage; the balls go in at (1180, 345), local (133, -5), inside
# the funnel's rim, which is drawn above them.
w(G+'pipe.svg', svg('-10 -80 250 330', f'''
  <path d="M150 40 L150 150 Q150 200 200 200 L240 200 L240 120 L220 120 Q210 120 210 110 L210 40 Z" fill="#5BC85B" stroke="{COCOA}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M164 50 L164 150 Q164 184 196 186" fill="none" stroke="#8EDB6A" stroke-width="8" stroke-linecap="round"/>
  <rect x="136" y="150" width="104" height="22" rx="8" fill="#3E9A3E" stroke="{COCOA}" stroke-width="5" transform="rotate(0)"/>
  <path d="M70 -40 L290 -40 L220 44 L140 44 Z" fill="#5BC85B" stroke="{COCOA}" stroke-width="6" stroke-linejoin="round"/>
  <ellipse cx="180" cy="-40" rx="110" ry="24" fill="#3E9A3E" stroke="{COCOA}" stroke-width="6"/>
  <ellipse cx="180" cy="-38" rx="88" ry="14" fill="#2B5E2B"/>
  <path d="M100 -20 L150 30" stroke="#8EDB6A" stroke-width="8" stroke-linecap="round"/>
  <rect x="118" y="4" width="90" height="30" rx="10" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4"/>
  <text x="163" y="27" font-family="DejaVu Sans" font-weight="bold" font-size="20" fill="{COCOA}" text-anchor="middle">+1</text>'''))
j(G+'pipeMc.json', {'art': 'pipe.svg'}, note='the pipe that takes caught balls: a funnel whose rim hides them as they reach (1180, 345); takes no input')

# ---------------- the buttons ----------------
def button(arrow_left, held):
    dy = 6 if held else 0
    face = '#FFB627' if held else '#FFD23F'
    rim = '#C98A12'
    arrow = 'M22 -26 L-24 0 L22 26 Z' if arrow_left else 'M-22 -26 L24 0 L-22 26 Z'
    return svg('-80 -70 160 146', f'''
  <ellipse cx="0" cy="16" rx="74" ry="56" fill="{rim}" stroke="{COCOA}" stroke-width="5"/>
  <ellipse cx="0" cy="{4 + dy}" rx="74" ry="56" fill="{face}" stroke="{COCOA}" stroke-width="5"/>
  <ellipse cx="-20" cy="{-26 + dy}" rx="30" ry="12" fill="#FFF3B0" opacity="{0.4 if held else 0.8}"/>
  <path d="{arrow}" transform="translate(0 {4 + dy})" fill="#FF7A5A" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>''')
for name, left in (('btn_left', True), ('btn_right', False)):
    w(G+name+'_up.svg', button(left, False))
    w(G+name+'_down.svg', button(left, True))
    j(G+name+'.json', {'actions': {'1': 'stop'}, 'layers': [{'name': 'button', 'sequence': [name+'_up.svg', name+'_down.svg']}]},
      note=f'the tray\'s {"left" if left else "right"} button: frame 1 released, frame 2 held (pressed in); registration at its middle')

# ---------------- the balls ----------------
# 56 x 56 around the middle; they turn as they fly, so each shows which way it spins.
def ball(inner):
    return svg('-28 -28 56 56', f'<circle r="25" fill="#FFFFFF"/>{inner}<circle r="25" fill="none" stroke="{COCOA}" stroke-width="4"/>'
                                '<ellipse cx="-9" cy="-11" rx="8" ry="5" fill="#FFFFFF" opacity="0.55" transform="rotate(-30 -9 -11)"/>')
BALLS = {
  # a red and white beach ball
  'ball_1': ball('<path d="M0 0 L0 -25 A25 25 0 0 1 21.7 12.5 Z" fill="#FF5A5F"/><path d="M0 0 L-21.7 12.5 A25 25 0 0 1 0 -25 Z" fill="#FFFFFF"/>'
                 '<path d="M0 0 L21.7 12.5 A25 25 0 0 1 -21.7 12.5 Z" fill="#4FB3FF"/><circle r="6" fill="#FFD23F" stroke="#6B3E26" stroke-width="2"/>'),
  # a tennis ball
  'ball_2': ball('<circle r="25" fill="#D4F04A"/><path d="M-22 -12 Q0 0 -22 12 M22 -12 Q0 0 22 12" fill="none" stroke="#FFFFFF" stroke-width="4"/>'),
  # a basketball
  'ball_3': ball('<circle r="25" fill="#FF9F1C"/><path d="M-25 0 L25 0 M0 -25 L0 25" stroke="#6B3E26" stroke-width="2.5"/>'
                 '<path d="M-17 -18 Q-6 0 -17 18 M17 -18 Q6 0 17 18" fill="none" stroke="#6B3E26" stroke-width="2.5"/>'),
  # a football
  'ball_4': ball('<path d="M0 -9 L8.6 -2.8 L5.3 7.3 L-5.3 7.3 L-8.6 -2.8 Z" fill="#3B2314"/>'
                 '<path d="M0 -9 L0 -25 M8.6 -2.8 L23 -7 M5.3 7.3 L14 20 M-5.3 7.3 L-14 20 M-8.6 -2.8 L-23 -7" stroke="#3B2314" stroke-width="2.5"/>'
                 '<path d="M-8 -24 L0 -25 L8 -24 L6 -19 L-6 -19 Z M21 -14 L23 -7 L25 2 L20 1 Z M-21 -14 L-23 -7 L-25 2 L-20 1 Z" fill="#3B2314"/>'),
  # a purple ball with stars
  'ball_5': ball('<circle r="25" fill="#B58BFF"/>'
                 + ''.join(f'<path d="M{x} {y - 7} l2 5 l5 0 l-4 3 l2 6 l-5 -3 l-5 3 l2 -6 l-4 -3 l5 0 z" fill="#FFF6E0"/>'
                           for x, y in ((-10, -2), (10, -8), (6, 14)))),
}
for k, (name, pic) in enumerate(BALLS.items(), 1):
    w(G+name+'.svg', pic)
    j(G+f'thing_{k}.json', {'art': name+'.svg'},
      note=f'ball art {k}: 56 x 56, registration at its centre; its bounding box meets the tray\'s gy')

# ---------------- the clock ----------------
# The clock's face is its touch box.
box('clock_gy', -32, -32, 64, 64, f'''
  <circle r="29" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>
  <path d="M0 -22 l0 4 M22 0 l-4 0 M0 22 l0 -4 M-22 0 l4 0" stroke="{COCOA}" stroke-width="3" stroke-linecap="round"/>
  <path d="M0 0 L0 -17 M0 0 L12 6" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>
  <circle r="3.5" fill="{COCOA}"/>
  <ellipse cx="-14" cy="-22" rx="9" ry="5" fill="#FFFFFF" opacity="0.6" transform="rotate(-30 -14 -22)"/>''')
j(G+'clockGy.json', {'art': 'clock_gy.svg'}, note='the falling clock\'s face, its touch box: 64 x 64 around its middle')
w(G+'clock.svg', svg('-46 -50 92 96', f'''
  <path d="M-30 34 l-10 10 M30 34 l10 10" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>
  <circle cx="-26" cy="-32" r="13" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="26" cy="-32" r="13" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <circle r="38" fill="#FF5A5F" stroke="{COCOA}" stroke-width="5"/>'''))
j(G+'clockMc.json', {
  'layers': [{'name': 'clock', 'keys': [{'frame': 1, 'art': 'clock.svg'}]},
             {'name': 'touch', 'keys': [{'frame': 1, 'symbol': 'clockGy', 'name': 'gy'}]}]},
  note='a falling alarm clock; its face is the touch box gy; registration at its middle; takes no input')

# ---------------- the playground ----------------
cloud = lambda x, y, s: (f'<g transform="translate({x} {y}) scale({s})"><ellipse rx="70" ry="28" fill="#fff"/><ellipse cx="-42" cy="8" rx="42" ry="22" fill="#fff"/>'
                         f'<ellipse cx="44" cy="8" rx="46" ry="20" fill="#fff"/><ellipse cx="4" cy="-18" rx="40" ry="24" fill="#fff"/></g>')
clouds = ''.join(cloud(x, y, s) for x, y, s in [(420, 90, 0.8), (800, 60, 0.6), (960, 200, 0.5)])
bunting = ''.join(f'<path d="M{x} 118 l26 0 l-13 26 z" fill="{c}" stroke="{COCOA}" stroke-width="2.5" stroke-linejoin="round"/>'
                  for x, c in zip(range(296, 1000, 46), ['#FF5A5F', '#FFD23F', '#4FB3FF', '#5BC85B', '#B58BFF'] * 4))
fence = ''.join(f'<rect x="{x}" y="520" width="22" height="100" rx="8" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>' for x in range(0, 1280, 56))
tufts = ''.join(f'<path d="M{x} {y} q4 -14 8 0 q4 -10 8 0" fill="none" stroke="#3E9A3E" stroke-width="4" stroke-linecap="round"/>'
                for x, y in [(60, 760), (330, 740), (540, 770), (760, 750), (930, 775), (1240, 760), (420, 700), (860, 710)])
back = svg('0 0 1280 800', f'''
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FCBFF"/><stop offset="1" stop-color="#D7F0FF"/></linearGradient>
  <linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8EDB6A"/><stop offset="1" stop-color="#5BC85B"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  <circle cx="660" cy="70" r="40" fill="#FFD23F" opacity="0.9"/>
  {clouds}
  <path d="M286 118 Q640 150 1000 118" fill="none" stroke="{COCOA}" stroke-width="3"/>{bunting}
  <path d="M0 470 C220 430 460 460 700 440 C920 424 1100 452 1280 436 L1280 800 L0 800 Z" fill="#A6E38A"/>
  <rect x="0" y="556" width="1280" height="14" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>
  {fence}
  <rect x="0" y="640" width="1280" height="160" fill="url(#grass)"/>
  <path d="M0 640 L1280 640" stroke="#3E9A3E" stroke-width="5"/>
  <rect x="290" y="672" width="680" height="22" rx="11" fill="#7DD068" opacity="0.7"/>
  {tufts}
  <g transform="rotate(48 -10 180)">
    <path d="M-60 140 L50 140 Q76 140 76 166 L76 194 Q76 220 50 220 L-60 220 Z" fill="#FF7A5A" stroke="{COCOA}" stroke-width="6" stroke-linejoin="round"/>
    <ellipse cx="74" cy="180" rx="12" ry="34" fill="#3B2314" stroke="{COCOA}" stroke-width="5"/>
    <path d="M-40 154 L40 154" stroke="#FFB199" stroke-width="8" stroke-linecap="round"/>
    <path d="M0 140 L0 220" stroke="#E0573A" stroke-width="6"/>
  </g>''')
w(G+'back.svg', back)
j(G+'backMc.json', {'art': 'back.svg'},
  note='game_8\'s playground: a ball launcher at the upper left aimed down the balls\' first stretch from (-10, 180), the fence, the lawn; 1280 x 800, registration top-left')

# ---------------- the catch sound ----------------
# game_8's only sound of its own is kept in game_6's family (com.g6), under its given name.
w('com.g6/sound_ball_hit_th.sound', '''
# a ball lands on the tray: a springy boing on the cushion with a soft thud under it
tempo 150
voice thud wave=triangle attack=0.002 decay=0.06 sustain=0 release=0.03 gain=0.5
voice boing wave=sine attack=0.002 decay=0.12 sustain=0.2 release=0.06 gain=0.4
play thud: E3>A2/0.2
play boing: G4>D5/0.35
''')
