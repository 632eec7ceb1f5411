"""Jewelry: bindis, earrings and nose pins (head space), necklaces (body space)."""

import math

from svgkit import P, circle, ellipse, group, path
import itemkit as IK
from itemkit import OnHead


def Bindi(doc, i):
    y = -56
    if i == 0:  # classic red dot
        out = IK.Gem(doc, 0, y, 4.5, P["red"], facet=False)[1:] + [circle(-1.3, y - 1.5, 1.2, fill="#ffffff", opacity=0.6)]
    elif i == 1:  # maroon teardrop with a gold dot above
        out = [circle(0, y - 12, 2.2, fill=P["gold"])] + IK.DropGem(doc, 0, y - 7, 5, 16, P["maroon"])
    elif i == 2:  # crescent moon and dot
        out = [path("M -7,%s A 8,8 0 0,0 7,%s A 6,6 0 0,1 -7,%s Z" % (y - 6, y - 6, y - 6), fill=P["gold"],
                    stroke=P["gold_dark"], stroke_width=0.6), circle(0, y + 3, 3.5, fill=P["red"])]
    elif i == 3:  # jewel cluster
        out = IK.Gem(doc, 0, y, 3.6, P["red"])
        for dx, dy in ((0, -8), (7, 0), (0, 8), (-7, 0)):
            out += IK.Gem(doc, dx, y + dy, 1.8, "#ffffff")
    elif i == 4:  # long tilak line with white dots
        out = [path("M 0,%s L 0,%s" % (y - 16, y + 10), stroke=P["red"], stroke_width=3.2, stroke_linecap="round")]
        out += [circle(sx * 4.5, y - 10 + 7 * k, 1.1, fill="#ffffff") for k in range(3) for sx in (-1, 1)]
    else:  # tiny flower
        out = IK.Flower(0, y, 8, 6, P["magenta"], P["gold_light"], ink=False) + [circle(0, y, 1.3, fill=P["gold_dark"])]
    return [OnHead(out)]


def EachEar(build):
    return [group(build(), transform="translate(%d 22) scale(%d 1)" % (sx * 88, -sx)) for sx in (-1, 1)]


def Earrings(doc, i):
    # Ear-local space: the lobe at (0,0), the earring hangs towards +y; +x points at the face.
    def Stud(r=3.4, colour=None):
        return IK.Gem(doc, 0, 0, r, colour or P["red"])

    if i == 0:  # jhumka: stud, gold bell and a pearl fringe
        def one():
            bell = doc.linear([(0, P["gold_light"]), (1, P["gold_dark"])])
            out = Stud() + [path("M 0,4 L 0,12", stroke=P["gold_dark"], stroke_width=1.5),
                            path("M -12,34 C -12,18 -6,12 0,12 C 6,12 12,18 12,34 Z", fill=bell,
                                 stroke=P["gold_dark"], stroke_width=1)]
            out += [path("M %d,24 q 3,-4 6,0" % x, fill="none", stroke=P["gold_dark"], stroke_width=0.8) for x in (-7, -3, 1)]
            for k in range(7):
                out += IK.Pearl(doc, -12 + 4 * k, 37, 1.9)
            return out
    elif i == 1:  # chandbali: crescent moon with pearls
        def one():
            out = Stud(2.8, P["teal"])
            out.append(path("M -16,16 A 16,16 0 0,0 16,16 A 13,11 0 0,1 -16,16 Z", fill=P["gold"],
                            stroke=P["gold_dark"], stroke_width=1))
            out += IK.Gem(doc, 0, 24, 2.6, P["red"])
            for k in range(7):
                a = math.pi * (0.15 + 0.7 * k / 6)
                out += IK.Pearl(doc, round(-math.cos(a) * 18, 2), round(16 + math.sin(a) * 18, 2), 1.8)
            return out + [path("M 0,3 L 0,8", stroke=P["gold_dark"], stroke_width=1.4)]
    elif i == 2:  # pearl drop
        def one():
            return Stud(3, "#ffffff") + [path("M 0,3 L 0,14", stroke=P["gold"], stroke_width=1.4)] + IK.Pearl(doc, 0, 20, 6.5)
    elif i == 3:  # gold hoops
        def one():
            return [circle(0, 16, 15, fill="none", stroke=P["gold_dark"], stroke_width=4.5),
                    circle(0, 16, 15, fill="none", stroke=P["gold"], stroke_width=3),
                    path("M -10,5 A 15,15 0 0,1 6,2", fill="none", stroke=P["gold_light"], stroke_width=1.2)]
    elif i == 4:  # chandelier: three tiers of stones
        def one():
            out = Stud(3, P["green"])
            out += [path("M 0,3 L 0,10 M -8,22 L 0,10 L 8,22 M -12,38 L -8,22 M 12,38 L 8,22 M 0,38 L 0,22",
                         fill="none", stroke=P["gold"], stroke_width=1.4)]
            out += IK.Gem(doc, 0, 22, 3, P["red"]) + IK.Gem(doc, -8, 22, 2.4, P["green"]) + IK.Gem(doc, 8, 22, 2.4, P["green"])
            for x in (-12, 0, 12):
                out += IK.DropGem(doc, x, 38, 3.2, 12, P["red"])
            return out
    elif i == 5:  # kundan flower stud with a short drop
        def one():
            out = IK.Flower(0, 2, 12, 6, "#ffffff", P["gold"], ink=False)
            out = [circle(0, 2, 8, fill=P["gold"])] + out + IK.Gem(doc, 0, 2, 2.6, P["pink"])
            return out + IK.DropGem(doc, 0, 10, 4, 12, P["pink"])
    elif i == 6:  # emerald teardrop in a gold frame
        def one():
            return (Stud(2.6, P["gold_light"]) + [path("M 0,3 L 0,8", stroke=P["gold"], stroke_width=1.4),
                                                  path("M 0,8 C 10,16 10,30 0,34 C -10,30 -10,16 0,8 Z",
                                                       fill=P["gold"], stroke=P["gold_dark"], stroke_width=1)]
                    + IK.DropGem(doc, 0, 11, 6, 20, "#1aa36b"))
    else:  # red silk tassel under a gold cap
        def one():
            out = Stud(2.6, P["gold_light"]) + [path("M 0,3 L 0,9", stroke=P["gold"], stroke_width=1.4)]
            out += [path("M %s,16 C %s,28 %s,36 %s,46" % (x, x, x * 1.3, x * 1.5), fill="none", stroke=P["red"],
                         stroke_width=1.8, stroke_linecap="round") for x in (-5, -3, -1, 1, 3, 5)]
            out += [path("M -6,16 C -6,10 6,10 6,16 Z", fill=P["gold"], stroke=P["gold_dark"], stroke_width=0.8),
                    ellipse(0, 17, 6.5, 2, fill=P["gold_dark"])]
            return out
    return [OnHead(EachEar(one))]


