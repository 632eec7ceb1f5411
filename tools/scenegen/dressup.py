"""Dress-up scenes (makeup, jewelry, bride's dressing, groom's dressing) and the wedding.

Run: python3 tools/scenegen/dressup.py  (writes assets/scenes/<Name>.json)

Every category's catalogue is set here: which items start locked, how they unlock and at
what price. Item k of a category uses the sprites item_<category>_<k> (on the character) and
icon_<category>_<k> (on its button), so the lists, the character's sprite tables and the
wedding's tables share one index order.

Coins the story pays before a category can be bought from: 3500 before the makeup scene,
then 500 (makeup done), 1000 (jewelry), 2000 (dressing), 1000 (groom), plus 500 for every
free-coins video. Prices range from a few hundred to a few thousand so that some items are
in reach at once and others are worth saving for.
"""

from scenelib import (obj, comp, image, text, call, button, sound, write_scene, manifest,
                      coin_display, PLUS_POS)
from pause import back_key_asks, pause_button, pause_dialog
import promo
from anim import bg_music, breathe, buttons_among, drift, falling_petal, hanging, pop_in

W, H = 540, 960
DARK = "#5a1f3aff"
LIGHT = "#fff6eaff"
CLEAR = "#00000000"

FREE = ("free", 0)


def coin(price):
    return ("coin", price)


VIDEO = ("video", 0)

# One entry per item, in display order. Item 0 is always free: a category the player never
# opened reads as item 0 in later scenes, and it must be wearable.
CATALOGUES = {
    "hair": [FREE, FREE, coin(300), VIDEO, coin(800), coin(1500)],
    "eyeshade": [FREE, coin(200), FREE, VIDEO, coin(600), coin(1200)],
    "lash": [FREE, FREE, VIDEO, coin(400), coin(900), VIDEO],
    "blush": [FREE, coin(250), VIDEO, FREE, coin(700), coin(1800)],
    "lipstick": [FREE, FREE, coin(300), VIDEO, coin(500), FREE, coin(1000), coin(2500)],
    "bindi": [FREE, coin(400), FREE, VIDEO, coin(1200), coin(2000)],
    "earrings": [FREE, FREE, coin(500), VIDEO, coin(800), FREE, coin(1500), coin(3000)],
    "nosepin": [FREE, VIDEO, coin(350), FREE, coin(900), coin(1600)],
    "necklace": [FREE, coin(600), VIDEO, FREE, coin(1400), coin(2800)],
    "dress": [FREE, FREE, coin(800), VIDEO, coin(1500), FREE, coin(2500), coin(4000)],
    "veil": [FREE, coin(500), VIDEO, FREE, coin(1200), coin(2200)],
    "purse": [FREE, FREE, coin(300), VIDEO, coin(700), coin(1600)],
    "mala": [FREE, coin(450), FREE, VIDEO, coin(1000), coin(1900)],
    "mangalsutra": [FREE, VIDEO, coin(600), FREE, coin(1300), coin(2400)],
    "mehndi": [FREE, coin(350), VIDEO, FREE, coin(800), coin(1700)],
    "bangles": [FREE, FREE, coin(400), VIDEO, coin(900), coin(2000)],
    "boydress": [FREE, FREE, coin(700), VIDEO, coin(1200), FREE, coin(2000), coin(3500)],
}

ART = manifest()


def check_catalogues():
    """Each catalogue is as long as the art's category, so every item has its pictures."""
    for cat, items in CATALOGUES.items():
        count = ART["categories"][cat]["count"]
        if len(items) != count:
            raise SystemExit(f"{cat}: {len(items)} catalogue items but {count} pictures")
        for i in range(count):
            for prefix in ("item", "icon"):
                if f"{prefix}_{cat}_{i}" not in ART["sprites"]:
                    raise SystemExit(f"missing sprite {prefix}_{cat}_{i}")


def sprites(cat):
    return [f"item_{cat}_{i}" for i in range(len(CATALOGUES[cat]))]


def label(name, value, pos, size, font=28, color=DARK, bold=None):
    return obj(name, pos, size, [text(value, font, color, bold)])


def icon_button(name, sprite, pos, calls, size=(96, 96), active=True, children=None, tag=None):
    return obj(name, pos, size, [image(sprite, raycast=True), button(*calls)], children,
               active=active, tag=tag)


# ---- item lists -----------------------------------------------------------------------

ITEM = 100  # button size, points
GAP = 12
VIEW = (520, 120)
PRICE_PILL = "#6e1230ff"


