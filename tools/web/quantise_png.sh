#!/bin/sh
# quantise_png.sh PNGQUANT IN OUT: OUT is IN reduced to a palette, or IN itself when pngquant
# cannot reach the quality asked for or the result would not be smaller.
set -eu
pngquant="$1" in="$2" out="$3"
rm -f "$out"
status=0
"$pngquant" --quality=70-100 --speed 3 --strip --skip-if-larger --output "$out" -- "$in" || status=$?
case "$status" in
  0) ;;
  98 | 99) cp "$in" "$out" ;;  # too large or quality too low: keep the render
  *) exit "$status" ;;
esac
