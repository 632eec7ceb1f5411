"""Close-ups of the bride and the groom for the spa and mehndi scenes.

Every part is drawn in the 440 x 600 close-up coordinates and cropped to its
rectangle from layout.py, so the targets sit exactly on the face.
"""

import math

import body
import face
import layout as L
from svgkit import P, Doc, circle, ellipse, group, path

CX, CY, S = L.FACE_HEAD


def Part(rect, build):
    d = Doc(rect[2], rect[3], view=rect)
    d.add(build(d))
    return d


def OnFace(children):
    return face.Place(children, CX, CY, S)


def Shoulders(doc, groom):
    skin, shade, light = face.Skin(groom)
    skinFill = doc.linear([(0, skin), (1, shade)])
    out = [
        path("M 182,380 L 182,462 L 258,462 L 258,380 Z", fill=skin, stroke=P["ink"], stroke_width=3),
        path("M -10,600 L -10,540 C 20,494 110,478 184,452 Q 220,470 256,452 "
             "C 330,478 420,494 450,540 L 450,600 Z", fill=skinFill, stroke=P["ink"], stroke_width=3),
        ellipse(220, 404, 38, 16, fill=shade, opacity=0.5),
        path("M 150,512 Q 176,504 196,508 M 290,512 Q 264,504 244,508", fill="none",
             stroke=shade, stroke_width=3, stroke_linecap="round"),
    ]
    if groom:
        # A white spa robe with its collar crossing low on the chest.
        robe = doc.linear([(0, "#ffffff"), (1, "#e6eef5")])
        for sx in (1, -1):
            lapel = ("M -10,600 L -10,548 C 30,510 110,490 176,466 C 190,500 206,560 222,600 Z")
            out.append(group([path(lapel, fill=robe, stroke=P["ink"], stroke_width=3),
                              path("M 176,466 C 190,500 206,560 222,600", fill="none", stroke=P["sky"],
                                   stroke_width=8, opacity=0.6)],
                             transform=None if sx > 0 else "translate(440 0) scale(-1 1)"))
    else:
        # A soft peach wrap, fine for the spa and for the haldi morning alike.
        wrap = doc.linear([(0, "#ffd0c2"), (1, "#f7a79a")])
        # It runs the whole width so the picture's bottom edge reads as the towel's hem.
        out += [path("M -10,604 L -10,566 Q 220,520 450,566 L 450,604 Z", fill=wrap, stroke=P["ink"],
                     stroke_width=3),
                path("M 10,580 Q 220,540 430,580", fill="none", stroke="#ffffff", stroke_width=3,
                     stroke_dasharray="2 10", stroke_linecap="round", opacity=0.8)]
    return out


def FaceBase(doc, groom):
    features = face.Eyes(doc, lashes=not groom) + face.Nose(groom) + face.Mouth(groom)
    if not groom:
        features = face.HairCap() + features + face.Brows(False)
    return Shoulders(doc, groom) + [OnFace(face.Head(doc, groom) + features)]


def BrowHair(doc):
    # Root at the bottom centre; a wiry stray hair curling up and out.
    return [path("M 10,27 C 9,20 12,15 9,9 C 7,5 9,2 13,2", fill="none", stroke=P["hair"],
                 stroke_width=2.6, stroke_linecap="round")]


def Pimple(doc, cx, cy):
    halo = doc.radial([(0, "#e96a6a", 0.75), (1, "#e96a6a", 0)])
    bump = doc.radial([(0, "#fff1e6"), (0.35, "#f7b0a0"), (1, "#d8585a")], cx=0.4, cy=0.35)
    return [circle(cx, cy, 14, fill=halo), circle(cx, cy, 8, fill=bump),
            circle(cx - 1.5, cy - 2, 3.2, fill="#fffbe8")]


def Dust(doc):
    # Deterministic scatter of specks and a few smudges over the face.
    out = []
    rnd = Lcg(7)
    for _ in range(60):
        ux, uy = rnd() * 160 - 80, rnd() * 170 - 100
        if (ux / 80) ** 2 + ((uy + 12) / 95) ** 2 > 0.85:
            continue
        if min(abs(ux - 35), abs(ux + 35)) < 20 and abs(uy) < 20:
            continue  # keep the eyes clear
        r = 1.2 + rnd() * 2.2
        out.append(circle(round(ux, 1), round(uy, 1), round(r, 2), fill="#8b7262",
                          opacity=round(0.45 + rnd() * 0.4, 2)))
    for ux, uy, rx in ((-55, -60, 14), (50, -70, 12), (-60, 55, 12), (58, 45, 10), (0, -84, 16)):
        out.append(ellipse(ux, uy, rx, rx * 0.6, fill="#a38a78", opacity=0.35))
    return [OnFace(out)]


def Lcg(seed):
    state = [seed]

    def Next():
        state[0] = (state[0] * 1103515245 + 12345) & 0x7FFFFFFF
        return state[0] / 0x7FFFFFFF
    return Next


