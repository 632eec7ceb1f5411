"""The bride's outfits (lehengas, a saree, an anarkali) and veils, in body space."""

from svgkit import P, circle, ellipse, group, path, rect
import itemkit as IK
import body

INK = dict(stroke=P["ink"], stroke_width=2.2)

NECKLINES = {
    "round": "Q 180,348 210,326",
    "sweetheart": "Q 166,334 172,346 Q 180,352 188,346 Q 194,334 210,326",
    "v": "L 180,360 L 210,326",
    "boat": "Q 180,338 210,326",
}


def Blouse(neck="round", bottom=452):
    n = NECKLINES[neck]
    return ("M 150,326 %s L 240,336 Q 256,344 252,364 L 238,386 L 232,%d Q 180,%d 128,%d L 122,386 "
            "L 108,364 Q 104,344 120,336 Z" % (n, bottom, bottom + 8, bottom))


def Sleeves(doc, fill, end, cuff=None, puff=False):
    """Sleeves on both arms, down to y = end, with an optional cuff band."""
    clip = doc.clip(rect(0, 300, 360, end - 300))
    arm = path(body.ARM, fill=fill, **INK)
    out = [group([arm], clip_path=clip)]
    if puff:
        out.append(ellipse(118, 352, 20, 18, fill=fill, **INK))
    if cuff:
        out.append(group([path(body.ARM, fill="none", stroke=cuff, stroke_width=7)],
                         clip_path=doc.clip(rect(0, end - 7, 360, 7))))
    return body.Both(out)


def Skirt(flare=1.0, waist=446, hem=828):
    l, r = 180 - 160 * flare, 180 + 160 * flare
    return ("M 134,%d L 226,%d C 250,560 %.0f,720 %.0f,%d Q 180,%d %.0f,%d C %.0f,720 110,560 134,%d Z"
            % (waist, waist, 180 + 120 * flare, r, hem, hem + 12, l, hem, 180 - 120 * flare, waist))


def Hem(flare, y0, y1, hem=828):
    """The band of a skirt between two heights, following its flare (a closed path)."""
    def x(y):
        t = (y - 446) / (hem - 446)
        return 46 * (1 - t) + 160 * flare * t
    return ("M %.0f,%d L %.0f,%d L %.0f,%d Q 180,%d %.0f,%d Z"
            % (180 - x(y0), y0, 180 + x(y0), y0, 180 + x(y1), y1, y1 + 12, 180 - x(y1), y1))


def Motif(kind, colour):
    if kind == "buti":
        return [path("M 6,2 C 12,2 12,10 6,12 C 2,13 0,9 3,7 C 5,6 7,7 6,9", fill="none", stroke=colour, stroke_width=1.4),
                circle(6, 8, 1, fill=colour)]
    if kind == "dots":
        return [circle(4, 4, 1.4, fill=colour), circle(10, 10, 1.4, fill=colour)]
    if kind == "mirror":
        return [circle(9, 9, 4.5, fill="#eef3f8", stroke=P["gold"], stroke_width=1.2), circle(8, 8, 1.4, fill="#ffffff")]
    if kind == "bandhani":
        return [circle(x, y, 1, fill=colour) for x, y in ((5, 3), (3, 6), (7, 6), (5, 9))]
    if kind == "peacock":
        return [ellipse(10, 10, 5, 7.5, fill=P["teal"], stroke=P["gold"], stroke_width=1),
                ellipse(10, 11.5, 2.6, 3.6, fill=P["blue"]), circle(10, 12, 1.3, fill=P["gold_light"])]
    if kind == "lotus":
        return [path("M 10,16 C 4,12 4,6 10,2 C 16,6 16,12 10,16 Z", fill=colour, opacity=0.8),
                path("M 10,16 C 2,16 0,10 2,8 C 6,10 8,13 10,16 C 12,13 14,10 18,8 C 20,10 18,16 10,16 Z",
                     fill=colour, opacity=0.6)]
    return []


def Pattern(doc, kind, colour, size=16):
    return doc.pattern(size, size, "".join(Motif(kind, colour)))


