"""Consent dialog and main menu scenes."""

from scenelib import obj, comp, image, text, call, button, sound, write_scene, coin_display
from anim import breathe, buttons_among, hanging, pop_in
import promo
import rewards

W, H = 540, 960
DARK = "#5a1f3aff"
LIGHT = "#fff6eaff"


def label(name, value, pos, size, font=28, color=DARK, bold=None):
    return obj(name, pos, size, [text(value, font, color, bold)])


def icon_button(name, sprite, pos, calls, size=(96, 96), children=None, caption=None, tag=None):
    kids = list(children or [])
    if caption:
        kids.append(label("Caption", caption, (0, size[1] / 2 + 18), (160, 30), 20))
    return obj(name, pos, size, [image(sprite, raycast=True), button(*calls)], kids, tag=tag)


def quit_only(name, button):
    """The exit button inside a holder that hides it where the game cannot quit; the rest as is."""
    if name != "ExitButton":
        return button
    return obj("QuitOnly", (0, 0), (W, H), [comp("QuitOnly")], [button])


def consent():
    # Its answers pop in as it opens, Yes first.
    dialog = obj("Dialog", (0, 40), (480, 420), [
        image("panel"),
        pop_in(["/Canvas/Dialog/Yes", "/Canvas/Dialog/No"], scale_time=0.3, next_delay=0.1)], [
        label("Title", "Before you play", (0, -140), (420, 50), 34, bold=True),
        label("Body", "Henna shows ads to stay free.\nWe and our ad partners may use\nyour device data for them.\nDo you agree?",
              (0, -40), (420, 150), 22),
        obj("Yes", (-100, 120), (180, 80), [image("button_primary", raycast=True),
                                             button(call("/Consent", "ZNT_ConsentScript", "Yes"))],
            [label("Text", "Yes", (0, 0), (160, 60), 30, LIGHT, True)]),
        obj("No", (100, 120), (180, 80), [image("button_primary", color="#c9a9b8ff", raycast=True),
                                          button(call("/Consent", "ZNT_ConsentScript", "No"))],
            [label("Text", "No", (0, 0), (160, 60), 30, LIGHT, True)]),
    ], active=False)
    write_scene("Consent", [
        obj("Canvas", (W / 2, H / 2), (W, H), [image("bg_consent")], [
            obj("Logo", (0, -300), (360, 170), [image("logo", preserveAspect=True)]),
            dialog,
        ]),
        obj("Consent", (0, 0), (1, 1), [comp("ZNT_ConsentScript", SplashScreen="MySplashScreen",
                                             dialog="/Canvas/Dialog")]),
    ])


def toggle(name, sprite_on, sprite_off, method, pos, caption):
    return icon_button(name, sprite_on, pos, [
        call("/Audio/Click", "AudioSource", "Play"),
        call("/Menu", "ZNT_MainMenu", method)], children=[
        obj("On", (0, 0), (96, 96), [image(sprite_on)]),
        obj("Off", (0, 0), (96, 96), [image(sprite_off)], active=False),
    ], caption=caption)


def side_choice(name, sprite, method, pos, caption):
    return obj(name, pos, (150, 60), [image("button_primary", color="#e8c7d4ff", raycast=True),
                                       button(call("/Audio/Click", "AudioSource", "Play"),
                                              call("/Menu", "ZNT_MainMenu", method))], [
        obj("On", (0, 0), (150, 60), [image("button_primary")]),
        obj("Off", (0, 0), (150, 60), [image("button_primary", color="#8a8088ff")], active=False),
        obj("Icon", (-45, 0), (48, 48), [image(sprite)]),
        # Right of the icon, so a longer word (Izquierda) shrinks instead of running over it.
        label("Caption", caption, (24, 0), (88, 40), 22, LIGHT, True),
    ])


def tap_tools_toggle(pos):
    """Whether a tapped makeover tool goes to work by itself; remembered by the game."""
    path = SETTINGS + "/Panel/TapTools"

    def face(name, colour, icon, active):
        return obj(name, (0, 0), (300, 64), [image("button_primary", color=colour)], [
            obj("Icon", (-112, 0), (52, 52), [image(icon)])], active=active)
    return obj("TapTools", pos, (300, 64), [
        image("button_primary", color="#e8c7d4ff", raycast=True),
        button(CLICK, call(path, "ToolTapToggle", "Toggle")),
        comp("ToolTapToggle", onMark=path + "/On", offMark=path + "/Off")], [
        face("On", None, "btn_tap_on", True),
        face("Off", "#8a8088ff", "btn_tap_off", False),
        label("Caption", "Tap to use tools", (28, 0), (220, 40), 22, LIGHT, True),
    ])


PHOTOS = "/Photos"


