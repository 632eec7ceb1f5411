#!/usr/bin/env python3
"""stamp_worker.py TEMPLATE OUT BUILD_DIR: writes the service worker with this build's digest.

The digest covers every file the worker keeps, so any change to the game, its data or its
page gives the worker a new cache, and browsers replace the old one on the next visit."""
import hashlib
import pathlib
import re
import sys


def main():
    template, out, build = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    text = template.read_text()
    files = re.search(r"var FILES = \[(.*?)\];", text, re.S).group(1)
    digest = hashlib.sha256(text.encode())
    for name in re.findall(r"'([^']+)'", files):
        path = build / name
        if name.endswith("/") or not path.is_file():
            if not name.endswith("/"):
                sys.exit(f"stamp_worker: {path} is missing")
            continue
        digest.update(name.encode())
        digest.update(path.read_bytes())
    stamped = text.replace("@HENNA_BUILD@", digest.hexdigest()[:16])
    tmp = out.with_suffix(".tmp")
    tmp.write_text(stamped)
    tmp.replace(out)


if __name__ == "__main__":
    main()
