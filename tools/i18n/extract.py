#!/usr/bin/env python3
"""Writes po/henna.pot, the template every translation is made from, and brings the
translations in po/*.po up to date with it.

The template holds every text a player reads:
  - the texts of the scene files, each under its context (scene and object path, given by
    the scene generator: tools/scenegen/texts.py), with where it shows and its room;
  - texts kept in scene fields and shown by the game (a level's instruction, a guard's name,
    a reward's unit), without a context, as the game looks them up with _();
  - the texts the code marks with _(), n_() and p_() (found by xgettext), with the comment
    written right before them as "TRANSLATORS: ...";
  - the browser page's notices, marked with pageText() in its script the same way.
Texts that stay the same in every language (the game's name, each language's own name,
the names of our other games) are in it too, marked "Kept as it is in every language", so
a check can tell them from texts nobody translated.

  python3 tools/i18n/extract.py           write the template, then msgmerge every po/*.po
  python3 tools/i18n/extract.py --check   say whether the committed template is up to date
"""

import glob
import json
import math
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "scenegen"))

import po  # noqa: E402
import texts  # noqa: E402

POT = os.path.join(ROOT, "po", "henna.pot")
# The browser page's scripts whose texts a player reads, and the function that marks them.
PAGE_SOURCES = ["engine/backends/web/webPre.js"]
PAGE_MARKER = "pageText"
KEPT_MARK = "Kept as it is in every language"

# Where a scene is, in the words a translator knows it by.
SCENES = {
    "Consent": "the consent question before the first game",
    "MySplashScreen": "the splash screen",
    "MyMainMenu": "the main menu",
    "GirlSpa": "the bride's spa",
    "BoySpa": "the groom's spa",
    "GirlMehndi": "the bride's haldi and mehndi",
    "BoyMehndi": "the groom's haldi",
    "GirlMakeup": "the bride's makeup",
    "GirlJewelry": "the bride's jewelry",
    "GirlDressing": "the bride's dressing",
    "BoyDressing": "the groom's dressing",
    "Wedding": "the wedding",
    "MyPlayerSelection": "Wedding Guard, choosing a guard",
    "MyLevelSelection": "Wedding Guard, choosing a level",
    "MyGamePlay": "Wedding Guard, a level",
    "NoVideoPanel": "the panel saying that no video can play",
}

# Texts the same in every language, and why.
KEPT = {
    "Henna": "the game's name.",
    "English": "each language is named in its own words in the settings.",
    "हिन्दी": "each language is named in its own words in the settings.",
    "Español": "each language is named in its own words in the settings.",
    "Português (Brasil)": "each language is named in its own words in the settings.",
    "Bahasa Indonesia": "each language is named in its own words in the settings.",
}

# Texts kept in a component's fields that the game shows through _(): (component type, the
# field's path ("list[].field" for a field of each entry, "list[]" for each text of a list),
# what it is, the field naming the text object that shows it).
FIELDS = [
    ("ZNT_GameController", "gameplay_Level_Props[].levelInstruction",
     "The instruction of a level, typed out before it starts.", "gameplay_UI.startInstruction"),
    ("ZNT_GameController", "gameplay_Event_Props[].levelInstruction",
     "The instruction of a special level, typed out before it starts.",
     "gameplay_UI.startInstruction"),
    ("ZNT_PlayerSelection", "playerProps[].playerName",
     "The name of a guard to choose.", "playerStats.playerName"),
    ("DailyRewardsFacility", "rewards[].unit",
     'The unit of a daily reward, after its amount ("50 Coins") and in "You got 50 Coins!".',
     None),
    ("ZNT_GameController", "failPanelLines.kills",
     "A line of the lost level's panel: {0} gate-crashers shooed away, {1} coins each, {2} "
     "in all.", "gameplay_UI.levelFailedDetails"),
    ("ZNT_GameController", "failPanelLines.objectives",
     "A line of the lost level's panel: {0} laddoos caught, {1} coins each, {2} in all.",
     "gameplay_UI.levelFailedDetails"),
    ("ZNT_GameController", "failPanelLines.consolation",
     "A line of the lost level's panel: {0} coins paid for trying.",
     "gameplay_UI.levelFailedDetails"),
    ("ChoicesLeft", "lineFormat",
     "The line of the choices left before Next shows: {0} is how many, {1} their names "
     "(the texts below) joined by commas.", "text"),
    ("ChoicesLeft", "names[]",
     'A kind of item to choose, as the line of choices left names it ("Choose 2 more: '
     'lashes, lipstick"); lower case where the language writes it so inside a sentence.',
     None),
]

