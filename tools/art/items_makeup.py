"""Makeup on the bride's face: eye shades, lashes, blushes and lipsticks.

Each function draws item i in character coordinates; eye items are drawn in
eye-local space (outer corner towards +x) and mirrored onto both eyes.
"""

import math

from svgkit import P, circle, ellipse, group, path
import itemkit as IK
from itemkit import OnHead, EachEye, EachCheek, LID

# Lid area from the lash line up to the crease (eye-local).
LID_AREA = ("M -20,2 C -22,-22 6,-36 30,-12 L 22,-1 C 20,-12 12,-21 1,-21 "
            "C -9,-21 -17,-13 -20,2 Z")
LID_LINE = dict(fill="none", stroke=P["ink"], stroke_width=3.2, stroke_linecap="round")


def Eyeshade(doc, i):
    if i == 0:  # rose glow: soft pink fading up to the crease
        g = doc.linear([(0, "#e8607f", 0.95), (1, "#f9b8cf", 0.2)], 0, 1, 0, 0)
        one = lambda: [path(LID_AREA, fill=g), path(LID, **LID_LINE)]  # noqa: E731
    elif i == 1:  # smoky wing: plum to near-black with a sharp outer wing
        g = doc.linear([(0, "#3b1a3e"), (0.6, P["purple"]), (1, "#c59ad6", 0.3)], 0, 1, 0, 0)
        one = lambda: [path("M -20,2 C -22,-24 10,-38 40,-18 L 24,-2 C 20,-12 12,-21 1,-21 "  # noqa: E731
                            "C -9,-21 -17,-13 -20,2 Z", fill=g), path(LID, **LID_LINE)]
    elif i == 2:  # halo: gold in the middle of the lid, teal at both ends
        g = doc.linear([(0, P["teal"]), (0.35, P["gold_light"]), (0.65, P["gold_light"]), (1, P["teal"])])
        one = lambda: [path(LID_AREA, fill=g, opacity=0.95),  # noqa: E731
                       ellipse(2, -17, 6, 3.5, fill="#ffffff", opacity=0.8), path(LID, **LID_LINE)]
    elif i == 3:  # gold glitter: a gold wash covered in sparkles
        g = doc.linear([(0, P["gold"]), (1, P["gold_light"], 0.4)], 0, 1, 0, 0)
        one = lambda: ([path(LID_AREA, fill=g)] + [IK.Sparkle(x, y, r) for x, y, r in  # noqa: E731
                       ((-8, -22, 3.5), (6, -26, 4.5), (18, -18, 3), (-14, -12, 2.5), (24, -10, 2.5))]
                       + [path(LID, **LID_LINE)])
    elif i == 4:  # cut crease: bronze lid, dark crease line, pale highlight under the brow
        g = doc.linear([(0, "#b8743c"), (1, "#e0a46a")], 0, 1, 0, 0)
        one = lambda: [path("M -22,-28 C -4,-40 20,-36 32,-20 C 18,-30 0,-34 -22,-28 Z",  # noqa: E731
                            fill="#fff2d8", opacity=0.9),
                       path(LID_AREA, fill=g),
                       path("M -21,-4 C -20,-24 8,-34 30,-12", fill="none", stroke="#6b3a1c",
                            stroke_width=2.4, stroke_linecap="round"),
                       path(LID, **LID_LINE)]
    else:  # peacock: green into blue with a row of gold dots along the crease
        g = doc.linear([(0, "#1d9a6c"), (0.6, "#1f7fbf"), (1, "#2f5fa8", 0.5)])
        one = lambda: ([path("M -20,2 C -22,-24 8,-38 36,-14 L 24,-1 C 20,-12 12,-21 1,-21 "  # noqa: E731
                             "C -9,-21 -17,-13 -20,2 Z", fill=g)]
                       + [circle(-16 + 7 * k, -24 - 6 * math.sin(k * 0.6), 1.6, fill=P["gold_light"])
                          for k in range(7)]
                       + [path(LID, **LID_LINE)])
    return [OnHead(EachEye(one))]


