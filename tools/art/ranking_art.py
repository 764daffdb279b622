#!/usr/bin/env python3
"""Writes the art of the ranking window, its rows, the nickname dialog and the share frames into
assets/ (com.mc and com.font.rankFont). Run it from anywhere after changing a colour, a text or a
place here; the files it writes are committed."""
import os
import kit
from kit.palette import BERRY, COCOA, CRUMB, HONEY, LEAF, LEAF_LIP, SHELL, SKY, SKY_LIP, SUN, YOLK, YOLK_LIP
MC = 'com.mc'; FONT = 'com.font'
CJK = "font-family=\"Noto Sans CJK SC, DejaVu Sans\" font-weight=\"bold\""
def svg(path, vb, body):
    kit.w(path, kit.svg(vb, '\n' + body.strip('\n')))
def sym(path, obj):
    kit.j(path, obj, ensure_ascii=False)
def label(x, y, text, size, fill=COCOA, stroke=None, anchor='middle'):
    s = ' stroke="%s" stroke-width="5" stroke-linejoin="round" paint-order="stroke"' % stroke if stroke else ''
    return '  <text x="%g" y="%g" text-anchor="%s" %s font-size="%g" fill="%s"%s>%s</text>' % (x, y, anchor, CJK, size, fill, s, text)

# ---- rankFont: medium digits, white with a cocoa outline ----
for d in range(10):
    svg(os.path.join(FONT, 'rankFont_%d.svg' % d), '-22 -28 44 56',
        '  <text x="0" y="17" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="46" fill="#FFFFFF" stroke="%s" stroke-width="6" stroke-linejoin="round" paint-order="stroke">%d</text>' % (COCOA, d))
sym(os.path.join(FONT, 'rankFont.json'), {"note": "digit set, frame d + 1 shows d: the ranking window's place numbers (50 px apart)",
    "actions": {"1": "stop"}, "layers": [{"name": "digit", "sequence": ['rankFont_%d.svg' % d for d in range(10)]}]})

# ---- the place badge: gold, silver, bronze, then a plain disc the code writes the place on ----
medals = [('#FFD23F', '#D9A60B', '1'), ('#E3E8EE', '#A9B4C0', '2'), ('#F0A868', '#B86B2E', '3')]
for i, (fill, lip, n) in enumerate(medals, 1):
    svg(os.path.join(MC, 'rank_badge_%d.svg' % i), '-42 -42 84 88', '''
  <path d="M-22 8 L-32 40 L-18 34 L-10 46 L0 14 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>
  <path d="M22 8 L32 40 L18 34 L10 46 L0 14 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="0" cy="0" r="34" fill="%s" stroke="%s" stroke-width="4"/>
  <circle cx="0" cy="0" r="25" fill="none" stroke="%s" stroke-width="3"/>
%s''' % (BERRY, COCOA, SKY, COCOA, fill, COCOA, lip, label(0, 14, n, 38, COCOA)))
svg(os.path.join(MC, 'rank_badge_4.svg'), '-42 -42 84 84',
    '  <circle cx="0" cy="0" r="34" fill="%s" stroke="%s" stroke-width="4"/>\n  <circle cx="0" cy="0" r="27" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="2 7" stroke-linecap="round"/>' % (SKY, COCOA, '#BFE3FF'))
sym(os.path.join(MC, 'rank_badge.json'), {"note": "place badge: frames 1-3 the first three places, frame 4 a plain disc for the place number",
    "actions": {"1": "stop"}, "layers": [{"name": "badge", "sequence": ['rank_badge_%d.svg' % i for i in range(1, 5)]}]})

# ---- the level chick: frame L + 1 for level L, a chick with its level on a ribbon ----
for lv in range(10):
    crown = ''
    if lv >= 3:
        crown = '  <path d="M-14 -40 L-10 -56 L-3 -46 L0 -60 L3 -46 L10 -56 L14 -40 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (SUN if lv < 6 else BERRY if lv < 9 else SKY, COCOA)
    svg(os.path.join(MC, 'rank_chick_%d.svg' % lv), '-46 -62 92 112', crown + '''
  <ellipse cx="0" cy="-2" rx="36" ry="35" fill="%s" stroke="%s" stroke-width="3.5"/>
  <circle cx="-12" cy="-12" r="5" fill="#3B2314"/><circle cx="12" cy="-12" r="5" fill="#3B2314"/>
  <circle cx="-10.5" cy="-13.5" r="1.8" fill="#fff"/><circle cx="13.5" cy="-13.5" r="1.8" fill="#fff"/>
  <circle cx="-21" cy="0" r="5" fill="#FF8FA3" opacity="0.7"/><circle cx="21" cy="0" r="5" fill="#FF8FA3" opacity="0.7"/>
  <path d="M-7 -3 L7 -3 L0 7 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>
  <rect x="-30" y="26" width="60" height="22" rx="11" fill="%s" stroke="%s" stroke-width="2.5"/>
%s''' % (SUN, COCOA, YOLK, COCOA, YOLK, COCOA, label(0, 43, 'Lv%d' % lv, 17, '#FFFFFF')))
sym(os.path.join(MC, 'rank_chick.json'), {"note": "the level chick of a ranking row: frame L + 1 shows level L",
    "actions": {"1": "stop"}, "layers": [{"name": "chick", "sequence": ['rank_chick_%d.svg' % lv for lv in range(10)]}]})