def item_button(path, cat, i, kind, price):
    """One item button: its look, the item's icon, a video badge and a coin badge with price."""
    me = f"{path}/Item{i}"
    info = comp("ItemInfo", item_UI={
        "itemBtn": me, "videoBtn": me + "/Video", "coinSlot": me + "/Coin",
        "unlockCoins": me + "/Coin/Price"})
    x = -((ITEM + GAP) * len(CATALOGUES[cat]) - GAP) / 2 + ITEM / 2 + i * (ITEM + GAP)
    return obj(f"Item{i}", (x, 0), (ITEM, ITEM), [image("item_default", raycast=True),
                                                  button(), info], [
        obj("Icon", (0, -8), (78, 78), [image(f"icon_{cat}_{i}", preserveAspect=True)]),
        obj("Video", (32, -32), (40, 40), [image("badge_video")], active=kind == "video"),
        # The price in large type on a dark pill across the foot of the button, a coin
        # before it: all of it inside the button.
        obj("Coin", (0, 33), (92, 30), [image("button_primary", color=PRICE_PILL)], [
            obj("CoinIcon", (-31, 0), (24, 24), [image("coin_icon")]),
            obj("Price", (12, 0), (62, 28), [text(str(price), 22, LIGHT, True)]),
        ], active=kind == "coin"),
    ])


def scroller(name, path, cat, active=False):
    """A horizontal scroll view of one category's item buttons, carrying its catalogue."""
    me = f"{path}/{name}"
    content = f"{me}/Content"
    items = CATALOGUES[cat]
    values = [{"itemInfo": f"{content}/Item{i}", "isLocked": kind != "free",
               "videoUnlock": kind == "video", "coinsUnlock": kind == "coin",
               "requiredCoins": price} for i, (kind, price) in enumerate(items)]
    width = max(VIEW[0], (ITEM + GAP) * len(items) + GAP)
    return obj(name, (0, 0), VIEW, [image(None, color=CLEAR, raycast=True),
                                    comp("ScrollRect", horizontal=True, vertical=False),
                                    comp("ItemList", itemValues=values)], [
        # Starts scrolled to its left end, and is back there whenever the list reopens.
        obj("Content", ((width - VIEW[0]) / 2, 0), (width, ITEM), [comp("ScrollerManager")],
            children=[item_button(content, cat, i, k, p) for i, (k, p) in enumerate(items)]),
    ], active=active)


# ---- characters -------------------------------------------------------------------------

def part_name(part):
    return "".join(w.capitalize() for w in part.split("_"))


def character(name, who, pos, scale, shown, hair_images=False):
    """A character built from the art's parts, back to front.

    shown: slot -> True (image enabled, showing item 0) / False (disabled until worn);
    slots left out are not built. With hair_images, the hair slot is a container of one
    image per hair style, all disabled (the base picture has the bride's own hair).
    """
    layout = ART["characters"][who]
    parts = layout["parts"]
    kids = []
    for part in layout["order"]:
        p = parts[part]
        rect = ((p["x"], p["y"]), (p["w"], p["h"]))
        if part == "base":
            kids.append(obj("Base", *rect, [image(p["sprite"])]))
        elif part == "eye_blink":
            kids.append(obj("EyeBlinks", *rect, [image(p["sprite"])], active=False))
        elif part == "hair" and hair_images:
            kids.append(obj("Hair", *rect, [image(None, color=CLEAR)], [
                obj(f"Hair{k}", (0, 0), rect[1], [image(f"item_hair_{k}", enabled=False)])
                for k in range(len(CATALOGUES["hair"]))]))
        elif part in shown:
            cat = part
            kids.append(obj(part_name(part), *rect,
                            [image(f"item_{cat}_0", enabled=shown[part])]))
    kids.append(obj("Sparkles", (0, -120), (300, 300),
                    [comp("ParticleSystem", sprite="particle_sparkle", count=18, duration=1.0)]))
    return obj(name, pos, layout["size"], [], kids, scale=[scale, scale])


def bride_path(part):
    return "/Canvas/Bride/" + part_name(part)


# ---- shared pieces of a dress-up scene --------------------------------------------------

def free_coins_calls(controller, close_first=None):
    calls = [call("/Audio/Click", "AudioSource", "Play")]
    if close_first:
        calls.append(call(close_first, "GameObject", "SetActive", False))
    return calls + [call("/Controller", controller, "GetRewardedCoins")]


def top_bar(controller, free_coins=True):
    # With a free-coins video, the "+" of the coin display asks for it too; without one the
    # display has no "+", since there would be nothing behind it.
    plus = [icon_button("Plus", "btn_plus", PLUS_POS, free_coins_calls(controller),
                        size=(48, 48))] if free_coins else []
    kids = [coin_display((150, 0), children=plus), pause_button((-220, 0))]
    if free_coins:
        kids.append(icon_button("FreeCoins", "btn_free_coins", (-120, 0),
                                free_coins_calls(controller)))
    return obj("TopBar", (0, -420), (W, 100), [], kids)