# A DejaVu Sans letter is about this wide, and a line this high, for a font size of 1.
LETTER_WIDTH = {False: 0.56, True: 0.62}
LINE_HEIGHT = 1.17


def room(size, font_size, bold, source):
    """"Room: ..." for a text in a frame of `size` at `font_size`."""
    width, height = size
    per_line = max(1, math.floor(width / (font_size * LETTER_WIDTH[bool(bold)])))
    lines = max(1, math.floor(height / (font_size * LINE_HEIGHT)))
    written = source.count("\n") + 1
    words = f"Room: about {per_line} characters a line"
    words += f", {lines} lines" if lines > 1 else ", 1 line"
    if written > 1:
        words += f" (the English takes {written}; break lines with \\n where they read best)"
    return words + ". A longer text is drawn smaller to fit."


def scene_files():
    """(name, path) of every scene and prefab file, in the order a player meets them."""
    order = list(SCENES)

    def rank(item):
        name = item[0]
        return (order.index(name) if name in order else len(order), name)
    files = [(os.path.splitext(os.path.basename(p))[0], p)
             for p in glob.glob(os.path.join(ROOT, "assets", "scenes", "*.json"))]
    files += [(os.path.splitext(os.path.basename(p))[0], p)
              for p in glob.glob(os.path.join(ROOT, "assets", "prefabs", "*.json"))]
    return sorted(files, key=rank)


def objects_of(data):
    return data["objects"] if "objects" in data else [data]


def find_object(roots, path):
    """The object description at "/Canvas/Panel/Text" among `roots`."""
    parts = [p for p in path.split("/") if p]
    level = roots
    found = None
    for part in parts:
        found = next((o for o in level if o.get("name") == part), None)
        if found is None:
            return None
        level = found.get("children", [])
    return found


class Template:
    def __init__(self):
        self.entries = []
        self.by_key = {}

    def add(self, msgid, msgctxt=None, plural=None, extracted=(), reference=None):
        key = (msgctxt, msgid)
        e = self.by_key.get(key)
        if e is None:
            e = po.Entry(msgid, msgctxt, plural)
            self.by_key[key] = e
            self.entries.append(e)
        for line in extracted:
            if line not in e.extracted:
                e.extracted.append(line)
        if reference and reference not in e.references:
            e.references.append(reference)
        if msgid in KEPT and not any(l.startswith(KEPT_MARK) for l in e.extracted):
            e.extracted.append(f"{KEPT_MARK}: {KEPT[msgid]}")
        return e


def add_scene_texts(t):
    for name, path in scene_files():
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        relative = os.path.relpath(path, ROOT)
        where = SCENES.get(name, name)

        def visit(_context, o, c):
            context = c.get("context")
            if not context or not texts.translatable(c.get("text")):
                return
            size = o.get("size", [100, 100])
            t.add(c["text"], context, extracted=[
                f"Shown in {where}.",
                room(size, c.get("fontSize", 28), c.get("bold"), c["text"])],
                reference=relative)
        texts.walk(objects_of(data), name, visit)


def field_values(value, path):
    """The texts at `path` in a component's description: "a.b" for a field of a record,
    "a[].b" for that field of each entry of a list, "a[]" for each text of a list."""
    if not path:
        return [value]
    head, sep, rest = path.partition(".")
    if head.endswith("[]"):
        items = value.get(head[:-2], []) if isinstance(value, dict) else []
        if not isinstance(items, list):
            return []
        return [v for item in items for v in field_values(item, rest)]
    if not isinstance(value, dict):
        return []
    return field_values(value.get(head), rest) if sep else [value.get(head)]


def add_field_texts(t):
    for name, path in scene_files():
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        roots = objects_of(data)
        relative = os.path.relpath(path, ROOT)

        def components(o):
            yield from o.get("components", [])
            for child in o.get("children", []):
                yield from components(child)
        for root in roots:
            for c in components(root):
                for type_name, field_path, what, shown_by in FIELDS:
                    if c.get("type") != type_name:
                        continue
                    note = [what + f" ({SCENES.get(name, name)})"]
                    if shown_by:
                        ref = c
                        for part in shown_by.split("."):
                            ref = ref.get(part, {}) if isinstance(ref, dict) else {}
                        target = find_object(roots, ref if isinstance(ref, str) else "")
                        text = next((x for x in (target or {}).get("components", [])
                                     if x.get("type") == "Text"), None)
                        if target and text:
                            note.append(room(target.get("size", [100, 100]),
                                             text.get("fontSize", 28), text.get("bold"), ""))
                    for value in field_values(c, field_path):
                        if texts.translatable(value):
                            t.add(value, extracted=note, reference=relative)


