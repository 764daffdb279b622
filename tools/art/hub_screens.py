#!/usr/bin/env python3
"""Writes the art of the hub's first screens into assets/com.mc: the hearts widget, the start screen
with its daily-reward panel, and the game selection with its cards and pop-ups.

The symbols are small JSON timelines (format: assets/README.md) and SVG pictures in assets/com.mc/hub/.
Buttons and panels reuse the shared plates of com.style. Run from the repository root:

    python3 tools/art/hub_screens.py

The output is committed; run it again after changing a picture here.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "com.mc")
PIC = "hub"

SUN, YOLK, YOLK_LIP, HONEY, SHELL, CRUMB = "#FFD23F", "#FF9F1C", "#D9770B", "#FFB627", "#FFF6E0", "#FFD98A"
LEAF, LEAF_LIP, SKY, SKY_LIP, BERRY, BERRY_LIP = "#5BC85B", "#3E9A3E", "#4FB3FF", "#2C86D1", "#FF5A5F", "#C93A3F"
BLUSH, COCOA = "#FF8FA3", "#6B3E26"
FONT = "DejaVu Sans"

written = []


# ---------------------------------------------------------------- output

def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    written.append(rel)


def pic(name, viewbox, body):
    """An SVG picture; returns its path relative to the family folder."""
    rel = f"{PIC}/{name}.svg"
    write(rel, f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{viewbox}">\n{body}\n</svg>\n')
    return rel


def symbol(name, doc):
    write(f"{name}.json", json.dumps(doc, indent=1, ensure_ascii=False) + "\n")


def box(w, h):
    """A viewBox of w x h centred on the registration point."""
    return f"{-w / 2:g} {-h / 2:g} {w:g} {h:g}"


# ---------------------------------------------------------------- drawing pieces

def text(x, y, s, size, fill="#FFFFFF", stroke=COCOA, sw=None, anchor="middle", weight="bold", extra=""):
    sw = size * 0.16 if sw is None else sw
    stroke_attr = f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round" paint-order="stroke"' if stroke else ""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    # y is the middle of the capitals: the baseline lies 0.36 em below it
    return (f'<text x="{x:g}" y="{y + size * 0.36:g}" font-family="{FONT}" font-weight="{weight}" font-size="{size:g}" '
            f'text-anchor="{anchor}" fill="{fill}"{stroke_attr}{extra}>{s}</text>')


def star_path(cx, cy, r, inner=0.45):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def star(cx, cy, r, fill=SUN, stroke=COCOA, sw=3):
    return f'<path d="{star_path(cx, cy, r)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def heart_path(cx, cy, s):
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    return (f"M{p(0, 16)} C{p(-30, -2)} {p(-22, -22)} {p(-10, -20)} C{p(-4, -19)} {p(0, -13)} {p(0, -10)} "
            f"C{p(0, -13)} {p(4, -19)} {p(10, -20)} C{p(22, -22)} {p(30, -2)} {p(0, 16)} Z")


def heart(cx, cy, s, fill=BERRY, stroke=COCOA, sw=3, shine=True):
    out = f'<path d="{heart_path(cx, cy, s)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'
    if shine:
        out += f'<ellipse cx="{cx - 9 * s:.1f}" cy="{cy - 10 * s:.1f}" rx="{4 * s:.1f}" ry="{2.6 * s:.1f}" fill="#FFFFFF" opacity="0.7" transform="rotate(-35 {cx - 9 * s:.1f} {cy - 10 * s:.1f})"/>'
    return out


def clock(cx, cy, r):
    return (f'<circle cx="{cx - r * 0.7:.1f}" cy="{cy - r * 0.8:.1f}" r="{r * 0.32:.1f}" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/>'
            f'<circle cx="{cx + r * 0.7:.1f}" cy="{cy - r * 0.8:.1f}" r="{r * 0.32:.1f}" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{SHELL}" stroke="{COCOA}" stroke-width="4"/>'
            f'<path d="M{cx},{cy} L{cx},{cy - r * 0.6:.1f} M{cx},{cy} L{cx + r * 0.45:.1f},{cy + r * 0.15:.1f}" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="3" fill="{COCOA}"/>')


def chick(cx, cy, s=1.0, body=SUN, wing="#FFC21F", eyes="open", beak=True, feet=True, tuft=True):
    def t(x, y):
        return f"{cx + x * s:.1f}", f"{cy + y * s:.1f}"
    out = []
    if tuft:
        out.append(f'<path d="M{cx - 6 * s:.1f} {cy - 44 * s:.1f} q{2 * s:.1f} {-16 * s:.1f} {10 * s:.1f} {-14 * s:.1f} q{-6 * s:.1f} {6 * s:.1f} {-2 * s:.1f} {14 * s:.1f} z" fill="{HONEY}" stroke="{COCOA}" stroke-width="{3 * s:.1f}"/>')
    if feet:
        out.append(f'<path d="M{cx - 20 * s:.1f} {cy + 52 * s:.1f} l{-6 * s:.1f} {8 * s:.1f} M{cx - 20 * s:.1f} {cy + 52 * s:.1f} l0 {9 * s:.1f} M{cx - 20 * s:.1f} {cy + 52 * s:.1f} l{6 * s:.1f} {8 * s:.1f} '
                   f'M{cx + 20 * s:.1f} {cy + 52 * s:.1f} l{-6 * s:.1f} {8 * s:.1f} M{cx + 20 * s:.1f} {cy + 52 * s:.1f} l0 {9 * s:.1f} M{cx + 20 * s:.1f} {cy + 52 * s:.1f} l{6 * s:.1f} {8 * s:.1f}" '
                   f'stroke="{YOLK}" stroke-width="{4 * s:.1f}" stroke-linecap="round"/>')
    x, y = t(0, 6)
    out.append(f'<ellipse cx="{x}" cy="{y}" rx="{50 * s:.1f}" ry="{48 * s:.1f}" fill="{body}" stroke="{COCOA}" stroke-width="{4 * s:.1f}"/>')
    for side in (-1, 1):
        x, y = t(34 * side, 18)
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{14 * s:.1f}" ry="{20 * s:.1f}" fill="{wing}" stroke="{COCOA}" stroke-width="{3 * s:.1f}" transform="rotate({-20 * side} {x} {y})"/>')
    if eyes == "open":
        for side in (-1, 1):
            x, y = t(16 * side, -8)
            out.append(f'<circle cx="{x}" cy="{y}" r="{7 * s:.1f}" fill="#3B2314"/>')
            x, y = t(16 * side + 2, -10)
            out.append(f'<circle cx="{x}" cy="{y}" r="{2.5 * s:.1f}" fill="#FFFFFF"/>')
    elif eyes == "happy":
        for side in (-1, 1):
            x, y = t(16 * side - 7, -6)
            out.append(f'<path d="M{x} {y} q{7 * s:.1f} {-10 * s:.1f} {14 * s:.1f} 0" fill="none" stroke="#3B2314" stroke-width="{4 * s:.1f}" stroke-linecap="round"/>')
    elif eyes == "sad":
        for side in (-1, 1):
            x, y = t(16 * side, -6)
            out.append(f'<circle cx="{x}" cy="{y}" r="{6 * s:.1f}" fill="#3B2314"/>')
            x2, y2 = t(16 * side - 8 * side, -18)
            x3, y3 = t(16 * side + 8 * side, -14)
            out.append(f'<path d="M{x2} {y2} L{x3} {y3}" stroke="#3B2314" stroke-width="{3 * s:.1f}" stroke-linecap="round"/>')
        x, y = t(20, 4)
        out.append(f'<path d="M{x} {y} q{-4 * s:.1f} {8 * s:.1f} 0 {12 * s:.1f} q{4 * s:.1f} {-4 * s:.1f} 0 {-12 * s:.1f}" fill="{SKY}"/>')
    for side in (-1, 1):
        x, y = t(28 * side, 6)
        out.append(f'<circle cx="{x}" cy="{y}" r="{7 * s:.1f}" fill="{BLUSH}" opacity="0.7"/>')
    if beak:
        out.append(f'<path d="M{cx - 9 * s:.1f} {cy + 2 * s:.1f} L{cx + 9 * s:.1f} {cy + 2 * s:.1f} L{cx:.1f} {cy + 14 * s:.1f} Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="{3 * s:.1f}" stroke-linejoin="round"/>')
    return "".join(out)


def egg(cx, cy, rx, ry, fill=SHELL, stroke=COCOA, sw=4, spots=True):
    d = (f"M{cx},{cy - ry} C{cx + rx * 0.75:.1f},{cy - ry} {cx + rx:.1f},{cy - ry * 0.05:.1f} {cx + rx:.1f},{cy + ry * 0.3:.1f} "
         f"C{cx + rx:.1f},{cy + ry * 0.8:.1f} {cx + rx * 0.55:.1f},{cy + ry} {cx},{cy + ry} "
         f"C{cx - rx * 0.55:.1f},{cy + ry} {cx - rx:.1f},{cy + ry * 0.8:.1f} {cx - rx:.1f},{cy + ry * 0.3:.1f} "
         f"C{cx - rx:.1f},{cy - ry * 0.05:.1f} {cx - rx * 0.75:.1f},{cy - ry} {cx},{cy - ry} Z")
    out = f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'
    if spots:
        out += (f'<circle cx="{cx - rx * 0.35:.1f}" cy="{cy - ry * 0.2:.1f}" r="{rx * 0.14:.1f}" fill="{CRUMB}"/>'
                f'<circle cx="{cx + rx * 0.3:.1f}" cy="{cy + ry * 0.35:.1f}" r="{rx * 0.1:.1f}" fill="{CRUMB}"/>')
    return out


def cloud(cx, cy, s, fill="#FFFFFF", opacity=1):
    return (f'<g opacity="{opacity}" fill="{fill}"><circle cx="{cx - 34 * s:.1f}" cy="{cy + 6 * s:.1f}" r="{24 * s:.1f}"/>'
            f'<circle cx="{cx:.1f}" cy="{cy - 8 * s:.1f}" r="{32 * s:.1f}"/><circle cx="{cx + 36 * s:.1f}" cy="{cy + 4 * s:.1f}" r="{26 * s:.1f}"/>'
            f'<rect x="{cx - 58 * s:.1f}" y="{cy + 4 * s:.1f}" width="{118 * s:.1f}" height="{26 * s:.1f}" rx="{13 * s:.1f}"/></g>')


def lock(cx, cy, s=1.0, body=HONEY):
    return (f'<path d="M{cx - 20 * s:.1f} {cy - 6 * s:.1f} v{-16 * s:.1f} a{20 * s:.1f} {20 * s:.1f} 0 0 1 {40 * s:.1f} 0 v{16 * s:.1f}" fill="none" stroke="{COCOA}" stroke-width="{16 * s:.1f}" stroke-linecap="round"/>'
            f'<path d="M{cx - 20 * s:.1f} {cy - 6 * s:.1f} v{-16 * s:.1f} a{20 * s:.1f} {20 * s:.1f} 0 0 1 {40 * s:.1f} 0 v{16 * s:.1f}" fill="none" stroke="#C9CED6" stroke-width="{8 * s:.1f}" stroke-linecap="round"/>'
            f'<rect x="{cx - 32 * s:.1f}" y="{cy - 8 * s:.1f}" width="{64 * s:.1f}" height="{50 * s:.1f}" rx="{10 * s:.1f}" fill="{body}" stroke="{COCOA}" stroke-width="{4 * s:.1f}"/>'
            f'<circle cx="{cx:.1f}" cy="{cy + 12 * s:.1f}" r="{7 * s:.1f}" fill="{COCOA}"/>'
            f'<rect x="{cx - 3 * s:.1f}" y="{cy + 14 * s:.1f}" width="{6 * s:.1f}" height="{14 * s:.1f}" rx="{3 * s:.1f}" fill="{COCOA}"/>')


def sparkle(cx, cy, r, fill="#FFFFFF"):
    k = r * 0.22
    return (f'<path d="M{cx},{cy - r} Q{cx + k},{cy - k} {cx + r},{cy} Q{cx + k},{cy + k} {cx},{cy + r} '
            f'Q{cx - k},{cy + k} {cx - r},{cy} Q{cx - k},{cy - k} {cx},{cy - r} Z" fill="{fill}"/>')


def panel(w, h, fill=SHELL, border=HONEY, r=36):
    return (f'<rect x="{-w / 2 + 10:g}" y="{-h / 2 + 12:g}" width="{w}" height="{h}" rx="{r}" fill="#000" opacity="0.18"/>'
            f'<rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{border}" stroke-width="10"/>'
            f'<rect x="{-w / 2 + 20:g}" y="{-h / 2 + 20:g}" width="{w - 40}" height="{h - 40}" rx="{r - 14}" fill="none" stroke="{CRUMB}" stroke-width="4" stroke-linecap="round" stroke-dasharray="1 14"/>')


def ribbon(cx, cy, w, label, size=34, fill=YOLK, lip=YOLK_LIP):
    h = size * 1.7
    return (f'<path d="M{cx - w / 2 - 30:g} {cy - h / 2 + 10:g} h40 v{h:g} h-40 l16 {-h / 2:g} z" fill="{lip}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{cx + w / 2 + 30:g} {cy - h / 2 + 10:g} h-40 v{h:g} h40 l-16 {-h / 2:g} z" fill="{lip}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="{cx - w / 2:g}" y="{cy - h / 2:g}" width="{w}" height="{h:g}" rx="14" fill="{fill}" stroke="{COCOA}" stroke-width="4"/>'
            + text(cx, cy + 1, label, size))


# ---------------------------------------------------------------- buttons

def button(name, plate, label, size=30, scale=1.0, label_y=-4, icon=None):
    """A button clip: a com.style plate (made stopped on its up frame) with a label and an optional icon."""
    layers = [{"name": "plate", "keys": [{"symbol": f"com.style.{plate}", "scale": scale}]}]
    if label or icon:
        w = {"plate_orange": 240, "plate_green": 240, "plate_blue_small": 160, "plate_red_round": 76}[plate] * scale
        # With an icon on its left the label moves right, leaving room between the two.
        body = (icon or "") + (text(0 if not icon else 26 * scale, label_y * scale, label, size) if label else "")
        layers.append({"name": "label", "keys": [{"art": pic(f"{name}_label", box(w, 100 * scale), body)}]})
    symbol(name, {"note": "a button: plate and label", "actions": {"1": "stop"}, "layers": layers})
    return name


def close_button(name):
    cross = (f'<path d="M-13 -17 L13 9 M13 -17 L-13 9" stroke="{COCOA}" stroke-width="13" stroke-linecap="round"/>'
             f'<path d="M-13 -17 L13 9 M13 -17 L-13 9" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
    layers = [{"name": "plate", "keys": [{"symbol": "com.style.plate_red_round"}]},
              {"name": "cross", "keys": [{"art": pic(f"{name}_cross", box(80, 80), cross)}]}]
    symbol(name, {"note": "a round close button", "actions": {"1": "stop"}, "layers": layers})
    return name


# ---------------------------------------------------------------- hearts widget

def hearts_widget():
    sockets = "".join(heart(x, 57.65, 0.95, fill="#F3D9CF", stroke="#C9A38E", sw=3, shine=False)
                      for x in (58, 105, 155, 203, 250))
    back = (f'<rect x="10" y="12" width="410" height="96" rx="40" fill="#000" opacity="0.15"/>'
            f'<rect x="4" y="6" width="410" height="96" rx="40" fill="{SHELL}" stroke="{COCOA}" stroke-width="4"/>'
            f'<rect x="18" y="18" width="262" height="72" rx="30" fill="#FCE9DE"/>'
            + sockets +
            f'<path d="M286 24 v68" stroke="{CRUMB}" stroke-width="4" stroke-linecap="round"/>')
    symbol("heartBackMc", {"note": "the hearts widget's backplate, top-left at the widget's origin",
                           "art": pic("heartBackMc", "0 0 424 112", back)})

    heart_svg = pic("heart", box(48, 44), heart(0, 2, 1.0))
    shine = pic("heart_shine", box(40, 40), sparkle(0, 0, 18) + sparkle(12, 12, 6))
    # the flash draws the heart itself too, so its rest frame looks like the heart it lies on
    symbol("heartFlash", {
        "note": "flashAnim_mc: a sparkle crossing the heart, then a rest; the widget starts it on one heart at a time",
        "frames": 96,
        "layers": [{"name": "heart", "keys": [{"art": heart_svg}]}, {"name": "sparkle", "keys": [
            {"frame": 1},
            {"frame": 2, "art": shine, "x": -10, "y": -8, "scale": 0.2, "alpha": 0, "tween": True},
            {"frame": 14, "art": shine, "x": -6, "y": -8, "scale": 1.0, "alpha": 1, "tween": True},
            {"frame": 28, "art": shine, "x": 4, "y": -6, "scale": 0.3, "alpha": 0},
            {"frame": 29}]}]})
    minus = pic("heart_minus", box(60, 40), text(0, 0, "-1", 30, fill=BERRY, stroke="#FFFFFF", sw=6))
    symbol("heartSpend", {
        "note": "heartAnim_mc: the spent heart swells, floats up and fades; its last frame ends the spend",
        "frames": 42,
        "actions": {"42": "stop"},
        "layers": [
            {"name": "heart", "keys": [
                {"frame": 1, "art": heart_svg, "tween": True},
                {"frame": 10, "art": heart_svg, "scale": 1.4, "tween": True},
                {"frame": 42, "art": heart_svg, "y": -44, "scale": 0.5, "alpha": 0}]},
            {"name": "minus", "keys": [
                {"frame": 1},
                {"frame": 6, "art": minus, "y": -20, "alpha": 0, "tween": True},
                {"frame": 18, "art": minus, "y": -52, "alpha": 1, "tween": True},
                {"frame": 42, "art": minus, "y": -70, "alpha": 0}]}]})
    symbol("heartMc", {
        "note": "one heart: frame 1 resting (flashAnim_mc), frame 2 the spend animation (heartAnim_mc)",
        "frames": 2,
        "actions": {"1": "stop"},
        "layers": [
            {"name": "heart", "keys": [{"frame": 1, "art": heart_svg}, {"frame": 2}]},
            {"name": "flash", "keys": [{"frame": 1, "symbol": "heartFlash", "name": "flashAnim_mc"}, {"frame": 2}]},
            {"name": "spend", "keys": [{"frame": 2, "symbol": "heartSpend", "name": "heartAnim_mc"}]}]})
    symbol("maxMc", {"note": "the full mark at exactly five hearts",
                     "art": pic("maxMc", box(100, 48),
                                f'<rect x="-46" y="-20" width="92" height="40" rx="20" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
                                + text(0, 1, "FULL", 24))})
    symbol("font_add", {"note": "the plus sign before the hearts above five",
                        "art": pic("font_add", box(28, 28),
                                   f'<path d="M0 -10 V10 M-10 0 H10" stroke="{COCOA}" stroke-width="12" stroke-linecap="round"/>'
                                   f'<path d="M0 -10 V10 M-10 0 H10" stroke="{SUN}" stroke-width="5" stroke-linecap="round"/>')})
    symbol("font_mao", {"note": "the colon of the countdown to the next heart",
                        "art": pic("font_mao", "-12 -18 24 36",
                                   # the dots sit a little left of the registration point, in the gap the
                                   # widget leaves between the minutes and the seconds of its centred digits
                                   f'<ellipse cx="-4.5" cy="-8" rx="5" ry="7" fill="{COCOA}"/><ellipse cx="-4.5" cy="8" rx="5" ry="7" fill="{COCOA}"/>')})


# ---------------------------------------------------------------- start screen

LEVEL_LOOKS = ["egg", "shell", "plain", "flower", "cap", "glasses", "scarf", "bow", "medal", "crown"]


def level_chick(level):
    look = LEVEL_LOOKS[level]
    s = 2.3
    body = []
    shadow = '<ellipse cx="0" cy="150" rx="120" ry="18" fill="#000" opacity="0.15"/>'
    nest = (f'<path d="M-130 120 q130 70 260 0 l-12 34 q-118 44 -236 0 z" fill="#C98A4B" stroke="{COCOA}" stroke-width="5"/>'
            f'<path d="M-110 132 q110 40 220 0 M-96 146 q96 30 192 0" stroke="#A86D34" stroke-width="4" fill="none"/>')
    if look == "egg":
        body.append(egg(0, 20, 100, 130))
        body.append(f'<path d="M-70 10 l22 -18 l18 20 l22 -22 l20 18 l24 -20 l20 18" fill="none" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>')
        body.append('<circle cx="-26" cy="40" r="9" fill="#3B2314"/><circle cx="26" cy="40" r="9" fill="#3B2314"/>')
        return shadow + nest + "".join(body)
    if look == "shell":
        # the lower half of a shell: a zigzag rim over the chick's belly
        rim = f'<path d="M-108 40 l24 -26 l22 24 l22 -26 l20 26 l22 -26 l22 26 l20 -26 l24 28 C112 120 60 150 0 150 C-60 150 -112 120 -108 40 Z" fill="{SHELL}" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>'
        return shadow + nest + chick(0, -20, 2.0, feet=False) + rim
    body.append(chick(0, 10, s))
    if look == "flower":
        body.append(f'<g transform="translate(44 -92)">' + "".join(
            f'<circle cx="{14 * math.cos(a):.1f}" cy="{14 * math.sin(a):.1f}" r="11" fill="{BLUSH}" stroke="{COCOA}" stroke-width="3"/>'
            for a in [i * math.pi * 2 / 5 for i in range(5)]) + f'<circle r="9" fill="{SUN}" stroke="{COCOA}" stroke-width="3"/></g>')
    elif look == "cap":
        body.append(f'<path d="M-70 -78 q70 -70 140 0 z" fill="{SKY}" stroke="{COCOA}" stroke-width="5"/>'
                    f'<path d="M40 -80 h70 q8 10 -4 16 h-70 z" fill="{SKY_LIP}" stroke="{COCOA}" stroke-width="5"/>'
                    f'<circle cx="0" cy="-112" r="8" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/>')
    elif look == "glasses":
        body.append(f'<rect x="-66" y="-34" width="56" height="34" rx="12" fill="#2B2B3A" stroke="{COCOA}" stroke-width="4"/>'
                    f'<rect x="10" y="-34" width="56" height="34" rx="12" fill="#2B2B3A" stroke="{COCOA}" stroke-width="4"/>'
                    f'<path d="M-10 -22 h20" stroke="{COCOA}" stroke-width="5"/>'
                    f'<path d="M-56 -28 l14 0 M20 -28 l14 0" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    elif look == "scarf":
        body.append(f'<path d="M-92 44 q92 44 184 0 l-4 26 q-88 40 -176 0 z" fill="{BERRY}" stroke="{COCOA}" stroke-width="5"/>'
                    f'<path d="M40 60 l26 70 l-30 6 l-14 -66 z" fill="{BERRY_LIP}" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>')
    elif look == "bow":
        body.append(f'<path d="M0 -100 l-46 -26 v52 z M0 -100 l46 -26 v52 z" fill="{BERRY}" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>'
                    f'<circle cx="0" cy="-100" r="12" fill="{BERRY_LIP}" stroke="{COCOA}" stroke-width="4"/>'
                    f'<path d="M-54 60 q54 30 108 0 l0 0 l-54 40 z" fill="#FFFFFF" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
                    f'<path d="M-12 70 l12 12 l12 -12 l-12 -6 z" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/>')
    elif look == "medal":
        body.append(f'<path d="M-26 36 l18 50 h16 l18 -50" fill="{SKY}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
                    f'<circle cx="0" cy="100" r="26" fill="{SUN}" stroke="{COCOA}" stroke-width="5"/>'
                    + star(0, 100, 15, fill=HONEY))
    elif look == "crown":
        body.append(f'<path d="M-56 -92 l-8 -62 l34 30 l30 -46 l30 46 l34 -30 l-8 62 z" fill="{SUN}" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>'
                    f'<circle cx="0" cy="-116" r="9" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/>'
                    f'<circle cx="-38" cy="-108" r="7" fill="{SKY}" stroke="{COCOA}" stroke-width="3"/>'
                    f'<circle cx="38" cy="-108" r="7" fill="{LEAF}" stroke="{COCOA}" stroke-width="3"/>'
                    f'<path d="M-110 120 q110 -50 220 0" fill="none" stroke="{BERRY}" stroke-width="20" stroke-linecap="round" opacity="0.85"/>')
    return shadow + nest + "".join(body)


def start_screen():
    hills = (f'<path d="M0 560 Q220 470 470 540 T930 520 T1280 530 V800 H0 Z" fill="#8EDB6A"/>'
             f'<path d="M0 620 Q300 560 640 610 T1280 600 V800 H0 Z" fill="{LEAF}"/>')
    flowers = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{c}" stroke="{COCOA}" stroke-width="2"/>'
                      for x, y, c in [(610, 660, BLUSH), (660, 690, SUN), (1240, 640, BLUSH), (560, 760, SUN), (620, 740, "#FFFFFF")])
    back = (
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7CCBFF"/>'
        '<stop offset="1" stop-color="#D8F1FF"/></linearGradient></defs>'
        '<rect width="1280" height="800" fill="url(#sky)"/>'
        f'<circle cx="1170" cy="300" r="60" fill="{SUN}" opacity="0.9"/>'
        + cloud(560, 120, 1.0, opacity=0.9) + cloud(760, 330, 0.7, opacity=0.8) + cloud(1060, 170, 0.8, opacity=0.9)
        + hills + flowers +
        # title
        text(640, 62, "ZORVIK", 64, fill=SUN, sw=10) +
        text(640, 112, "chick party", 26, fill="#FFFFFF", sw=6) +
        # score board
        f'<rect x="740" y="190" width="380" height="190" rx="34" fill="{SHELL}" stroke="{COCOA}" stroke-width="5"/>'
        f'<rect x="750" y="200" width="360" height="50" rx="24" fill="{CRUMB}"/>'
        + text(930, 226, "TOTAL SCORE", 28, fill=COCOA, stroke=None) +
        # bottom bar of counters
        f'<rect x="672" y="702" width="580" height="84" rx="40" fill="#000" opacity="0.15"/>'
        f'<rect x="666" y="696" width="580" height="84" rx="40" fill="{SHELL}" stroke="{COCOA}" stroke-width="4"/>'
        + clock(715, 740, 22) + star(1030, 740, 26) +
        f'<path d="M1136 720 l-14 42" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>'
        # experience bar caption
        + text(118, 622, "EXP", 22, fill=SKY_LIP, stroke="#FFFFFF", sw=5)
    )
    back_pic = pic("startBack", "0 0 1280 800", back)

    chick_pics = [pic(f"levelChick_{l}", box(300, 360), level_chick(l)) for l in range(10)]
    symbol("levelChick", {"note": "the level chick, one look per level 0..9 (frame L + 1)",
                          "actions": {"1": "stop"}, "layers": [{"sequence": chick_pics}]})
    level_pics = [pic(f"levelNum_{l}", box(200, 60),
                      f'<rect x="-86" y="-26" width="172" height="52" rx="26" fill="{SKY}" stroke="{COCOA}" stroke-width="4"/>'
                      + text(0, 0, f"LEVEL {l}", 28)) for l in range(10)]
    symbol("levelNum", {"note": "the level number, frame L + 1", "actions": {"1": "stop"}, "layers": [{"sequence": level_pics}]})
    bonus_pics = [pic(f"levelBonus_{l}", box(320, 44),
                      text(0, 0, f"level bonus +{l * 10}%", 24, fill=LEAF_LIP if l else "#9A8A80", stroke=None)) for l in range(10)]
    symbol("levelBonus", {"note": "the level bonus of the total score, frame L + 1", "actions": {"1": "stop"},
                          "layers": [{"sequence": bonus_pics}]})
    track = pic("expTrack", "-6 -20 372 40",
                f'<rect x="-4" y="-16" width="368" height="32" rx="16" fill="#FFFFFF" stroke="{COCOA}" stroke-width="4"/>')
    fill = pic("expFill", "0 -12 360 24", f'<rect x="0" y="-11" width="360" height="22" rx="11" fill="{SUN}"/>'
               f'<rect x="6" y="-8" width="348" height="6" rx="3" fill="#FFFFFF" opacity="0.6"/>')
    symbol("expBar", {"note": "the experience bar: frame n shows n %, registration at its left end",
                      "frames": 100, "actions": {"1": "stop"},
                      "layers": [{"name": "track", "keys": [{"art": track}]},
                                 {"name": "fill", "keys": [{"art": fill, "scaleX": 0.01, "tween": True},
                                                           {"frame": 100, "art": fill, "scaleX": 1}]}]})

    trophy = (f'<path d="M-22 -26 h44 v16 a22 22 0 0 1 -44 0 z" fill="{SUN}" stroke="{COCOA}" stroke-width="4"/>'
              f'<path d="M-22 -20 h-12 a10 12 0 0 0 14 18 M22 -20 h12 a10 12 0 0 1 -14 18" fill="none" stroke="{COCOA}" stroke-width="4"/>'
              f'<rect x="-6" y="8" width="12" height="12" fill="{HONEY}" stroke="{COCOA}" stroke-width="3"/>'
              f'<rect x="-18" y="18" width="36" height="10" rx="3" fill="{HONEY}" stroke="{COCOA}" stroke-width="3"/>')
    gear = (f'<g fill="#FFFFFF" stroke="{COCOA}" stroke-width="4">'
            + "".join(f'<rect x="-6" y="-30" width="12" height="14" rx="3" transform="rotate({a})"/>' for a in range(0, 360, 45))
            + f'<circle r="20"/></g><circle r="8" fill="{SKY_LIP}" stroke="{COCOA}" stroke-width="3"/>')
    cart = (f'<path d="M-30 -20 h10 l8 30 h30 l8 -22 h-42" fill="none" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<circle cx="-8" cy="20" r="5" fill="{COCOA}"/><circle cx="16" cy="20" r="5" fill="{COCOA}"/>')
    round_icon_button("startBtnAch", trophy, "BADGES", SKY)
    round_icon_button("startBtnSet", gear, "SETTINGS", SKY)
    button("startBtnShop", "plate_blue_small", "SHOP", 26, 1.0, icon=f'<g transform="translate(-52 -4) scale(0.7)">{cart}</g>')
    plus = (f'<path d="M0 -14 V10 M-12 -2 H12" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')
    symbol("startBtnPlus", {"note": "a small round plus: more clocks and hearts in the shop", "actions": {"1": "stop"},
                            "layers": [{"name": "plate", "keys": [{"symbol": "com.style.plate_red_round", "scale": 0.62}]},
                                       {"name": "plus", "keys": [{"art": pic("startBtnPlus", box(50, 50), plus)}]}]})
    play_icon = f'<path d="M-80 -24 l34 20 l-34 20 z" fill="#FFFFFF" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
    button("startBtnPlay", "plate_orange", "PLAY", 52, 1.45, label_y=-5, icon=play_icon)
    marker_layer = {"name": "score marker", "keys": [{"name": "mc_aggregateScore", "x": 930, "y": 300}]}

    symbol("startBgMc", {
        "note": "the start screen; the code adds the total score at mc_aggregateScore, clocks, stars, hearts and the badge",
        "layers": [
            {"name": "back", "keys": [{"art": back_pic}]},
            {"name": "chick", "keys": [{"symbol": "levelChick", "name": "mc_chick", "x": 400, "y": 380}]},
            {"name": "level", "keys": [{"symbol": "levelNum", "name": "mc_level", "x": 400, "y": 580}]},
            {"name": "bar", "keys": [{"symbol": "expBar", "name": "mc_bar", "x": 160, "y": 622}]},
            {"name": "bonus", "keys": [{"symbol": "levelBonus", "name": "mc_addition", "x": 930, "y": 352}]},
            marker_layer,
            {"name": "ach", "keys": [{"symbol": "startBtnAch", "name": "btn_ach", "x": 150, "y": 290}]},
            {"name": "set", "keys": [{"symbol": "startBtnSet", "name": "btn_set", "x": 150, "y": 450}]},
            {"name": "shop", "keys": [{"symbol": "startBtnShop", "name": "btn_shop", "x": 1160, "y": 70}]},
            {"name": "shop plus", "keys": [{"symbol": "startBtnPlus", "name": "btn_shop_1", "x": 895, "y": 738}]},
            {"name": "start", "keys": [{"symbol": "startBtnPlay", "name": "mc_start", "x": 930, "y": 520}]}]})

    # A white disc in a berry ring: the cocoa count reads on it (on a berry disc it did not).
    badge = (f'<circle r="38" fill="#FFFFFF" stroke="{BERRY}" stroke-width="10"/>'
             f'<circle r="44" fill="none" stroke="{COCOA}" stroke-width="4"/>')
    symbol("circle", {"note": "the badge disc of achievements not yet seen; the count sits on its centre",
                      "art": pic("circle", box(96, 96), badge)})


def round_icon_button(name, icon, label, color):
    plate = (f'<circle cx="0" cy="6" r="54" fill="{SKY_LIP}" stroke="{COCOA}" stroke-width="4"/>'
             f'<circle cx="0" cy="0" r="54" fill="{color}" stroke="{COCOA}" stroke-width="4"/>'
             f'<ellipse cx="0" cy="-30" rx="30" ry="12" fill="#FFFFFF" opacity="0.35"/>'
             f'<g transform="translate(0 -6) scale(1.3)">{icon}</g>'
             + text(0, 74, label, 20, fill="#FFFFFF", sw=5))
    symbol(name, {"note": "a round icon button with its caption", "actions": {"1": "stop"},
                  "layers": [{"keys": [{"art": pic(name, "-64 -64 128 156", plate)}]}]})


# ---------------------------------------------------------------- daily reward

REWARDS = [(1, 10), (0, 10), (1, 20), (0, 20), (1, 25), (1, 30), (0, 30)]  # (kind 0 clocks / 1 hearts, amount)


def reward_tiles():
    tiles = []
    for i, (kind, amount) in enumerate(REWARDS):
        n = i + 1
        icon = heart(0, 0, 1.5) if kind == 1 else clock(0, 4, 26)
        frames = []
        for state in ("earlier", "today", "later"):
            if state == "today":
                bg, border, head, glow = SUN, COCOA, YOLK, f'<rect x="-66" y="-104" width="132" height="208" rx="26" fill="{SUN}" opacity="0.45"/>'
            elif state == "earlier":
                bg, border, head, glow = "#EDE4D6", "#A6907E", "#C9B9A8", ""
            else:
                bg, border, head, glow = SHELL, COCOA, SKY, ""
            body = (glow +
                    f'<rect x="-56" y="-92" width="112" height="184" rx="20" fill="{bg}" stroke="{border}" stroke-width="4"/>'
                    f'<rect x="-56" y="-92" width="112" height="40" rx="18" fill="{head}" stroke="{border}" stroke-width="4"/>'
                    + text(0, -71, f"DAY {n}", 22, fill="#FFFFFF", stroke=border, sw=4) +
                    f'<g transform="translate(0 4)" opacity="{0.45 if state == "earlier" else 1}">{icon}</g>'
                    + text(0, 66, f"x{amount}", 28, fill=COCOA if state != "earlier" else "#A6907E", stroke=None))
            if state == "earlier":
                body += (f'<circle cx="0" cy="4" r="30" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
                         f'<path d="M-14 4 l10 11 l18 -22" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
            if state == "today":
                body += text(0, 112, "TODAY!", 20, fill=YOLK, stroke="#FFFFFF", sw=5)
            frames.append(pic(f"rewardTile_{n}_{state}", box(140, 250), body))
        symbol(f"rewardTile_{n}", {"note": "a day of the reward cycle: 1 earlier, 2 today, 3 later", "actions": {"1": "stop"},
                                   "layers": [{"sequence": frames}]})
        tiles.append(f"rewardTile_{n}")
    return tiles


def login_reward():
    tiles = reward_tiles()
    back = (panel(1000, 560) + ribbon(0, -262, 420, "DAILY REWARD", 38)
            + text(0, -180, "Come back every day for a new present!", 24, fill=COCOA, stroke=None)
            + chick(-420, -212, 0.7, eyes="happy"))
    layers = [{"name": "panel", "keys": [{"art": pic("loginRewardMc", "-520 -320 1040 640", back)}]}]
    for i, t in enumerate(tiles):
        layers.append({"name": f"tile {i + 1}", "keys": [{"symbol": t, "name": f"reward_{i + 1}", "x": -396 + 132 * i, "y": -18}]})
    button("rewardBtnClaim", "plate_green", "CLAIM", 40)
    layers.append({"name": "claim", "keys": [{"symbol": "rewardBtnClaim", "name": "btn_reward", "x": 0, "y": 196}]})
    symbol("loginRewardMc", {"note": "the daily-reward panel, centred; reward_1..7 tiles and the claim button", "layers": layers})


# ---------------------------------------------------------------- game selection

# Card order of the game list: (icon, title, stars needed)
CARDS = [("choseGame_1", "Pop the Chicks", 0), ("choseGame_2", "Nest Hopper", 3), ("choseGame_14", "Flappy Fluff", 6),
         ("choseGame_15", "Egg Sums", 10), ("choseGame_13", "Hammer Toss", 14), ("choseGame_3", "Flip Flop Chicks", 18),
         ("choseGame_11", "Skate Chick", 22), ("choseGame_7", "Tree Hop Snack", 27), ("choseGame_12", "Brick Tower", 32),
         ("choseGame_10", "Bubble Jet", 37), ("choseGame_4", "Cloud Climb", 42), ("choseGame_5", "Count the Eggs", 48),
         ("choseGame_6", "Egg Conveyor", 54), ("choseGame_8", "Tray Catch", 60), ("choseGame_9", "Chick Duel", 70),
         ("choseGame_wish", "Coming Soon", None)]

CARD_W, CARD_H = 420, 470


def scene(icon):
    """What each game looks like at a glance, inside the card's picture window (about 380 x 330 around 0, -40)."""
    g = icon.split("_")[1]
    if g == "1":  # pop the chicks: a board of chicks, some in shells, one popping
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#BDEBFF"/>'
        for r, y in enumerate((-130, -10)):
            for c, x in enumerate((-120, 0, 120)):
                if (r, c) == (0, 1):
                    out += "".join(f'<path d="M0 -130 L{70 * math.cos(a):.0f} {-130 + 70 * math.sin(a):.0f}" stroke="{SUN}" stroke-width="8" stroke-linecap="round"/>'
                                   for a in [k * math.pi / 4 for k in range(8)])
                    out += text(0, -130, "POP!", 34, fill=BERRY, stroke="#FFFFFF", sw=7)
                    continue
                out += chick(x, y, 0.75)
                if (r + c) % 2 == 1:
                    out += f'<path d="M{x - 44} {y + 14} l14 -12 l14 12 l16 -14 l16 14 l14 -12 l14 14 C{x + 44} {y + 60} {x - 44} {y + 60} {x - 44} {y + 14} Z" fill="{SHELL}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
        return out
    if g == "2":  # nest hopper: water, nests, a hop arc
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#BDEBFF"/><rect x="-190" y="20" width="380" height="105" fill="{SKY}"/>'
        out += "".join(f'<path d="M{x} 40 q12 -8 24 0 t24 0" stroke="#FFFFFF" stroke-width="4" fill="none" opacity="0.7"/>' for x in (-170, -40, 90))
        for x in (-120, 20, 150):
            out += f'<ellipse cx="{x}" cy="30" rx="52" ry="20" fill="#C98A4B" stroke="{COCOA}" stroke-width="4"/>'
        out += f'<path d="M-120 -40 Q-50 -190 20 -60" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round"/>'
        return out + chick(-40, -90, 0.8)
    if g == "3":  # flip flop: chicks in two colours, a turn arrow
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#FFE8F0"/>'
        cols = [SUN, BLUSH, SUN, BLUSH, BLUSH, SUN]
        for i, (x, y) in enumerate([(-120, -130), (0, -130), (120, -130), (-120, 10), (0, 10), (120, 10)]):
            out += chick(x, y, 0.7, body=cols[i], wing="#FFC21F" if cols[i] == SUN else "#F57A92")
        return out + f'<path d="M-40 -60 a40 40 0 1 1 10 40" fill="none" stroke="{SKY_LIP}" stroke-width="8" stroke-linecap="round"/><path d="M-46 -36 l18 -4 l-4 18 z" fill="{SKY_LIP}"/>'
    if g == "4":  # cloud climb: a lattice of clouds, the chick on one
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#9FD8FF"/>'
        for x, y in [(-100, 80), (100, 80), (0, -10), (-200, -10), (200, -10), (-100, -100), (100, -100), (0, -190)]:
            out += cloud(x, y, 0.7)
        return out + chick(0, -62, 0.7) + f'<path d="M40 -60 l40 -40 m-12 0 h12 v12" stroke="{COCOA}" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    if g == "5":  # numbers in order: turning circles with numbers around a chick
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#E6F7D9"/>' + chick(0, -30, 0.8)
        for n, (x, y) in enumerate([(-120, -140), (110, -130), (-130, 40), (120, 50), (0, 90)], start=1):
            out += f'<circle cx="{x}" cy="{y}" r="36" fill="{SKY}" stroke="{COCOA}" stroke-width="4"/>' + text(x, y + 1, str(n), 34)
        return out
    if g == "6":  # egg conveyor: a belt of coloured eggs and the colour buttons
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#FFF0D0"/>'
        out += f'<rect x="-190" y="-90" width="380" height="26" fill="#8D8D99" stroke="{COCOA}" stroke-width="4"/>'
        for i, c in enumerate([BERRY, SKY, LEAF, SUN]):
            out += egg(-135 + 90 * i, -135, 30, 38, fill=c, spots=False)
        out += f'<rect x="-60" y="-40" width="120" height="60" rx="8" fill="#C98A4B" stroke="{COCOA}" stroke-width="4"/>'
        for i, c in enumerate([BERRY, SKY, LEAF, SUN, "#B57BE8"]):
            out += f'<circle cx="{-140 + 70 * i}" cy="80" r="26" fill="{c}" stroke="{COCOA}" stroke-width="4"/>'
        return out
    if g == "7":  # tree hop: trees in a grid, the chick and insects
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#D9F5C8"/>'
        for y in (-130, 0):
            for x in (-135, -45, 45, 135):
                out += f'<rect x="{x - 6}" y="{y + 20}" width="12" height="34" fill="#A86D34"/><circle cx="{x}" cy="{y}" r="38" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
        out += chick(-45, -140, 0.55)
        for x, y in [(45, -10), (135, -140)]:
            out += f'<ellipse cx="{x}" cy="{y}" rx="16" ry="11" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/><path d="M{x + 10} {y - 10} l8 -10 M{x - 10} {y - 10} l-8 -10" stroke="{COCOA}" stroke-width="3"/>'
        return out + f'<path d="M-60 -190 Q0 -230 40 -60" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="4 12" stroke-linecap="round"/>'
    if g == "8":  # tray catch: balls flying to a tray
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#FFE9C7"/>'
        out += f'<path d="M-190 -160 Q-40 -230 60 40" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="4 12"/>'
        for x, y, c in [(-110, -180, BERRY), (-10, -150, SKY), (45, -40, LEAF)]:
            out += f'<circle cx="{x}" cy="{y}" r="22" fill="{c}" stroke="{COCOA}" stroke-width="4"/>'
        out += f'<rect x="-20" y="60" width="150" height="20" rx="8" fill="{HONEY}" stroke="{COCOA}" stroke-width="4"/>' + chick(55, 90, 0.45, feet=False)
        return out + f'<rect x="150" y="-60" width="40" height="150" fill="#8D8D99" stroke="{COCOA}" stroke-width="4"/>'
    if g == "9":  # the duel: two chicks in a ring
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#FFE1D6"/>'
        out += f'<ellipse cx="0" cy="-20" rx="180" ry="110" fill="#F4C27A" stroke="{COCOA}" stroke-width="5"/><path d="M0 -130 v220" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="10 10"/>'
        out += chick(-80, -40, 0.8) + chick(80, -40, 0.8, body="#FFB3C6", wing="#F57A92")
        return out + text(0, -170, "VS", 40, fill=BERRY, stroke="#FFFFFF", sw=8) + text(0, 100, "2 PLAYERS", 26, fill=COCOA, stroke="#FFFFFF", sw=5)
    if g == "10":  # bubble jet: chick with jets, bubbles above
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#A8E2FF"/>'
        for x, y, r in [(-120, -150, 26), (40, -170, 20), (130, -100, 30), (-60, -80, 18)]:
            out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.6" stroke="{SKY_LIP}" stroke-width="3"/>'
        out += f'<path d="M-40 60 l-14 50 l28 0 z M40 60 l-14 50 l28 0 z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3"/>'
        out += f'<rect x="-62" y="-10" width="22" height="70" rx="10" fill="#8D8D99" stroke="{COCOA}" stroke-width="3"/><rect x="40" y="-10" width="22" height="70" rx="10" fill="#8D8D99" stroke="{COCOA}" stroke-width="3"/>'
        return out + chick(0, 10, 0.75)
    if g == "11":  # skate chick: three lanes, cones, a chick on a board
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#BDEBFF"/><rect x="-190" y="-120" width="380" height="245" fill="#8D8D99"/>'
        out += "".join(f'<path d="M-190 {y} H190" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="30 20"/>' for y in (-40, 40))
        for x, y in [(60, -100), (140, 0)]:
            out += f'<path d="M{x} {y + 30} l-20 0 l20 -50 l20 50 z" fill="{YOLK}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
        return out + f'<rect x="-150" y="60" width="110" height="14" rx="7" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/><circle cx="-130" cy="80" r="7" fill="{COCOA}"/><circle cx="-60" cy="80" r="7" fill="{COCOA}"/>' + chick(-95, 12, 0.5, feet=False)
    if g == "12":  # brick tower: stacked bricks, a hook with a row above
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#CDEBFF"/><rect x="-190" y="100" width="380" height="25" fill="{LEAF}"/>'
        for row, n in enumerate((6, 5, 4, 3)):
            for i in range(n):
                x = -n * 24 + i * 48
                out += f'<rect x="{x}" y="{100 - (row + 1) * 34}" width="46" height="32" rx="4" fill="{BERRY if (row + i) % 2 else YOLK}" stroke="{COCOA}" stroke-width="3"/>'
        out += f'<path d="M60 -205 V-150" stroke="{COCOA}" stroke-width="4"/><path d="M50 -150 h20 v10 q0 10 -10 10" fill="none" stroke="{COCOA}" stroke-width="4"/>'
        return out + "".join(f'<rect x="{-10 + 48 * i}" y="-128" width="46" height="32" rx="4" fill="{SKY}" stroke="{COCOA}" stroke-width="3"/>' for i in range(3))
    if g == "13":  # hammer toss: a hammer over eggs on a belt
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#FFF0D0"/><rect x="-190" y="50" width="380" height="26" fill="#8D8D99" stroke="{COCOA}" stroke-width="4"/>'
        out += egg(-110, 10, 30, 38) + egg(0, 10, 30, 38) + egg(110, 10, 30, 38, fill=CRUMB)
        out += f'<g transform="rotate(-30 0 -120)"><rect x="-8" y="-150" width="16" height="110" rx="6" fill="#C98A4B" stroke="{COCOA}" stroke-width="4"/><rect x="-46" y="-180" width="92" height="44" rx="10" fill="#8D8D99" stroke="{COCOA}" stroke-width="4"/></g>'
        return out + f'<path d="M-20 -40 l16 16 M20 -40 l-10 18 M0 -48 v20" stroke="{BERRY}" stroke-width="5" stroke-linecap="round"/>'
    if g == "14":  # flappy fluff: pillars with a gap, a flapping chick
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#A8E2FF"/>'
        for x in (-40, 140):
            out += f'<rect x="{x}" y="-205" width="70" height="120" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/><rect x="{x}" y="30" width="70" height="95" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
        out += cloud(-120, 80, 0.6)
        return out + chick(-110, -40, 0.7) + f'<path d="M-150 -70 q-30 -30 -20 -60" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    if g == "15":  # egg sums: a sum, a proposed result and the two answer buttons
        out = f'<rect x="-190" y="-205" width="380" height="330" fill="#E6F7D9"/>'
        out += f'<rect x="-160" y="-170" width="320" height="110" rx="20" fill="#FFFFFF" stroke="{COCOA}" stroke-width="4"/>' + text(0, -114, "3 + 4 = 7", 50, fill=COCOA, stroke=None)
        out += f'<circle cx="-80" cy="30" r="46" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/><path d="M-104 30 l16 18 l30 -36" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
        return out + f'<circle cx="80" cy="30" r="46" fill="{BERRY}" stroke="{COCOA}" stroke-width="4"/><path d="M60 10 l40 40 M100 10 l-40 40" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>'
    # coming soon: a big mystery egg
    out = f'<rect x="-190" y="-205" width="380" height="330" fill="#EFE6FF"/>'
    out += "".join(sparkle(x, y, r, fill=SUN) for x, y, r in [(-130, -150, 18), (140, -120, 14), (-140, 60, 12), (130, 70, 20)])
    return out + egg(0, -40, 100, 126, fill="#FFFFFF") + text(0, -40, "?", 120, fill="#B57BE8", sw=12)