def not_enough_panel(controller, free_coins=True):
    """Says how to earn coins; with a free-coins video it offers the video as well."""
    me = "/Canvas/NotEnoughPanel"
    if free_coins:
        how = "Finish tasks to earn coins,\nor watch a short video\nfor free coins."
        buttons = [
            obj("FreeCoins", (-60, 80), (220, 80), [
                image("button_primary", raycast=True),
                button(*free_coins_calls(controller, close_first=me))], [
                obj("Icon", (-72, 0), (44, 44), [image("badge_video")]),
                label("Text", "Free coins", (22, 0), (170, 50), 24, LIGHT, True),
            ]),
            icon_button("Close", "btn_close", (130, 80), [
                call("/Audio/Click", "AudioSource", "Play"),
                call(me, "GameObject", "SetActive", False)], size=(80, 80), tag="DialogClose"),
        ]
    else:
        how = "Finish tasks to earn coins."
        buttons = [icon_button("Close", "btn_close", (0, 80), [
            call("/Audio/Click", "AudioSource", "Play"),
            call(me, "GameObject", "SetActive", False)], size=(80, 80), tag="DialogClose")]
    # The card's words and buttons grow in from half size as they turn opaque, each in its
    # place and all at once (the back key finds Close from the first frame); the coin fades in.
    popped = ["Title", "Body"] + [b["name"] for b in buttons]
    return obj("NotEnoughPanel", (0, 0), (W, H), [
        image(None, color="#00000099", raycast=True),
        pop_in([me + "/Panel/" + n for n in popped], from_to=((0.5, 0.5, 1), (1, 1, 1)),
               scale_time=0.3, next_delay=0)], [
        obj("Panel", (0, 0), (460, 320), [
            image("panel"),
            pop_in([me + "/Panel/CoinIcon"], ease="linear", scale_time=0.01, alpha=True,
                   appear_time=0.5, initial_delay=0.2)], [
            label("Title", "Not enough coins", (0, -100), (400, 50), 30, bold=True),
            obj("CoinIcon", (-170, -100), (40, 40), [image("coin_icon")]),
            label("Body", how, (0, -25), (400, 80), 22),
            *buttons,
        ]),
    ], active=False, tag="Dialog")  # the back key closes it like its close button


def loading_panel():
    return obj("LoadingPanel", (0, 0), (W, H), [image("loading_panel", raycast=True)], [
        label("Text", "Getting ready...", (0, 60), (400, 50), 30, LIGHT, True),
        obj("BarBack", (0, 120), (400, 28), [image("bar_bg")], [
            obj("BarFill", (0, 0), (400, 28), [image("bar_fill", fillMethod="Horizontal",
                                                     fillAmount=0)]),
        ]),
    ], active=False)


def audio(extra=()):
    return obj("Audio", (0, 0), (1, 1), [], [
        obj("Click", (0, 0), (1, 1), [sound("click")]),
        obj("Select", (0, 0), (1, 1), [sound("select")]),
        obj("Purchase", (0, 0), (1, 1), [sound("purchase")]),
        obj("Task", (0, 0), (1, 1), [sound("task")]),
        obj("Ding", (0, 0), (1, 1), [sound("ding")]),
        obj("Coins", (0, 0), (1, 1), [sound("coins", loop=True)]),
        *extra,
    ])


def coin_counter():
    return obj("CoinCounter", (0, 0), (1, 1), [comp(
        "CoinsAdder", coins="/Canvas/TopBar/CoinDisplay/Coins", coinSound="/Audio/Coins",
        coinsAnim="/Canvas/CoinsAnim", doItrations=10)])


def flying_coin():
    """What a purchase sends from the item to the counter: a coin with the price on it."""
    # The price on a dark pill, as on the item buttons, so it reads over any dress.
    return obj("FlyingCoin", (0, 0), (56, 56), [image("coin_icon")], [
        obj("Price", (0, 42), (96, 32), [image("button_primary", color=PRICE_PILL)], [
            obj("Text", (0, 0), (84, 28), [text("", 22, LIGHT, True)]),
        ]),
    ], active=False)


def reward_toast():
    """Says what a free-coins video paid, under the top bar; the coins fly from it."""
    return obj("RewardToast", (0, -322), (300, 64), [image(None, color="#2a1a1ee6")], [
        label("Text", "", (0, 0), (280, 54), 30, "#ffd86bff", True),
    ], active=False)


def toasts():
    return obj("Toasts", (0, 0), (1, 1), [comp(
        "Toast", panel="/Canvas/RewardToast", text="/Canvas/RewardToast/Text", seconds=2.0)])


def coin_fly_out():
    return obj("PurchaseFlyOut", (0, 0), (1, 1), [comp(
        "CoinFlyOut", coin="/Canvas/FlyingCoin", price="/Canvas/FlyingCoin/Price/Text",
        counter="/Canvas/TopBar/CoinDisplay", flightTime=0.6)])


def family_fields(previous, following):
    return dict(taskSFX="/Audio/Task", dingSFX="/Audio/Ding", itemClickSFX="/Audio/Click",
                itemSelectSFX="/Audio/Select", purchaseSFX="/Audio/Purchase",
                purchaseFlyOut="/PurchaseFlyOut", rewardToast="/Toasts",
                taskParticles="/Canvas/Bride/Sparkles", coinsAdder="/CoinCounter",
                loadTime=2.0, previousScene=previous, nextScene=following)


