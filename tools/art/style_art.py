#!/usr/bin/env python3
# The base style family (com.style): the pieces every screen and game builds on, drawn from the
# kit's shapes. The four pressable plates (green and orange 240 x 88, a small blue one 160 x 64, a
# round red one), the two panels, the star, the egg and the chick, the white and yolk digit strips
# and the black cover behind pop-ups.
from kit import j, svg, w
from kit import shapes
from kit.palette import BERRY, BERRY_LIP, LEAF, LEAF_LIP, SKY, SKY_LIP, SUN, WHITE, YOLK, YOLK_LIP

S = 'com.style/'


def art(name, vb, inner):
    """name.svg and the one-frame symbol name.json showing it."""
    w(S + name + '.svg', svg(vb, inner))
    j(S + name + '.json', {'art': name + '.svg'}, indent=None)


def sequence(name, frames, **labels):
    """A symbol stopped on frame 1 whose one layer steps through the given pictures."""
    doc = {'labels': labels} if labels else {}
    doc.update({'actions': {'1': 'stop'}, 'layers': [{'name': name.split('_')[0], 'sequence': frames}]})
    return doc


# The plates: (width, height, face, lip, shine). A button stands on one and shows "pressed" while held.
PLATES = {
    'plate_green': (240, 88, LEAF, LEAF_LIP, '#A8EBA8'),
    'plate_orange': (240, 88, YOLK, YOLK_LIP, '#FFD08A'),
    'plate_blue_small': (160, 64, SKY, SKY_LIP, '#A9DCFF'),
    'plate_red_round': (76, 76, BERRY, BERRY_LIP, '#FFA3A6'),
}
for name, (pw, ph, face, lip, shine) in PLATES.items():
    for state in ('up', 'pressed'):
        w(S + f'{name}_{state}.svg', svg(*shapes.plate(pw, ph, face, lip, shine, pressed=state == 'pressed')))
    j(S + name + '.json', sequence('plate', [f'{name}_up.svg', f'{name}_pressed.svg'], up=1, pressed=2), indent=None)

art('panel', *shapes.panel(640, 440))
art('panel_small', *shapes.panel(480, 300))
art('star', '-30 -30 60 60', '\n  ' + shapes.star())
art('egg', '-46 -58 92 116', '\n  ' + shapes.egg())
art('chick', '-60 -64 120 128', '\n  ' + shapes.chick())
art('cover', '0 0 1280 800', '\n  <rect width="1280" height="800" fill="#000"/>')

# Digit strips: frame n + 1 shows the digit n.
for strip, fill in (('digits', WHITE), ('digits_yolk', SUN)):
    for d in range(10):
        w(S + f'{strip}_{d}.svg', svg('-24 -32 48 64', '\n  ' + shapes.digit(d, fill)))
    j(S + strip + '.json', sequence('digit', [f'{strip}_{d}.svg' for d in range(10)]), indent=None)
