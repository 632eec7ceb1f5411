"""The guard mini-game: player selection, level selection and the gameplay scene.

Gate-crashers (monkeys, goats, wind-up robots, toy carts) come down the garden at the wedding
stage; the chosen guard shoos them away with marigold petals and catches falling laddoos.
Levels are rows of LEVELS / SPECIALS below: goals, rewards and waves.
"""

from scenelib import obj, comp, image, text, call, button, sound, write_scene

from anim import pop_in
W, H = 540, 960
DARK = "#5a1f3aff"
LIGHT = "#fff6eaff"
CLEAR = "#00000000"
DIM = "#2a0a18b3"


def at(x, y):
    """Canvas point -> position relative to the canvas centre."""
    return (x - W / 2, y - H / 2)


def label(name, value, pos, size, font=28, color=DARK, bold=None, enabled=True, align=None):
    t = text(value, font, color, bold, align)
    if not enabled:
        t["enabled"] = False
    return obj(name, pos, size, [t])


def big_button(name, caption, pos, calls, size=(240, 84), color=None, tag=None, active=True, icon=None):
    kids = []
    if icon:
        kids.append(obj("Icon", (-size[0] / 2 + 40, 0), (52, 52), [image(icon)]))
    kids.append(label("Text", caption, (18 if icon else 0, 0), (size[0] - 30, size[1] - 16), 30, LIGHT, True))
    return obj(name, pos, size, [image("button_primary", color=color, raycast=True), button(*calls)],
               kids, tag=tag, active=active)


def icon_button(name, sprite, pos, calls, size=(88, 88), tag=None, active=True, children=None):
    return obj(name, pos, size, [image(sprite, raycast=True), button(*calls)], children, tag=tag,
               active=active)


# The level scenes' coin display is the shared picture at 170 wide; the balance keeps to the
# room between its coin and its "+", scaled alike.
LEVEL_COIN_TEXT_POS, LEVEL_COIN_TEXT_SIZE = (6, 0), (90, 42)


def coin_display(pos):
    return obj("CoinDisplay", pos, (170, 54), [image("coin_display")], [
        obj("Coins", LEVEL_COIN_TEXT_POS, LEVEL_COIN_TEXT_SIZE, [text("000", 28, LIGHT, True)]),
    ])


def loading_panel():
    return obj("LoadingPanel", (0, 0), (W, H), [image("loading_panel", raycast=True)], [
        label("Title", "Getting ready...", (0, 20), (400, 50), 30, LIGHT, True),
        label("Percent", "0%", (0, 70), (200, 44), 30, LIGHT, True),
        obj("BarBack", (0, 120), (400, 28), [image("bar_bg")], [
            obj("BarFill", (0, 0), (400, 28), [image("bar_fill", fillMethod="Horizontal", fillAmount=0)]),
        ]),
    ], active=False)


def audio(music, extra):
    kids = [obj("Music", (0, 0), (1, 1), [sound(music, loop=True, play_on_awake=True)])]
    for name, clip in extra:
        kids.append(obj(name, (0, 0), (1, 1), [sound(clip)]))
    return obj("Audio", (0, 0), (1, 1), [], kids)


def selection_audio():
    """The two selection scenes' audio: the menu tune and their five button sounds."""
    return audio("menu_music", [("Click", "click"), ("Next", "select"), ("Back", "click"),
                                ("Selection", "select"), ("Purchase", "purchase")])


def selection_sounds(purchase_field):
    """The selection controllers' soundProps; each names its purchase sound differently."""
    return {"bgMusic": "/Audio/Music", "defaultBtnSFX": "/Audio/Click",
            "nextBtnSFX": "/Audio/Next", "backBtnSFX": "/Audio/Back",
            "selectionBtnSFX": "/Audio/Selection", purchase_field: "/Audio/Purchase",
            "sameBGMInNextScene": False}


def click(path="/Audio/Click"):
    return call(path, "AudioSource", "Play")


# ---- characters ---------------------------------------------------------------------------

GUARDS = [
    # key, name, health, damage, range, locked, price
    ("groom", "The Groom", 60, 40, 40, False, 0),
    ("brother", "Bride's Brother", 70, 75, 55, True, 300),
    ("sister", "Bride's Sister", 85, 60, 75, True, 800),
    ("cousin", "Cousin Dev", 100, 100, 100, True, 2000),
]
OUTFITS = 4


