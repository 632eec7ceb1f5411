#!/usr/bin/env bash
# Opens the game window; without a display, plays the story headless and keeps pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/henna "$@"
fi
shots="${HENNA_SHOTS:-$PWD/out/screenshots}"
mkdir -p "$shots"
echo "play: no display found; the bot plays the story headless and writes a picture of every scene to $shots"
exec ./build/henna --headless --autoplay --screenshots "$shots" --data-dir "$PWD/out/data" "$@"
