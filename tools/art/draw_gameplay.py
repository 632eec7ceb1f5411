"""Art of the guard mini-game: the stage, the four guards in their outfits, the
gate-crashers (monkey, goat, wind-up robots, toy cart and car), petals and
sweets, the level buttons, the result panels and the game's own buttons."""

import math

import draw_ui as U
from svgkit import P, Doc, circle, ellipse, group, path, poly, rect

GUARDS = ["groom", "brother", "sister", "cousin"]
# Outfit colours; every guard can wear every outfit (body, trim).
OUTFITS = [("#f0b43c", "#c8203f"), ("#2f5fa8", "#f0b43c"), ("#c2185b", "#ffe08a"),
           ("#16736b", "#f9b8cf")]
GUARD_SIZE = (90, 130)

SPRITES = {
    "bg_guard": (540, 960),
    "enemy_monkey": (76, 76), "enemy_goat": (88, 76),
    "enemy_robot": (68, 84), "enemy_robot_drum": (68, 84),
    "enemy_cart": (104, 70), "enemy_toycar": (96, 64),
    "petal": (30, 30), "sweet_laddoo": (44, 44),
    "btn_throw": (96, 96), "btn_guard": (96, 96),
    "level_open": (100, 100), "level_locked": (100, 100),
    "panel_win": (480, 640), "panel_lose": (480, 640),
    "icon_heart": (40, 40), "icon_timer": (40, 40),
    "hud_strip": (540, 150), "avatar_guest": (80, 80),
}
for _g in GUARDS:
    for _k in range(len(OUTFITS)):
        SPRITES["guard_%s_%d" % (_g, _k)] = GUARD_SIZE


def Background():
    d = Doc(540, 960)
    sky = d.linear([(0, "#ffe9c9"), (1, "#ffd1dc")])
    lawn = d.linear([(0, "#a8dca0"), (1, "#6fbf73")])
    d.add(rect(0, 0, 540, 960, fill=sky))
    d.add(rect(0, 150, 540, 600, fill=lawn))
    # Garden paths the gate-crashers come down.
    for x in (90, 200, 340, 450):
        d.add(path("M %d,150 L %d,740 L %d,740 L %d,150 Z" % (x - 18, x - 34, x + 34, x + 18),
                   fill="#f3dcc0", opacity=0.7))
    # Hedges and flowers at the sides.
    for y in range(170, 740, 70):
        d.add(circle(8, y, 26, fill=P["leaf_dark"]), circle(532, y + 30, 26, fill=P["leaf_dark"]))
        d.add(circle(14, y + 6, 7, fill=P["marigold"]), circle(526, y + 36, 7, fill=P["pink"]))
    # The wedding stage: a red carpet and the mandap's front edge.
    d.add(rect(0, 740, 540, 220, fill=P["maroon"]))
    d.add(rect(0, 740, 540, 14, fill=P["gold"]))
    d.add(rect(0, 754, 540, 96, fill=P["red"]))
    for x in range(0, 540, 36):
        d.add(circle(x + 18, 760, 6, fill=P["marigold"]))
    d.add(rect(0, 850, 540, 110, fill="#5a1f3a"))
    for x in (30, 510):
        d.add(rect(x - 10, 740, 20, 220, fill=P["gold_dark"]))
    return d


