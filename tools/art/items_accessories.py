"""Bridal accessories in body space: malas, mangalsutras, mehndi, bangles, purses."""

import math

from svgkit import P, circle, ellipse, group, path, rect
import itemkit as IK
import body
from layout import HANDS, WRISTS

HENNA = "#9b3d12"
HENNA_LIGHT = "#c0621f"


def Mangalsutra(doc, i):
    top = 328
    if i == 5:  # two strands and a small gold bar
        out = []
        for half, depth in ((28, 84), (36, 98)):
            pts = [(163, top - 16)] + IK.Arc(180, top, half, depth, 30, 1.5) + [(197, top - 16)]
            out += IK.Chain(pts, 1.7, ["black", "black", "gold"], doc, 3.6)
        return out + [rect(170, 424, 20, 9, rx=3, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1)] \
            + IK.Gem(doc, 180, 428.5, 2.4, P["red"])
    pts = [(163, top - 16)] + IK.Arc(180, top, 34, 100, 30, 1.5) + [(197, top - 16)]
    out = IK.Chain(pts, 1.8, ["black", "black", "black", "gold"], doc, 3.8)
    py = top + 100
    if i == 0:  # two little gold vati cups
        for sx in (-1, 1):
            out += [path("M %s,%s a 8,8 0 0,0 16,0 Z" % (180 + sx * 9 - 8, py + 8), fill=P["gold"],
                         stroke=P["gold_dark"], stroke_width=1),
                    path("M %s,%s l %s,-8" % (180 + sx * 9, py + 8, -sx * 9), stroke=P["gold_dark"], stroke_width=1)]
    elif i == 1:  # solitaire drop
        out += IK.Gem(doc, 180, py + 6, 3, "#e8f4ff") + IK.DropGem(doc, 180, py + 11, 7, 22, "#d6ecff")
    elif i == 2:  # heart with stones
        out += [path("M 180,%s C 160,%s 162,%s 171,%s C 175,%s 180,%s 180,%s C 180,%s 185,%s 189,%s "
                     "C 198,%s 200,%s 180,%s Z" % (py + 34, py + 20, py + 4, py + 4, py + 4, py + 8, py + 10,
                                                   py + 8, py + 4, py + 4, py + 4, py + 20, py + 34),
                     fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.2)]
        out += IK.Gem(doc, 180, py + 18, 4, P["red"])
    elif i == 3:  # round kundan flower
        out += [circle(180, py + 16, 13, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.2)]
        out += IK.Flower(180, py + 16, 11, 8, "#ffffff", P["gold"], ink=False) + IK.Gem(doc, 180, py + 16, 3.4, P["green"])
    else:  # gold leaf with a fringe of black beads
        out += [path("M 180,%s C 194,%s 194,%s 180,%s C 166,%s 166,%s 180,%s Z" % (py + 2, py + 12, py + 30, py + 40,
                                                                               py + 30, py + 12, py + 2),
                     fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.2),
                path("M 180,%s L 180,%s" % (py + 6, py + 36), stroke=P["gold_dark"], stroke_width=1)]
        for k in range(5):
            out.append(circle(172 + 4 * k, py + 44 + (2 - abs(k - 2)) * 2, 1.8, fill=P["black"]))
    return out


def GarlandPoints(power=1.5):
    return IK.Arc(180, 336, 70, 220, 40, power)