def last_photo(pos):
    """The last wedding photo, framed; the game shows it only when there is one."""
    return obj("LastPhoto", pos, (100, 170), [
        image(None, color="#ffffffff", raycast=True, preserveAspect=True),
        button(CLICK, call(PHOTOS, "LastPhotoThumbnail", "Open"))], [
        obj("Frame", (0, 0), (116, 192), [image("photo_frame")])], active=False)


def photo_viewer():
    """The last photo over the whole screen; a tap anywhere (or the back key) closes it."""
    return obj("PhotoViewer", (0, 0), (W, H), [
        image(None, color="#1a0a10f0", raycast=True),
        button(CLICK, call(PHOTOS, "LastPhotoThumbnail", "Close"))], [
        obj("Picture", (0, 0), (506, 900), [image(None, color="#ffffffff", preserveAspect=True)]),
    ], active=False, tag="Dialog")


def dialog(name, panel_size, children, panel_pos=(0, 0)):
    """A dialog over the whole canvas: a dimmed backdrop that takes every tap, and its panel.
    Tagged so that the back key closes it (through its `DialogClose` button, if any)."""
    return obj(name, (0, 0), (W, H), [image(None, color="#00000099", raycast=True)], [
        obj("Panel", panel_pos, panel_size, [image("panel")], children),
    ], active=False, tag="Dialog")


def text_button(name, caption, pos, calls, size=(170, 76), color=None, tag=None, font=30):
    return obj(name, pos, size, [image("button_primary", color=color, raycast=True), button(*calls)],
               [label("Text", caption, (0, 0), (size[0] - 20, size[1] - 16), font, LIGHT, True)],
               tag=tag)


def show(path, visible):
    return call(path, "GameObject", "SetActive", visible)


CLICK = call("/Audio/Click", "AudioSource", "Play")
SETTINGS = "/Canvas/SettingsPanel"
RESET = "/Canvas/ResetDialog"


LANGUAGE_LIST = "/Canvas/LanguagePanel"
LANGUAGE_ROW = SETTINGS + "/Panel/Language"
# The shipped languages, each named in its own words (engine/i18n/Languages.cpp).
LANGUAGES = [("en", "English"), ("hi", "\u0939\u093f\u0928\u094d\u0926\u0940"),
             ("es", "Espa\u00f1ol"), ("pt_BR", "Portugu\u00eas (Brasil)"),
             ("id", "Bahasa Indonesia")]


def language_row(pos):
    """The language in use, in its own name; a tap opens the list of every language."""
    return obj("Language", pos, (300, 64), [
        image("button_primary", color="#e8c7d4ff", raycast=True),
        button(CLICK, show(LANGUAGE_LIST, True)),
        comp("LanguageChoice", current=LANGUAGE_ROW + "/Name", list=LANGUAGE_LIST,
             marks=[{"code": code, "mark": f"{LANGUAGE_LIST}/Panel/{code}/Mark"}
                    for code, _ in LANGUAGES])], [
        obj("Face", (0, 0), (300, 64), [image("button_primary")]),
        obj("Icon", (-112, 0), (52, 52), [image("btn_language")]),
        # Written by the game: the language in use, in its own name.
        label("Name", "", (30, 0), (200, 40), 22, LIGHT, True),
    ])


def language_list():
    """Every language in its own words; the one in use carries a tick."""
    choose = [(code, name, [CLICK, call(LANGUAGE_ROW, "LanguageChoice", "Choose", code)])
              for code, name in LANGUAGES]
    return dialog("LanguagePanel", (440, 560), [
        label("Title", "Language", (0, -186), (300, 50), 32, bold=True),
        icon_button("Close", "btn_close", (176, -236), [CLICK, show(LANGUAGE_LIST, False)],
                    (72, 72), tag="DialogClose"),
        *[obj(code, (0, -112 + 76 * i), (320, 64),
              [image("button_primary", raycast=True), button(*calls)], [
                  label("Text", name, (0, 0), (240, 44), 26, LIGHT, True),
                  obj("Mark", (134, 0), (36, 36), [text("\u2713", 30, LIGHT, True)],
                      active=False)])
          for i, (code, name, calls) in enumerate(choose)],
    ])


