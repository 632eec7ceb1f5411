"""Small helpers for writing scene files (assets/scenes/<Name>.json) from Python.

Scenes are data: the generators in this folder are how we author them, and their output is
committed. Run `python3 tools/scenegen/build_all.py` after changing a generator.

Coordinates: canvas points, 540 x 960, y down. `pos` is an object's CENTRE relative to its
parent's centre; a root object at (270, 480) covers the screen's centre.
"""

import json
import os

import texts

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "scenes")
PREFABS = os.path.join(ROOT, "assets", "prefabs")
CANVAS = (540, 960)


def obj(name, pos=(0, 0), size=(100, 100), components=None, children=None, active=True,
        tag=None, scale=None, rotation=None):
    """One object description."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    o["position"] = [round(pos[0], 2), round(pos[1], 2)]
    o["size"] = [round(size[0], 2), round(size[1], 2)]
    if scale is not None:
        o["scale"] = scale if isinstance(scale, (int, float)) else list(scale)
    if rotation is not None:
        o["rotation"] = rotation
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    """One component description; None values are left out."""
    c = {"type": type_name}
    for k, v in fields.items():
        if v is not None:
            c[k] = v
    return c


def image(sprite=None, color=None, raycast=False, **extra):
    return comp("Image", sprite=sprite, color=color, raycastTarget=raycast or None, **extra)


def text(value, size=28, color=None, bold=None, align=None):
    return comp("Text", text=value, fontSize=size, color=color, bold=bold, align=align)


def call(target, component, method, arg=None):
    c = {"target": target, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(*calls, interactable=None):
    return comp("Button", onClick=list(calls), interactable=interactable)


def sound(clip, loop=None, play_on_awake=None):
    return comp("AudioSource", clip=clip, loop=loop, playOnAwake=play_on_awake)


# The coin display picture (200 x 64): a coin on the left, room on the right for the "+"
# button (in scenes with a free-coins video), and between them the room the balance is
# written in, wide enough for seven digits.
COIN_DISPLAY = (200, 64)
COIN_TEXT_POS, COIN_TEXT_SIZE = (10, 0), (100, 44)
PLUS_POS = (76, 0)  # centre of the "+" button, a 48 x 48 child of the display


def coin_display(pos, value="0", components=(), children=(), name="CoinDisplay"):
    """The coin display with its balance text as the child "Coins"."""
    return obj(name, pos, COIN_DISPLAY, [image("coin_display"), *components], [
        obj("Coins", COIN_TEXT_POS, COIN_TEXT_SIZE,
            [text(value, 30, "#fff6eaff", True)]),
        *children,
    ])


def write_scene(name, objects):
    os.makedirs(SCENES, exist_ok=True)
    path = os.path.join(SCENES, name + ".json")
    texts.annotate(name, objects)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")
    return path


def write_prefab(name, definition):
    os.makedirs(PREFABS, exist_ok=True)
    path = os.path.join(PREFABS, name + ".json")
    texts.annotate(name, [definition])
    with open(path, "w", encoding="utf-8") as f:
        json.dump(definition, f, indent=1)
        f.write("\n")
    return path


def manifest():
    """The art manifest: sprite sizes and character part rectangles."""
    path = os.path.join(ROOT, "assets", "art", "manifest.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)