def player_selection():
    ctl = "/Controller"
    C = "ZNT_PlayerSelection"
    characters = [obj("Guard_" + key, at(270, 390), (180, 260), [image("guard_%s_%d" % (key, i))],
                      active=(i == 0))
                  for i, (key, *_rest) in enumerate(GUARDS)]

    def stat(name, caption, y, colour):
        return obj(name, at(270, y), (460, 40), [], [
            label("Caption", caption, (-160, 0), (130, 36), 22, LIGHT, True, align="Left"),
            obj("Back", (60, 0), (300, 26), [image("bar_bg")], [
                obj("Fill", (0, 0), (300, 26), [image("bar_fill", color=colour, fillMethod="Horizontal",
                                                      fillAmount=0)]),
            ]),
        ])

    popup = obj("BuyPopup", (0, 0), (W, H), [image(None, color=DIM, raycast=True)], [
        obj("Panel", (0, -20), (460, 360), [image("panel")], [
            label("Title", "Unlock this guard?", (0, -116), (420, 50), 32, bold=True),
            obj("Price", (0, -50), (200, 60), [], [
                obj("Coin", (-50, 0), (48, 48), [image("coin_icon")]),
                label("Coins", "0", (30, 0), (120, 50), 34, DARK, True),
            ]),
            label("NotEnough", "Not enough coins yet.\nWin levels to earn more!", (0, 20), (420, 70), 22,
                  "#c8203fff", True, enabled=False),
            # Kept in from the lower corners, clear of the panel's flowers.
            big_button("Buy", "Buy", (-88, 95), [call(ctl, C, "BuyWithCoins")], (160, 70)),
            big_button("Cancel", "Cancel", (88, 95), [call(ctl, C, "CancelPopup")], (160, 70),
                       color="#c9a9b8ff", tag="DialogClose"),
        ]),
    ], active=False, tag="Dialog")

    write_scene("MyPlayerSelection", [
        obj("Canvas", (W / 2, H / 2), (W, H), [image("bg_menu")], [
            icon_button("Back", "btn_left", at(52, 60), [call(ctl, C, "BackBtn")], (76, 76), tag="BackAction"),
            # Who is playing: a plain label on a flat plate, nothing to press.
            obj("Profile", at(176, 60), (150, 44), [image(None, color="#5a1f3a99")], [
                obj("Avatar", (-52, 0), (34, 34), [image("avatar_guest")]),
                label("ProfileName", "", (18, 0), (100, 36), 20, LIGHT, True),
            ]),
            coin_display(at(440, 60)),
            obj("TitlePlate", at(270, 160), (420, 64), [image(None, color="#fff4e6e6")]),
            label("Title", "Choose your guard", at(270, 160), (420, 56), 36, DARK, True),
            obj("Characters", (0, 0), (W, H), [], characters),
            label("Name", "", at(270, 560), (400, 48), 32, DARK, True),
            icon_button("LeftArrow", "btn_left", at(64, 390), [call(ctl, C, "LeftSelectionBtn")]),
            icon_button("RightArrow", "btn_right", at(476, 390), [call(ctl, C, "RightSeletionBtn")]),
            obj("Stats", (0, 0), (W, H), [image(None, color=CLEAR)], [
                obj("Board", at(270, 665), (480, 150), [image(None, color="#5a1f3acc")]),
                stat("Health", "Lives", 620, "#f06c9bff"),
                stat("Damage", "Power", 665, "#f28c28ff"),
                stat("Range", "Reach", 710, "#7fe3ffff"),
            ]),
            obj("CoinSlot", at(270, 772), (150, 46), [image("coin_display")], [
                label("Price", "0", (16, 0), (100, 40), 26, LIGHT, True),
            ], active=False),
            big_button("BuyBtn", "Unlock", at(270, 842), [call(ctl, C, "BuyBtn")], color="#f7b32bff",
                       active=False),
            big_button("NextBtn", "Play", at(270, 842), [call(ctl, C, "PlayLevel")], icon="btn_play"),
            popup,
            loading_panel(),
        ]),
        selection_audio(),
        obj("Controller", (0, 0), (1, 1), [comp(C,
            soundProps=selection_sounds("purchasingSFX"),
            uIElements={"buyBtn": "/Canvas/BuyBtn", "nextBtn": "/Canvas/NextBtn",
                        "profileImg": "/Canvas/Profile/Avatar",
                        "profileName": "/Canvas/Profile/ProfileName",
                        "buyingCoinSlot": "/Canvas/CoinSlot",
                        "loadingFillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
                        "loadProgressText": "/Canvas/LoadingPanel/Percent",
                        "requiredCoins": "/Canvas/BuyPopup/Panel/Price/Coins",
                        "totalCoins": "/Canvas/CoinDisplay/Coins",
                        "notEnoughCoins": "/Canvas/BuyPopup/Panel/NotEnough",
                        "buyingPopup": "/Canvas/BuyPopup", "rightBtn": "/Canvas/RightArrow",
                        "leftBtn": "/Canvas/LeftArrow", "loadingPanel": "/Canvas/LoadingPanel"},
            playerStats={"playerName": "/Canvas/Name",
                         "healthFill": "/Canvas/Stats/Health/Back/Fill",
                         "damageFill": "/Canvas/Stats/Damage/Back/Fill",
                         "rangeFill": "/Canvas/Stats/Range/Back/Fill"},
            playerAvatars=["avatar_guest"],
            playerProps=[{"playerName": name, "playerHealth": h, "playerDamage": d, "playerRange": r,
                          "playerObject": "/Canvas/Characters/Guard_" + key, "isLocked": locked,
                          "unlockType": "withCoins" if locked else "none", "unlockCoins": price,
                          "isCoinBased": locked, "updateNow": False}
                         for key, name, h, d, r, locked, price in GUARDS],
            PreviousScene="MyMainMenu", NextScene="MyLevelSelection")]),
    ])


