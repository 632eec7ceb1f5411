#!/usr/bin/env python3
"""Measures how much CPU the game's window uses: a windowed run of a scene under a virtual X
display (Xvfb), drawn with the software renderer, for a fixed time.

    python3 tools/window_cpu.py                  # the consent dialog and the wedding, 10 s each
    python3 tools/window_cpu.py --scene GirlSpa --seconds 5 --henna build/henna
    python3 tools/window_cpu.py --settle 5 --scene MyMainMenu   # only the idle window

With --settle S the game first runs S seconds (starting, reading its pictures, the scene's
opening animations) and only the --seconds after that are counted, from the process's own
CPU times: what an idle window costs. Other options are passed to the game. Prints one line per scene: the CPU seconds the game used
(user + system), the wall time and the share of one core. The X server's own work is not counted. Needs Xvfb (tools/setup.sh
installs it). The first run after a build also pays for reading the pictures.
"""

import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def start_xvfb(width, height):
    """A private virtual display; returns (process, display name)."""
    if not shutil.which("Xvfb"):
        sys.exit("window_cpu: Xvfb is missing (apt-get install xvfb)")
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten",
         "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        sys.exit("window_cpu: Xvfb did not start")
    return server, ":" + number


CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def process_cpu(pid):
    """User + system CPU seconds of a running process, all its threads, from /proc."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def measure_settled(henna, scene, settle, seconds, display, extra):
    """Runs the game in a window; returns (cpu seconds, wall seconds, exit code) of the
    `seconds` after the first `settle`."""
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    with tempfile.TemporaryDirectory(prefix="henna-cpu-") as data:
        game = subprocess.Popen(
            [henna, "--scene", scene, "--seconds", str(settle + seconds + 2),
             "--software-renderer", "--mute", "--data-dir", data, "--log-level", "warning",
             *extra], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        time.sleep(settle)
        start_cpu, start = process_cpu(game.pid), time.monotonic()
        time.sleep(seconds)
        cpu, wall = process_cpu(game.pid) - start_cpu, time.monotonic() - start
        _, err = game.communicate()
    if game.returncode != 0:
        sys.stderr.write(err)
    return cpu, wall, game.returncode


def measure(henna, scene, seconds, display, extra):
    """Runs the game in a window; returns (cpu seconds, wall seconds, exit code)."""
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    with tempfile.TemporaryDirectory(prefix="henna-cpu-") as data:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.monotonic()
        run = subprocess.run(
            [henna, "--scene", scene, "--seconds", str(seconds), "--software-renderer", "--mute",
             "--data-dir", data, "--log-level", "warning", *extra],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        wall = time.monotonic() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
    return cpu, wall, run.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--henna", default=os.path.join(ROOT, "build", "henna"))
    parser.add_argument("--scene", action="append",
                        help="scene to run (repeatable; default Consent and Wedding)")
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--settle", type=float, default=0.0,
                        help="seconds to let the game start and settle before counting")
    args, extra = parser.parse_known_args()
    scenes = args.scene or ["Consent", "Wedding"]
    # The window opens at 540 x 960; the virtual screen is just that big.
    server, display = start_xvfb(540, 960)
    failed = False
    try:
        for scene in scenes:
            if args.settle > 0:
                cpu, wall, code = measure_settled(args.henna, scene, args.settle, args.seconds,
                                                  display, extra)
            else:
                cpu, wall, code = measure(args.henna, scene, args.seconds, display, extra)
            failed |= code != 0
            print(f"{scene}: {cpu:.2f} s CPU in {wall:.1f} s ({100 * cpu / wall:.0f} % of a core)"
                  + ("" if code == 0 else f", exit code {code}"))
    finally:
        server.terminate()
        server.wait()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
