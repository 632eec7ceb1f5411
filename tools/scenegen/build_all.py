"""Writes every shipped scene file: runs each generator in this folder in turn."""

import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATORS = ["splash.py", "frontend.py", "story.py", "dressup.py", "gameplay.py"]

if __name__ == "__main__":
    sys.path.insert(0, HERE)
    for name in GENERATORS:
        print("scenegen:", name)
        runpy.run_path(os.path.join(HERE, name), run_name="__main__")