def Mala(doc, i):
    pts = GarlandPoints()
    out = []
    if i == 0:  # red roses with gold beads
        out += IK.Chain(pts, 3, ["gold"], doc, 7)
        for k, (x, y) in enumerate(pts[::2]):
            out += IK.Rose(round(x, 1), round(y, 1), 9, P["red"], P["red_dark"])
    elif i == 1:  # marigold pompoms, orange and yellow
        for k, (x, y) in enumerate(pts[::2]):
            c = P["saffron"] if k % 2 else P["marigold"]
            out += [circle(round(x, 1), round(y, 1), 10, fill=c, stroke=IK.Darken(c, 0.75), stroke_width=1.4,
                           stroke_dasharray="3 2")]
            out.append(circle(round(x, 1), round(y, 1), 5, fill=IK.Lighten(c, 0.3)))
    elif i == 2:  # jasmine with red accents
        for k, (x, y) in enumerate(pts):
            out.append(circle(round(x, 1), round(y, 1), 6.5, fill="#ffffff", stroke="#d9d2c4", stroke_width=1))
        for (x, y) in pts[2::6]:
            out += IK.Rose(round(x, 1), round(y, 1), 7, P["red"], P["red_dark"])
    elif i == 3:  # pink roses and a long tassel at the bottom
        for (x, y) in pts[::2]:
            out += IK.Rose(round(x, 1), round(y, 1), 8.5, P["pink"], P["magenta"])
        out += [path("M %d,556 L %d,582" % (x, x + (x - 180) * 0.3), stroke=P["gold"], stroke_width=1.6)
                for x in range(172, 190, 3)] + IK.GoldBead(doc, 180, 556, 5)
    elif i == 4:  # double strand: tuberose and leaves
        inner = IK.Arc(180, 340, 58, 190, 32, 1.5)
        for (x, y), k in zip(pts, range(len(pts))):
            out.append(IK.Leaf(round(x, 1), round(y, 1), 14, 60 + k * 40))
        for (x, y) in pts[1::2]:
            out += IK.Flower(round(x, 1), round(y, 1), 9, 5, "#fffdf4", P["gold_light"])
        out += IK.Chain(inner, 4.2, ["#ffffff", "#f9b8cf"], None, 8)
    else:  # braided orchids with gold tassels at the sides
        for k, (x, y) in enumerate(pts):
            c = P["lilac"] if k % 2 else P["purple"]
            out.append(ellipse(round(x, 1), round(y, 1), 8, 6, fill=c, stroke=P["ink"], stroke_width=0.8,
                               transform="rotate(%d %.1f %.1f)" % (45 if k % 2 else -45, x, y)))
        for x, y in (pts[12], pts[-13]):
            out += IK.GoldBead(doc, round(x, 1), round(y, 1), 4)
            out += [path("M %.1f,%.1f l %d,22" % (x, y, d), stroke=P["gold"], stroke_width=1.4) for d in (-3, -1, 1, 3)]
    return out


def HandClip(doc, k):
    cx, cy = HANDS[k]
    return doc.clip(body.HandShape(cx, cy, mirrored=(k == 1)))


def Mehndi(doc, i):
    out = []
    for k in (0, 1):
        cx, cy = HANDS[k]
        m = " scale(-1 1)" if k == 1 else ""
        pattern = MehndiPattern(i)
        out.append(group([group(pattern, transform="translate(%s %s)%s" % (cx, cy, m))], clip_path=HandClip(doc, k)))
    return out


def MehndiPattern(i):
    line = dict(fill="none", stroke=HENNA, stroke_width=1.3, stroke_linecap="round")
    if i == 0:  # mandala on the back of the hand, bands on the fingers
        out = [circle(0, 0, 7, **line), circle(0, 0, 3, fill=HENNA)]
        out += [ellipse(0, -9.5, 2, 3, **dict(line, stroke_width=1)) for _ in range(1)]
        for a in range(0, 360, 45):
            out.append(ellipse(0, -9.5, 1.8, 3, fill="none", stroke=HENNA, stroke_width=1,
                               transform="rotate(%d)" % a))
        out += [path("M -14,%d L 14,%d" % (y, y), **line) for y in (13, 17)]
    elif i == 1:  # a vine running across
        out = [path("M -16,-14 C -6,-8 -8,4 2,8 C 10,12 8,18 14,22", **line)]
        for x, y, a in ((-9, -9, 30), (-5, 2, -40), (4, 9, 20), (10, 16, -30)):
            out.append(ellipse(x, y, 3.5, 1.6, fill=HENNA_LIGHT, transform="rotate(%d %d %d)" % (a, x, y)))
    elif i == 2:  # paisley and dots
        out = [path("M 2,-8 C 12,-8 12,8 0,10 C -8,11 -10,2 -4,-2 C 0,-5 4,-2 2,2", **line),
               circle(0, 4, 1.6, fill=HENNA)]
        out += [circle(-10 + 4 * k, -13, 1, fill=HENNA) for k in range(6)] + [circle(-8 + 5 * k, 17, 1.2, fill=HENNA) for k in range(4)]
    elif i == 3:  # lattice
        out = [path("M %d,-20 L %d,26" % (x, x + 20), **dict(line, stroke_width=0.9)) for x in range(-30, 16, 6)]
        out += [path("M %d,-20 L %d,26" % (x, x - 20), **dict(line, stroke_width=0.9)) for x in range(-14, 34, 6)]
        out += [path("M -14,-16 L 14,-16", **dict(line, stroke_width=2))]
    elif i == 4:  # one big sun flower
        out = [circle(0, 2, 4, fill=HENNA)]
        for a in range(0, 360, 30):
            out.append(ellipse(0, -5.5, 2.2, 4.5, fill="none", stroke=HENNA, stroke_width=1.1,
                               transform="translate(0 2) rotate(%d) " % a))
        out += [circle(0, 2, 14, fill="none", stroke=HENNA, stroke_width=0.9, stroke_dasharray="1.5 2")]
    else:  # bold full cover with dots left bare
        out = [rect(-20, -20, 40, 46, fill=HENNA, opacity=0.85)]
        out += [circle(x, y, 1.6, fill=P["skin"]) for x in (-8, 0, 8) for y in (-10, -2, 6, 14)]
        out += [path("M -14,20 L 14,20", stroke=P["skin"], stroke_width=1.2)]
    return out


