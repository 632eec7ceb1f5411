#!/usr/bin/env python3
"""page_texts.py OUT.js: the browser page's own notices in every shipped language.

The page (engine/backends/web/webPre.js) marks what a player reads with pageText(); the
extractor puts those texts into po/henna.pot like any other, and translators translate them
in po/*.po. This writes their translations as a script run before the page's (a --pre-js):

  Module.henna.pageTexts = {"hi": {"<English>": "<Hindi>", ...}, ...};

Only translated, non-fuzzy texts are written; a text without one shows in English."""
import json
import os
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "i18n"))

import po  # noqa: E402
from extract import PAGE_SOURCES, POT  # noqa: E402


def page_msgids():
    template = po.parse(pathlib.Path(POT).read_text(encoding="utf-8"))
    return {e.msgid for e in template
            if e.msgid and e.msgctxt is None and any(r in PAGE_SOURCES for r in e.references)}


def translations(msgids):
    table = {}
    for path in sorted((ROOT / "po").glob("*.po")):
        texts = {}
        for e in po.parse(path.read_text(encoding="utf-8")):
            if (e.msgid in msgids and e.msgctxt is None and not e.obsolete and not e.fuzzy
                    and e.msgstr):
                texts[e.msgid] = e.msgstr
        table[path.stem] = dict(sorted(texts.items()))
    return table


def main():
    out = pathlib.Path(sys.argv[1])
    table = translations(page_msgids())
    text = ("// Made by tools/web/page_texts.py from po/*.po: the page's notices, translated.\n"
            "Module.henna = Module.henna || {};\n"
            "Module.henna.pageTexts = " + json.dumps(table, ensure_ascii=False, indent=1) + ";\n")
    if out.is_file() and out.read_text(encoding="utf-8") == text:
        return
    temporary = out.with_name(out.name + ".tmp")
    temporary.write_text(text, encoding="utf-8")
    os.replace(temporary, out)


if __name__ == "__main__":
    main()
