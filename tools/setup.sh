#!/usr/bin/env bash
# Installs the Debian packages that building, the tests and every documented make target use,
# when any is missing. It is the first step of ./play, ./test and every make target, so a bare
# Debian 12 (only git and sudo) gets what it needs, make and the compiler included.
#
# The packages, one group a line: add a package to the line of what it is for, or add a line.
set -euo pipefail

packages=()
group() { shift; packages+=("$@"); }
group build       build-essential make cmake ninja-build pkg-config help2man
group window      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
group libraries   libbox2d-dev nlohmann-json3-dev libssl-dev libpugixml-dev libcli11-dev
group tests       libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool xauth
group art         librsvg2-bin fonts-dejavu-core
group package     file lintian appstream desktop-file-utils
group format      clang-format
group languages   gettext fonts-noto-core libharfbuzz-dev
# The browser build (Debian's emscripten, art made smaller, sources of the libraries it builds)
# and its test (Debian's Chromium driven from node). Chromium's sandbox helper is only a
# recommendation of chromium, but where the kernel lets no user make namespaces (a chroot, some
# containers) the browser does not start without it.
group web         emscripten pngquant dpkg-dev chromium chromium-sandbox nodejs
# Debian's npm, unless node came with its own (NodeSource's nodejs ships npm inside).
command -v npm >/dev/null 2>&1 || group web npm

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The browser build takes its libraries' sources from the same archive with `apt-get source`,
# which needs deb-src entries beside the deb ones.
have_deb_src() {
  grep -Eqs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources ||
    grep -Eqs '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list
}

# The browser test's driver, from the npm registry at the version its lock file names.
browser_test_modules() {
  local dir
  dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/web/browser-test"
  [ -f "$dir/node_modules/puppeteer-core/package.json" ] && return 0
  echo "setup: installing the browser test's node modules"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
}

if [ ${#missing[@]} -eq 0 ] && have_deb_src; then
  browser_test_modules
  exit 0
fi
[ ${#missing[@]} -eq 0 ] || echo "setup: installing ${missing[*]}"

# sudo drops the environment, so the frontend setting is passed as part of the command.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: these packages are missing and I am not root (no sudo either): ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
fi

# Another apt (a second setup, the system's own updates) may hold its locks. apt-get install
# waits for dpkg's lock by itself; apt-get update does not wait for the lock of the package
# lists, so it is tried again while that lock is what stopped it.
lock_wait=600
apt_update() {
  local deadline=$((SECONDS + lock_wait)) log
  log="$(mktemp)"
  until "${as_root[@]}" apt-get -qq -o DPkg::Lock::Timeout="$lock_wait" update 2>"$log"; do
    if ! grep -q "Could not get lock" "$log" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    echo "setup: another apt holds the package lists; waiting"
    sleep 5
  done
  cat "$log" >&2
  rm -f "$log"
}

if ! have_deb_src; then
  echo "setup: adding deb-src to the Debian archive's entries (the browser build's sources)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -q 'debian' "$f" &&
      "${as_root[@]}" sed -i -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb deb-src/' "$f"
  done
  if ! have_deb_src && [ -f /etc/apt/sources.list ]; then
    grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list | sed -E 's/^([[:space:]]*)deb /\1deb-src /' |
      "${as_root[@]}" tee /etc/apt/sources.list.d/henna-deb-src.list >/dev/null
  fi
fi

apt_update
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get -y -qq -o DPkg::Lock::Timeout="$lock_wait" install --no-install-recommends \
    "${missing[@]}"
fi
browser_test_modules