# ---- levels -------------------------------------------------------------------------------

def wave(delay, robots=0, vehicles=0, animals=0):
    return {"delay": delay, "robots": robots, "vehicles": vehicles, "animals": animals}


def level(target, waves, win=50, lose=10, per_kill=5, pace=1.0, time=0, time_reward=0, fail_on_time=False,
          sweets=0, sweet_every=0.0, per_sweet=0, instruction=None, name=None, wait_for_player=0.0):
    return dict(target=target, waves=waves, win=win, lose=lose, per_kill=per_kill, pace=pace, time=time,
                time_reward=time_reward, fail_on_time=fail_on_time, sweets=sweets, sweet_every=sweet_every,
                per_sweet=per_sweet, instruction=instruction, name=name, wait_for_player=wait_for_player)


LEVELS = [
    # The first level is for small children: nothing comes until the guard has moved or
    # thrown once (or 6 s have passed), then one gate-crasher at a time, slowly, so tapping
    # each one where it stands wins.
    level(5, [wave(0, animals=1), wave(6, animals=1), wave(6, animals=1), wave(6, animals=2)], win=50,
          pace=0.55, wait_for_player=6.0,
          instruction="Monkeys and goats want to\ncrash the wedding!\n"
                      "Tap the garden to throw petals,\nor hold the buttons below.\n"
                      "Shoo away 5 of them."),
    level(8, [wave(1.5, animals=2), wave(4, animals=2, robots=1), wave(4, animals=3), wave(5, robots=1, animals=1)],
          win=60),
    level(10, [wave(1.0, animals=3), wave(4, robots=1, animals=2), wave(4, animals=3), wave(4, robots=2)],
          win=70, time=60, time_reward=40, fail_on_time=True,
          instruction="Beat the clock!\nShoo away 10 before\nthe minute is up."),
    level(6, [wave(1.5, animals=2), wave(4, animals=2), wave(5, robots=1, animals=1)], win=70,
          sweets=3, sweet_every=4.0, per_sweet=10,
          instruction="Laddoos fall from the kitchen!\nWalk under 3 to catch them\nand shoo away 6."),
    level(10, [wave(1.5, vehicles=1, animals=2), wave(4, animals=2), wave(4, vehicles=2), wave(4, robots=1, animals=2)],
          win=80, instruction="Toy carts race across the garden\nand bounce off the hedges.\nAim ahead of them!"),
    level(14, [wave(1.0, animals=3), wave(3.5, robots=2, vehicles=1), wave(3.5, animals=3), wave(4, robots=2, animals=2)],
          win=90, time=75, time_reward=50, fail_on_time=True, pace=1.05),
    level(16, [wave(1.0, animals=3), wave(3.5, robots=2, animals=1), wave(3.5, vehicles=2, animals=2),
               wave(4, robots=2, animals=3)], win=100, pace=1.1, per_kill=6),
    level(12, [wave(1.0, animals=3), wave(4, robots=2), wave(4, vehicles=2, animals=2), wave(4, robots=1, animals=3)],
          win=110, time=90, time_reward=50, sweets=5, sweet_every=4.5, per_sweet=10, pace=1.1, per_kill=6),
    level(18, [wave(1.0, robots=2, animals=2), wave(3.5, robots=3), wave(3.5, vehicles=2, animals=2),
               wave(4, robots=3, animals=2)], win=130, pace=1.2, per_kill=7),
    level(20, [wave(1.0, animals=4), wave(3, robots=2, vehicles=1), wave(3, animals=4), wave(3.5, robots=3, vehicles=1)],
          win=150, time=80, time_reward=60, fail_on_time=True, pace=1.2, per_kill=7),
    level(22, [wave(1.0, animals=4), wave(3, robots=3, vehicles=1), wave(3, animals=4, vehicles=1),
               wave(3.5, robots=3, animals=3)], win=180, sweets=4, sweet_every=5.0, per_sweet=15, pace=1.3,
          per_kill=8),
    level(26, [wave(1.0, animals=4, robots=1), wave(3, robots=3, vehicles=2), wave(3, animals=5),
               wave(3, robots=3, vehicles=2, animals=2)], win=300, time=120, time_reward=100, fail_on_time=True,
          pace=1.4, per_kill=10, instruction="The baraat is arriving!\nHold the gate: shoo away 26\nin two minutes."),
]

