#!/usr/bin/env python3
"""Writes game_5's art (com.game_5: the garden board, the chick in its nest, the numbered circles in
their five looks, the tick and cross marks) and its sounds (com.g5). The drawing pieces (chick,
cloud, egg, text) are the hub's, so the game looks like its card. Run from the repository root:

    python3 tools/art/game_5_art.py

The output is committed; run it again after changing a picture here.
"""
import math
import os
import sys

from hub_screens import chick, cloud, egg
from kit import ASSETS, j, svg, w
from kit.palette import (BERRY, BERRY_LIP, BLUSH, COCOA, CRUMB, HONEY, LEAF, LEAF_LIP, SHELL, SKY, SKY_LIP, SUN,
                         YOLK)

G = "com.game_5"
written = []


def write(rel, text):
    w(rel, text)
    written.append(rel)


def pic(name, viewbox, body):
    write(f"{G}/{name}.svg", svg(viewbox, f"\n{body}"))
    return f"{name}.svg"


def symbol(name, doc, note):
    j(f"{G}/{name}.json", doc, note=note)
    written.append(f"{G}/{name}.json")


# ---------------------------------------------------------------- the board

def back():
    # A spring garden seen from above the hedge: pale sky, soft hills, a lawn that keeps quiet so the
    # circles stand out; a straw patch in the middle where the chick's nest sits.
    clouds = "".join(cloud(x, y, s, opacity=0.95) for x, y, s in [(420, 70, 1.0), (700, 40, 0.7), (1000, 120, 0.9), (240, 150, 0.6)])
    flowers = ""
    for x, y, c in [(60, 330, BLUSH), (240, 660, "#FFFFFF"), (40, 700, BERRY), (420, 740, BLUSH), (690, 760, "#FFFFFF"),
                    (1000, 720, BLUSH), (1230, 650, "#FFFFFF"), (1240, 300, BERRY), (980, 430, "#FFFFFF"), (230, 420, "#FFFFFF"),
                    (640, 200, BLUSH), (1180, 760, BERRY)]:
        petals = "".join(f'<circle cx="{x + 7 * math.cos(a):.1f}" cy="{y + 7 * math.sin(a):.1f}" r="6" fill="{c}"/>'
                         for a in [k * 2 * math.pi / 5 for k in range(5)])
        flowers += petals + f'<circle cx="{x}" cy="{y}" r="4.5" fill="{SUN}"/>'
    tufts = "".join(f'<path d="M{x} {y} q4 -16 8 0 q4 -12 8 0" fill="none" stroke="{LEAF_LIP}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
                    for x, y in [(200, 300), (1000, 280), (80, 480), (1200, 470), (330, 640), (900, 640), (560, 720), (1080, 600), (700, 560), (420, 440)])
    eggs = (egg(1220, 200, 16, 20, fill="#FFFFFF") + egg(1244, 212, 13, 16, fill="#E6F2FF") +
            egg(40, 580, 14, 18, fill="#FFE8F0"))
    straw = "".join(f'<path d="M{640 + 200 * math.cos(a):.0f} {470 + 70 * math.sin(a):.0f} l{18 * math.cos(a + 1.2):.0f} {8 * math.sin(a + 1.2):.0f}" stroke="#E2B65E" stroke-width="4" stroke-linecap="round"/>'
                    for a in [k * 2 * math.pi / 22 for k in range(22)])
    body = f'''
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#A8DCFF"/><stop offset="1" stop-color="#E4F5FF"/></linearGradient>
    <linearGradient id="lawn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D8F2C4"/><stop offset="1" stop-color="#BFE6A6"/></linearGradient>
  </defs>
  <rect width="1280" height="800" fill="url(#sky)"/>
  {clouds}
  <path d="M0 250 C180 200 360 230 520 215 C700 198 900 235 1080 210 C1160 200 1230 214 1280 220 L1280 800 L0 800 Z" fill="#C7EBB0"/>
  <path d="M0 290 C240 250 480 280 700 262 C920 246 1100 276 1280 260 L1280 800 L0 800 Z" fill="url(#lawn)"/>
  <ellipse cx="640" cy="470" rx="210" ry="74" fill="#F4DC9A" opacity="0.8"/>
  {straw}
  {tufts}{flowers}{eggs}'''
    symbol("backMc", {"art": pic("back", "0 0 1280 800", body)},
           "game_5's board: a spring garden, 1280 x 800, registration top-left; a straw patch under the chick at (640, 470)")