# ---- markers: a place the code reads (no paint) ----
# ---- Hang: one ranking row, 735 x 118, registration at its centre ----
svg(os.path.join(MC, 'hang_back.svg'), '-368 -60 736 120', '''
  <rect x="-362" y="-54" width="724" height="108" rx="26" fill="%s" stroke="%s" stroke-width="4"/>
  <line x1="-182" y1="-36" x2="-182" y2="36" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-dasharray="1 9"/>
  <rect x="170" y="-30" width="160" height="60" rx="30" fill="%s" opacity="0.55"/>''' % (SHELL, HONEY, CRUMB, CRUMB))
ROW_CHILDREN = [
    {"name": "back", "keys": [{"art": "hang_back.svg"}]},
    {"name": "badge", "keys": [{"symbol": "rank_badge", "name": "mc_paiming", "x": -310, "y": 0}]},
    {"name": "chick", "keys": [{"symbol": "rank_chick", "name": "mc_chick", "x": -228, "y": -4, "scale": 0.9}]},
    {"name": "nameMark", "keys": [{"name": "mc_name", "x": -160, "y": -28}]},
    {"name": "scoreMark", "keys": [{"name": "mc_fenshu", "x": 250, "y": 0}]},
]
sym(os.path.join(MC, 'Hang.json'), {"note": "one ranking row: place badge, level chick, the nickname at mc_name (top-left of the text), the score centred on mc_fenshu",
    "layers": ROW_CHILDREN})

# ---- the own row at the foot of the window ----
svg(os.path.join(MC, 'rank_player_back.svg'), '-372 -46 744 92', '''
  <rect x="-366" y="-40" width="732" height="80" rx="24" fill="%s" stroke="%s" stroke-width="4"/>
  <rect x="170" y="-27" width="160" height="54" rx="27" fill="%s" opacity="0.6"/>''' % ('#FFE7A8', YOLK_LIP, '#FFF6E0'))
svg(os.path.join(MC, 'rank_outside.svg'), '-46 -24 92 48', '''
  <rect x="-42" y="-20" width="84" height="40" rx="20" fill="#BFC7CF" stroke="%s" stroke-width="3"/>
%s''' % (COCOA, label(0, 8, '未上榜', 22, '#FFFFFF', COCOA)))
sym(os.path.join(MC, 'rank_outside.json'), {"art": "rank_outside.svg"})
sym(os.path.join(MC, 'rank_player.json'), {"note": "the player's own row: badge mc_paiming, mark mc_weishangbang (outside the top thirty), level chick mc_MYchick, markers mc_name and mc_fenshu",
    "layers": [
        {"name": "back", "keys": [{"art": "rank_player_back.svg"}]},
        {"name": "badge", "keys": [{"symbol": "rank_badge", "name": "mc_paiming", "x": -316, "y": 0, "scale": 0.85}]},
        {"name": "outside", "keys": [{"symbol": "rank_outside", "name": "mc_weishangbang", "x": -316, "y": 0}]},
        {"name": "chick", "keys": [{"symbol": "rank_chick", "name": "mc_MYchick", "x": -236, "y": -2, "scale": 0.72}]},
        {"name": "nameMark", "keys": [{"name": "mc_name", "x": -176, "y": -28}]},
        {"name": "scoreMark", "keys": [{"name": "mc_fenshu", "x": 250, "y": 0}]},
    ]})

# ---- the list's visible area (a mask: never drawn) ----
svg(os.path.join(MC, 'rank_mask.svg'), '0 0 735 600', '  <rect width="735" height="600" fill="#000"/>')
sym(os.path.join(MC, 'rank_mask.json'), {"note": "the ranking list's visible area, 735 x 600 from its top-left", "art": "rank_mask.svg"})

# ---- close button: round berry plate with a cross ----
svg(os.path.join(MC, 'rank_close_x.svg'), '-20 -20 40 40',
    '  <path d="M-12 -12 L12 12 M12 -12 L-12 12" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')
sym(os.path.join(MC, 'rank_btn_close.json'), {"note": "a close button: the round berry plate and a white cross",
    "layers": [{"name": "plate", "keys": [{"symbol": "com.style.plate_red_round"}]},
               {"name": "cross", "keys": [{"art": "rank_close_x.svg"}]}]})