SPECIALS = [
    # level, price (0: open on the first visit)
    (level(4, [wave(1.5, animals=2), wave(5, animals=2)], win=80, sweets=8, sweet_every=1.8, per_sweet=15,
           instruction="Sweet rush! Laddoos everywhere.\nCatch 8 and shoo away 4.",
           name="Sweet Rush"), 0),
    (level(12, [wave(1.5, robots=3), wave(5, robots=3), wave(5, robots=3)], win=150, per_kill=10,
           instruction="A parade of wind-up robots!\nThey take many petals.\nShoo away 12.",
           name="Robot Parade"), 400),
    (level(12, [wave(1.0, vehicles=2), wave(3.5, vehicles=2), wave(3.5, vehicles=3)], win=200, per_kill=10,
           time=60, time_reward=80, fail_on_time=True, pace=1.2,
           instruction="Cart race! Stop 12 toy carts\nbefore the minute is up.", name="Cart Race"), 900),
]


def level_select():
    ctl = "/Controller"
    C = "ZNT_LevelSelection"
    levels = []
    for i in range(len(LEVELS)):
        col, row = i % 4, i // 4
        levels.append(obj("Level%d" % (i + 1), (-180 + col * 120, -170 + row * 120), (100, 100),
                          [image("level_open", raycast=True), comp("Button")], [
            label("Number", str(i + 1), (0, -4), (80, 60), 40, LIGHT, True),
        ]))
    normal = obj("NormalPanel", at(270, 470), (520, 520), [], levels + [
        label("Hint", "Pick an open level, then Play", (0, 170), (460, 40), 22, DARK),
        big_button("Play", "Play", (0, 250), [call(ctl, C, "PlayLevel")], icon="btn_play"),
    ])
    specials = []
    # Two cards side by side inside the arch and one under them. Each card keeps its middle for
    # the padlock of the locked picture: the star sits near the top edge and the price pill
    # straddles the bottom edge, the name under the card.
    spots = [at(160, 370), at(380, 370), at(270, 600)]
    for i, (lv, price) in enumerate(SPECIALS):
        specials.append(obj("Special%d" % (i + 1), (spots[i][0] - at(270, 470)[0], spots[i][1] - at(270, 470)[1]),
                            (150, 150), [image("level_open", raycast=True), comp("Button")], [
            obj("Badges", (0, 0), (150, 150), [], [
                obj("Coin", (0, 72), (140, 50), [image("coin_display", raycast=True),
                                                  button(call(ctl, C, "UnlockBtn", i))], [
                    label("Price", str(price), (14, 0), (90, 38), 22, LIGHT, True),
                ]),
            ]),
            label("Star", "\u2605", (0, -50), (60, 46), 38, LIGHT, True),
            label("Name", lv["name"], (0, 118), (200, 32), 22, DARK, True),
        ]))
    # Unlike the numbered levels (pick, then Play), a special level starts on the tap.
    specials.append(label("Hint", "Tap an open level to play it", (0, 310), (460, 40), 22, DARK))
    special = obj("SpecialPanel", at(270, 470), (520, 520), [], specials, active=False)
    unlock = obj("UnlockPanel", (0, 0), (W, H), [
        image(None, color=DIM, raycast=True),
        pop_in(["/Canvas/UnlockPanel/Options/" + n for n in ("Cancel", "CoinOption")],
               scale_time=0.3, next_delay=0)], [
        obj("Options", (0, -20), (460, 360), [image("panel")], [
            # Kept in from the lower corners, clear of the panel's flowers.
            big_button("Cancel", "Cancel", (88, 95), [call(ctl, C, "CancleBtn")], (160, 70),
                       color="#c9a9b8ff", tag="DialogClose"),
            obj("CoinOption", (-88, 95), (160, 70), [image("button_primary", raycast=True),
                                                       button(call(ctl, C, "PurchaseWithCoins"))], [
                label("Price", "0", (20, 0), (110, 60), 30, LIGHT, True),
                obj("Coin", (-55, 0), (44, 44), [image("coin_icon")]),
            ]),
            label("Title", "Open the next special level?", (0, -110), (420, 50), 28, bold=True),
            label("Body", "Special levels open in order.", (0, -60), (420, 40), 22),
            label("NotEnough", "Not enough coins yet.\nWin levels to earn more!", (0, 10), (420, 70), 22,
                  "#c8203fff", True, enabled=False),
        ]),
    ], active=False, tag="Dialog")

    write_scene("MyLevelSelection", [
        obj("Canvas", (W / 2, H / 2), (W, H), [image("bg_menu")], [
            icon_button("Back", "btn_left", at(52, 60), [call(ctl, C, "BackBtn")], (76, 76), tag="BackAction"),
            coin_display(at(440, 60)),
            obj("TitlePlate", at(270, 160), (420, 64), [image(None, color="#fff4e6e6")]),
            label("Title", "Choose a level", at(270, 160), (420, 56), 36, DARK, True),
            normal, special,
            big_button("EventsBtn", "Special levels", at(270, 850), [call(ctl, C, "SpecialEvents")], (300, 80),
                       color="#b06bc7ff"),
            big_button("LevelsBtn", "Levels", at(270, 850), [call(ctl, C, "NormalLevels")], (300, 80),
                       color="#b06bc7ff", active=False),
            unlock,
            loading_panel(),
        ]),
        selection_audio(),
        obj("Controller", (0, 0), (1, 1), [comp(C,
            soundProps=selection_sounds("buyingBtnSFX"),
            levelSelectionUI={"loadingPanel": "/Canvas/LoadingPanel",
                              "normalLevelPanel": "/Canvas/NormalPanel",
                              "specialLevelPanel": "/Canvas/SpecialPanel",
                              "unlockPanel": "/Canvas/UnlockPanel",
                              "eventsBtn": "/Canvas/EventsBtn", "levelsBtn": "/Canvas/LevelsBtn",
                              "defaultImage": "level_open", "lockedImage": "level_locked",
                              "loadProgressText": "/Canvas/LoadingPanel/Percent",
                              "totalCoins": "/Canvas/CoinDisplay/Coins",
                              "notEnoughCoins": "/Canvas/UnlockPanel/Options/NotEnough",
                              "barFill": "/Canvas/LoadingPanel/BarBack/BarFill"},
            normalLevelProps=[{"gamelLevel": "/Canvas/NormalPanel/Level%d" % (i + 1)} for i in range(len(LEVELS))],
            specialLevelProps=[{"gamelLevel": "/Canvas/SpecialPanel/Special%d" % (i + 1),
                                "isLocked": price > 0, "unlockType": "withCoins" if price > 0 else "none",
                                "unlockCoins": price, "isCoinBased": price > 0}
                               for i, (_lv, price) in enumerate(SPECIALS)],
            PreviousScene="MyPlayerSelection", NextScene="MyGamePlay")]),
    ])


