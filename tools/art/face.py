"""The characters' heads, drawn once in a unit space and placed by a transform.

Unit space: the eye line is y = 0, the eyes sit at x = -35 and +35, the head
spans x -88..88 and y -110..86. The full-body characters use scale 1 and the
close-ups scale 1.7, so the bride looks the same in every scene. Functions
return lists of SVG elements; those needing clip paths take the Doc.
"""

from svgkit import P, circle, ellipse, group, path

EYE_X = 35
INK_W = 2.4

HEAD = ("M 0,-110 C 54,-110 88,-76 88,-22 C 88,32 56,86 0,86 "
        "C -56,86 -88,32 -88,-22 C -88,-76 -54,-110 0,-110 Z")
# The groom: a little squarer at the jaw.
HEAD_GROOM = ("M 0,-108 C 54,-108 86,-76 86,-22 C 86,30 70,70 34,82 C 18,87 -18,87 -34,82 "
              "C -70,70 -86,30 -86,-22 C -86,-76 -54,-108 0,-108 Z")

EYE_WHITE = ("M -18,3 C -18,-13 -8,-20 1,-20 C 11,-20 19,-12 19,1 "
             "C 19,12 10,18 0,18 C -10,18 -18,13 -18,3 Z")


def Place(children, cx, cy, s):
    return group(children, transform="translate(%s %s) scale(%s)" % (cx, cy, s))


def Skin(groom):
    if groom:
        return P["gskin"], P["gskin_shade"], P["gskin_light"]
    return P["skin"], P["skin_shade"], P["skin_light"]


def Head(doc, groom=False):
    """Ears, head shape with soft shading, and the resting cheeks."""
    skin, shade, light = Skin(groom)
    fill = doc.radial([(0, light), (0.7, skin), (1, shade)], cx=0.45, cy=0.38, r=0.75)
    shape = HEAD_GROOM if groom else HEAD
    out = []
    for sx in (-1, 1):
        out.append(group([
            ellipse(86, 8, 12, 17, fill=skin, stroke=P["ink"], stroke_width=INK_W),
            path("M 88,0 Q 94,8 88,16", fill="none", stroke=shade, stroke_width=2.4,
                 stroke_linecap="round"),
        ], transform="scale(%d 1)" % sx))
    out.append(path(shape, fill=fill, stroke=P["ink"], stroke_width=INK_W))
    for sx in (-1, 1):
        out.append(ellipse(sx * 52, 34, 15, 9, fill=P["cheek"], opacity=0.28 if not groom else 0.12))
    return out


def OneEye(doc, sx, iris=None, lashes=False):
    """One open eye; sx -1 is the eye on the picture's left (outer corner leftwards)."""
    iris = iris or P["iris"]
    white = doc.clip(path(EYE_WHITE))
    g = doc.radial([(0, "#a56a3f"), (0.55, iris), (1, "#2a140c")], cx=0.5, cy=0.6, r=0.6)
    inner = [
        path(EYE_WHITE, fill=P["eye_white"]),
        group([
            circle(1, 3, 14, fill=g),
            circle(1, 4, 6.5, fill="#1d0d08"),
            circle(6, -3, 4.6, fill="#ffffff"),
            circle(-4, 8, 2.2, fill="#ffffff", opacity=0.9),
        ], clip_path=white),
        path("M -19,4 C -18,-13 -8,-21 1,-21 C 12,-21 20,-12 21,0 L 24,-4",
             fill="none", stroke=P["ink"], stroke_width=3.6, stroke_linecap="round",
             stroke_linejoin="round"),
        path("M -12,15 Q 0,20 12,14", fill="none", stroke=P["ink"], stroke_width=1.2,
             opacity=0.45, stroke_linecap="round"),
    ]
    if lashes:  # two soft flicks at the outer corner
        inner += [path("M 17,-12 Q 22,-15 24,-20", fill="none", stroke=P["ink"], stroke_width=2, stroke_linecap="round"),
                  path("M 11,-17 Q 14,-21 15,-26", fill="none", stroke=P["ink"], stroke_width=2, stroke_linecap="round")]
    # Mirror so the flick sits at the outer corner of each eye.
    return group(inner, transform="translate(%d 0) scale(%d 1)" % (sx * EYE_X, sx))


