"""The cross-promotion banner and frame, shared by the scenes that show one.

Each returns the promotion's objects; the component sits on the promotion's own root, which
it hides when there is nothing to show, and the whole of it is one button."""

from scenelib import obj, comp, image, text, call, button

DARK = "#5a1f3aff"
LIGHT = "#fff6eaff"


def _component(path, promo_type, banner, frame, icon_banner=None, icon_frame=None, name_banner=None):
    return comp("ZNT_CrossPromotion", EnabePromotion=True, Developr="HennaGames",
                PromoType=promo_type, RepeatRate=3.0, PromotionPanel=path,
                BannerPanel=banner, FramePanel=frame, Icon_banner=icon_banner,
                Icon_frame=icon_frame, Name_banner=name_banner)


def banner(path, pos, size=(500, 72)):
    """A strip with the game's icon, its name and a "Play free" pill; `path` is its own path."""
    w, h = size
    look = obj("Banner", (0, 0), size, [], [
        obj("Icon", (-w / 2 + 44, -2), (56, 56), [image(None, color="#ffffff00", preserveAspect=True)]),
        obj("Tagline", (-36, -15), (280, 26), [text("More from Henna Games", 17, "#8e1533ff", align="Left")]),
        obj("Name", (-36, 12), (280, 34), [text("", 24, DARK, True, align="Left")]),
        obj("Cta", (w / 2 - 68, -2), (116, 40), [text("Play free", 20, LIGHT, True)]),
    ])
    return obj(path.rsplit("/", 1)[1], pos, size, [
        image("promo_banner", raycast=True),
        button(call(path, "ZNT_CrossPromotion", "OpenPromoGame")),
        _component(path, "Banner", path + "/Banner", None,
                   icon_banner=path + "/Banner/Icon", name_banner=path + "/Banner/Name"),
    ], [look])


def frame(path, pos, size=(112, 112)):
    """A framed icon of the game, nothing else."""
    w, h = size
    look = obj("Frame", (0, 0), size, [], [
        obj("Icon", (0, -4), (w - 24, h - 24), [image(None, color="#ffffff00", preserveAspect=True)]),
        # Says that the picture is a game to get, not part of this one.
        obj("Cta", (0, h / 2 - 6), (92, 26), [image(None, color="#2e8b3cff")], [
            obj("Text", (0, 0), (84, 22), [text("Play free", 15, LIGHT, True)]),
        ]),
    ])
    return obj(path.rsplit("/", 1)[1], pos, size, [
        image("promo_frame", raycast=True),
        button(call(path, "ZNT_CrossPromotion", "OpenPromoGame")),
        _component(path, "Frame", None, path + "/Frame", icon_frame=path + "/Frame/Icon"),
    ], [look])
