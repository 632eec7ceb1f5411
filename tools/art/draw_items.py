"""Every item of every category: the picture worn in its slot, its button icon
and the category's tab symbol. Icons reuse the worn drawing with a viewBox
around the item, over a soft round backdrop."""

import body
import items_accessories as ACC
import items_dress as DR
import items_groom as GR
import items_hair as HA
import items_jewelry as JW
import items_makeup as MU
import layout as L
from svgkit import P, Doc, circle, group, path

DRAW = {
    "hair": HA.Hair, "eyeshade": MU.Eyeshade, "lash": MU.Lash, "blush": MU.Blush, "lipstick": MU.Lipstick,
    "bindi": JW.Bindi, "earrings": JW.Earrings, "nosepin": JW.Nosepin, "necklace": JW.Necklace,
    "dress": DR.Dress, "veil": DR.Veil, "purse": ACC.Purse, "mala": ACC.Mala, "mangalsutra": ACC.Mangalsutra,
    "mehndi": ACC.Mehndi, "bangles": ACC.Bangles, "boydress": GR.Boydress,
}


def Head(doc):
    return [body.BrideHead(doc)]


def LeftHand(doc):
    skin, shade, _ = body.face.Skin(False)
    return [path(body.ARM, fill=skin, stroke=P["ink"], stroke_width=2.2),
            body.Hand(body.HANDS[0][0], body.HANDS[0][1], skin, shade)]


def Groom(doc):
    return body.GroomBody(doc) + [body.GroomHead(doc)]


# Category: (focus rectangle in character points, underlay drawn beneath, clip underlay to the disc).
ICON = {
    "hair": ((36, 0, 288, 320), Head),
    "eyeshade": ((92, 150, 90, 80), Head),
    "lash": ((92, 150, 90, 80), Head),
    "blush": ((86, 150, 188, 130), Head),
    "lipstick": ((144, 224, 72, 62), Head),
    "bindi": ((152, 92, 56, 56), Head),
    "nosepin": ((150, 186, 110, 90), Head),
    "earrings": ((22, 196, 96, 96), Head),
    "necklace": ((116, 296, 128, 128), None),
    "mangalsutra": ((118, 306, 124, 184), None),
    "mala": ((84, 316, 192, 272), None),
    "dress": ((10, 292, 340, 568), None),
    "veil": ((14, 10, 332, 736), Head),
    "purse": ((230, 530, 124, 124), None),
    "mehndi": ((48, 508, 64, 64), LeftHand),
    "bangles": ((40, 474, 88, 98), LeftHand),
    "boydress": ((30, 0, 300, 700), Groom),
}

# Which item stands for the category on its tab.
TAB_ITEM = {"hair": 1, "earrings": 0, "necklace": 5, "dress": 0, "boydress": 0, "lipstick": 0, "bindi": 3,
            "nosepin": 2, "bangles": 0, "mehndi": 0, "purse": 0}


def Square(rect, pad):
    x, y, w, h = rect
    s = max(w, h) * pad
    return (x + w / 2 - s / 2, y + h / 2 - s / 2, s, s)


def IconDoc(cat, i, size, backdrop):
    focus, under = ICON[cat]
    # Tab symbols sit smaller so the tab's own frame shows around them.
    view = Square(focus, 1.12 if backdrop else 1.5)
    vx, vy, vs, _ = view
    d = Doc(size[0], size[1], view=view)
    cx, cy, r = vx + vs / 2, vy + vs / 2, vs * 0.47
    if backdrop:
        g = d.radial([(0, "#fff8ee"), (0.75, "#ffe3ea"), (1, "#f9c6d6")])
        d.add(circle(cx, cy, r, fill=g, stroke="#f3a9c0", stroke_width=vs * 0.02))
    if under:
        disc = d.clip(circle(cx, cy, r * (0.96 if backdrop else 1.0)))
        d.add(group(under(d), clip_path=disc))
    d.add(DRAW[cat](d, i))
    return d


def Register(reg):
    for cat, count, character, slot in L.CATEGORIES:
        rect = (L.BRIDE_SLOTS if character == "bride" else L.GROOM_SLOTS)[slot]
        for i in range(count):
            d = Doc(rect[2], rect[3], view=rect)
            d.add(DRAW[cat](d, i))
            reg.put("item_%s_%d" % (cat, i), d)
            reg.put("icon_%s_%d" % (cat, i), IconDoc(cat, i, L.ICON_SIZE, True))
        reg.put("tab_" + cat, IconDoc(cat, TAB_ITEM.get(cat, 0), L.TAB_SIZE, False))
