"""Where everything sits: character sizes, part rectangles, item categories.

Rectangles are (x, y, w, h) in points with the origin at the character's
top-left corner; the manifest converts them to centres relative to the
character's centre. Drawing code uses the same numbers, so a part's SVG is
drawn in character coordinates and simply cropped to its rectangle by the
viewBox: that is what keeps every layer lined up.
"""

CANVAS = (540, 960)

# Item categories: (name, count, character, slot part).
CATEGORIES = [
    ("hair", 6, "bride", "hair"),
    ("eyeshade", 6, "bride", "eyeshade"),
    ("lash", 6, "bride", "lash"),
    ("blush", 6, "bride", "blush"),
    ("lipstick", 8, "bride", "lipstick"),
    ("bindi", 6, "bride", "bindi"),
    ("earrings", 8, "bride", "earrings"),
    ("nosepin", 6, "bride", "nosepin"),
    ("necklace", 6, "bride", "necklace"),
    ("dress", 8, "bride", "dress"),
    ("veil", 6, "bride", "veil"),
    ("purse", 6, "bride", "purse"),
    ("mala", 6, "bride", "mala"),
    ("mangalsutra", 6, "bride", "mangalsutra"),
    ("mehndi", 6, "bride", "mehndi"),
    ("bangles", 6, "bride", "bangles"),
    ("boydress", 8, "groom", "boydress"),
]

# ---- close-up faces (spa and mehndi) -----------------------------------------

FACE_SIZE = (440, 600)
# (centre x, eye line y, scale) of the unit-space head in the close-ups.
FACE_HEAD = (220, 262, 1.7)


def _FaceRect(x0, y0, x1, y1):
    cx, cy, s = FACE_HEAD
    l, t = round(cx + x0 * s), round(cy + y0 * s)
    return (l, t, round(cx + x1 * s) - l, round(cy + y1 * s) - t)


def BrowY(ux):
    """Unit-space y of the top edge of the left brow at unit x (a quadratic curve)."""
    (x0, y0), (x1, y1), (x2, y2) = (-58, -26), (-40, -41), (-14, -35)
    lo, hi = 0.0, 1.0
    for _ in range(40):
        t = (lo + hi) / 2
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * x1 + t * t * x2
        lo, hi = (t, hi) if x < ux else (lo, t)
    return (1 - t) ** 2 * y0 + 2 * t * (1 - t) * y1 + t * t * y2


BROW_HAIR_SIZE = (20, 30)


def _BrowHairs():
    # Three stray hairs growing up out of each brow; the root is the sprite's bottom centre.
    cx, cy, s = FACE_HEAD
    out = []
    for sx in (-1, 1):
        for ux in (-50, -37, -24):
            x = cx + (ux if sx < 0 else -ux) * s
            rootY = cy + (BrowY(ux) - 1) * s
            out.append((round(x), round(rootY - BROW_HAIR_SIZE[1] / 2 + 4)))
    return out


BROW_HAIRS = _BrowHairs()
PIMPLES = [(142, 336), (300, 328), (250, 160)]
PIMPLE_SIZE = (28, 28)
FACE_EYES = _FaceRect(-66, -32, 66, 24)
FACE_LEMON = _FaceRect(-70, -30, 70, 30)

# Parts in draw order, back to front. sprite None = an invisible target.
# lemon_slices is the first child of eye_lemon_target; both share one rectangle.
BRIDE_FACE_PARTS = [
    ("base", "bride_face_base", (0, 0, 440, 600)),
    ("pimple_0", "bride_face_pimple_0", None),
    ("pimple_1", "bride_face_pimple_1", None),
    ("pimple_2", "bride_face_pimple_2", None),
    ("eyebrow_hair_0", "bride_face_brow_hair_0", None),
    ("eyebrow_hair_1", "bride_face_brow_hair_1", None),
    ("eyebrow_hair_2", "bride_face_brow_hair_2", None),
    ("eyebrow_hair_3", "bride_face_brow_hair_3", None),
    ("eyebrow_hair_4", "bride_face_brow_hair_4", None),
    ("eyebrow_hair_5", "bride_face_brow_hair_5", None),
    ("face_dust", "bride_face_dust", (72, 90, 296, 336)),
    ("mask_lids", "bride_face_mask_lids", FACE_EYES),
    ("eye_lemon_target", None, FACE_LEMON),
    ("lemon_slices", "bride_face_lemon_slices", FACE_LEMON),
    ("mask_layer", "bride_face_mask", (62, 70, 316, 356)),
    ("haldi_layer", "bride_face_haldi", (0, 70, 440, 530)),
    ("short_hairs", "bride_face_short_hair", (10, 10, 420, 420)),
    ("long_hairs", "bride_face_long_hair", (0, 10, 440, 590)),
    ("shampoo_layer", "bride_face_shampoo", (16, 0, 408, 250)),
    ("eye_blink", "bride_face_eye_blink", FACE_EYES),
]