def Bangles(doc, i):
    out = []
    for k in (0, 1):
        wx, wy = WRISTS[k]
        out += BangleStack(doc, wx, wy, i)
    return out


def Band(doc, cx, cy, rx, ry, colour, width=3.2):
    return [ellipse(cx, cy, rx, ry, fill="none", stroke=IK.Darken(colour, 0.6), stroke_width=width + 1.2),
            ellipse(cx, cy, rx, ry, fill="none", stroke=colour, stroke_width=width),
            path("M %s,%s a %s,%s 0 0,1 %s,0" % (cx - rx * 0.7, cy - ry * 0.75, rx * 0.7, ry * 0.6, rx * 1.4),
                 fill="none", stroke="#ffffff", stroke_width=0.8, opacity=0.6)]


def BangleStack(doc, wx, wy, i):
    rx, ry = 15, 4.5
    out = []
    if i == 0:  # red and gold chooda
        for k in range(7):
            out += Band(doc, wx, wy - 12 + 4 * k, rx, ry, P["gold"] if k in (0, 3, 6) else P["red"])
    elif i == 1:  # two thick gold kadas with dots
        for y in (wy - 6, wy + 6):
            out += Band(doc, wx, y, rx + 1, ry, P["gold"], 7)
            out += [circle(wx + dx, y + ry + 0.5, 0.9, fill=P["gold_dark"]) for dx in range(-10, 11, 5)]
    elif i == 2:  # glass bangles in every colour
        for k, c in enumerate(("#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa")):
            out += Band(doc, wx, wy - 10 + 4 * k, rx, ry, c, 2.2)
    elif i == 3:  # pearls
        for k in range(3):
            y = wy - 8 + 7 * k
            for a in range(0, 180, 20):
                x = wx + math.cos(math.radians(a)) * rx
                out += IK.Pearl(doc, round(x, 1), round(y + math.sin(math.radians(a)) * ry, 1), 2.2)
    elif i == 4:  # green and gold
        for k in range(6):
            out += Band(doc, wx, wy - 10 + 4 * k, rx, ry, P["green"] if k % 2 else P["gold"], 3)
    else:  # kaleere: a gold bangle with dangling umbrellas
        out += Band(doc, wx, wy - 6, rx, ry, P["red"], 4) + Band(doc, wx, wy, rx, ry, P["gold"], 4)
        for dx in (-9, 0, 9):
            x = wx + dx
            out += [path("M %d,%d L %d,%d" % (x, wy + 4, x, wy + 12), stroke=P["gold_dark"], stroke_width=1),
                    path("M %d,%d q 6,-9 12,0 Z" % (x - 6, wy + 20), fill=P["gold"], stroke=P["gold_dark"], stroke_width=1),
                    path("M %d,%d L %d,%d" % (x, wy + 12, x, wy + 26), stroke=P["gold_dark"], stroke_width=0.8)] \
                + IK.Pearl(doc, x, wy + 27, 1.8)
    return out