def card_frame(inner, title, footer):
    """A card: the outline, the picture window and the footer band."""
    return (f'<rect x="-196" y="-219" width="400" height="456" rx="34" fill="#000" opacity="0.2"/>'
            f'<rect x="-204" y="-229" width="408" height="458" rx="34" fill="{SHELL}" stroke="{COCOA}" stroke-width="6"/>'
            f'<clipPath id="win"><rect x="-186" y="-211" width="372" height="328" rx="22"/></clipPath>'
            f'<g clip-path="url(#win)">{inner}</g>'
            f'<rect x="-186" y="-211" width="372" height="328" rx="22" fill="none" stroke="{COCOA}" stroke-width="4"/>'
            + footer)


# Cards with nothing to earn show a line instead of star slots: the duel is played for the win, and
# the coming-soon card has no game yet.
STARLESS = {"choseGame_9": "2 PLAYERS", "choseGame_wish": "COMING SOON"}


def card_face(icon, title, locked=False, locked_need=None):
    inner = scene(icon)
    if locked:
        plate = f'<rect x="-150" y="136" width="300" height="72" rx="30" fill="#E6DDD3" stroke="#A6907E" stroke-width="4"/>'
        if locked_need is None:  # the coming-soon card: nothing to earn, so no star either
            footer = plate + text(0, 172, "coming soon!", 28, fill=COCOA, stroke=None)
        else:
            footer = (plate + star(-88, 172, 22, fill=SUN)
                      + text(20, 172, f"{locked_need} to open", 28, fill=COCOA, stroke=None))
        veil = (f'<filter id="grey"><feColorMatrix type="saturate" values="0.2"/></filter>'
                f'<g filter="url(#grey)" opacity="0.75">{inner}</g>'
                f'<rect x="-190" y="-205" width="380" height="330" fill="#FFFFFF" opacity="0.35"/>')
        return card_frame(veil, title, footer)
    if icon in STARLESS:
        return card_frame(inner, title, text(0, 172, STARLESS[icon], 36, fill=YOLK, stroke=COCOA, sw=6))
    slots = "".join(star(-120 + 60 * k, 172, 24, fill="#E6DDD3", stroke="#A6907E", sw=3) for k in range(5))
    return card_frame(inner, title, slots)