def Guard(who, outfit):
    body, trim = OUTFITS[outfit]
    d = Doc(*GUARD_SIZE)
    skin = P["gskin"] if who in ("groom", "brother") else P["skin"]
    d.add(ellipse(45, 124, 30, 6, fill=P["shadow"], opacity=0.25))
    # Legs and outfit.
    d.add(rect(30, 92, 12, 32, rx=5, fill=P["cream"]), rect(48, 92, 12, 32, rx=5, fill=P["cream"]))
    if who in ("sister", "cousin"):
        d.add(path("M 22,56 L 68,56 L 80,118 L 10,118 Z", fill=body, stroke=P["ink"], stroke_width=2))
        d.add(path("M 12,110 L 78,110", stroke=trim, stroke_width=6))
    else:
        d.add(rect(24, 54, 42, 52, rx=10, fill=body, stroke=P["ink"], stroke_width=2))
        d.add(path("M 45,56 L 45,104", stroke=trim, stroke_width=4))
        for y in (66, 78, 90):
            d.add(circle(45, y, 2.5, fill=P["gold_light"]))
    # Arms, one raised with a basket of petals.
    d.add(path("M 26,62 L 12,84", stroke=skin, stroke_width=9, stroke_linecap="round"))
    d.add(path("M 64,62 L 78,36", stroke=skin, stroke_width=9, stroke_linecap="round"))
    d.add(ellipse(80, 30, 11, 7, fill=P["brown"]), circle(76, 25, 4, fill=P["marigold"]),
          circle(84, 25, 4, fill=P["orange"]))
    # Head.
    d.add(circle(45, 34, 17, fill=skin, stroke=P["ink"], stroke_width=2))
    d.add(circle(39, 34, 2.2, fill=P["eye"]), circle(51, 34, 2.2, fill=P["eye"]))
    d.add(path("M 39,42 Q 45,47 51,42", stroke=P["lip"], stroke_width=2.2, fill="none"))
    if who == "groom":
        d.add(path("M 27,28 Q 45,2 63,28 Z", fill=trim, stroke=P["ink"], stroke_width=2))
        d.add(circle(45, 14, 4, fill=P["gold_light"]))
    elif who == "brother":
        d.add(path("M 28,30 Q 45,8 62,30 Q 52,22 45,24 Q 38,22 28,30 Z", fill=P["hair"]))
    elif who == "sister":
        d.add(path("M 26,40 Q 24,12 45,14 Q 66,12 64,40 Q 60,22 45,22 Q 30,22 26,40 Z", fill=P["hair"]))
        d.add(circle(45, 26, 2.5, fill=P["red"]))
    else:
        d.add(path("M 27,34 Q 30,10 45,14 Q 60,10 63,34 Q 56,20 45,22 Q 34,20 27,34 Z", fill=P["hair_light"]))
        d.add(path("M 58,18 q 12,4 10,18", stroke=trim, stroke_width=5, fill="none"))
    return d


def Monkey():
    d = Doc(76, 76)
    d.add(path("M 58,58 Q 76,50 68,30", stroke=P["brown"], stroke_width=6, fill="none", stroke_linecap="round"))
    d.add(ellipse(38, 52, 20, 18, fill=P["brown"], stroke=P["ink"], stroke_width=2))
    d.add(circle(16, 26, 9, fill=P["brown"]), circle(60, 26, 9, fill=P["brown"]))
    d.add(circle(38, 28, 20, fill=P["brown"], stroke=P["ink"], stroke_width=2))
    d.add(ellipse(38, 33, 13, 11, fill=P["beige"]))
    d.add(circle(32, 26, 3, fill=P["eye"]), circle(44, 26, 3, fill=P["eye"]))
    d.add(path("M 32,37 Q 38,42 44,37", stroke=P["ink"], stroke_width=2, fill="none"))
    d.add(path("M 24,12 L 38,4 L 52,12 Z", fill=P["pink"]))  # a stolen party hat
    return d


