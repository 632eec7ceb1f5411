"""Full-screen backgrounds, 540 x 960. The middle stays calm because the
characters stand there; the detail lives at the edges, top and floor."""

import math

import draw_ui as UI
import itemkit as IK
import layout as L
from svgkit import P, Doc, circle, ellipse, group, path, rect

W, H = L.CANVAS


def Lcg(seed):
    state = [seed]

    def Next():
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return state[0] / 0x7FFFFFFF
    return Next


def Wall(d, top, bottom):
    return [rect(0, 0, W, H, fill=d.linear([(0, top), (1, bottom)]))]


def Floor(d, y, near, far):
    return [rect(0, y, W, H - y, fill=d.linear([(0, far), (1, near)])),
            path("M 0,%d L %d,%d" % (y, W, y), stroke=IK.Darken(far, 0.8), stroke_width=3)]


def Bokeh(seed, n, colour, ymax=H):
    rnd = Lcg(seed)
    return [circle(round(rnd() * W, 1), round(rnd() * ymax, 1), round(6 + rnd() * 22, 1), fill=colour,
                   opacity=round(0.12 + rnd() * 0.2, 2)) for _ in range(n)]


def Toran(d, y, sag=40, count=3):
    """Marigold garlands swagged across the top with hanging strands."""
    out = []
    step = W / count
    for k in range(count):
        x0 = k * step
        pts = [(x0 + step * t / 16, y + sag * math.sin(math.pi * t / 16)) for t in range(17)]
        for j, (x, yy) in enumerate(pts):
            c = P["saffron"] if j % 2 else P["marigold"]
            out += [circle(round(x, 1), round(yy, 1), 9, fill=c, stroke=IK.Darken(c, 0.75), stroke_width=1.2),
                    circle(round(x, 1), round(yy, 1), 4, fill=IK.Lighten(c, 0.35))]
        for x in (x0, x0 + step):
            for j in range(5):
                c = P["marigold"] if j % 2 else P["saffron"]
                out.append(circle(x, y + 14 + j * 16, 8, fill=c, stroke=IK.Darken(c, 0.75), stroke_width=1.2))
            out.append(IK.Leaf(x - 2, y + 96, 18, 80))
    out += [IK.Leaf(x, y + 4, 20, a) for x, a in ((60, 40), (150, 130), (240, 60), (330, 120), (420, 50), (500, 140))]
    return out


def Arch(x, y, w, h, fill, stroke, width=6):
    """A scalloped Mughal arch opening, bottom at y + h."""
    r = w / 2
    d = ("M %s,%s L %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s L %s,%s Z" %
         (x, y + h, x, y + r * 1.2, x, y + r * 0.4, x + r * 0.6, y + r * 0.1, x + r, y - r * 0.1,
          x + r * 1.4, y + r * 0.1, x + w, y + r * 0.4, x + w, y + r * 1.2, x + w, y + h))
    return [path(d, fill=fill, stroke=stroke, stroke_width=width)]


def Diya(cx, cy, s=1.0):
    return [path("M %s,%s Q %s,%s %s,%s Z" % (cx - 22 * s, cy, cx, cy + 22 * s, cx + 22 * s, cy), fill=P["orange"],
                 stroke=P["maroon"], stroke_width=2),
            ellipse(cx, cy, 22 * s, 5 * s, fill=P["gold"], stroke=P["maroon"], stroke_width=2),
            circle(cx, cy - 14 * s, 14 * s, fill="#fff3b0", opacity=0.35),
            path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (cx, cy - 4 * s, cx - 7 * s, cy - 14 * s, cx, cy - 26 * s,
                                                           cx + 7 * s, cy - 14 * s, cx, cy - 4 * s),
                 fill="#ffb300", stroke="#ff6f00", stroke_width=1.5)]


def Rangoli(d, cx, cy, r):
    out = [ellipse(cx, cy, r, r * 0.32, fill=P["pink"], opacity=0.8)]
    for k in range(12):
        a = math.radians(k * 30)
        out.append(ellipse(round(cx + math.cos(a) * r * 0.7, 1), round(cy + math.sin(a) * r * 0.22, 1), r * 0.14,
                           r * 0.06, fill=P["marigold"]))
    out += [ellipse(cx, cy, r * 0.55, r * 0.17, fill=P["teal"]), ellipse(cx, cy, r * 0.3, r * 0.09, fill=P["gold_light"])]
    return out