def settings_panel():
    """Sound, music, vibration, the controls' side, tapping tools on, the language, and
    starting over (last, apart from the rest, behind its own question)."""
    return dialog("SettingsPanel", (480, 760), [
        label("Title", "Settings", (0, -262), (300, 50), 34, bold=True),
        icon_button("Close", "btn_close", (196, -328), [CLICK, show(SETTINGS, False)], (72, 72),
                    tag="DialogClose"),
        toggle("Sound", "btn_sound_on", "btn_sound_off", "AdjustSound", (-140, -190), "Sound"),
        toggle("Music", "btn_music_on", "btn_music_off", "AdjustMusic", (0, -190), "Music"),
        toggle("Vibration", "btn_vibration_on", "btn_vibration_off", "AdjustVibration",
               (140, -190), "Vibration"),
        label("ControlsTitle", "Controls", (0, -86), (300, 36), 22),
        side_choice("LeftControls", "btn_left", "LeftControls", (-85, -40), "Left"),
        side_choice("RightControls", "btn_right", "RightControls", (85, -40), "Right"),
        tap_tools_toggle((0, 44)),
        label("LanguageTitle", "Language", (0, 112), (300, 36), 22),
        language_row((0, 158)),
        text_button("ResetProgress", "Reset progress", (0, 282),
                    [CLICK, show(RESET, True)], size=(280, 72), color="#c0504dff", font=26),
    ], panel_pos=(0, 20))


def reset_dialog():
    return dialog("ResetDialog", (460, 400), [
        label("Title", "Start over?", (0, -131), (400, 50), 32, bold=True),
        label("Body", "Your coins, unlocked items, levels\nand chosen looks will be lost.\n"
              "Your settings are kept.", (0, -35), (420, 110), 22),
        text_button("Yes", "Yes", (-100, 110), [
            CLICK, call("/Menu", "ZNT_MainMenu", "ResetSaveData"), show(RESET, False),
            show(SETTINGS, False)], color="#c0504dff"),
        text_button("No", "No", (100, 110), [CLICK, show(RESET, False)], color="#c9a9b8ff",
                    tag="DialogClose"),
    ])


