"""Consent dialog and main menu scenes."""

from scenelib import obj, comp, image, text, call, button, sound, write_scene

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


def consent():
    dialog = obj("Dialog", (0, 40), (480, 420), [image("panel")], [
        label("Title", "Before you play", (0, -150), (420, 50), 34, bold=True),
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
        label("Caption", caption, (20, 0), (100, 40), 22, LIGHT, True),
    ])


def main_menu():
    menu = obj("MenuPanel", (0, 0), (W, H), [], [
        obj("Logo", (0, -290), (400, 190), [image("logo", preserveAspect=True)]),
        obj("CoinDisplay", (160, -430), (170, 60), [image("coin_display")], [
            obj("Coins", (18, 0), (110, 44), [text("000", 30, LIGHT, True)]),
        ]),
        obj("Play", (0, 0), (260, 110), [image("button_primary", raycast=True),
                                          button(call("/Audio/PlayClick", "AudioSource", "Play"),
                                                 call("/Menu", "ZNT_MainMenu", "PlayBtn"))], [
            obj("Icon", (-80, 0), (64, 64), [image("btn_play")]),
            label("Text", "PLAY", (25, 0), (150, 70), 44, LIGHT, True),
        ]),
        label("SettingsTitle", "Settings", (0, 98), (300, 40), 26, bold=True),
        toggle("Sound", "btn_sound_on", "btn_sound_off", "AdjustSound", (-150, 160), "Sound"),
        toggle("Music", "btn_music_on", "btn_music_off", "AdjustMusic", (0, 160), "Music"),
        toggle("Vibration", "btn_vibration_on", "btn_vibration_off", "AdjustVibration", (150, 160), "Vibration"),
        label("ControlsTitle", "Controls", (0, 264), (300, 36), 22),
        side_choice("LeftControls", "btn_left", "LeftControls", (-85, 310), "Left"),
        side_choice("RightControls", "btn_right", "RightControls", (85, 310), "Right"),
        icon_button("RateUs", "btn_rate", (-150, 390), [call("/Audio/Click", "AudioSource", "Play"),
                                                         call("/Menu", "ZNT_MainMenu", "RateUs")], (72, 72)),
        icon_button("MoreGames", "btn_more", (0, 390), [call("/Audio/Click", "AudioSource", "Play"),
                                                         call("/Menu", "ZNT_MainMenu", "MoreFunBtn")], (72, 72)),
        icon_button("ExitButton", "btn_exit", (150, 390), [call("/Audio/Click", "AudioSource", "Play"),
                                                            call("/Canvas/ExitDialogue", "GameObject", "SetActive", True)], (72, 72),
                    tag="BackAction"),  # the back key asks whether to leave
    ])
    exit_dialog = obj("ExitDialogue", (0, 0), (W, H), [image(None, color="#00000099", raycast=True)], [
        obj("Panel", (0, 0), (440, 300), [image("panel")], [
            label("Title", "Leave the game?", (0, -70), (400, 50), 32, bold=True),
            obj("Yes", (-95, 60), (170, 76), [image("button_primary", raycast=True),
                                               button(call("/Menu", "ZNT_MainMenu", "Exit"))],
                [label("Text", "Yes", (0, 0), (150, 60), 30, LIGHT, True)]),
            obj("No", (95, 60), (170, 76), [image("button_primary", color="#c9a9b8ff", raycast=True),
                                             button(call("/Canvas/ExitDialogue", "GameObject", "SetActive", False))],
                [label("Text", "No", (0, 0), (150, 60), 30, LIGHT, True)], tag="DialogClose"),
        ]),
    ], active=False, tag="Dialog")
    loading = obj("LoadingPanel", (0, 0), (W, H), [image("loading_panel", raycast=True)], [
        label("Text", "Getting ready...", (0, 60), (400, 50), 30, LIGHT, True),
        obj("BarBack", (0, 120), (400, 28), [image("bar_bg")], [
            obj("BarFill", (0, 0), (400, 28), [image("bar_fill", fillMethod="Horizontal", fillAmount=0)]),
        ]),
    ], active=False)
    markers = {k: "/Canvas/MenuPanel/" + v for k, v in {
        "soundOn": "Sound/On", "soundOff": "Sound/Off", "musicOn": "Music/On", "musicOff": "Music/Off",
        "vibrationOn": "Vibration/On", "vibrationOff": "Vibration/Off",
        "leftControlOn": "LeftControls/On", "leftControlOff": "LeftControls/Off",
        "rightControlOn": "RightControls/On", "rightControlOff": "RightControls/Off"}.items()}
    write_scene("MyMainMenu", [
        obj("Canvas", (W / 2, H / 2), (W, H), [image("bg_menu")], [menu, exit_dialog, loading]),
        obj("Audio", (0, 0), (1, 1), [], [
            obj("Music", (0, 0), (1, 1), [comp("AudioSource", clip="menu_music", loop=True, enabled=False)]),
            obj("Click", (0, 0), (1, 1), [sound("click")]),
            obj("PlayClick", (0, 0), (1, 1), [sound("select")]),
        ]),
        obj("Menu", (0, 0), (1, 1), [comp("ZNT_MainMenu",
            settingsProps=markers,
            menu_UI={"fillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
                     "totalCoins": "/Canvas/MenuPanel/CoinDisplay/Coins",
                     "menuPanel": "/Canvas/MenuPanel",
                     "ExitDialogue": "/Canvas/ExitDialogue",
                     "loadingPanel": "/Canvas/LoadingPanel"},
            NextScene="GirlSpa",
            bgMusic="/Audio/Music", defaultBtn_SFX="/Audio/Click", playBtn_SFX="/Audio/PlayClick")]),
    ])


if __name__ == "__main__":
    consent()
    main_menu()