# ---------------------------------------------------------------- the chick in its nest

NEST_BACK = f'<ellipse cx="0" cy="58" rx="104" ry="34" fill="#B7793C" stroke="{COCOA}" stroke-width="4"/>'


def nest_front():
    twigs = "".join(f'<path d="M{-96 + 24 * i} {62 + 10 * ((i % 3) - 1)} q12 -10 26 {4 - 6 * (i % 2)}" fill="none" stroke="#8E5A2B" stroke-width="4" stroke-linecap="round"/>'
                    for i in range(8))
    return (f'<path d="M-108 56 C-104 104 -50 120 0 120 C50 120 104 104 108 56 C70 78 -70 78 -108 56 Z" fill="#C98A4B" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
            + twigs + egg(-72, 96, 16, 20, fill="#FFFFFF", sw=3) + egg(80, 98, 14, 18, fill="#E6F2FF", sw=3))


def chick_frame(name, eyes="open", look=0, wing=0.0):
    # The chick sits in its nest (drawn apart, so that the chick bobs in it): its feet are hidden.
    s = 1.5
    body = chick(0, -6, s, eyes=eyes, feet=False)
    if eyes == "open" and look:
        # Pupils glance to one side: shift the hub chick's pupils by redrawing them over the eyes.
        for side in (-1, 1):
            cx, cy = 16 * side * s, -6 - 8 * s
            body += (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{7.6 * s:.1f}" fill="#FFFFFF"/>'
                     f'<circle cx="{cx + 4 * look:.1f}" cy="{cy:.1f}" r="{6.2 * s:.1f}" fill="#3B2314"/>'
                     f'<circle cx="{cx + 4 * look + 2:.1f}" cy="{cy - 3:.1f}" r="{2.3 * s:.1f}" fill="#FFFFFF"/>')
    if wing:
        # A little wave of the right wing.
        body += (f'<ellipse cx="{58}" cy="{10}" rx="{14 * s:.1f}" ry="{20 * s:.1f}" fill="#FFC21F" stroke="{COCOA}" stroke-width="{3 * s:.1f}" '
                 f'transform="rotate({-60 * wing - 20} 50 30)"/>')
    return pic(name, "-120 -120 240 250", body)


def chick_mc():
    rest = chick_frame("chick_rest")
    blink = chick_frame("chick_blink", eyes="happy")
    left = chick_frame("chick_left", look=-1)
    right = chick_frame("chick_right", look=1)
    wave = chick_frame("chick_wave", eyes="happy", wing=1.0)
    # 96 frames, 1.6 s: sits and bobs, glances left and right, blinks, waves once.
    seq = ([rest] * 14 + [blink] * 4 + [rest] * 10 + [left] * 14 + [rest] * 6 + [right] * 14 + [rest] * 8
           + [wave] * 6 + [blink] * 4 + [wave] * 6 + [rest] * 10)
    # A gentle bob, twice a loop, on the same frames (one timeline, so pausing the clip pauses it all).
    frames = [{"art": art, "y": round(-6 * math.sin(2 * math.pi * i / (len(seq) / 2)) ** 2, 2)} for i, art in enumerate(seq)]
    nest_back = pic("nest_back", "-120 -120 240 250", NEST_BACK)
    nest_top = pic("nest_front", "-120 -120 240 250", nest_front())
    symbol("chickMc", {"frames": len(seq), "layers": [{"name": "nest", "keys": [{"art": nest_back}]},
                                                      {"name": "chick", "sequence": frames},
                                                      {"name": "rim", "keys": [{"art": nest_top}]}]},
           "the chick in its nest in the middle of the board, at (640, 400), registration at its centre; a loop "
           "(bobs, glances, blinks, waves); the view stops and plays it with the round's pauses")


# ---------------------------------------------------------------- circles