def Purse(doc, i):
    hx, hy = HANDS[1]  # the hand on the picture's right holds it
    top = hy + 6
    if i == 0:  # potli: red velvet drawstring pouch
        bag = doc.radial([(0, "#e0455e"), (1, P["red_dark"])], cx=0.4, cy=0.35)
        return [path("M %d,%d L %d,%d" % (hx - 6, hy - 4, hx - 10, top + 22), stroke=P["gold"], stroke_width=2),
                path("M %d,%d L %d,%d" % (hx + 6, hy - 4, hx + 10, top + 22), stroke=P["gold"], stroke_width=2),
                path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" % (
                    hx - 12, top + 22, hx - 40, top + 50, hx - 34, top + 96, hx, top + 98,
                    hx + 34, top + 96, hx + 40, top + 50, hx + 12, top + 22, hx, top + 30, hx, top + 30, hx - 12, top + 22),
                     fill=bag, stroke=P["ink"], stroke_width=2),
                path("M %d,%d q 14,6 28,0" % (hx - 14, top + 24), fill="none", stroke=P["gold"], stroke_width=3)] + \
            IK.Flower(hx, top + 62, 14, 8, P["gold"], P["red"], ink=False) + IK.GoldBead(doc, hx, top + 100, 4)
    if i == 1:  # box clutch on a chain
        g = doc.linear([(0, P["gold_light"]), (1, P["gold_dark"])])
        return [path("M %d,%d L %d,%d L %d,%d" % (hx - 24, top + 40, hx, hy - 6, hx + 24, top + 40), fill="none",
                     stroke=P["gold_dark"], stroke_width=1.8, stroke_dasharray="3 1.5"),
                rect(hx - 34, top + 40, 68, 46, rx=8, fill=g, stroke=P["ink"], stroke_width=2),
                path("M %d,%d L %d,%d" % (hx - 34, top + 56, hx + 34, top + 56), stroke=P["gold_dark"], stroke_width=1.6)] + \
            IK.Gem(doc, hx, top + 56, 5, P["green"]) + \
            [circle(hx + dx, top + 74, 2, fill=P["red"]) for dx in range(-24, 25, 8)]
    if i == 2:  # round embroidered bag
        return [path("M %d,%d C %d,%d %d,%d %d,%d" % (hx - 22, top + 50, hx - 22, top + 6, hx + 22, top + 6, hx + 22, top + 50),
                     fill="none", stroke=P["gold_dark"], stroke_width=3),
                circle(hx, top + 66, 30, fill=P["peacock"], stroke=P["ink"], stroke_width=2),
                circle(hx, top + 66, 22, fill="none", stroke=P["gold"], stroke_width=2, stroke_dasharray="4 2")] + \
            IK.Flower(hx, top + 66, 14, 6, P["pink"], P["gold_light"], ink=False)
    if i == 3:  # heart-shaped bag
        return [path("M %d,%d Q %d,%d %d,%d" % (hx - 16, top + 36, hx, hy - 10, hx + 16, top + 36), fill="none",
                     stroke=P["pink"], stroke_width=3),
                path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d" % (
                    hx, top + 100, hx - 50, top + 74, hx - 38, top + 28, hx - 18, top + 32,
                    hx - 8, top + 34, hx, top + 42, hx, top + 46,
                    hx, top + 42, hx + 8, top + 34, hx + 18, top + 32) +
                     " C %d,%d %d,%d %d,%d Z" % (hx + 38, top + 28, hx + 50, top + 74, hx, top + 100),
                     fill=P["pink"], stroke=P["ink"], stroke_width=2),
                ellipse(hx - 16, top + 50, 7, 4, fill="#ffffff", opacity=0.5)] + IK.Gem(doc, hx, top + 62, 4, P["gold_light"])
    if i == 4:  # beaded teal potli with a pearl tassel
        return [path("M %d,%d L %d,%d M %d,%d L %d,%d" % (hx - 5, hy - 2, hx - 8, top + 20, hx + 5, hy - 2, hx + 8, top + 20),
                     stroke=P["gold"], stroke_width=1.8),
                path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" % (
                    hx - 10, top + 20, hx - 36, top + 56, hx - 26, top + 90, hx, top + 90,
                    hx + 26, top + 90, hx + 36, top + 56, hx + 10, top + 20),
                     fill=P["teal"], stroke=P["ink"], stroke_width=2)] + \
            IK.Chain([(hx - 28, top + 60), (hx, top + 66), (hx + 28, top + 60)], 2, ["pearl"], doc, 4.6) + \
            IK.Chain([(hx, top + 90), (hx, top + 118)], 1.8, ["pearl"], doc, 3.8)
    # fan-shaped maroon clutch with pleats
    return [path("M %d,%d L %d,%d L %d,%d" % (hx - 22, top + 44, hx, hy - 6, hx + 22, top + 44), fill="none",
                 stroke=P["gold"], stroke_width=1.6),
            path("M %d,%d A 40,40 0 0,1 %d,%d Z" % (hx - 40, top + 88, hx + 40, top + 88), fill=P["maroon"],
                 stroke=P["ink"], stroke_width=2)] + \
        [path("M %d,%d L %.1f,%.1f" % (hx, top + 88, hx + math.cos(math.radians(a)) * 40, top + 88 - math.sin(math.radians(a)) * 40),
              stroke=P["gold"], stroke_width=1.2) for a in range(20, 180, 20)] + \
        [rect(hx - 40, top + 84, 80, 8, rx=3, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1)] + IK.Gem(doc, hx, top + 88, 3.4, P["red"])