def cards():
    star_pic = pic("cardStar", box(60, 60), star(0, 0, 25) + sparkle(-8, -8, 6))
    symbol("cardStar", {"note": "one earned star of a card", "art": star_pic})
    glow = pic("cardGlow", box(520, 560),
               '<defs><radialGradient id="g"><stop offset="0.55" stop-color="#FFE27A" stop-opacity="0.9"/>'
               '<stop offset="1" stop-color="#FFE27A" stop-opacity="0"/></radialGradient></defs>'
               '<rect x="-250" y="-270" width="500" height="540" rx="90" fill="url(#g)"/>')
    symbol("cardGlow", {"note": "mc_glow: the soft glow behind an open card", "art": glow})
    lock_pic = pic("cardLock", box(110, 120), lock(0, 6, 1.3))
    symbol("cardLock", {
        "note": "mc_lock: the lock on a locked card; frame 1 at rest, played once it shakes",
        "frames": 30, "actions": {"1": "stop"},
        "layers": [{"keys": [{"frame": 1, "art": lock_pic, "tween": True},
                             {"frame": 5, "art": lock_pic, "rotation": -16, "tween": True},
                             {"frame": 11, "art": lock_pic, "rotation": 14, "tween": True},
                             {"frame": 17, "art": lock_pic, "rotation": -10, "tween": True},
                             {"frame": 23, "art": lock_pic, "rotation": 6, "tween": True},
                             {"frame": 30, "art": lock_pic}]}]})
    burst = pic("cardBurst", box(300, 300), "".join(sparkle(110 * math.cos(a), 110 * math.sin(a), 22, fill=SUN)
                                                  for a in [k * math.pi / 4 for k in range(8)]))
    for icon, title, need in CARDS:
        face_open = pic(f"{icon}_open", box(CARD_W, CARD_H), card_face(icon, title))
        face_locked = pic(f"{icon}_locked", box(CARD_W, CARD_H), card_face(icon, title, True, need))
        stars = [{"name": f"star {k}", "keys": [{"symbol": "cardStar", "name": f"star{k}", "x": -180 + 60 * k, "y": 172}]}
                 for k in range(1, 6)] if need is not None else []
        symbol(f"{icon}_box", {"note": "mc_box: the open card's face with its five stars (star1..star5)",
                               "layers": [{"name": "face", "keys": [{"art": face_open}]}] + stars})
        symbol(f"{icon}_opening", {
            "note": "mc_box3: the card opens; sound at frame 15, the card turns open at the last frame",
            "frames": 48,
            "layers": [
                {"name": "open face", "keys": [{"frame": 1}, {"frame": 14, "art": face_open, "alpha": 0, "scale": 0.92, "tween": True},
                                               {"frame": 30, "art": face_open, "alpha": 1, "scale": 1.05, "tween": True},
                                               {"frame": 48, "art": face_open, "scale": 1}]},
                {"name": "locked face", "keys": [{"frame": 1, "art": face_locked, "tween": True},
                                                 {"frame": 8, "art": face_locked, "scale": 1.03, "tween": True},
                                                 {"frame": 26, "art": face_locked, "alpha": 0}, {"frame": 27}]},
                {"name": "lock", "keys": [{"frame": 1, "art": lock_pic, "tween": True},
                                          {"frame": 6, "art": lock_pic, "rotation": -18, "tween": True},
                                          {"frame": 12, "art": lock_pic, "rotation": 18, "tween": True},
                                          {"frame": 15, "art": lock_pic, "y": -20, "scale": 1.3, "tween": True},
                                          {"frame": 32, "art": lock_pic, "y": -200, "scale": 0.6, "rotation": 60, "alpha": 0},
                                          {"frame": 33}]},
                {"name": "burst", "keys": [{"frame": 1}, {"frame": 15, "art": burst, "scale": 0.3, "tween": True},
                                           {"frame": 40, "art": burst, "scale": 1.6, "alpha": 0}, {"frame": 41}]}]})
        layers = [
            {"name": "glow", "keys": [{"frame": 1, "symbol": "cardGlow", "name": "mc_glow"}, {"frame": 2}]},
            {"name": "box", "keys": [{"frame": 1, "symbol": f"{icon}_box", "name": "mc_box"}, {"frame": 2}]},
            {"name": "locked", "keys": [{"frame": 1}, {"frame": 2, "art": face_locked}, {"frame": 3}]},
            {"name": "lock", "keys": [{"frame": 1}, {"frame": 2, "symbol": "cardLock", "name": "mc_lock", "x": 0, "y": -60}, {"frame": 3}]},
            {"name": "opening", "keys": [{"frame": 1}, {"frame": 3, "symbol": f"{icon}_opening", "name": "mc_box3"}]}]
        if need is None:  # the coming-soon card shows no lock: nothing opens it
            layers[3] = {"name": "lock", "keys": [{"frame": 1}]}
        symbol(icon, {"note": f"the card of {title}: 1 open, 2 locked, 3 opening", "frames": 3, "actions": {"1": "stop"},
                      "layers": layers})


