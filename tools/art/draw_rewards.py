"""Daily reward art: the menu's gift button, the day cells of the reward window and the
seventh day's gold frame, ribbon and chest of coins."""

import layout as L
from draw_ui import CoinGlyph, RoundBase
from svgkit import P, Doc, circle, ellipse, path, rect


def GiftButton():
    w, h = L.UI["btn_daily"]
    d = Doc(w, h)
    d.add(RoundBase(d, "pink"))
    # A wrapped box with a bow.
    d.add(rect(26, 44, 44, 30, rx=4, fill="#ffffff"),
          rect(22, 34, 52, 13, rx=4, fill="#ffffff"),
          rect(44, 34, 8, 40, fill=P["gold"]),
          path("M 48,34 C 36,18 24,28 34,34 Z M 48,34 C 60,18 72,28 62,34 Z", fill=P["gold"],
               stroke="#ffffff", stroke_width=2),
          circle(48, 34, 4, fill=P["gold_dark"]))
    return d


def RewardCell():
    w, h = L.UI["reward_cell"]
    d = Doc(w, h)
    # Drawn white so the game's tint gives each state its colour.
    d.add(rect(3, 5, w - 6, h - 7, rx=16, fill=P["shadow"], opacity=0.25),
          rect(3, 3, w - 6, h - 7, rx=16, fill="#ffffff", stroke="#e8c7d4", stroke_width=3),
          rect(10, 8, w - 20, 22, rx=11, fill="#000000", opacity=0.06))
    return d


def BigRewardCell():
    """The seventh day's wider cell, white like the others so the same tint colours it."""
    w, h = L.UI["reward_cell_big"]
    d = Doc(w, h)
    d.add(rect(3, 5, w - 6, h - 7, rx=18, fill=P["shadow"], opacity=0.25),
          rect(3, 3, w - 6, h - 7, rx=18, fill="#ffffff", stroke="#e8c7d4", stroke_width=3),
          rect(12, 8, w - 24, 22, rx=11, fill="#000000", opacity=0.06))
    return d


def GoldFrame():
    """A gold double frame with corner studs, laid over the big cell untinted."""
    w, h = L.UI["reward_frame_gold"]
    d = Doc(w, h)
    g = d.linear([(0, P["gold_light"]), (0.5, P["gold"]), (1, P["gold_dark"])])
    d.add(rect(4, 4, w - 8, h - 9, rx=17, fill="none", stroke=g, stroke_width=6),
          rect(10, 10, w - 20, h - 21, rx=12, fill="none", stroke=P["gold"], stroke_width=1.5,
               opacity=0.8))
    for cx, cy in ((12, 12), (w - 12, 12), (12, h - 15), (w - 12, h - 15)):
        d.add(circle(cx, cy, 5, fill=P["gold_light"], stroke=P["gold_dark"], stroke_width=1.5))
    return d


def Ribbon():
    """The banner across the big cell's top that carries its day in the game's font."""
    w, h = L.UI["reward_ribbon"]
    d = Doc(w, h)
    g = d.linear([(0, P["rose"]), (1, P["red_dark"])])
    d.add(path("M 0,8 L 16,8 L 16,30 L 0,30 L 7,19 Z", fill=P["maroon"]),
          path("M %d,8 L %d,8 L %d,19 L %d,30 L %d,30 Z" % (w - 16, w, w - 7, w, w - 16),
               fill=P["maroon"]),
          rect(10, 2, w - 20, 26, rx=4, fill=g, stroke=P["gold"], stroke_width=2),
          rect(14, 5, w - 28, 5, rx=2.5, fill="#ffffff", opacity=0.22))
    return d


def CoinChest():
    """The seventh day's big reward: an open chest brimming with coins."""
    w, h = L.UI["reward_chest"]
    d = Doc(w, h)
    wood = d.linear([(0, "#b06a3b"), (1, P["brown"])])
    lid = d.linear([(0, "#c47a45"), (1, "#9a5a30")])
    # The lid stands open behind the heap.
    d.add(path("M 14,36 L 20,10 Q 52,0 84,10 L 90,36 Z", fill=lid, stroke=P["ink"], stroke_width=2),
          path("M 20,14 Q 52,4 84,14", fill="none", stroke=P["gold_dark"], stroke_width=4),
          ellipse(52, 36, 38, 8, fill="#3a1a0e"))
    for cx, cy, r in ((28, 34, 11), (76, 34, 11), (40, 28, 12), (64, 28, 12), (52, 22, 13),
                      (52, 36, 12)):
        d.add(CoinGlyph(d, cx, cy, r))
    d.add(rect(12, 38, 80, 40, rx=5, fill=wood, stroke=P["ink"], stroke_width=2),
          rect(12, 38, 80, 7, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1.5),
          rect(24, 38, 7, 40, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1),
          rect(73, 38, 7, 40, fill=P["gold"], stroke=P["gold_dark"], stroke_width=1),
          rect(44, 48, 16, 16, rx=3, fill=P["gold_light"], stroke=P["gold_dark"], stroke_width=2),
          circle(52, 55, 2.5, fill=P["ink"]))
    # Two coins spill over the front.
    d.add(CoinGlyph(d, 14, 72, 9), CoinGlyph(d, 92, 74, 8))
    return d


def Register(reg):
    reg.put("btn_daily", GiftButton())
    reg.put("reward_cell", RewardCell())
    reg.put("reward_cell_big", BigRewardCell())
    reg.put("reward_frame_gold", GoldFrame())
    reg.put("reward_ribbon", Ribbon())
    reg.put("reward_chest", CoinChest())
