"""The texts a player reads in the scene files, and where each one shows.

Every text with a letter in it gets a context when its scene is written: the scene (or
prefab) name and the object path, "MyMainMenu/Canvas/SettingsPanel/Panel/Title". The game
looks the text up under that context in the player's language (engine/ui/Text.h), and
tools/i18n/extract.py collects the same texts, contexts and frames into po/henna.pot, so a
translator sees where a text shows and how much room it has. A text that is only digits,
signs or a tick ("000", "0 / 0", "✓") reads the same everywhere and gets none.

Object descriptions kept inside a component's field (a template the game copies, such as a
daily reward cell) are walked too: their context continues from the object that holds them,
through the field's name.
"""


def translatable(value):
    """Whether a text has words to translate."""
    return isinstance(value, str) and any(ch.isalpha() for ch in value)


def _is_object(value):
    return isinstance(value, dict) and "name" in value and (
        "components" in value or "children" in value or "position" in value or "size" in value)


def walk(roots, prefix, visit):
    """Calls visit(context, object, text component) for every text under `roots`."""
    def node(o, path):
        for c in o.get("components", []):
            if c.get("type") == "Text":
                visit(path, o, c)
            for field, value in c.items():
                if _is_object(value):
                    node(value, f"{path}/{field}/{value['name']}")
                elif isinstance(value, list):
                    for item in value:
                        if _is_object(item):
                            node(item, f"{path}/{field}/{item['name']}")
        for child in o.get("children", []):
            node(child, f"{path}/{child['name']}")
    for root in roots:
        node(root, f"{prefix}/{root['name']}")


def annotate(name, roots):
    """Gives every translatable text under `roots` its context (and takes it from the rest)."""
    def visit(context, _o, c):
        if translatable(c.get("text")):
            c["context"] = context
        else:
            c.pop("context", None)
    walk(roots, name, visit)
    return roots
