#!/usr/bin/env bash
# Builds the browser game: the libraries first (cached, see wasm-libs.sh), then the game with
# emscripten in TREE (default build-wasm: build files, the full-size renders the browser test
# compares with), and last the site itself in SITE (default build-web): only what a static web
# server serves, so serve SITE as it is.
#
#   tools/web/build.sh [SITE [TREE]]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
site="$(realpath -m "${1:-build-web}")"
tree="$(realpath -m "${2:-build-wasm}")"
# Earlier builds kept their build files in the site's folder: that tree is of no further use.
if [ -f "$site/CMakeCache.txt" ] &&
  grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$site/CMakeCache.txt"; then
  echo "web: $site held an earlier browser build's files; removing them (the build is in $tree now)"
  rm -rf "$site"
fi
prefix="$(bash "$here/wasm-libs.sh" | tail -1)"
# shellcheck source=tools/web/emsdk-env.sh
source "$here/emsdk-env.sh"
henna_emsdk_setup
emcmake cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DHENNA_WEB_SITE_DIR="$site" >/dev/null
cmake --build "$tree" -j "${JOBS:-$(nproc)}"
echo "web: the game is in $site/ (make serve-web serves it)"
