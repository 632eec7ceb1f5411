# Sourced by the browser build's scripts: sets up Debian's emscripten so that it can build.
#
# Debian's emscripten keeps its cache of system libraries read-only, so a build that needs one
# more of them stops with "Attempt to lock the cache". We give it a config of our own whose
# cache is a writable copy, kept with the other cached browser libraries. Its JS optimiser
# needs acorn, which Debian ships as node-acorn under /usr/share/nodejs.

HENNA_WEB_CACHE="${HENNA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/henna-web}"
export HENNA_WEB_CACHE

henna_emsdk_setup() {
  if ! command -v emcc >/dev/null 2>&1; then
    echo "web: emcc not found (the setup step installs Debian's emscripten)" >&2
    return 1
  fi
  local root=/usr/share/emscripten
  local home="$HENNA_WEB_CACHE/emscripten"
  mkdir -p "$home"
  # Two builds at once (two checkouts) share this cache: one sets it up, the other waits.
  (
    flock 8
    if [ ! -f "$home/cache/.copied" ]; then
      rm -rf "$home/cache" "$home/cache.tmp"
      mkdir -p "$home/cache.tmp"
      cp -a "$root/cache/." "$home/cache.tmp/"
      chmod -R u+w "$home/cache.tmp"
      touch "$home/cache.tmp/.copied"
      mv "$home/cache.tmp" "$home/cache"
    fi
    # The system config, with our cache and building into it allowed.
    sed -e '/^FROZEN_CACHE/d' -e '/^CACHE *=/d' "$root/.emscripten" >"$home/config.tmp"
    printf "\nFROZEN_CACHE = False\nCACHE = '%s'\n" "$home/cache" >>"$home/config.tmp"
    mv "$home/config.tmp" "$home/config"
  ) 8>"$home/setup.lock"
  export EM_CONFIG="$home/config"
  export EM_CACHE="$home/cache"
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}
