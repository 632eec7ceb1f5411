#!/usr/bin/env bash
# Builds the browser game into DIR (default build-web): the libraries first (cached, see
# wasm-libs.sh), then the game with emscripten. DIR then holds a static site: serve it as is.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
dir="${1:-build-web}"
prefix="$(bash "$here/wasm-libs.sh" | tail -1)"
# shellcheck source=tools/web/emsdk-env.sh
source "$here/emsdk-env.sh"
henna_emsdk_setup
emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}"
echo "web: the game is in $dir/ (make serve-web serves it)"
