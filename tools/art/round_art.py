#!/usr/bin/env python3
"""Writes the round's art into assets/: the digit sets font_1..font_5, the clock separator, the
star meter, the achievement pop-up with its 56 names, and the extra-time pop-ups. Run it from the
repository root after changing a colour or a text here; the files it writes are committed."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
COCOA = "#6B3E26"
FONT = 'font-family="DejaVu Sans" font-weight="bold"'


def write(family, name, text):
    path = os.path.join(ROOT, family, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def symbol(family, name, doc):
    write(family, name + ".json", json.dumps(doc, indent=1, ensure_ascii=False) + "\n")


def svg(view, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}">\n{body}\n</svg>\n'


def text(x, y, s, size, fill=COCOA, anchor="middle", stroke=None, sw=0):
    outline = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" paint-order="stroke"' if stroke else ""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return f'  <text x="{x}" y="{y}" text-anchor="{anchor}" {FONT} font-size="{size}" fill="{fill}"{outline}>{s}</text>'


# ---- digit sets: frame d + 1 shows d ----
LAST_SECONDS = "#FF7A7E"
DIGITS = {
    # name: (cell width, cell height, font size, width stretch, fill, outline, note)
    # The digits are set wide and heavy so that, at the spacings the screens place them, a row reads
    # as one number ("181", "0/70") rather than as single glyphs with gaps between them.
    "font_1": (76, 78, 68, 1.22, "#FFFFFF", COCOA, "the round clock and the continue countdown: white on cocoa"),
    # Plain cocoa: these counts sit on the cream panels of the hub, where yellow faded into the cream.
    "font_2": (38, 46, 40, 1.2, COCOA, None, "counts and scores of screens and pop-ups: small plain cocoa"),
    "font_3": (66, 70, 58, 1.22, "#4FB3FF", COCOA, "the achievements screen's counts: sky blue"),
    "font_4": (76, 78, 68, 1.22, "#5BC85B", COCOA, "the clock while time is added: leaf green"),
    # A light berry: the darker one fell below 3:1 against the cocoa outline that shapes the digits.
    "font_5": (76, 78, 68, 1.22, LAST_SECONDS, COCOA, "the clock in its last seconds: berry red"),
}
# The clock's looks (and the countdowns drawn in font_1) also stand on dimmed grounds, where their
# cocoa rim fades into the dark: a thin rim leaves most of each digit's ink to the light fill.
THIN_RIM = {"font_1", "font_4", "font_5"}
for name, (w, h, size, stretch, fill, outline, note) in DIGITS.items():
    frames = []
    rim = round(size * (0.09 if name in THIN_RIM else 0.13))
    for d in range(10):
        pic = f"{name}_{d}.svg"
        glyph = text(0, round(h * 0.31), str(d), size, fill, stroke=outline, sw=rim)
        write("com.mc", pic, svg(f"{-w // 2} {-h // 2} {w} {h}", f'  <g transform="scale({stretch} 1)">\n{glyph}\n  </g>'))
        frames.append(pic)
    symbol("com.mc", name, {"note": "digit set, frame d + 1 shows d; " + note, "actions": {"1": "stop"},
                            "layers": [{"name": "digit", "sequence": frames}]})

# ---- the clock's separator, a decimal point: 1 normal, 2 added time, 3 last seconds ----
seps = []
for i, colour in enumerate(["#FFFFFF", "#5BC85B", LAST_SECONDS], start=1):
    pic = f"pointMc_{i}.svg"
    # One point on the digits' baseline: the clock reads as seconds ("17.88"), not as a time of day.
    dot = f'  <circle cx="12" cy="8" r="6.5" fill="{colour}" stroke="{COCOA}" stroke-width="3"/>'
    write("com.common", pic, svg("0 -28 24 44", dot))
    seps.append(pic)
symbol("com.common", "pointMc", {"note": "the clock's separator, drawn right of its registration between the rows",
                                 "actions": {"1": "stop"}, "layers": [{"sequence": seps}]})

# ---- star meter ----
STAR = ("0.00,-18.00 4.88,-6.72 17.12,-5.56 7.90,2.57 10.58,14.56 0.00,8.31 -10.58,14.56 "
        "-7.90,2.57 -17.12,-5.56 -4.88,-6.72")
write("com.common", "star_empty.svg", svg("-20 -20 40 40",
      f'  <polygon points="{STAR}" fill="#FFF6E0" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round" opacity="0.9"/>'))
write("com.common", "star_fill.svg", svg("-20 -20 40 40",
      f'  <polygon points="{STAR}" fill="#FFD23F" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>'))
write("com.common", "star_earned.svg", svg("-20 -20 40 40",
      f'  <polygon points="{STAR}" fill="#FFB627" stroke="{COCOA}" stroke-width="3" stroke-linejoin="round"/>\n'
      '  <path d="M-6 -4 q3 -6 8 -7" fill="none" stroke="#FFF6E0" stroke-width="3" stroke-linecap="round"/>'))
rays = "".join(f'  <line x1="0" y1="-12" x2="0" y2="-24" stroke="#FFD23F" stroke-width="5" stroke-linecap="round" '
               f'transform="rotate({a})"/>\n' for a in range(0, 360, 45))
write("com.common", "star_burst.svg", svg("-28 -28 56 56", rays.rstrip()))
write("com.common", "star_mask.svg", svg("0 0 40 40", '  <rect width="40" height="40" fill="#000"/>'))
symbol("com.common", "star_burst", {"note": "the earned star's burst; the runner plays it once and stops it on its last frame",
                                     "frames": 16, "actions": {"16": "stop"},
                                     "layers": [{"keys": [{"frame": 1, "art": "star_burst.svg", "scale": 0.6, "tween": True},
                                                          {"frame": 16, "art": "star_burst.svg", "scale": 1.5, "alpha": 0}]}]})
symbol("com.common", "star_face", {"note": "frame 1 the star that fills, frame 2 the earned star with its burst",
                                    "actions": {"1": "stop"},
                                    "layers": [{"sequence": ["star_fill.svg", "star_earned.svg"]},
                                               {"keys": [{"frame": 2, "symbol": "star_burst", "name": "mc_anim"}]}]})
symbol("com.common", "star_mask", {"art": "star_mask.svg"})
symbol("com.common", "show_star_mc", {
    "note": "a star meter: the empty star beneath, mc_star revealed from the left by mc_mask (horizontal scale 0..1)",
    "layers": [{"name": "empty", "keys": ["star_empty.svg"]},
               {"name": "star", "keys": [{"symbol": "star_face", "name": "mc_star"}]},
               {"name": "mask", "keys": [{"symbol": "star_mask", "name": "mc_mask", "x": -20, "y": -20}]}]})

# ---- the achievement names: one labelled frame per achievement ----
ACH = {
    1: ("Chick Popper", "600 chicks popped", "Pop Star", "2000 chicks popped",
        "Pop Frenzy", "150 pops in one round", "Shell Cracker", "600 taps on tough shells"),
    2: ("Nest Hopper", "650 nests reached", "Pond Crosser", "2000 nests reached",
        "Long Jumper", "200 steps in one round", "Splash!", "100 dips in the pond"),
    14: ("Flapper", "100 gaps flown through", "Sky Pilot", "500 gaps flown through",
         "Steady Wings", "30 gaps in one round", "Bumpy Ride", "200 bumps on pillars"),
    15: ("Quick Sums", "300 right answers", "Number Whiz", "1000 right answers",
         "Sharp Mind", "60 right in one round", "Math Champ", "80 right in one round"),
    13: ("Egg Breaker", "50 eggs hit", "Hammer Time", "200 eggs hit",
         "Good Aim", "20 points in one round", "Gentle Touch", "a round under 5 points"),
    3: ("Flip Flop", "600 chicks matched", "Colour Master", "2000 chicks matched",
        "Bright Round", "200 points in one round", "Rainbow Round", "250 points in one round"),
    11: ("Skater", "300 obstacles dodged", "Street Star", "1200 obstacles dodged",
         "Smooth Ride", "100 dodged in one round", "Tumbles", "200 knocks on the road"),
    7: ("Bug Snacker", "500 bugs eaten", "Tree Hopper", "2000 bugs eaten",
        "Hungry Chick", "180 points in one round", "Feast", "220 points in one round"),
    12: ("Brick Layer", "600 bricks stacked", "Tower Maker", "2000 bricks stacked",
         "High Tower", "330 bricks in one round", "Sky Scraper", "400 bricks in one round"),
    10: ("Bubble Catcher", "1000 bubbles caught", "Jet Chick", "5000 bubbles caught",
         "Up and Up", "500 bubbles in one round", "Easy Flight", "a round under 100 bubbles"),
    4: ("Cloud Hopper", "1000 clouds climbed", "Cloud Nine", "5000 clouds climbed",
        "Sky High", "220 clouds in one round", "Soft Landing", "200 broken clouds"),
    5: ("Counter", "500 numbers in order", "Number Chick", "3000 numbers in order",
        "In Order", "70 points in one round", "Perfect Count", "90 points in one round"),
    6: ("Egg Packer", "500 eggs boxed", "Conveyor Pro", "3000 eggs boxed",
        "Busy Belt", "80 eggs in one round", "Full Crate", "110 eggs in one round"),
    8: ("Ball Catcher", "1500 balls caught", "Tray Master", "8000 balls caught",
        "Quick Tray", "380 balls in one round", "Juggler", "450 balls in one round"),
}
ORDER = [1, 2, 14, 15, 13, 3, 11, 7, 12, 10, 4, 5, 6, 8]
frames, labels = [], []
for game in ORDER:
    names = ACH[game]
    for k in range(4):
        code = game * 10000 + k + 1
        title, line = names[2 * k], names[2 * k + 1]
        pic = f"ach_name/ach_{code}.svg"
        write("com.mc", pic, svg("-220 -44 440 88", text(0, -6, title, 34) + "\n" + text(0, 30, line, 22, "#8A5A3C")))
        frames.append(pic)
        labels.append(f"ach_{code}")
symbol("com.mc", "achName", {"note": "the 56 achievement names, frame labelled ach_<code>, in the list's order; shared by "
                                     "every clip that shows an achievement's name", "actions": {"1": "stop"},
                             "labels": labels, "layers": [{"sequence": frames}]})

TROPHY = ('  <path d="M-26 -30 h52 v14 c0 22 -12 34 -26 34 c-14 0 -26 -12 -26 -34 z" fill="#FFD23F" stroke="#6B3E26" stroke-width="4"/>\n'
          '  <path d="M-26 -22 c-16 0 -16 20 2 20 M26 -22 c16 0 16 20 -2 20" fill="none" stroke="#6B3E26" stroke-width="4"/>\n'
          '  <rect x="-8" y="18" width="16" height="10" fill="#FFB627" stroke="#6B3E26" stroke-width="4"/>\n'
          '  <rect x="-20" y="28" width="40" height="10" rx="4" fill="#FF9F1C" stroke="#6B3E26" stroke-width="4"/>')
write("com.mc", "ach_pop_banner.svg", svg("-310 -6 620 132",
      '  <rect x="-296" y="6" width="600" height="118" rx="30" fill="#000" opacity="0.18"/>\n'
      '  <rect x="-300" y="0" width="600" height="116" rx="30" fill="#FFF6E0" stroke="#FFB627" stroke-width="8"/>\n'
      '  <g transform="translate(-236 58)">\n' + TROPHY + '\n  </g>\n' +
      text(-236, 20, "NEW!", 20, "#FF5A5F")))
symbol("com.mc", "ach_pop_anim", {"note": "the banner of the achievement pop-up with the achievement's name",
                                   "layers": [{"keys": ["ach_pop_banner.svg"]},
                                              {"keys": [{"symbol": "achName", "name": "mc_ach_name", "x": 40, "y": 58}]}]})
symbol("com.mc", "getAchPop", {
    "note": "slides down from above the stage, holds for about two seconds and slides back; the runner removes it at its last frame",
    "frames": 150,
    "layers": [{"keys": [{"frame": 1, "symbol": "ach_pop_anim", "name": "mc_anim", "y": -140, "tween": True},
                         {"frame": 16, "symbol": "ach_pop_anim", "name": "mc_anim", "y": 14},
                         {"frame": 130, "symbol": "ach_pop_anim", "name": "mc_anim", "y": 14, "tween": True},
                         {"frame": 150, "symbol": "ach_pop_anim", "name": "mc_anim", "y": -140}]}]})

# ---- pop-up pieces ----
CLOCK = ('  <circle cx="0" cy="2" r="22" fill="#FFF6E0" stroke="#6B3E26" stroke-width="4"/>\n'
         '  <circle cx="-15" cy="-19" r="7" fill="#FF5A5F" stroke="#6B3E26" stroke-width="3"/>\n'
         '  <circle cx="15" cy="-19" r="7" fill="#FF5A5F" stroke="#6B3E26" stroke-width="3"/>\n'
         '  <path d="M0 2 v-12 M0 2 h9" stroke="#6B3E26" stroke-width="4" stroke-linecap="round"/>')
write("com.common", "clock_icon.svg", svg("-30 -30 60 60", CLOCK))
symbol("com.common", "clock_icon", {"art": "clock_icon.svg"})


def label(family, name, s, size, fill="#FFFFFF", w=220, h=60):
    write(family, name + ".svg", svg(f"{-w // 2} {-h // 2} {w} {h}",
                                     text(0, round(size * 0.36), s, size, fill, stroke=COCOA, sw=6)))


def button(family, name, plate, caption, size, y_text=-6, extra=None, w=220):
    label(family, name + "_label", caption, size, w=w)
    layers = [{"name": "plate", "keys": [{"symbol": plate}]},
              {"name": "label", "keys": [{"art": name + "_label.svg", "y": y_text}]}]
    if extra:
        layers += extra
    symbol(family, name, {"actions": {"1": "stop"}, "layers": layers})


def pressable(family, name, plate, caption, size, extra=None):
    """Two frames, 1 up and 2 pressed (pushed down a little); children on `extra` layers keep their
    state across both."""
    label(family, name + "_label", caption, size)
    layers = [{"name": "plate", "keys": [{"symbol": plate}, {"frame": 2, "symbol": plate, "y": 5, "scale": 0.96}]},
              {"name": "label", "keys": [{"art": name + "_label.svg", "y": -6}, {"frame": 2, "art": name + "_label.svg", "y": -1}]}]
    if extra:
        layers += extra
    symbol(family, name, {"labels": {"up": 1, "pressed": 2}, "frames": 2, "actions": {"1": "stop"}, "layers": layers})


def panel_text(family, name, lines, w=600, h=200):
    body = "\n".join(text(0, y, s, size, fill) for (y, s, size, fill) in lines)
    write(family, name + ".svg", svg(f"{-w // 2} {-h // 2} {w} {h}", body))


CLOSE = [{"name": "close", "keys": [{"symbol": "com.style.plate_red_round"}]},
         {"name": "x", "keys": [{"art": "close_x.svg"}]}]
for family in ("com.common", "com.mc"):
    write(family, "close_x.svg", svg("-20 -20 40 40",
          '  <path d="M-11 -11 L11 11 M11 -11 L-11 11" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'))
    symbol(family, "btn_close_round", {"actions": {"1": "stop"}, "layers": CLOSE})

# use_clockUI: the offer to continue for clocks (offers 1-3) or free (4-5)
costs = ["3 clocks", "8 clocks", "15 clocks", "FREE", "FREE"]
count_frames = []
for i, c in enumerate(costs, start=1):
    pic = f"use_clock_cost_{i}.svg"
    write("com.common", pic, svg("-80 -20 160 40",
          '  <rect x="-76" y="-18" width="152" height="36" rx="18" fill="#FFD23F" stroke="#6B3E26" stroke-width="3"/>\n' +
          text(0, 8, c, 22)))
    count_frames.append(pic)
symbol("com.common", "use_clock_cost", {"note": "frame n: what offer n of a round costs", "actions": {"1": "stop"},
                                         "layers": [{"sequence": count_frames}]})
pressable("com.common", "use_clock_yes", "com.style.plate_green", "Keep playing", 28,
          extra=[{"name": "cost", "keys": [{"symbol": "use_clock_cost", "name": "mc_count", "y": -62}]}])
button("com.common", "btn_no_thanks", "com.style.plate_blue_small", "No thanks", 24, w=160)
write("com.common", "use_clock_have.svg", svg("-80 -28 160 56",
      '  <rect x="-76" y="-24" width="152" height="48" rx="24" fill="#FFF6E0" stroke="#FFB627" stroke-width="5"/>\n'
      '  <g transform="translate(-50 0) scale(0.62)">\n' + CLOCK + '\n  </g>'))
symbol("com.common", "use_clock_have", {"note": "the badge behind the player's clock count", "art": "use_clock_have.svg"})
panel_text("com.common", "use_clock_text", [(-40, "Time's up!", 46, COCOA), (14, "Play 5 more seconds?", 28, "#8A5A3C")])
symbol("com.common", "use_clockUI", {
    "note": "centred at (640, 400); the runner draws the clock count at (236, -146) over mc_num",
    "layers": [{"keys": [{"symbol": "com.style.panel"}]},
               {"keys": [{"symbol": "com.style.chick", "x": -228, "y": -118, "scale": 0.7}]},
               # The title stands left of the middle, clear of the clock count's badge on its right.
               {"keys": [{"art": "use_clock_text.svg", "x": -8, "y": -70}]},
               {"keys": [{"symbol": "use_clock_have", "name": "mc_num", "x": 222, "y": -146}]},
               {"keys": [{"symbol": "use_clock_yes", "name": "btn_yes", "x": -110, "y": 120}]},
               {"keys": [{"symbol": "btn_no_thanks", "name": "btn_no", "x": 170, "y": 124}]}]})

# clock_shop: not enough clocks, three cards to get some
for k, n in enumerate([10, 25, 85], start=1):
    write("com.common", f"clock_card_{k}.svg", svg("-84 -94 168 188",
          '  <rect x="-80" y="-84" width="160" height="176" rx="24" fill="#000" opacity="0.15"/>\n'
          '  <rect x="-80" y="-90" width="160" height="176" rx="24" fill="#FFFFFF" stroke="#FFB627" stroke-width="6"/>\n'
          '  <g transform="translate(0 -36) scale(1.3)">\n' + CLOCK + '\n  </g>\n' +
          text(0, 40, f"{n}", 40, "#FF9F1C", stroke=COCOA, sw=6) + "\n" + text(0, 72, "clocks", 20, "#8A5A3C")))
    symbol("com.common", f"clock_card_{k}", {"note": f"the card of {n} clocks", "art": f"clock_card_{k}.svg"})
panel_text("com.common", "clock_shop_text", [(-20, "Not enough clocks!", 40, COCOA), (22, "Pick some to keep playing:", 24, "#8A5A3C")])
symbol("com.common", "clock_shop", {
    "note": "centred at (640, 400): the clock offer when the player is short of clocks",
    "layers": [{"keys": [{"symbol": "com.style.panel"}]},
               {"keys": [{"art": "clock_shop_text.svg", "y": -125}]},
               {"keys": [{"symbol": "clock_card_1", "name": "clock_1", "x": -180, "y": 28, "scale": 0.9}]},
               {"keys": [{"symbol": "clock_card_2", "name": "clock_2", "x": 0, "y": 28, "scale": 0.9}]},
               {"keys": [{"symbol": "clock_card_3", "name": "clock_3", "x": 180, "y": 28, "scale": 0.9}]},
               {"keys": [{"symbol": "btn_no_thanks", "name": "btn_no", "x": 0, "y": 158}]}]})

# timeIsAdd: the free extra time of offers 4 and 5
button("com.common", "btn_yes_free", "com.style.plate_green", "Yes!", 32)
button("com.common", "btn_no_plain", "com.style.plate_blue_small", "No", 28, w=160)
panel_text("com.common", "time_is_add_text", [(-30, "Free extra time!", 44, COCOA), (20, "+5 seconds on the clock", 28, "#5BC85B")])
symbol("com.common", "timeIsAdd", {
    "note": "centred at (640, 400): the free extra time of a round's fourth and fifth offers",
    "layers": [{"keys": [{"symbol": "com.style.panel_small", "scale": 1.2}]},
               {"keys": [{"art": "time_is_add_text.svg", "y": -70}]},
               {"keys": [{"symbol": "clock_icon", "x": -250, "y": -120, "scale": 1.2}]},
               {"keys": [{"symbol": "btn_yes_free", "name": "btn_yes", "x": -100, "y": 100}]},
               {"keys": [{"symbol": "btn_no_plain", "name": "btn_no", "x": 150, "y": 104}]},
               {"keys": [{"symbol": "btn_close_round", "name": "btn_close", "x": 262, "y": -160}]}]})

# shopBuyPopUpMc: the confirmation of an offer
button("com.mc", "btn_yes_confirm", "com.style.plate_green", "Yes", 32)
button("com.mc", "btn_no_confirm", "com.style.plate_blue_small", "No", 28, w=160)
# The question names what it confirms and what that costs (nothing: every offer is a gift): frame
# "offer" for the shop's offers, one frame for each of the selection screen's two unlock offers and
# one for each card of the round's clock offer.
# The longer questions are set smaller so that they stay clear of the close button.
QUESTIONS = [("offer", "Are you sure?", 42, "Confirm to get it now"),
             ("thisGame", "Open this game?", 40, "Free: it opens right away"),
             ("allGames", "Open all games?", 40, "Free: every locked game opens"),
             ("clocks_10", "Get 10 clocks?", 40, "Free: they are yours at once"),
             ("clocks_25", "Get 25 clocks?", 40, "Free: they are yours at once"),
             ("clocks_85", "Get 85 clocks?", 40, "Free: they are yours at once")]
for key, ask, size, line in QUESTIONS:
    panel_text("com.mc", f"shop_buy_text_{key}", [(-20, ask, size, COCOA), (26, line, 28, "#8A5A3C")])
symbol("com.mc", "shopBuyText", {"note": "the confirmation's question, one labelled frame per thing it confirms",
                                 "actions": {"1": "stop"}, "labels": [q[0] for q in QUESTIONS],
                                 "layers": [{"sequence": [f"shop_buy_text_{q[0]}.svg" for q in QUESTIONS]}]})
# The question also opens over the dialog that offered the thing (the unlock offers, the clock
# offer): its panel is the larger one, grown a little more, so that it hides that dialog whole.
symbol("com.mc", "shopBuyPopUpMc", {
    "note": "centred at (640, 400), grows from nothing: the confirmation of an offer",
    "layers": [{"keys": [{"symbol": "com.style.panel", "scale": 1.1}]},
               {"keys": [{"symbol": "shopBuyText", "name": "mc_text", "y": -56}]},
               {"keys": [{"symbol": "btn_yes_confirm", "name": "btn_yes", "x": -110, "y": 96}]},
               {"keys": [{"symbol": "btn_no_confirm", "name": "btn_no", "x": 140, "y": 100}]},
               {"keys": [{"symbol": "btn_close_round", "name": "btn_close", "x": 316, "y": -200}]}]})
