#!/usr/bin/env python3
# game_1's art (com.game_1), the round furniture of com.common that every view shows (clock backing,
# pause and help buttons, time-added clip) and the sounds of com.g1 and sound_add_time. Writes the SVG
# pictures, symbol files and sound recipes under assets/; run it again after changing a drawing.
import math
from kit import j, w
from kit.shapes import cloud, flower, tuft
from kit.palette import COCOA
# ---------------- com.game_1 ----------------
G = 'com.game_1/'
chick_body = f'''
  <path d="M-5 -42 q2 -15 9 -13 q-5 5 -2 13 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3"/>
  <ellipse cx="0" cy="6" rx="46" ry="44" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="-10" cy="-16" rx="18" ry="10" fill="#FFE98A" opacity="0.8"/>
  <ellipse cx="-31" cy="17" rx="12" ry="18" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(20 -31 17)"/>
  <ellipse cx="31" cy="17" rx="12" ry="18" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-20 31 17)"/>
  <circle cx="-25" cy="6" r="6.5" fill="#FF8FA3" opacity="0.7"/><circle cx="25" cy="6" r="6.5" fill="#FF8FA3" opacity="0.7"/>
  <path d="M-8 2 L8 2 L0 13 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-18 48 l-6 7 M-18 48 l0 8 M-18 48 l6 7 M18 48 l-6 7 M18 48 l0 8 M18 48 l6 7" stroke="#FF9F1C" stroke-width="4" stroke-linecap="round"/>'''
eyes_open = '''
  <circle cx="-15" cy="-8" r="6.5" fill="#3B2314"/><circle cx="15" cy="-8" r="6.5" fill="#3B2314"/>
  <circle cx="-13" cy="-10" r="2.3" fill="#fff"/><circle cx="17" cy="-10" r="2.3" fill="#fff"/>'''
eyes_happy = f'''
  <path d="M-21 -6 q6 -8 12 0 M9 -6 q6 -8 12 0" fill="none" stroke="#3B2314" stroke-width="4" stroke-linecap="round"/>'''
vb = 'viewBox="-56 -60 112 120"'
w(G+'chick.svg', f'<svg xmlns="http://www.w3.org/2000/svg" {vb}>{chick_body}{eyes_open}\n</svg>')
w(G+'chick_happy.svg', f'<svg xmlns="http://www.w3.org/2000/svg" {vb}>{chick_body}{eyes_happy}\n</svg>')
# A pad a touch can hardly see that takes presses on the whole of the chick's cell, the egg round a
# shelled chick included (shells take no presses: they are the chick's).
w(G+'hit_pad.svg', '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -84 128 158"><ellipse cx="0" cy="-6" rx="62" ry="76" fill="#A3D9A5" opacity="0.025"/></svg>')
j(G+'chickMc.json', {
  'frames': 2, 'actions': {'1': 'stop'},
  'layers': [{'name': 'pad', 'keys': [{'frame': 1, 'art': 'hit_pad.svg'}]},
             {'name': 'chick', 'keys': [
      {'frame': 1, 'art': 'chick.svg'},
      {'frame': 2, 'symbol': 'chickIdle', 'name': 'mc_anim', 'new': True}]}]},
  note='frame 1 the chick at rest; frame 2 its idle hop, mc_anim, which the view follows to its last frame and then sends the chick back to frame 1')
# idle: a little hop with a squash, eyes happy at the top
j(G+'chickIdle.json', {
  'frames': 36, 'actions': {'36': 'stop'},
  'layers': [{'name': 'body', 'keys': [
      {'frame': 1, 'art': 'chick.svg', 'tween': True},
      {'frame': 6, 'art': 'chick.svg', 'y': 6, 'scaleX': 1.1, 'scaleY': 0.88, 'tween': True},
      {'frame': 12, 'art': 'chick_happy.svg', 'y': -20, 'scaleX': 0.94, 'scaleY': 1.06, 'rotation': -6, 'tween': True},
      {'frame': 18, 'art': 'chick_happy.svg', 'y': -24, 'rotation': 6, 'tween': True},
      {'frame': 26, 'art': 'chick.svg', 'y': 4, 'scaleX': 1.08, 'scaleY': 0.9, 'tween': True},
      {'frame': 32, 'art': 'chick.svg', 'tween': True},
      {'frame': 36, 'art': 'chick.svg'}]}]},
  note='the idle hop shown on frame 2 of chickMc; stops on its last frame, at rest')
