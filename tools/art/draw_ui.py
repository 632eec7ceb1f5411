"""Interface art: logo, panels, buttons with their glyphs, tabs, item frames,
badges, coins, the loading bar, particles and the ad overlay pieces. Words
are drawn by the game in its font; only the logo carries letters."""

import math

import itemkit as IK
import layout as L
from svgkit import P, Doc, circle, ellipse, group, path, rect

WHITE = dict(fill="#ffffff", stroke="none")
GLYPH = dict(fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round", stroke_linejoin="round")

# Button colours by meaning: go, stop, settings, neutral, gold.
BUTTON_COLOURS = {
    "go": ("#5cc46a", "#2e8b57"), "stop": ("#f2636b", "#c21d3a"), "warm": ("#ffab4a", "#e2621b"),
    "pink": ("#f788b3", "#d63f7c"), "plum": ("#b06bc7", "#7a3192"), "teal": ("#4cc3c0", "#1f8f8a"),
    "gold": ("#ffd86b", "#e09b16"), "off": ("#c9bfc4", "#8f8389"),
}


def RoundBase(d, kind, cx=48, cy=48, r=42):
    top, bottom = BUTTON_COLOURS[kind]
    g = d.linear([(0, top), (1, bottom)])
    return [circle(cx, cy + 3, r, fill=P["shadow"], opacity=0.25),
            circle(cx, cy, r, fill=g, stroke="#ffffff", stroke_width=4),
            circle(cx, cy, r - 2, fill="none", stroke=IK.Darken(bottom, 0.7), stroke_width=1.5, opacity=0.6),
            ellipse(cx, cy - r * 0.5, r * 0.6, r * 0.25, fill="#ffffff", opacity=0.28)]


def Slash():
    return [path("M 26,26 L 70,70", stroke=P["red_dark"], stroke_width=11, stroke_linecap="round"),
            path("M 26,26 L 70,70", stroke="#ffffff", stroke_width=5, stroke_linecap="round")]


def Speaker():
    return [path("M 24,40 L 34,40 L 48,28 L 48,68 L 34,56 L 24,56 Z", fill="#ffffff", stroke="#ffffff",
                 stroke_width=4, stroke_linejoin="round")]


def Waves():
    return [path("M 56,38 Q 62,48 56,58", **dict(GLYPH, stroke_width=6)),
            path("M 64,30 Q 76,48 64,66", **dict(GLYPH, stroke_width=6))]


def Note():
    return [path("M 40,64 L 40,28 L 66,22 L 66,58", **dict(GLYPH, stroke_width=6)),
            ellipse(34, 64, 9, 7, **WHITE), ellipse(60, 58, 9, 7, **WHITE)]


def Phone(wiggle=True):
    out = [rect(36, 24, 24, 48, rx=5, fill="none", stroke="#ffffff", stroke_width=6), circle(48, 64, 2.5, **WHITE)]
    if wiggle:
        out += [path("M 26,36 q -6,6 0,12 q 6,6 0,12", **dict(GLYPH, stroke_width=4)),
                path("M 70,36 q 6,6 0,12 q -6,6 0,12", **dict(GLYPH, stroke_width=4))]
    return out


def Gear():
    out = []
    for k in range(8):
        out.append(rect(43, 18, 10, 14, rx=2, transform="rotate(%d 48 48)" % (k * 45), **WHITE))
    return out + [circle(48, 48, 20, **WHITE), circle(48, 48, 8, fill=BUTTON_COLOURS["plum"][1])]


def Camera():
    return [rect(20, 34, 56, 38, rx=8, **WHITE), rect(36, 26, 24, 12, rx=4, **WHITE),
            circle(48, 53, 13, fill=BUTTON_COLOURS["pink"][1]), circle(48, 53, 8, **WHITE),
            circle(66, 42, 3, fill=BUTTON_COLOURS["pink"][1])]


def Finger():
    # A fingertip touching a spot: tap to use.
    return [circle(48, 66, 12, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.8),
            path("M 42,66 L 42,30 A 6,6 0 0,1 54,30 L 54,52 L 64,54 C 70,55 72,60 70,66 L 66,76 L 44,76 Z",
                 fill="#ffffff", stroke="#ffffff", stroke_width=3, stroke_linejoin="round")]


def Globe():
    # The world with its meridians: the sign of a language choice in any language.
    line = dict(fill="none", stroke="#ffffff", stroke_width=4.5)
    return [circle(48, 48, 25, **line),
            ellipse(48, 48, 11, 25, **line),
            path("M 23,48 L 73,48", **line),
            path("M 28,35 C 40,39 56,39 68,35 M 28,61 C 40,57 56,57 68,61", **line)]


def AppIcon():
    """The desktop icon: the logo's first letter on a maroon tile ringed by a mandala."""
    d = Doc(*L.UI["app_icon"])
    tile = d.linear([(0, P["red"]), (1, P["maroon"])])
    gold = d.linear([(0, "#fff3c4"), (0.5, P["gold"]), (1, P["saffron"])])
    out = [rect(8, 8, 240, 240, rx=52, fill=tile, stroke=P["gold"], stroke_width=6)]
    out += Mandala(d, 128, 128, 104, P["gold_light"], 0.35)
    out += [path("M 88,70 L 88,186 M 88,128 L 168,128 M 168,70 L 168,186", fill="none", stroke=P["maroon"],
                 stroke_width=40, stroke_linecap="round"),
            path("M 88,70 L 88,186 M 88,128 L 168,128 M 168,70 L 168,186", fill="none", stroke=gold,
                 stroke_width=26, stroke_linecap="round"),
            IK.Sparkle(196, 62, 14)]
    d.add(out)
    return d


def PhotoFrame():
    """A little gilt frame the menu puts around the last wedding photo."""
    w, h = L.UI["photo_frame"]
    d = Doc(w, h)
    gold = d.linear([(0, P["gold_light"]), (0.5, P["gold"]), (1, P["gold_dark"])])
    d.add(rect(3, 5, w - 6, h - 6, rx=10, fill=P["shadow"], opacity=0.25),
          rect(2, 2, w - 4, h - 6, rx=10, fill="none", stroke=gold, stroke_width=8),
          rect(8, 8, w - 16, h - 18, rx=5, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.8))
    return d


def Arrow(direction):
    d = "M 38,26 L 60,48 L 38,70" if direction > 0 else "M 58,26 L 36,48 L 58,70"
    return [path(d, **dict(GLYPH, stroke_width=11))]


def CoinGlyph(d, cx, cy, r):
    g = d.radial([(0, P["gold_light"]), (0.7, P["gold"]), (1, P["gold_dark"])], cx=0.38, cy=0.35)
    return [circle(cx, cy, r, fill=g, stroke=P["gold_dark"], stroke_width=max(1, r * 0.1)),
            circle(cx, cy, r * 0.72, fill="none", stroke="#fff1b8", stroke_width=max(0.8, r * 0.07)),
            IK.Star(cx, cy, r * 0.45, "#fff6cf"), IK.Star(cx, cy + r * 0.04, r * 0.3, P["gold"])]


def Glyph(d, name):
    if name == "btn_next":
        return "warm", Arrow(1)
    if name == "btn_left":
        return "teal", Arrow(-1)
    if name == "btn_right":
        return "teal", Arrow(1)
    if name == "btn_home":
        return "pink", [path("M 22,48 L 48,24 L 74,48", **GLYPH),
                        path("M 32,46 L 32,72 L 64,72 L 64,46", **dict(GLYPH, stroke_width=7)),
                        rect(43, 56, 10, 16, **WHITE)]
    if name == "btn_replay":
        return "plum", [path("M 66,40 A 20,20 0 1,0 68,56", **GLYPH),
                        path("M 58,26 L 70,40 L 54,44 Z", fill="#ffffff", stroke="#ffffff", stroke_width=4,
                             stroke_linejoin="round")]
    if name == "btn_play":
        return "go", [path("M 38,26 L 70,48 L 38,70 Z", fill="#ffffff", stroke="#ffffff", stroke_width=6,
                           stroke_linejoin="round")]
    if name == "btn_settings":
        return "plum", Gear()
    if name == "btn_sound_on":
        return "teal", Speaker() + Waves()
    if name == "btn_sound_off":
        return "off", Speaker() + Slash()
    if name == "btn_music_on":
        return "teal", Note()
    if name == "btn_music_off":
        return "off", Note() + Slash()
    if name == "btn_vibration_on":
        return "teal", Phone()
    if name == "btn_vibration_off":
        return "off", Phone(False) + Slash()
    if name == "btn_rate":
        return "gold", [IK.Star(48, 50, 28, "#ffffff")]
    if name == "btn_more":
        return "warm", [rect(x, y, 18, 18, rx=5, **WHITE) for x in (26, 52) for y in (26, 52)]
    if name == "btn_privacy":
        return "teal", [path("M 48,20 L 72,30 C 72,52 64,66 48,76 C 32,66 24,52 24,30 Z", fill="#ffffff"),
                        rect(39, 46, 18, 14, rx=3, fill=BUTTON_COLOURS["teal"][1]),
                        path("M 42,46 L 42,40 A 6,6 0 0,1 54,40 L 54,46", fill="none",
                             stroke=BUTTON_COLOURS["teal"][1], stroke_width=3.5)]
    if name == "btn_close":
        return "stop", [path("M 32,32 L 64,64 M 64,32 L 32,64", **dict(GLYPH, stroke_width=10))]
    if name == "btn_yes" or name == "btn_done":
        return "go", [path("M 26,50 L 42,66 L 70,32", **dict(GLYPH, stroke_width=10))]
    if name == "btn_no":
        return "stop", [path("M 32,32 L 64,64 M 64,32 L 32,64", **dict(GLYPH, stroke_width=10))]
    if name == "btn_exit":
        return "stop", [path("M 44,24 L 28,24 L 28,72 L 44,72", **dict(GLYPH, stroke_width=7)),
                        path("M 40,48 L 70,48 M 60,36 L 72,48 L 60,60", **dict(GLYPH, stroke_width=7))]
    if name == "btn_pause":
        return "plum", [rect(32, 28, 12, 40, rx=4, **WHITE), rect(52, 28, 12, 40, rx=4, **WHITE)]
    if name == "btn_camera":
        return "pink", Camera()
    if name == "btn_tap_on":
        return "teal", Finger()
    if name == "btn_tap_off":
        return "off", Finger() + Slash()
    if name == "btn_language":
        return "teal", Globe()
    if name == "btn_free_coins":
        return "plum", [rect(18, 24, 40, 30, rx=6, **WHITE),
                        path("M 58,34 L 74,26 L 74,52 L 58,44 Z", **WHITE),
                        path("M 32,31 L 46,39 L 32,47 Z", fill=BUTTON_COLOURS["plum"][1])] + CoinGlyph(d, 58, 64, 15)
    raise KeyError(name)


def IconButton(name):
    d = Doc(*L.ICON_BUTTON_SIZE)
    kind, glyph = Glyph(d, name)
    d.add(RoundBase(d, kind), glyph)
    return d


def Logo():
    d = Doc(*L.UI["logo"])
    fill = d.linear([(0, "#fff3c4"), (0.5, P["gold"]), (1, P["saffron"])])
    # Bubbly letters built from thick round strokes: H e n n a.
    strokes = [
        "M 52,50 L 52,150 M 52,100 L 104,100 M 104,50 L 104,150",
        "M 138,116 L 186,116 C 190,92 174,82 162,82 C 144,82 134,98 134,118 C 134,140 148,150 164,150 C 176,150 184,146 190,140",
        "M 214,150 L 214,84 M 214,108 C 214,90 226,82 238,82 C 252,82 260,92 260,108 L 260,150",
        "M 288,150 L 288,84 M 288,108 C 288,90 300,82 312,82 C 326,82 334,92 334,108 L 334,150",
        "M 398,100 C 394,88 384,82 374,82 C 358,82 348,98 348,116 C 348,136 358,150 374,150 C 388,150 398,138 398,120 "
        "M 398,84 L 398,150",
    ]
    out = [ellipse(220, 178, 190, 14, fill=P["shadow"], opacity=0.15)]
    for s in strokes:
        out.append(path(s, fill="none", stroke=P["maroon"], stroke_width=34, stroke_linecap="round", stroke_linejoin="round"))
    for s in strokes:
        out.append(path(s, fill="none", stroke=fill, stroke_width=22, stroke_linecap="round", stroke_linejoin="round"))
    for s in strokes:
        out.append(path(s, fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.55,
                        transform="translate(-3 -4)"))
    # Henna swirls and a little flower on the first letter.
    out += [path("M 30,40 C 14,24 30,6 46,16 C 56,22 50,34 42,30", fill="none", stroke=P["magenta"], stroke_width=4,
                 stroke_linecap="round"),
            path("M 410,40 C 426,24 410,6 394,16 C 384,22 390,34 398,30", fill="none", stroke=P["magenta"],
                 stroke_width=4, stroke_linecap="round")]
    out += IK.Flower(104, 40, 18, 6, P["pink"], P["gold"]) + [IK.Sparkle(372, 60, 10), IK.Sparkle(160, 62, 7)]
    out += [circle(398, 56, 7, fill=P["red"], stroke=P["maroon"], stroke_width=2)]
    d.add(out)
    return d


def Panel(w, h, header=True):
    d = Doc(w, h)
    face = d.linear([(0, "#fffaf2"), (1, "#ffeedd")])
    edge = d.linear([(0, "#e23a5a"), (1, P["red_dark"])])
    out = [rect(6, 12, w - 12, h - 14, rx=36, fill=P["shadow"], opacity=0.25),
           rect(4, 4, w - 8, h - 12, rx=36, fill=edge),
           rect(14, 14, w - 28, h - 32, rx=28, fill=face),
           rect(24, 24, w - 48, h - 52, rx=22, fill="none", stroke=P["gold"], stroke_width=3, stroke_dasharray="10 6")]
    for cx, cy, sx, sy in ((40, 40, 1, 1), (w - 40, 40, -1, 1), (40, h - 58, 1, -1), (w - 40, h - 58, -1, -1)):
        out.append(group(IK.Flower(0, 0, 14, 6, P["pink"], P["gold"], ink=False),
                         transform="translate(%s %s) scale(%d %d)" % (cx, cy, sx, sy)))
    if header:
        out += [path("M %d,4 L %d,4 L %d,26 Q %d,44 %d,26 Z" % (w / 2 - 90, w / 2 + 90, w / 2 + 70, w / 2, w / 2 - 70),
                     fill=P["gold"], stroke=P["gold_dark"], stroke_width=2)]
        out += IK.Gem(d, w / 2, 20, 7, P["red"])
    d.add(out)
    return d


def ButtonPrimary():
    w, h = L.UI["button_primary"]
    d = Doc(w, h)
    g = d.linear([(0, "#ffb347"), (1, "#e2431b")])
    d.add(rect(4, 10, w - 8, h - 12, rx=(h - 12) / 2, fill=P["shadow"], opacity=0.25),
          rect(4, 4, w - 8, h - 12, rx=(h - 12) / 2, fill=g, stroke="#ffffff", stroke_width=4),
          rect(12, 10, w - 24, (h - 12) * 0.38, rx=(h - 12) * 0.19, fill="#ffffff", opacity=0.3),
          rect(8, 8, w - 16, h - 20, rx=(h - 20) / 2, fill="none", stroke=P["gold_light"], stroke_width=1.5, opacity=0.8))
    return d


def ButtonRound():
    d = Doc(*L.UI["button_round"])
    d.add(RoundBase(d, "warm"))
    return d


def Tab(selected):
    w, h = L.TAB_SIZE
    d = Doc(w, h)
    if selected:
        g = d.linear([(0, "#ff8fb8"), (1, P["magenta"])])
        d.add(rect(2, 2, w - 4, h - 4, rx=22, fill=P["gold_light"]),
              rect(6, 6, w - 12, h - 12, rx=18, fill=g, stroke="#ffffff", stroke_width=3),
              rect(10, 9, w - 20, 20, rx=10, fill="#ffffff", opacity=0.25))
    else:
        d.add(rect(4, 6, w - 8, h - 8, rx=20, fill=P["shadow"], opacity=0.18),
              rect(4, 4, w - 8, h - 8, rx=20, fill="#fff6ee", stroke="#f3a9c0", stroke_width=3))
    return d


def Tick(cx, cy, r=12):
    """A white tick on a green disc: "chosen" / "done" wherever it shows."""
    return [circle(cx, cy, r, fill=BUTTON_COLOURS["go"][1], stroke="#ffffff", stroke_width=r * 0.21),
            path("M %g,%g L %g,%g L %g,%g" % (cx - r / 2, cy, cx - r / 12, cy + r * 5 / 12,
                                           cx + r / 2, cy - r / 2),
                 fill="none", stroke="#ffffff", stroke_width=r * 0.27, stroke_linecap="round",
                 stroke_linejoin="round")]


def ItemFrame(selected, tick=True):
    """An item button's frame; selected: the gold frame of the item worn (with its tick), or,
    without the tick, of the tab shown now."""
    w, h = L.UI["item_default"]
    d = Doc(w, h)
    if selected:
        glow = d.radial([(0.7, P["gold_light"], 0.9), (1, P["gold_light"], 0)])
        d.add(rect(0, 0, w, h, rx=26, fill=glow),
              rect(6, 6, w - 12, h - 12, rx=22, fill="#fff8e6", stroke=P["gold"], stroke_width=5))
        if tick:
            d.add(*Tick(w - 20, 20))
    else:
        d.add(rect(6, 9, w - 12, h - 12, rx=22, fill=P["shadow"], opacity=0.16),
              rect(6, 6, w - 12, h - 12, rx=22, fill="#ffffff", stroke="#f3c2d2", stroke_width=3))
    return d


def BadgeTick():
    """The tick on a category tab whose choice is made."""
    w, h = L.UI["badge_tick"]
    d = Doc(w, h)
    d.add(circle(w / 2, h / 2 + 1.5, w / 2 - 2, fill=P["shadow"], opacity=0.3),
          *Tick(w / 2, h / 2, w / 2 - 2.5))
    return d


def BadgeVideo():
    d = Doc(*L.UI["badge_video"])
    g = d.linear([(0, "#b06bc7"), (1, "#6a2c82")])
    # A clapper-like rounded square with a play triangle: never a circle, so it never reads as a coin.
    d.add(rect(3, 5, 38, 36, rx=9, fill=P["shadow"], opacity=0.3),
          rect(3, 3, 38, 36, rx=9, fill=g, stroke="#ffffff", stroke_width=2.5),
          path("M 17,12 L 31,21 L 17,30 Z", fill="#ffffff", stroke="#ffffff", stroke_width=2, stroke_linejoin="round"))
    return d


def BadgeCoin():
    w, h = L.UI["badge_coin"]
    d = Doc(w, h)
    # Coin on top, a dark pill below where the game writes the price.
    d.add(rect(4, 36, 56, 26, rx=13, fill=P["maroon"], stroke="#ffffff", stroke_width=2.5))
    d.add(CoinGlyph(d, 32, 20, 17))
    return d


def CoinIcon():
    d = Doc(*L.UI["coin_icon"])
    d.add(CoinGlyph(d, 24, 24, 21))
    return d


def CoinDisplay():
    w, h = L.UI["coin_display"]
    d = Doc(w, h)
    d.add(rect(24, 10, w - 28, h - 20, rx=(h - 20) / 2, fill=P["maroon"], opacity=0.85, stroke=P["gold"], stroke_width=3),
          rect(30, 14, w - 40, 10, rx=5, fill="#ffffff", opacity=0.12))
    d.add(CoinGlyph(d, 30, h / 2, 26))
    return d


def PlusButton():
    """The "+" beside a coin display: a button of its own, drawn only where it does something."""
    w, h = L.UI["btn_plus"]
    d = Doc(w, h)
    c = w / 2
    d.add(circle(c, c + 1.5, 17, fill=P["shadow"], opacity=0.25),
          circle(c, c, 16, fill=BUTTON_COLOURS["go"][1], stroke="#ffffff", stroke_width=3),
          path("M %g,%g L %g,%g M %g,%g L %g,%g" % (c - 8, c, c + 8, c, c, c - 8, c, c + 8),
               stroke="#ffffff", stroke_width=4.5, stroke_linecap="round"))
    return d


def TipRing():
    """A soft glowing ring that marks where a held tool works."""
    w, h = L.UI["tip_ring"]
    d = Doc(w, h)
    glow = d.radial([(0, "#fff3b0", 0.0), (0.55, "#fff3b0", 0.0), (0.75, "#ffe066", 0.85), (1, "#ffe066", 0)])
    d.add(circle(w / 2, h / 2, w / 2 - 1, fill=glow),
          circle(w / 2, h / 2, w / 2 - 9, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.9))
    return d


def CoinsAnim():
    d = Doc(*L.UI["coins_anim"])
    out = [circle(100, 100, 90, fill=d.radial([(0, "#fff3b0", 0.9), (1, "#fff3b0", 0)]))]
    for k in range(10):
        a = math.radians(k * 36 + 10)
        rr = 62 if k % 2 else 44
        out += CoinGlyph(d, round(100 + math.cos(a) * rr, 1), round(100 + math.sin(a) * rr, 1), 15 if k % 2 else 18)
    out += CoinGlyph(d, 100, 100, 26)
    out += [IK.Sparkle(100 + math.cos(math.radians(a)) * 86, 100 + math.sin(math.radians(a)) * 86, 8)
            for a in range(30, 360, 60)]
    d.add(out)
    return d


def BarBg():
    w, h = L.UI["bar_bg"]
    d = Doc(w, h)
    d.add(rect(1, 1, w - 2, h - 2, rx=h / 2 - 1, fill=P["maroon"], stroke="#ffffff", stroke_width=2),
          rect(5, 5, w - 10, h - 10, rx=(h - 10) / 2, fill="#3a0c1e"))
    return d


def BarFill():
    w, h = L.UI["bar_fill"]
    d = Doc(w, h)
    g = d.linear([(0, P["gold_light"]), (0.5, P["marigold"]), (1, P["saffron"])], 0, 0, 0, 1)
    stripes = d.pattern(24, 24, path("M 0,24 L 12,0 L 24,0 L 12,24 Z", fill="#ffffff", opacity=0.22))
    d.add(rect(5, 5, w - 10, h - 10, rx=(h - 10) / 2, fill=g), rect(5, 5, w - 10, h - 10, rx=(h - 10) / 2, fill=stripes),
          rect(10, 7, w - 20, 5, rx=2.5, fill="#ffffff", opacity=0.5))
    return d


def LoadingPanel():
    w, h = L.UI["loading_panel"]
    d = Doc(w, h)
    bg = d.radial([(0, "#b3264a"), (0.6, P["maroon"]), (1, "#3a0a1c")], cy=0.45, r=0.8)
    out = [rect(0, 0, w, h, fill=bg)]
    out += Mandala(d, w / 2, h * 0.42, 190, P["gold"], 0.28)
    out += [IK.Sparkle(x, y, r, "#ffe08a", 0.7) for x, y, r in ((80, 140, 10), (470, 220, 8), (120, 760, 9),
                                                                 (440, 820, 12), (270, 120, 6))]
    d.add(out)
    return d


def Mandala(d, cx, cy, r, colour, opacity):
    out = []
    for ring, (rr, petals) in enumerate(((r, 24), (r * 0.74, 18), (r * 0.5, 12), (r * 0.28, 8))):
        for k in range(petals):
            a = (k + 0.5 * (ring % 2)) * 360.0 / petals
            tip, base = cy - rr, cy - rr * 0.62
            w = rr * 0.1
            out.append(path("M %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
                            % (cx, base, cx - w, base - rr * 0.1, cx - w * 0.4, tip + rr * 0.08, cx, tip,
                               cx + w * 0.4, tip + rr * 0.08, cx + w, base - rr * 0.1, cx, base),
                            fill=colour, fill_opacity=0.35, stroke=colour, stroke_width=2,
                            transform="rotate(%.1f %s %s)" % (a, cx, cy)))
        out.append(circle(cx, cy, rr * 0.6, fill="none", stroke=colour, stroke_width=2, stroke_dasharray="3 6"))
    out.append(circle(cx, cy, r * 0.12, fill=colour))
    return [group(out, opacity=opacity)]


def ParticleSparkle():
    d = Doc(*L.UI["particle_sparkle"])
    d.add(circle(16, 16, 14, fill=d.radial([(0, "#ffffff", 0.9), (1, "#fff3b0", 0)])), IK.Sparkle(16, 16, 14, "#ffffff"),
          IK.Sparkle(16, 16, 7, "#fff3b0"))
    return d


def ParticleCoin():
    d = Doc(*L.UI["particle_coin"])
    d.add(CoinGlyph(d, 16, 16, 14))
    return d


def AdOverlay():
    w, h = L.UI["ad_overlay"]
    d = Doc(w, h)
    sky = d.linear([(0, "#8fd3f4"), (1, "#e0f4ff")])
    out = [rect(0, 0, w, h, fill="#14060c", opacity=0.72),
           rect(60, 170, 420, 560, rx=28, fill="#ffffff"),
           rect(84, 230, 372, 300, rx=16, fill=sky),
           path("M 84,470 L 190,360 L 260,430 L 330,340 L 456,480 L 456,514 Q 456,530 440,530 L 100,530 Q 84,530 84,514 Z",
                fill="#5bbf7a"),
           circle(380, 290, 30, fill="#ffd54f"),
           rect(84, 190, 120, 22, rx=11, fill="#e8e8ee"),
           rect(84, 560, 372, 18, rx=9, fill="#e8e8ee"), rect(84, 592, 260, 18, rx=9, fill="#e8e8ee"),
           rect(170, 640, 200, 60, rx=30, fill=BUTTON_COLOURS["go"][1])]
    d.add(out)
    return d


def NoVideoPanel():
    w, h = L.UI["no_video_panel"]
    d = Panel(w, h, header=False)
    d.add(rect(w / 2 - 40, 38, 60, 44, rx=8, fill=BUTTON_COLOURS["off"][1]),
          path("M %d,52 L %d,42 L %d,78 L %d,68 Z" % (w / 2 + 20, w / 2 + 42, w / 2 + 42, w / 2 + 20), fill=BUTTON_COLOURS["off"][1]),
          path("M %d,34 L %d,88" % (w / 2 - 40, w / 2 + 40), stroke=P["red"], stroke_width=7, stroke_linecap="round"))
    return d


def Register(reg):
    for name in L.ICON_BUTTONS:
        reg.put(name, IconButton(name))
    reg.put("logo", Logo())
    reg.put("panel", Panel(*L.UI["panel"]))
    reg.put("panel_small", Panel(*L.UI["panel_small"]))
    reg.put("button_primary", ButtonPrimary())
    reg.put("button_round", ButtonRound())
    reg.put("tab_default", Tab(False))
    reg.put("tab_selected", Tab(True))
    reg.put("item_default", ItemFrame(False))
    reg.put("item_selected", ItemFrame(True))
    reg.put("item_current", ItemFrame(True, tick=False))
    reg.put("badge_tick", BadgeTick())
    reg.put("badge_video", BadgeVideo())
    reg.put("badge_coin", BadgeCoin())
    reg.put("coin_icon", CoinIcon())
    reg.put("coin_display", CoinDisplay())
    reg.put("btn_plus", PlusButton())
    reg.put("coins_anim", CoinsAnim())
    reg.put("tip_ring", TipRing())
    reg.put("bar_bg", BarBg())
    reg.put("bar_fill", BarFill())
    reg.put("loading_panel", LoadingPanel())
    reg.put("particle_sparkle", ParticleSparkle())
    reg.put("particle_coin", ParticleCoin())
    reg.put("ad_overlay", AdOverlay())
    reg.put("no_video_panel", NoVideoPanel())
    reg.put("app_icon", AppIcon())
    reg.put("photo_frame", PhotoFrame())