def LemonSlice(doc, cx, cy, r):
    pulp = doc.radial([(0, "#fffbd0"), (1, P["lemon"])])
    out = [circle(cx, cy, r, fill=P["lemon_rind"], stroke=P["ink"], stroke_width=2.5),
           circle(cx, cy, r * 0.88, fill="#fffbe0"),
           circle(cx, cy, r * 0.8, fill=pulp)]
    for i in range(8):
        a = i * math.pi / 4
        out.append(path("M %.1f,%.1f L %.1f,%.1f" % (cx, cy, cx + math.cos(a) * r * 0.8,
                                                      cy + math.sin(a) * r * 0.8),
                        stroke="#fffbe0", stroke_width=3, stroke_linecap="round"))
    out.append(circle(cx, cy, r * 0.1, fill="#fffbe0"))
    out.append(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.12, fill="#ffffff", opacity=0.6))
    return out


def LemonSlices(doc):
    out = []
    for sx in (-1, 1):
        out += LemonSlice(doc, CX + sx * face.EYE_X * S, CY - 2, 42)
    return out


MASK = ("M 0,-100 C 48,-100 80,-72 80,-24 C 80,30 52,78 0,78 C -52,78 -80,30 -80,-24 "
        "C -80,-72 -48,-100 0,-100 Z")


def Mask(doc):
    holes = "".join("M %d,-2 m -25,0 a 25,23 0 1,0 50,0 a 25,23 0 1,0 -50,0 Z" % (sx * face.EYE_X)
                    for sx in (-1, 1))
    mouth = "M -20,53 a 20,12 0 1,0 40,0 a 20,12 0 1,0 -40,0 Z"
    fill = doc.radial([(0, "#d2f0c8"), (1, P["mask"])], cx=0.45, cy=0.4, r=0.7)
    out = [path(MASK + " " + holes + " " + mouth, fill=fill, fill_rule="evenodd",
                stroke=P["mask_dark"], stroke_width=2)]
    rnd = Lcg(3)
    for _ in range(26):
        ux, uy = rnd() * 140 - 70, rnd() * 150 - 90
        if (ux / 70) ** 2 + ((uy + 10) / 80) ** 2 > 0.8:
            continue
        if min(abs(ux - 35), abs(ux + 35)) < 28 and abs(uy) < 26:
            continue
        if abs(ux) < 24 and abs(uy - 53) < 16:
            continue
        out.append(circle(round(ux, 1), round(uy, 1), round(1.5 + rnd() * 2, 2), fill="#7fbf77", opacity=0.5))
    return [OnFace(out)]


def Haldi(doc, groom):
    fill = doc.radial([(0, "#ffd84a"), (1, P["haldi"])], cx=0.5, cy=0.4, r=0.7)
    holes = "".join("M %d,-2 m -22,0 a 22,20 0 1,0 44,0 a 22,20 0 1,0 -44,0 Z" % (sx * face.EYE_X)
                    for sx in (-1, 1))
    mouth = "M -18,53 a 18,10 0 1,0 36,0 a 18,10 0 1,0 -36,0 Z"
    cheeks = ("M 0,-92 C 40,-94 74,-66 76,-24 C 78,26 50,74 0,76 C -50,74 -78,26 -76,-24 "
              "C -74,-66 -40,-94 0,-92 Z")
    out = [OnFace([path(cheeks + holes + mouth, fill=fill, fill_rule="evenodd"),
                   path(cheeks, fill="none", stroke=P["haldi"], stroke_width=7, stroke_dasharray="0.1 9",
                        stroke_linecap="round")])]
    # Paste smeared on the neck and shoulders with the fingers.
    streaks = ["M 196,424 Q 220,432 244,424", "M 200,446 Q 220,452 240,446"]
    if groom:  # the robe covers his shoulders: paste on the open collar instead
        streaks += ["M 204,500 Q 220,506 236,500", "M 210,526 Q 220,530 230,526"]
    else:
        streaks += ["M 60,548 Q 100,526 140,524", "M 72,570 Q 110,548 150,546",
                    "M 380,548 Q 340,526 300,524", "M 368,570 Q 330,548 290,546"]
    for d in streaks:
        out.append(path(d, fill="none", stroke=fill, stroke_width=15, stroke_linecap="round"))
    rnd = Lcg(11 if groom else 5)
    for _ in range(30):
        x, y = 90 + rnd() * 260, 110 + rnd() * 300
        ux, uy = (x - CX) / S, (y - CY) / S
        if (ux / 70) ** 2 + ((uy + 10) / 80) ** 2 > 0.8:
            continue
        if min(abs(ux - 35), abs(ux + 35)) < 26 and abs(uy) < 24:
            continue
        if abs(ux) < 22 and abs(uy - 53) < 14:
            continue
        out.append(ellipse(round(x, 1), round(y, 1), round(3 + rnd() * 5, 1), round(2 + rnd() * 3, 1),
                           fill=P["haldi_dark"], opacity=0.45))
    return out


