"""Makeover task scenes: the bride's and the groom's spa, the bride's and the groom's mehndi.

Layout (portrait, 540 x 960): the character's face fills the upper two thirds, centred at
(270, 390); the tool in use rests on a tray spot at (270, 825) below it, one tool at a time;
the coin display sits top right, the pause button top left and the next button right of the
tray, above the banner strip (y 910 to 960). The instruction line sits in the gap between the
character and the tray (y 691 to 741), where it hides nothing the tools work on, nor the
towel shelf and the garlands of the backgrounds' top. Every tool is dragged straight up from
the tray onto its target. Part rectangles come from the art manifest.

Drawing order is hierarchy order (later on top), and a press goes to the topmost object with
a collider or a raycast image, so the tools come after the character and the instruction
line, and only the loading panel (shown while leaving) covers them.
"""

from scenelib import (obj, comp, image, text, call, button, sound, write_scene, manifest,
                      coin_display)
from pause import pause_button, pause_dialog
from anim import bg_music, breathe, hanging

W, H = 540, 960
LIGHT = "#fff6eaff"
CLEAR = "#ffffff00"  # colour layers start invisible: the tools paint them in

FACE_POS = (0, -90)   # relative to the canvas centre: world (270, 390)
TRAY_POS = (0, 345)   # world (270, 825): a held tool's ring stays above the banner
NEXT_POS = (200, 300)  # world (470, 780), clear of the banner strip below 910
# world (270, 716): below the character (whose lowest part ends at y 690) and above the tools
# resting on the tray (the tallest reaches up to y 755); it is gone before Next shows.
MSG_POS, MSG_SIZE = (0, 236), (480, 50)

ART = manifest()

# Where the pointing hand's fingertip is in its picture (indicator_up, 84 x 104), from its middle:
# the hint puts the fingertip on the target, where the player's finger goes.
HAND_FINGERTIP = (2, -42)


def sprite_size(name):
    s = ART["sprites"][name]
    return (s["w"], s["h"])


def part(character, key, name, components=None, children=None, active=True, tag=None, offset=(0, 0)):
    """One character part at its manifest rectangle (relative to the face's centre)."""
    p = ART["characters"][character]["parts"][key]
    comps = []
    if p.get("sprite"):
        comps.append(image(p["sprite"]))
    comps += components or []
    return obj(name, (p["x"] - offset[0], p["y"] - offset[1]), (p["w"], p["h"]), comps, children,
               active=active, tag=tag)


def part_pos(character, key):
    p = ART["characters"][character]["parts"][key]
    return (p["x"], p["y"])


def target_collider():
    # Targets are plain colliders; the tools carry the triggers.
    return comp("BoxCollider2D")


def patches(area, cols, rows, gap=18, offset=(0, 0), gap_y=None):
    """Colliders in a cols x rows grid over `area` (w, h), centred on `offset`, with `gap`
    points between neighbours across and `gap_y` (default `gap`) between rows.

    Only a contact that begins counts, so a layer made of one big collider takes a dab per
    step; with patches a stroke across the face begins a contact at every patch it crosses
    (and again on the way back), and a layer goes on or off in a few strokes. Rows are far
    enough apart that a tool going along one row does not reach into the next (the row
    spacing less the gap is no more than the tallest tool box of the layer), so going over
    the layer once begins one contact a patch."""
    w, h = area
    cw, ch = w / cols, h / rows
    gy = gap if gap_y is None else gap_y
    out = []
    for r in range(rows):
        for c in range(cols):
            out.append(comp("BoxCollider2D", size=[round(cw - gap, 1), round(ch - gy, 1)],
                            offset=[round(offset[0] - w / 2 + cw * (c + 0.5), 1),
                                    round(offset[1] - h / 2 + ch * (r + 0.5), 1)]))
    return out


# A brush paints fully within about three quarters of its radius (its rim fades).
BRUSH_SOLID = 0.775