def Goat():
    d = Doc(88, 76)
    d.add(ellipse(46, 48, 30, 18, fill=P["ivory"], stroke=P["ink"], stroke_width=2))
    for x in (26, 38, 56, 66):
        d.add(rect(x - 3, 58, 6, 16, fill=P["ink"]))
    d.add(ellipse(44, 24, 13, 16, fill=P["ivory"], stroke=P["ink"], stroke_width=2))
    d.add(path("M 34,12 Q 24,0 20,14", stroke=P["brown"], stroke_width=5, fill="none"))
    d.add(path("M 54,12 Q 64,0 68,14", stroke=P["brown"], stroke_width=5, fill="none"))
    d.add(circle(39, 22, 2.5, fill=P["eye"]), circle(49, 22, 2.5, fill=P["eye"]))
    d.add(path("M 40,38 L 44,46 L 48,38", fill=P["silver"]))
    d.add(path("M 30,44 Q 46,56 62,44", stroke=P["marigold"], stroke_width=6, fill="none"))  # a garland it ate
    return d


def Robot(body, accent):
    d = Doc(68, 84)
    d.add(rect(30, 2, 8, 10, fill=P["silver"]), circle(34, 4, 5, fill=accent))
    d.add(rect(14, 12, 40, 28, rx=6, fill=body, stroke=P["ink"], stroke_width=2))
    d.add(circle(26, 26, 5, fill="#ffffff"), circle(42, 26, 5, fill="#ffffff"))
    d.add(circle(26, 26, 2.5, fill=P["ink"]), circle(42, 26, 2.5, fill=P["ink"]))
    d.add(rect(10, 42, 48, 28, rx=4, fill=body, stroke=P["ink"], stroke_width=2))
    d.add(circle(34, 56, 7, fill=accent))
    d.add(path("M 58,50 L 66,46 L 66,62 L 58,58 Z", fill=P["gold_dark"]))  # wind-up key
    d.add(rect(16, 70, 12, 12, fill=P["silver"]), rect(40, 70, 12, 12, fill=P["silver"]))
    return d


def Cart(w, h, body, wheel):
    d = Doc(w, h)
    d.add(rect(8, 14, w - 16, h - 34, rx=10, fill=body, stroke=P["ink"], stroke_width=2))
    d.add(rect(16, 20, w * 0.3, h * 0.25, rx=4, fill=P["sky"]))
    d.add(path("M %d,14 L %d,4 L %d,14" % (w * 0.55, w * 0.7, w * 0.85), fill=P["marigold"]))
    for x in (24, w - 24):
        d.add(circle(x, h - 14, 12, fill=wheel, stroke=P["ink"], stroke_width=2), circle(x, h - 14, 4, fill=P["silver"]))
    return d


def Petal():
    d = Doc(30, 30)
    for k in range(6):
        a = k * math.pi / 3
        d.add(ellipse(15 + 6 * math.cos(a), 15 + 6 * math.sin(a), 6, 6, fill=P["marigold"]))
    d.add(circle(15, 15, 5, fill=P["orange"]))
    return d


def Laddoo():
    d = Doc(44, 44)
    g = d.radial([(0, "#ffd36b"), (1, "#e08a16")], cx=0.4, cy=0.35)
    d.add(circle(22, 24, 18, fill=g, stroke=P["gold_dark"], stroke_width=2))
    for x, y in ((14, 20), (26, 16), (30, 28), (18, 30), (22, 24)):
        d.add(circle(x, y, 1.6, fill="#fff1b8"))
    d.add(path("M 18,4 L 22,8 L 26,4", stroke=P["leaf"], stroke_width=3, fill="none"))
    return d


def Round(kind, glyph):
    d = Doc(96, 96)
    d.add(U.RoundBase(d, kind))
    d.add(glyph)
    return d


def LevelButton(locked):
    d = Doc(100, 100)
    top, bottom = ("#c9bfc4", "#8f8389") if locked else ("#ffd86b", "#e09b16")
    g = d.linear([(0, top), (1, bottom)])
    d.add(rect(6, 8, 88, 88, rx=18, fill=P["shadow"], opacity=0.2))
    d.add(rect(4, 4, 92, 88, rx=18, fill=g, stroke="#ffffff", stroke_width=4))
    if locked:
        d.add(rect(34, 46, 32, 26, rx=5, fill="#ffffff"))
        d.add(path("M 40,46 L 40,38 Q 50,26 60,38 L 60,46", stroke="#ffffff", stroke_width=6, fill="none"))
    return d


