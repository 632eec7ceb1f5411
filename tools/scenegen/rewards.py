"""The daily reward window: a row of day cells, the countdown, claim and close, and the panel
that announces a claimed reward. The menu places it; `DailyRewardsInterface` wires its buttons
in code, so none of them carries a call of its own."""

from scenelib import obj, comp, image, text, button

W, H = 540, 960
DARK = "#5a1f3aff"
LIGHT = "#fff6eaff"
WINDOW = "/Canvas/DailyRewardWindow"
REWARD_PANEL = WINDOW + "/RewardPanel"

# A week of coins rising to a big seventh day.
WEEK = [50, 75, 100, 150, 200, 300, 1000]


def _label(name, value, pos, size, font=24, color=DARK, bold=None):
    return obj(name, pos, size, [text(value, font, color, bold)])


def _text_button(name, caption, pos, size=(220, 76), color=None, tag=None, active=True):
    return obj(name, pos, size, [image("button_primary", color=color, raycast=True), button()],
               [_label("Text", caption, (0, 0), (size[0] - 20, size[1] - 16), 28, LIGHT, True)],
               tag=tag, active=active)


def _cell_template():
    return obj("DayCell", (0, 0), (100, 124), [
        image("reward_cell", color="#fff4e6ff"),
        comp("DailyRewardUI", showRewardName=False, textDay="./Day", textReward="./Reward",
             imageRewardBackground=".", imageReward="./Picture", colorClaim="#ffd86bff",
             claimedMark="./Claimed"),
    ], [
        _label("Day", "Day", (0, -40), (92, 28), 18, DARK, True),
        obj("Picture", (0, -2), (46, 46), [image("coin_icon", preserveAspect=True)]),
        _label("Reward", "", (0, 38), (92, 28), 20, DARK, True),
        # A claimed day carries a tick over its coin.
        obj("Claimed", (26, -4), (40, 40), [text("\u2713", 34, "#2e8b57ff", True)], active=False),
    ])


def _big_cell_template():
    """The seventh day: two columns wide, in a gold frame with a ribbon, and a chest of coins.
    Its background takes the same tints as every other cell; the frame and ribbon keep
    their gold."""
    return obj("BigDayCell", (0, 0), (212, 124), [
        image("reward_cell_big", color="#fff4e6ff"),
        comp("DailyRewardUI", showRewardName=False, textDay="./Ribbon/Day",
             textReward="./Reward", imageRewardBackground=".", imageReward="./Picture",
             colorClaim="#ffd86bff", claimedMark="./Claimed"),
    ], [
        obj("Frame", (0, 0), (212, 124), [image("reward_frame_gold")]),
        obj("Ribbon", (0, -40), (144, 34), [image("reward_ribbon")], [
            _label("Day", "Day", (0, -2), (120, 26), 18, LIGHT, True),
        ]),
        obj("Picture", (-46, 14), (88, 71), [image("reward_chest", preserveAspect=True)]),
        _label("Reward", "", (50, 4), (96, 40), 30, DARK, True),
        _label("Coins", "coins", (50, 34), (96, 24), 18, DARK),
        obj("Claimed", (-2, 28), (40, 40), [text("\u2713", 38, "#2e8b57ff", True)], active=False),
    ])


def window():
    """The window (hidden until the component shows it), drawn above the menu."""
    debug = obj("DebugPanel", (0, 360), (480, 70), [image("panel_small")], [
        _text_button(n, c, (-180 + 120 * i, 0), (110, 50), "#8f8389ff")
        for i, (n, c) in enumerate([("AdvanceDay", "+1 day"), ("AdvanceHour", "+1 hour"),
                                    ("Reset", "Reset"), ("Reload", "Reload")])
    ], active=False)
    reward_panel = obj("RewardPanel", (0, 0), (W, H), [image(None, color="#00000066", raycast=True)], [
        obj("Panel", (0, 0), (400, 320), [image("panel")], [
            _label("Title", "Daily reward", (0, -107), (360, 44), 30, bold=True),
            obj("Picture", (0, -30), (96, 96), [image("coin_icon", preserveAspect=True)]),
            _label("Message", "", (0, 45), (360, 44), 26, bold=True),
            _text_button("Ok", "OK", (0, 107), (180, 70), tag="DialogClose"),
        ]),
    ], active=False, tag="Dialog")
    return obj("DailyRewardWindow", (0, 0), (W, H), [image(None, color="#00000099", raycast=True)], [
        obj("Panel", (0, -20), (500, 640), [image("panel")], [
            _label("Title", "Daily Rewards", (0, -228), (360, 50), 34, bold=True),
            obj("CloseWindow", (206, -262), (72, 72), [image("btn_close", raycast=True), button()],
                tag="DialogClose"),
            obj("Days", (0, -70), (480, 300), [comp("ScrollRect", content=WINDOW + "/Panel/Days/Group",
                                                      horizontal=False, vertical=True)], [
                obj("Group", (0, 0), (480, 300)),
            ]),
            _label("TimeDue", "", (0, 128), (420, 56), 22, bold=True),
            _text_button("Claim", "Claim", (0, 212), (240, 80)),
            _text_button("Close", "Close", (0, 212), (240, 80), color="#c9a9b8ff", active=False),
        ]),
        debug,
        reward_panel,
    ], active=False, tag="Dialog")


def component(coins_text):
    """The object that holds the facility and the window's controller."""
    return obj("DailyRewards", (0, 0), (1, 1), [
        comp("DailyRewardsFacility", keepOpen=False, instanceNumber=0,
             rewards=[{"unit": "Coins", "reward": r,
                       "sprite": "reward_chest" if r == WEEK[-1] else "coin_icon"} for r in WEEK]),
        comp("DailyRewardsInterface",
             canvas=WINDOW, dailyRewardTemplate=_cell_template(),
             lastDayTemplate=_big_cell_template(), lastDayColumns=2,
             dailyRewardsGroup=WINDOW + "/Panel/Days/Group", scrollRect=WINDOW + "/Panel/Days",
             totalCoins=coins_text, isDebug=False, panelDebug=WINDOW + "/DebugPanel",
             buttonAdvanceDay=WINDOW + "/DebugPanel/AdvanceDay",
             buttonAdvanceHour=WINDOW + "/DebugPanel/AdvanceHour",
             buttonReset=WINDOW + "/DebugPanel/Reset",
             buttonReloadScene=WINDOW + "/DebugPanel/Reload",
             panelReward=REWARD_PANEL, textReward=REWARD_PANEL + "/Panel/Message",
             imageReward=REWARD_PANEL + "/Panel/Picture",
             buttonCloseReward=REWARD_PANEL + "/Panel/Ok",
             buttonClaim=WINDOW + "/Panel/Claim", buttonClose=WINDOW + "/Panel/Close",
             buttonCloseWindow=WINDOW + "/Panel/CloseWindow",
             textTimeDue=WINDOW + "/Panel/TimeDue", columns=4, cellSpacing=[112, 140]),
    ])