# From the bottom up: the banner strip (y 910 to 960 on the canvas), the item list just above
# it, the tabs, then the character; every control stays clear of the banner.
TAB_Y = 232
SIDE_Y = 352
SIDE_H = 136


def tab_row(tabs, controller=None, size=80, step=92, look="tab_default"):
    """Tab buttons in tab order; bound to ShowScrollers(n) unless wired in code. Each carries
    a tick in its top right corner, shown by the game once a choice is made there."""
    x0 = -step * (len(tabs) - 1) / 2
    kids = []
    for n, cat in enumerate(tabs, start=1):
        calls = [call("/Controller", controller, "ShowScrollers", n)] if controller else []
        kids.append(obj(f"Tab{n}", (x0 + (n - 1) * step, 0), (size, size),
                        [image(look, raycast=True), button(*calls)], [
            obj("Icon", (0, 0), (size, size), [image(f"tab_{cat}")]),
            obj("Tick", (size / 2 - 9, -size / 2 + 9), (30, 30), [image("badge_tick")],
                active=False),
        ]))
    return kids


# What the player calls each category, in the line of what is left to choose.
CATEGORY_WORDS = {
    "hair": "hair style", "eyeshade": "eye shade", "lash": "lashes", "blush": "blush",
    "lipstick": "lipstick", "bindi": "bindi", "earrings": "earrings", "nosepin": "nose pin",
    "necklace": "necklace", "dress": "dress", "veil": "veil", "purse": "purse", "mala": "mala",
    "mangalsutra": "mangalsutra", "mehndi": "mehndi", "bangles": "bangles", "boydress": "outfit",
}
# Just above the tabs, in the row Next takes once it shows (the two are never shown at once).
GOING_ON_Y = 140


def choices_left(controller, tabs_path, tabs):
    """The ticks on the tabs and the line of the choices Next still waits for."""
    return [
        # Two lines when many choices are left.
        obj("ChoicesLeft", (0, GOING_ON_Y), (520, 58), [image(None, color="#5a1f3acc")], [
            label("Text", "", (0, 0), (508, 54), 21, "#fff6eaff", True),
        ]),
        obj("ChoicesWatch", (0, 0), (1, 1), [comp(
            "ChoicesLeft", scene="/Controller",
            ticks=[f"{tabs_path}/Tab{n}/Tick" for n in range(1, len(tabs) + 1)],
            names=[CATEGORY_WORDS[c] for c in tabs],
            line="/Canvas/ChoicesLeft", text="/Canvas/ChoicesLeft/Text",
            lineFormat="Choose {0} more: {1}")]),
    ]


def choose_hint(caption):
    """Where the item list opens, until a tab opens it: what to do first. The list's panel
    covers it once shown."""
    return obj("ChooseHint", (0, SIDE_Y), (480, 54), [image(None, color="#5a1f3acc")], [
        label("Text", caption, (0, 0), (460, 44), 24, "#fff6eaff", True),
    ])


def side_panel(scrollers, active=False):
    return obj("SidePanel", (0, SIDE_Y), (W, SIDE_H), [image("panel")],
               [scroller(name, "/Canvas/SidePanel", cat) for name, cat in scrollers],
               active=active)


def pill_button(name, caption, icon, pos, calls, colour=None, breathing=False):
    """A wide button with its word on it, so what it does needs no guessing."""
    size = (140, 64)
    comps = [image("button_primary", color=colour, raycast=True), button(*calls)]
    if breathing:
        comps.append(breathe())
    return obj(name, pos, size, comps, [
        obj("Icon", (-44, 0), (46, 46), [image(icon)]),
        label("Text", caption, (22, 0), (88, 48), 26, "#fff6eaff", True),
    ])


def next_button(controller, extra=()):
    """The way on, in a row of its own between the character and the tabs, at the right: off
    the mirror, the character and the lists. Its holder is what the scene shows; the button
    breathes from the moment it shows."""
    nxt = pill_button("Next", "Next", "btn_next", (192, 0),
                      [call("/Controller", controller, "Next")], breathing=True)
    return obj("NextBtn", (0, GOING_ON_Y), (W, 64), [], [nxt, *extra], active=False)


def petals():
    """Rose petals floating down at both sides of the character, each at its own pace."""
    return obj("Petals", (0, 0), (W, H), [], [
        falling_petal("Petal1", (-245, -330), (30, 520), 7.0, (0.5, 2.5)),
        falling_petal("Petal2", (235, -300), (-40, 500), 8.5, 1.2, turns=-1),
        falling_petal("Petal3", (-225, -60), (25, 300), 5.5, None),
    ])


def coins_anim():
    return obj("CoinsAnim", (150, -340), (160, 160), [image("coins_anim")], active=False)


# ---- the four dress-up scenes ------------------------------------------------------------

