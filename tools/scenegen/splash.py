"""Splash screen scene (MySplashScreen) with the ad service, and the no-video panel prefab.

Run: python3 tools/scenegen/splash.py
"""

import os

from scenelib import ROOT, obj, comp, image, text, call, button, write_scene, write_prefab

from anim import pop_in
W, H = 540, 960
DARK = "#5a1f3aff"
LIGHT = "#fff6eaff"

# Sprite sizes come from the art manifest when it is there.
SIZES = {"bg_splash": (540, 960), "logo": (440, 200), "bar_bg": (400, 28), "bar_fill": (400, 28),
         "no_video_panel": (400, 260), "btn_close": (96, 96)}


def load_sizes():
    path = os.path.join(ROOT, "assets", "art", "manifest.json")
    if not os.path.exists(path):
        return
    import json
    with open(path, encoding="utf-8") as f:
        sprites = json.load(f).get("sprites", {})
    for name in SIZES:
        if name in sprites:
            SIZES[name] = (sprites[name]["w"], sprites[name]["h"])


def no_video_panel():
    pw, ph = SIZES["no_video_panel"]
    cw, ch = SIZES["btn_close"]
    # Tagged so the back key closes it through its own button.
    write_prefab("NoVideoPanel", obj("NoVideoPanel", (W / 2, H / 2), (W, H), [
        image(color="#000000a0", raycast=True),
        comp("NoVideoPanel"),
        # What the card holds pops in as the panel opens, all at once (each in its place).
        pop_in(["./Panel/Message", "./Panel/Hint", "./Panel/CloseBtn"], scale_time=0.3,
               next_delay=0),
    ], tag="Dialog", children=[
        obj("Panel", (0, 0), (pw, ph), [image("no_video_panel")], [
            obj("Message", (0, -10), (pw - 60, 120), [
                text("No video available right now", 28, DARK, True)]),
            obj("Hint", (0, 60), (pw - 60, 40), [text("Please try again later", 22, DARK)]),
            obj("CloseBtn", (pw / 2 - cw / 3, -ph / 2 + ch / 3), (cw, ch), [
                image("btn_close", raycast=True),
                button(call(".", "NoVideoPanel", "Close"))], tag="DialogClose"),
        ]),
    ]))


def ad_service():
    # Production units are the studio's; with isTest the banner network's published test
    # units below are used instead, and the video network runs in test mode.
    return obj("AdService", (0, 0), (1, 1), [comp(
        "KelvaneSDK",
        banner=True,
        bannerSize="SmartBanner",
        bannerPosition="Bottom",
        moreGames="https://play.google.com/store/apps/developer?id=Henna+Games",
        bundleIdentifier="com.hennagames.weddingmakeover",
        appid="ca-app-pub-3940256099942544~3347511713",
        bannerID="ca-app-pub-7361520482945187/1894035761",
        interestitialID="ca-app-pub-7361520482945187/5641709084",
        admobRewarded="ca-app-pub-7361520482945187/8075300735",
        videoNetworkIdAndroid="3817249",
        videoPanelTemplate="NoVideoPanel",
        # At most one interstitial every three minutes: a story is a few minutes long, and a
        # player who sees an ad before every scene leaves.
        interstitialsEverySeconds=180,
        isTest=True,
        testBannerID="ca-app-pub-3940256099942544/6300978111",
        testInterstitialID="ca-app-pub-3940256099942544/1033173712",
        testRewardedID="ca-app-pub-3940256099942544/5224354917",
        storeDetailsURL="https://play.google.com/store/apps/details",
        facebookPage="https://www.facebook.com/",
        gmailPage="https://plus.google.com/",
        developerMail="support@henna-games.example",
    )])


def splash():
    bw, bh = SIZES["bar_bg"]
    lw, lh = SIZES["logo"]
    write_scene("MySplashScreen", [
        obj("Canvas", (W / 2, H / 2), (W, H), [image("bg_splash")], [
            obj("Logo", (0, -200), (lw, lh), [image("logo", preserveAspect=True)]),
            obj("Subtitle", (0, -40), (480, 40), [text("A wedding makeover", 30, "#fff6eaff", True)]),
            obj("Loading", (0, 300), (bw, 40), [text("Loading...", 24, "#fff6eaff")]),
            obj("Bar", (0, 350), (bw, bh), [image("bar_bg")], [
                obj("Fill", (0, 0), (bw, bh), [image("bar_fill", fillMethod="Horizontal",
                                                     fillAmount=0)]),
            ]),
        ]),
        obj("Splash", (0, 0), (1, 1), [comp("ZNT_SplashScreen", splashProps={
            "fillBar": "/Canvas/Bar/Fill", "waitTime": 1.5, "nextScene": "MyMainMenu"})]),
        ad_service(),
    ])


if __name__ == "__main__":
    load_sizes()
    no_video_panel()
    splash()
