"""Reading and writing gettext catalogues (.po and .pot) as lists of entries.

Only what our tools need: translator, extracted and reference comments, flags, context,
singular and plural, and the translations. Obsolete entries ("#~") are read and marked, so
a check can tell them from live ones.
"""

import re


class Entry:
    def __init__(self, msgid="", msgctxt=None, msgid_plural=None):
        self.msgctxt = msgctxt
        self.msgid = msgid
        self.msgid_plural = msgid_plural
        self.msgstr = ""           # the translation of a text without a plural
        self.msgstr_plural = {}    # form number -> translation, for one with a plural
        self.comments = []         # "# " lines, the translator's own
        self.extracted = []        # "#. " lines, for the translator
        self.references = []       # "#: " lines
        self.flags = []            # "#, " flags: fuzzy, c-format ...
        self.obsolete = False

    @property
    def key(self):
        return (self.msgctxt, self.msgid)

    @property
    def fuzzy(self):
        return "fuzzy" in self.flags

    def translations(self):
        """Every translation the entry holds (one, or one per plural form)."""
        if self.msgid_plural is not None:
            return [self.msgstr_plural[k] for k in sorted(self.msgstr_plural)]
        return [self.msgstr]


_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b",
            "f": "\f", "v": "\v"}


def _unquote(text):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError("expected a quoted string: " + text)
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            out.append(_ESCAPES.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _quote(text):
    return '"' + (text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
                  .replace("\r", "\\r").replace("\n", "\\n")) + '"'


def parse(text):
    """The entries of a catalogue's text, the header (msgid "") first when it has one."""
    entries = []
    entry = Entry()
    field = None
    started = False

    def finish():
        nonlocal entry, field, started
        if started:
            entries.append(entry)
        entry, field, started = Entry(), None, False

    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip("\n")
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].lstrip()
            if not line or line.startswith("#"):
                continue
        if not line.strip():
            finish()
            continue
        try:
            if line.startswith("#"):
                if started and field is not None:
                    finish()
                kind, rest = line[:2], line[2:].strip()
                if kind == "#.":
                    entry.extracted.append(rest)
                elif kind == "#:":
                    entry.references.extend(rest.split())
                elif kind == "#,":
                    entry.flags.extend(f.strip() for f in rest.split(",") if f.strip())
                elif kind == "#|":
                    pass  # an earlier msgid msgmerge keeps for the translator
                else:
                    entry.comments.append(line[1:].strip())
                continue
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(".*")\s*$', line)
            if m:
                name = m.group(1)
                if name in ("msgctxt", "msgid") and field is not None and field.startswith("msgstr"):
                    finish()
                started = True
                entry.obsolete = entry.obsolete or obsolete
                value = _unquote(m.group(3))
                if name == "msgctxt":
                    entry.msgctxt, field = value, "msgctxt"
                elif name == "msgid":
                    entry.msgid, field = value, "msgid"
                elif name == "msgid_plural":
                    entry.msgid_plural, field = value, "msgid_plural"
                elif m.group(2) is not None:
                    form = int(m.group(2))
                    entry.msgstr_plural[form] = value
                    field = ("msgstr", form)
                else:
                    entry.msgstr, field = value, "msgstr"
                continue
            if line.startswith('"') and field is not None:
                value = _unquote(line)
                if isinstance(field, tuple):
                    entry.msgstr_plural[field[1]] += value
                else:
                    setattr(entry, field, getattr(entry, field) + value)
                continue
        except ValueError as e:
            raise ValueError(f"line {number}: {e}") from None
        raise ValueError(f"line {number}: cannot read {raw!r}")
    finish()
    return entries


def _string(keyword, value):
    # A text of several lines is written a line of the catalogue per line of the text.
    if "\n" in value[:-1]:
        parts = value.split("\n")
        pieces = [p + "\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
        return [f'{keyword} ""'] + [_quote(p) for p in pieces]
    return [f"{keyword} {_quote(value)}"]


def write(entries):
    """The text of a catalogue of `entries`."""
    out = []
    for e in entries:
        out += ["# " + c if c else "#" for c in e.comments]
        out += ["#. " + c for c in e.extracted]
        out += ["#: " + r for r in e.references]
        if e.flags:
            out.append("#, " + ", ".join(e.flags))
        if e.msgctxt is not None:
            out += _string("msgctxt", e.msgctxt)
        out += _string("msgid", e.msgid)
        if e.msgid_plural is not None:
            out += _string("msgid_plural", e.msgid_plural)
            forms = e.msgstr_plural or {0: "", 1: ""}
            for k in sorted(forms):
                out += _string(f"msgstr[{k}]", forms[k])
        else:
            out += _string("msgstr", e.msgstr)
        out.append("")
    return "\n".join(out)