def Plant(x, y, s=1.0):
    out = [path("M %s,%s L %s,%s L %s,%s L %s,%s Z" % (x - 26 * s, y, x + 26 * s, y, x + 20 * s, y + 44 * s, x - 20 * s,
                                                     y + 44 * s), fill="#c8734a", stroke=P["ink"], stroke_width=2)]
    for a in (-70, -40, -100, -130, -20, -160, -60, -115):
        out.append(IK.Leaf(x, y, 60 * s, a))
    return out


def Curtain(d, x0, x1, colour, left=True):
    g = d.linear([(0, IK.Lighten(colour, 0.2)), (1, IK.Darken(colour, 0.8))], 0, 0, 1, 0)
    tie = 420
    if left:
        shape = "M %s,0 L %s,0 C %s,200 %s,360 %s,%s C %s,560 %s,800 %s,%s L %s,%s Z" % (
            x0, x1, x1, x1 - 50, x0 + 30, tie, x0 + 40, x0 + 60, x0 + 80, H, x0, H)
    else:
        shape = "M %s,0 L %s,0 C %s,200 %s,360 %s,%s C %s,560 %s,800 %s,%s L %s,%s Z" % (
            x1, x0, x0, x0 + 50, x1 - 30, tie, x1 - 40, x1 - 60, x1 - 80, H, x1, H)
    return [path(shape, fill=g, stroke=IK.Darken(colour, 0.6), stroke_width=2),
            ellipse(x0 + 30 if left else x1 - 30, tie, 20, 10, fill=P["gold"], stroke=P["gold_dark"], stroke_width=2)]


def Splash(d):
    bg = d.radial([(0, "#d8355a"), (0.55, P["red_dark"]), (1, "#3a0a1c")], cy=0.42, r=0.85)
    out = [rect(0, 0, W, H, fill=bg)] + UI.Mandala(d, W / 2, 400, 250, P["gold"], 0.3)
    out += Bokeh(3, 24, P["gold_light"]) + Toran(d, 0, 36, 3)
    out += [path("M 0,%d Q 270,%d 540,%d L 540,960 L 0,960 Z" % (880, 840, 880), fill="#3a0a1c", opacity=0.6)]
    out += Diya(120, 900) + Diya(270, 910, 1.2) + Diya(420, 900)
    return out


def Consent(d):
    out = Wall(d, "#fff0f4", "#ffd9e4") + UI.Mandala(d, W / 2, 480, 260, P["pink"], 0.18)
    out += Bokeh(5, 18, "#ffffff") + Toran(d, 0, 30, 2)
    return out


def Menu(d):
    sky = d.linear([(0, "#ff9a8b"), (0.5, "#ffc27a"), (1, "#ffe6b0")])
    out = Wall(d, "#8e1b3a", "#5a0f28")
    out += Arch(60, 150, 420, 700, sky, P["gold"], 10)
    out += [circle(270, 560, 70, fill="#fff3c4", opacity=0.9)]
    # Palace domes far away.
    for x, r in ((150, 50), (270, 80), (390, 50)):
        out += [path("M %d,700 Q %d,%d %d,%d Q %d,%d %d,700 Z" % (x - r, x - r, 700 - r * 1.4, x, 700 - r * 1.9, x + r,
                                                                700 - r * 1.4, x + r), fill="#f4d3e1", opacity=0.9)]
    out += [rect(60, 700, 420, 150, fill="#f7c6d3", opacity=0.9)]
    out += Floor(d, 850, "#7a1230", "#a3274a") + Rangoli(d, 270, 905, 130)
    out += Toran(d, 0, 40, 3) + Diya(60, 880) + Diya(480, 880)
    return out


