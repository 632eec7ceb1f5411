"""The treatment tools the player drags, and the press and rest indicators."""

import math

import itemkit as IK
import layout as L
from svgkit import P, Doc, circle, ellipse, group, path, rect

INK = dict(stroke=P["ink"], stroke_width=2.5, stroke_linejoin="round")


def Metal(d):
    return d.linear([(0, "#f4f7fa"), (0.5, "#c3ccd6"), (1, "#8d98a6")], 0, 0, 1, 0)


def Tweezer(d):
    m = Metal(d)
    return [path("M 24,8 C 18,40 20,80 30,132 L 34,132 C 28,80 28,44 32,10 Z", fill=m, **INK),
            path("M 40,8 C 46,40 44,80 34,132 L 30,132 C 36,80 36,44 32,10 Z", fill=m, **INK),
            rect(20, 4, 24, 14, rx=6, fill=P["pink"], **INK),
            rect(19, 40, 8, 36, rx=4, fill=P["pink"], stroke=P["ink"], stroke_width=1.8),
            rect(37, 40, 8, 36, rx=4, fill=P["pink"], stroke=P["ink"], stroke_width=1.8),
            IK.Sparkle(48, 110, 7)]


def PimpleRemover(d):
    m = Metal(d)
    return [rect(22, 6, 20, 70, rx=10, fill=d.linear([(0, "#a9e3f5"), (1, "#4fb3d9")], 0, 0, 1, 0), **INK),
            path("M 26,24 L 38,24 M 26,36 L 38,36 M 26,48 L 38,48", stroke="#ffffff", stroke_width=2.5, opacity=0.8),
            rect(29, 74, 6, 44, fill=m, stroke=P["ink"], stroke_width=2),
            ellipse(32, 124, 9, 11, fill="none", stroke=P["ink"], stroke_width=6),
            ellipse(32, 124, 9, 11, fill="none", stroke="#d3dae2", stroke_width=3.5),
            IK.Sparkle(50, 100, 6)]


def Bowl(d, fill, rim, y=52, w=128, h=46):
    x = (140 - w) / 2
    return [path("M %s,%s Q %s,%s 70,%s Q %s,%s %s,%s Z" % (x, y, x + 4, y + h, y + h + 2, w + x - 4, y + h, w + x, y),
                 fill=fill, **INK),
            ellipse(70, y, w / 2, 11, fill=rim, **INK)]


def LemonBowl(d):
    blue = d.linear([(0, "#ffffff"), (1, "#bcd9f2")])
    out = Bowl(d, blue, "#e8f2fb", 50)
    out += [path("M 24,70 q 10,8 20,0 q 10,8 20,0 q 10,8 20,0 q 10,8 20,0 q 10,8 20,0", fill="none",
                 stroke=P["blue"], stroke_width=2.5)]
    for x, y, r in ((44, 40, 20), (96, 40, 20), (70, 30, 22)):
        out += [circle(x, y, r, fill=P["lemon_rind"], **INK), circle(x, y, r * 0.82, fill=P["lemon"])]
        out += [path("M %s,%s L %.1f,%.1f" % (x, y, x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.8),
                     stroke="#fffbe0", stroke_width=2.4) for a in [k * math.pi / 4 for k in range(8)]]
    return out


def MaskBrush(d):
    jar = d.linear([(0, "#dff5d8"), (1, P["mask"])], 0, 0, 1, 0)
    return [rect(8, 76, 56, 56, rx=12, fill=jar, **INK),
            rect(4, 66, 64, 16, rx=6, fill=P["leaf"], **INK),
            path("M 18,98 q 18,-10 36,0", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.8),
            IK.Leaf(26, 112, 20, -20, P["leaf"]),
            group([rect(-5, 0, 10, 70, rx=5, fill=P["pink"], **INK),
                   rect(-6, 66, 12, 12, fill=d.linear([(0, "#f4f7fa"), (1, "#9aa6b4")], 0, 0, 1, 0), **INK),
                   path("M -6,78 C -14,96 -10,110 0,114 C 10,110 14,96 6,78 Z", fill="#f3e2c7", **INK),
                   path("M -8,96 C -8,108 8,108 8,96 C 6,112 -6,112 -8,96 Z", fill=P["mask_dark"])],
                  transform="translate(70 10) rotate(18)")]


def Towel(d):
    pink = d.linear([(0, "#ffd1de"), (1, "#f48fb1")])
    out = [rect(10, 30, 116, 70, rx=16, fill=pink, **INK),
           path("M 10,50 Q 68,36 126,50 L 126,30 Q 126,14 110,14 L 26,14 Q 10,14 10,30 Z", fill="#ffe4ec", **INK)]
    out += [path("M 12,%d L 124,%d" % (y, y), stroke="#ffffff", stroke_width=4, opacity=0.9) for y in (70, 80)]
    out += [path("M %d,100 l 0,6" % x, stroke=P["ink"], stroke_width=2, stroke_linecap="round") for x in range(22, 120, 10)]
    return out