# ---- gameplay -----------------------------------------------------------------------------

STAGE_Y = 740
# The guard walks on the front of the stage, above the row of hold buttons (tops at y 812),
# so neither the guard nor the strip a finger walks it on ever lies under a button, with the
# controls on either side.
GUARD_Y = 745
GUARD_SIZE = (83, 120)
# Contact groups: gate-crashers, petals and sweets never need to meet their own kind.
ENEMIES, PETALS, SWEETS = 1, 2, 3
SPAWN_XS = [270, 110, 430, 190, 350]


def enemy(name, sprite, size, kind, hp, speed, sway=0, step=0.6, pos=(0, -305)):
    return {"name": name, "position": list(pos), "size": list(size), "components": [
        image(sprite),
        comp("BoxCollider2D", size=[size[0] * 0.8, size[1] * 0.8], isTrigger=True, group=ENEMIES),
        comp("GuardEnemy", kind=kind, hitPoints=hp, speed=speed, sway=sway, stepTime=step),
    ]}


ROBOTS = [enemy("Robot", "enemy_robot", (68, 84), "Robot", 4, 62, step=0.6),
          enemy("DrumRobot", "enemy_robot_drum", (68, 84), "Robot", 5, 56, step=0.7)]
VEHICLES = [enemy("Cart", "enemy_cart", (104, 70), "Vehicle", 2, 40, sway=170, pos=at(-40, 210)),
            enemy("ToyCar", "enemy_toycar", (96, 64), "Vehicle", 2, 44, sway=-190, pos=at(580, 260))]
ANIMALS = [enemy("Monkey", "enemy_monkey", (76, 76), "Animal", 1, 70, sway=45),
           enemy("Goat", "enemy_goat", (88, 76), "Animal", 2, 58, sway=25)]

PETAL = {"name": "Petal", "position": [0, 0], "size": [30, 30], "components": [
    image("petal"), comp("BoxCollider2D", size=[26, 26], isTrigger=True, group=PETALS), comp("Petal")]}
SWEET = {"name": "Laddoo", "position": [0, 0], "size": [44, 44], "components": [
    image("sweet_laddoo"), comp("BoxCollider2D", size=[40, 40], isTrigger=True, group=SWEETS),
    comp("Sweet", fallSpeed=150, bottom=880)]}


def level_record(i, lv, root):
    return {"gameLevel": root, "spawnPoint": "/Canvas/Field/PlayerSpot",
            "winReward": lv["win"], "loseReward": lv["lose"],
            "isKillingIncluded": True, "targetsToKill": lv["target"], "perKillReward": lv["per_kill"],
            "isObjecttiveIncluded": lv["sweets"] > 0, "totalObjectives": lv["sweets"],
            "perObjectiveReward": lv["per_sweet"],
            "isTimeBased": lv["time"] > 0, "timeInSeconds": lv["time"], "timeReward": lv["time_reward"],
            "failOnTimeUp": lv["fail_on_time"],
            "showInstruction": lv["instruction"] is not None, "levelInstruction": lv["instruction"] or ""}


def level_root(name, lv):
    return obj(name, (0, 0), (1, 1), [comp("GuardLevel", match="/Canvas/Field", waves=lv["waves"],
                                           enemySpeed=lv["pace"], sweetEvery=lv["sweet_every"],
                                           waitForPlayer=lv["wait_for_player"] or None)],
               active=False)