def Spa(d):
    out = Wall(d, "#d9f3ec", "#b8e6da")
    tiles = d.pattern(60, 60, rect(0, 0, 60, 60, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.7))
    out += [rect(0, 0, W, 760, fill=tiles)]
    out += Floor(d, 760, "#d9a66c", "#e8c08c")
    out += [path("M %d,760 L %d,960" % (x, x * 1.4 - 108), stroke="#c48d52", stroke_width=2) for x in range(0, 600, 90)]
    # Towels on a shelf, a plant, candles and stones.
    out += [rect(14, 180, 130, 12, rx=4, fill="#c48d52", stroke=P["ink"], stroke_width=2)]
    for k, c in enumerate(("#f7a7c0", "#ffffff", "#a8e0c4")):
        out += [rect(24 + k * 4, 150 - k * 14, 104 - k * 8, 16, rx=7, fill=c, stroke=P["ink"], stroke_width=2)]
    out += Plant(470, 700, 1.3)
    for x, h in ((60, 60), (96, 44), (128, 52)):
        out += [rect(x - 12, 760 - h, 24, h, rx=4, fill="#fff8ee", stroke=P["ink"], stroke_width=2),
                circle(x, 744 - h, 10, fill="#fff3b0", opacity=0.5),
                path("M %d,%d q -5,-8 0,-16 q 5,8 0,16 Z" % (x, 758 - h), fill="#ffb300")]
    out += [ellipse(400, 770, 40, 14, fill="#8d9aa6", stroke=P["ink"], stroke_width=2),
            ellipse(410, 752, 30, 11, fill="#aab6c0", stroke=P["ink"], stroke_width=2),
            ellipse(404, 737, 20, 8, fill="#c3ccd6", stroke=P["ink"], stroke_width=2)]
    out += Bokeh(9, 12, "#ffffff", 700)
    return out


