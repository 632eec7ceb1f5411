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
group languages   gettext

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"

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

apt_update
"${as_root[@]}" apt-get -y -qq -o DPkg::Lock::Timeout="$lock_wait" install --no-install-recommends \
  "${missing[@]}"