MAKEUP_SHOWN = {"eyeshade": False, "lash": False, "blush": False, "lipstick": False}
JEWELRY_SHOWN = {"eyeshade": True, "lash": True, "blush": True, "lipstick": True,
                 "bindi": False, "earrings": False, "nosepin": False, "necklace": False}
DRESSING_SHOWN = {**{k: False for k in JEWELRY_SHOWN},
                  **{k: False for k in ("dress", "veil", "purse", "mala", "mangalsutra",
                                        "mehndi", "bangles")}}
BRIDE_POS, BRIDE_SCALE = (0, -95), 0.64


def hair_images():
    return [f"/Canvas/Bride/Hair/Hair{k}" for k in range(len(CATALOGUES["hair"]))]


def dressup_scene(name, background, figure, controls, controller, overlays=(), free_coins=True):
    """Writes one dress-up scene: the character, the top bar and the scene's own controls on
    the canvas, then what every dress-up scene shares (coin animation, the coin a purchase
    sends to the counter, any overlays, the not-enough-coins panel, the pause question and the
    loading panel), the sounds, the coin counter, the purchase's fly-out and the controller."""
    write_scene(name, [
        obj("Canvas", (W / 2, H / 2), (W, H), [image(background)], [
            petals(), figure, top_bar(name, free_coins), *controls,
            coins_anim(), reward_toast(), flying_coin(), *overlays,
            not_enough_panel(name, free_coins),
            pause_dialog(),
            loading_panel(),
        ]),
        audio(),
        bg_music("dressup_music"),
        coin_counter(),
        coin_fly_out(),
        toasts(),
        obj("Controller", (0, 0), (1, 1), [controller]),
    ])


def girl_makeup():
    tabs = ["hair", "eyeshade", "lash", "blush", "lipstick"]
    names = ["HairsScroller", "ShadeScroller", "LashScroller", "BlashScroller", "LipstickScroller"]
    side = "/Canvas/SidePanel/"
    # The final panel covers the whole scene, so no tap reaches the lists behind it. The back
    # key asks whether to leave for the main menu, as the pause button does.
    def final_button(name, sprite, x, method, caption, tag=None):
        return icon_button(name, sprite, (x, -10), [
            call("/Audio/Click", "AudioSource", "Play"),
            call("/Controller", "GirlMakeup", method)], size=(110, 110), tag=tag,
            children=[label("Caption", caption, (0, 78), (140, 34), 24, bold=True)])
    # The buttons pop in from the middle out, Home first.
    shown = ["Home", "Replay", "Next"]
    final = obj("FinalPanel", (0, 0), (W, H), [
        image(None, color="#00000066", raycast=True),
        pop_in(["/Canvas/FinalPanel/" + n for n in shown], scale_time=0.3, next_delay=0.12)], [
        obj("Card", (0, -20), (480, 420), [image("panel")]),
        label("Title", "Gorgeous!", (0, -145), (420, 60), 40, bold=True),
        final_button("Replay", "btn_replay", -150, "Replay", "Replay"),
        final_button("Home", "btn_home", 0, "Home", "Home"),
        final_button("Next", "btn_next", 150, "Next", "Next"),
        back_key_asks(),
    ], active=False, tag="Dialog")
    # Done (admire the look, then replay, go home or on) stands at the other end of the row
    # from Next (straight on to the jewellery); either one pays the makeup's bonus.
    done = pill_button("Done", "Done", "btn_done", (-192, 0), [
        call("/Audio/Click", "AudioSource", "Play"),
        call("/Controller", "GirlMakeup", "MakeupDone")], colour="#b06bc7ff")
    dressup_scene(
        "GirlMakeup", "bg_makeup",
        character("Bride", "bride", BRIDE_POS, BRIDE_SCALE, MAKEUP_SHOWN, hair_images=True),
        [obj("Tabs", (0, TAB_Y), (W, 90), [], tab_row(tabs, "GirlMakeup")),
         choose_hint("Tap a picture above to choose"),
         side_panel(list(zip(names, tabs))),
         *choices_left("GirlMakeup", "/Canvas/Tabs", tabs),
         next_button("GirlMakeup", [done])],
        comp(
            "GirlMakeup",
            makeupElements={
                "totalCoins": "/Canvas/TopBar/CoinDisplay/Coins",
                "eyeShade": bride_path("eyeshade"), "eyeLash": bride_path("lash"),
                "faceBlash": bride_path("blush"), "lipStick": bride_path("lipstick"),
                "fillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
                "loadingPanel": "/Canvas/LoadingPanel",
                "rewardedBtn": "/Canvas/TopBar/FreeCoins",
                "sidePanel": "/Canvas/SidePanel",
                "hairsScroller": side + names[0], "shadeScroller": side + names[1],
                "lashScroller": side + names[2], "blashScroller": side + names[3],
                "lipstickScroller": side + names[4],
                "notEnoughPanel": "/Canvas/NotEnoughPanel",
                "finalPanel": "/Canvas/FinalPanel",
                "nextBtn": "/Canvas/NextBtn"},
            **makeup_tables(),
            _Hairs=hair_images(),
            **family_fields("BoyMehndi", "GirlJewelry")),
        overlays=[final])