def colour_layer(character, key, name, tag, cols, rows, active=True, area=None, offset=(0, 0),
                 gap_y=None):
    """A layer whose alpha the tools raise and lower; it starts clear. It is drawn through a
    paint mask, so it shows where a tool has been. Its target is a grid of patches over `area`
    (default: the whole layer): at least as many as the contacts the treatment counts, so a
    tool that has gone over the whole area has touched enough of them. The brush is sized to
    the grid: a tool going along the rows of patches paints the whole layer (its solid part
    reaches 0.6 of the way to the next row), and where it paints, its box has touched the
    patch there."""
    p = ART["characters"][character]["parts"][key]
    h = (area or (p["w"], p["h"]))[1]
    brush = round(0.6 * (h / rows) / BRUSH_SOLID, 1)
    return obj(name, (p["x"], p["y"]), (p["w"], p["h"]),
               [image(p["sprite"], color=CLEAR),
                comp("PaintedImage", cellSize=4, brushRadius=brush),
                *patches(area or (p["w"], p["h"]), cols, rows, offset=offset, gap_y=gap_y)],
               active=active, tag=tag)


def lemon_target(character):
    """Closed lids with the lemon-slice target: the slices are the target's first child."""
    lids = ART["characters"][character]["parts"]["mask_lids"]
    lid_xy = (lids["x"], lids["y"])
    target_xy = part_pos(character, "eye_lemon_target")
    slices = part(character, "lemon_slices", "LemonSlices", active=False, offset=target_xy)
    target = part(character, "eye_lemon_target", "EyeLemonTarget", [target_collider()],
                  [slices], tag="EyeLemonPieces", offset=lid_xy)
    return part(character, "mask_lids", "MaskLids", children=[target])


def tool(name, sprite, tag, trigger_size=None, trigger_offset=None, total_triggers=None,
         canvas=True, active=False, hint=(), step=None, tip=False):
    """A draggable tool on the tray spot, pulsing, with its press and rest indicators.

    hint: the targets the resting tool's hand glides to, in the player's order. step: the
    tutorial step the tool finishes (its instruction line shows while it is in use). tip: the
    tool works with its tip, which glows while the tool is held; a press takes the tool up by
    its tip, so the tip goes where the finger goes."""
    path = "/Canvas/Tools/" + name
    size = sprite_size(sprite)
    drag = comp("Drag", isCanvasObject=canvas,
                MouseDownSFX="/Sounds/ToolDown",
                MouseDownIndicator=path + "/DownIndicator",
                MouseUpIndicator=path + "/UpIndicator",
                triggerParticles=path + "/Sparkles",
                totalTriggers=total_triggers,
                indicatorWhenEnabled=True,
                holdByTip=True if tip else None)
    collider = comp("BoxCollider2D", isTrigger=True,
                    size=list(trigger_size) if trigger_size else None,
                    offset=list(trigger_offset) if trigger_offset else None)
    comps = [image(sprite, raycast=True), collider, drag,
             comp("ScalePingPong", MoveSpeed=0.4, canWait=True, waitTime=0.6)]
    if step:
        comps.append(comp("TutorialStep", tutorial="/Canvas/Tutorial", step=step))
    # The ring marks the working end: it shows with the press indicator, while the tool is held.
    ring = [obj("TipRing", tuple(trigger_offset), sprite_size("tip_ring"), [
        image("tip_ring"), comp("ScalePingPong", MoveSpeed=0.5)])] if tip else None
    hand = [image("indicator_up")]
    if hint:
        hand.append(comp("HandHint", targets=list(hint), moveTime=1.2, holdTime=0.6,
                         fingertip=list(HAND_FINGERTIP)))
    return obj(name, (0, 0), size, comps, [
        obj("DownIndicator", (0, 0), sprite_size("indicator_down"), [image("indicator_down")],
            ring, active=False),
        obj("UpIndicator", (size[0] / 2 + 30, -size[1] / 2 + 20), sprite_size("indicator_up"),
            hand),
        obj("Sparkles", (0, -size[1] / 2), (40, 40),
            [comp("ParticleSystem", loop=True, count=8, duration=0.6, sprite="particle_sparkle")]),
    ], active=active, tag=tag)


def tutorial(lines):
    """One instruction line per tool, in tool order, on a strip between the character and the
    tray; each goes when its tool is done and the next one comes with the next tool."""
    panel = "/Canvas/Tutorial/MsgPanel"
    return obj("Tutorial", (0, 0), (W, H), [comp(
        "GameTutorial", MsgPanel=panel,
        Instruction=[f"{panel}/Line{i}" for i in range(len(lines))])], [
        obj("MsgPanel", MSG_POS, MSG_SIZE, [image(None, color="#5a1f3acc")], [
            obj(f"Line{i}", (0, 0), (MSG_SIZE[0] - 20, MSG_SIZE[1] - 4),
                [text(line, 24, LIGHT, True)], active=i == 0)
            for i, line in enumerate(lines)], active=False),
    ])


