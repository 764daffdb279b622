"""The shared shapes, as SVG fragments in the kit's palette: a star, the egg, the chick, the pressable
plates and the panels the screens stand on, the digits. Sizes are parameters; where a shape is drawn
around the origin, the origin is its registration point."""
import math

from .palette import BLUSH, COCOA, CRUMB, FONT, HONEY, INK, LEAF_LIP, SHELL, SUN, WING, YOLK


def num(v):
    """A coordinate as the writers print it: rounded to 2 places, floats kept as floats."""
    return round(v, 2) if isinstance(v, float) else v


def star_points(outer, inner, points=5, cx=0, cy=0, start=-90, digits=2):
    """The corners of a star around (cx, cy), its first point at start degrees (straight up), as
    'x,y x,y ...' with the given number of decimals."""
    corners = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(start + k * 180 / points)
        corners.append(f'{cx + r * math.cos(a):.{digits}f},{cy + r * math.sin(a):.{digits}f}')
    return ' '.join(corners)


def star(outer=26, inner=12, fill=SUN, stroke=4):
    return (f'<polygon points="{star_points(outer, inner)}" fill="{fill}" stroke="{COCOA}" '
            f'stroke-width="{stroke}" stroke-linejoin="round"/>')


# The egg, 88 x 110, wider below its middle; registration at its middle.
EGG = 'M0 -54 C30 -54 44 -10 44 18 C44 42 24 56 0 56 C-24 56 -44 42 -44 18 C-44 -10 -30 -54 0 -54 Z'


def egg(speckle=CRUMB):
    return (f'<path d="{EGG}" fill="{SHELL}" stroke="{COCOA}" stroke-width="4"/>\n'
            f'  <circle cx="-14" cy="-8" r="6" fill="{speckle}"/><circle cx="16" cy="10" r="8" fill="{speckle}"/>'
            f'<circle cx="-6" cy="30" r="5" fill="{speckle}"/>\n'
            f'  <path d="M-22 -30 q6 -12 16 -16" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>')


def chick():
    """The chick seen from the front, 100 x 96 plus its feet; registration at its middle."""
    return (f'<path d="M-6 -44 q2 -16 10 -14 q-6 6 -2 14 z" fill="{HONEY}" stroke="{COCOA}" stroke-width="3"/>'
            f'\n  <ellipse cx="0" cy="6" rx="50" ry="48" fill="{SUN}" stroke="{COCOA}" stroke-width="4"/>'
            + ''.join(f'\n  <ellipse cx="{sx * 34}" cy="18" rx="14" ry="20" fill="{WING}" stroke="{COCOA}" stroke-width="3" '
                      f'transform="rotate({-sx * 20} {sx * 34} 18)"/>' for sx in (-1, 1))
            + f'\n  <circle cx="-16" cy="-8" r="7" fill="{INK}"/><circle cx="16" cy="-8" r="7" fill="{INK}"/>'
            f'\n  <circle cx="-14" cy="-10" r="2.5" fill="#fff"/><circle cx="18" cy="-10" r="2.5" fill="#fff"/>'
            f'\n  <circle cx="-28" cy="6" r="7" fill="{BLUSH}" opacity="0.7"/><circle cx="28" cy="6" r="7" fill="{BLUSH}" opacity="0.7"/>'
            f'\n  <path d="M-9 2 L9 2 L0 14 Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'
            f'\n  <path d="M-20 52 l-6 8 M-20 52 l0 9 M-20 52 l6 8 M20 52 l-6 8 M20 52 l0 9 M20 52 l6 8" stroke="{YOLK}" '
            f'stroke-width="4" stroke-linecap="round"/>')


def plate(width, height, face, lip, shine, pressed=False):
    """A pressable plate: its face on a darker lip, 8 px proud when up and 2 when pressed, a shine on
    top; rounded to a pill (a disc when square). Returns (viewBox, inner)."""
    x, top = -width / 2, -height / 2
    face_y = top + (6 if pressed else 0)
    shine_w = width - 0.6 * height
    vb = f'{num(x - 4)} {num(top - 4)} {width + 8} {height + 16}'
    inner = (f'\n  <rect x="{num(x)}" y="{num(top + 8)}" width="{width}" height="{height}" rx="{num(height / 2)}" '
             f'fill="{lip}" stroke="{COCOA}" stroke-width="4"/>'
             f'\n  <rect x="{num(x)}" y="{num(face_y)}" width="{width}" height="{height}" rx="{num(height / 2)}" '
             f'fill="{face}" stroke="{COCOA}" stroke-width="4"/>'
             f'\n  <rect x="{num(-shine_w / 2)}" y="{num(face_y + 7)}" width="{num(shine_w)}" height="{num(height * 0.28)}" '
             f'rx="{num(height * 0.14)}" fill="{shine}" opacity="0.7"/>')
    return vb, inner


def panel(width, height):
    """A cream panel with a honey rim, a dotted seam inside and a soft shadow. Returns (viewBox, inner)."""
    x, y = -width / 2, -height / 2
    vb = f'{num(x - 8)} {num(y - 8)} {width + 26} {height + 26}'
    inner = (f'\n  <rect x="{num(x + 10)}" y="{num(y + 12)}" width="{width}" height="{height}" rx="36" fill="#000" opacity="0.18"/>'
             f'\n  <rect x="{num(x)}" y="{num(y)}" width="{width}" height="{height}" rx="36" fill="{SHELL}" stroke="{HONEY}" stroke-width="10"/>'
             f'\n  <rect x="{num(x + 20)}" y="{num(y + 20)}" width="{width - 40}" height="{height - 40}" rx="22" fill="none" '
             f'stroke="{CRUMB}" stroke-width="4" stroke-linecap="round" stroke-dasharray="1 14"/>')
    return vb, inner


def digit(ch, fill, size=54, y=20, stroke=7):
    """One outlined digit, centred on x 0, its baseline at y."""
    return (f'<text x="0" y="{y}" text-anchor="middle" {FONT} font-size="{size}" fill="{fill}" stroke="{COCOA}" '
            f'stroke-width="{stroke}" stroke-linejoin="round" paint-order="stroke">{ch}</text>')


# The meadow's pieces, placed by their middle (a tuft by its left foot).
def cloud(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="0" cy="0" rx="70" ry="30" fill="#fff"/>'
            f'<ellipse cx="-40" cy="8" rx="44" ry="24" fill="#fff"/><ellipse cx="44" cy="10" rx="48" ry="22" fill="#fff"/>'
            f'<ellipse cx="6" cy="-18" rx="40" ry="26" fill="#fff"/></g>')


def flower(x, y, petal):
    petals = ''.join(f'<circle{at} r="7" fill="{petal}"/>' for at in ('', ' cx="-7"', ' cx="7"', ' cy="-7"', ' cy="7"'))
    return f'<g transform="translate({x} {y})">{petals}<circle r="5" fill="{SUN}"/></g>'


def tuft(x, y):
    return f'<path d="M{x} {y} q4 -18 8 0 q4 -14 8 0" fill="none" stroke="{LEAF_LIP}" stroke-width="4" stroke-linecap="round"/>'
