#!/usr/bin/env python3
"""publish_site.py TREE SITE: puts the browser game's site, and nothing else, into SITE.

TREE is the browser build's folder (build files, full-size renders, the stamped service
worker); the site is exactly what the service worker keeps (its FILES list) and the worker
itself. A file is replaced only when it changed, each through a temporary file and a rename,
and the worker goes last, so a browser that sees a new worker finds the new files beside it.
Files this script put into SITE before and no longer publishes are removed; anything else in
SITE is left alone. SITE may not hold the source tree or TREE (WEB_DIR=. would fill the
checkout with the site, and a later clean would take it with it)."""
import json
import os
import pathlib
import re
import sys

RECORD = "published-site.json"  # in TREE: where the site went and what it holds


def site_files(tree):
    worker = (tree / "sw.js").read_text()
    listed = re.search(r"var FILES = \[(.*?)\];", worker, re.S).group(1)
    names = [n for n in re.findall(r"'([^']+)'", listed) if not n.endswith("/")]
    return names + ["sw.js"]  # the worker last


def inside(path, folder):
    return path == folder or folder in path.parents


def copy_if_changed(source, target):
    data = source.read_bytes()
    if target.is_file() and target.stat().st_size == len(data) and target.read_bytes() == data:
        return False
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name("." + target.name + ".publishing")
    temporary.write_bytes(data)
    os.replace(temporary, target)
    return True


def main():
    tree = pathlib.Path(sys.argv[1]).resolve()
    site = pathlib.Path(sys.argv[2]).resolve()
    source = pathlib.Path(__file__).resolve().parents[2]
    for kept, what in ((source, "the source tree"), (tree, "the build folder")):
        if inside(kept, site):
            sys.exit(f"publish_site: {site} holds {what} ({kept}); name a folder of its own for the site")
    if inside(site, tree):
        sys.exit(f"publish_site: {site} is inside the build folder {tree}; name a folder outside it")
    names = site_files(tree)
    for name in names:
        if not (tree / name).is_file():
            sys.exit(f"publish_site: {tree / name} is missing")

    record_file = tree / RECORD
    try:
        record = json.loads(record_file.read_text())
    except (OSError, ValueError):
        record = {}
    changed = [name for name in names if copy_if_changed(tree / name, site / name)]
    if record.get("site") == str(site):
        for gone in sorted(set(record.get("files", [])) - set(names)):
            (site / gone).unlink(missing_ok=True)
    temporary = record_file.with_suffix(".tmp")
    temporary.write_text(json.dumps({"site": str(site), "files": names}, indent=1) + "\n")
    os.replace(temporary, record_file)
    if changed:
        print(f"web: {len(changed)} of the site's {len(names)} files changed in {site}")


if __name__ == "__main__":
    main()
