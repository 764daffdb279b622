#!/usr/bin/env python3
"""Writes the art of the end screen, the in-round overlays, the achievements screen, the shop,
the settings, about and intro screens into assets/ (SVG pictures and symbol files).

The output is committed; run this again after changing it:  python3 tools/art/hub_screens2.py
Palette and style follow assets/README.md (com.style)."""

import json
import math
import os
import re
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")

SUN, YOLK, YOLK_LIP, HONEY, SHELL, CRUMB = "#FFD23F", "#FF9F1C", "#D9770B", "#FFB627", "#FFF6E0", "#FFD98A"
LEAF, LEAF_LIP, SKY, SKY_LIP, BERRY, BERRY_LIP = "#5BC85B", "#3E9A3E", "#4FB3FF", "#2C86D1", "#FF5A5F", "#C93A3F"
BLUSH, COCOA = "#FF8FA3", "#6B3E26"
FONT = 'font-family="DejaVu Sans" font-weight="bold"'

# Game list in card order: code, title (content/gameList.xml).
GAMES = [
    (10001, "Pop the Chicks"), (10002, "Nest Hopper"), (10014, "Flappy Fluff"), (10015, "Egg Sums"),
    (10013, "Hammer Toss"), (10003, "Flip Flop Chicks"), (10011, "Skate Chick"), (10007, "Tree Hop Snack"),
    (10012, "Brick Tower"), (10010, "Bubble Jet"), (10004, "Cloud Climb"), (10005, "Count the Eggs"),
    (10006, "Egg Conveyor"), (10008, "Tray Catch"), (10009, "Chick Duel"),
]
TITLE = {code: name for code, name in GAMES}
GAME_HUE = {10001: "#FF8FA3", 10002: "#4FB3FF", 10014: "#9AD0FF", 10015: "#FFB627", 10013: "#C98B5A",
            10003: "#B58BFF", 10011: "#7FD67F", 10007: "#5BC85B", 10012: "#FF7A5A", 10010: "#6FD3E8",
            10004: "#A9C8FF", 10005: "#FFD23F", 10006: "#F2A65A", 10008: "#8FB8A0", 10009: "#FF5A5F"}
BADGE_WORD = {10001: "POP", 10002: "NEST", 10014: "FLAP", 10015: "SUMS", 10013: "HAMMER", 10003: "FLIP",
              10011: "SKATE", 10007: "TREE", 10012: "BRICK", 10010: "JET", 10004: "CLOUD", 10005: "COUNT",
              10006: "BELT", 10008: "TRAY"}
TIERS = [("Bronze", "#D08A4A", "#8A5326"), ("Silver", "#C9D3DE", "#7D8896"),
         ("Gold", "#FFD23F", "#C99A0B"), ("Crystal", "#A8F0FF", "#3FA9C9")]


def achievement_list():
    tree = ET.parse(os.path.join(ROOT, "content", "achList.xml"))
    return [int(a.get("code")) for a in tree.getroot().iter("ach")]


def achievement_targets():
    """code -> short goal text, read from the achievement tests in DealAch.cpp."""
    src = open(os.path.join(ROOT, "src", "game", "model", "DealAch.cpp")).read()
    targets = {}
    for game, body in re.findall(r"\{(\d+), \{(\{[^}]*\}(?:, \{[^}]*\})*)\}\}", src):
        for k, (op, value) in enumerate(re.findall(r"\{([EGL]), (\d+)\}", body)):
            targets[int(game) * 10000 + k + 1] = ("under " if op == "L" else "") + value
    return targets


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text(x, y, s, size, fill=COCOA, anchor="middle", stroke=None, sw=0, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" paint-order="stroke"' if stroke else ""
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" {FONT} font-size="{size}" fill="{fill}"{st}{extra}>'
            f'{esc(s)}</text>')


