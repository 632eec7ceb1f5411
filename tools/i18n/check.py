#!/usr/bin/env python3
"""Checks the translations in po/*.po against the template po/henna.pot, beyond what
msgfmt --check looks at:

  - every text of the template is translated, and none is left fuzzy;
  - a translation keeps the places of its English ("{0}", "{1}" ..., "{count}"), so no number
    or name goes missing and none is made up;
  - a translation the same as the English is either a text the template keeps as it is in
    every language, or says so in a translator's comment ("# The same in Spanish."), so an
    English text copied over unread is caught;
  - a text the template keeps is kept.

  python3 tools/i18n/check.py                  every catalogue; exit 1 with one line per fault
  python3 tools/i18n/check.py --template T.pot A.po ...    these against that template
"""

import glob
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import po  # noqa: E402
from extract import KEPT_MARK, POT  # noqa: E402

PLACE = re.compile(r"\{\w+\}")


def places(text):
    return set(PLACE.findall(text))


def has_words(text):
    return any(ch.isalpha() for ch in PLACE.sub("", text))


def check(path, template):
    faults = []
    code = os.path.splitext(os.path.basename(path))[0]
    result = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path],
                            capture_output=True, text=True)
    if result.returncode != 0:
        faults.append(f"msgfmt --check: {result.stderr.strip()}")
    with open(path, encoding="utf-8") as f:
        entries = po.parse(f.read())
    header = next((e for e in entries if e.msgid == "" and e.msgctxt is None), None)
    if header is None or f"Language: {code}\n" not in header.msgstr:
        faults.append(f'the header must say "Language: {code}"')
    live = {e.key: e for e in entries if not e.obsolete and e.msgid}
    for t in template:
        where = repr(t.msgid[:60]) + (f" ({t.msgctxt})" if t.msgctxt else "")
        e = live.get(t.key)
        if e is None:
            faults.append(f"{where}: missing (run python3 tools/i18n/extract.py)")
            continue
        translations = e.translations()
        if e.fuzzy or not translations or any(not s for s in translations):
            faults.append(f"{where}: not translated" + (" (fuzzy)" if e.fuzzy else ""))
            continue
        english = places(t.msgid) | places(t.msgid_plural or "")
        for s in translations:
            if places(s) != english:
                faults.append(f"{where}: the translation {s!r} has the places "
                              f"{sorted(places(s))}, the English {sorted(english)}")
        kept = any(line.startswith(KEPT_MARK) for line in t.extracted)
        if kept and translations != [t.msgid]:
            faults.append(f"{where}: kept as it is in every language, but translated")
        same = [s for s in translations if s in (t.msgid, t.msgid_plural)]
        if same and not kept and has_words(t.msgid) and not any(
                c.lower().startswith("the same in") for c in e.comments):
            faults.append(f"{where}: the same as the English; if that is right, say so with "
                          f'a translator comment ("# The same in ...")')
    return faults


def main(argv):
    pot = POT
    if argv[:1] == ["--template"] and len(argv) >= 2:
        pot, argv = argv[1], argv[2:]
    with open(pot, encoding="utf-8") as f:
        template = [e for e in po.parse(f.read()) if e.msgid]
    failed = False
    for path in argv or sorted(glob.glob(os.path.join(ROOT, "po", "*.po"))):
        faults = check(path, template)
        name = os.path.relpath(path, ROOT)
        for fault in faults:
            print(f"{name}: {fault}")
        failed = failed or bool(faults)
        if not faults:
            print(f"{name}: {len(template)} texts, all translated")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
