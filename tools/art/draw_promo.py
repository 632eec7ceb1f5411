"""Cross-promotion art: the icons of the studio's other games and the banner strip.

The games come from assets/CrossPromotion/Developers/<account>.xml; every bundleid there
needs a drawing below. Icons go to assets/CrossPromotion/Icons/<account>/<bundleid>.svg,
which is the sprite name "CrossPromotion/Icons/<account>/<bundleid>" the game asks for."""

import math
import os
import xml.etree.ElementTree as ET

import layout as L
from svgkit import P, Doc, circle, ellipse, path, poly, rect

ICON = (128, 128)


def Tile(d, top, bottom):
    g = d.linear([(0, top), (1, bottom)])
    return [rect(4, 6, 120, 120, rx=26, fill=P["shadow"], opacity=0.25),
            rect(4, 2, 120, 120, rx=26, fill=g, stroke="#ffffff", stroke_width=4),
            ellipse(64, 24, 44, 12, fill="#ffffff", opacity=0.22)]


def BangleBazaar():
    d = Doc(*ICON)
    d.add(Tile(d, "#b06bc7", "#6e1230"))
    for i, colour in enumerate((P["gold"], P["red"], P["teal"], P["gold_light"], P["pink"])):
        cy = 40 + i * 12
        d.add(ellipse(64, cy, 36, 12, fill="none", stroke=P["gold_dark"], stroke_width=9),
              ellipse(64, cy, 36, 12, fill="none", stroke=colour, stroke_width=6))
    return d


def RangoliGarden():
    d = Doc(*ICON)
    d.add(Tile(d, "#ffd86b", "#ea6a2a"))
    for ring, (r, colour, n) in enumerate(((44, P["magenta"], 12), (32, P["teal"], 8), (20, P["purple"], 6))):
        for k in range(n):
            a = 2 * math.pi * (k + 0.5 * ring) / n
            x, y = 64 + r * math.cos(a), 64 + r * math.sin(a)
            d.add(ellipse(x, y, 9, 5, fill=colour, stroke="#ffffff", stroke_width=1.5,
                          transform="rotate(%.1f %.1f %.1f)" % (math.degrees(a), x, y)))
    d.add(circle(64, 64, 10, fill=P["gold_light"], stroke=P["red"], stroke_width=3))
    return d


def ChaiStallStory():
    d = Doc(*ICON)
    d.add(Tile(d, "#4cc3c0", "#16736b"))
    d.add(path("M 40,58 L 88,58 L 82,100 Q 64,108 46,100 Z", fill=P["cream"], stroke=P["brown"], stroke_width=4),
          ellipse(64, 60, 24, 6, fill="#c07a3c"),
          path("M 87,66 Q 104,70 96,86 Q 90,92 83,90", fill="none", stroke=P["brown"], stroke_width=5),
          ellipse(64, 108, 34, 6, fill=P["brown"], opacity=0.6))
    for x in (52, 64, 76):
        d.add(path("M %d,50 Q %d,40 %d,32 Q %d,24 %d,16" % (x, x - 6, x, x + 6, x),
                   fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.8))
    return d


def KiteFestivalSky():
    d = Doc(*ICON)
    d.add(Tile(d, "#8fc6ee", "#2f5fa8"))
    d.add(poly([(64, 18), (96, 54), (64, 90), (32, 54)], fill=P["saffron"], stroke="#ffffff", stroke_width=3),
          poly([(64, 18), (96, 54), (64, 54)], fill=P["red"]),
          poly([(64, 54), (32, 54), (64, 90)], fill=P["gold"]),
          path("M 64,90 Q 54,104 66,112 Q 78,118 70,124", fill="none", stroke="#ffffff", stroke_width=3),
          poly([(58, 100), (50, 96), (52, 106)], fill=P["pink"]))
    return d


def PromoBanner():
    w, h = L.UI["promo_banner"]
    d = Doc(w, h)
    g = d.linear([(0, "#fff4e6"), (1, "#ffe3c8")])
    d.add(rect(2, 4, w - 4, h - 6, rx=18, fill=P["shadow"], opacity=0.2),
          rect(2, 2, w - 4, h - 6, rx=18, fill=g, stroke=P["gold"], stroke_width=3),
          rect(w - 122, 14, 108, h - 30, rx=(h - 30) / 2, fill=BUTTON_GO, stroke="#ffffff", stroke_width=2))
    return d


def PromoFrame():
    w, h = L.UI["promo_frame"]
    d = Doc(w, h)
    d.add(rect(3, 5, w - 6, h - 6, rx=22, fill=P["shadow"], opacity=0.25),
          rect(3, 3, w - 6, h - 6, rx=22, fill=P["panel"], stroke=P["gold"], stroke_width=4))
    return d


BUTTON_GO = "#3fae5a"

# bundleid -> drawing, per account.
DRAWINGS = {
    "HennaGames": {
        "com.hennagames.banglebazaar": BangleBazaar,
        "com.hennagames.rangoligarden": RangoliGarden,
        "com.hennagames.chaistallstory": ChaiStallStory,
        "com.hennagames.kitefestivalsky": KiteFestivalSky,
    },
}


def Register(reg):
    reg.put("promo_banner", PromoBanner())
    reg.put("promo_frame", PromoFrame())


def WriteExtra(root, write):
    """Writes the game icons beside the lists; returns {sprite name: (w, h)}."""
    sizes = {}
    promo = os.path.join(root, "assets", "CrossPromotion")
    for account, drawings in DRAWINGS.items():
        listed = [g.findtext("bundleid", "").strip()
                  for g in ET.parse(os.path.join(promo, "Developers", account + ".xml")).getroot()]
        missing = sorted(set(listed) - set(drawings))
        if missing:
            raise SystemExit("no icon drawn for: " + ", ".join(missing))
        folder = os.path.join(promo, "Icons", account)
        os.makedirs(folder, exist_ok=True)
        for bundleid in listed:
            write(os.path.join(folder, bundleid + ".svg"), drawings[bundleid]().text())
            sizes["CrossPromotion/Icons/%s/%s" % (account, bundleid)] = ICON
    return sizes
