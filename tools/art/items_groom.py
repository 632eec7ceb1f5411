"""The groom's eight outfits: sherwanis, a bandhgala, kurtas; some with a safa."""

from svgkit import P, circle, ellipse, group, path, rect
import itemkit as IK
import body
from layout import GROOM_HEAD

INK = dict(stroke=P["ink"], stroke_width=2.2)

COAT = ("M 146,324 Q 180,338 214,324 L 250,334 Q 266,344 262,370 L 246,414 L %d,%d Q 180,%d %d,%d "
        "L 114,414 L 98,370 Q 94,344 110,334 Z")


def Coat(hem=664, flare=0):
    return COAT % (262 + flare, hem, hem + 12, 98 - flare, hem)


def Sleeves(doc, fill, cuff=None):
    out = [path(body.ARM_GROOM, fill=fill, **INK)]
    if cuff:
        out.append(group([path(body.ARM_GROOM, fill="none", stroke=cuff, stroke_width=8)],
                         clip_path=doc.clip(rect(0, 522, 360, 12))))
    return body.Both(out)


def Legs(colour, slim=True):
    w = 0 if slim else 8
    leg = path("M 126,%d L 178,%d L %d,826 L %d,826 Z" % (600, 600, 174 + w, 140 - w), fill=colour, **INK)
    folds = [path("M %d,%d q 16,5 30,0" % (142 - w, y), fill="none", stroke=IK.Darken(colour, 0.8), stroke_width=1.5)
             for y in (760, 780, 800)] if slim else []
    return body.Both([leg] + folds)


def Collar(colour):
    return [path("M 160,320 L 164,342 L 180,346 L 196,342 L 200,320 Q 180,330 160,320 Z", fill=colour, **INK)]


def Buttons(y0, n, colour=None, step=22):
    colour = colour or P["gold"]
    return [circle(180, y0 + step * k, 3.2, fill=colour, stroke=IK.Darken(colour, 0.6), stroke_width=1) for k in range(n)]


def Stole(colour, trim):
    d = "M 120,336 L 148,326 C 196,420 232,520 244,640 L 222,650 C 206,540 170,430 120,336 Z"
    return [path(d, fill=colour, **INK), path("M 148,326 C 196,420 232,520 244,640", fill="none", stroke=trim, stroke_width=4)]


def Safa(doc, colour, trim, plume=True):
    """A tied turban that covers the groom's hair, with a brooch and a plume."""
    g = doc.linear([(0, IK.Lighten(colour, 0.25)), (1, colour)])
    out = [path("M -100,-46 C -110,-120 -60,-160 0,-162 C 60,-160 110,-120 100,-46 C 70,-70 -70,-70 -100,-46 Z",
                fill=g, **INK)]
    for k in range(4):
        y = -66 - k * 22
        out.append(path("M %d,%d Q 0,%d %d,%d" % (-96 + k * 8, y + 12, y - 14, 96 - k * 8, y - 6), fill="none",
                        stroke=IK.Darken(colour, 0.75), stroke_width=2.4))
    out.append(path("M -100,-46 C -70,-70 70,-70 100,-46", fill="none", stroke=trim, stroke_width=6))
    out.append(path("M 96,-60 C 120,-30 124,20 112,60 L 98,58 C 106,20 100,-20 88,-48 Z", fill=g, **INK))
    if plume:
        out += [path("M 6,-108 C 20,-140 44,-160 50,-190 C 30,-176 14,-150 2,-112 Z", fill="#ffffff", **INK)]
    out += IK.Gem(doc, 0, -104, 9, P["green"]) + IK.Chain(IK.Arc(0, -104, 18, 18, 8, 2), 2.2, ["pearl"], doc, 5)
    return [IK.OnHead(out, GROOM_HEAD)]