# ---- Rank: the window, 920 x 790 around its centre ----
svg(os.path.join(MC, 'rank_back.svg'), '-470 -400 940 800', '''
  <rect x="-450" y="-383" width="920" height="790" rx="44" fill="#000" opacity="0.18"/>
  <rect x="-460" y="-395" width="920" height="790" rx="44" fill="%s" stroke="%s" stroke-width="10"/>
  <rect x="-440" y="-375" width="880" height="750" rx="30" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-dasharray="1 14"/>
  <rect x="-380" y="-308" width="760" height="616" rx="22" fill="#FDEBC4"/>
  <path d="M-190 -384 L190 -384 L214 -350 L190 -316 L-190 -316 L-214 -350 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>
%s
  <g transform="translate(-260 -350) scale(0.42)">
    <ellipse cx="0" cy="6" rx="50" ry="48" fill="%s" stroke="%s" stroke-width="6"/>
    <circle cx="-16" cy="-8" r="7" fill="#3B2314"/><circle cx="16" cy="-8" r="7" fill="#3B2314"/>
    <path d="M-9 2 L9 2 L0 14 Z" fill="%s" stroke="%s" stroke-width="4"/>
  </g>
  <g transform="translate(260 -350) scale(0.42)">
    <ellipse cx="0" cy="6" rx="50" ry="48" fill="%s" stroke="%s" stroke-width="6"/>
    <circle cx="-16" cy="-8" r="7" fill="#3B2314"/><circle cx="16" cy="-8" r="7" fill="#3B2314"/>
    <path d="M-9 2 L9 2 L0 14 Z" fill="%s" stroke="%s" stroke-width="4"/>
  </g>''' % (SHELL, HONEY, CRUMB, YOLK, COCOA, label(0, -334, '排行榜', 44, '#FFFFFF', COCOA),
           SUN, COCOA, YOLK, COCOA, SUN, COCOA, YOLK, COCOA))
sym(os.path.join(MC, 'Rank.json'), {"note": "the ranking window, centred on its origin: list area mc_mask (735 x 600 from (-367.5, -300); the list holder goes to its x + 367.5, y + 300), own row mc_player, close button btn_close",
    "layers": [
        {"name": "back", "keys": [{"art": "rank_back.svg"}]},
        {"name": "mask", "keys": [{"symbol": "rank_mask", "name": "mc_mask", "x": -367.5, "y": -300}]},
        {"name": "player", "keys": [{"symbol": "rank_player", "name": "mc_player", "x": 0, "y": 350}]},
        {"name": "close", "keys": [{"symbol": "rank_btn_close", "name": "btn_close", "x": 410, "y": -350}]},
    ]})

# ---- newPlayer: the nickname dialog ----
svg(os.path.join(MC, 'newPlayer_back.svg'), '-300 -200 600 400', '''
  <rect x="-272" y="-172" width="560" height="360" rx="36" fill="#000" opacity="0.18"/>
  <rect x="-280" y="-180" width="560" height="360" rx="36" fill="%s" stroke="%s" stroke-width="10"/>
  <rect x="-262" y="-162" width="524" height="324" rx="24" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-dasharray="1 14"/>
%s
%s
  <rect x="-210" y="-44" width="420" height="70" rx="18" fill="#FFFFFF" stroke="%s" stroke-width="4"/>''' % (
    SHELL, HONEY, CRUMB, label(0, -110, '给自己起个昵称吧', 36, COCOA), label(0, -70, '排行榜上会显示这个名字', 20, '#A0785A'), COCOA))
for name, plate, scale, text in (('yes', 'com.style.plate_green', 0.75, '确定'), ('no', 'com.style.plate_blue_small', 1.125, '取消')):
    svg(os.path.join(MC, 'newPlayer_%s_label.svg' % name), '-60 -24 120 48', label(0, 10, text, 30, '#FFFFFF', COCOA))
    sym(os.path.join(MC, 'newPlayer_btn_%s.json' % name), {"note": "a 180 x 66 button plate with its label",
        "layers": [{"name": "plate", "keys": [{"symbol": plate, "scale": scale}]},
        {"name": "label", "keys": [{"art": 'newPlayer_%s_label.svg' % name, "y": -4}]}]})
sym(os.path.join(MC, 'newPlayer.json'), {"note": "the nickname dialog, centred on its origin: the input field goes at marker name_Input (top-left of a 400 x 56 box), buttons btn_yes and btn_no",
    "layers": [
        {"name": "back", "keys": [{"art": "newPlayer_back.svg"}]},
        {"name": "input", "keys": [{"name": "name_Input", "x": -200, "y": -38}]},
        {"name": "yes", "keys": [{"symbol": "newPlayer_btn_yes", "name": "btn_yes", "x": -120, "y": 100}]},
        {"name": "no", "keys": [{"symbol": "newPlayer_btn_no", "name": "btn_no", "x": 120, "y": 100}]},
    ]})

