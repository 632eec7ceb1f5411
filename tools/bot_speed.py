#!/usr/bin/env python3
"""How many times faster than real time the headless story bot plays.

Runs `henna --headless --autoplay` RUNS times (default 15), each on an empty data folder on
tmpfs (/dev/shm), so that the fsyncs of the saves on a slow disk do not hide the game's own
work, and prints the median, the fastest and the slowest wall time of the whole process (start
to exit) and the multiple of real time they make: game time is the story's frames at 1/60 s,
counted by one more run with --frame-times before the timed ones. The load average at the start
and at the end says how busy the machine was; on a shared machine the figures are only worth
quoting with it.

    python3 tools/bot_speed.py                  # build/henna, 15 runs
    python3 tools/bot_speed.py --runs 30 --henna /usr/games/henna
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME_SECONDS = 1.0 / 60.0
SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--henna", default=os.path.join(SOURCE, "build", "henna"),
                        help="the game to run (default: build/henna of this tree)")
    parser.add_argument("--runs", type=int, default=15, help="timed runs (default 15)")
    parser.add_argument("--scratch", default="/dev/shm",
                        help="folder on tmpfs for the data folders (default /dev/shm)")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs must be at least 1")
    if not os.access(args.henna, os.X_OK):
        parser.error(f"no game to run at {args.henna} (build it first: make build)")
    if not os.path.isdir(args.scratch):
        parser.error(f"--scratch {args.scratch} is not a folder")
    return args


def load_average():
    one, five, fifteen = os.getloadavg()
    return f"{one:.2f} {five:.2f} {fifteen:.2f}"


def play(henna, data, extra=()):
    """One story on an emptied data folder; returns its wall time in seconds."""
    shutil.rmtree(data, ignore_errors=True)
    command = [henna, "--headless", "--autoplay", "--data-dir", data, *extra]
    start = time.perf_counter()
    run = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True)
    wall = time.perf_counter() - start
    if run.returncode != 0 or "autoplay: finished" not in run.stdout:
        sys.exit(f"bot_speed: the bot did not finish the story (exit {run.returncode}):\n"
                 + run.stderr[-2000:])
    return wall


def story_frames(henna, data, scratch):
    """The frames of one story, from --frame-times (the bot plays the same every run)."""
    times = os.path.join(scratch, "frame-times.txt")
    play(henna, data, ["--frame-times", times])
    frames = 0
    with open(times, encoding="utf-8") as lines:
        for line in lines:
            first = line.split(" ", 1)[0]
            if first.isdigit():
                frames = max(frames, int(first))
    if frames == 0:
        sys.exit(f"bot_speed: {times} lists no frames")
    return frames


def main():
    args = parse_args()
    scratch = tempfile.mkdtemp(prefix="henna-bot-speed-", dir=args.scratch)
    try:
        data = os.path.join(scratch, "data")
        load_before = load_average()
        frames = story_frames(args.henna, data, scratch)
        walls = sorted(play(args.henna, data) for _ in range(args.runs))
        load_after = load_average()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    game_seconds = frames * FRAME_SECONDS
    print(f"story: {frames} frames = {game_seconds:.1f} s of game time; "
          f"{args.runs} runs, data folder in {args.scratch}")
    for name, wall in (("median", statistics.median(walls)), ("fastest", walls[0]),
                       ("slowest", walls[-1])):
        print(f"{name:8} {wall * 1000:7.1f} ms  {game_seconds / wall:7.0f} x real time")
    print(f"load average (1, 5, 15 min): {load_before} at the start, {load_after} at the end")


if __name__ == "__main__":
    main()