GROOM_FACE_PARTS = [
    ("base", "groom_face_base", (0, 0, 440, 600)),
    ("eyebrows", "groom_face_eyebrows", _FaceRect(-66, -46, 66, -22)),
    ("moustache", "groom_face_moustache", _FaceRect(-36, 28, 36, 50)),
    ("face_dust", "groom_face_dust", (72, 90, 296, 336)),
    ("mask_lids", "groom_face_mask_lids", FACE_EYES),
    ("eye_lemon_target", None, FACE_LEMON),
    ("lemon_slices", "groom_face_lemon_slices", FACE_LEMON),
    ("mask_layer", "groom_face_mask", (62, 70, 316, 356)),
    ("haldi_layer", "groom_face_haldi", (0, 70, 440, 530)),
    ("hair", "groom_face_hair", (30, 10, 380, 250)),
    ("eye_blink", "groom_face_eye_blink", FACE_EYES),
]

# ---- full-body characters ----------------------------------------------------

BODY_SIZE = (360, 860)

# Heads: (centre x, eye line y, scale) of the unit-space head of face.py.
BRIDE_HEAD = (180, 190, 1.25)
GROOM_HEAD = (180, 186, 1.2)


def HeadRect(head, x0, y0, x1, y1):
    """A rectangle given in the head's unit space, in character points (rounded)."""
    cx, cy, s = head
    l, t = round(cx + x0 * s), round(cy + y0 * s)
    return (l, t, round(cx + x1 * s) - l, round(cy + y1 * s) - t)


# Bride landmarks (character points).
NECK_TOP = 280
SHOULDER_Y = 334
WAIST_Y = 462
HEM_Y = 832
HANDS = [(80, 540), (280, 540)]
WRISTS = [(84, 512), (276, 512)]

# Slot rectangles of the bride; every item of a category shares its slot.
BRIDE_SLOTS = {
    "dress": (10, 292, 340, 568),
    "mehndi": (36, 504, 288, 76),
    "bangles": (40, 488, 280, 54),
    "purse": (236, 512, 112, 136),
    "mala": (84, 316, 192, 270),
    "mangalsutra": (124, 312, 112, 176),
    "necklace": (118, 300, 124, 124),
    "eyeshade": HeadRect(BRIDE_HEAD, -66, -32, 66, 24),
    "lash": HeadRect(BRIDE_HEAD, -66, -32, 66, 24),
    "blush": HeadRect(BRIDE_HEAD, -74, 18, 74, 50),
    "lipstick": HeadRect(BRIDE_HEAD, -22, 40, 22, 66),
    "hair": (28, 8, 304, 486),
    "veil": (14, 10, 332, 736),
    "bindi": HeadRect(BRIDE_HEAD, -14, -76, 14, -36),
    "nosepin": HeadRect(BRIDE_HEAD, -10, 2, 92, 56),
    "earrings": HeadRect(BRIDE_HEAD, -108, 8, 108, 100),
}

# Draw order of the bride, back to front.
BRIDE_ORDER = ["base", "dress", "mehndi", "bangles", "necklace", "mangalsutra", "mala",
               "eyeshade", "lash", "blush", "lipstick", "hair", "veil", "bindi",
               "nosepin", "earrings", "purse", "eye_blink"]

BRIDE_EYES = HeadRect(BRIDE_HEAD, -66, -32, 66, 24)

GROOM_SLOTS = {
    "boydress": (0, 0, 360, 860),
}
GROOM_ORDER = ["base", "boydress", "eye_blink"]
GROOM_EYES = HeadRect(GROOM_HEAD, -66, -32, 66, 24)