def hud(controller_type):
    """Coin display with its counter, the pause button and its question, the next button and
    the loading panel."""
    coin_path = "/Canvas/Hud/CoinDisplay"
    return [
        obj("TaskParticles", FACE_POS, (300, 300),
            [comp("ParticleSystem", count=24, duration=1.0, sprite="particle_sparkle")]),
        obj("Hud", (0, 0), (W, H), [], [
            coin_display((150, -420), components=[
                comp("CoinsAdder", coins=coin_path + "/Coins", coinSound="/Sounds/Coins",
                     coinsAnim=coin_path + "/CoinsAnim", doItrations=10),
            ], children=[
                obj("CoinsAnim", (0, 90), sprite_size("coins_anim"), [image("coins_anim")],
                    active=False),
            ]),
            obj("NextBtn", NEXT_POS, sprite_size("btn_next"), [
                image("btn_next", raycast=True),
                button(call("/Sounds/Click", "AudioSource", "Play"),
                       call("/Controller", controller_type, "Next")),
                breathe(),  # from the moment it shows: the way on
            ], active=False),
            pause_button((-215, -420), click="/Sounds/Click"),
        ]),
        pause_dialog(click="/Sounds/Click"),
        obj("LoadingPanel", (0, 0), (W, H), [image("loading_panel", raycast=True)], [
            obj("Text", (0, 60), (400, 50), [text("Getting ready...", 30, LIGHT, True)]),
            obj("BarBack", (0, 120), sprite_size("bar_bg"), [image("bar_bg")], [
                obj("BarFill", (0, 0), sprite_size("bar_fill"),
                    [image("bar_fill", fillMethod="Horizontal", fillAmount=0)]),
            ]),
        ], active=False),
    ]


def sounds():
    return obj("Sounds", (0, 0), (1, 1), [], [
        obj("Ding", (0, 0), (1, 1), [sound("ding")]),
        obj("Task", (0, 0), (1, 1), [sound("task")]),
        obj("Coins", (0, 0), (1, 1), [sound("coins", loop=True)]),
        obj("ToolDown", (0, 0), (1, 1), [sound("tool_down")]),
        obj("Click", (0, 0), (1, 1), [sound("click")]),
    ])


def frame_fields(load_time, previous_scene, next_scene):
    return dict(loadTime=load_time, previousScene=previous_scene, nextScene=next_scene,
                taskParticles="/Canvas/TaskParticles", taskSFX="/Sounds/Task",
                dingSFX="/Sounds/Ding", coinsAdder="/Canvas/Hud/CoinDisplay")


FRAME_ELEMENTS = {
    "totalCoins": "/Canvas/Hud/CoinDisplay/Coins",
    "eyeBlinks": "/Canvas/Face/EyeBlinks",
    "nextBtn": "/Canvas/Hud/NextBtn",
    "loadingPanel": "/Canvas/LoadingPanel",
    "fillBar": "/Canvas/LoadingPanel/BarBack/BarFill",
}

F = "/Canvas/Face/"
LEMON = F + "MaskLids/EyeLemonTarget"

# The mask takes 34 contacts (the others 20). Each layer has at least that many patches, so
# painting the whole area (which touches every patch) completes it: 6 x 6 for the mask, 10 x 2
# for the lather (its tools are taller than a quarter of it), 4 x 5 for the haldi. Rows stand
# far enough apart for the layer's tallest tool box (the mask brush's 90 points, the shampoo
# bottle's 110) with a few points to spare: contacts begin a little before boxes touch.
MASK_COLS, MASK_ROWS, MASK_GAP_Y = 6, 6, 40
LATHER_COLS, LATHER_ROWS, LATHER_GAP_Y = 10, 2, 28

# Tool triggers: the tweezer and the pimple remover work with their tip (drawn pointing down),
# the others with most of their body.
TIP = dict(trigger_size=(28, 36), trigger_offset=(0, 52), tip=True)