# pop: a ring, a star flash and feathers flying out
w(G+'pop_ring.svg', '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -60 120 120">
  <circle r="52" fill="none" stroke="#FFD23F" stroke-width="10"/><circle r="52" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/></svg>''')
star = ' '.join(f'{56*math.cos(math.radians(a*36-90)) if a%2==0 else 24*math.cos(math.radians(a*36-90)):.1f},{56*math.sin(math.radians(a*36-90)) if a%2==0 else 24*math.sin(math.radians(a*36-90)):.1f}' for a in range(10))
w(G+'pop_star.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -60 120 120">
  <polygon points="{star}" fill="#FFF6E0" stroke="#FFB627" stroke-width="5" stroke-linejoin="round"/></svg>''')
w(G+'feather.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-14 -9 28 18">
  <path d="M-12 0 C-6 -8 6 -8 12 0 C6 8 -6 8 -12 0 Z" fill="#FFD23F" stroke="{COCOA}" stroke-width="2"/><path d="M-10 0 L10 0" stroke="#FFB627" stroke-width="2"/></svg>''')
layers = [
  {'name': 'ring', 'keys': [{'frame': 1, 'art': 'pop_ring.svg', 'scale': 0.3, 'tween': True},
                            {'frame': 16, 'art': 'pop_ring.svg', 'scale': 1.4, 'alpha': 0}, {'frame': 17}]},
  {'name': 'star', 'keys': [{'frame': 1, 'art': 'pop_star.svg', 'scale': 0.4, 'tween': True},
                            {'frame': 5, 'art': 'pop_star.svg', 'scale': 1.1, 'rotation': 20, 'tween': True},
                            {'frame': 12, 'art': 'pop_star.svg', 'scale': 0.6, 'rotation': 40, 'alpha': 0}, {'frame': 13}]}]
for i in range(7):
    a = math.radians(i * 360 / 7 - 90)
    layers.append({'name': f'feather{i}', 'keys': [
        {'frame': 1, 'art': 'feather.svg', 'x': 10*math.cos(a), 'y': 10*math.sin(a), 'rotation': i*51, 'tween': True},
        {'frame': 24, 'art': 'feather.svg', 'x': round(80*math.cos(a), 1), 'y': round(80*math.sin(a) + 30, 1), 'rotation': i*51 + 160, 'alpha': 0},
        {'frame': 25}]})
j(G+'deadMc.json', {'frames': 26, 'actions': {'26': 'stop'}, 'layers': layers},
  note='a chick pops: a ring, a star flash and feathers; the view removes it at its last frame')
# ---- shells ----
# half shell: the lower half of an egg round the chick's bottom, zigzag rim
def zig(y0, x0, x1, n, h):
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append(f'{x:.1f} {y0 - (h if i % 2 else 0):.1f}')
    return ' L'.join(pts)
half = f'M-52 12 L{zig(12, -52, 52, 8, 12)} C54 40 36 64 0 64 C-36 64 -54 40 -52 12 Z'
w(G+'half_shell.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -10 120 80">
  <path d="{half}" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="-24" cy="36" r="6" fill="#FFD98A"/><circle cx="20" cy="44" r="8" fill="#FFD98A"/><circle cx="2" cy="28" r="4" fill="#FFD98A"/>
  <path d="M-40 30 q4 14 16 22" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/></svg>''')
w(G+'half_left.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -10 120 80">
  <path d="M-52 12 L-39 0 L-26 12 L-13 0 L-4 10 L-8 64 C-40 62 -54 40 -52 12 Z" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="-24" cy="36" r="6" fill="#FFD98A"/></svg>''')
w(G+'half_right.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -10 120 80">
  <path d="M52 12 L39 0 L26 12 L13 0 L4 10 L8 64 C40 62 54 40 52 12 Z" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="20" cy="44" r="8" fill="#FFD98A"/></svg>''')
