#!/usr/bin/env python3
# game_15's art (com.game_15: judging sums). Writes the SVG pictures and symbol files under assets/;
# run it again after changing a drawing. Its two answer sounds are game_5's (com.g5), written there.
# The look follows game_1: cocoa outlines, sunny yellows, DejaVu Sans Bold for every word.
from kit import j, w
from kit.shapes import cloud, flower, tuft
from kit.palette import COCOA, FONT
def text(x, y, s, size, fill='#FFFFFF', anchor='middle', outline=COCOA, sw=None):
    sw = round(size * 0.13) if sw is None else sw
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" {FONT} font-size="{size}" fill="{fill}" '
            f'stroke="{outline}" stroke-width="{sw}" stroke-linejoin="round" paint-order="stroke">{s}</text>')
def svg(view, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}">\n{body}\n</svg>'
G = 'com.game_15/'

# ---------------- background: a meadow with a slate for the sum and two nests ----------------
clouds = ''.join(cloud(x, y, s) for x, y, s in [(330, 200, 0.6), (1120, 190, 0.8), (90, 300, 0.5), (1210, 330, 0.45)])
flowers = ''.join(flower(x, y, c) for x, y, c in [(90, 560, '#FF8FA3'), (200, 720, '#fff'), (1180, 590, '#FF8FA3'), (1080, 740, '#fff'), (60, 770, '#FF5A5F'), (1230, 700, '#FF5A5F'), (330, 770, '#fff'), (960, 780, '#FF8FA3')])
tufts = ''.join(tuft(x, y) for x, y in [(150, 480), (1130, 500), (60, 660), (1210, 640), (270, 640), (1010, 660), (420, 760), (850, 765)])
def nest(x, y):
    straws = ''.join(f'<path d="M{x - 70 + i * 14} {y + 6 + (i % 3) * 4} q7 -10 14 0" fill="none" stroke="#B7793F" stroke-width="3" stroke-linecap="round"/>' for i in range(10))
    return (f'<ellipse cx="{x}" cy="{y + 26}" rx="86" ry="16" fill="#3E9A3E" opacity="0.35"/>'
            f'<path d="M{x - 82} {y} q82 44 164 0 q-4 30 -82 30 q-78 0 -82 -30 z" fill="#D9A05B" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
            f'{straws}')
board = f'''
  <rect x="292" y="308" width="696" height="156" rx="34" fill="#B7793F" stroke="{COCOA}" stroke-width="5"/>
  <rect x="292" y="300" width="696" height="156" rx="34" fill="#E8B878" stroke="{COCOA}" stroke-width="5"/>
  <rect x="312" y="318" width="656" height="120" rx="24" fill="#5FA8D3" stroke="{COCOA}" stroke-width="4"/>
  <path d="M336 336 q120 -10 260 -6" fill="none" stroke="#BFE3F7" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
  <circle cx="310" cy="378" r="7" fill="{COCOA}"/><circle cx="970" cy="378" r="7" fill="{COCOA}"/>'''
ribbon = f'''
  <path d="M398 206 l-34 32 l34 32 z" fill="#D9770B" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M930 206 l34 32 l-34 32 z" fill="#D9770B" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="390" y="200" width="548" height="76" rx="20" fill="#FFB627" stroke="{COCOA}" stroke-width="4"/>
  <rect x="404" y="210" width="520" height="56" rx="14" fill="#FFD23F"/>'''