# ---- tools, UI ---------------------------------------------------------------

TOOLS = {
    "tool_tweezer": (64, 140),
    "tool_pimple_remover": (64, 140),
    "tool_lemon_bowl": (140, 104),
    "tool_mask_brush": (96, 140),
    "tool_towel": (136, 110),
    "tool_shampoo_bottle": (88, 140),
    "tool_shower": (124, 140),
    "tool_haldi_bowl": (140, 116),
    "tool_sponge": (124, 92),
    "indicator_down": (170, 170),
    "indicator_up": (84, 104),
}

BACKGROUNDS = ["bg_consent", "bg_splash", "bg_menu", "bg_spa", "bg_mehndi", "bg_makeup",
               "bg_jewelry", "bg_dressing", "bg_groom_dressing", "bg_wedding"]

ICON_BUTTONS = ["btn_next", "btn_home", "btn_replay", "btn_play", "btn_settings",
                "btn_sound_on", "btn_sound_off", "btn_music_on", "btn_music_off",
                "btn_vibration_on", "btn_vibration_off", "btn_left", "btn_right",
                "btn_rate", "btn_more", "btn_privacy", "btn_close", "btn_yes", "btn_no",
                "btn_exit", "btn_free_coins", "btn_done", "btn_pause", "btn_camera",
                "btn_tap_on", "btn_tap_off", "btn_language"]

UI = {
    "logo": (440, 200),
    "promo_banner": (500, 72),
    "promo_frame": (112, 112),
    "btn_daily": (96, 96),
    "reward_cell": (100, 124),
    "reward_cell_big": (212, 124),
    "reward_frame_gold": (212, 124),
    "reward_ribbon": (144, 34),
    "reward_chest": (104, 84),
    "panel": (480, 360),
    "panel_small": (400, 240),
    "button_primary": (220, 80),
    "button_round": (96, 96),
    "tab_default": (90, 90),
    "tab_selected": (90, 90),
    "item_default": (110, 110),
    "item_selected": (110, 110),
    "item_current": (110, 110),
    "badge_tick": (32, 32),
    "badge_video": (44, 44),
    "badge_coin": (64, 64),
    "coin_icon": (48, 48),
    "coin_display": (200, 64),
    "btn_plus": (48, 48),
    "coins_anim": (200, 200),
    "tip_ring": (56, 56),
    "bar_bg": (400, 28),
    "bar_fill": (400, 28),
    "loading_panel": (540, 960),
    "particle_sparkle": (32, 32),
    "particle_coin": (32, 32),
    "ad_overlay": (540, 960),
    "no_video_panel": (400, 260),
    "app_icon": (256, 256),
    "photo_frame": (120, 200),
}
ICON_BUTTON_SIZE = (96, 96)
ICON_SIZE = (96, 96)
TAB_SIZE = (90, 90)


def CentreOf(rect, size):
    """Centre of rect relative to the centre of a box of the given size."""
    x, y, w, h = rect
    return (x + w / 2 - size[0] / 2, y + h / 2 - size[1] / 2)


def FaceParts(parts):
    """Face part list with the small targets' rectangles filled in."""
    out = []
    for name, sprite, rect in parts:
        if rect is None:
            if name.startswith("pimple_"):
                cx, cy = PIMPLES[int(name[-1])]
                w, h = PIMPLE_SIZE
            else:
                cx, cy = BROW_HAIRS[int(name[-1])]
                w, h = BROW_HAIR_SIZE
            rect = (cx - w / 2, cy - h / 2, w, h)
        out.append((name, sprite, rect))
    return out


def BodyParts(character):
    """Full-body part list in draw order: (part, sprite, rect)."""
    if character == "bride":
        slots, order, eyes, base = BRIDE_SLOTS, BRIDE_ORDER, BRIDE_EYES, "bride_base"
    else:
        slots, order, eyes, base = GROOM_SLOTS, GROOM_ORDER, GROOM_EYES, "groom_base"
    out = []
    for part in order:
        if part == "base":
            out.append((part, base, (0, 0) + BODY_SIZE))
        elif part == "eye_blink":
            out.append((part, character + "_eye_blink", eyes))
        else:
            out.append((part, "item_%s_0" % part, slots[part]))
    return out