def ResultPanel(won):
    d = Doc(480, 640)
    edge = P["gold"] if won else P["purple"]
    d.add(rect(8, 12, 464, 620, rx=34, fill=P["shadow"], opacity=0.25))
    d.add(rect(4, 4, 472, 620, rx=34, fill=P["panel"], stroke=edge, stroke_width=8))
    d.add(rect(40, 30, 400, 84, rx=42, fill=edge))
    for k in range(9):
        x = 60 + k * 45
        d.add(circle(x, 136, 9, fill=P["marigold"] if k % 2 == 0 else P["pink"]))
    return d


def Heart():
    d = Doc(40, 40)
    d.add(path("M 20,34 L 6,20 Q 0,8 12,6 Q 18,6 20,12 Q 22,6 28,6 Q 40,8 34,20 Z", fill=P["rose"], stroke="#ffffff", stroke_width=2))
    return d


def Timer():
    d = Doc(40, 40)
    d.add(circle(20, 22, 15, fill="#ffffff", stroke=P["ink"], stroke_width=3))
    d.add(path("M 20,22 L 20,12 M 20,22 L 27,26", stroke=P["ink"], stroke_width=3, stroke_linecap="round"))
    d.add(rect(16, 2, 8, 5, fill=P["ink"]))
    return d


def HudStrip():
    d = Doc(540, 150)
    g = d.linear([(0, "#5a1f3a", 0.92), (1, "#5a1f3a", 0.7)])
    d.add(rect(0, 0, 540, 150, fill=g))
    d.add(rect(0, 146, 540, 4, fill=P["gold"]))
    return d


def Avatar():
    d = Doc(80, 80)
    d.add(circle(40, 40, 36, fill=P["pink_light"], stroke="#ffffff", stroke_width=4))
    d.add(circle(40, 32, 13, fill=P["skin"]), path("M 18,66 Q 40,40 62,66 Z", fill=P["red"]))
    return d


def Register(reg):
    reg.put("bg_guard", Background())
    for who in GUARDS:
        for k in range(len(OUTFITS)):
            reg.put("guard_%s_%d" % (who, k), Guard(who, k))
    reg.put("enemy_monkey", Monkey())
    reg.put("enemy_goat", Goat())
    reg.put("enemy_robot", Robot(P["silver"], P["red"]))
    reg.put("enemy_robot_drum", Robot(P["lilac"], P["teal"]))
    reg.put("enemy_cart", Cart(104, 70, P["saffron"], P["brown"]))
    reg.put("enemy_toycar", Cart(96, 64, P["sky"], P["navy"]))
    reg.put("petal", Petal())
    reg.put("sweet_laddoo", Laddoo())
    throw = [circle(48 + 12 * math.cos(k * math.pi / 3), 52 + 12 * math.sin(k * math.pi / 3), 9,
                    fill="#ffffff") for k in range(6)]
    reg.put("btn_throw", Round("warm", throw + [circle(48, 52, 8, fill=P["orange"]),
                                                path("M 48,10 L 48,26", stroke="#ffffff", stroke_width=6,
                                                     stroke_linecap="round")]))
    reg.put("btn_guard", Round("gold", [path("M 48,20 L 72,30 Q 70,62 48,76 Q 26,62 24,30 Z", fill="#ffffff"),
                                        circle(48, 46, 9, fill=P["marigold"])]))
    reg.put("level_open", LevelButton(False))
    reg.put("level_locked", LevelButton(True))
    reg.put("panel_win", ResultPanel(True))
    reg.put("panel_lose", ResultPanel(False))
    reg.put("icon_heart", Heart())
    reg.put("icon_timer", Timer())
    reg.put("hud_strip", HudStrip())
    reg.put("avatar_guest", Avatar())
