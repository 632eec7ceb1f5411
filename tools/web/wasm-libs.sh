#!/usr/bin/env bash
# Builds the C and C++ libraries the browser game links, for WebAssembly, from Debian's own
# source packages at exactly the versions the desktop build links: SDL2, SDL2_ttf (FreeType
# and HarfBuzz, so scripts that need shaping are shaped in the browser too), SDL2_image,
# SDL2_mixer, Box2D, zlib and pugixml; nlohmann-json's headers are copied from its package.
#
# emscripten's own "ports" download their sources from the web, which this project never
# does: everything comes from `apt-get source`. The result is kept in a cache outside the
# build folder ($HENNA_WEB_CACHE, default ~/.cache/henna-web), keyed by this script, the
# compiler and the versions, so a second build reuses it and a changed one builds anew.
#
#   tools/web/wasm-libs.sh          # builds what is missing; prints the prefix last
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=tools/web/emsdk-env.sh
source "$here/emsdk-env.sh"
mkdir -p "$HENNA_WEB_CACHE"
exec 9>"$HENNA_WEB_CACHE/lock"
flock 9
henna_emsdk_setup

# Source package, and the installed package whose version the desktop build links.
packages=(
  "libsdl2 libsdl2-dev"
  "libsdl2-ttf libsdl2-ttf-dev"
  "libsdl2-image libsdl2-image-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
  "box2d libbox2d-dev"
  "zlib zlib1g"
  "freetype libfreetype6"
  "harfbuzz libharfbuzz0b"
  "pugixml libpugixml-dev"
)

declare -A version
for entry in "${packages[@]}"; do
  read -r source binary <<<"$entry"
  v="$(dpkg-query -W -f='${source:Version}' "$binary" 2>/dev/null || true)"
  if [ -z "$v" ]; then
    echo "web: $binary is not installed, so the version to build is unknown (run the setup step)" >&2
    exit 1
  fi
  version[$source]="$v"
done

key="$({
  cat "${BASH_SOURCE[0]}"
  emcc --version | head -1
  for entry in "${packages[@]}"; do
    read -r source _ <<<"$entry"
    echo "$source ${version[$source]}"
  done
} | sha256sum | cut -c1-16)"
prefix="$HENNA_WEB_CACHE/libs-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# What earlier versions of this script or of the packages left is of no further use.
rm -rf "$HENNA_WEB_CACHE"/work-* "$HENNA_WEB_CACHE"/libs-*
work="$HENNA_WEB_CACHE/work-$key"
mkdir -p "$work/src" "$work/logs" "$prefix/include" "$prefix/lib"
jobs="$(nproc)"
echo "web: building the browser libraries into $prefix (logs in $work/logs)" >&2

# Unpacks source package $1 at its pinned version into $work/src/$1.
fetch() {
  local name="$1" dir="$work/src/$1"
  mkdir -p "$dir.dl"
  (cd "$dir.dl" && apt-get source --download-only -qq "$name=${version[$name]}") >"$work/logs/$name.fetch" 2>&1 || {
    echo "web: apt-get source $name=${version[$name]} failed (is a deb-src entry configured?)" >&2
    cat "$work/logs/$name.fetch" >&2
    return 1
  }
  dpkg-source --no-check -x "$dir.dl"/*.dsc "$dir" >>"$work/logs/$name.fetch" 2>&1
}

# Configures, builds and installs the CMake project in $work/src/$1 with options $2...
cmake_build() {
  local name="$1"
  shift
  emcmake cmake -S "$work/src/$name" -B "$work/build/$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" &&
    cmake --build "$work/build/$name" -j "$jobs" &&
    cmake --install "$work/build/$name"
}

# Runs step $2... for library $1, its output in the log; says which failed.
step() {
  local name="$1"
  shift
  if ! "$@" >>"$work/logs/$name.log" 2>&1; then
    echo "web: building $name failed; the end of $work/logs/$name.log:" >&2
    tail -30 "$work/logs/$name.log" >&2
    return 1
  fi
}

build_zlib() {
  # Its CMake file wants win32/zlib1.rc, which the Debian tarball leaves out.
  cd "$work/src/zlib" &&
    emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a &&
    emmake make install
}

build_freetype() {
  cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
  cmake_build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
}

build_sdl2() {
  # No threads: the browser game runs on the page's one thread.
  cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

build_ttf() {
  cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
}

build_image() {
  # stb_image reads the pictures and miniz writes PNGs: no libpng needed.
  cmake_build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
}

build_mixer() {
  # The game plays sounds it synthesises itself: no codec is needed.
  cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
}

build_box2d() {
  cmake_build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_pugixml() {
  cmake_build pugixml -DPUGIXML_BUILD_TESTS=OFF
}

for entry in "${packages[@]}"; do
  read -r source _ <<<"$entry"
  fetch "$source"
done

# SDL2's configure checks take the longest: it builds beside the independent libraries, and
# the SDL2 add-ons follow it.
pids=()
(step libsdl2 build_sdl2) &
pids+=($!)
(step zlib build_zlib && step freetype build_freetype && step harfbuzz build_harfbuzz) &
pids+=($!)
(step box2d build_box2d && step pugixml build_pugixml) &
pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || exit 1
step libsdl2-ttf build_ttf
step libsdl2-image build_image
step libsdl2-mixer build_mixer

cp -r /usr/include/nlohmann "$prefix/include/"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