def offer(name, caption, pos, size=(300, 72)):
    """One rewarded-video offer: a button with the video badge, in a panel of its own."""
    return obj(name, pos, size, [], [
        obj("Button", (0, 0), size, [image("button_primary", color="#3fae5aff", raycast=True), button()], [
            obj("Badge", (-size[0] / 2 + 36, 0), (44, 44), [image("badge_video")]),
            label("Text", caption, (20, 0), (size[0] - 80, size[1] - 16), 24, LIGHT, True),
        ]),
    ])


def offer_wall(path, offers):
    """The wall's offers in a panel's OfferSlot, and the wall itself for the panel's root."""
    slot = obj("OfferSlot", (0, 60), (420, 170), [],
               [offer(name, caption, (0, -44 + 88 * i) if len(offers) > 1 else (0, 0))
                for i, (name, caption, _kind) in enumerate(offers)])
    base = path + "/Panel/OfferSlot/"
    wall = comp("ZNT_OfferWall", videosProperties=[
        {"rewardType": kind, "rewardPanel": base + name, "AdVideoBtn": base + name + "/Button"}
        for name, _caption, kind in offers])
    return slot, wall


def result_panel(name, sprite, title, coins_name, buttons, subtitle, offers=(), details=False):
    """details: a few lines under the coins saying what they were paid for; the offers move
    down to make room."""
    slot, wall = offer_wall("/Canvas/" + name, offers) if offers else (
        obj("OfferSlot", (0, 60), (420, 170), []), None)
    if details:
        slot["position"][1] = 92
    # Shown while the game stands still, so the pop-ins run on real time: the title, the
    # coins (their coin spinning in) and the buttons, each in its place.
    me = "/Canvas/" + name + "/Panel"
    popped = [me + "/Title", me + "/Earned"] + [me + "/Buttons/" + b["name"] for b in buttons]
    return obj(name, (0, 0), (W, H), [image(None, color=DIM, raycast=True)] + ([wall] if wall else []) + [
        pop_in(popped, scale_time=0.35, next_delay=0.1, ignore_time=True)], [
        obj("Panel", (0, -30), (480, 640), [image(sprite)], [
            label("Title", title, (0, -248), (380, 60), 36, LIGHT, True),
            label("Subtitle", subtitle, (0, -150), (420, 40), 24, DARK),
            obj("Earned", (0, -90), (260, 64), [
                pop_in([me + "/Earned/Coin"], scale_time=0.6, spin="z", turns=720, ignore_time=True,
                       initial_delay=0.1)], [
                obj("Coin", (-70, 0), (52, 52), [image("coin_icon")]),
                label(coins_name, "0", (30, 0), (150, 60), 40, DARK, True),
            ]),
            *([label("Details", "", (0, -22), (400, 62), 19, DARK)] if details else []),
            # The rewarded-video offers; shown only while a video can play.
            slot,
            obj("Buttons", (0, 230), (440, 100), [], buttons),
        ]),
    ], active=False)