def selection_screen():
    names = [t for _, t, _ in CARDS]
    back = (
        '<defs><linearGradient id="sky2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE7A8"/>'
        '<stop offset="1" stop-color="#FFF6E0"/></linearGradient></defs>'
        '<rect width="1280" height="800" fill="url(#sky2)"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.5"/>' for x, y, r in
                  [(120, 300, 60), (1180, 260, 80), (220, 560, 40), (1080, 620, 50), (640, 780, 120)])
        + f'<path d="M0 690 Q320 640 640 680 T1280 670 V800 H0 Z" fill="{CRUMB}" opacity="0.7"/>'
        # the counters' plates
        + f'<rect x="666" y="26" width="246" height="84" rx="40" fill="{SHELL}" stroke="{COCOA}" stroke-width="4"/>'
        + f'<rect x="966" y="26" width="292" height="84" rx="40" fill="{SHELL}" stroke="{COCOA}" stroke-width="4"/>'
        + star(1024, 68, 26) + f'<path d="M1136 48 l-14 42" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>'
    )
    title_pics = [pic(f"gameName_{i + 1}", box(620, 80), ribbon(0, 0, 440, n.upper(), 34)) for i, n in enumerate(names)]
    symbol("gameNameArt", {"note": "the name of the game on each page, frame p + 1", "actions": {"1": "stop"},
                           "layers": [{"sequence": title_pics}]})
    button("choseBtnBack", "plate_blue_small", "BACK", 30, 1.0,
           icon=f'<path d="M-62 -4 l22 -18 v36 z" fill="#FFFFFF" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>')
    cart = (f'<g transform="translate(-56 -4) scale(0.7)"><path d="M-30 -20 h10 l8 30 h30 l8 -22 h-42" fill="none" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<circle cx="-8" cy="20" r="5" fill="{COCOA}"/><circle cx="16" cy="20" r="5" fill="{COCOA}"/></g>')
    button("choseBtnShop", "plate_orange", "SHOP", 32, 0.72, icon=cart)
    symbol("choseClockIcon", {"note": "btn_shop_2: the clock icon beside the clock counter (no action)",
                              "art": pic("choseClockIcon", box(70, 70), clock(0, 4, 24))})
    symbol("choseBackMc", {
        "note": "the selection screen; the code adds the move layer, hearts and star counters inside it",
        "layers": [
            {"name": "back", "keys": [{"art": pic("choseBack", "0 0 1280 800", back)}]},
            {"name": "name", "keys": [{"symbol": "gameNameArt", "name": "txt_game_name", "x": 640, "y": 180}]},
            {"name": "clock", "keys": [{"symbol": "choseClockIcon", "name": "btn_shop_2", "x": 716, "y": 68}]},
            {"name": "back button", "keys": [{"symbol": "choseBtnBack", "name": "btn_back", "x": 110, "y": 738}]},
            {"name": "shop", "keys": [{"symbol": "choseBtnShop", "name": "btn_shop_1", "x": 1170, "y": 738}]}]})

    dot = [pic("pageDot_plain", box(32, 32), f'<circle r="9" fill="#FFFFFF" stroke="{COCOA}" stroke-width="3"/>'),
           pic("pageDot_current", box(32, 32), f'<circle r="13" fill="{YOLK}" stroke="{COCOA}" stroke-width="4"/>')]
    symbol("pageCircleMc", {"note": "a page dot: 1 plain, 2 current", "actions": {"1": "stop"}, "layers": [{"sequence": dot}]})

    hand = (f'<path d="M0 0 l-34 -10 q-12 -2 -10 10 l40 16 q10 30 40 30 h30 q16 0 16 -16 v-40 q0 -12 -12 -12 q-6 -14 -20 -8 q-8 -12 -22 -4 v-40 q0 -14 -14 -14 q-14 0 -14 14 z" '
            f'fill="#FFFFFF" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>')
    bubble = (f'<rect x="-170" y="-40" width="340" height="80" rx="26" fill="#FFFFFF" stroke="{COCOA}" stroke-width="5"/>'
              f'<path d="M20 36 l24 34 l10 -36 z" fill="#FFFFFF" stroke="{COCOA}" stroke-width="5" stroke-linejoin="round"/>'
              f'<path d="M18 33 h40" stroke="#FFFFFF" stroke-width="8"/>'
              + text(0, -15, "A new game is open!", 22, fill=COCOA, stroke=None)
              + text(0, 16, "Swipe to find it", 22, fill=YOLK_LIP, stroke=None))
    hand_pic = pic("hintHand", "-54 -78 148 130", hand)
    arrow = pic("hintArrow", box(160, 60), f'<path d="M70 0 H-50 M-50 0 l26 -22 M-50 0 l26 22" stroke="{YOLK}" stroke-width="12" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    symbol("layerPlayer", {
        "note": "the new-player hint: a hand that swipes to the left, over the next card",
        "frames": 80,
        "layers": [
            {"name": "bubble", "keys": [{"art": pic("hintBubble", box(360, 130), bubble), "x": 440, "y": -230}]},
            {"name": "arrow", "keys": [{"art": arrow, "x": 480, "y": -40}]},
            {"name": "hand", "keys": [{"frame": 1, "art": hand_pic, "x": 560, "y": 40, "alpha": 0, "tween": True},
                                      {"frame": 12, "art": hand_pic, "x": 560, "y": 40, "tween": True},
                                      {"frame": 50, "art": hand_pic, "x": 400, "y": 40, "tween": True},
                                      {"frame": 62, "art": hand_pic, "x": 390, "y": 40, "alpha": 0}, {"frame": 63}]}]})


