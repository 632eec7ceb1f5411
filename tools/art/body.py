"""Full-body geometry shared by the characters and the items worn on them.

Character coordinates: 360 x 860 points, origin top-left. Items are drawn in
the same coordinates and cropped to their slot, so a dress drawn against
these arms, hands and waist lines up with the base picture.
"""

from svgkit import P, circle, ellipse, group, path
import face
from layout import BRIDE_HEAD, GROOM_HEAD, NECK_TOP, HANDS, WRISTS  # noqa: F401

GROOM_HANDS = [(74, 552), (286, 552)]


def Mirror(children):
    """The same drawing reflected about the character's centre line."""
    return group(children, transform="translate(360 0) scale(-1 1)")


def Both(children):
    return children + [Mirror(children)]


# Left arm (picture left) as one filled shape from the shoulder to the wrist.
ARM = "M 112,340 C 96,364 90,410 84,446 C 78,480 70,506 70,516 L 96,518 C 100,484 108,446 114,418 C 120,392 132,372 138,360 Z"
ARM_GROOM = "M 104,338 C 86,368 80,428 74,466 C 70,496 62,522 62,532 L 90,534 C 94,502 100,462 106,430 C 112,398 124,376 132,362 Z"


def Hand(cx, cy, skin, shade, mirrored=False):
    """A small rounded hand, fingers down, thumb towards the body."""
    t = "translate(%s %s)%s" % (cx, cy, " scale(-1 1)" if mirrored else "")
    return group([
        path("M -12,-16 C -16,-6 -16,10 -10,18 C -6,24 6,24 10,18 C 15,10 15,-6 12,-16 Z",
             fill=skin, stroke=P["ink"], stroke_width=2.2),
        path("M 11,-8 C 18,-6 20,2 16,6", fill=skin, stroke=P["ink"], stroke_width=2.2,
             stroke_linecap="round"),
        path("M -5,12 L -5,20 M 1,13 L 1,21 M 7,12 L 7,19", fill="none", stroke=shade,
             stroke_width=1.4, stroke_linecap="round"),
    ], transform=t)


def HandShape(cx, cy, mirrored=False):
    """Outline of Hand() without strokes, for clipping hand patterns."""
    t = "translate(%s %s)%s" % (cx, cy, " scale(-1 1)" if mirrored else "")
    # Clip paths take shapes only, so each shape carries the transform itself.
    return (path("M -12,-16 C -16,-6 -16,10 -10,18 C -6,24 6,24 10,18 C 15,10 15,-6 12,-16 Z", transform=t)
            + path("M 11,-8 C 18,-6 20,2 16,6 L 12,4 Z", transform=t))


def BrideBody(doc):
    skin, shade, light = face.Skin(False)
    armFill = doc.linear([(0, shade), (0.5, skin), (1, skin)], 0, 0, 1, 0)
    out = [ellipse(180, 846, 110, 10, fill=P["shadow"], opacity=0.16)]
    # Feet in little gold sandals.
    for x in (154, 206):
        out += [ellipse(x, 838, 17, 9, fill=skin, stroke=P["ink"], stroke_width=2),
                path("M %s,834 q %s,-6 %s,0" % (x - 12, 12, 24), fill="none",
                     stroke=P["gold"], stroke_width=3, stroke_linecap="round")]
    out += Both([path(ARM, fill=armFill, stroke=P["ink"], stroke_width=2.2)])
    out += [Hand(HANDS[0][0], HANDS[0][1], skin, shade), Hand(HANDS[1][0], HANDS[1][1], skin, shade, True)]
    # Simple cream slip: the dress items cover it entirely.
    slip = doc.linear([(0, P["ivory"]), (1, P["beige"])])
    out += [
        path("M 92,828 C 108,710 124,580 136,458 L 224,458 C 236,580 252,710 268,828 Q 180,840 92,828 Z",
             fill=slip, stroke=P["ink"], stroke_width=2.2),
        path("M 150,326 Q 180,340 210,326 L 240,336 Q 256,344 252,364 L 238,384 L 228,464 "
             "Q 180,472 132,464 L 122,384 L 108,364 Q 104,344 120,336 Z",
             fill=slip, stroke=P["ink"], stroke_width=2.2),
    ]
    out += Neck(doc, 164, 196, False)
    return out