def makeup_tables():
    return dict(eyeShades=sprites("eyeshade"), eyeLashes=sprites("lash"),
                faceBlashes=sprites("blush"), lipSticks=sprites("lipstick"))


def jewelry_tables():
    return dict(headBindies=sprites("bindi"), earRings=sprites("earrings"),
                nosePins=sprites("nosepin"), necklesses=sprites("necklace"))


def dressing_tables():
    return dict(girlDresses=sprites("dress"), girlVeils=sprites("veil"),
                girlPurses=sprites("purse"), girlMalas=sprites("mala"),
                girlMangalsutars=sprites("mangalsutra"), girlMehndies=sprites("mehndi"),
                girlBangels=sprites("bangles"))


def restored_slots():
    return {"girlHairs": "/Canvas/Bride/Hair",
            "eyeLash": bride_path("lash"), "eyeShade": bride_path("eyeshade"),
            "faceBlash": bride_path("blush"), "lipStick": bride_path("lipstick")}


def girl_jewelry():
    tabs = ["bindi", "earrings", "nosepin", "necklace"]
    names = ["BindiScroller", "EarringsScroller", "NosepinScroller", "NecklessScroller"]
    side = "/Canvas/SidePanel/"
    dressup_scene(
        "GirlJewelry", "bg_jewelry",
        character("Bride", "bride", BRIDE_POS, BRIDE_SCALE, JEWELRY_SHOWN, hair_images=True),
        [obj("Tabs", (0, TAB_Y), (W, 90), [], tab_row(tabs, "GirlJewelry")),
         choose_hint("Tap a picture above to choose"),
         side_panel(list(zip(names, tabs))),
         *choices_left("GirlJewelry", "/Canvas/Tabs", tabs),
         next_button("GirlJewelry")],
        comp(
            "GirlJewelry",
            jewelryElements={
                "totalCoins": "/Canvas/TopBar/CoinDisplay/Coins",
                "girlBindi": bride_path("bindi"), "girlEarrings": bride_path("earrings"),
                "girlNosepin": bride_path("nosepin"), "girlNeckless": bride_path("necklace"),
                **restored_slots(),
                "fillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
                "loadingPanel": "/Canvas/LoadingPanel",
                "nextBtn": "/Canvas/NextBtn",
                "sidePanel": "/Canvas/SidePanel",
                "bindiScroller": side + names[0], "earringsScroller": side + names[1],
                "nosepinScroller": side + names[2], "necklessScroller": side + names[3],
                "notEnoughPanel": "/Canvas/NotEnoughPanel"},
            _Hairs=hair_images(), longHairs=sprites("hair"),
            **makeup_tables(), **jewelry_tables(),
            **family_fields("GirlMakeup", "GirlDressing")))


def girl_dressing():
    tabs = ["dress", "veil", "purse", "mala", "mangalsutra", "mehndi", "bangles"]
    names = ["DressScroller", "VeilScroller", "PurseScroller", "MalaScroller",
             "MangalsutarScroller", "MehndiScroller", "BangelScroller"]
    keys = ["dressScroller", "veilScroller", "purseScroller", "malaScroller",
            "mangalsutarScroller", "mehndiScroller", "bangelScroller"]
    side = "/Canvas/SidePanel/"
    slots = {"girlDress": "dress", "girlVeil": "veil", "girlPurse": "purse", "girlMala": "mala",
             "girlMangalSutar": "mangalsutra", "girlMehndi": "mehndi",
             "girlBangels": "bangles", "girlBindi": "bindi", "girlEarrings": "earrings",
             "girlNosepin": "nosepin", "girlNeckless": "necklace"}
    dressup_scene(
        "GirlDressing", "bg_dressing",
        character("Bride", "bride", BRIDE_POS, BRIDE_SCALE, DRESSING_SHOWN, hair_images=True),
        # Wired in code from the container: child c opens tab c + 1.
        [obj("SelectionContent", (0, TAB_Y), (W, 80), [],
             tab_row(tabs, None, size=68, step=75, look="item_default")),
         choose_hint("Tap a picture above to choose"),
         side_panel(list(zip(names, tabs))),
         *choices_left("GirlDressing", "/Canvas/SelectionContent", tabs),
         next_button("GirlDressing")],
        comp(
            "GirlDressing",
            dressingElements={
                "totalCoins": "/Canvas/TopBar/CoinDisplay/Coins",
                **{k: bride_path(v) for k, v in slots.items()},
                **restored_slots(),
                "fillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
                "loadingPanel": "/Canvas/LoadingPanel",
                "nextBtn": "/Canvas/NextBtn",
                **{k: side + n for k, n in zip(keys, names)},
                "sidePanel": "/Canvas/SidePanel",
                "selectionContent": "/Canvas/SelectionContent",
                "notEnoughPanel": "/Canvas/NotEnoughPanel",
                "eyeBlinks": "/Canvas/Bride/EyeBlinks"},
            _Hairs=hair_images(), **makeup_tables(), **jewelry_tables(), **dressing_tables(),
            defaultSprite="item_default", selectedSprite="item_selected",
            tabDefaultSprite="item_default", tabSelectedSprite="item_current",
            **family_fields("GirlJewelry", "BoyDressing")))