def popups():
    # the choice of unlock offers
    close_button("popClose")
    button("unlockBtnThis", "plate_green", "THIS GAME", 30)
    button("unlockBtnAll", "plate_orange", "ALL GAMES", 30)
    # The title lies inside the panel: a ribbon on its top edge would stack on the card-name ribbon.
    choice = (panel(680, 460) + text(0, -168, "LOCKED", 44) + lock(-200, -80, 1.2)
              + text(40, -110, "This game is still locked.", 28, fill=COCOA, stroke=None, anchor="middle")
              + text(40, -64, "Open it right now?", 28, fill=COCOA, stroke=None))
    symbol("choseUnlockPopUp2", {
        "note": "the unlock offers: btn_1 this game, btn_2 all games (the lone one is moved to x -8), btn_no",
        "layers": [
            {"name": "panel", "keys": [{"art": pic("choseUnlockPopUp2", "-360 -280 720 560", choice)}]},
            {"name": "this", "keys": [{"symbol": "unlockBtnThis", "name": "btn_1", "x": -150, "y": 90}]},
            {"name": "all", "keys": [{"symbol": "unlockBtnAll", "name": "btn_2", "x": 150, "y": 90}]},
            {"name": "close", "keys": [{"symbol": "popClose", "name": "btn_no", "x": 300, "y": -190}]}]})

    # no hearts left
    button("heartsBtnShop", "plate_green", "TO SHOP", 32)
    button("heartsBtnLater", "plate_blue_small", "LATER", 28)
    sad = (panel(680, 460) + ribbon(0, -226, 380, "OUT OF HEARTS", 34) + chick(-200, -40, 1.1, eyes="sad")
           + heart(-270, -120, 1.0, fill="#F3D9CF", stroke="#C9A38E", shine=False)
           + text(70, -110, "Every game costs a heart.", 26, fill=COCOA, stroke=None)
           + text(70, -70, "A new one grows every", 26, fill=COCOA, stroke=None)
           + text(70, -34, "five minutes. Get more", 26, fill=COCOA, stroke=None)
           + text(70, 2, "in the shop?", 26, fill=COCOA, stroke=None))
    symbol("notEnoughCountMc", {
        "note": "no hearts left: btn_yes to the shop, btn_no and btn_close close it",
        "layers": [
            {"name": "panel", "keys": [{"art": pic("notEnoughCountMc", "-360 -280 720 560", sad)}]},
            {"name": "yes", "keys": [{"symbol": "heartsBtnShop", "name": "btn_yes", "x": 130, "y": 130}]},
            {"name": "no", "keys": [{"symbol": "heartsBtnLater", "name": "btn_no", "x": -160, "y": 130}]},
            {"name": "close", "keys": [{"symbol": "popClose", "name": "btn_close", "x": 300, "y": -190}]}]})


    # the exit confirmation on the start screen: the question and the two answers are the game's own
    # texts, laid over the panel and the plates by the code (they may be in any language)
    button("exitBtnYes", "plate_green", None)
    button("exitBtnNo", "plate_blue_small", None, scale=1.25)
    leaving = (panel(640, 400) + chick(-210, -10, 1.0, eyes="sad")
               + f'<rect x="-120" y="-130" width="350" height="150" rx="28" fill="#FFFFFF" stroke="{CRUMB}" stroke-width="5"/>')
    symbol("exitPopUp", {
        "note": "the exit confirmation: mc_title and mc_text mark the boxes of its question (centres), btn_yes and btn_no its answers",
        "layers": [
            {"name": "panel", "keys": [{"art": pic("exitPopUp", "-340 -230 680 470", leaving)}]},
            {"name": "title", "keys": [{"name": "mc_title", "x": 55, "y": -92}]},
            {"name": "text", "keys": [{"name": "mc_text", "x": 55, "y": -28}]},
            {"name": "yes", "keys": [{"symbol": "exitBtnYes", "name": "btn_yes", "x": 140, "y": 110}]},
            {"name": "no", "keys": [{"symbol": "exitBtnNo", "name": "btn_no", "x": -150, "y": 114}]}]})


def main():
    hearts_widget()
    start_screen()
    login_reward()
    cards()
    selection_screen()
    popups()
    print(f"wrote {len(written)} files under {os.path.relpath(ROOT)}")


if __name__ == "__main__":
    sys.exit(main())