def title_text(x, y, s, size=56, fill="#FFFFFF"):
    return text(x, y, s, size, fill, stroke=COCOA, sw=max(6, size // 7))


def write(family, name, content):
    path = os.path.join(ASSETS, family, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(content)


def svg(family, name, viewbox, body):
    write(family, name, f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{viewbox}">\n{body}\n</svg>\n')
    return name


def symbol(family, name, data):
    write(family, name + ".json", json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def star(cx, cy, r, fill=SUN, sw=4):
    return (f'<polygon points="{star_points(cx, cy, r, r * 0.46)}" fill="{fill}" stroke="{COCOA}" '
            f'stroke-width="{sw}" stroke-linejoin="round"/>')


def heart(cx, cy, s, fill=BERRY):
    return (f'<path transform="translate({cx} {cy}) scale({s})" d="M0 14 C-22 -2 -20 -20 -8 -20 C-3 -20 0 -16 0 -12 '
            f'C0 -16 3 -20 8 -20 C20 -20 22 -2 0 14 Z" fill="{fill}" stroke="{COCOA}" stroke-width="{3 / s:.2f}" '
            f'stroke-linejoin="round"/>')


def clock(cx, cy, r):
    """The game's one clock: the alarm clock with two berry bells of the selection screen."""
    return (f'<circle cx="{cx - r * 0.7:.1f}" cy="{cy - r * 0.8:.1f}" r="{r * 0.32:.1f}" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/>'
            f'<circle cx="{cx + r * 0.7:.1f}" cy="{cy - r * 0.8:.1f}" r="{r * 0.32:.1f}" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{SHELL}" stroke="{COCOA}" stroke-width="4"/>'
            f'<path d="M{cx},{cy} L{cx},{cy - r * 0.6:.1f} M{cx},{cy} L{cx + r * 0.45:.1f},{cy + r * 0.15:.1f}" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="3" fill="{COCOA}"/>')


def chick(cx, cy, s=1.0, body=SUN, extra=""):
    """A chick like com.style.chick, drawn inline so a picture can hold several."""
    return (f'<g transform="translate({cx} {cy}) scale({s})">'
            f'<path d="M-6 -44 q2 -16 10 -14 q-6 6 -2 14 z" fill="{HONEY}" stroke="{COCOA}" stroke-width="3"/>'
            f'<ellipse cx="0" cy="6" rx="50" ry="48" fill="{body}" stroke="{COCOA}" stroke-width="4"/>'
            f'<ellipse cx="-34" cy="18" rx="14" ry="20" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" '
            f'transform="rotate(20 -34 18)"/>'
            f'<ellipse cx="34" cy="18" rx="14" ry="20" fill="#FFC21F" stroke="{COCOA}" stroke-width="3" '
            f'transform="rotate(-20 34 18)"/>'
            f'<circle cx="-16" cy="-8" r="7" fill="#3B2314"/><circle cx="16" cy="-8" r="7" fill="#3B2314"/>'
            f'<circle cx="-14" cy="-10" r="2.5" fill="#fff"/><circle cx="18" cy="-10" r="2.5" fill="#fff"/>'
            f'<circle cx="-28" cy="6" r="7" fill="{BLUSH}" opacity="0.7"/>'
            f'<circle cx="28" cy="6" r="7" fill="{BLUSH}" opacity="0.7"/>'
            f'<path d="M-9 2 L9 2 L0 14 Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M-20 52 l-6 8 M-20 52 l0 9 M-20 52 l6 8 M20 52 l-6 8 M20 52 l0 9 M20 52 l6 8" '
            f'stroke="{YOLK}" stroke-width="4" stroke-linecap="round"/>{extra}</g>')


def egg(cx, cy, s=1.0, fill=SHELL, rot=0):
    return (f'<g transform="translate({cx} {cy}) rotate({rot}) scale({s})">'
            f'<path d="M0 -56 C30 -56 46 -10 46 14 C46 42 26 58 0 58 C-26 58 -46 42 -46 14 C-46 -10 -30 -56 0 -56 Z" '
            f'fill="{fill}" stroke="{COCOA}" stroke-width="4"/>'
            f'<circle cx="-14" cy="-10" r="6" fill="{CRUMB}"/><circle cx="12" cy="16" r="8" fill="{CRUMB}"/>'
            f'<circle cx="-8" cy="30" r="4" fill="{CRUMB}"/></g>')


def cloud(cx, cy, s=1.0, fill="#FFFFFF"):
    return (f'<g transform="translate({cx} {cy}) scale({s})" fill="{fill}" stroke="{COCOA}" stroke-width="3">'
            f'<path d="M-60 20 C-80 20 -80 -8 -58 -8 C-56 -30 -26 -34 -16 -18 C-6 -40 30 -38 34 -14 '
            f'C58 -18 70 18 48 20 Z"/></g>')


def sky_back(top="#BFE6FF", bottom="#E9F7FF", grass=True, clouds=((150, 120, 1.1), (1130, 180, 0.9))):
    body = (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="1280" height="800" fill="url(#sky)"/>'
            + "".join(cloud(x, y, sc) for x, y, sc in clouds))
    if grass:
        body += (f'<path d="M0 690 C200 660 420 700 640 680 C860 660 1080 700 1280 676 L1280 800 L0 800 Z" '
                 f'fill="#8FDA7A" stroke="{LEAF_LIP}" stroke-width="4"/>')
    return body


def panel(x, y, w, h, fill=SHELL, border=HONEY, rx=30):
    return (f'<rect x="{x + 8}" y="{y + 10}" width="{w}" height="{h}" rx="{rx}" fill="#000" opacity="0.15"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{border}" stroke-width="8"/>'
            f'<rect x="{x + 16}" y="{y + 16}" width="{w - 32}" height="{h - 32}" rx="{max(rx - 14, 6)}" fill="none" '
            f'stroke="{CRUMB}" stroke-width="4" stroke-linecap="round" stroke-dasharray="1 14"/>')


# ---------------------------------------------------------------- buttons

PLATES = {"orange": ("com.style.plate_orange", 240, 88), "green": ("com.style.plate_green", 240, 88),
          "blue": ("com.style.plate_blue_small", 160, 64), "red": ("com.style.plate_red_round", 76, 76)}


# The plates of the end screen's star targets (cocoa digits on them).
TARGET_PLATE = "#FFE6AE"
# The heart that says what a replay costs, on the orange buttons: deep enough for its white "1".
COST_HEART = "#D62F36"
# The time-up ribbon: light enough for the cocoa outline of its white title.
TIME_UP_RIBBON = "#FF6E73"


def button(family, name, plate, label, size=None, icon="", label_x=0):
    """A button symbol: a style plate with its label (and an optional icon, for which `label_x` moves
    the label aside) on top."""
    link, w, h = PLATES[plate]
    size = size or (34 if plate in ("orange", "green") else 28)
    lift = -6 if plate in ("orange", "green") else -4
    pic = svg(family, f"{name}_label.svg", f"{-w // 2} {-h // 2} {w} {h}",
              icon + (title_text(label_x, lift + size * 0.36, label, size) if label else ""))
    symbol(family, name, {"note": f"button '{label}'", "actions": {"1": "stop"},
                          "layers": [{"name": "plate", "keys": [{"symbol": link}]},
                                     {"name": "label", "keys": [{"art": pic}]}]})
    return name


def close_button(family):
    cross = (f'<path d="M-14 -18 L14 10 M14 -18 L-14 10" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M-14 -18 L14 10 M14 -18 L-14 10" stroke="{COCOA}" stroke-width="3" stroke-linecap="round" '
             f'opacity="0.25"/>')
    return button(family, "ui2_btn_close", "red", "", icon=cross)


def switch(family, name, icon_on, icon_off, label):
    """A two-frame switch: frame 1 on, frame 2 off."""
    # The picture is wider than the plate so that the longest caption ("SOUND: OFF") is not clipped.
    on = svg(family, f"{name}_on.svg", "-90 -70 180 170",
             f'<circle cx="0" cy="0" r="62" fill="{LEAF}" stroke="{COCOA}" stroke-width="5"/>'
             f'<circle cx="0" cy="-6" r="50" fill="#7FDA7F" opacity="0.6"/>{icon_on}'
             + text(0, 94, label + ": ON", 22, COCOA))
    off = svg(family, f"{name}_off.svg", "-90 -70 180 170",
              f'<circle cx="0" cy="0" r="62" fill="#C9C2B8" stroke="{COCOA}" stroke-width="5"/>{icon_off}'
              f'<path d="M-40 40 L40 -40" stroke="{BERRY}" stroke-width="10" stroke-linecap="round"/>'
              + text(0, 94, label + ": OFF", 22, COCOA))
    symbol(family, name, {"note": "switch: frame 1 on, frame 2 off", "labels": {"on": 1, "off": 2},
                          "actions": {"1": "stop"}, "layers": [{"sequence": [on, off]}]})


NOTE_ICON = (f'<path d="M-12 24 L-12 -26 L26 -34 L26 16" fill="none" stroke="{COCOA}" stroke-width="7" '
             f'stroke-linejoin="round"/><ellipse cx="-20" cy="26" rx="12" ry="9" fill="{COCOA}"/>'
             f'<ellipse cx="18" cy="18" rx="12" ry="9" fill="{COCOA}"/>')
SPEAKER_ICON = (f'<path d="M-34 -12 L-18 -12 L2 -30 L2 30 L-18 12 L-34 12 Z" fill="{COCOA}"/>'
                f'<path d="M14 -16 Q24 0 14 16 M22 -28 Q40 0 22 28" fill="none" stroke="{COCOA}" '
                f'stroke-width="6" stroke-linecap="round"/>')


# ---------------------------------------------------------------- achievements

def game_of(ach):
    return 10000 + ach // 10000


def achievement_art():
    fam = "com.mc"
    codes = achievement_list()
    targets = achievement_targets()
    labels = [f"ach_{c}" for c in codes]
    icons, names = [], []
    for c in codes:
        g, k = game_of(c), c % 10 - 1
        tier, ring, lip = TIERS[k]
        top = BADGE_WORD[g]
        stars = "".join(star(-27 * (k) / 2 + 27 * i, 44, 11, SUN, 2.5) for i in range(k + 1))
        icons.append(svg(fam, f"ach/icon_{c}.svg", "-72 -72 144 144",
                         f'<path d="M-30 40 L-44 70 L-24 62 L-14 76 L0 44 Z M30 40 L44 70 L24 62 L14 76 L0 44 Z" '
                         f'fill="{BERRY}" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'
                         f'<circle cx="0" cy="0" r="62" fill="{ring}" stroke="{COCOA}" stroke-width="5"/>'
                         f'<circle cx="0" cy="0" r="50" fill="{lip}" opacity="0.35"/>'
                         f'<circle cx="0" cy="-2" r="46" fill="{GAME_HUE[g]}" stroke="{COCOA}" stroke-width="3"/>'
                         + chick(0, -14, 0.36) + text(0, 26, top, 20 if len(top) < 6 else 17, "#FFFFFF",
                                                        stroke=COCOA, sw=4) + stars))
        goal = targets.get(c, "")
        names.append(svg(fam, f"ach/name_{c}.svg", "-170 -44 340 88",
                         f'<rect x="-166" y="-40" width="332" height="80" rx="18" fill="#FFFFFF" stroke="{ring}" '
                         f'stroke-width="6"/>' + text(0, -6, TITLE[g], 26 if len(TITLE[g]) < 15 else 23)
                         + text(0, 26, f"{tier} egg · goal {goal}", 20, lip)))
    symbol(fam, "gridMc", {"note": "achievement icon, one labelled frame per achievement", "labels": labels,
                           "actions": {"1": "stop"}, "layers": [{"sequence": icons}]})
    symbol(fam, "ui2_achName", {"note": "achievement name, one labelled frame per achievement", "labels": labels,
                                "actions": {"1": "stop"}, "layers": [{"sequence": names}]})
    svg(fam, "wGridMc.svg", "-72 -72 144 144",
        f'<circle cx="0" cy="0" r="60" fill="#EFE6D2" stroke="#B9A88C" stroke-width="5" stroke-dasharray="12 8"/>'
        + egg(0, -2, 0.55, "#E2D6BE") + text(0, 16, "?", 40, "#B9A88C"))
    symbol(fam, "wGridMc", {"note": "a slot not yet earned", "art": "wGridMc.svg"})

    # The end screen's tip: a bubble whose point (the registration) sits above the slot.
    svg(fam, "endAchDesTip.svg", "-270 -160 370 164",
        f'<path d="M-258 -150 L82 -150 Q92 -150 92 -140 L92 -42 Q92 -32 82 -32 L14 -32 L0 -4 L-14 -32 '
        f'L-258 -32 Q-268 -32 -268 -42 L-268 -140 Q-268 -150 -258 -150 Z" fill="{SHELL}" stroke="{HONEY}" '
        f'stroke-width="6" stroke-linejoin="round"/>')
    symbol(fam, "endAchDesTip", {"note": "achievement tip, registration at its point",
                                 "layers": [{"keys": [{"art": "endAchDesTip.svg"}]},
                                            {"keys": [{"symbol": "ui2_achName", "name": "mc_ach_name",
                                                       "x": -88, "y": -91}]}]})
    # The achievements screen's pop-up.
    svg(fam, "achPopUpMc.svg", "-330 -230 670 470",
        panel(-320, -220, 640, 440) + title_text(0, -140, "ACHIEVEMENT", 44))
    symbol(fam, "achPopUpMc", {"note": "the code adds a gridMc at (0, 140)",
                               "layers": [{"keys": [{"art": "achPopUpMc.svg"}]},
                                          {"keys": [{"symbol": "ui2_achName", "name": "mc_ach_name", "y": -30,
                                                     "scale": 1.3}]},
                                          {"keys": [{"symbol": close_button(fam), "name": "btn_close",
                                                     "x": 290, "y": -190}]}]})
    # Page dot.
    if not os.path.exists(os.path.join(ASSETS, fam, "pageCircleMc.json")):
        plain = svg(fam, "pageCircle_1.svg", "-16 -16 32 32",
                    f'<circle cx="0" cy="0" r="11" fill="#FFFFFF" stroke="{COCOA}" stroke-width="4"/>')
        cur = svg(fam, "pageCircle_2.svg", "-16 -16 32 32",
                  f'<circle cx="0" cy="0" r="13" fill="{YOLK}" stroke="{COCOA}" stroke-width="4"/>')
        symbol(fam, "pageCircleMc", {"note": "page dot: 1 plain, 2 current", "actions": {"1": "stop"},
                                     "layers": [{"sequence": [plain, cur]}]})
    # The back.
    back = button(fam, "ui2_btn_back", "blue", "BACK")
    svg(fam, "achBackMc.svg", "0 0 1280 800",
        sky_back("#FFE7B8", "#FFF6E0", clouds=((1130, 180, 0.9),)) + panel(280, 130, 720, 510, "#FFFBF0")
        + title_text(330, 104, "ACHIEVEMENTS", 50) + f'<path d="M818 54 l-32 64" stroke="{COCOA}" stroke-width="10" stroke-linecap="round"/>'
        + star(1190, 84, 30))
    symbol(fam, "achBackMc", {"note": "counts at (740, 85) and (865, 85); pages at (400 + 1280 p, 220)",
                              "layers": [{"keys": [{"art": "achBackMc.svg"}]},
                                         {"keys": [{"symbol": back, "name": "btn_back", "x": 110, "y": 740}]}]})


# ---------------------------------------------------------------- end screen

def end_screen():
    fam = "com.mc"
    # Star clips: a star that pops in with a burst; the code stops each on its last frame.
    svg(fam, "end_star.svg", "-44 -44 88 88", star(0, 2, 40, SUN, 5))
    svg(fam, "end_star_burst.svg", "-60 -60 120 120",
        "".join(f'<circle cx="{50 * math.cos(a * math.pi / 4):.1f}" cy="{50 * math.sin(a * math.pi / 4):.1f}" '
                f'r="6" fill="{HONEY}"/>' for a in range(8)))
    symbol(fam, "ui2_endStar", {"note": "an earned star: pops in over 20 frames; played once by the end screen",
                                "frames": 20,
                                "layers": [{"name": "burst", "keys": [
                                    {"frame": 6, "art": "end_star_burst.svg", "scale": 0.4, "tween": True},
                                    {"frame": 20, "art": "end_star_burst.svg", "scale": 1.2, "alpha": 0}]},
                                    {"name": "star", "keys": [
                                        {"frame": 1, "art": "end_star.svg", "scale": 0.4, "rotation": -90,
                                         "tween": True},
                                        {"frame": 10, "art": "end_star.svg", "scale": 1.35, "tween": True},
                                        {"frame": 20, "art": "end_star.svg", "scale": 1}]}]})
    # Level badge: frame L + 1 shows level L.
    lv = [svg(fam, f"end_level_{n}.svg", "-46 -46 92 92",
              f'<circle cx="0" cy="0" r="40" fill="{SKY}" stroke="{COCOA}" stroke-width="5"/>'
              + text(0, -10, "Lv", 20, "#FFFFFF") + title_text(0, 28, str(n), 38)) for n in range(10)]
    symbol(fam, "ui2_levelBadge", {"note": "level badge: frame L + 1 shows level L", "actions": {"1": "stop"},
                                   "layers": [{"sequence": lv}]})
    # Experience bar: 100 frames, frame n shows n %.
    svg(fam, "end_bar_track.svg", "-8 -22 436 44",
        f'<rect x="-4" y="-18" width="428" height="36" rx="18" fill="#FFFFFF" stroke="{COCOA}" stroke-width="4"/>')
    svg(fam, "end_bar_fill.svg", "0 -13 420 26",
        f'<rect x="0" y="-13" width="420" height="26" rx="13" fill="{LEAF}"/>'
        f'<rect x="6" y="-10" width="408" height="8" rx="4" fill="#B8F0A8" opacity="0.8"/>')
    symbol(fam, "ui2_expBar", {"note": "experience bar: frame n shows n %", "frames": 100, "actions": {"1": "stop"},
                               "layers": [{"keys": [{"art": "end_bar_track.svg"}]},
                                          {"keys": [{"art": "end_bar_fill.svg", "scaleX": 0.01, "tween": True},
                                                    {"frame": 100, "art": "end_bar_fill.svg", "scaleX": 1}]}]})
    svg(fam, "end_gth.svg", "-110 -40 220 80",
        f'<path d="M-100 -26 L100 -30 L92 30 L-96 26 Z" fill="{BERRY}" stroke="{COCOA}" stroke-width="4" '
        f'stroke-linejoin="round"/>' + title_text(0, 12, "NEW GAME!", 30))
    symbol(fam, "ui2_newGameMark", {"note": "the new-game mark", "art": "end_gth.svg"})
    back = button(fam, "ui2_btn_back", "blue", "BACK")
    restart = button(fam, "ui2_btn_restart", "orange", "AGAIN", 32,
                     icon=heart(-78, -8, 0.9, COST_HEART) + text(-78, -1, "1", 14, "#FFFFFF"), label_x=12)
    svg(fam, "endBackMc.svg", "0 0 1280 800",
        sky_back("#FFE0A8", "#FFF3D6", clouds=((1130, 180, 0.9),))
        + panel(60, 150, 620, 450) + panel(720, 150, 500, 450, "#FFFBF0")
        + title_text(720, 88, "ROUND OVER", 54)
        + f'<path d="M1147 47 l-14 42" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>' + star(1025, 68, 24)
        + text(365, 240, "SCORE", 36, YOLK_LIP)
        + f'<rect x="150" y="280" width="430" height="140" rx="26" fill="#FFFFFF" stroke="{CRUMB}" stroke-width="6"/>'
        # Each star target (the rows drawn at x 205, 288, 370, 452 and 535) on a plate of its own
        # with the panel showing between them, so that three-digit targets read as five numbers and
        # not as one long one.
        + "".join(f'<rect x="{x - 38}" y="522" width="76" height="38" rx="19" fill="{TARGET_PLATE}"/>'
                  for x in (205, 288, 370, 452, 535))
        + text(970, 240, "BEST", 34, YOLK_LIP)
        + f'<rect x="820" y="272" width="300" height="100" rx="24" fill="#FFFFFF" stroke="{CRUMB}" stroke-width="6"/>'
        + text(970, 446, "ACHIEVEMENTS", 28, YOLK_LIP)
        + "".join(f'<circle cx="{205 + 82.5 * i}" cy="455" r="34" fill="#F3E6C8" stroke="#E2CFA6" stroke-width="4"/>'
                  for i in range(5))
        + f'<rect x="300" y="654" width="540" height="96" rx="48" fill="#FFFFFF" opacity="0.55"/>')
    layers = [{"name": "back", "keys": [{"art": "endBackMc.svg"}]}]
    for i in range(5):
        layers.append({"name": f"star{i + 1}", "keys": [{"symbol": "ui2_endStar", "name": f"star{i + 1}",
                                                         "x": 205 + 82.5 * i, "y": 455}]})
    layers += [{"name": "bar", "keys": [{"symbol": "ui2_expBar", "name": "mc_bar", "x": 410, "y": 702}]},
               {"name": "level", "keys": [{"symbol": "ui2_levelBadge", "name": "mc_level", "x": 350, "y": 702}]},
               {"name": "gth", "keys": [{"symbol": "ui2_newGameMark", "name": "mc_gth", "x": 1060, "y": 633,
                                         "rotation": -4, "scale": 0.75}]},
               {"name": "back", "keys": [{"symbol": back, "name": "btn_back", "x": 150, "y": 716}]},
               {"name": "restart", "keys": [{"symbol": restart, "name": "btn_restart", "x": 1060, "y": 712}]}]
    symbol(fam, "endBackMc", {"note": "end screen back; the code draws the numbers and widgets", "layers": layers})

    # Level-up pop-ups.
    close = close_button(fam)
    up_frames = [svg(fam, f"up_chick_{n}.svg", "-90 -110 180 200",
                     chick(0, 0, 1.25) + f'<path d="M-40 -58 L-40 -90 L-20 -72 L0 -96 L20 -72 L40 -90 L40 -58 Z" '
                                          f'fill="{SUN}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
                     + f'<circle cx="58" cy="-60" r="30" fill="{SKY}" stroke="{COCOA}" stroke-width="4"/>'
                     + title_text(58, -48, str(n), 34)) for n in range(1, 10)]
    symbol(fam, "ui2_upChick", {"note": "frame L shows the chick of level L (1 to 9)", "actions": {"1": "stop"},
                                "layers": [{"sequence": up_frames}]})
    pops = {
        "upgradePopUpMc": ("LEVEL UP!", "Your chick grew a level", ""),
        "upgradeMaxPopUpMc": ("TOP LEVEL!", "Level 9: the highest of all", chick(0, 20, 1.3)
                              + f'<path d="M-50 -44 L-50 -84 L-25 -62 L0 -92 L25 -62 L50 -84 L50 -44 Z" fill="{SUN}" '
                                f'stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
                              + star(-120, -10, 26) + star(120, -10, 26) + star(-90, 70, 18) + star(90, 70, 18)),
        "addHeartPop": ("+5 HEARTS", "A gift for your new level",
                        "".join(heart(-120 + 60 * i, 20, 1.7) for i in range(5))),
        "addClockPop": ("+20 CLOCKS", "Spend them on extra time", clock(-40, 20, 54) + title_text(70, 40, "x20", 52)),
    }
    for name, (title, line, art) in pops.items():
        svg(fam, f"{name}.svg", "-330 -230 670 470",
            panel(-320, -220, 640, 440) + title_text(0, -130, title, 56) + art + text(0, 170, line, 28))
        layers = [{"keys": [{"art": f"{name}.svg"}]}]
        if name == "upgradePopUpMc":
            layers.append({"keys": [{"symbol": "ui2_upChick", "name": "mc_chick", "y": 30}]})
        layers.append({"keys": [{"symbol": close, "name": "btn_close", "x": 290, "y": -190}]})
        symbol(fam, name, {"note": "level-up pop-up, centred", "layers": layers})

    # Game-opened animation: a banner that slides in from the left, well right of its registration.
    # Two lines in the room left of the level-up pop-up, which opens at the same moment and lies above.
    svg(fam, "end_unlocked.svg", "330 -96 290 192",
        f'<path d="M340 -76 L606 -82 L598 80 L348 74 Z" fill="{LEAF}" stroke="{COCOA}" stroke-width="5" '
        f'stroke-linejoin="round"/>' + title_text(474, -14, "A NEW GAME", 32) + title_text(474, 36, "IS OPEN!", 32)
        + star(362, -70, 20) + star(590, 72, 20))
    symbol(fam, "endLevelUnlockedMc", {"note": "game-opened banner, 60 frames; removed by the end screen at its end",
                                       "frames": 60,
                                       "layers": [{"keys": [{"frame": 1, "art": "end_unlocked.svg", "x": -400,
                                                             "alpha": 0.3, "tween": True},
                                                            {"frame": 12, "art": "end_unlocked.svg", "tween": True},
                                                            {"frame": 48, "art": "end_unlocked.svg", "tween": True},
                                                            {"frame": 60, "art": "end_unlocked.svg", "y": -20,
                                                             "alpha": 0}]}]})
    # No-hearts pop-up (also the selection screen's and the pause menu's).
    if not os.path.exists(os.path.join(ASSETS, fam, "notEnoughCountMc.json")):
        yes = button(fam, "ui2_btn_shop", "green", "SHOP")
        no = button(fam, "ui2_btn_no", "blue", "NO")
        svg(fam, "notEnoughCountMc.svg", "-330 -230 670 470",
            panel(-320, -220, 640, 440) + title_text(0, -120, "NO HEARTS LEFT", 46)
            + heart(0, -20, 3.2, "#E8D9D9") + text(0, 70, "Get more hearts in the shop?", 28))
        symbol(fam, "notEnoughCountMc", {"note": "no hearts: yes leads to the shop",
                                         "layers": [{"keys": [{"art": "notEnoughCountMc.svg"}]},
                                                    {"keys": [{"symbol": yes, "name": "btn_yes", "x": -120,
                                                               "y": 150}]},
                                                    {"keys": [{"symbol": no, "name": "btn_no", "x": 140, "y": 150}]},
                                                    {"keys": [{"symbol": close, "name": "btn_close", "x": 290,
                                                               "y": -190}]}]})

    # The duel's result page.
    g9 = "com.game_9"
    # Its result_mc (ui2_resultMc: who won, drawn with the chicks as they look in the duel) is
    # game_9's art: tools/art/game_9_art.py.
    g9back = button(g9, "ui2_btn_back", "blue", "BACK")
    g9again = button(g9, "ui2_btn_again", "orange", "DUEL AGAIN", 28)
    svg(g9, "endUIMC.svg", "0 0 1280 800",
        sky_back("#FFD6D6", "#FFF0E6")
        + f'<ellipse cx="640" cy="560" rx="520" ry="120" fill="#E9C99A" stroke="{COCOA}" stroke-width="6"/>'
        + f'<ellipse cx="640" cy="560" rx="470" ry="96" fill="none" stroke="#FFFFFF" stroke-width="6" '
          f'stroke-dasharray="18 12"/>' + title_text(640, 110, "CHICK DUEL", 60))
    symbol(g9, "endUIMC", {"note": "the duel's result page",
                           "layers": [{"keys": [{"art": "endUIMC.svg"}]},
                                      {"keys": [{"symbol": "ui2_resultMc", "name": "result_mc",
                                                 "x": 640, "y": 440}]},
                                      {"keys": [{"symbol": g9back, "name": "btn_back", "x": 200, "y": 720}]},
                                      {"keys": [{"symbol": g9again, "name": "btn_restart", "x": 1080, "y": 712}]}]})


# ---------------------------------------------------------------- in-round overlays

HELP = {  # game code: (line, picture)
    10001: ("Tap the chicks to pop them. Shells need extra taps!",
            lambda: chick(-150, 10, 1.1) + egg(40, 10, 1.2) + chick(40, 10, 0.6) + chick(220, 20, 0.9)),
    10002: ("Tap 1 or 2 to hop that far. Mind the water!",
            lambda: '<rect x="-330" y="40" width="660" height="110" fill="#7FC8FF"/>'
            + "".join(f'<ellipse cx="{x}" cy="74" rx="64" ry="18" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
                      f'<path d="M{x - 46} 50 Q{x - 48} 80 {x} 80 Q{x + 48} 80 {x + 46} 50 Z" fill="#C68642" '
                      f'stroke="{COCOA}" stroke-width="4"/>' for x in (-240, -95, 195))
            + clock(195, 10, 26) + chick(-240, -20, 0.7)
            + "".join(f'<path d="M{a + 40} -10 Q{(a + b) / 2 + 10} {-70 - 30 * n} {b - 10} 30" fill="none" stroke="{c}" '
                      f'stroke-width="6" stroke-dasharray="14 10" stroke-linecap="round"/>'
                      + title_text((a + b) / 2, -40 - 30 * n, str(n), 40)
                      for n, a, b, c in ((1, -240, -95, YOLK), (2, -95, 195, BERRY)))),
    10003: ("Flip every chick to one colour to clear the grid.",
            lambda: "".join(chick(-200 + 130 * i, 20, 0.75, SUN if i % 2 else "#FFFFFF") for i in range(4))),
    10004: ("Hop up onto whole clouds. Cracked ones drop you!",
            lambda: cloud(-160, 60, 1.3) + cloud(0, -40, 1.3) + cloud(160, 60, 1.3, "#C9CED6")
            + f'<path d="M160 28 l-10 16 l12 12 l-8 18" fill="none" stroke="{COCOA}" stroke-width="5" '
            f'stroke-linecap="round" stroke-linejoin="round"/>' + chick(0, -90, 0.6)),
    10005: ("Tap the numbers from the smallest up.",
            lambda: "".join(f'<circle cx="{x}" cy="{y}" r="48" fill="{SKY}" stroke="{COCOA}" stroke-width="5"/>'
                            + title_text(x, y + 14, n, 40) for x, y, n in ((-200, 0, "1"), (-40, 60, "2"),
                                                                              (120, -20, "3"), (260, 50, "4")))),
    10006: ("Press the colour of the front egg to box it.",
            lambda: "".join(egg(-220 + 110 * i, -30, 0.6, c) for i, c in enumerate(
                ("#FF8FA3", SKY, LEAF, SUN, "#B58BFF")))
            + "".join(f'<circle cx="{-220 + 110 * i}" cy="90" r="34" fill="{c}" stroke="{COCOA}" stroke-width="4"/>'
                      for i, c in enumerate(("#FF8FA3", SKY, LEAF, SUN, "#B58BFF")))),
    10007: ("Tap a tree next to the chick to hop and eat the bug.",
            lambda: "".join(f'<rect x="{x - 10}" y="20" width="20" height="70" fill="#8A5326"/>'
                            f'<circle cx="{x}" cy="0" r="56" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
                            for x in (-200, 0, 200)) + chick(-200, -20, 0.55)
            + f'<ellipse cx="0" cy="-10" rx="18" ry="12" fill="{BERRY}" stroke="{COCOA}" stroke-width="3"/>'),
    10008: ("Hold the arrows to catch balls and clocks!",
            lambda: f'<path d="M-320 -120 Q-140 -170 -6 30" fill="none" stroke="{COCOA}" stroke-width="4" '
                    f'stroke-dasharray="2 14" stroke-linecap="round"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="22" fill="{c}" stroke="{COCOA}" stroke-width="4"/>'
                      for x, y, c in ((-250, -128, BERRY), (-110, -100, SUN), (0, 42, LEAF)))
            + f'<rect x="-96" y="64" width="192" height="22" rx="11" fill="#FF7A5A" stroke="{COCOA}" stroke-width="4"/>'
              f'<rect x="-70" y="86" width="140" height="40" rx="10" fill="{SUN}" stroke="{COCOA}" stroke-width="4"/>'
            + clock(170, -70, 32)
            + f'<path d="M170 -20 L170 30" stroke="{COCOA}" stroke-width="4" stroke-dasharray="2 12" stroke-linecap="round"/>'
            + "".join(f'<ellipse cx="{x}" cy="100" rx="52" ry="40" fill="{SUN}" stroke="{COCOA}" stroke-width="4"/>'
                      f'<path d="{d}" fill="#FF7A5A" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
                      for x, d in ((-250, "M-234 82 L-270 100 L-234 118 Z"), (250, "M234 82 L270 100 L234 118 Z")))),
    10009: ("Two players: tap your chick to push the other out!",
            lambda: f'<ellipse cx="0" cy="80" rx="300" ry="56" fill="#E9C99A" stroke="{COCOA}" stroke-width="5"/>'
            + f'<ellipse cx="0" cy="80" rx="270" ry="44" fill="none" stroke="#E3C36A" stroke-width="9"/>'
            + "".join(f'<rect x="{x - 6}" y="26" width="12" height="54" rx="5" fill="{BERRY}" stroke="{COCOA}" '
                      f'stroke-width="3"/>' for x in (-270, 270))
            + chick(-75, 20, 0.85, SUN, '<path d="M-44 -26 Q0 -46 44 -26" fill="none" stroke="#FF5A5F" '
                                        'stroke-width="10" stroke-linecap="round"/>')
            + chick(75, 20, 0.85, "#5CBBFF", '<path d="M-44 -26 Q0 -46 44 -26" fill="none" stroke="#4B5BC8" '
                                             'stroke-width="10" stroke-linecap="round"/>'
                    + "".join(f'<ellipse cx="{x}" cy="18" rx="14" ry="20" fill="#3BA4F0" stroke="{COCOA}" '
                              f'stroke-width="3" transform="rotate({r} {x} 18)"/>' for x, r in ((-34, 20), (34, -20))))
            + "".join(f'<path d="M{x} -70 l{d * 40} 0 l0 -12 l{d * 22} 22 l{-d * 22} 22 l0 -12 l{-d * 40} 0 z" '
                      f'fill="#FFF6E0" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
                      for x, d in ((-190, 1), (190, -1)))),
    10010: ("Tap the jets to fly up and catch the bubbles.",
            lambda: chick(0, 60, 0.8) + "".join(f'<circle cx="{x}" cy="{y}" r="30" fill="#DFF6FF" stroke="{SKY}" '
                                                 f'stroke-width="5"/>' for x, y in ((-160, -60), (60, -100),
                                                                                   (190, -20)))),
    10011: ("Change lanes to dodge. Ride into clocks and arrows!",
            lambda: '<rect x="-330" y="-110" width="660" height="210" fill="#7D7F86"/>'
            + '<path d="M-330 -106 H330 M-330 96 H330" stroke="#F5F0E6" stroke-width="5"/>'
            + '<path d="M-330 -42 L330 -42 M-330 34 L330 34" stroke="#F5F0E6" stroke-width="7" stroke-dasharray="44 30"/>'
            + f'<rect x="-262" y="8" width="84" height="12" rx="6" fill="{SKY}" stroke="{COCOA}" stroke-width="3"/>'
            + "".join(f'<circle cx="{x}" cy="24" r="7" fill="#4A4A55" stroke="{COCOA}" stroke-width="3"/>' for x in (-244, -196))
            + chick(-220, -26, 0.5)
            + "".join(f'<path d="M{-300 + d} {y} h26" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>' for d, y in ((0, -10), (8, 8)))
            + f'<path d="M40 -56 L56 -94 L72 -56 Z M110 18 L126 -20 L142 18 Z" fill="{YOLK}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
            + f'<path d="M30 -56 h52 M100 18 h52" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>'
            + clock(220, -76, 22)
            + f'<path d="M180 86 L194 50 H280 L266 86 Z" fill="{LEAF}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>'
            + f'<path d="M212 56 l14 12 l-14 12 M236 56 l14 12 l-14 12" fill="none" stroke="{SUN}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'),
    10012: ("Tap to drop the row. Bricks that miss the tower fall!",
            lambda: "".join(f'<rect x="{x}" y="{y}" width="46" height="46" rx="8" fill="{c}" stroke="{COCOA}" '
                            f'stroke-width="4"{t}/>'
                            for x, y, c, t in
                            [(-92 + 46 * i, 106, c, "") for i, c in enumerate(("#FF7A5A", SUN, SKY, LEAF))]
                            + [(-92 + 46 * i, 60, c, "") for i, c in enumerate((SKY, "#FF7A5A", LEAF, SUN))]
                            + [(-46 + 46 * i, -86, c, "") for i, c in enumerate(("#B58BFF", YOLK, "#FF8FA3"))]
                            + [(150, 40, BERRY, ' transform="rotate(24 173 63)"')])
            + f'<path d="M0 -150 L0 -112" stroke="#A0652E" stroke-width="6"/>'
            f'<rect x="-22" y="-118" width="44" height="20" rx="7" fill="{YOLK}" stroke="{COCOA}" stroke-width="4"/>'
            f'<path d="M-110 -63 L-160 -63 M-146 -77 L-160 -63 L-146 -49 M110 -63 L160 -63 M146 -77 L160 -63 L146 -49" '
            f'fill="none" stroke="{COCOA}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M0 -26 L0 40 M-14 24 L0 40 L14 24" fill="none" stroke="{COCOA}" stroke-width="6" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M173 100 L173 130 M163 120 L173 130 L183 120" fill="none" stroke="{BERRY}" stroke-width="5" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'),
    10013: ("Tap to throw the hammer and break the eggs.",
            lambda: "".join(egg(x, 60, 0.6) for x in (-200, -60, 80, 220))
            + f'<rect x="-20" y="-110" width="20" height="80" fill="#8A5326" stroke="{COCOA}" stroke-width="3" '
              f'transform="rotate(-30 0 -70)"/><rect x="-50" y="-130" width="80" height="36" rx="6" fill="#9A9A9A" '
              f'stroke="{COCOA}" stroke-width="4" transform="rotate(-30 0 -70)"/>'),
    10014: ("Tap to flap through the gaps. Grab the clocks: +5 s!",
            lambda: f'<rect x="90" y="-140" width="70" height="70" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
            f'<rect x="80" y="-84" width="90" height="26" rx="8" fill="{YOLK}" stroke="{COCOA}" stroke-width="4"/>'
            f'<rect x="90" y="80" width="70" height="60" fill="{LEAF}" stroke="{COCOA}" stroke-width="4"/>'
            f'<rect x="80" y="66" width="90" height="26" rx="8" fill="{YOLK}" stroke="{COCOA}" stroke-width="4"/>'
            f'<circle cx="125" cy="4" r="30" fill="{SKY}" stroke="{COCOA}" stroke-width="4"/>'
            f'<circle cx="125" cy="4" r="21" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3"/>'
            f'<path d="M125 4 V-10 M125 4 L135 10" stroke="{COCOA}" stroke-width="4" stroke-linecap="round"/>'
            + f'<path d="M-40 30 q40 -40 100 -30" fill="none" stroke="{COCOA}" stroke-width="4" '
              f'stroke-dasharray="12 10" stroke-linecap="round"/>' + chick(-130, 40, 0.7)),
    10015: ("Is the sum right? Tap yes or no.",
            lambda: title_text(0, -20, "3 + 4 = 7", 72)
            + f'<circle cx="-110" cy="90" r="46" fill="{LEAF}" stroke="{COCOA}" stroke-width="5"/>'
            + f'<path d="M-132 90 L-114 108 L-84 72" stroke="#FFFFFF" stroke-width="10" fill="none" '
              f'stroke-linecap="round"/>'
            + f'<circle cx="110" cy="90" r="46" fill="{BERRY}" stroke="{COCOA}" stroke-width="5"/>'
            + '<path d="M92 72 L128 108 M128 72 L92 108" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>'),
}


def help_line_size(line, size=28, room=840):
    """A help line's font size: 28 unless the line would run over the page's panel at that size (a
    bold DejaVu character is about 0.55 em wide on average)."""
    return min(size, int(size * room / (len(line) * 0.55 * size)))


def overlays():
    fam = "com.common"
    frames = []
    for n in range(1, 16):
        code = 10000 + n
        line, picture = HELP[code]
        frames.append(svg(fam, f"help/help_{n}.svg", "-460 -290 920 580",
                          panel(-440, -270, 880, 540) + title_text(0, -180, TITLE[code], 50)
                          + f'<rect x="-340" y="-140" width="680" height="300" rx="24" fill="#E9F7FF"/>'
                          + f'<g transform="translate(0 10)">{picture()}</g>'
                          + text(0, 204, line, help_line_size(line)) + text(0, 244, "Tap anywhere to play", 22, YOLK_LIP)))
    symbol(fam, "helpUIMc", {"note": "help pages: frame N explains game_N", "actions": {"1": "stop"},
                             "layers": [{"sequence": frames}]})

    svg(fam, "timeUp_banner.svg", "-360 -110 720 220",
        f'<path d="M-330 -70 L330 -80 L310 80 L-320 70 Z" fill="{TIME_UP_RIBBON}" stroke="{COCOA}" stroke-width="6" '
        f'stroke-linejoin="round"/>' + title_text(40, 26, "TIME'S UP!", 76) + clock(-250, 0, 52))
    symbol(fam, "timeUpMc", {"note": "plays once (80 frames); the overlay closes at its last frame", "frames": 80,
                             "layers": [{"keys": [{"frame": 1, "art": "timeUp_banner.svg", "scale": 0.3,
                                                   "rotation": -20, "alpha": 0.4, "tween": True},
                                                  {"frame": 12, "art": "timeUp_banner.svg", "scale": 1.15,
                                                   "tween": True},
                                                  {"frame": 18, "art": "timeUp_banner.svg", "tween": True},
                                                  {"frame": 66, "art": "timeUp_banner.svg", "tween": True},
                                                  {"frame": 80, "art": "timeUp_banner.svg", "scale": 1.1,
                                                   "alpha": 0}]}]})

    cont = button(fam, "ui2_btn_continue", "green", "CONTINUE", 30)
    replay = button(fam, "ui2_btn_replay", "orange", "REPLAY", 32,
                    icon=heart(-86, -8, 0.9, COST_HEART) + text(-86, -1, "1", 14, "#FFFFFF"), label_x=12)
    games = button(fam, "ui2_btn_games", "orange", "GAMES", 32)
    home = button(fam, "ui2_btn_home", "orange", "HOME", 32)
    switch(fam, "ui2_sw_music", NOTE_ICON, NOTE_ICON, "MUSIC")
    switch(fam, "ui2_sw_effects", SPEAKER_ICON, SPEAKER_ICON, "SOUND")
    svg(fam, "stopMenuMc.svg", "-410 -290 820 580", panel(-400, -280, 800, 560) + title_text(0, -200, "PAUSED", 60))
    symbol(fam, "stopMenuMc", {"note": "pause menu; btn_5 music and btn_6 effects switches (1 on, 2 off)",
                               "layers": [{"keys": [{"art": "stopMenuMc.svg"}]},
                                          {"keys": [{"symbol": cont,
                                                     "name": "btn_1", "x": -160, "y": -100}]},
                                          {"keys": [{"symbol": replay, "name": "btn_2", "x": 160, "y": -100}]},
                                          {"keys": [{"symbol": games, "name": "btn_3", "x": -160, "y": 20}]},
                                          {"keys": [{"symbol": home, "name": "btn_4", "x": 160, "y": 20}]},
                                          {"keys": [{"symbol": "ui2_sw_music", "name": "btn_5", "x": -100,
                                                     "y": 150, "scale": 0.8}]},
                                          {"keys": [{"symbol": "ui2_sw_effects", "name": "btn_6", "x": 100,
                                                     "y": 150, "scale": 0.8}]}]})

    mc = "com.mc"
    yes = button(mc, "ui2_btn_yes", "green", "YES")
    no = button(mc, "ui2_btn_no", "blue", "NO")
    svg(mc, "replayPOP.svg", "-330 -230 670 470",
        panel(-320, -220, 640, 440) + title_text(0, -120, "PLAY AGAIN?", 52) + heart(-40, -10, 2.4)
        + title_text(40, 4, "-1", 44) + text(0, 70, "Starting over costs one heart", 28))
    symbol(mc, "replayPOP", {"note": "the replay question",
                             "layers": [{"keys": [{"art": "replayPOP.svg"}]},
                                        {"keys": [{"symbol": yes, "name": "btn_yes", "x": -120, "y": 150}]},
                                        {"keys": [{"symbol": no, "name": "btn_no", "x": 140, "y": 150}]},
                                        {"keys": [{"symbol": close_button(mc), "name": "btn_close", "x": 290,
                                                   "y": -190}]}]})


# ---------------------------------------------------------------- shop

def shop():
    fam = "com.mc"
    offers = {  # card: (width, height, title, art, tag)
        "card_10": (350, 230, "BIG BUNDLE", clock(-70, -10, 40) + heart(60, -10, 2.2), "108 clocks + 28 hearts"),
        "card_7": (260, 230, "10 HEARTS", heart(0, -10, 2.6), "+10"),
        "card_8": (260, 230, "20 HEARTS", heart(-30, -10, 2.2) + heart(30, -10, 2.2), "+20"),
        "card_9": (260, 230, "50 HEARTS", heart(-44, -4, 1.8) + heart(0, -20, 2.2) + heart(44, -4, 1.8), "+50"),
        "card_6": (350, 230, "OPEN ALL GAMES",
                   f'<rect x="-40" y="-30" width="80" height="60" rx="10" fill="{SUN}" stroke="{COCOA}" '
                   f'stroke-width="5"/><path d="M-24 -30 L-24 -50 Q-24 -76 0 -76 Q24 -76 24 -50" fill="none" '
                   f'stroke="{COCOA}" stroke-width="8" transform="rotate(-20 24 -40)"/>', "every game, right away"),
        "card_1": (260, 230, "10 CLOCKS", clock(0, -10, 44), "+10"),
        "card_2": (260, 230, "25 CLOCKS", clock(-30, -10, 38) + clock(30, -4, 38), "+25"),
        "card_3": (260, 230, "85 CLOCKS", clock(-50, 0, 32) + clock(0, -20, 38) + clock(50, 0, 32), "+85"),
    }
    for card, (w, h, title, art, tag) in offers.items():
        svg(fam, f"{card}.svg", f"-6 -6 {w + 20} {h + 22}",
            panel(0, 0, w, h, "#FFFFFF", HONEY, 26)
            + f'<g transform="translate({w / 2} {h / 2 + 6})">{art}</g>'
            + text(w / 2, 50, title, 28 if len(title) < 12 else 24, COCOA)
            + f'<rect x="25" y="{h - 52}" width="{w - 50}" height="40" rx="20" fill="{LEAF}" '
              f'stroke="{COCOA}" stroke-width="3"/>' + text(w / 2, h - 24, tag, 20 if len(tag) < 12 else 18,
                                                           "#FFFFFF", stroke=LEAF_LIP, sw=3))
        symbol(fam, card, {"note": "shop card, registration top-left", "art": f"{card}.svg"})
    plus = button(fam, "ui2_btn_plus", "red", "+", 44)
    back = button(fam, "ui2_btn_back", "blue", "BACK")
    svg(fam, "shopBackMc.svg", "0 0 1280 800",
        sky_back("#D6F0FF", "#F2FBFF", clouds=((1130, 150, 0.7),)) + title_text(548, 100, "SHOP", 60)
        + clock(690, 72, 24) + f'<path d="M1131 57 l-14 42" stroke="{COCOA}" stroke-width="6" stroke-linecap="round"/>' + star(1012, 76, 22)
        + f'<rect x="655" y="40" width="250" height="70" rx="35" fill="#FFFFFF" opacity="0.6"/>')
    symbol(fam, "shopBackMc", {"note": "shop back; counters at (743, 78), (1093, 78), (1154, 78)",
                               "layers": [{"keys": [{"art": "shopBackMc.svg"}]},
                                          {"keys": [{"symbol": plus, "name": "btn_shop_1", "x": 880, "y": 76,
                                                     "scale": 0.6}]},
                                          {"keys": [{"symbol": plus, "name": "btn_shop_2", "x": 1250, "y": 76,
                                                     "scale": 0.5}]},
                                          {"keys": [{"symbol": back, "name": "btn_back", "x": 640, "y": 740}]}]})
    close = close_button(fam)
    if not os.path.exists(os.path.join(ASSETS, fam, "shopBuyPopUpMc.json")):
        yes = button(fam, "ui2_btn_yes", "green", "YES")
        no = button(fam, "ui2_btn_no", "blue", "NO")
        svg(fam, "shopBuyPopUpMc.svg", "-330 -230 670 470",
            panel(-320, -220, 640, 440) + title_text(0, -120, "TAKE IT?", 54) + chick(0, 0, 0.9)
            + text(0, 90, "It is on the house today!", 28))
        symbol(fam, "shopBuyPopUpMc", {"note": "confirmation pop-up",
                                       "layers": [{"keys": [{"art": "shopBuyPopUpMc.svg"}]},
                                                  {"keys": [{"symbol": yes, "name": "btn_yes", "x": -120,
                                                             "y": 150}]},
                                                  {"keys": [{"symbol": no, "name": "btn_no", "x": 140, "y": 150}]},
                                                  {"keys": [{"symbol": close, "name": "btn_close", "x": 290,
                                                             "y": -190}]}]})
    svg(fam, "HasAllLuck.svg", "-250 -160 500 320",
        panel(-240, -150, 480, 300) + title_text(0, -60, "ALL OPEN!", 46) + text(0, 10, "Every game is", 28)
        + text(0, 48, "already open for you.", 28))
    symbol(fam, "HasAllLuck", {"note": "the all-open notice",
                               "layers": [{"keys": [{"art": "HasAllLuck.svg"}]},
                                          {"keys": [{"symbol": close, "name": "btn_close", "x": 210, "y": -120}]}]})


# ---------------------------------------------------------------- settings, about, intro

def small_screens():
    fam = "com.mc"
    # Helper clips that send their holder back to frame 1 (their behaviour is bound in code).
    # A small rewind mark, so the helpers can be seen on a contact sheet; their holders place them
    # at alpha 0.
    svg(fam, "parentReset.svg", "-20 -20 40 40",
        f'<circle cx="0" cy="0" r="16" fill="#FFFFFF" stroke="{COCOA}" stroke-width="3"/>'
        f'<path d="M-8 -6 L-8 6 L-1 0 Z M1 -6 L1 6 L8 0 Z" fill="{COCOA}" transform="rotate(180)"/>')
    symbol(fam, "parentResetMc", {"note": "at its frame 6 its holder goes back to frame 1 and plays on",
                                  "frames": 6, "layers": [{"keys": [{"art": "parentReset.svg"}]}]})
    symbol(fam, "parentResetStopMc", {"note": "at its frame 3 it stops and its holder goes back to frame 1, at rest",
                                      "frames": 3, "layers": [{"keys": [{"art": "parentReset.svg"}]}]})
    svg(fam, "ui2_chick.svg", "-62 -66 124 132", chick(0, 0, 1))
    # A chick that hops forever: the hop is 16 frames long and its loop point is a parentResetMc.
    symbol(fam, "ui2_hopChick", {"note": "a hopping chick; parentResetMc makes the loop", "frames": 17,
                                 "layers": [{"keys": [{"frame": 1, "art": "ui2_chick.svg", "tween": True},
                                                      {"frame": 8, "art": "ui2_chick.svg", "y": -40, "scaleY": 1.05,
                                                       "tween": True},
                                                      {"frame": 15, "art": "ui2_chick.svg", "scaleY": 0.92}]},
                                            {"keys": [{"frame": 11, "symbol": "parentResetMc", "alpha": 0}]}]})
    # A chick that waves once and comes to rest: parentResetStopMc brings it back to frame 1.
    wing = svg(fam, "ui2_wing.svg", "-20 -30 40 50",
               f'<ellipse cx="0" cy="-6" rx="14" ry="22" fill="#FFC21F" stroke="{COCOA}" stroke-width="3"/>')
    symbol(fam, "ui2_waveChick", {"note": "waves once, then rests on frame 1", "frames": 30,
                                  "layers": [{"keys": [{"art": "ui2_chick.svg"}]},
                                             {"keys": [{"frame": 1, "art": wing, "x": 40, "y": 10},
                                                       {"frame": 2, "art": wing, "x": 46, "y": -10, "rotation": -60,
                                                        "tween": True},
                                                       {"frame": 10, "art": wing, "x": 46, "y": -10, "rotation": 0,
                                                        "tween": True},
                                                       {"frame": 18, "art": wing, "x": 46, "y": -10,
                                                        "rotation": -60, "tween": True},
                                                       {"frame": 26, "art": wing, "x": 46, "y": -10,
                                                        "rotation": 0}]},
                                             {"keys": [{"frame": 26, "symbol": "parentResetStopMc", "alpha": 0}]}]})

    back = button(fam, "ui2_btn_back", "blue", "BACK")
    info = button(fam, "ui2_btn_about", "orange", "ABOUT")
    team = button(fam, "ui2_btn_team", "orange", "CREDITS", 32)
    anim = button(fam, "ui2_btn_intro", "orange", "INTRO")
    switch(fam, "ui2_sw_effects", SPEAKER_ICON, SPEAKER_ICON, "SOUND")
    switch(fam, "ui2_sw_music", NOTE_ICON, NOTE_ICON, "MUSIC")
    svg(fam, "setBackMc.svg", "0 0 1280 800",
        sky_back("#D9F2C9", "#F4FBEF") + panel(240, 150, 800, 480) + title_text(640, 110, "SETTINGS", 64)
        + chick(180, 610, 0.9) + egg(1110, 620, 0.9))
    symbol(fam, "setBackMc", {"note": "btn_music is the effects switch, btn_bg_music the music switch",
                              "layers": [{"keys": [{"art": "setBackMc.svg"}]},
                                         {"keys": [{"symbol": "ui2_sw_effects", "name": "btn_music", "x": 760,
                                                    "y": 280}]},
                                         {"keys": [{"symbol": "ui2_sw_music", "name": "btn_bg_music", "x": 520,
                                                    "y": 280}]},
                                         {"keys": [{"symbol": anim, "name": "btn_anim", "x": 640, "y": 470,
                                                    "scale": 0.85}]},
                                         {"keys": [{"symbol": info, "name": "btn_info", "x": 420, "y": 560,
                                                    "scale": 0.85}]},
                                         {"keys": [{"symbol": team, "name": "btn_team", "x": 860, "y": 560,
                                                    "scale": 0.85}]},
                                         {"keys": [{"symbol": back, "name": "btn_back", "x": 120, "y": 740}]}]})

    pages = [svg(fam, "about_1.svg", "-380 -220 760 440",
                 title_text(0, -160, "HOW TO PLAY", 44)
                 + text(0, -80, "Tap a game card to play. Each round costs a heart;", 24)
                 + text(0, -40, "hearts grow back, one every five minutes.", 24)
                 + text(0, 20, "Score well to earn stars: stars open new games.", 24)
                 + text(0, 60, "When the clock runs out, clocks buy extra time.", 24)),
             svg(fam, "about_2.svg", "-380 -220 760 440",
                 title_text(0, -160, "ZORVIK", 60)
                 + text(0, -90, "Fifteen little games about chicks and eggs.", 26)
                 + text(0, -40, "Made with love by the Zorvik team.", 26)
                 + text(0, 10, "Art, sounds and code: the Zorvik hatchery.", 24)
                 + text(0, 70, "Thank you for playing!", 30, YOLK_LIP))]
    symbol(fam, "ui2_aboutText", {"note": "about pages: frame = page", "actions": {"1": "stop"},
                                  "layers": [{"sequence": pages}]})
    svg(fam, "aboutBackMc.svg", "0 0 1280 800",
        sky_back("#E6DCFF", "#F7F3FF") + panel(200, 120, 880, 520) + title_text(640, 96, "ABOUT", 60))
    symbol(fam, "aboutBackMc", {"note": "intro: one frame per page",
                                "layers": [{"keys": [{"art": "aboutBackMc.svg"}]},
                                           {"keys": [{"symbol": "ui2_aboutText", "name": "intro", "x": 640,
                                                      "y": 390}]},
                                           {"keys": [{"symbol": "ui2_waveChick", "name": "mc_wave", "x": 1150,
                                                      "y": 600}]},
                                           {"keys": [{"symbol": back, "name": "btn_back", "x": 120, "y": 740}]}]})

    # The intro: eggs in a nest wobble and hatch, the chicks hop, the title comes in (4 s at 60 fps).
    svg(fam, "intro_back.svg", "-640 -400 1280 800",
        f'<g transform="translate(-640 -400)">{sky_back("#FFE3B0", "#FFF8E8")}</g>'
        + f'<ellipse cx="0" cy="210" rx="330" ry="70" fill="#B07A45" stroke="{COCOA}" stroke-width="6"/>'
        + f'<path d="M-320 200 Q0 260 320 200" fill="none" stroke="#8A5326" stroke-width="8"/>')
    svg(fam, "intro_egg.svg", "-50 -60 100 120", egg(0, 0, 1))
    svg(fam, "intro_shell.svg", "-50 -20 100 80",
        f'<path d="M-46 14 L-30 0 L-16 14 L0 0 L16 14 L30 0 L46 14 C46 42 26 58 0 58 C-26 58 -46 42 -46 14 Z" '
        f'fill="{SHELL}" stroke="{COCOA}" stroke-width="4" stroke-linejoin="round"/>')
    svg(fam, "intro_title.svg", "-400 -90 800 180",
        title_text(0, 20, "ZORVIK", 110, SUN) + text(0, 80, "fifteen games of chicks and eggs", 30, COCOA))
    # The intro goes on by itself at its end; a tap only leaves it sooner. Cocoa reads on the grass.
    svg(fam, "intro_tap.svg", "-200 -24 400 48", text(0, 10, "tap to skip", 26, COCOA))
    # The hub: a fan of game cards, each a little picture of its game.
    minis = [chick(0, 4, 0.42), egg(0, 2, 0.5, "#FFD98A"), star(0, 0, 26), cloud(0, 6, 0.5),
             chick(0, 4, 0.42, "#FFFFFF")]
    hues = ["#FF8FA3", SKY, LEAF, "#B58BFF", YOLK]
    svg(fam, "intro_cards.svg", "-330 -70 660 140",
        "".join(f'<g transform="translate({-260 + 130 * i} 0) rotate({(i - 2) * 5})">'
                f'<rect x="-52" y="-62" width="104" height="124" rx="16" fill="{hues[i]}" stroke="{COCOA}" '
                f'stroke-width="4"/><rect x="-42" y="-52" width="84" height="84" rx="10" fill="#FFFFFF" '
                f'opacity="0.85"/><g transform="translate(0 -10)">{minis[i]}</g></g>' for i in range(5)))
    layers = [{"name": "back", "keys": [{"art": "intro_back.svg"}]}]
    xs = (-180, 0, 180)
    for i, x in enumerate(xs):
        hatch = 70 + 20 * i
        layers.append({"name": f"egg{i}", "keys": [
            {"frame": 1, "art": "intro_egg.svg", "x": x, "y": 150, "scale": 0.2, "alpha": 0, "tween": True},
            {"frame": 20 + 8 * i, "art": "intro_egg.svg", "x": x, "y": 150, "tween": True},
            {"frame": hatch - 16, "art": "intro_egg.svg", "x": x, "y": 150, "rotation": -12, "tween": True},
            {"frame": hatch - 8, "art": "intro_egg.svg", "x": x, "y": 150, "rotation": 12, "tween": True},
            {"frame": hatch, "art": "intro_shell.svg", "x": x, "y": 170}]})
        layers.append({"name": f"chick{i}", "keys": [
            {"frame": hatch, "symbol": "ui2_hopChick", "x": x, "y": 180, "scale": 0.3, "tween": True},
            {"frame": hatch + 14, "symbol": "ui2_hopChick", "x": x, "y": 110, "scale": 0.9}]})
    layers.append({"name": "title", "keys": [
        {"frame": 150, "art": "intro_title.svg", "y": -235, "scale": 0.3, "alpha": 0, "tween": True},
        {"frame": 170, "art": "intro_title.svg", "y": -235, "scale": 1.1, "tween": True},
        {"frame": 180, "art": "intro_title.svg", "y": -235}]})
    layers.append({"name": "cards", "keys": [
        {"frame": 176, "art": "intro_cards.svg", "y": 0, "scale": 0.2, "alpha": 0, "tween": True},
        {"frame": 196, "art": "intro_cards.svg", "y": -62, "scale": 0.85}]})
    layers.append({"name": "tap", "keys": [{"frame": 30, "art": "intro_tap.svg", "name": "txt_tap", "y": 330}]})
    symbol(fam, "startAnim", {"note": "the intro: 240 frames, stops on its last", "frames": 240,
                              "actions": {"240": "stop"}, "layers": layers})


def sounds():
    recipes = {
        "sound_end_count_time": "# One tick of the end screen's count-up: very short.\ntempo 120\n"
                                "voice tick wave=square duty=0.25 attack=0.001 decay=0.02 sustain=0 release=0.01 "
                                "gain=0.25\nplay tick: E6/0.04\n",
        "sound_count_end": "# The count-up is done: a bright ding.\ntempo 120\n"
                           "voice bell wave=sine attack=0.002 decay=0.3 sustain=0.2 release=0.2 gain=0.45\n"
                           "play bell: C6+G6/0.5\n",
        "sound_new_rank": "# Level up: a rising fanfare.\ntempo 150\n"
                          "voice lead wave=square duty=0.35 attack=0.005 decay=0.08 sustain=0.6 release=0.1 gain=0.35\n"
                          "voice bass wave=triangle attack=0.005 sustain=0.8 release=0.1 gain=0.4\n"
                          "play lead: C5/0.25 E5/0.25 G5/0.25 C6/0.75 G5/0.25 C6/1\n"
                          "play bass: C3/1 G3/1 C4/1\n",
        "sound_timeUp": "# Time is up: a falling buzzer.\ntempo 120\n"
                        "voice buzz wave=saw attack=0.005 decay=0.1 sustain=0.6 release=0.1 gain=0.3\n"
                        "play buzz: A4/0.5 E4/0.5 A3>E3/1\n",
    }
    scales = ["C5", "C5 E5", "C5 E5 G5", "C5 E5 G5 B5", "C5 E5 G5 C6 E6"]
    for n in range(1, 6):
        notes = " ".join(f"{p}/0.25" for p in scales[n - 1].split())
        recipes[f"sound_star_{n}"] = (f"# {n} star{'s' if n > 1 else ''} earned: one note per star, then a chord.\n"
                                      "tempo 140\nvoice chime wave=triangle attack=0.003 decay=0.15 sustain=0.4 "
                                      "release=0.15 gain=0.45\n"
                                      f"play chime: {notes} C5+E5+G5/{0.5 + 0.25 * n}\n")
    for name, body in recipes.items():
        write("com.c", name + ".sound", body)


if __name__ == "__main__":
    achievement_art()
    end_screen()
    overlays()
    shop()
    small_screens()
    sounds()