def boy_dressing():
    groom = character("Groom", "groom", BRIDE_POS, BRIDE_SCALE, {"boydress": False})
    dressup_scene(
        "BoyDressing", "bg_groom_dressing", groom,
        [obj("Tabs", (0, TAB_Y), (W, 90), [], tab_row(["boydress"], "BoyDressing")),
         side_panel([("DressScroller", "boydress")], active=True),
         *choices_left("BoyDressing", "/Canvas/Tabs", ["boydress"]),
         next_button("BoyDressing")],
        comp(
            "BoyDressing",
            dressingElements={
                "totalCoins": "/Canvas/TopBar/CoinDisplay/Coins",
                "boyDress": "/Canvas/Groom/Boydress",
                "fillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
                "loadingPanel": "/Canvas/LoadingPanel",
                "nextBtn": "/Canvas/NextBtn",
                "dressScroller": "/Canvas/SidePanel/DressScroller",
                "sidePanel": "/Canvas/SidePanel",
                "notEnoughPanel": "/Canvas/NotEnoughPanel",
                "eyeBlinks": "/Canvas/Groom/EyeBlinks"},
            boyDresses=sprites("boydress"),
            defaultSprite="item_default", selectedSprite="item_selected",
            **{**family_fields("GirlDressing", "Wedding"),
               "taskParticles": "/Canvas/Groom/Sparkles"}))


# ---- the wedding --------------------------------------------------------------------------

def photo_mark():
    """The corner mark of a wedding photo; the game shows it only while taking one. It sits in
    the night sky at the top right, where it hides neither the couple nor the stage's lamps."""
    return obj("PhotoMark", (170, -420), (180, 76), [image(None, color="#3a1020a0")], [
        label("Brand", "Henna", (0, -13), (170, 40), 30, "#ffd86bff", True),
        label("Date", "1 January 2024", (0, 21), (170, 26), 17, "#fff6eaff"),
    ], active=False)


def photo_feedback():
    """The camera's flash and the toast saying where the photo went, drawn over the stage
    and never part of the photo."""
    return obj("PhotoFeedback", (W / 2, H / 2), (W, H), [], [
        obj("Flash", (0, 0), (W, H), [image(None, color="#ffffffff")], active=False),
        obj("Toast", (0, -340), (500, 84), [image(None, color="#2a1a1ee6")], [
            label("Text", "Saved", (0, 0), (480, 72), 20, "#fff6eaff", True)], active=False),
    ])


def wedding_decor():
    """Clouds drift across the night sky behind the couple, one there and back, one round
    again from the left; petals float down at the sides."""
    return obj("Decor", (0, 0), (W, H), [], [
        obj("Clouds", (0, 0), (W, H), [], [
            obj("Cloud1", (-150, -420), (170, 78), [
                image("deco_cloud", color="#ffffffb0"),
                drift((150, -430), 14.0, ease="linear")]),
            obj("Cloud2", (-330, -350), (120, 55), [
                image("deco_cloud", color="#ffffff90"),
                drift((330, -350), 22.0, loop="loop", pause=(1.0, 4.0), from_current=False,
                      start=(-330, -350))]),
        ]),
        falling_petal("Petal1", (-250, -250), (20, 420), 9.0, (0.5, 3.0)),
        falling_petal("Petal2", (250, -200), (-25, 400), 7.5, 1.5, turns=-1),
    ])