# ---- share: the chooser that slides in from below ----
svg(os.path.join(MC, 'share_back.svg'), '-320 -140 640 280', '''
  <rect x="-312" y="-124" width="624" height="260" rx="36" fill="#000" opacity="0.18"/>
  <rect x="-310" y="-130" width="620" height="260" rx="36" fill="%s" stroke="%s" stroke-width="10"/>
%s''' % (SHELL, HONEY, label(0, -78, '分享给好友', 34, COCOA)))
svg(os.path.join(MC, 'share_qq.svg'), '-110 -56 220 112', '''
  <rect x="-104" y="-42" width="208" height="94" rx="30" fill="%s" stroke="%s" stroke-width="4"/>
  <rect x="-104" y="-50" width="208" height="94" rx="30" fill="%s" stroke="%s" stroke-width="4"/>
  <g transform="translate(-56 -4)">
    <ellipse cx="0" cy="0" rx="20" ry="24" fill="#222"/>
    <ellipse cx="0" cy="8" rx="14" ry="14" fill="#FFFFFF"/>
    <circle cx="-6" cy="-8" r="4" fill="#FFFFFF"/><circle cx="6" cy="-8" r="4" fill="#FFFFFF"/>
    <path d="M-14 10 Q0 18 14 10 L10 18 L-10 18 Z" fill="%s"/>
  </g>
%s''' % (SKY_LIP, COCOA, SKY, COCOA, BERRY, label(26, 8, 'QQ', 34, '#FFFFFF', COCOA)))
svg(os.path.join(MC, 'share_sina.svg'), '-110 -56 220 112', '''
  <rect x="-104" y="-42" width="208" height="94" rx="30" fill="#C93A3F" stroke="%s" stroke-width="4"/>
  <rect x="-104" y="-50" width="208" height="94" rx="30" fill="%s" stroke="%s" stroke-width="4"/>
  <g transform="translate(-56 -2)">
    <ellipse cx="0" cy="4" rx="22" ry="16" fill="#FFFFFF" stroke="%s" stroke-width="3"/>
    <circle cx="-4" cy="6" r="6" fill="%s"/><circle cx="-4" cy="6" r="2.5" fill="#FFFFFF"/>
    <path d="M12 -18 Q24 -16 22 -4" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>
  </g>
%s''' % (COCOA, BERRY, COCOA, COCOA, COCOA, YOLK, label(26, 8, '微博', 32, '#FFFFFF', COCOA)))
sym(os.path.join(MC, 'share_btn_qq.json'), {"art": "share_qq.svg"})
sym(os.path.join(MC, 'share_btn_sina.json'), {"art": "share_sina.svg"})
sym(os.path.join(MC, 'share.json'), {"note": "the share chooser, centred on its origin: btn_qq, btn_sina and btn_close",
    "layers": [
        {"name": "back", "keys": [{"art": "share_back.svg"}]},
        {"name": "qq", "keys": [{"symbol": "share_btn_qq", "name": "btn_qq", "x": -140, "y": 30}]},
        {"name": "sina", "keys": [{"symbol": "share_btn_sina", "name": "btn_sina", "x": 140, "y": 30}]},
        {"name": "close", "keys": [{"symbol": "rank_btn_close", "name": "btn_close", "x": 280, "y": -104, "scale": 0.8}]},
    ]})

# ---- sinaShare: the web share frame; the page covers 1036.25 x 658.15 from mc_StageWebView ----
svg(os.path.join(MC, 'sinaShare_back.svg'), '-550 -390 1100 780', '''
  <rect x="-536" y="-370" width="1080" height="760" rx="30" fill="#000" opacity="0.18"/>
  <rect x="-540" y="-380" width="1080" height="760" rx="30" fill="%s" stroke="%s" stroke-width="8"/>
%s
  <rect x="-522" y="-324" width="1044.25" height="666.15" rx="8" fill="#FFFFFF" stroke="%s" stroke-width="4"/>
%s''' % (SHELL, HONEY, label(0, -338, '分享到微博', 30, COCOA), COCOA, label(0, 20, '正在打开分享页面…', 30, '#C8B8A8')))
sym(os.path.join(MC, 'sinaShare.json'), {"note": "the web share frame, centred on its origin: the page's top-left corner is marker mc_StageWebView; btn_close",
    "layers": [
        {"name": "back", "keys": [{"art": "sinaShare_back.svg"}]},
        {"name": "page", "keys": [{"name": "mc_StageWebView", "x": -518.125, "y": -320.075}]},
        {"name": "close", "keys": [{"symbol": "rank_btn_close", "name": "btn_close", "x": 508, "y": -350, "scale": 0.7}]},
    ]})