def ShampooBottle(d):
    body = d.linear([(0, "#d7a7ef"), (1, "#9a5cc6")], 0, 0, 1, 0)
    out = [rect(36, 6, 30, 10, rx=3, fill="#ffffff", **INK), path("M 62,10 L 80,10 L 80,18", fill="none", **INK),
           rect(38, 16, 14, 20, fill="#ffffff", **INK),
           path("M 14,56 Q 14,36 34,36 L 56,36 Q 76,36 76,56 L 76,126 Q 76,136 64,136 L 26,136 Q 14,136 14,126 Z",
                fill=body, **INK),
           rect(22, 64, 46, 50, rx=10, fill="#ffffff", opacity=0.85)]
    out += [circle(36, 84, 8, fill="none", stroke=P["sky"], stroke_width=3), circle(52, 96, 6, fill="none", stroke=P["pink"],
                                                                                   stroke_width=3),
            circle(50, 76, 4, fill="none", stroke=P["sky"], stroke_width=2.5)]
    return out


def Shower(d):
    m = Metal(d)
    out = [path("M 14,126 L 56,70", stroke=P["ink"], stroke_width=16, stroke_linecap="round"),
           path("M 14,126 L 56,70", stroke="#d3dae2", stroke_width=11, stroke_linecap="round"),
           group([ellipse(0, 0, 30, 20, fill=m, **INK), ellipse(0, 6, 24, 12, fill="#e8eef4", stroke=P["ink"], stroke_width=1.5)]
                 + [circle(x, y + 6, 1.8, fill="#7d8a99") for x, y in ((-12, 0), (-4, -3), (4, -3), (12, 0), (-8, 5), (0, 4),
                                                                         (8, 5))],
                 transform="translate(70 48) rotate(-35)")]
    for k, (x, y) in enumerate(((86, 80), (98, 92), (108, 74), (96, 110), (114, 104), (82, 102), (112, 126))):
        out.append(path("M %d,%d q 4,6 0,9 q -4,-3 0,-9 Z" % (x, y), fill=P["sky"], stroke="#4f8fc6", stroke_width=1.2))
    return out


def HaldiBowl(d):
    brass = d.linear([(0, "#ffd66b"), (1, "#c98a12")])
    out = [IK.Leaf(40, 46, 70, -40, P["leaf"])]
    out += Bowl(d, brass, "#ffe9a8", 60, 124, 48)
    out += [ellipse(70, 60, 54, 8, fill=P["haldi"]), ellipse(58, 58, 14, 3, fill="#ffe27a")]
    out += [path("M 20,86 Q 70,100 120,86", fill="none", stroke=P["gold_dark"], stroke_width=2.5)]
    out += [circle(x, 92, 2.4, fill=P["red"]) for x in (44, 70, 96)]
    return out


def Sponge(d):
    g = d.linear([(0, "#ffe27a"), (1, "#f4b400")])
    out = [path("M 14,30 Q 10,14 28,12 L 98,8 Q 116,8 114,26 L 110,68 Q 108,84 92,84 L 26,84 Q 12,84 12,68 Z",
                fill=g, **INK)]
    out += [ellipse(x, y, r, r * 0.7, fill="#e0a000") for x, y, r in ((34, 32, 5), (58, 50, 4), (82, 28, 6), (94, 60, 4),
                                                                       (40, 64, 4), (70, 70, 3), (64, 26, 3))]
    out += [circle(104, 14, 7, fill="#ffffff", stroke=P["sky"], stroke_width=1.5),
            circle(116, 28, 4, fill="#ffffff", stroke=P["sky"], stroke_width=1.2)]
    return out


def IndicatorDown(d):
    glow = d.radial([(0, "#ffffff", 0), (0.62, "#fff3b0", 0), (0.76, "#ffe066", 0.95), (0.88, "#ffb347", 0.5),
                     (1, "#ffb347", 0)])
    out = [circle(85, 85, 84, fill=glow), circle(85, 85, 62, fill="none", stroke="#ffffff", stroke_width=3,
                                                 stroke_dasharray="8 10", stroke_linecap="round")]
    for a in range(0, 360, 45):
        x, y = 85 + math.cos(math.radians(a)) * 74, 85 + math.sin(math.radians(a)) * 74
        out.append(IK.Sparkle(round(x, 1), round(y, 1), 6, "#ffffff"))
    return out


def IndicatorUp(d):
    # A pointing hand with its finger up and a little arc showing the drag.
    glove = d.linear([(0, "#ffffff"), (1, "#e6e9f0")])
    return [path("M 18,22 Q 26,10 36,18", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round"),
            path("M 54,20 Q 64,14 70,24", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round"),
            path("M 36,60 L 36,20 Q 36,10 44,10 Q 52,10 52,20 L 52,52 Q 56,46 62,48 Q 68,50 68,58 Q 72,54 76,58 "
                 "Q 80,62 78,70 L 74,86 Q 70,98 58,98 L 40,98 Q 28,98 24,86 L 16,68 Q 14,60 20,58 Q 28,56 36,66 Z",
                 fill=glove, stroke=P["ink"], stroke_width=3, stroke_linejoin="round"),
            path("M 52,52 L 52,64 M 66,58 L 66,68", stroke=P["ink"], stroke_width=2, stroke_linecap="round")]


DRAW = {
    "tool_tweezer": Tweezer, "tool_pimple_remover": PimpleRemover, "tool_lemon_bowl": LemonBowl,
    "tool_mask_brush": MaskBrush, "tool_towel": Towel, "tool_shampoo_bottle": ShampooBottle,
    "tool_shower": Shower, "tool_haldi_bowl": HaldiBowl, "tool_sponge": Sponge,
    "indicator_down": IndicatorDown, "indicator_up": IndicatorUp,
}


def Register(reg):
    for name, (w, h) in L.TOOLS.items():
        d = Doc(w, h)
        d.add(DRAW[name](d))
        reg.put(name, d)