def Neck(doc, x0, x1, groom):
    skin, shade, _ = face.Skin(groom)
    return [
        path("M %s,%s L %s,326 Q 180,338 %s,326 L %s,%s Z" % (x0, NECK_TOP, x0, x1, x1, NECK_TOP),
             fill=skin, stroke=P["ink"], stroke_width=2.2),
        ellipse(180, 300, (x1 - x0) / 2, 12, fill=shade, opacity=0.55),
    ]


def BrideHead(doc):
    cx, cy, sc = BRIDE_HEAD
    return face.Place(face.Head(doc) + face.HairCap() + face.Features(doc), cx, cy, sc)


def GroomHair():
    """Short neat hair with a soft quiff; the turbans of the groom's outfits cover it."""
    return [path("M -90,-6 C -100,-70 -76,-118 -20,-126 C 30,-134 86,-110 94,-60 C 98,-36 94,-18 90,-6 "
                 "C 84,-40 72,-62 40,-72 C 20,-60 -10,-62 -30,-74 C -60,-66 -82,-44 -90,-6 Z",
                 fill=P["hair"], stroke=P["ink"], stroke_width=2.4),
            path("M -30,-108 C 0,-122 40,-118 62,-98", fill="none", stroke=P["hair_shine"],
                 stroke_width=5, stroke_linecap="round", opacity=0.8)]


def Moustache():
    return [path("M 0,40 C -8,34 -22,34 -30,44 C -22,42 -12,46 0,44 C 12,46 22,42 30,44 "
                 "C 22,34 8,34 0,40 Z", fill=P["hair"], stroke=P["ink"], stroke_width=1.6)]


def GroomHead(doc, withHair=True):
    cx, cy, sc = GROOM_HEAD
    parts = face.Head(doc, True) + (GroomHair() if withHair else []) + face.Eyes(doc) \
        + face.Brows(True) + face.Nose(True) + Moustache() + face.Mouth(True)
    return face.Place(parts, cx, cy, sc)


def GroomBody(doc):
    skin, shade, light = face.Skin(True)
    armFill = doc.linear([(0, shade), (0.5, skin), (1, skin)], 0, 0, 1, 0)
    out = [ellipse(180, 848, 110, 10, fill=P["shadow"], opacity=0.16)]
    # Pajama legs and juttis.
    out += Both([path("M 128,620 L 176,620 L 172,826 L 142,826 Z", fill=P["ivory"],
                      stroke=P["ink"], stroke_width=2.2)])
    for x in (152, 208):
        out.append(path("M %s,826 q -22,4 -24,18 l 48,0 q 0,-14 -8,-18 Z" % (x - 8),
                        fill=P["brown"], stroke=P["ink"], stroke_width=2))
    out += Both([path(ARM_GROOM, fill=P["cream"], stroke=P["ink"], stroke_width=2.2)])
    out += [Hand(GROOM_HANDS[0][0], GROOM_HANDS[0][1], skin, shade),
            Hand(GROOM_HANDS[1][0], GROOM_HANDS[1][1], skin, shade, True)]
    kurta = doc.linear([(0, P["white"]), (1, P["cream"])])
    out += [path("M 146,324 Q 180,340 214,324 L 250,334 Q 266,344 262,370 L 246,414 "
                 "L 256,640 Q 180,652 104,640 L 114,414 L 98,370 Q 94,344 110,334 Z",
                 fill=kurta, stroke=P["ink"], stroke_width=2.2),
            path("M 180,336 L 180,414", stroke=P["beige"], stroke_width=2.5)]
    out += [circle(180, 352 + 18 * i, 2.8, fill=P["gold"]) for i in range(3)]
    out += Neck(doc, 160, 200, True)
    return out