def Nosepin(doc, i):
    nx, ny = 8, 27  # the bride's left nostril, picture right
    if i == 0:  # diamond stud
        out = IK.Gem(doc, nx, ny, 2.4, "#e8f4ff") + [IK.Sparkle(nx + 4, ny - 4, 3)]
    elif i == 1:  # small gold ring
        out = [circle(nx + 2, ny + 6, 6.5, fill="none", stroke=P["gold_dark"], stroke_width=2.2),
               circle(nx + 2, ny + 6, 6.5, fill="none", stroke=P["gold"], stroke_width=1.3)]
    elif i == 2:  # bridal nath: big hoop, stones, pearls and a chain to the hair
        out = [path("M %s,%s C 40,0 62,-4 84,4" % (nx + 12, ny - 6), fill="none", stroke=P["gold"],
                    stroke_width=1.2, stroke_dasharray="2 1.5")]
        out += IK.Chain([(nx + 14, ny - 6), (40, 4), (62, 0), (84, 4)], 1.1, ["pearl"], doc, 4)
        out += [circle(nx + 6, ny + 10, 14, fill="none", stroke=P["gold_dark"], stroke_width=3),
                circle(nx + 6, ny + 10, 14, fill="none", stroke=P["gold"], stroke_width=2)]
        for k in range(5):
            a = math.pi * (0.25 + 0.5 * k / 4)
            out += IK.Pearl(doc, round(nx + 6 + math.cos(a) * 14, 2), round(ny + 10 + math.sin(a) * 14, 2), 1.7)
        out += IK.Gem(doc, nx + 18, ny + 2, 2.8, P["red"])
    elif i == 3:  # flower stud
        out = IK.Flower(nx, ny, 6.5, 5, P["pink"], P["gold"], ink=False)
    elif i == 4:  # ruby stud with a pearl drop
        out = IK.Gem(doc, nx, ny, 2.6, P["red"]) + [path("M %s,%s l 0,5" % (nx, ny + 3), stroke=P["gold"], stroke_width=0.9)] \
            + IK.Pearl(doc, nx, ny + 10, 2.4)
    else:  # a ring of tiny pearls
        out = []
        for k in range(12):
            a = 2 * math.pi * k / 12
            out += IK.Pearl(doc, round(nx + 3 + math.cos(a) * 8, 2), round(ny + 7 + math.sin(a) * 8, 2), 1.5)
    return [OnHead(out)]