def main_menu():
    row = [("Settings", "btn_settings", [CLICK, show(SETTINGS, True)], None),
           ("RateUs", "btn_rate", [CLICK, call("/Menu", "ZNT_MainMenu", "RateUs")], None),
           ("MoreGames", "btn_more", [CLICK, call("/Menu", "ZNT_MainMenu", "MoreFunBtn")], None),
           # the back key asks whether to leave
           ("ExitButton", "btn_exit", [CLICK, show("/Canvas/ExitDialogue", True)], "BackAction")]
    # The buttons pop in one after another, Play first so it is there at once; the photo
    # thumbnail and the promotion strip are shown by the game when they have something.
    menu = obj("MenuPanel", (0, 0), (W, H), [], [
        obj("Logo", (0, -290), (400, 190), [image("logo", preserveAspect=True),
                                            breathe(1.03, 1.6, pause=0.8, when_enabled=False)]),
        coin_display((150, -430), "000"),
        # Play pops in and then breathes: the press area pops, the face inside it breathes.
        obj("Play", (0, 0), (260, 110), [image(None, color="#ffffff00", raycast=True),
                                          button(call("/Audio/PlayClick", "AudioSource", "Play"),
                                                 call("/Menu", "ZNT_MainMenu", "PlayBtn"))], [
            obj("Face", (0, 0), (260, 110), [image("button_primary"), breathe(1.05, 0.8)], [
                obj("Icon", (-80, 0), (64, 64), [image("btn_play")]),
                label("Text", "PLAY", (25, 0), (150, 70), 44, LIGHT, True),
            ]),
        ]),
        # Above Play while a story was left unfinished (the game shows the holder): it goes
        # back to the scene that was left, with the looks chosen before it.
        obj("ContinueHolder", (0, -122), (260, 90), [], [
            obj("Continue", (0, 0), (260, 90), [
                image("button_primary", color="#3fae5aff", raycast=True),
                button(call("/Audio/PlayClick", "AudioSource", "Play"),
                       call("/Menu", "ZNT_MainMenu", "ContinueBtn"))], [
                obj("Icon", (-92, 0), (56, 56), [image("btn_play")]),
                label("Text", "Continue", (25, 0), (170, 60), 32, LIGHT, True),
            ]),
        ], active=False),
        # The mini-game, right under Play.
        obj("WeddingGuard", (0, 112), (260, 86), [image("button_primary", color="#b06bc7ff", raycast=True),
                                                   button(call("/Audio/PlayClick", "AudioSource", "Play"),
                                                          call("/Menu", "ZNT_MainMenu", "PlayLevelsBtn"))], [
            obj("Icon", (-92, 0), (60, 60), [image("btn_guard")]),
            label("Text", "Wedding Guard", (30, 0), (190, 60), 28, LIGHT, True),
        ]),
        last_photo((200, 0)),
        # The small round buttons, in one row well above the banner, each saying what it does.
        # Exit has a holder that hides it where the game cannot quit (a browser page).
        *[quit_only(name, icon_button(name, sprite, (-168 + 112 * i, 266), calls, (80, 80), tag=tag,
                                      children=[label("Caption", caption, (0, 56), (110, 26), 17)]))
          for i, ((name, sprite, calls, tag), caption) in
          enumerate(zip(row, ["Settings", "Rate us", "More games", "Exit"]))],
        # Opens the daily reward window at any time, with its countdown.
        icon_button("DailyReward", "btn_daily", (-212, -418), [
            CLICK, call("/DailyRewards", "DailyRewardsInterface", "ShowWindow")], (80, 80)),
        # Just above the ad banner strip (y 910-960).
        promo.banner("/Canvas/MenuPanel/PromoBanner", (0, 387)),
    ])
    popped = buttons_among(menu["children"], first=["Play"], skip=["LastPhoto", "PromoBanner"])
    popped.insert(1, "ContinueHolder/Continue")
    # Exit pops in where it stands in its row, after More games.
    popped.insert(popped.index("MoreGames") + 1, "QuitOnly/ExitButton")
    menu.setdefault("components", []).append(
        pop_in(["/Canvas/MenuPanel/" + n for n in popped], scale_time=0.35, next_delay=0.07))
    exit_dialog = dialog("ExitDialogue", (440, 300), [
        label("Title", "Leave the game?", (0, -70), (400, 50), 32, bold=True),
        text_button("Yes", "Yes", (-95, 60), [call("/Menu", "ZNT_MainMenu", "Exit")]),
        text_button("No", "No", (95, 60), [show("/Canvas/ExitDialogue", False)],
                    color="#c9a9b8ff", tag="DialogClose"),
    ])
    loading = obj("LoadingPanel", (0, 0), (W, H), [image("loading_panel", raycast=True)], [
        label("Text", "Getting ready...", (0, 60), (400, 50), 30, LIGHT, True),
        obj("BarBack", (0, 120), (400, 28), [image("bar_bg")], [
            obj("BarFill", (0, 0), (400, 28), [image("bar_fill", fillMethod="Horizontal", fillAmount=0)]),
        ]),
    ], active=False)
    markers = {k: SETTINGS + "/Panel/" + v for k, v in {
        "soundOn": "Sound/On", "soundOff": "Sound/Off", "musicOn": "Music/On", "musicOff": "Music/Off",
        "vibrationOn": "Vibration/On", "vibrationOff": "Vibration/Off",
        "leftControlOn": "LeftControls/On", "leftControlOff": "LeftControls/Off",
        "rightControlOn": "RightControls/On", "rightControlOff": "RightControls/Off"}.items()}
    # Two lanterns hang from the garland either side of the logo; they sway and rest.
    lanterns = obj("Lanterns", (0, 0), (W, H), [], [
        hanging("Left", "deco_lantern", (76, 170), (-150, -465), 6, 1.7, (0.2, 1.6), scale=0.6),
        hanging("Right", "deco_lantern", (76, 170), (150, -465), 6, 2.1, (0.4, 2.0), scale=0.6),
    ])
    write_scene("MyMainMenu", [
        obj("Canvas", (W / 2, H / 2), (W, H), [image("bg_menu")],
            [lanterns, menu, settings_panel(), language_list(), reset_dialog(), exit_dialog, photo_viewer(), rewards.window(),
             loading]),
        obj("Audio", (0, 0), (1, 1), [], [
            obj("Music", (0, 0), (1, 1), [comp("AudioSource", clip="menu_music", loop=True, enabled=False)]),
            obj("Click", (0, 0), (1, 1), [sound("click")]),
            obj("PlayClick", (0, 0), (1, 1), [sound("select")]),
        ]),
        obj("Photos", (0, 0), (1, 1), [comp(
            "LastPhotoThumbnail", thumbnail="/Canvas/MenuPanel/LastPhoto",
            picture="/Canvas/MenuPanel/LastPhoto", viewer="/Canvas/PhotoViewer",
            viewerPicture="/Canvas/PhotoViewer/Picture")]),
        obj("Menu", (0, 0), (1, 1), [comp("ZNT_MainMenu",
            settingsProps=markers,
            menu_UI={"fillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
                     "totalCoins": "/Canvas/MenuPanel/CoinDisplay/Coins",
                     "menuPanel": "/Canvas/MenuPanel",
                     "ExitDialogue": "/Canvas/ExitDialogue",
                     "loadingPanel": "/Canvas/LoadingPanel"},
            NextScene="GirlSpa", LevelsScene="MyPlayerSelection",
            bgMusic="/Audio/Music", defaultBtn_SFX="/Audio/Click", playBtn_SFX="/Audio/PlayClick",
            continueButton="/Canvas/MenuPanel/ContinueHolder")]),
        rewards.component("/Canvas/MenuPanel/CoinDisplay/Coins"),
    ])


if __name__ == "__main__":
    consent()
    main_menu()