w(G+'back.svg', f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 800">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FCBFF"/><stop offset="1" stop-color="#CDEBFF"/></linearGradient>
  <linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8EDB6A"/><stop offset="1" stop-color="#5BC85B"/></linearGradient></defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  {clouds}
  <path d="M0 400 C220 360 420 390 640 380 C860 370 1060 392 1280 366 L1280 800 L0 800 Z" fill="#A6E38A"/>
  <path d="M0 440 C260 410 520 430 760 420 C980 410 1140 430 1280 414 L1280 800 L0 800 Z" fill="url(#grass)"/>
  {tufts}{flowers}
  {nest(492, 566)}{nest(774, 566)}
  {ribbon}{board}
</svg>''')
j(G+'backMc.json', {'art': 'back.svg'},
  note='game_15\'s board, 1280 x 800, registration top-left: a meadow, the ribbon behind the score (y 238), the slate behind the sum row (y 380) and the chicks\' nests')

# ---------------- the chicks: chick_1 above the tick button, chick_2 above the cross ----------------
def chick_body(bow):
    return f'''
  <path d="M-5 -42 q2 -15 9 -13 q-5 5 -2 13 z" fill="#FFB627" stroke="{COCOA}" stroke-width="3"/>
  <ellipse cx="0" cy="6" rx="46" ry="44" fill="#FFD23F" stroke="{COCOA}" stroke-width="4"/>
  <ellipse cx="-10" cy="-16" rx="18" ry="10" fill="#FFE98A" opacity="0.8"/>
  <circle cx="-25" cy="6" r="6.5" fill="#FF8FA3" opacity="0.7"/><circle cx="25" cy="6" r="6.5" fill="#FF8FA3" opacity="0.7"/>
  <path d="M-8 2 L8 2 L0 13 Z" fill="#FF9F1C" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-18 48 l-6 7 M-18 48 l0 8 M-18 48 l6 7 M18 48 l-6 7 M18 48 l0 8 M18 48 l6 7" stroke="#FF9F1C" stroke-width="4" stroke-linecap="round"/>
  <g transform="translate(18 -40) rotate(15)"><path d="M0 0 l-14 -9 l0 18 z M0 0 l14 -9 l0 18 z" fill="{bow}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/><circle r="4.5" fill="{bow}" stroke="{COCOA}" stroke-width="3"/></g>'''
wings_down = f'''
  <ellipse cx="-31" cy="17" rx="12" ry="18" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(20 -31 17)"/>
  <ellipse cx="31" cy="17" rx="12" ry="18" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-20 31 17)"/>'''
wings_up = f'''
  <ellipse cx="-44" cy="-4" rx="11" ry="19" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(55 -44 -4)"/>
  <ellipse cx="44" cy="-4" rx="11" ry="19" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" transform="rotate(-55 44 -4)"/>'''
eyes_open = '''
  <circle cx="-15" cy="-8" r="6.5" fill="#3B2314"/><circle cx="15" cy="-8" r="6.5" fill="#3B2314"/>
  <circle cx="-13" cy="-10" r="2.3" fill="#fff"/><circle cx="17" cy="-10" r="2.3" fill="#fff"/>'''
eyes_happy = '''
  <path d="M-21 -6 q6 -8 12 0 M9 -6 q6 -8 12 0" fill="none" stroke="#3B2314" stroke-width="4" stroke-linecap="round"/>'''
vb = '-64 -70 128 136'
shadow = svg('-60 -10 120 20', '<ellipse cx="0" cy="0" rx="44" ry="8" fill="#3B2314" opacity="0.18"/>')
w(G+'chick_shadow.svg', shadow)
for n, bow in [(1, '#5BC85B'), (2, '#FF5A5F')]:
    w(G+f'chick_{n}_rest.svg', svg(vb, chick_body(bow) + wings_down + eyes_open))
    w(G+f'chick_{n}_cheer.svg', svg(vb, chick_body(bow) + wings_up + eyes_happy))
    j(G+f'chick_{n}_react.json', {
      'frames': 40, 'actions': {'40': 'stop'},
      'layers': [{'name': 'body', 'keys': [
          {'frame': 1, 'art': f'chick_{n}_rest.svg', 'tween': True},
          {'frame': 5, 'art': f'chick_{n}_rest.svg', 'y': 6, 'scaleX': 1.12, 'scaleY': 0.86, 'tween': True},
          {'frame': 12, 'art': f'chick_{n}_cheer.svg', 'y': -22, 'scaleX': 0.94, 'scaleY': 1.08, 'rotation': -8 if n == 1 else 8, 'tween': True},
          {'frame': 20, 'art': f'chick_{n}_cheer.svg', 'y': -24, 'rotation': 8 if n == 1 else -8, 'tween': True},
          {'frame': 28, 'art': f'chick_{n}_rest.svg', 'y': 4, 'scaleX': 1.1, 'scaleY': 0.9, 'tween': True},
          {'frame': 34, 'art': f'chick_{n}_rest.svg', 'tween': True},
          {'frame': 40, 'art': f'chick_{n}_rest.svg'}]}]},
      note=f'chick_{n}\'s reaction to a press on its button: a hop with wings up; stops on its last frame, at rest')
    j(G+f'chick_{n}.json', {
      'frames': 2, 'actions': {'1': 'stop'},
      'layers': [{'name': 'shadow', 'keys': [{'frame': 1, 'art': 'chick_shadow.svg', 'y': 50}]},
                 {'name': 'chick', 'keys': [
          {'frame': 1, 'art': f'chick_{n}_rest.svg'},
          {'frame': 2, 'symbol': f'chick_{n}_react', 'new': True}]}]},
      note=f'the chick above {"gouMc" if n == 1 else "chaMc"}, at ({492 if n == 1 else 774}, 528): frame 1 at rest; frame 2 reacting, '
           'its reaction clip is child 1 (the shadow is child 0); the view sends the chick back to frame 1 when that clip stands on its last frame')

# ---------------- answer buttons ----------------
def button(fill, lip, icon, pressed):
    dy = 8 if pressed else 0
    return svg('-74 -70 148 150', f'''
  <ellipse cx="0" cy="66" rx="64" ry="10" fill="#3B2314" opacity="0.18"/>
  <circle cx="0" cy="8" r="62" fill="{lip}" stroke="{COCOA}" stroke-width="5"/>
  <g transform="translate(0 {dy})">
  <circle cx="0" cy="0" r="62" fill="{fill}" stroke="{COCOA}" stroke-width="5"/>
  <path d="M-38 -22 q14 -28 44 -32" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="{0.4 if pressed else 0.7}"/>
  {icon}</g>''')
tick = f'<path d="M-30 2 L-8 24 L32 -20" fill="none" stroke="{COCOA}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/><path d="M-30 2 L-8 24 L32 -20" fill="none" stroke="#fff" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
cross = f'<path d="M-24 -24 L24 24 M24 -24 L-24 24" fill="none" stroke="{COCOA}" stroke-width="26" stroke-linecap="round"/><path d="M-24 -24 L24 24 M24 -24 L-24 24" fill="none" stroke="#fff" stroke-width="13" stroke-linecap="round"/>'
for name, fill, lip, icon, what in [('gouMc', '#5BC85B', '#3E9A3E', tick, 'says the proposed result is right'),
                                    ('chaMc', '#FF5A5F', '#C8383D', cross, 'says the proposed result is wrong')]:
    w(G+f'{name}_up.svg', button(fill, lip, icon, False))
    w(G+f'{name}_down.svg', button(fill, lip, icon, True))
    j(G+f'{name}.json', {'actions': {'1': 'stop'}, 'layers': [{'name': 'button', 'sequence': [f'{name}_up.svg', f'{name}_down.svg']}]},
      note=f'the answer button that {what}: frame 1 up, frame 2 pressed; registration at its centre')

# ---------------- the sum row's signs and question mark, drawn like font_1's digits ----------------
w(G+'addition.svg', svg('-34 -34 68 68', f'<path d="M0 -22 L0 22 M-22 0 L22 0" stroke="{COCOA}" stroke-width="22" stroke-linecap="round"/><path d="M0 -22 L0 22 M-22 0 L22 0" stroke="#FFD23F" stroke-width="11" stroke-linecap="round"/>'))
w(G+'equal.svg', svg('-34 -34 68 68', f'<path d="M-22 -11 L22 -11 M-22 11 L22 11" stroke="{COCOA}" stroke-width="20" stroke-linecap="round"/><path d="M-22 -11 L22 -11 M-22 11 L22 11" stroke="#FFD23F" stroke-width="9" stroke-linecap="round"/>'))
w(G+'wen.svg', svg('-32 -40 64 80', text(0, 25, '?', 72, '#FFD23F')))
j(G+'additionMc.json', {'art': 'addition.svg'}, note='the plus sign of the sum row, at (520, 380), registration at its centre')
j(G+'equalMc.json', {'art': 'equal.svg'}, note='the equals sign of the sum row, at (760, 380), registration at its centre')
j(G+'wenMc.json', {'art': 'wen.svg'}, note='the question mark in the row\'s three number places (x 400, 640, 880) before the first press')

# ---------------- words ----------------
# Plain cocoa on the sky: orange faded into the light blue, and a light rim would too.
w(G+'ready.svg', svg('-6 -36 400 64', text(0, 16, 'Tap to start!', 46, COCOA, anchor='start', sw=2)))
j(G+'readyTxtMc.json', {'art': 'ready.svg'}, note='the ready prompt at (500, 117), registration at the left end of the text\'s middle; the view blinks it by its alpha')
w(G+'correct.svg', svg('-6 -34 300 60', text(0, 16, 'Correct:', 46, '#FFFFFF', anchor='start')))
j(G+'correctTxtMc.json', {'art': 'correct.svg'}, note='the label beside the score at (424, 238), registration at the left end of the text\'s middle; the score\'s digits stand centred at (835, 238)')
