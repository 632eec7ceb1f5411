#!/usr/bin/env python3
"""Records what the game's window frames cost: a windowed run under a virtual X display (Xvfb),
drawn with the software renderer at 540 x 960, with the game's --frame-times record.

    python3 tools/window_frames.py story     # the player bot plays the whole story
    python3 tools/window_frames.py photos    # the wedding, the camera pressed twice in a row
    python3 tools/window_frames.py level     # the bot plays Wedding Guard for --seconds

Prints the record's summary (count, median, 99th percentile and maximum work time in
microseconds, with and without the waits for a processor) and the slowest frames with their
scenes. --keep FILE keeps the whole record. Other options are passed to the game. The clicks of
`photos` are real X clicks (xdotool) on the camera button above the final panel's right end.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_cpu import ROOT, start_xvfb  # noqa: E402

# Where the wedding's camera button sits in the 540 x 960 window, in pixels.
CAMERA = (450, 695)


def game_window(display, pid, deadline):
    """The X window of the game's process, once it has one."""
    env = dict(os.environ, DISPLAY=display)
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               env=env, capture_output=True, text=True)
        ids = found.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.2)
    return None


def click(display, window, x, y):
    env = dict(os.environ, DISPLAY=display)
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                   env=env, check=True)


def wait_for_line(path, text, deadline):
    while time.monotonic() < deadline:
        with open(path, encoding="utf-8", errors="replace") as f:
            if text in f.read():
                return True
        time.sleep(0.1)
    return False


def run(henna, mode, seconds, display, extra, record):
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    with tempfile.TemporaryDirectory(prefix="henna-frames-") as tmp:
        log = os.path.join(tmp, "log.txt")
        args = [henna, "--software-renderer", "--mute", "--data-dir", os.path.join(tmp, "data"),
                "--frame-times", record, "--log-level", "info"]
        if mode == "story":
            args += ["--autoplay"]
        elif mode == "level":
            args += ["--autoplay", "levels", "--seconds", str(seconds)]
        else:
            args += ["--scene", "Wedding", "--photos", os.path.join(tmp, "photos"),
                     "--seconds", str(seconds)]
        with open(log, "w", encoding="utf-8") as out:
            game = subprocess.Popen([*args, *extra], env=env, stdout=out, stderr=out)
            if mode == "photos":
                deadline = time.monotonic() + 60
                window = game_window(display, game.pid, deadline)
                # The final panel is up 2 s of game time after the scene loads.
                if not window or not wait_for_line(log, "Scene loaded: Wedding", deadline):
                    game.kill()
                    sys.exit("window_frames: the wedding did not show")
                time.sleep(4.0)
                for _ in range(2):
                    click(display, window, *CAMERA)
                    wait_for_line(log, "Photo saved", time.monotonic() + 30)
            code = game.wait()
        # A level run is cut short by --seconds, which the bot reports as not finishing.
        if code != 0 and mode != "level":
            with open(log, encoding="utf-8", errors="replace") as f:
                sys.stderr.write(f.read()[-4000:])
        if mode == "photos":
            with open(log, encoding="utf-8", errors="replace") as f:
                saved = f.read().count("Photo saved")
            print(f"photos saved: {saved}")
        return code


def report(record, slowest):
    with open(record, encoding="utf-8") as f:
        lines = f.read().splitlines()
    frames = []
    for line in lines[1:]:
        parts = line.split()
        if len(parts) == 4 and parts[0].isdigit():
            frames.append((int(parts[2]), int(parts[0]), parts[1], int(parts[3])))
    for line in lines:
        if line.startswith("frames ") or line.startswith("without cpu waits"):
            print(line)
    for work, frame, scene, waited in sorted(frames, reverse=True)[:slowest]:
        print(f"  frame {frame} {scene}: {work} us (of it {waited} us waiting for a processor)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("mode", choices=["story", "photos", "level"])
    parser.add_argument("--henna", default=os.path.join(ROOT, "build", "henna"))
    parser.add_argument("--seconds", type=float, default=12.0,
                        help="length of a photos or level run (the story ends by itself)")
    parser.add_argument("--slowest", type=int, default=8, help="slowest frames to list")
    parser.add_argument("--keep", help="keep the frame-time record in this file")
    args, extra = parser.parse_known_args()
    if args.mode == "photos" and not shutil.which("xdotool"):
        sys.exit("window_frames: xdotool is missing (apt-get install xdotool)")
    server, display = start_xvfb(540, 960)
    try:
        with tempfile.TemporaryDirectory(prefix="henna-record-") as tmp:
            record = args.keep or os.path.join(tmp, "frames.txt")
            code = run(args.henna, args.mode, args.seconds, display, extra, record)
            report(record, args.slowest)
    finally:
        server.terminate()
    sys.exit(0 if code == 0 or args.mode == "level" else 1)


if __name__ == "__main__":
    main()