def Eyes(doc, iris=None, lashes=False):
    return [OneEye(doc, -1, iris, lashes), OneEye(doc, 1, iris, lashes)]


def ClosedEyes(groom=False, lashes=True):
    """Closed lids: skin over the eye with a smiling lash line."""
    skin, shade, _ = Skin(groom)
    out = []
    for sx in (-1, 1):
        inner = [
            path("M -22,5 C -22,-15 -10,-24 1,-24 C 13,-24 23,-15 23,2 C 23,14 12,21 0,21 "
                 "C -12,21 -22,15 -22,5 Z", fill=skin),
            path("M -20,2 C -16,-6 -10,-8 0,-8 C 10,-8 17,-6 21,-1", fill="none",
                 stroke=shade, stroke_width=1.6, opacity=0.7, stroke_linecap="round"),
            path("M -19,4 Q 0,18 21,3", fill="none", stroke=P["ink"], stroke_width=3.4,
                 stroke_linecap="round"),
        ]
        if lashes:
            for x, y in ((-12, 10), (-2, 12.5), (9, 11.5), (17, 8)):
                inner.append(path("M %s,%s l %s,5" % (x, y, -1.5 if x < 0 else 1.5),
                                  fill="none", stroke=P["ink"], stroke_width=1.8,
                                  stroke_linecap="round"))
        out.append(group(inner, transform="translate(%d 0) scale(%d 1)" % (sx * EYE_X, sx)))
    return out


def Brows(groom=False, colour=None):
    colour = colour or P["hair"]
    w = 5.5 if groom else 4.2
    out = []
    for sx in (-1, 1):
        d = "M -58,-26 Q -40,-41 -14,-35" if not groom else "M -58,-28 Q -38,-40 -12,-34"
        out.append(group([path(d, fill="none", stroke=colour, stroke_width=w,
                               stroke_linecap="round")],
                         transform="scale(%d 1)" % -sx if sx > 0 else None))
    return out


def Nose(groom=False):
    _, shade, _ = Skin(groom)
    return [path("M -4,21 Q 1,29 7,24", fill="none", stroke=shade, stroke_width=2.6,
                 stroke_linecap="round"),
            ellipse(-1, 14, 2.5, 5, fill="#ffffff", opacity=0.35)]


LIP_UPPER = ("M -15,50 Q -10,44 -4,45.5 Q 0,47 4,45.5 Q 10,44 15,50 "
             "Q 7,52.5 0,52.5 Q -7,52.5 -15,50 Z")
LIP_LOWER = "M -15,50 Q -7,52.5 0,52.5 Q 7,52.5 15,50 Q 10,60 0,60.5 Q -10,60 -15,50 Z"


def Mouth(groom=False):
    if groom:
        return [path("M -14,52 Q 0,62 14,52", fill="none", stroke=P["ink"],
                     stroke_width=2.6, stroke_linecap="round"),
                path("M -6,60 Q 0,62 6,60", fill="none", stroke=P["gskin_shade"],
                     stroke_width=1.6, stroke_linecap="round")]
    return [path(LIP_LOWER, fill="#e8969a"), path(LIP_UPPER, fill="#d98286"),
            path("M -15,50 Q 0,55 15,50", fill="none", stroke="#9c4a55", stroke_width=1.6,
                 stroke_linecap="round")]


def HairCap(colour=None):
    """Close-cropped hair every hair style covers; keeps the head from looking bald."""
    colour = colour or P["hair"]
    return [path("M -92,-4 C -102,-92 -50,-124 0,-124 C 50,-124 102,-92 92,-4 "
                 "C 86,-42 62,-72 8,-78 L 0,-70 L -8,-78 C -62,-72 -86,-42 -92,-4 Z",
                 fill=colour, stroke=P["ink"], stroke_width=INK_W)]


def Features(doc, groom=False, iris=None):
    return Eyes(doc, iris, lashes=not groom) + Brows(groom) + Nose(groom) + Mouth(groom)
