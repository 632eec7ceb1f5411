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

# Stray brow hairs: centre points, three over each brow (left brow first).
BROW_HAIRS = [(132, 197), (158, 189), (184, 193), (308, 197), (282, 189), (256, 193)]
BROW_HAIR_SIZE = (20, 30)
PIMPLES = [(142, 336), (302, 326), (262, 142)]
PIMPLE_SIZE = (28, 28)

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
    ("face_dust", "bride_face_dust", (78, 96, 284, 330)),
    ("mask_lids", "bride_face_mask_lids", (110, 226, 220, 74)),
    ("eye_lemon_target", None, (106, 218, 228, 88)),
    ("lemon_slices", "bride_face_lemon_slices", (106, 218, 228, 88)),
    ("mask_layer", "bride_face_mask", (62, 78, 316, 352)),
    ("haldi_layer", "bride_face_haldi", (0, 80, 440, 520)),
    ("short_hairs", "bride_face_short_hair", (14, 22, 412, 400)),
    ("long_hairs", "bride_face_long_hair", (0, 18, 440, 582)),
    ("shampoo_layer", "bride_face_shampoo", (16, 0, 408, 250)),
    ("eye_blink", "bride_face_eye_blink", (110, 226, 220, 74)),
]

GROOM_FACE_PARTS = [
    ("base", "groom_face_base", (0, 0, 440, 600)),
    ("eyebrows", "groom_face_eyebrows", (108, 180, 224, 50)),
    ("moustache", "groom_face_moustache", (150, 318, 140, 50)),
    ("face_dust", "groom_face_dust", (78, 96, 284, 330)),
    ("mask_lids", "groom_face_mask_lids", (110, 226, 220, 74)),
    ("eye_lemon_target", None, (106, 218, 228, 88)),
    ("lemon_slices", "groom_face_lemon_slices", (106, 218, 228, 88)),
    ("mask_layer", "groom_face_mask", (62, 78, 316, 352)),
    ("haldi_layer", "groom_face_haldi", (0, 80, 440, 520)),
    ("hair", "groom_face_hair", (40, 20, 360, 240)),
    ("eye_blink", "groom_face_eye_blink", (110, 226, 220, 74)),
]

# ---- full-body characters ----------------------------------------------------

BODY_SIZE = (360, 860)

# Slot rectangles of the bride; every item of a category shares its slot.
BRIDE_SLOTS = {
    "dress": (10, 248, 340, 612),
    "mehndi": (36, 478, 288, 76),
    "bangles": (40, 462, 280, 54),
    "purse": (236, 486, 112, 136),
    "mala": (84, 262, 192, 270),
    "mangalsutra": (124, 258, 112, 176),
    "necklace": (118, 252, 124, 124),
    "eyeshade": (114, 148, 132, 54),
    "lash": (114, 148, 132, 54),
    "blush": (100, 194, 160, 46),
    "lipstick": (154, 216, 52, 32),
    "hair": (44, 10, 272, 446),
    "veil": (14, 16, 332, 724),
    "bindi": (162, 98, 36, 52),
    "nosepin": (152, 188, 108, 80),
    "earrings": (66, 178, 228, 112),
}

# Draw order of the bride, back to front.
BRIDE_ORDER = ["base", "dress", "mehndi", "bangles", "necklace", "mangalsutra", "mala",
               "eyeshade", "lash", "blush", "lipstick", "hair", "veil", "bindi",
               "nosepin", "earrings", "purse", "eye_blink"]

BRIDE_EYES = (114, 148, 132, 54)

GROOM_SLOTS = {
    "boydress": (0, 0, 360, 860),
}
GROOM_ORDER = ["base", "boydress", "eye_blink"]
GROOM_EYES = (114, 146, 132, 54)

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
                "btn_exit", "btn_free_coins", "btn_done"]

UI = {
    "logo": (440, 200),
    "panel": (480, 360),
    "panel_small": (400, 240),
    "button_primary": (220, 80),
    "button_round": (96, 96),
    "tab_default": (90, 90),
    "tab_selected": (90, 90),
    "item_default": (110, 110),
    "item_selected": (110, 110),
    "badge_video": (44, 44),
    "badge_coin": (64, 64),
    "coin_icon": (48, 48),
    "coin_display": (200, 64),
    "coins_anim": (200, 200),
    "bar_bg": (400, 28),
    "bar_fill": (400, 28),
    "loading_panel": (540, 960),
    "particle_sparkle": (32, 32),
    "particle_coin": (32, 32),
    "ad_overlay": (540, 960),
    "no_video_panel": (400, 260),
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