# (fill, lip, inner plate, rim decoration); the lip colour draws the plate's ring
# The plates are pale tints of each look, so the cocoa digits (font_2) read at a glance on every one
# of them, in a game that is about reading numbers quickly.
LOOKS = [(SKY, SKY_LIP, "#E6F4FF", "dots"), (LEAF, LEAF_LIP, "#EAF8E4", "petals"), (BERRY, BERRY_LIP, "#FFEAEA", "stars"),
         ("#B57BE8", "#8A55C2", "#F3EAFC", "stripes"), ("#2EC4B6", "#1E968B", "#E2F8F5", "waves")]
R = 58  # the circle's radius: 116 px across, so neighbours 130 px apart never touch


def rim(kind, color):
    out = ""
    if kind == "dots":
        out = "".join(f'<circle cx="{50 * math.cos(a):.1f}" cy="{50 * math.sin(a):.1f}" r="3.6" fill="{color}"/>'
                      for a in [k * 2 * math.pi / 12 for k in range(12)])
    elif kind == "petals":
        out = "".join(f'<ellipse cx="{50 * math.cos(a):.1f}" cy="{50 * math.sin(a):.1f}" rx="7" ry="4" fill="{color}" '
                      f'transform="rotate({math.degrees(a):.0f} {50 * math.cos(a):.1f} {50 * math.sin(a):.1f})"/>'
                      for a in [k * 2 * math.pi / 10 for k in range(10)])
    elif kind == "stars":
        for k in range(6):
            a = k * 2 * math.pi / 6
            cx, cy = 50 * math.cos(a), 50 * math.sin(a)
            pts = " ".join(f"{cx + (6 if i % 2 == 0 else 2.6) * math.cos(i * math.pi / 5 - math.pi / 2):.1f},"
                           f"{cy + (6 if i % 2 == 0 else 2.6) * math.sin(i * math.pi / 5 - math.pi / 2):.1f}" for i in range(10))
            out += f'<polygon points="{pts}" fill="{color}"/>'
    elif kind == "stripes":
        out = "".join(f'<path d="M{46 * math.cos(a):.1f} {46 * math.sin(a):.1f} L{54 * math.cos(a):.1f} {54 * math.sin(a):.1f}" '
                      f'stroke="{color}" stroke-width="5" stroke-linecap="round"/>' for a in [k * 2 * math.pi / 16 for k in range(16)])
    elif kind == "waves":
        d = " ".join(f'{"M" if k == 0 else "L"}{(50 + 3.5 * math.sin(8 * a)) * math.cos(a):.1f} {(50 + 3.5 * math.sin(8 * a)) * math.sin(a):.1f}'
                     for k, a in enumerate([k * 2 * math.pi / 96 for k in range(97)]))
        out = f'<path d="{d}" fill="none" stroke="{color}" stroke-width="3.5"/>'
    return out


def circles():
    frames = []
    for n, (fill, lip, plate, kind) in enumerate(LOOKS, start=1):
        # No drop lip under the disc: it would turn round with the circle.
        body = (f'<circle cx="0" cy="0" r="{R}" fill="{fill}" stroke="{COCOA}" stroke-width="4"/>'
                + rim(kind, "#FFFFFF") +
                f'<circle cx="0" cy="0" r="42" fill="{lip}" stroke="{COCOA}" stroke-width="3"/>'
                f'<circle cx="0" cy="0" r="37" fill="{plate}"/>'
                # A shine on one side, so the turning shows.
                f'<path d="M-44 -20 A48 48 0 0 1 -16 -46" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.75"/>'
                f'<circle cx="30" cy="-30" r="4" fill="#FFFFFF" opacity="0.8"/>')
        frames.append(pic(f"circle_{n}", "-64 -64 128 128", body))
    symbol("circleMc", {"actions": {"1": "stop"}, "layers": [{"name": "circle", "sequence": frames}]},
           "a numbered circle, registration at its centre, 116 px across; frames 1 to 5 are its five looks (made stopped); "
           "the view adds the number (font_2 digits) at its centre and turns it")


# ---------------------------------------------------------------- marks