def decor(background):
    """Marigold strands hung at both edges, swaying with pauses (a random one on the left, a
    fixed one on the right, so they never move as one); the mehndi adds a lantern between the
    pause button and the coins. Behind everything the player touches."""
    size = sprite_size("deco_marigolds")
    kids = [hanging("StrandLeft", "deco_marigolds", size, (-W / 2 + 12, -H / 2), 5, 1.9,
                    (0.2, 1.4)),
            hanging("StrandRight", "deco_marigolds", size, (W / 2 - 12, -H / 2), 4, 2.3, 0.7)]
    if background == "bg_mehndi":
        kids.append(hanging("Lantern", "deco_lantern", sprite_size("deco_lantern"),
                            (-60, -H / 2), 7, 1.6, (0.3, 1.8), scale=0.62))
    return obj("Decor", (0, 0), (W, H), [], kids)


def scene(name, background, face_children, tools, controller, music, lines):
    write_scene(name, [
        obj("Controller", (0, 0), (1, 1), [controller]),
        obj("Canvas", (W / 2, H / 2), (W, H), [image(background)], [
            decor(background),
            obj("Face", FACE_POS, ART["characters"][face_children[0]]["size"], [], face_children[1]),
            tutorial(lines),  # under the tools: a tool and its hand hint pass over the line
            obj("Tools", TRAY_POS, (W, 180), [], tools),
        ] + hud(controller["type"])),
        sounds(),
        bg_music(music),
    ])


def girl_spa():
    c = "bride_face"
    # The big colour layers go under the small targets, so that a press or a look-up at a
    # hair, a pimple or the eyes finds that target and not the clear layer above it; the
    # shampoo still draws over the hair, which takes no presses.
    face = [
        part(c, "base", "Base"),
        part(c, "face_dust", "FaceDust"),
        colour_layer(c, "mask_layer", "MaskLayer", "Mask", MASK_COLS, MASK_ROWS, gap_y=MASK_GAP_Y),
        part(c, "short_hairs", "ShortHairs"),
        part(c, "long_hairs", "LongHairs", active=False),
        # Lather takes on the crown only, so the mask below it stays within reach.
        colour_layer(c, "shampoo_layer", "ShampooLayer", "ShampooLayer", LATHER_COLS, LATHER_ROWS,
                     area=(380, 190), offset=(0, -30), gap_y=LATHER_GAP_Y),
    ]
    face += [part(c, "pimple_%d" % i, "Pimple%d" % i, [target_collider()], tag="Pimple")
             for i in range(3)]
    face += [part(c, "eyebrow_hair_%d" % i, "BrowHair%d" % i,
                  [target_collider(), comp("Rigidbody2D", bodyType="Kinematic", gravityScale=1.0)],
                  tag="EyeBrow") for i in range(6)]
    face += [
        lemon_target(c),
        part(c, "eye_blink", "EyeBlinks", active=False),
    ]
    tools = [
        tool("Tweezer", "tool_tweezer", "Tweezer", total_triggers=6, active=True, step=1,
             hint=[F + "BrowHair%d" % i for i in (0, 1, 2, 5, 4, 3)], **TIP),
        tool("PimpleRemover", "tool_pimple_remover", "PimpleRemover", total_triggers=3, step=2,
             hint=[F + "Pimple%d" % i for i in range(3)], **TIP),
        tool("LemonBowl", "tool_lemon_bowl", "BowlLemonPieces", trigger_size=(110, 80), step=3,
             hint=[LEMON]),
        tool("MaskBrush", "tool_mask_brush", "MaskBrush", trigger_size=(80, 90),
             trigger_offset=(0, 10), step=4, hint=[F + "MaskLayer"]),
        tool("Towel", "tool_towel", "Towel", trigger_size=(110, 86), step=5, hint=[F + "MaskLayer"]),
        tool("ShampooBottle", "tool_shampoo_bottle", "ShampooBottle", trigger_size=(70, 110),
             step=6, hint=[F + "ShampooLayer"]),
        tool("Shower", "tool_shower", "Shower", trigger_size=(80, 70), trigger_offset=(20, -30),
             step=7, hint=[F + "ShampooLayer"]),
    ]
    lines = ["Pluck each hair with the tips", "Press each pimple with the tip",
             "Put lemon slices on the eyes", "Brush the mask all over",
             "Wipe the mask off", "Lather the hair with shampoo",
             "Rinse the shampoo off"]
    elements = dict(FRAME_ELEMENTS)
    elements.update({
        "maskLids": "/Canvas/Face/MaskLids",
        "faceDust": "/Canvas/Face/FaceDust",
        "spaLemonPlate": "/Canvas/Tools/LemonBowl",
        "spaBottle": "/Canvas/Tools/MaskBrush",
        "shortHairs": "/Canvas/Face/ShortHairs",
        "longHairs": "/Canvas/Face/LongHairs",
        "eyeTweezer": "/Canvas/Tools/Tweezer",
        "pimpleRemover": "/Canvas/Tools/PimpleRemover",
        "shampooBottle": "/Canvas/Tools/ShampooBottle",
        "cleaningTowel": "/Canvas/Tools/Towel",
        "hairShower": "/Canvas/Tools/Shower",
    })
    controller = comp("GirlSpa", spaElements=elements, **frame_fields(0.5, "MyMainMenu", "BoySpa"))
    scene("GirlSpa", "bg_spa", (c, face), tools, controller, "music_spa", lines)