def gameplay():
    ctl = "/Controller"
    C = "ZNT_GameController"
    go = lambda m: [click(), call(ctl, C, m)]  # noqa: E731
    home = icon_button("Home", "btn_home", (-140, 0), go("MainMenu"), (88, 88))
    retry = icon_button("Retry", "btn_replay", (0, 0), go("RetryLevel"), (88, 88))
    nxt = icon_button("Next", "btn_next", (140, 0), go("NextLevel"), (88, 88))

    players = []
    for key, *_rest in GUARDS:
        players.append(obj(key.capitalize(), at(270, GUARD_Y), GUARD_SIZE, [
            comp("MeshRenderer", materials=[{"name": "Guard_Body", "mainTexture": "guard_%s_0" % key}]),
            comp("BoxCollider2D", size=[64, 100], isTrigger=True),
            comp("GuardPlayer", match="/Canvas/Field", petalTemplate=PETAL, petalParent="/Canvas/Field/Petals",
                 leftHold="/Canvas/Controls/MoveLeft", rightHold="/Canvas/Controls/MoveRight",
                 throwHold="/Canvas/Controls/Throw", health=50, damage=25, range=40),
        ], active=False))

    roots = [level_root("Level%d" % (i + 1), lv) for i, lv in enumerate(LEVELS)]
    roots += [level_root("Special%d" % (i + 1), lv) for i, (lv, _p) in enumerate(SPECIALS)]
    field = obj("Field", (0, 0), (W, H), [
        image(None, color=CLEAR, raycast=True),
        comp("GuardField", match="/Canvas/Field"),
        comp("GuardMatch", controller=ctl, spawner="/Canvas/Field/Enemies",
             killText="/Canvas/Hud/Kills/Text", livesText="/Canvas/Hud/Lives/Text",
             sweetsText="/Canvas/Hud/Sweets/Text",
             throwSFX="/Audio/Throw", hitSFX="/Audio/Hit", missSFX="/Audio/Miss",
             breachSFX="/Audio/Breach", catchSFX="/Audio/Catch", burst="/Canvas/Field/Burst",
             sweetTemplate=SWEET,
             stageY=STAGE_Y),
    ], [
        obj("Strip", at(270, GUARD_Y + 5), (W, 80), [image(None, color=CLEAR, raycast=True),
                                              comp("GuardStrip", match="/Canvas/Field")]),
        obj("SpawnPoints", (0, 0), (1, 1), [], [obj("Point%d" % (i + 1), at(x, 175), (10, 10))
                                                for i, x in enumerate(SPAWN_XS)]),
        obj("Levels", (0, 0), (1, 1), [], roots),
        obj("Enemies", (0, 0), (1, 1), [comp("MyEnemySpawner", robotTemplates=ROBOTS, vehicleTemplates=VEHICLES,
                                             animalTemplates=ANIMALS,
                                             spawnPoint=["/Canvas/Field/SpawnPoints/Point%d" % (i + 1)
                                                         for i in range(len(SPAWN_XS))])]),
        obj("Petals", (0, 0), (1, 1)),
        obj("Players", (0, 0), (1, 1), [], players),
        obj("PlayerSpot", at(270, GUARD_Y), (10, 10)),
        obj("Burst", at(270, 400), (90, 90), [comp("ParticleSystem", count=14, duration=0.5,
                                                   sprite="particle_sparkle")]),
    ])

    hud = obj("Hud", at(270, 75), (W, 150), [image("hud_strip")], [
        icon_button("PauseBtn", "btn_pause", (-218, -22), go("PauseGame"), (76, 76), tag="BackAction"),
        label("LevelCaption", "Level", (-128, -44), (100, 26), 20, "#ffd86bff", True),
        label("LevelNumber", "1", (-128, -12), (100, 40), 34, LIGHT, True),
        obj("Timer", (0, -22), (150, 50), [], [
            obj("Icon", (-56, 0), (36, 36), [image("icon_timer")]),
            label("Time", "00 : 00", (16, 0), (120, 44), 30, LIGHT, True),
        ]),
        obj("CoinDisplay", (165, -22), (170, 54), [image("coin_display")], [
            obj("Coins", LEVEL_COIN_TEXT_POS, LEVEL_COIN_TEXT_SIZE, [text("0", 28, LIGHT, True)]),
        ]),
        obj("Kills", (-160, 42), (190, 44), [], [
            obj("Icon", (-70, 0), (40, 40), [image("enemy_monkey")]),
            label("Text", "0 / 0", (20, 0), (130, 40), 26, LIGHT, True),
        ]),
        obj("Lives", (20, 42), (130, 44), [], [
            obj("Icon", (-36, 0), (36, 36), [image("icon_heart")]),
            label("Text", "3", (16, 0), (70, 40), 26, LIGHT, True),
        ]),
        obj("Sweets", (180, 42), (170, 44), [], [
            obj("Icon", (-56, 0), (38, 38), [image("sweet_laddoo")]),
            label("Text", "0 / 0", (20, 0), (110, 40), 26, LIGHT, True),
        ]),
    ])

    def hold(name, sprite, size):
        return obj(name, (0, 0), size, [image(sprite, raycast=True), comp("HoldButton")])

    right = [[15, 0], [115, 0], [213, 0]]
    left = [[-115, 0], [-15, 0], [-213, 0]]
    controls = obj("Controls", at(270, 860), (W, 96), [comp("GuardControls",
        buttons=["/Canvas/Controls/MoveLeft", "/Canvas/Controls/MoveRight", "/Canvas/Controls/Throw"],
        rightPositions=right, leftPositions=left)], [
        hold("MoveLeft", "btn_left", (84, 84)),
        hold("MoveRight", "btn_right", (84, 84)),
        hold("Throw", "btn_throw", (96, 96)),
    ], active=False)

    # A tap anywhere on it shows the whole instruction at once; Start does that first too
    # while the text is still coming.
    instruction = obj("InstructionPanel", (0, 0), (W, H), [
        image(None, color=DIM, raycast=True), button(call(ctl, C, "ShowWholeInstruction")),
        pop_in(["/Canvas/InstructionPanel/Panel/Start"], scale_time=0.35, ignore_time=True)], [
        obj("Panel", (0, 0), (480, 420), [image("panel")], [
            label("Title", "How to play", (0, -140), (400, 50), 34, bold=True),
            label("Text", "", (0, -30), (440, 200), 22),
            big_button("Start", "Start", (0, 140), go("StartPlaying"), icon="btn_play"),
        ]),
    ], active=False)
    # The game stands still behind it: its pop-in runs on real time, Resume (its back button)
    # first.
    pause = obj("PausePanel", (0, 0), (W, H), [
        image(None, color=DIM, raycast=True),
        pop_in(["/Canvas/PausePanel/Panel/" + n for n in ("Resume", "Home", "Retry")],
               scale_time=0.3, next_delay=0.06, ignore_time=True)], [
        obj("Panel", (0, 0), (440, 360), [image("panel")], [
            label("Title", "Paused", (0, -112), (400, 56), 40, bold=True),
            big_button("Resume", "Resume", (0, -20), go("ResumeGame"), tag="DialogClose", icon="btn_play"),
            icon_button("Home", "btn_home", (-70, 110), go("MainMenu"), (88, 88)),
            icon_button("Retry", "btn_replay", (70, 110), go("RetryLevel"), (88, 88)),
        ]),
    ], active=False, tag="Dialog")

    complete = result_panel("LevelCompletePanel", "panel_win", "Level complete!", "Coins",
                            [home, retry, nxt], "The stage is safe. Well done!",
                            offers=[("Boost", "Double your coins", "coinsBoost")])
    game_complete = result_panel("GameCompletePanel", "panel_win", "All levels done!", "Coins",
                                 [icon_button("Home", "btn_home", (-70, 0), go("MainMenu"), (88, 88)),
                                  icon_button("Retry", "btn_replay", (70, 0), go("RetryLevel"), (88, 88))],
                                 "The wedding went off without a hitch!",
                                 offers=[("Boost", "Double your coins", "coinsBoost")])
    fail = result_panel("LevelFailPanel", "panel_lose", "Level failed", "Coins",
                        [icon_button("Home", "btn_home", (-70, 0), go("MainMenu"), (88, 88)),
                         icon_button("Retry", "btn_replay", (70, 0), go("RetryLevel"), (88, 88))],
                        "The gate-crashers got through. Try again!",
                        offers=[("Revive", "Play on", "revivePlayer"),
                                ("Skip", "Skip this level", "skipLevel")], details=True)

    player_props = [{"player": "/Canvas/Field/Players/" + key.capitalize(), "playerControls": "/Canvas/Controls",
                     "playerCamera": None,
                     "playerTextures": ["guard_%s_%d" % (key, k) for k in range(OUTFITS)]}
                    for key, *_rest in GUARDS]
    write_scene("MyGamePlay", [
        obj("Canvas", (W / 2, H / 2), (W, H), [image("bg_guard")], [
            field, hud, controls, instruction, pause, complete, game_complete, fail, loading_panel(),
        ]),
        audio("band_music", [("Click", "click"), ("Win", "win"), ("Lose", "lose"), ("GameComplete", "win"),
                             ("Countdown", "countdown"), ("Throw", "throw"), ("Hit", "hit"),
                             ("Miss", "miss"), ("Breach", "breach"), ("Catch", "catch")]),
        obj("Controller", (0, 0), (1, 1), [comp(C,
            soundProps={"bgMusic": "/Audio/Music", "defaultBtnSFX": "/Audio/Click", "winSFX": "/Audio/Win",
                        "loseSFX": "/Audio/Lose", "gameCompleteSFX": "/Audio/GameComplete",
                        "countDownSFX": "/Audio/Countdown"},
            gameplay_UI={"pausePanel": "/Canvas/PausePanel", "levelCompletePanel": "/Canvas/LevelCompletePanel",
                         "gameCompletePanel": "/Canvas/GameCompletePanel", "levelFailPanel": "/Canvas/LevelFailPanel",
                         "loadingPanel": "/Canvas/LoadingPanel", "instructionPanel": "/Canvas/InstructionPanel",
                         "pauseBtn": "/Canvas/Hud/PauseBtn", "gameLevel": "/Canvas/Hud/LevelNumber",
                         "levelTime": "/Canvas/Hud/Timer/Time", "totalCoins": "/Canvas/Hud/CoinDisplay/Coins",
                         "totalKills": "/Canvas/Hud/Kills/Text",
                         "startInstruction": "/Canvas/InstructionPanel/Panel/Text",
                         "loadProgressText": "/Canvas/LoadingPanel/Percent",
                         "levelCompleteCoins": "/Canvas/LevelCompletePanel/Panel/Earned/Coins",
                         "levelFailedCoins": "/Canvas/LevelFailPanel/Panel/Earned/Coins",
                         "gameCompleteCoins": "/Canvas/GameCompletePanel/Panel/Earned/Coins",
                         "loadingBarFill": "/Canvas/LoadingPanel/BarBack/BarFill",
                         "levelFailedDetails": "/Canvas/LevelFailPanel/Panel/Details"},
            failPanelLines={"kills": "Shooed away: {0} × {1} = {2}",
                            "objectives": "Laddoos caught: {0} × {1} = {2}",
                            "consolation": "For trying: {0}"},
            playerProps=player_props,
            gameplay_Level_Props=[level_record(i, lv, "/Canvas/Field/Levels/Level%d" % (i + 1))
                                  for i, lv in enumerate(LEVELS)],
            gameplay_Event_Props=[level_record(i, lv, "/Canvas/Field/Levels/Special%d" % (i + 1))
                                  for i, (lv, _p) in enumerate(SPECIALS)],
            PreviousScene="MyMainMenu", NextScene="MyGamePlay", EventNextScene="MyLevelSelection",
            GameWinDelay=1.0, GameLooseDelay=1.0)]),
    ])


if __name__ == "__main__":
    player_selection()
    level_select()
    gameplay()