def NeckArc(half, depth, n=24, power=2.0, top=328):
    """A hanging curve that comes out from behind the neck and lies on the chest."""
    pts = IK.Arc(180, top, half, depth, n, power)
    return [(163, top - 16)] + pts + [(197, top - 16)]


def Necklace(doc, i):
    cx = 180
    if i == 0:  # gold choker with red stones
        pts = NeckArc(26, 16, 20, 2.2, 326)
        out = [path("M " + " L ".join("%.1f,%.1f" % p for p in pts), fill="none", stroke=P["gold_dark"],
                    stroke_width=12, stroke_linecap="round"),
               path("M " + " L ".join("%.1f,%.1f" % p for p in pts), fill="none", stroke=P["gold"],
                    stroke_width=9, stroke_linecap="round")]
        for p in pts[2:-2:3]:
            out += IK.Gem(doc, round(p[0], 1), round(p[1], 1), 2.6, P["red"])
        out += IK.DropGem(doc, cx, 346, 5, 14, P["red"])
    elif i == 1:  # three strands of pearls
        out = []
        for depth, half, r in ((18, 26, 2.6), (34, 34, 2.8), (52, 42, 3.0)):
            out += IK.Chain(NeckArc(half, depth), r, ["pearl"], doc, r * 2.05)
        out += IK.Gem(doc, cx, 384, 4, P["red"])
    elif i == 2:  # kundan collar with green drops
        outer = IK.Arc(cx, 320, 48, 46, 24, 2.0)
        inner = IK.Arc(cx, 320, 17, 18, 24, 2.0)
        d = "M " + " L ".join("%.1f,%.1f" % p for p in outer) + " L " + " L ".join("%.1f,%.1f" % p for p in reversed(inner)) + " Z"
        out = [path(d, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.2)]
        for p in outer[2:-1:3]:
            out += IK.DropGem(doc, round(p[0], 1), round(p[1] - 2, 1), 3, 11, "#1aa36b")
        for k, p in enumerate(IK.Arc(cx, 320, 33, 32, 8, 2.0)[1:-1]):
            out += IK.Gem(doc, round(p[0], 1), round(p[1], 1), 2.4, "#ffffff" if k % 2 else P["red"])
    elif i == 3:  # fine chain with a heart pendant
        pts = NeckArc(32, 46, 30, 1.8)
        out = [path("M " + " L ".join("%.1f,%.1f" % p for p in pts), fill="none", stroke=P["gold"], stroke_width=1.6)]
        out += [path("M 180,394 C 166,384 168,372 175,372 C 178,372 180,375 180,377 C 180,375 182,372 185,372 "
                     "C 192,372 194,384 180,394 Z", fill=P["rose"], stroke=P["gold_dark"], stroke_width=1.4),
                circle(176, 377, 1.6, fill="#ffffff", opacity=0.8)]
    elif i == 4:  # temple necklace of gold coins
        pts = NeckArc(40, 48, 14, 2.0)
        out = [path("M " + " L ".join("%.1f,%.1f" % p for p in pts), fill="none", stroke=P["gold_dark"], stroke_width=1.6)]
        for p in pts[2:-2]:
            out += [circle(round(p[0], 1), round(p[1] + 5, 1), 5.5, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1),
                    circle(round(p[0], 1), round(p[1] + 5, 1), 2.6, fill="none", stroke=P["gold_dark"], stroke_width=0.8)]
        out += [circle(cx, 382, 10, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.4)] + IK.Gem(doc, cx, 382, 4, P["red"])
    else:  # ruby bib: a wide triangle of rubies and pearls
        out = [path("M 136,324 Q 180,352 224,324 L 214,350 Q 196,392 180,412 Q 164,392 146,350 Z",
                    fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.4)]
        for row, (y, n) in enumerate(((338, 5), (356, 4), (374, 3), (392, 2))):
            for k in range(n):
                x = cx + (k - (n - 1) / 2) * 12
                out += IK.Gem(doc, x, y, 3.6 if row % 2 == 0 else 3.2, P["red"] if row % 2 == 0 else P["green"])
        out += IK.Chain(NeckArc(44, 28, 20, 2.0, 326), 1.7, ["pearl"], doc, 3.6)
        out += IK.DropGem(doc, cx, 408, 4, 12, P["red"])
    return out