def Boydress(doc, i):
    if i == 0:  # cream and gold sherwani, red safa
        fab = doc.linear([(0, P["cream"]), (1, "#ecd9b0")])
        out = Legs(P["ivory"]) + Sleeves(doc, fab, P["gold"]) + [path(Coat(), fill=fab, **INK)]
        out += [path("M 180,340 L 180,672", stroke=P["gold"], stroke_width=3)] + Buttons(356, 6)
        out += [path(Coat(), fill=doc.pattern(20, 20, "".join(IK.Flower(10, 10, 4, 5, P["gold"], P["gold_dark"], ink=False)))),
                path("M 100,640 Q 180,654 260,640 L 262,664 Q 180,676 98,664 Z", fill=P["gold"])]
        return out + Collar(P["gold"]) + Safa(doc, P["red"], P["gold"])
    if i == 1:  # maroon sherwani, gold buttons, pocket square
        fab = doc.linear([(0, "#8e1b3a"), (1, P["maroon"])])
        out = Legs(P["cream"]) + Sleeves(doc, fab, P["gold"]) + [path(Coat(), fill=fab, **INK)]
        out += [path("M 180,340 L 180,672", stroke=P["gold_dark"], stroke_width=2)] + Buttons(356, 7)
        out += [path("M 212,380 L 236,380 L 234,392 L 214,392 Z", fill=P["gold"]), path("M 214,380 l 6,-8 l 6,8 l 6,-8 l 4,8",
                                                                                          fill=P["gold_light"], stroke=P["gold_dark"], stroke_width=1)]
        return out + Collar(fab)
    if i == 2:  # navy bandhgala suit, short jacket and trousers
        fab = doc.linear([(0, "#2f4c8a"), (1, P["navy"])])
        out = Legs(P["navy"], slim=False) + Sleeves(doc, fab) + [path(Coat(560), fill=fab, **INK)]
        out += Buttons(352, 6, P["silver"], 32) + Collar(fab)
        out += [path("M 206,400 L 232,400", stroke="#ffffff", stroke_width=2), path("M 212,400 l 4,-10 l 4,10", fill=P["white"])]
        return out
    if i == 3:  # ivory kurta, pink safa and stole
        fab = doc.linear([(0, P["white"]), (1, P["ivory"])])
        out = Legs(P["white"]) + Sleeves(doc, fab) + [path(Coat(650), fill=fab, **INK)]
        out += [path("M 180,340 L 180,420", stroke=P["pink"], stroke_width=2)] + Buttons(352, 3, P["pink"], 18)
        return out + Collar(fab) + Stole(P["pink"], P["gold"]) + Safa(doc, P["pink"], P["gold"], plume=False)
    if i == 4:  # green sherwani with a brooch, gold safa
        fab = doc.linear([(0, "#2e9a5e"), (1, "#1d6b40")])
        out = Legs(P["cream"]) + Sleeves(doc, fab, P["gold"]) + [path(Coat(680, 10), fill=fab, **INK)]
        out += [path("M 180,340 L 180,690", stroke=P["gold"], stroke_width=3)] + Buttons(356, 7)
        out += IK.Gem(doc, 214, 380, 7, P["red"]) + IK.Chain(IK.Arc(214, 386, 10, 14, 8, 2), 1.6, ["pearl"], doc, 3.4)
        return out + Collar(P["gold"]) + Safa(doc, P["gold"], P["red"])
    if i == 5:  # black sherwani with gold embroidery, maroon stole
        fab = doc.linear([(0, "#3a2f38"), (1, "#1e171c")])
        out = Legs(P["cream"]) + Sleeves(doc, fab, P["gold"]) + [path(Coat(), fill=fab, **INK)]
        out += [path(Coat(), fill=doc.pattern(24, 24, "".join(
            [path("M 4,20 C 4,10 12,6 18,4", fill="none", stroke=P["gold"], stroke_width=1.2),
             circle(18, 4, 1.6, fill=P["gold"])])))]
        out += [path("M 100,630 Q 180,644 260,630 L 262,664 Q 180,676 98,664 Z", fill=P["gold"], opacity=0.9)]
        return out + Buttons(356, 7) + Collar(P["gold"]) + Stole(P["maroon"], P["gold"])
    if i == 6:  # saffron kurta with a green Nehru jacket
        fab = doc.linear([(0, P["marigold"]), (1, P["saffron"])])
        out = Legs(P["white"]) + Sleeves(doc, fab) + [path(Coat(640), fill=fab, **INK)]
        jacket = "M 146,324 Q 180,338 214,324 L 244,340 L 240,560 Q 180,572 120,560 L 116,340 Z"
        out += [path(jacket, fill=P["green"], **INK), path("M 180,338 L 180,566", stroke=P["leaf_dark"], stroke_width=2)]
        out += Buttons(356, 6, P["gold"], 30) + Collar(P["green"])
        out += [rect(124, 480, 26, 4, fill=P["leaf_dark"]), rect(210, 400, 26, 4, fill=P["leaf_dark"])]
        return out
    # royal purple achkan, pearl mala and a white turban with a plume
    fab = doc.linear([(0, "#8a3f9e"), (1, "#512062")])
    out = Legs(P["cream"]) + Sleeves(doc, fab, P["gold"]) + [path(Coat(700, 14), fill=fab, **INK)]
    out += [path("M 180,340 L 180,710", stroke=P["gold"], stroke_width=4)] + Buttons(356, 8, P["gold_light"])
    out += IK.Chain(IK.Arc(180, 332, 42, 130, 30, 1.6), 3.2, ["pearl", "pearl", "#e23a5a"], doc, 6.6)
    return out + Collar(P["gold"]) + Safa(doc, "#fdf6ea", P["gold"])