def add_promoted_games(t):
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "CrossPromotion", "Developers",
                                              "*.xml"))):
        relative = os.path.relpath(path, ROOT)
        for game in ElementTree.parse(path).getroot().iter("game"):
            name = (game.findtext("name") or "").strip()
            if texts.translatable(name):
                e = t.add(name, extracted=["The name of another game of ours, in the banner "
                                           "of the main menu."], reference=relative)
                if not any(l.startswith(KEPT_MARK) for l in e.extracted):
                    e.extracted.append(f"{KEPT_MARK}: a game's name.")


def marked_texts(sources, language, keywords):
    """The texts xgettext finds marked in `sources` (paths from the root)."""
    with tempfile.TemporaryDirectory() as tmp:
        listing = os.path.join(tmp, "files")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("\n".join(sources) + "\n")
        out = os.path.join(tmp, "code.pot")
        subprocess.run(["xgettext", f"--language={language}", "--from-code=UTF-8", "--keyword="]
                       + [f"--keyword={k}" for k in keywords]
                       + ["--add-comments=TRANSLATORS:", "--omit-header", "--no-wrap",
                          "--sort-by-file", "--force-po", "-f", listing, "-o", out],
                       cwd=ROOT, check=True)
        with open(out, encoding="utf-8") as f:
            return po.parse(f.read())


def add_code_texts(t):
    sources = []
    for folder in ("app", "game", "engine", "sdk"):
        for ext in ("cpp", "h"):
            sources += glob.glob(os.path.join(ROOT, folder, "**", "*." + ext), recursive=True)
    sources = sorted(os.path.relpath(s, ROOT) for s in sources)
    found = marked_texts(sources, "C++", ["_", "n_:1,2", "p_:1c,2"])
    # The browser page's own notices, marked with pageText() (tools/web/page_texts.py gives
    # the page their translations).
    found += marked_texts(PAGE_SOURCES, "JavaScript", [PAGE_MARKER])
    for e in found:
        notes = [c[len("TRANSLATORS:"):].strip() if c.startswith("TRANSLATORS:") else c
                 for c in e.extracted]
        files = []
        for r in e.references:
            # File names only: a line number would change the template whenever code moves.
            name = r.rsplit(":", 1)[0]
            if name not in files:
                files.append(name)
        entry = t.add(e.msgid, e.msgctxt, e.msgid_plural, extracted=notes)
        for name in files:
            if name not in entry.references:
                entry.references.append(name)


HEADER = po.Entry("")
HEADER.msgstr = ("Project-Id-Version: henna\n"
                 "Report-Msgid-Bugs-To: \n"
                 "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
                 "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
                 "Language-Team: LANGUAGE <LL@li.org>\n"
                 "Language: \n"
                 "MIME-Version: 1.0\n"
                 "Content-Type: text/plain; charset=UTF-8\n"
                 "Content-Transfer-Encoding: 8bit\n"
                 "Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n")
HEADER.comments = ["Henna: every text a player reads, for translators.",
                   "Made by tools/i18n/extract.py; do not edit by hand.",
                   ""]
HEADER.flags = ["fuzzy"]


def template_text():
    t = Template()
    add_scene_texts(t)
    add_field_texts(t)
    add_promoted_games(t)
    add_code_texts(t)
    return po.write([HEADER] + t.entries)


def main(argv):
    text = template_text()
    if "--check" in argv:
        try:
            with open(POT, encoding="utf-8") as f:
                committed = f.read()
        except OSError:
            committed = ""
        if committed != text:
            old = {(e.msgctxt, e.msgid) for e in po.parse(committed)} if committed else set()
            new = {(e.msgctxt, e.msgid) for e in po.parse(text)}
            print("po/henna.pot is not up to date with the scenes and the code: run "
                  "python3 tools/i18n/extract.py, then translate what it adds to po/*.po.")
            for ctx, msgid in sorted(new - old, key=str)[:20]:
                print(f"  new: {msgid!r}" + (f" ({ctx})" if ctx else ""))
            for ctx, msgid in sorted(old - new, key=str)[:20]:
                print(f"  gone: {msgid!r}" + (f" ({ctx})" if ctx else ""))
            return 1
        return 0
    with open(POT, "w", encoding="utf-8") as f:
        f.write(text)
    for path in sorted(glob.glob(os.path.join(ROOT, "po", "*.po"))):
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap",
                        "--previous", path, POT], check=True)
    print("extract: wrote po/henna.pot and merged", len(glob.glob(os.path.join(ROOT, "po", "*.po"))),
          "catalogues")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
