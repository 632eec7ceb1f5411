"""Scene decorations that move: marigold strands and lanterns that sway from the top of the
spa, mehndi and wedding scenes, clouds that drift across the sky, rose petals that float
down. Each hangs or floats on its own, so a scene can tween it without touching the rest."""

import math

import itemkit as IK
from svgkit import P, Doc, circle, ellipse, group, line, path, rect

# Sizes in points; every sprite here is named deco_<what>.
SIZES = {
    "deco_marigolds": (44, 240),
    "deco_lantern": (76, 170),
    "deco_cloud": (170, 78),
    "deco_petal": (30, 24),
}


def Marigold(cx, cy, r, colour, dark):
    """A round marigold head: ruffled rings of petals."""
    out = [circle(cx, cy, r, fill=dark)]
    for ring, (rr, n) in enumerate(((r * 0.95, 12), (r * 0.7, 10), (r * 0.42, 7))):
        for k in range(n):
            a = 2 * math.pi * (k + 0.5 * ring) / n
            out.append(circle(round(cx + math.cos(a) * rr * 0.55, 2), round(cy + math.sin(a) * rr * 0.55, 2),
                              round(rr * 0.42, 2), fill=colour if ring % 2 == 0 else IK.Lighten(colour, 0.2)))
    out.append(circle(cx, cy, r * 0.2, fill=dark))
    return out


def Marigolds():
    """A strand of marigolds on a thread, hung from its top edge, with a tassel."""
    w, h = SIZES["deco_marigolds"]
    d = Doc(w, h)
    out = [line(w / 2, 0, w / 2, h - 30, stroke=P["gold_dark"], stroke_width=2)]
    colours = [(P["marigold"], P["orange"]), (P["saffron"], P["red_dark"])]
    for k in range(7):
        cy = 14 + k * 28
        top, dark = colours[k % 2]
        out += Marigold(w / 2, cy, 15, top, dark)
        if k % 2:
            out += IK.Leaf(w / 2 + 6, cy + 12, 14, 30)
    out += [circle(w / 2, h - 24, 5, fill=P["gold"]),
            path("M %s,%s L %s,%s L %s,%s Z" % (w / 2, h - 22, w / 2 - 9, h - 2, w / 2 + 9, h - 2),
                 fill=P["red"], stroke=P["red_dark"], stroke_width=1.5)]
    d.add(out)
    return d


def Lantern():
    """A paper lantern on a cord, glowing warm, with a tassel below."""
    w, h = SIZES["deco_lantern"]
    d = Doc(w, h)
    body = d.linear([(0, P["red"]), (0.5, "#ff5a6e"), (1, P["red_dark"])], 0, 0, 1, 0)
    glow = d.radial([(0, "#fff3b0", 0.75), (1, "#fff3b0", 0)])
    cx = w / 2
    out = [line(cx, 0, cx, 34, stroke=P["gold_dark"], stroke_width=2),
           ellipse(cx, 86, 36, 44, fill=glow),
           rect(cx - 16, 30, 32, 10, rx=3, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.5),
           ellipse(cx, 84, 32, 44, fill=body, stroke=P["red_dark"], stroke_width=2)]
    for dx in (-20, -8, 8, 20):
        out.append(path("M %s,%s Q %s,%s %s,%s" % (cx + dx * 0.4, 42, cx + dx * 1.25, 84, cx + dx * 0.4, 126),
                        fill="none", stroke=P["gold_light"], stroke_width=1.5, opacity=0.7))
    out += [ellipse(cx - 10, 68, 7, 14, fill="#ffffff", opacity=0.25),
            rect(cx - 14, 126, 28, 9, rx=3, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.5),
            line(cx, 135, cx, 146, stroke=P["gold_dark"], stroke_width=2)]
    for k in range(7):
        x = cx - 9 + k * 3
        out.append(line(x, 146, x + (k - 3) * 0.8, h - 2, stroke=P["gold"], stroke_width=2, stroke_linecap="round"))
    d.add(out)
    return d


def Cloud():
    """A soft white cloud with a faint blue underside."""
    w, h = SIZES["deco_cloud"]
    d = Doc(w, h)
    fill = d.linear([(0, "#ffffff"), (0.7, "#ffffff"), (1, "#dbe9f5")])
    puffs = [(40, 50, 28), (72, 36, 32), (108, 40, 30), (136, 52, 24), (88, 54, 28)]
    out = [ellipse(w / 2, h - 12, 72, 10, fill="#a9c7e0", opacity=0.35)]
    out += [circle(x, y, r, fill=fill) for x, y, r in puffs]
    out += [ellipse(70, 30, 16, 8, fill="#ffffff", opacity=0.8)]
    d.add(group(out, opacity=0.92))
    return d


def Petal():
    """One rose petal, curled at its tip."""
    w, h = SIZES["deco_petal"]
    d = Doc(w, h)
    fill = d.linear([(0, P["pink_light"]), (1, P["rose"])], 0, 0, 1, 1)
    d.add(path("M 3,20 C 2,8 12,1 26,3 C 28,12 22,22 8,22 Z", fill=fill, stroke=P["magenta"], stroke_width=1),
          path("M 8,18 Q 14,10 23,6", fill="none", stroke="#ffffff", stroke_width=1.2, opacity=0.6))
    return d


def Register(reg):
    reg.put("deco_marigolds", Marigolds())
    reg.put("deco_lantern", Lantern())
    reg.put("deco_cloud", Cloud())
    reg.put("deco_petal", Petal())