w(G+'chip.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -10 20 20">
  <path d="M-8 -4 L2 -8 L8 2 L-2 8 Z" fill="#FFF6E0" stroke="{COCOA}" stroke-width="2.5" stroke-linejoin="round"/></svg>''')
def fly(art, dx, dy, rot, frames, start=(0, 0)):
    return [{'frame': 1, 'art': art, 'x': start[0], 'y': start[1], 'tween': True},
            {'frame': frames, 'art': art, 'x': dx, 'y': dy, 'rotation': rot, 'alpha': 0}]
def wobble(art, frames=12, amp=7):
    ks, f = [], 1
    for i, r in enumerate([0, -amp, amp, -amp * 0.6, amp * 0.4, 0]):
        ks.append({'frame': 1 + i * (frames - 1) // 5, 'art': art, 'rotation': r, 'scale': 1.06 if i in (1, 2) else 1, 'tween': i < 5})
    return ks
j(G+'item_1_break_2.json', {'frames': 12, 'actions': {'12': 'stop'},
  'layers': [{'name': 'shell', 'keys': wobble('half_shell.svg')}]},
  note='the half shell settles (whole); stops at rest')
j(G+'item_1_break_1.json', {'frames': 24, 'actions': {'24': 'stop'},
  'layers': [{'name': 'left', 'keys': fly('half_left.svg', -46, 50, -70, 24)},
             {'name': 'right', 'keys': fly('half_right.svg', 46, 50, 70, 24)},
             {'name': 'chip1', 'keys': fly('chip.svg', -30, -50, 200, 20, (-10, 10)) + [{'frame': 21}]},
             {'name': 'chip2', 'keys': fly('chip.svg', 34, -44, -200, 20, (10, 10)) + [{'frame': 21}]}]},
  note='the half shell breaks in two and falls away; the view removes the shell at its last frame')
j(G+'item_1.json', {'frames': 2, 'actions': {'1': 'stop'},
  'layers': [{'name': 'break', 'keys': [{'frame': 1, 'symbol': 'item_1_break_1', 'new': True},
                                        {'frame': 2, 'symbol': 'item_1_break_2', 'new': True}]}]},
  note='half shell: frame = the chick\'s lives left; the first child of each frame plays the break into that state')
# whole shell: an egg round the chick, registration 52 px above the chick's centre
EGG = 'M0 -24 C40 -24 62 28 62 66 C62 104 34 124 0 124 C-34 124 -62 104 -62 66 C-62 28 -40 -24 0 -24 Z'
cracks = ['M-30 40 l10 8 l-6 10 l12 6', 'M22 14 l-8 12 l10 6 l-4 12', 'M-8 96 l8 -10 l6 8 l10 -8 l4 8', 'M36 70 l-12 4 l4 10 l-12 6']
def egg(n):  # n cracks
    cr = ''.join(f'<path d="{c}" fill="none" stroke="{COCOA}" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"/>' for c in cracks[:n])
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-68 -30 136 160">
  <path d="{EGG}" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="-22" cy="20" r="7" fill="#FFD98A"/><circle cx="24" cy="52" r="9" fill="#FFD98A"/><circle cx="-14" cy="84" r="6" fill="#FFD98A"/><circle cx="30" cy="100" r="4" fill="#FFD98A"/>
  <path d="M-34 6 q8 -16 22 -22" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>
  {cr}</svg>'''
for n in range(4):
    w(G+f'egg_{n}.svg', egg(n))
w(G+'egg_top.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-68 -30 136 160">
  <path d="M0 -24 C40 -24 62 28 62 56 L44 46 L30 60 L14 46 L0 60 L-14 46 L-30 60 L-44 46 L-62 56 C-62 28 -40 -24 0 -24 Z" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-34 6 q8 -16 22 -22" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/></svg>''')
w(G+'egg_bottom.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-68 -30 136 160">
  <path d="M-62 62 L-44 52 L-30 66 L-14 52 L0 66 L14 52 L30 66 L44 52 L62 62 C62 104 34 124 0 124 C-34 124 -62 104 -62 62 Z" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="-14" cy="90" r="6" fill="#FFD98A"/></svg>''')
# state n (lives left) of a whole shell up to 5 lives: 5 = no crack, 2 = three cracks
for life in range(2, 6):
    n = 5 - life
    art = f'egg_{n}.svg'
    layers = [{'name': 'egg', 'keys': wobble(art, 14, 8)}]
    if life < 5:
        layers.append({'name': 'chipA', 'keys': fly('chip.svg', -50 - 6 * n, -30, -240, 16, (-20, 40)) + [{'frame': 17}]})
        layers.append({'name': 'chipB', 'keys': fly('chip.svg', 46 + 6 * n, -10, 240, 16, (20, 60)) + [{'frame': 17}]})
    j(G+f'item_2_break_{life}.json', {'frames': 17, 'actions': {'17': 'stop'}, 'layers': layers},
      note=f'the whole shell takes a crack: {life} presses left; stops at rest')
j(G+'item_2_break_1.json', {'frames': 26, 'actions': {'26': 'stop'},
  'layers': [{'name': 'bottom', 'keys': fly('egg_bottom.svg', 0, 40, 0, 26)},
             {'name': 'top', 'keys': [{'frame': 1, 'art': 'egg_top.svg', 'tween': True},
                                      {'frame': 10, 'art': 'egg_top.svg', 'y': -50, 'rotation': -25, 'tween': True},
                                      {'frame': 26, 'art': 'egg_top.svg', 'x': -40, 'y': -20, 'rotation': -60, 'alpha': 0}]},
             {'name': 'chip1', 'keys': fly('chip.svg', -60, -20, 300, 20, (-10, 50)) + [{'frame': 21}]},
             {'name': 'chip2', 'keys': fly('chip.svg', 60, -30, -300, 20, (10, 50)) + [{'frame': 21}]}]},
  note='the last layer of the whole shell breaks: the top flies off, the bottom falls; the view removes the shell at its last frame')
j(G+'item_2.json', {'frames': 5, 'actions': {'1': 'stop'},
  'layers': [{'name': 'break', 'keys': [{'frame': f, 'symbol': f'item_2_break_{f}', 'new': True} for f in range(1, 6)]}]},
  note='whole shell, placed 52 px above the chick so that it holds the chick: frame = the chick\'s lives left (1 to 5); the first child of each frame plays the break into that state')
# background: a sunny meadow
clouds = ''.join(cloud(x, y, s) for x, y, s in [(420, 90, 0.9), (760, 60, 0.7), (1040, 160, 1.0), (140, 210, 0.6)])
flowers = ''.join(flower(x, y, c) for x, y, c in [(90, 520, '#FF8FA3'), (180, 700, '#fff'), (1180, 560, '#FF8FA3'), (1100, 730, '#fff'), (60, 760, '#FF5A5F'), (1230, 690, '#FF5A5F'), (320, 770, '#fff'), (980, 780, '#FF8FA3')])
tufts = ''.join(tuft(x, y) for x, y in [(140, 420), (1140, 440), (60, 640), (1210, 620), (260, 600), (1020, 650), (400, 740), (860, 750), (640, 775)])
w(G+'back.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 800">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FCBFF"/><stop offset="1" stop-color="#CDEBFF"/></linearGradient>
  <linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8EDB6A"/><stop offset="1" stop-color="#5BC85B"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  <circle cx="1210" cy="222" r="40" fill="#FFD23F" opacity="0.9"/>
  {clouds}
  <path d="M0 300 C200 250 420 290 640 270 C860 250 1080 290 1280 260 L1280 800 L0 800 Z" fill="#A6E38A"/>
  <path d="M0 340 C260 300 520 330 760 310 C980 292 1140 320 1280 300 L1280 800 L0 800 Z" fill="url(#grass)"/>
  <ellipse cx="640" cy="445" rx="470" ry="265" fill="#7DD068" opacity="0.55"/>
  <g stroke="{COCOA}" stroke-width="4" fill="#E8B878">
    <rect x="24" y="330" width="14" height="80" rx="4"/><rect x="84" y="322" width="14" height="80" rx="4"/><rect x="144" y="316" width="14" height="80" rx="4"/>
    <rect x="1122" y="316" width="14" height="80" rx="4"/><rect x="1182" y="322" width="14" height="80" rx="4"/><rect x="1242" y="330" width="14" height="80" rx="4"/>
  </g>
  <g stroke="{COCOA}" stroke-width="4" fill="#F2CC94"><rect x="10" y="346" width="160" height="12" rx="5"/><rect x="1110" y="346" width="160" height="12" rx="5"/></g>
  {tufts}{flowers}
</svg>''')
j(G+'backMc.json', {'art': 'back.svg'}, note='game_1\'s board: a meadow, 1280 x 800, registration top-left')

# ---------------- com.common: round furniture ----------------
C = 'com.common/'
w(C+'time_back.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-6 -14 252 120">
  <rect x="104" y="-10" width="32" height="16" rx="5" fill="#FF9F1C" stroke="{COCOA}" stroke-width="4"/>
  <rect x="0" y="8" width="240" height="92" rx="40" fill="#D9770B" stroke="{COCOA}" stroke-width="4"/>
  <rect x="0" y="0" width="240" height="92" rx="40" fill="#FF9F1C" stroke="{COCOA}" stroke-width="4"/>
  <rect x="16" y="12" width="208" height="68" rx="30" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>
  <path d="M40 22 q20 -6 60 -6" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/></svg>''')
j(C+'timeBackMc.json', {'art': 'time_back.svg'}, note='the round clock\'s backing, a stopwatch face, at (20, 17) with registration top-left; the clock\'s digits sit at x 42..192, y 45 inside it')
def round_btn(name, fill, lip, icon):
    w(C+name+'.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-4 -4 112 116">
  <circle cx="52" cy="58" r="48" fill="{lip}" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="52" cy="50" r="48" fill="{fill}" stroke="{COCOA}" stroke-width="4"/>
  <path d="M22 34 q12 -20 36 -22" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>
  {icon}</svg>''')
round_btn('btn_pause', '#4FB3FF', '#2C86D1',
          f'<rect x="34" y="28" width="13" height="44" rx="5" fill="#fff" stroke="{COCOA}" stroke-width="3.5"/><rect x="57" y="28" width="13" height="44" rx="5" fill="#fff" stroke="{COCOA}" stroke-width="3.5"/>')
round_btn('btn_help', '#5BC85B', '#3E9A3E',
          f'<text x="52" y="70" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="56" fill="#fff" stroke="{COCOA}" stroke-width="6" stroke-linejoin="round" paint-order="stroke">?</text>')
j(C+'stopMc.json', {'art': 'btn_pause.svg'}, note='the pause button, at (1118, 18), registration top-left')
j(C+'helpMc.json', {'art': 'btn_help.svg'}, note='the help button, at (962, 18), registration top-left')
# time added: a badge "+N s" that pops up, floats and fades
for s in range(6):
    w(C+f'time_add_{s}.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -44 200 88">
  <rect x="-94" y="-36" width="188" height="76" rx="38" fill="#3E9A3E" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-94" y="-40" width="188" height="76" rx="38" fill="#5BC85B" stroke="{COCOA}" stroke-width="4"/>
  <circle cx="-54" cy="-2" r="24" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4"/>
  <path d="M-54 -16 L-54 -2 L-42 6" fill="none" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>
  <rect x="-60" y="-34" width="12" height="8" rx="3" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3"/>
  <text x="20" y="16" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="44" fill="#fff" stroke="{COCOA}" stroke-width="7" stroke-linejoin="round" paint-order="stroke">+{s}s</text></svg>''')
j(C+'timeAddNum.json', {'actions': {'1': 'stop'}, 'layers': [{'sequence': [f'time_add_{s}.svg' for s in range(6)]}]},
  note='frame = seconds + 1: the badge showing +0 s to +5 s')
j(C+'timeAddMc.json', {'frames': 72, 'layers': [{'name': 'badge', 'keys': [
    {'frame': 1, 'symbol': 'timeAddNum', 'name': 'mc_num', 'scale': 0.3, 'alpha': 0.3, 'tween': True},
    {'frame': 8, 'symbol': 'timeAddNum', 'name': 'mc_num', 'scale': 1.15, 'tween': True},
    {'frame': 14, 'symbol': 'timeAddNum', 'name': 'mc_num', 'scale': 1, 'tween': True},
    {'frame': 56, 'symbol': 'timeAddNum', 'name': 'mc_num', 'y': -24, 'tween': True},
    {'frame': 72, 'symbol': 'timeAddNum', 'name': 'mc_num', 'y': -46, 'scale': 0.9, 'alpha': 0}]}]},
  note='time added: the badge mc_num (kept over every frame; the view sets its frame to seconds + 1) pops up, floats and fades; the view stops it at frame 1 at its last frame')

# ---------------- sounds ----------------
w('com.g1/sound_click_chick.sound', '''
# a chick pops: a bubbly upward blip with a bright tick
tempo 120
voice pop wave=sine attack=0.002 decay=0.09 sustain=0 release=0.04 gain=0.7
voice tick wave=square duty=0.25 attack=0.001 decay=0.04 sustain=0 release=0.03 gain=0.18
play pop: C5>C7/0.18
play tick: r/0.06 G6/0.12
''')
w('com.g1/sound_egg_broken.sound', '''
# a layer of eggshell cracks: two dry snaps over a small knock
tempo 120
voice snap wave=noise attack=0.001 decay=0.04 sustain=0 release=0.03 gain=0.55
voice knock wave=triangle attack=0.002 decay=0.08 sustain=0 release=0.03 gain=0.45
play snap: x/0.07 r/0.03 x/0.09
play knock: G3>D3/0.2
''')
w('com.c/sound_add_time.sound', '''
# time was added to the round clock: a quick rising chime
tempo 160
voice bell wave=sine attack=0.003 decay=0.25 sustain=0.2 release=0.2 gain=0.45
voice sparkle wave=triangle attack=0.002 decay=0.1 sustain=0 release=0.08 gain=0.2
play bell: C6/0.25 E6/0.25 G6/0.25 C7/0.75
play sparkle: r/0.5 G7/0.25 C8/0.5
''')

# ---------------- the help overlay's page for game_1 ----------------
# helpUIMc shows game N's page on frame N; game_1's page is drawn here.
def page(inner):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-420 -280 840 560">
  <rect x="-400" y="-252" width="800" height="520" rx="44" fill="#FFB627" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-400" y="-260" width="800" height="520" rx="44" fill="#FFF6E0" stroke="{COCOA}" stroke-width="4"/>
  <rect x="-380" y="-240" width="760" height="480" rx="32" fill="none" stroke="#FFD98A" stroke-width="3" stroke-dasharray="10 8"/>
  {inner}</svg>'''
def text(x, y, s, size=30, fill=COCOA, anchor='middle'):
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="DejaVu Sans" font-weight="bold" '
            f'font-size="{size}" fill="{fill}">{s}</text>')
hand = f'''<g transform="translate(-196 -4) rotate(-20)">
    <path d="M-8 -34 q8 -6 16 0 l0 34 l10 -4 q10 -2 12 8 l2 24 q0 22 -20 28 l-18 0 q-16 -4 -20 -22 l-4 -26 q0 -8 8 -8 l6 4 z"
      fill="#FFFFFF" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/></g>'''
chick_small = lambda x, y, s=0.9: f'<g transform="translate({x} {y}) scale({s})">{chick_body}{eyes_open}</g>'
star_burst = f'<g transform="translate(-20 -70) scale(0.9)"><polygon points="{star}" fill="#FFD23F" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/></g>'
egg_small = lambda x, y: f'<g transform="translate({x} {y}) scale(0.72)"><path d="{EGG}" transform="translate(0 -52)" fill="#FFF6E0" stroke="{COCOA}" stroke-width="5"/><path d="{cracks[0]}" transform="translate(0 -52)" fill="none" stroke="{COCOA}" stroke-width="4"/></g>'
help1 = page(
    text(0, -186, 'Pop the Chicks!', 46, '#FF9F1C') +
    chick_small(-250, -60) + hand +
    f'<path d="M-150 -70 l60 0" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/><path d="M-100 -84 l16 14 l-16 14" fill="none" stroke="{COCOA}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>' +
    star_burst + text(-20, -58, '+1', 30) +
    egg_small(190, -56) + text(190, 34, 'tap  tap  tap', 24, '#D9770B') +
    text(0, 96, 'Tap a chick to pop it.', 30) +
    text(0, 140, 'A chick in a shell takes one tap per layer.', 26) +
    text(0, 180, 'Clear the board: +1 second!', 26, '#3E9A3E') +
    text(0, 232, 'Tap to play', 22, '#D9770B'))
w(C+'help_1.svg', help1)
# helpUIMc itself, with the other games' pages, is drawn by tools/art/hub_screens2.py.