def Scallops(y, x0, x1, r, fill, stroke=None):
    out = []
    x = x0
    while x < x1:
        out.append(path("M %.1f,%d a %d,%d 0 0,0 %d,0 Z" % (x, y, r, r, 2 * r), fill=fill,
                        stroke=stroke or "none", stroke_width=1))
        x += 2 * r
    return out


def Belt(doc, y, colour=None, gem=None):
    colour = colour or P["gold"]
    return [path("M 130,%d Q 180,%d 230,%d L 230,%d Q 180,%d 130,%d Z" % (y - 6, y, y - 6, y + 6, y + 12, y + 6),
                 fill=colour, stroke=P["gold_dark"], stroke_width=1.2)] + IK.Gem(doc, 180, y + 3, 4.5, gem or P["red"])


def Dress(doc, i):
    if i == 0:  # royal red lehenga with a wide gold border
        fab = doc.linear([(0, "#d8283f"), (1, P["red_dark"])])
        out = Sleeves(doc, fab, 446, cuff=P["gold"])
        out += [path(Skirt(1.0), fill=fab, **INK), path(Skirt(1.0), fill=Pattern(doc, "buti", P["gold"], 22)),
                path(Hem(1.0, 760, 828), fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.4),
                path(Hem(1.0, 774, 790), fill=P["red_dark"])]
        out += [path(Blouse("sweetheart"), fill=fab, **INK)] + Belt(doc, 452)
        out += [circle(x, 782, 2.4, fill=P["gold_light"]) for x in range(34, 330, 12)]
        return out
    if i == 1:  # pink three-tier lehenga
        fab = doc.linear([(0, "#f7a1c1"), (1, P["pink"])])
        out = Sleeves(doc, fab, 380, puff=True)
        out += [path(Skirt(1.0), fill=fab, **INK)]
        for y0, y1 in ((560, 580), (690, 712)):
            out.append(path(Hem(1.0, y0, y1), fill="#e0508a", opacity=0.5))
        for y, x0, x1 in ((570, 104, 256), (700, 62, 298), (822, 22, 338)):
            out += Scallops(y, x0, x1, 6, "#ffffff", P["pink"])
        out += [path(Skirt(1.0), fill=Pattern(doc, "dots", "#ffffff", 18), opacity=0.7)]
        out += [path(Blouse("round"), fill=fab, **INK)] + Belt(doc, 452, P["silver"], P["pink"])
        return out
    if i == 2:  # maroon saree: a slim drop, front pleats and a pallu over the shoulder
        fab = doc.linear([(0, "#9a1d48"), (1, P["maroon"])])
        out = Sleeves(doc, fab, 400, cuff=P["gold"])
        skirt = "M 134,446 L 226,446 C 242,560 266,700 276,828 Q 180,840 84,828 C 94,700 118,560 134,446 Z"
        out += [path(skirt, fill=fab, **INK)]
        out += [path("M %d,520 L %d,830" % (x, x + (x - 180) * 0.9), stroke=P["gold"], stroke_width=1.2, opacity=0.8)
                for x in range(164, 200, 6)]
        out += [path("M 86,806 Q 180,818 274,806 L 276,828 Q 180,840 84,828 Z", fill=P["gold"], stroke=P["gold_dark"], stroke_width=1)]
        out += [path(Blouse("boat", 440), fill=P["gold"], **INK)]
        pallu = "M 120,336 L 150,326 C 200,380 232,420 238,470 L 246,520 C 210,500 160,470 124,440 Z"
        out += [path(pallu, fill=fab, **INK), path(pallu, fill=Pattern(doc, "buti", P["gold_light"], 18)),
                path("M 150,326 C 200,380 232,420 238,470 L 246,520", fill="none", stroke=P["gold"], stroke_width=6),
]
        return out
    if i == 3:  # golden anarkali: a long frock of alternating panels
        out = Sleeves(doc, P["gold"], 500, cuff=P["red"])
        frock = "M 128,400 L 232,400 C 262,520 310,700 336,828 Q 180,846 24,828 C 50,700 98,520 128,400 Z"
        out += [path(frock, fill=P["cream"], **INK)]
        for k in range(-6, 7, 2):
            out.append(path("M %.0f,402 L %.0f,402 L %.0f,834 L %.0f,834 Z" % (180 + k * 8, 180 + (k + 1) * 8,
                                                                          180 + k * 26, 180 + (k + 1) * 26),
                            fill=P["gold"], opacity=0.9))
        out += [path(Hem(1.0, 790, 828), fill=P["red"], stroke=P["gold_dark"], stroke_width=1)]
        out += Scallops(790, 34, 326, 7, P["gold_light"])
        out += [path(Blouse("v", 404), fill=P["gold"], **INK), path("M 128,400 Q 180,414 232,400", fill="none",
                                                                    stroke=P["red"], stroke_width=5)]
        return out
    if i == 4:  # teal lehenga with peacock feathers, magenta border
        fab = doc.linear([(0, "#25a7a0"), (1, P["peacock"])])
        out = Sleeves(doc, P["magenta"], 420, cuff=P["gold"])
        out += [path(Skirt(1.05), fill=fab, **INK), path(Skirt(1.05), fill=Pattern(doc, "peacock", P["teal"], 30)),
                path(Hem(1.05, 780, 828), fill=P["magenta"], stroke=P["gold"], stroke_width=2)]
        out += [path(Blouse("sweetheart"), fill=P["magenta"], **INK)] + Belt(doc, 452, P["gold"], P["teal"])
        return out
    if i == 5:  # purple with mirror work and an orange scalloped hem, sleeveless halter
        fab = doc.linear([(0, "#9146a0"), (1, "#5a2366")])
        out = [path(Skirt(0.95), fill=fab, **INK), path(Skirt(0.95), fill=Pattern(doc, "mirror", P["gold"], 26))]
        out += [path(Hem(0.95, 800, 828), fill=P["orange"])] + Scallops(800, 30, 330, 8, P["orange"])
        out += [path("M 150,322 L 166,316 L 180,350 L 194,316 L 210,322 L 236,344 L 238,386 L 232,452 Q 180,460 128,452 "
                     "L 122,386 L 124,344 Z", fill=fab, **INK)]
        out += [circle(180, 400 + 14 * k, 4, fill="#eef3f8", stroke=P["gold"], stroke_width=1.2) for k in range(3)]
        out += Belt(doc, 452, P["orange"], P["purple"])
        return out
    if i == 6:  # saffron bandhani with a green border and puff sleeves
        fab = doc.linear([(0, P["marigold"]), (1, P["saffron"])])
        out = Sleeves(doc, fab, 372, cuff=P["green"], puff=True)
        out += [path(Skirt(1.0), fill=fab, **INK), path(Skirt(1.0), fill=Pattern(doc, "bandhani", "#ffffff", 12))]
        for k in range(-3, 4):
            out.append(path("M %d,450 L %d,826" % (180 + k * 14, 180 + k * 46), stroke=P["red"], stroke_width=2, opacity=0.6))
        out += [path(Hem(1.0, 792, 828), fill=P["green"], stroke=P["gold"], stroke_width=2)]
        out += [path(Blouse("round"), fill=P["green"], **INK)] + Belt(doc, 452, P["gold"], P["green"])
        return out
    # ivory and gold with pink lotuses and a peplum
    fab = doc.linear([(0, P["ivory"]), (1, "#f1e2c4")])
    out = Sleeves(doc, fab, 470, cuff=P["gold"])
    out += [path(Skirt(1.0), fill=fab, **INK)]
    out += [path("M %d,450 L %d,826" % (180 + k * 12, 180 + k * 40), stroke=P["gold"], stroke_width=1.2) for k in range(-4, 5)]
    out += [path(Hem(1.0, 740, 828), fill=Pattern(doc, "lotus", P["pink"], 22)),
            path(Hem(1.0, 818, 828), fill=P["gold"])]
    out += [path(Blouse("v", 446), fill=fab, **INK),
            path("M 128,446 Q 180,456 232,446 L 246,482 Q 180,498 114,482 Z", fill=P["gold"], stroke=P["gold_dark"],
                 stroke_width=1.4)]
    out += [circle(180 + 12 * k, 478 + abs(k), 2.2, fill=P["pink"]) for k in range(-4, 5)]
    return out