def Foam(doc):
    # Shampoo lather piled on top of the head.
    bubble = doc.radial([(0, "#ffffff"), (0.75, "#ffffff"), (1, P["foam_shade"])], cx=0.4, cy=0.35)
    rnd = Lcg(21)
    out = [path("M 40,210 C 20,120 90,24 220,20 C 350,24 420,120 400,210 C 340,170 300,150 220,150 "
                "C 140,150 100,170 40,210 Z", fill="#ffffff", stroke=P["foam_shade"], stroke_width=3)]
    for _ in range(70):
        a = rnd() * math.pi
        rad = 0.55 + rnd() * 0.45
        x = 220 - math.cos(a) * 180 * rad
        y = 180 - math.sin(a) * 150 * rad
        r = 10 + rnd() * 20
        out.append(circle(round(x, 1), round(y, 1), round(r, 1), fill=bubble, stroke=P["foam_shade"],
                          stroke_width=1.5))
    for _ in range(14):
        x, y, r = 50 + rnd() * 340, 30 + rnd() * 180, 4 + rnd() * 6
        out.append(circle(round(x, 1), round(y, 1), round(r, 1), fill="none", stroke=P["sky"],
                          stroke_width=2, opacity=0.8))
    return out


def SpaHair(doc):
    """Hair pulled back under a spa headband with a bow, forehead clear."""
    hair = doc.linear([(0, P["hair_light"]), (1, P["hair"])])
    band = doc.linear([(0, "#ffb3c8"), (1, "#f27aa0")])
    inner = [
        ellipse(0, -132, 44, 30, fill=hair, stroke=P["ink"], stroke_width=2),  # bun
        path("M -94,0 C -104,-96 -52,-128 0,-128 C 52,-128 104,-96 94,0 C 90,-40 70,-70 30,-80 "
             "Q 0,-86 -30,-80 C -70,-70 -90,-40 -94,0 Z", fill=hair, stroke=P["ink"], stroke_width=2),
        path("M -88,-54 C -60,-96 60,-96 88,-54 L 84,-42 C 56,-80 -56,-80 -84,-42 Z",
             fill=band, stroke=P["ink"], stroke_width=2),
        path("M 42,-90 C 52,-112 78,-110 74,-92 C 72,-82 58,-84 48,-86 C 58,-80 76,-74 70,-62 "
             "C 64,-54 46,-70 42,-86 Z", fill=band, stroke=P["ink"], stroke_width=2),
        circle(46, -87, 5, fill="#f27aa0", stroke=P["ink"], stroke_width=1.5),
        path("M -50,-110 C -20,-122 20,-122 40,-114", fill="none", stroke=P["hair_shine"],
             stroke_width=5, stroke_linecap="round", opacity=0.8),
    ]
    return [OnFace(inner)]


def LongHair(doc):
    import items_hair
    crown = path(items_hair.CROWN, fill=items_hair.Fill(doc), **items_hair.LINE)
    return [OnFace(items_hair.SideLocks(doc, 196) + [crown, items_hair.Shine("M -60,-112 C -30,-126 10,-128 40,-120")])]


def GroomHair(doc):
    return [OnFace(body.GroomHair())]


def Register(reg):
    for who, groom in (("bride", False), ("groom", True)):
        parts = {n: (s, r) for n, s, r in L.FaceParts(L.BRIDE_FACE_PARTS if not groom else L.GROOM_FACE_PARTS)}
        put = lambda part, build: reg.put(parts[part][0], Part(parts[part][1], build))  # noqa: E731
        put("base", lambda d: FaceBase(d, groom))
        put("face_dust", Dust)
        put("mask_lids", lambda d: [OnFace(face.ClosedEyes(groom))])
        put("eye_blink", lambda d: [OnFace(face.ClosedEyes(groom))])
        put("lemon_slices", LemonSlices)
        put("mask_layer", Mask)
        put("haldi_layer", lambda d: Haldi(d, groom))
    bride = {n: (s, r) for n, s, r in L.FaceParts(L.BRIDE_FACE_PARTS)}
    for i in range(6):
        name, r = bride["eyebrow_hair_%d" % i]
        d = Doc(r[2], r[3])
        d.add(group(BrowHair(d), transform="scale(-1 1) translate(-20 0)") if i >= 3 else BrowHair(d))
        reg.put(name, d)
    for i in range(3):
        name, r = bride["pimple_%d" % i]
        d = Doc(r[2], r[3])
        d.add(Pimple(d, r[2] / 2, r[3] / 2))
        reg.put(name, d)
    for part, build in (("short_hairs", SpaHair), ("long_hairs", LongHair), ("shampoo_layer", Foam)):
        name, r = bride[part]
        reg.put(name, Part(r, build))
    groom = {n: (s, r) for n, s, r in L.FaceParts(L.GROOM_FACE_PARTS)}
    for part, build in (("hair", GroomHair),
                        ("eyebrows", lambda d: [OnFace(face.Brows(True))]),
                        ("moustache", lambda d: [OnFace(body.Moustache())])):
        name, r = groom[part]
        reg.put(name, Part(r, build))