def Lashes(ts, length, curl, width=1.8, colour=None, grow=0.8):
    out = []
    for t in ts:
        x, y, nx, ny = IK.LidPoint(t)
        ln = length * (1 - grow + grow * t)
        ex, ey = x + nx * ln, y + ny * ln
        cx, cy = x + nx * ln * 0.6 + curl, y + ny * ln * 0.6
        out.append(path("M %.2f,%.2f Q %.2f,%.2f %.2f,%.2f" % (x, y, cx, cy, ex + curl * 0.8, ey),
                        fill="none", stroke=colour or P["ink"], stroke_width=width, stroke_linecap="round"))
    return out


def Lash(doc, i):
    if i == 0:  # natural: a few soft lashes at the outer half
        one = lambda: Lashes([0.5, 0.62, 0.74, 0.86, 0.97], 7, 1.5, 1.6)  # noqa: E731
    elif i == 1:  # winged liner
        one = lambda: [path("M -19,4 C -18,-13 -8,-21 1,-21 C 12,-21 20,-12 21,0 L 40,-15 L 22,-7 "  # noqa: E731
                            "C 18,-18 10,-25 1,-25 C -9,-25 -18,-16 -19,4 Z", fill=P["ink"])] + Lashes([0.7, 0.85], 6, 2, 1.6)
    elif i == 2:  # dramatic: long curled lashes all along
        one = lambda: Lashes([0.15 + 0.1 * k for k in range(9)], 12, 4, 2.0, grow=0.6)  # noqa: E731
    elif i == 3:  # doll: spiky upper and lower lashes
        def one():
            low = []
            for k in range(5):
                x = -10 + 6 * k
                low.append(path("M %d,%d l %d,6" % (x, 16 - abs(k - 2), 1 if k > 2 else -1), fill="none",
                                stroke=P["ink"], stroke_width=1.6, stroke_linecap="round"))
            return Lashes([0.2 + 0.1 * k for k in range(8)], 9, 0, 2.2, grow=0.3) + low
    elif i == 4:  # bold flick: thick liner and three big lashes at the corner
        one = lambda: [path(LID, fill="none", stroke=P["ink"], stroke_width=5.5,  # noqa: E731
                            stroke_linecap="round")] + Lashes([0.8, 0.9, 1.0], 12, 3, 2.8, grow=0.2)
    else:  # colour liner: a blue line above the lashes and dots below the eye
        one = lambda: ([path("M -19,1 C -18,-16 -8,-24 1,-24 C 12,-24 21,-15 23,-2 L 30,-8",  # noqa: E731
                             fill="none", stroke="#2f7fd8", stroke_width=3, stroke_linecap="round")]
                       + Lashes([0.4, 0.55, 0.7, 0.85, 1.0], 8, 2, 1.6)
                       + [circle(-8 + 7 * k, 20 - abs(k - 1.5), 1.3, fill="#2f7fd8") for k in range(4)])
    return [OnHead(EachEye(one))]


def Blush(doc, i):
    if i == 0:  # round pink
        g = doc.radial([(0, "#f06c9b", 0.75), (1, "#f06c9b", 0)])
        one = lambda: [circle(0, 0, 16, fill=g)]  # noqa: E731
    elif i == 1:  # peach sweep towards the temples
        g = doc.radial([(0, "#f79a6a", 0.7), (1, "#f79a6a", 0)])
        one = lambda: [ellipse(4, -4, 22, 10, fill=g, transform="rotate(-20 4 -4)")]  # noqa: E731
    elif i == 2:  # little hearts
        one = lambda: [path("M 0,10 C -16,0 -14,-12 -6,-12 C -2,-12 0,-8 0,-6 C 0,-8 2,-12 6,-12 "  # noqa: E731
                            "C 14,-12 16,0 0,10 Z", fill="#f25c8c", opacity=0.6)]
    elif i == 3:  # rosy with freckles
        g = doc.radial([(0, "#e8566f", 0.55), (1, "#e8566f", 0)])
        one = lambda: ([circle(0, 0, 15, fill=g)] +  # noqa: E731
                       [circle(x, y, 1.4, fill="#a0583c", opacity=0.7)
                        for x, y in ((-8, -3), (-2, 2), (4, -4), (9, 1), (-4, -8), (6, 6))])
    elif i == 4:  # sun-kissed: one warm band across the nose
        g = doc.linear([(0, "#f3845f", 0), (0.2, "#f3845f", 0.4), (0.5, "#f3845f", 0.22),
                        (0.8, "#f3845f", 0.4), (1, "#f3845f", 0)])
        dots = [circle(x, y, 1.3, fill="#a0583c", opacity=0.55) for x, y in
                ((-40, 28), (-30, 33), (-20, 27), (-8, 31), (8, 31), (20, 27), (30, 33), (40, 28))]
        return [OnHead([ellipse(0, 30, 68, 9, fill=g)] + dots)]
    else:  # shimmer: coral with little stars on the cheekbone
        g = doc.radial([(0, "#ff7f6e", 0.6), (1, "#ff7f6e", 0)])
        one = lambda: [circle(0, 0, 16, fill=g), IK.Star(6, -8, 4.5, "#fff3b0"),  # noqa: E731
                       IK.Star(-7, 2, 3, "#ffffff"), IK.Star(8, 6, 2.5, "#fff3b0")]
    return [OnHead(EachCheek(one))]