VEIL_OUTER = ("M 66,724 C 24,560 10,360 26,200 C 40,64 108,12 180,12 C 252,12 320,64 334,200 "
              "C 350,360 336,560 294,724")
VEIL_INNER = ("L 258,716 C 268,560 300,420 304,300 C 304,156 262,74 180,72 C 98,74 56,156 56,300 "
              "C 60,420 92,560 102,716 Z")
VEIL_EDGE = ("M 102,716 C 92,560 60,420 56,300 C 56,156 98,74 180,72 C 262,74 304,156 304,300 "
             "C 300,420 268,560 258,716")


def Veil(doc, i):
    shape = VEIL_OUTER + " " + VEIL_INNER
    colours = [(P["red"], P["gold"]), (P["pink"], "#ffffff"), (P["gold_light"], P["gold_dark"]),
               ("#ffffff", "#e8dccb"), (P["maroon"], P["gold"]), (P["saffron"], P["green"])]
    cloth, trim = colours[i]
    out = [path(shape, fill=cloth, opacity=0.45 if i != 4 else 0.6, stroke=IK.Darken(cloth, 0.7), stroke_width=1.5)]
    if i == 0:  # red net with gold sequins
        out += [path(shape, fill=Pattern(doc, "dots", P["gold_light"], 14))]
        out += [path(VEIL_EDGE, fill="none", stroke=trim, stroke_width=6),
                path(VEIL_OUTER, fill="none", stroke=trim, stroke_width=6)]
    elif i == 1:  # pink, scalloped edge and silver sprinkle
        out += [path(shape, fill=Pattern(doc, "bandhani", "#ffffff", 18))]
        out += [path(VEIL_EDGE, fill="none", stroke=trim, stroke_width=3, stroke_dasharray="1 5", stroke_linecap="round"),
                path(VEIL_OUTER, fill="none", stroke=P["pink"], stroke_width=5),
                path(VEIL_OUTER, fill="none", stroke="#ffffff", stroke_width=3, stroke_dasharray="1 6", stroke_linecap="round")]
    elif i == 2:  # gold tissue with tassels along the hem
        out += [path(VEIL_OUTER, fill="none", stroke=trim, stroke_width=4), path(VEIL_EDGE, fill="none", stroke=trim, stroke_width=4)]
        for x0, x1 in ((66, 102), (258, 294)):
            for k in range(5):
                x = x0 + (x1 - x0) * (k + 0.5) / 5
                out += [path("M %.1f,720 L %.1f,734" % (x, x), stroke=P["gold_dark"], stroke_width=1.4)] + IK.GoldBead(doc, round(x, 1), 736, 2.6)
    elif i == 3:  # white lace: scallops and flower lace
        out += [path(shape, fill=Pattern(doc, "lotus", "#ffffff", 24), opacity=0.9)]
        out += [path(VEIL_EDGE, fill="none", stroke=trim, stroke_width=5),
                path(VEIL_EDGE, fill="none", stroke="#ffffff", stroke_width=3, stroke_dasharray="4 3"),
                path(VEIL_OUTER, fill="none", stroke="#ffffff", stroke_width=4)]
    elif i == 4:  # maroon with a heavy gold border of paisleys
        out += [path(VEIL_EDGE, fill="none", stroke=trim, stroke_width=14), path(VEIL_EDGE, fill="none", stroke=P["maroon"],
                                                                             stroke_width=4, stroke_dasharray="6 6"),
                path(VEIL_OUTER, fill="none", stroke=trim, stroke_width=8)]
    else:  # orange with marigolds and a green border
        out += [path(VEIL_EDGE, fill="none", stroke=trim, stroke_width=6), path(VEIL_OUTER, fill="none", stroke=trim, stroke_width=6)]
        for x, y in ((40, 330), (320, 330), (44, 480), (316, 480), (70, 620), (290, 620), (110, 40), (250, 40), (180, 30)):
            out += IK.Flower(x, y, 9, 8, P["marigold"], P["red"], ink=False)
    return out
