"""Shared pieces for the worn items: placing on the head, gems, sparkles."""

import math

from svgkit import P, circle, ellipse, group, path, poly
import face
from layout import BRIDE_HEAD

EYE_X = face.EYE_X


def OnHead(children, head=BRIDE_HEAD):
    return face.Place(children, head[0], head[1], head[2])


def EachEye(build):
    """build() draws one eye's item in eye-local space: outer corner towards +x."""
    return [group(build(), transform="translate(%d 0) scale(%d 1)" % (sx * EYE_X, sx)) for sx in (-1, 1)]


def EachCheek(build):
    return [group(build(), transform="translate(%d 34) scale(%d 1)" % (sx * 52, sx)) for sx in (-1, 1)]


# Upper lid in eye-local space, inner corner to outer corner (matches face.OneEye).
LID = "M -19,4 C -18,-13 -8,-21 1,-21 C 12,-21 20,-12 21,0"


def LidPoint(t):
    """Point and outward normal on the upper lid curve, t 0 (inner) .. 1 (outer)."""
    pts = [(-19, 4), (-18, -13), (-8, -21), (1, -21), (12, -21), (20, -12), (21, 0)]
    seg, u = (0, t * 2) if t < 0.5 else (1, t * 2 - 1)
    a, b, c, d = pts[seg * 3: seg * 3 + 4]
    x = (1 - u) ** 3 * a[0] + 3 * (1 - u) ** 2 * u * b[0] + 3 * (1 - u) * u * u * c[0] + u ** 3 * d[0]
    y = (1 - u) ** 3 * a[1] + 3 * (1 - u) ** 2 * u * b[1] + 3 * (1 - u) * u * u * c[1] + u ** 3 * d[1]
    nx, ny = x - 1, y + 2  # outward from the eye's middle
    n = math.hypot(nx, ny) or 1
    return x, y, nx / n, ny / n


def Gem(doc, cx, cy, r, colour, facet=True):
    """A round cut stone with a gold setting and a glint."""
    g = doc.radial([(0, "#ffffff"), (0.35, colour), (1, Darken(colour, 0.55))], cx=0.35, cy=0.3, r=0.75)
    out = [circle(cx, cy, r * 1.25, fill=P["gold"], stroke=P["gold_dark"], stroke_width=max(0.6, r * 0.12)),
           circle(cx, cy, r, fill=g)]
    if facet:
        out.append(circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.85))
    return out


def DropGem(doc, cx, cy, w, h, colour):
    """A teardrop stone hanging from (cx, cy)."""
    g = doc.radial([(0, "#ffffff"), (0.35, colour), (1, Darken(colour, 0.55))], cx=0.4, cy=0.6, r=0.7)
    d = ("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z" %
         (cx, cy, cx + w, cy + h * 0.45, cx + w * 0.7, cy + h, cx, cy + h,
          cx - w * 0.7, cy + h, cx - w, cy + h * 0.45, cx, cy))
    return [path(d, fill=g, stroke=P["gold_dark"], stroke_width=max(0.6, w * 0.12)),
            ellipse(cx - w * 0.25, cy + h * 0.55, w * 0.18, h * 0.12, fill="#ffffff", opacity=0.8)]


def Pearl(doc, cx, cy, r):
    g = doc.radial([(0, "#ffffff"), (0.6, "#f5efe6"), (1, "#cfc2b2")], cx=0.35, cy=0.3)
    return [circle(cx, cy, r, fill=g, stroke="#b8a894", stroke_width=max(0.4, r * 0.12))]


def GoldBead(doc, cx, cy, r):
    g = doc.radial([(0, P["gold_light"]), (0.6, P["gold"]), (1, P["gold_dark"])], cx=0.35, cy=0.3)
    return [circle(cx, cy, r, fill=g)]


def Sparkle(cx, cy, r, colour="#ffffff", opacity=1.0):
    d = "M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
        cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy, cx, cy - r)
    return path(d, fill=colour, opacity=opacity)


def Flower(cx, cy, r, petals, colour, centre, rot=0, ink=True):
    out = []
    for k in range(petals):
        a = rot + k * 360.0 / petals
        out.append(ellipse(cx, cy - r * 0.55, r * 0.38, r * 0.55, fill=colour,
                           stroke=P["ink"] if ink else None, stroke_width=0.8 if ink else None,
                           transform="rotate(%.1f %s %s)" % (a, cx, cy)))
    out.append(circle(cx, cy, r * 0.3, fill=centre))
    return out


def Rose(cx, cy, r, colour, dark):
    return [circle(cx, cy, r, fill=colour, stroke=dark, stroke_width=r * 0.12),
            path("M %s,%s a %s,%s 0 1,1 %s,%s" % (cx - r * 0.5, cy, r * 0.5, r * 0.5, r * 0.8, r * 0.2),
                 fill="none", stroke=dark, stroke_width=r * 0.14, stroke_linecap="round"),
            path("M %s,%s a %s,%s 0 1,0 %s,%s" % (cx - r * 0.2, cy - r * 0.1, r * 0.22, r * 0.22, r * 0.4,
                                               r * 0.1),
                 fill="none", stroke=dark, stroke_width=r * 0.12, stroke_linecap="round")]


def Leaf(cx, cy, length, angle, colour=None):
    colour = colour or P["leaf"]
    d = "M 0,0 Q %s,%s %s,0 Q %s,%s 0,0 Z" % (length * 0.5, -length * 0.35, length, length * 0.5, length * 0.35)
    return path(d, fill=colour, stroke=P["leaf_dark"], stroke_width=0.8,
                transform="translate(%s %s) rotate(%s)" % (cx, cy, angle))


def Darken(hexcolour, k):
    h = hexcolour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


def Lighten(hexcolour, k):
    h = hexcolour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % (int(r + (255 - r) * k), int(g + (255 - g) * k), int(b + (255 - b) * k))


def Chain(points, r, colours, doc=None, spacing=None):
    """Beads along a polyline of points; colours cycle."""
    out = []
    spacing = spacing or r * 2.1
    dist = 0.0
    k = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        while dist <= seg:
            t = dist / seg if seg else 0
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            c = colours[k % len(colours)]
            if c == "gold" and doc is not None:
                out += GoldBead(doc, round(x, 2), round(y, 2), r)
            elif c == "pearl" and doc is not None:
                out += Pearl(doc, round(x, 2), round(y, 2), r)
            else:
                out.append(circle(round(x, 2), round(y, 2), r, fill=P.get(c, c)))
            k += 1
            dist += spacing
        dist -= seg
    return out


def Arc(cx, top, half, depth, n=24, power=2.0):
    """Points of a U-shaped hanging curve from (cx-half, top) to (cx+half, top), lowest at top+depth."""
    pts = []
    for i in range(n + 1):
        u = -1 + 2.0 * i / n
        pts.append((cx + u * half, top + depth * (1 - abs(u) ** power)))
    return pts


def Star(cx, cy, r, colour):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((round(cx + math.cos(a) * rr, 2), round(cy + math.sin(a) * rr, 2)))
    return poly(pts, fill=colour)