def marks():
    tick = pic("tick", "-60 -60 120 120",
               f'<circle r="46" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
               f'<path d="M-22 2 L-6 18 L24 -16" fill="none" stroke="{COCOA}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
               f'<path d="M-22 2 L-6 18 L24 -16" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    sparkle = pic("sparkle", "-12 -12 24 24",
                  f'<path d="M0 -11 L3 -3 L11 0 L3 3 L0 11 L-3 3 L-11 0 L-3 -3 Z" fill="{SUN}" stroke="{COCOA}" stroke-width="2" stroke-linejoin="round"/>')
    layers = [{"name": "tick", "keys": [
        {"frame": 1, "art": tick, "scale": 0.3, "tween": True},
        {"frame": 6, "art": tick, "scale": 1.15, "tween": True},
        {"frame": 10, "art": tick, "scale": 1, "tween": True},
        {"frame": 20, "art": tick, "scale": 1, "y": -10, "tween": True},
        {"frame": 28, "art": tick, "scale": 0.9, "y": -30, "alpha": 0}]}]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        layers.append({"name": f"sparkle{i}", "keys": [
            {"frame": 1, "art": sparkle, "x": 20 * math.cos(a), "y": 20 * math.sin(a), "scale": 0.5, "tween": True},
            {"frame": 18, "art": sparkle, "x": round(78 * math.cos(a), 1), "y": round(78 * math.sin(a), 1), "rotation": 90, "alpha": 0},
            {"frame": 19}]})
    symbol("gouMc", {"frames": 28, "actions": {"28": ["stop", "remove"]}, "layers": layers},
           "tick mark of a right press at the circle's place: pops, sparkles, floats and fades; plays once and takes itself off at its last frame")

    cross_art = pic("cross", "-60 -60 120 120",
                    f'<circle r="46" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/>'
                    f'<path d="M-18 -18 L18 18 M18 -18 L-18 18" stroke="{COCOA}" stroke-width="16" stroke-linecap="round"/>'
                    f'<path d="M-18 -18 L18 18 M18 -18 L-18 18" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')
    shake = [{"frame": 1, "art": cross_art, "scale": 0.4, "tween": True},
             {"frame": 5, "art": cross_art, "scale": 1.15, "tween": True}]
    for k, r in enumerate([-14, 12, -9, 6, -3, 0]):
        shake.append({"frame": 7 + 2 * k, "art": cross_art, "scale": 1, "rotation": r, "tween": True})
    shake += [{"frame": 22, "art": cross_art, "scale": 1, "tween": True},
              {"frame": 28, "art": cross_art, "scale": 0.8, "y": 16, "alpha": 0}]
    symbol("chaMc", {"frames": 28, "actions": {"28": ["stop", "remove"]}, "layers": [{"name": "cross", "keys": shake}]},
           "cross mark of a wrong press (game_5) or a refused hop (game_7): pops, shakes no, sinks and fades; "
           "plays once and takes itself off at its last frame")


# ---------------------------------------------------------------- sounds

def sounds():
    write("com.g5/sound_correct.sound", '''
# a right number: a bright two-note chime going up
tempo 150
voice bell wave=sine attack=0.002 decay=0.18 sustain=0.15 release=0.12 gain=0.55
voice glint wave=triangle attack=0.002 decay=0.06 sustain=0 release=0.05 gain=0.2
play bell: E6/0.25 B6/0.6
play glint: r/0.25 E7/0.3
''')
    write("com.g5/sound_wrong.sound", '''
# a wrong number: a soft low "uh-oh", two notes sliding down over a dull knock
tempo 150
voice buzz wave=square duty=0.35 attack=0.004 decay=0.1 sustain=0.5 release=0.08 gain=0.22
voice knock wave=triangle attack=0.002 decay=0.09 sustain=0 release=0.04 gain=0.45
play buzz: A3>G3/0.3 E3>C3/0.5
play knock: D3>A2/0.25
''')


def main():
    back()
    chick_mc()
    circles()
    marks()
    sounds()
    print(f"wrote {len(written)} files under {os.path.relpath(ASSETS)}")


if __name__ == "__main__":
    sys.exit(main())
