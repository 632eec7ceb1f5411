"""The bride's six hair styles, drawn in head unit space over the hair cap."""

from svgkit import P, circle, ellipse, group, path
import itemkit as IK
from itemkit import OnHead

LINE = dict(stroke=P["ink"], stroke_width=2.2)

# The crown every style starts from: covers face.HairCap with a centre parting.
CROWN = ("M -96,-2 C -108,-96 -52,-132 0,-132 C 52,-132 108,-96 96,-2 C 90,-44 66,-76 14,-82 "
         "Q 4,-80 0,-72 Q -4,-80 -14,-82 C -66,-76 -90,-44 -96,-2 Z")


def Fill(doc):
    return doc.linear([(0, P["hair_light"]), (0.45, P["hair"]), (1, P["hair"])])


def Shine(d):
    return path(d, fill="none", stroke=P["hair_shine"], stroke_width=5, stroke_linecap="round", opacity=0.75)


def Braid(doc, pts, w, tie=None):
    """Plaited segments along a list of points, widest at the top."""
    out = []
    n = len(pts)
    for k, (x, y) in enumerate(pts):
        ww = w * (1 - 0.45 * k / max(1, n - 1))
        rot = 30 if k % 2 else -30
        out.append(ellipse(x, y, ww, ww * 0.62, fill=Fill(doc), transform="rotate(%d %s %s)" % (rot, x, y), **LINE))
    if tie:
        x, y = pts[-1]
        out.append(circle(x, y + 8, 5, fill=tie, stroke=P["ink"], stroke_width=1.5))
    return out


def SideLocks(doc, length):
    """Two long locks falling past the shoulders, wavy at the tips; drawn under the crown."""
    k = length / 190.0

    def Y(v):
        return "%.1f" % (v * k if v > 0 else v)
    left = ("M -98,-20 C -106,%s -112,%s -124,%s C -130,%s -122,%s -108,%s Q -100,%s -92,%s Q -84,%s -76,%s "
            "Q -68,%s -60,%s C -64,%s -70,%s -74,%s C -80,%s -84,%s -82,-10 Z"
            % (Y(40), Y(100), Y(150), Y(172), Y(190), Y(192), Y(182), Y(192), Y(184), Y(194), Y(186), Y(190),
               Y(150), Y(110), Y(80), Y(50), Y(20)))
    strands = ("M -100,%s C -104,%s -108,%s -112,%s M -88,%s C -90,%s -92,%s -94,%s"
               % (Y(30), Y(80), Y(130), Y(176), Y(60), Y(100), Y(140), Y(184)))
    one = [path(left, fill=Fill(doc), **LINE),
           path(strands, fill="none", stroke=P["hair_shine"], stroke_width=3, stroke_linecap="round", opacity=0.7)]
    return one + [group(one, transform="scale(-1 1)")]


def Hair(doc, i):
    f = Fill(doc)
    if i == 0:  # long and open, straight to the waist
        out = SideLocks(doc, 232) + [path(CROWN, fill=f, **LINE), Shine("M -60,-112 C -30,-126 10,-128 40,-120")]
    elif i == 1:  # high bun ringed with jasmine
        out = [ellipse(0, -126, 46, 26, fill=f, **LINE), path(CROWN, fill=f, **LINE),
               path("M -40,-126 Q 0,-150 40,-126", fill="none", stroke=P["hair_light"], stroke_width=3)]
        for k in range(9):
            x = -42 + k * 10.5
            out.append(circle(x, -108 + abs(k - 4) * -1.5 - 2, 5, fill="#ffffff", stroke="#d9d2c4", stroke_width=1))
        out += IK.Rose(48, -112, 9, P["red"], P["red_dark"]) + [Shine("M -60,-100 C -30,-118 20,-118 50,-100")]
    elif i == 2:  # one braid over the shoulder with a gold tassel
        pts = [(84 + k * 3, 10 + k * 20) for k in range(11)]
        out = [path(CROWN, fill=f, **LINE), path("M 70,-60 C 96,-40 100,-10 92,10 L 70,10 Z", fill=f, **LINE)]
        out += Braid(doc, pts, 20)
        x, y = pts[-1]
        out += [path("M %d,%d L %d,%d" % (x + d, y + 6, x + d * 1.6, y + 32), stroke=P["gold"], stroke_width=1.6)
                for d in (-4, -2, 0, 2, 4)] + IK.GoldBead(doc, x, y + 8, 5)
        out += [Shine("M -60,-112 C -30,-126 10,-128 40,-120")]
    elif i == 3:  # big soft curls to the shoulders
        blobs = []
        for sx in (-1, 1):
            for k, (x, y) in enumerate(((100, -40), (108, 0), (110, 40), (106, 80), (96, 114), (76, 132))):
                blobs.append((sx * x, y, 24 - k))
        blobs += [(-70, -104, 18), (-30, -126, 18), (20, -128, 18), (64, -108, 18)]
        # Outline pass, then the fill pass on top: the curls merge into one silhouette.
        out = [circle(x, y, r, fill=P["ink"], stroke=P["ink"], stroke_width=4.4) for x, y, r in blobs]
        out += [circle(x, y, r, fill=f) for x, y, r in blobs]
        out += [path(CROWN, fill=f, **LINE)]
        out += [path("M %d,%d a %d,%d 0 1,%d %d,%d" % (x - 8 * (1 if x > 0 else -1), y - 4, r * 0.4, r * 0.4,
                                                       1 if x > 0 else 0, 12 * (1 if x > 0 else -1), 6),
                     fill="none", stroke=P["hair_shine"], stroke_width=2.5, stroke_linecap="round") for x, y, r in blobs[:12]]
        out += [Shine("M -60,-112 C -30,-126 10,-128 40,-120")]
    elif i == 4:  # swept to one side, a rose above the ear
        side = ("M -96,-20 C -130,40 -126,120 -100,190 C -90,210 -60,206 -66,180 C -80,120 -86,40 -80,-10 Z")
        sweep = ("M -96,-2 C -108,-96 -52,-132 0,-132 C 52,-132 104,-96 94,-12 C 88,-50 60,-80 20,-86 "
                 "C -20,-84 -60,-60 -78,-30 C -86,-16 -92,-8 -96,-2 Z")
        out = [path(side, fill=f, **LINE), path(sweep, fill=f, **LINE),
               Shine("M 40,-118 C 0,-120 -50,-96 -78,-50"), Shine("M -104,20 C -112,80 -108,140 -96,180")]
        out += IK.Rose(86, -34, 14, P["red"], P["red_dark"]) + [IK.Leaf(96, -20, 16, 40), IK.Leaf(72, -22, 14, 140)]
    else:  # twin braids with red ribbons
        out = [path(CROWN, fill=f, **LINE)]
        for sx in (-1, 1):
            pts = [(sx * (92 + k * 1.5), 0 + k * 18) for k in range(9)]
            out += [path("M %d,-50 C %d,-30 %d,-8 %d,4 L %d,4 Z" % (sx * 80, sx * 100, sx * 104, sx * 96, sx * 76), fill=f, **LINE)]
            out += Braid(doc, pts, 17, tie=P["red"])
            x, y = pts[-1]
            out += [path("M %d,%d l %d,14 M %d,%d l %d,14" % (x, y + 10, -6, x, y + 10, 6), stroke=P["red"], stroke_width=3,
                         stroke_linecap="round")]
        out += [Shine("M -60,-112 C -30,-126 10,-128 40,-120")]
    return [OnHead(out)]
