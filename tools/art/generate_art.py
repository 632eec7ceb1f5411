#!/usr/bin/env python3
"""Writes the game's art: assets/art/svg/<name>.svg and assets/art/manifest.json.

Run from anywhere: python3 tools/art/generate_art.py. The outputs are
committed; the build only turns the SVGs into PNGs (cmake/Art.cmake), so a
checkout builds without Python. Standard library only.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder clean

import layout as L  # noqa: E402
import svgkit as K  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "art")
SVG_DIR = os.path.join(OUT_DIR, "svg")


class Registry:
    """Collects sprites by name; each is a svgkit.Doc."""

    def __init__(self):
        self.sprites = {}

    def put(self, name, doc):
        if name in self.sprites:
            raise SystemExit("sprite drawn twice: " + name)
        self.sprites[name] = doc


def ExpectedSprites():
    """Every sprite name with its size, from the layout alone."""
    names = {}
    for parts, size in ((L.BRIDE_FACE_PARTS, L.FACE_SIZE), (L.GROOM_FACE_PARTS, L.FACE_SIZE)):
        for _, sprite, rect in L.FaceParts(parts):
            if sprite:
                names[sprite] = (rect[2], rect[3])
    for character in ("bride", "groom"):
        for part, sprite, rect in L.BodyParts(character):
            if part in ("base", "eye_blink"):
                names[sprite] = (rect[2], rect[3])
    for cat, count, character, slot in L.CATEGORIES:
        slots = L.BRIDE_SLOTS if character == "bride" else L.GROOM_SLOTS
        w, h = slots[slot][2], slots[slot][3]
        for i in range(count):
            names["item_%s_%d" % (cat, i)] = (w, h)
            names["icon_%s_%d" % (cat, i)] = L.ICON_SIZE
        names["tab_" + cat] = L.TAB_SIZE
    names.update(L.TOOLS)
    for bg in L.BACKGROUNDS:
        names[bg] = L.CANVAS
    for b in L.ICON_BUTTONS:
        names[b] = L.ICON_BUTTON_SIZE
    names.update(L.UI)
    import draw_gameplay as G  # noqa: E402
    names.update(G.SPRITES)
    for mod in Modules():
        names.update(getattr(mod, "SIZES", {}))
    return names


def Placeholder(w, h):
    """Stand-in for a sprite not drawn yet: a soft rounded tile."""
    d = K.Doc(w, h)
    d.add(K.rect(1, 1, w - 2, h - 2, rx=min(w, h) * 0.2, fill=K.P["pink_light"],
                 stroke=K.P["red"], stroke_width=2, opacity=0.8))
    return d


def Manifest(sizes):
    chars = {}
    for cname, parts in (("bride_face", L.BRIDE_FACE_PARTS), ("groom_face", L.GROOM_FACE_PARTS)):
        chars[cname] = CharacterEntry(L.FACE_SIZE, L.FaceParts(parts))
    for cname in ("bride", "groom"):
        chars[cname] = CharacterEntry(L.BODY_SIZE, L.BodyParts(cname))
    cats = {c: {"count": n, "slot": slot, "character": ch} for c, n, ch, slot in L.CATEGORIES}
    return {
        "canvas": list(L.CANVAS),
        "scale": 2,
        "sprites": {n: {"w": sizes[n][0], "h": sizes[n][1]} for n in sorted(sizes)},
        "characters": chars,
        "categories": cats,
    }


def CharacterEntry(size, parts):
    out = {"size": list(size), "order": [p[0] for p in parts], "parts": {}}
    for part, sprite, rect in parts:
        cx, cy = L.CentreOf(rect, size)
        out["parts"][part] = {"sprite": sprite, "x": Num(cx), "y": Num(cy),
                              "w": Num(rect[2]), "h": Num(rect[3])}
        if part == "lemon_slices":
            out["parts"][part]["parent"] = "eye_lemon_target"
    return out


def ManifestText(manifest):
    """Indented JSON with every innermost object and list kept on one line."""
    text = json.dumps(manifest, indent=1)
    flat = re.compile(r"[\{\[][^\{\}\[\]]*[\}\]]")
    return flat.sub(lambda m: re.sub(r"\s*\n\s*", " ", m.group(0)), text) + "\n"


def Num(v):
    return int(v) if float(v) == int(v) else round(v, 2)


def main():
    reg = Registry()
    for mod in Modules():
        mod.Register(reg)
    expected = ExpectedSprites()
    unknown = sorted(set(reg.sprites) - set(expected))
    if unknown:
        raise SystemExit("drawn but not in the layout: " + ", ".join(unknown))
    for name, (w, h) in expected.items():
        doc = reg.sprites.get(name)
        if doc is None:
            reg.sprites[name] = Placeholder(w, h)
        elif (doc.w, doc.h) != (w, h):
            raise SystemExit("%s drawn at %sx%s, layout says %sx%s" % (name, doc.w, doc.h, w, h))
    os.makedirs(SVG_DIR, exist_ok=True)
    for old in os.listdir(SVG_DIR):
        if old.endswith(".svg") and old[:-4] not in expected:
            os.remove(os.path.join(SVG_DIR, old))
    for name, doc in reg.sprites.items():
        WriteIfChanged(os.path.join(SVG_DIR, name + ".svg"), doc.text())
    # Pictures that live outside the sprite folder (the cross-promotion icons) are named by
    # their path under assets/.
    sizes = dict(expected)
    for mod in Modules():
        if hasattr(mod, "WriteExtra"):
            sizes.update(mod.WriteExtra(ROOT, WriteIfChanged))
    WriteIfChanged(os.path.join(OUT_DIR, "manifest.json"), ManifestText(Manifest(sizes)))
    print("%d sprites written to %s" % (len(reg.sprites), os.path.relpath(SVG_DIR, ROOT)))


def WriteIfChanged(path, text):
    # Unchanged files keep their time stamps, so the PNG build stays incremental.
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            if fh.read() == text:
                return
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def Modules():
    import importlib
    mods = []
    for name in ("draw_faces", "draw_bodies", "draw_items", "draw_tools", "draw_ui",
                 "draw_backgrounds", "draw_promo", "draw_rewards", "draw_gameplay", "draw_decor"):
        if os.path.exists(os.path.join(HERE, name + ".py")):
            mods.append(importlib.import_module(name))
    return mods


if __name__ == "__main__":
    main()