LIP_UP = "M -16,50 Q -10,43 -4,44.5 Q 0,46 4,44.5 Q 10,43 16,50 Q 8,53 0,53 Q -8,53 -16,50 Z"
LIP_LO = "M -16,50 Q -8,53 0,53 Q 8,53 16,50 Q 11,61.5 0,62 Q -11,61.5 -16,50 Z"
LIP_SEAM = "M -16,50 Q 0,55.5 16,50"
HEART = "M 0,62 C -22,52 -16,40 -7,43 C -3,44 0,47 0,48 C 0,47 3,44 7,43 C 16,40 22,52 0,62 Z"


def Lipstick(doc, i):
    seam = lambda c: path(LIP_SEAM, fill="none", stroke=c, stroke_width=1.6, stroke_linecap="round")  # noqa: E731
    if i == 0:  # classic red
        out = [path(LIP_LO, fill="#c8102e"), path(LIP_UP, fill="#a80d28"), seam("#5e0a1a")]
    elif i == 1:  # pink gloss
        out = [path(LIP_LO, fill="#f06c9b"), path(LIP_UP, fill="#e0508a"), seam("#8e2450"),
               ellipse(-3, 57, 6, 2, fill="#ffffff", opacity=0.85), ellipse(6, 47.5, 3, 1.2, fill="#ffffff", opacity=0.7)]
    elif i == 2:  # coral ombre: dark rim, light centre
        g = doc.radial([(0, "#ffc2a6"), (0.6, "#ff7f5c"), (1, "#d9482b")], cx=0.5, cy=0.55, r=0.6)
        out = [path(LIP_LO, fill=g), path(LIP_UP, fill=g), seam("#9c3520")]
    elif i == 3:  # berry matte with a sharp liner
        out = [path(LIP_LO, fill="#8e1b4f", stroke="#4d0a2a", stroke_width=1.4),
               path(LIP_UP, fill="#7a1543", stroke="#4d0a2a", stroke_width=1.4), seam("#4d0a2a")]
    elif i == 4:  # nude with liner
        out = [path(LIP_LO, fill="#d99a85", stroke="#9c5c4a", stroke_width=1.2),
               path(LIP_UP, fill="#c98672", stroke="#9c5c4a", stroke_width=1.2), seam("#8a4a3a")]
    elif i == 5:  # heart-shaped pout
        out = [path(HEART, fill="#d81b74", stroke="#7a0c40", stroke_width=1.2),
               path("M -9,52 Q 0,55 9,52", fill="none", stroke="#7a0c40", stroke_width=1.4, stroke_linecap="round"),
               ellipse(-4, 56, 3, 1.3, fill="#ffffff", opacity=0.7)]
    elif i == 6:  # gold glitter over warm red
        out = [path(LIP_LO, fill="#b3261e"), path(LIP_UP, fill="#9a1f18"), seam("#5a0f0a")]
        out += [circle(x, y, 0.9, fill=P["gold_light"]) for x, y in
                ((-11, 51.5), (-6, 56), (-1, 58.5), (4, 56), (9, 54), (12, 51.5), (-9, 48), (-3, 48.5),
                 (3, 48.5), (9, 48), (0, 60), (-5, 59), (6, 59.5))]
    else:  # two-tone: maroon top lip, rose bottom lip
        out = [path(LIP_LO, fill="#f2789a"), path(LIP_UP, fill="#6e1230"), seam("#4a0a20")]
    return [OnHead(out)]