def Mehndi(d):
    out = Wall(d, "#fff2b3", "#ffd86b")
    # A curtain of marigold strings behind the swing.
    for x in range(18, W, 40):
        for k in range(int(16 + (x % 3) * 2)):
            c = P["saffron"] if (k + x // 40) % 2 else P["marigold"]
            out.append(circle(x, 10 + k * 22, 9, fill=c, stroke=IK.Darken(c, 0.78), stroke_width=1))
    out += [rect(0, 0, W, 760, fill="#fff6d6", opacity=0.35)]
    out += Floor(d, 760, "#e0a000", "#f6c21c") + Rangoli(d, 270, 880, 150)
    out += Toran(d, 0, 44, 3)
    for x in (70, 470):
        out += [ellipse(x, 900, 56, 16, fill="#c98a12", stroke=P["ink"], stroke_width=2),
                ellipse(x, 892, 48, 10, fill=P["haldi"])]
        out += IK.Flower(x - 16, 890, 12, 8, P["pink"], P["gold"]) + IK.Flower(x + 18, 892, 10, 8, P["marigold"], P["red"])
    return out


def Makeup(d):
    out = Wall(d, "#ffe1ea", "#ffc7d6")
    stripes = d.pattern(40, 40, rect(0, 0, 20, 40, fill="#ffffff", opacity=0.25))
    out += [rect(0, 0, W, 780, fill=stripes)]
    # Vanity mirror with bulbs behind the bride.
    out += [ellipse(270, 330, 210, 260, fill="#f1c16a", stroke=P["ink"], stroke_width=3),
            ellipse(270, 330, 186, 236, fill=d.linear([(0, "#e9f6ff"), (1, "#c5e3f5")]), stroke=P["gold_dark"], stroke_width=3),
            path("M 150,180 L 210,120 M 160,240 L 250,150", stroke="#ffffff", stroke_width=10, opacity=0.5,
                 stroke_linecap="round")]
    for k in range(14):
        a = math.radians(k * 360 / 14 - 90)
        x, y = 270 + math.cos(a) * 198, 330 + math.sin(a) * 248
        out += [circle(round(x, 1), round(y, 1), 14, fill="#fff6d0", opacity=0.5), circle(round(x, 1), round(y, 1), 8,
                                                                                         fill="#fffbe8", stroke=P["gold_dark"],
                                                                                         stroke_width=1.5)]
    out += Floor(d, 780, "#c2185b", "#e0508a")
    out += [rect(0, 740, W, 40, fill="#fff0f5", stroke=P["ink"], stroke_width=2)]
    for x, h, c in ((40, 46, P["purple"]), (74, 30, P["pink"]), (470, 40, P["teal"]), (500, 56, P["rose"])):
        out += [rect(x - 10, 740 - h, 20, h, rx=5, fill=c, stroke=P["ink"], stroke_width=2),
                rect(x - 6, 730 - h, 12, 10, rx=2, fill=P["gold"], stroke=P["ink"], stroke_width=1.5)]
    out += Bokeh(13, 14, "#ffffff")
    return out


def Jewelry(d):
    out = Wall(d, "#7a1234", "#4a0a20")
    velvet = d.pattern(36, 36, circle(18, 18, 2, fill=P["gold"], opacity=0.25))
    out += [rect(0, 0, W, H, fill=velvet)]
    out += Arch(90, 120, 360, 720, "#9a1d48", P["gold"], 8)
    for x in (0, 468):
        out += [rect(x, 160, 72, 620, fill="#5a0f28", stroke=P["gold"], stroke_width=4)]
        for k, y in enumerate((260, 420, 580)):
            out += [rect(x + 6, y, 60, 8, fill=P["gold"])]
            out += IK.Chain(IK.Arc(x + 36, y - 60, 20, 40, 12), 3, ["pearl"] if k % 2 else ["gold"], d, 6.2)
            out += IK.Gem(d, x + 36, y - 16, 6, [P["red"], P["green"], P["blue"]][k])
    out += Floor(d, 840, "#3a0a1c", "#6e1230")
    out += [IK.Sparkle(x, y, r, "#ffe08a", 0.9) for x, y, r in ((120, 200, 10), (420, 250, 12), (150, 700, 8),
                                                                  (400, 640, 9), (270, 130, 7))]
    return out


def Dressing(d):
    out = Wall(d, "#fde8d7", "#f9d0bc")
    damask = d.pattern(54, 54, "".join(IK.Flower(27, 27, 9, 4, "#ffffff", "#f6c7b0", ink=False)))
    out += [rect(0, 0, W, 780, fill=damask, opacity=0.6)]
    out += Arch(150, 120, 240, 560, "#fff6ef", P["gold"], 6)
    out += Curtain(d, 0, 80, P["rose"], True) + Curtain(d, 460, 540, P["rose"], False)
    # A rail of dresses on each side and a round rug.
    for x0 in (10, 400):
        out += [rect(x0, 100, 130, 8, rx=4, fill=P["gold_dark"])]
        for k, c in enumerate((P["red"], P["teal"], P["pink"], P["purple"])):
            x = x0 + 18 + k * 30
            out += [path("M %d,104 q 6,-12 12,0" % (x - 6), fill="none", stroke=P["ink"], stroke_width=2),
                    path("M %d,110 L %d,110 L %d,330 L %d,330 Z" % (x - 12, x + 12, x + 26, x - 26), fill=c,
                         stroke=P["ink"], stroke_width=2),
                    path("M %d,300 L %d,300" % (x - 22, x + 22), stroke=P["gold"], stroke_width=5)]
    out += Floor(d, 780, "#c97b63", "#e59d80")
    out += [ellipse(270, 870, 220, 60, fill="#b3264a", stroke=P["gold"], stroke_width=5),
            ellipse(270, 870, 170, 44, fill="none", stroke=P["gold_light"], stroke_width=3, stroke_dasharray="10 8")]
    out += Plant(40, 700, 1.0) + Plant(500, 700, 1.0)
    out += Toran(d, 0, 30, 2)
    return out


def GroomDressing(d):
    out = Wall(d, "#cfe6f2", "#9ccbe0")
    view = d.linear([(0, "#8fc6ee"), (0.7, "#ffe0b8"), (1, "#ffc78f")])
    for x in (30, 200, 370):
        out += Arch(x, 150, 140, 520, view, P["gold"], 6)
        out += [path("M %d,670 L %d,600 Q %d,560 %d,600 L %d,620 Q %d,590 %d,620 L %d,670 Z"
                     % (x + 6, x + 6, x + 40, x + 74, x + 90, x + 112, x + 134, x + 134), fill="#c9d6ee", opacity=0.9),
                circle(x + 100, 300, 16, fill="#ffffff", opacity=0.6), circle(x + 118, 306, 12, fill="#ffffff", opacity=0.6)]
    out += Floor(d, 760, "#2f4c8a", "#4b6fb0")
    tiles = d.pattern(60, 30, path("M 0,0 L 60,30 M 60,0 L 0,30", stroke="#ffffff", stroke_width=1, opacity=0.25))
    out += [rect(0, 760, W, 200, fill=tiles)]
    # A turban stand and a tall mirror at the sides.
    out += [rect(464, 560, 12, 200, fill=P["brown"]), ellipse(470, 760, 40, 10, fill=P["brown"]),
            path("M 434,560 C 430,500 510,500 506,560 Z", fill=P["red"], stroke=P["ink"], stroke_width=2),
            path("M 470,510 C 474,490 486,480 490,470", fill="none", stroke="#ffffff", stroke_width=5)]
    out += [rect(20, 420, 90, 340, rx=40, fill=P["gold"], stroke=P["ink"], stroke_width=2),
            rect(30, 430, 70, 320, rx=34, fill="#e9f6ff")]
    out += Bokeh(17, 10, "#ffffff", 700)
    return out


def Wedding(d):
    sky = d.linear([(0, "#3b1f5c"), (0.5, "#b3406a"), (1, "#ff9d6c")])
    out = [rect(0, 0, W, H, fill=sky)] + Bokeh(19, 30, "#ffe9b0", 600)
    out += [circle(x, y, 2, fill="#ffffff", opacity=0.8) for x, y in ((60, 80), (200, 50), (330, 90), (470, 60), (120, 180),
                                                                       (420, 170))]
    # The mandap: a floral canopy on four pillars, drapes tied back.
    out += [path("M 0,160 Q 270,40 540,160 L 540,220 Q 270,120 0,220 Z", fill=P["red"], stroke=P["gold"], stroke_width=6)]
    out += [path("M 20,%d Q 270,%d 520,%d" % (200 + k * 14, 100 + k * 14, 200 + k * 14), fill="none",
                 stroke=P["gold_light"], stroke_width=2, stroke_dasharray="2 8", stroke_linecap="round") for k in range(2)]
    for x in (20, 520):
        out += [rect(x - 16, 180, 32, 700, fill=d.linear([(0, P["gold_light"]), (1, P["gold_dark"])], 0, 0, 1, 0),
                     stroke=P["ink"], stroke_width=2)]
        out += [rect(x - 22, 180 + k * 140, 44, 14, rx=4, fill=P["red"], stroke=P["gold"], stroke_width=2) for k in range(5)]
    for sx, x0 in ((1, 36), (-1, 504)):
        out += [path("M %d,200 C %d,400 %d,500 %d,620 C %d,720 %d,820 %d,880 L %d,880 L %d,200 Z" %
                     (x0, x0 + sx * 100, x0 + sx * 60, x0 + sx * 16, x0 + sx * 30, x0 + sx * 20, x0 + sx * 40, x0, x0),
                     fill="#ffc2d4", opacity=0.85, stroke=P["pink"], stroke_width=2)]
    out += Toran(d, 150, 50, 3)
    out += [path("M 0,700 Q 270,660 540,700 L 540,960 L 0,960 Z", fill="#7a1230"),
            path("M 0,720 Q 270,680 540,720", fill="none", stroke=P["gold"], stroke_width=5)]
    rnd = Lcg(23)
    for _ in range(60):
        x, y = rnd() * W, 720 + rnd() * 230
        c = (P["marigold"], P["pink"], "#ffffff", P["red"])[int(rnd() * 4)]
        out.append(ellipse(round(x, 1), round(y, 1), 5, 3, fill=c, transform="rotate(%d %.1f %.1f)" % (int(rnd() * 180), x, y)))
    out += Diya(80, 900, 1.3) + Diya(460, 900, 1.3)
    for x, y in ((120, 300), (420, 260), (80, 520), (470, 480)):
        out += IK.Flower(x, y, 10, 8, P["pink"], P["gold"], ink=False)
    return out


DRAW = {"bg_consent": Consent, "bg_splash": Splash, "bg_menu": Menu, "bg_spa": Spa, "bg_mehndi": Mehndi,
        "bg_makeup": Makeup, "bg_jewelry": Jewelry, "bg_dressing": Dressing, "bg_groom_dressing": GroomDressing,
        "bg_wedding": Wedding}


def Register(reg):
    for name in L.BACKGROUNDS:
        d = Doc(W, H)
        d.add(DRAW[name](d))
        reg.put(name, d)
