#!/usr/bin/env bash
# Opens the game window; without a display, plays the story headless and keeps pictures.
set -uo pipefail
cd "$(dirname "$0")/.."
henna="${HENNA_EXE:-./build/henna}"
shots="${HENNA_SHOTS:-$PWD/out/screenshots}"
args=("$@")

headless() {
  mkdir -p "$shots"
  echo "play: $1; the bot plays the story headless and writes a picture of every scene to $shots"
  exec "$henna" --headless --autoplay --screenshots "$shots" --data-dir "$PWD/out/data" "${args[@]}"
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  headless "no display found"
fi
# A display is named: open the window, and fall back if it cannot be opened after all.
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT
"$henna" "${args[@]}" 2> >(tee "$errors" >&2)
status=$?
wait
if [ "$status" -eq 1 ] && grep -q "no display could be opened" "$errors"; then
  rm -f "$errors"
  headless "the display named by DISPLAY/WAYLAND_DISPLAY cannot be opened"
fi
exit "$status"