def boy_spa():
    c = "groom_face"
    face = [
        part(c, "base", "Base"),
        part(c, "eyebrows", "Eyebrows"),
        part(c, "moustache", "Moustache"),
        part(c, "face_dust", "FaceDust"),
        colour_layer(c, "mask_layer", "MaskLayer", "Mask", MASK_COLS, MASK_ROWS, gap_y=MASK_GAP_Y),
        part(c, "hair", "Hair"),
        lemon_target(c),
        part(c, "eye_blink", "EyeBlinks", active=False),
    ]
    tools = [
        tool("LemonBowl", "tool_lemon_bowl", "BowlLemonPieces", trigger_size=(110, 80), step=1,
             hint=[LEMON]),
        tool("MaskBrush", "tool_mask_brush", "MaskBrush", trigger_size=(80, 90),
             trigger_offset=(0, 10), step=2, hint=[F + "MaskLayer"]),
        tool("Towel", "tool_towel", "Towel", trigger_size=(110, 86), step=3, hint=[F + "MaskLayer"]),
    ]
    lines = ["Put lemon slices on the eyes", "Brush the mask all over",
             "Wipe the mask off"]
    elements = dict(FRAME_ELEMENTS)
    elements.update({
        "maskLids": "/Canvas/Face/MaskLids",
        "faceDust": "/Canvas/Face/FaceDust",
        "spaLemonPlate": "/Canvas/Tools/LemonBowl",
        "spaBottle": "/Canvas/Tools/MaskBrush",
        "cleaningTowel": "/Canvas/Tools/Towel",
    })
    controller = comp("BoySpa", spaElements=elements, **frame_fields(2.0, "GirlSpa", "GirlMehndi"))
    scene("BoySpa", "bg_spa", (c, face), tools, controller, "music_spa", lines)


def mehndi(name, character, face_parts, previous_scene, next_scene):
    c = character
    face = [part(c, "base", "Base"), colour_layer(c, "haldi_layer", "HaldiLayer", "HaldiLayer", 4, 5)]
    face += [part(c, key, label) for key, label in face_parts]
    face.append(part(c, "eye_blink", "EyeBlinks", active=False))
    # The mehndi tools are moved in their parent's plane rather than through the canvas.
    tools = [
        tool("HaldiBowl", "tool_haldi_bowl", "HaldiLeave", trigger_size=(110, 90), canvas=False,
             step=1, hint=[F + "HaldiLayer"]),
        tool("Sponge", "tool_sponge", "Sponge", trigger_size=(104, 76), canvas=False, step=2,
             hint=[F + "HaldiLayer"]),
    ]
    lines = ["Spread the haldi all over", "Wipe the haldi off"]
    elements = dict(FRAME_ELEMENTS)
    elements.update({"mehndiBowl": "/Canvas/Tools/HaldiBowl", "haldiPonge": "/Canvas/Tools/Sponge"})
    controller = comp(name, mehndiElements=elements,
                      **frame_fields(2.0, previous_scene, next_scene))
    scene(name, "bg_mehndi", (c, face), tools, controller, "music_mehndi", lines)


if __name__ == "__main__":
    girl_spa()
    boy_spa()
    mehndi("GirlMehndi", "bride_face", [("long_hairs", "LongHairs")], "BoySpa", "BoyMehndi")
    mehndi("BoyMehndi", "groom_face",
           [("eyebrows", "Eyebrows"), ("moustache", "Moustache"), ("hair", "Hair")],
           "GirlMehndi", "GirlMakeup")