def wedding():
    bride_slots = {k: False for k in DRESSING_SHOWN}
    bride = character("Bride", "bride", (-125, -60), 0.62, bride_slots, hair_images=True)
    groom = character("Groom", "groom", (125, -60), 0.62, {"boydress": False})

    def b(part):
        return "/Canvas/Bride/" + part_name(part)

    # Rate us and more games open their pages through the ad service's links, after the
    # scene's own event.
    panel_calls = [("Home", "btn_home", "Home", None, "Home"),
                   ("RateUs", "btn_rate", "RateUs", "RateUsRUL", "Rate us"),
                   ("MoreGames", "btn_more", "MoreFunBtn", "MoreGames", "More games"),
                   ("Privacy", "btn_privacy", "PrivacyPolicy", None, "Privacy")]
    # Its buttons spin in one after another, Home first; the promotion frame shows by itself
    # when there is something to promote. The back key asks whether to leave, as in every
    # story scene, and Yes goes home.
    final = obj("FinalPanel", (0, 350), (500, 150), [image("panel")], [
        # Each says what it does: the icons alone do not tell rating from more games.
        icon_button(name, sprite, (-162 + 108 * i, -14), [
            call("/Audio/Click", "AudioSource", "Play"),
            call("/Controller", "Wedding", method),
            *([call("/Links", "AdServiceLinks", link)] if link else [])], size=(80, 80),
            children=[label("Caption", caption, (0, 56), (112, 24), 15, bold=True)])
        for i, (name, sprite, method, link, caption) in enumerate(panel_calls)
    ] + [promo.frame("/Canvas/FinalPanel/PromoFrame", (0, -135), (100, 100)),
          icon_button("Camera", "btn_camera", (180, -135), [
              call("/Audio/Click", "AudioSource", "Play"),
              call("/Photo", "WeddingPhoto", "TakePhoto")]),
          back_key_asks((0, -350))], active=False, tag="Dialog")
    spun = buttons_among(final["children"], first=["Home"], skip=["PromoFrame", "BackKey"])
    final["components"].append(
        pop_in(["/Canvas/FinalPanel/" + n for n in spun], scale_time=0.45, next_delay=0.1,
               spin="z", turns=360))
    write_scene("Wedding", [
        obj("Canvas", (W / 2, H / 2), (W, H), [image("bg_wedding")], [
            wedding_decor(), bride, groom,
            # Lanterns hung from the arch over the pillars, swaying and resting.
            hanging("LanternLeft", "deco_lantern", (76, 170), (-238, -292), 7, 1.8, (0.3, 1.5),
                    scale=0.5),
            hanging("LanternRight", "deco_lantern", (76, 170), (238, -292), 7, 2.2, 0.9,
                    scale=0.5),
            obj("FinalParticles", (0, -300), (540, 300), [comp(
                "ParticleSystem", sprite="particle_sparkle", count=30, duration=2.0, loop=True,
                playOnAwake=True)]),
            final,
            photo_mark(),
            pause_dialog(),
            loading_panel(),
        ]),
        photo_feedback(),
        obj("Audio", (0, 0), (1, 1), [], [
            obj("Click", (0, 0), (1, 1), [sound("click")]),
            obj("Ding", (0, 0), (1, 1), [sound("ding")]),
            obj("Band", (0, 0), (1, 1), [sound("band_music", loop=True)]),
            obj("Shutter", (0, 0), (1, 1), [sound("shutter")]),
        ]),
        obj("Photo", (0, 0), (1, 1), [comp(
            "WeddingPhoto", stage="/Canvas",
            # Nobody blinks in the photo.
            hiddenInPhoto=["/Canvas/FinalPanel", "/Canvas/PauseDialog", "/Canvas/LoadingPanel",
                           "/Canvas/Bride/EyeBlinks", "/Canvas/Groom/EyeBlinks"],
            mark="/Canvas/PhotoMark", dateText="/Canvas/PhotoMark/Date",
            flash="/PhotoFeedback/Flash", shutterSFX="/Audio/Shutter",
            toast="/PhotoFeedback/Toast", toastText="/PhotoFeedback/Toast/Text")]),
        obj("Links", (0, 0), (1, 1), [comp("AdServiceLinks")]),
        obj("Controller", (0, 0), (1, 1), [comp(
            "Wedding",
            weddingElements={
                "girlBindi": b("bindi"), "girlEarrings": b("earrings"),
                "girlNosepin": b("nosepin"), "girlNeckless": b("necklace"),
                "girlHairs": "/Canvas/Bride/Hair",
                "eyeLash": b("lash"), "eyeShade": b("eyeshade"), "faceBlash": b("blush"),
                "lipStick": b("lipstick"), "girlDress": b("dress"), "girlVeil": b("veil"),
                "girlBangels": b("bangles"), "girlMehndi": b("mehndi"), "girlPurse": b("purse"),
                "girlMala": b("mala"), "girlMangalSutar": b("mangalsutra"),
                "boyDress": "/Canvas/Groom/Boydress",
                "fillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
                "finalPanel": "/Canvas/FinalPanel",
                "loadingPanel": "/Canvas/LoadingPanel",
                "girlEyeBlinks": "/Canvas/Bride/EyeBlinks",
                "boyEyeBlinks": "/Canvas/Groom/EyeBlinks"},
            longHairs=sprites("hair"), **makeup_tables(), _Hairs=hair_images(),
            **jewelry_tables(), **dressing_tables(), boyDresses=sprites("boydress"),
            dingSFX="/Audio/Ding", bandSFX="/Audio/Band", finalParticles="/Canvas/FinalParticles",
            loadTime=2.0, previousScene="BoyDressing", nextScene="MyMainMenu",
            privacyPolicyUrl="https://www.example.com/henna/privacy-policy")]),
    ])


if __name__ == "__main__":
    check_catalogues()
    girl_makeup()
    girl_jewelry()
    girl_dressing()
    boy_dressing()
    wedding()
