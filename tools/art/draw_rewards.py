"""Daily reward art: the menu's gift button and the day cell of the reward window."""

import layout as L
from draw_ui import CoinGlyph, RoundBase
from svgkit import P, Doc, circle, path, rect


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


def CoinPile():
    """The seventh day's big reward: a heap of coins."""
    w, h = L.UI["reward_coin_pile"]
    d = Doc(w, h)
    for cx, cy, r in ((30, 62, 20), (66, 62, 20), (48, 44, 21), (24, 36, 15), (72, 34, 15),
                      (48, 22, 16)):
        d.add(CoinGlyph(d, cx, cy, r))
    return d


def Register(reg):
    reg.put("btn_daily", GiftButton())
    reg.put("reward_cell", RewardCell())
    reg.put("reward_coin_pile", CoinPile())
