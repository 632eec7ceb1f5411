#!/usr/bin/env bash
# The README's two commands on a bare Debian: builds a minimal root with debootstrap (only git
# and sudo added) from the archive this machine's apt sources name, clones the committed tree
# into it, and runs the README's test command and then its play command there, as a normal
# user with sudo (or as root with --user root): the play command once as it is (no display:
# the headless bot) and once in a virtual display (the window). Prints each result and time.
#
#   sudo tools/bare_machine_check.sh [--user NAME|root] [--keep] [--package] [ROOT_DIR]
#
# ROOT_DIR (default: out/bare-root in this tree) is made afresh and removed at the end unless
# --keep is given. With --package it also builds the Debian packages there, installs them with
# apt, starts the installed game as the user and purges them again.
# It needs root, the network and several minutes; it is not part of the test suite.
set -euo pipefail

top="$(cd "$(dirname "$0")/.." && pwd)"
user="tester"
keep=0
package=0
root=""
while [ $# -gt 0 ]; do
  case "$1" in
    --user) user="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    --package) package=1; shift ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bare machine: unknown option $1" >&2; exit 2 ;;
    *) root="$1"; shift ;;
  esac
done
root="${root:-$top/out/bare-root}"
if [ "$(id -u)" -ne 0 ]; then
  echo "bare machine: needs root (debootstrap, chroot); run it with sudo" >&2
  exit 2
fi
if [ -e "$root" ]; then
  echo "bare machine: $root exists already; remove it or name another folder" >&2
  exit 2
fi

# The commands exactly as the README's "Two commands" block gives them.
readme_command() {
  awk -v word="$1" '/^## Two commands/{f=1} f&&/^```/{n++; next}
    f&&n==1&&index($0,word){sub(/#.*/,""); sub(/[[:space:]]+$/,""); print; exit}' "$top/README.md"
}
test_command="$(readme_command test)"
play_command="$(readme_command play)"
if [ -z "$test_command" ] || [ -z "$play_command" ]; then
  echo "bare machine: README.md has no play and test commands under '## Two commands'" >&2
  exit 2
fi

# The archive this machine installs from: the first source of its own release, in either of
# apt's formats.
codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
mirror="$(
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && awk -v s="$codename" '$1=="deb" { for (i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {
      if ($(i+1)==s) print $i; break } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && awk -v s="$codename" 'BEGIN{RS=""; FS="\n"} /(^|\n)Types:[^\n]*deb([ \n]|$)/ {
      uris=""; ok=0; for (i=1;i<=NF;i++) { if ($i ~ /^URIs:/) { sub(/^URIs:[ \t]*/,"",$i); uris=$i }
      if ($i ~ /^Suites:/) { n=split($i,w,/[ \t]+/); for (j=2;j<=n;j++) if (w[j]==s) ok=1 } }
      if (ok) { split(uris,u,/[ \t]+/); print u[1] } }' "$f"
  done | head -n 1
)"
if [ -z "$mirror" ]; then
  echo "bare machine: no apt source of $codename found in /etc/apt" >&2
  exit 2
fi

if ! command -v debootstrap >/dev/null 2>&1; then
  echo "bare machine: installing debootstrap"
  DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=600 install debootstrap
fi

cleanup() {
  # Every mount lived in the check's own mount namespace, so nothing is mounted here; make
  # sure before anything under the root is removed.
  if [ "$keep" -eq 0 ] && [ -d "$root" ]; then
    if findmnt -rn -o TARGET | grep -qF "$root/"; then
      echo "bare machine: something is still mounted under $root; left in place" >&2
    else
      rm -rf "$root"
    fi
  fi
}
trap cleanup EXIT

started=$SECONDS
echo "bare machine: debootstrap --variant=minbase $codename from $mirror into $root"
mkdir -p "$(dirname "$root")"
debootstrap --variant=minbase --include=git,sudo "$codename" "$root" "$mirror" \
  >"$root.debootstrap.log" 2>&1 || { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
rm -f "$root.debootstrap.log"
bootstrap_seconds=$((SECONDS - started))

# The root keeps debootstrap's own list of sources: the release from that archive, as a fresh
# debootstrap has it.
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Where this machine trusts certificate authorities of its own (a network that inspects TLS),
# the root trusts them too: ca-certificates takes them up when setup installs it, and npm, which
# otherwise keeps to the authorities it was built with, reads the system's list.
if ls /usr/local/share/ca-certificates/*.crt >/dev/null 2>&1; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  echo "cafile=/etc/ssl/certs/ca-certificates.crt" >"$root/etc/npmrc"
fi
# sudo looks the host's own name up.
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"

if [ "$user" = root ]; then
  home=/root
else
  chroot "$root" useradd --create-home --shell /bin/bash "$user"
  echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
  chmod 0440 "$root/etc/sudoers.d/$user"
  home="/home/$user"
fi
commit="$(git -C "$top" rev-parse HEAD)"
if [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
  echo "bare machine: uncommitted changes are not part of the check (it clones $commit)"
fi
git clone -q --no-hardlinks "$top" "$root$home/henna"
git -C "$root$home/henna" checkout -q --detach "$commit"
chroot "$root" chown -R "$user:" "$home/henna"

# Runs one command in the root as the user, in a mount namespace of its own: the kernel's
# folders are mounted for it alone and go away with it.
in_root() {
  unshare --mount --pid --fork --propagation private -- bash -c '
    set -e
    r="$1"; shift
    mount -t proc proc "$r/proc"
    mount -t sysfs -o ro sysfs "$r/sys"
    mkdir -p "$r/dev/pts" "$r/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$r/dev/pts"
    mount -t tmpfs tmpfs "$r/dev/shm"
    exec chroot "$r" "$@"' in_root "$root" su - "$user" -c "$1"
}

failed=0
# run NAME WHAT COMMAND: COMMAND in the clone as the user, its output in $root.NAME.log.
run() {
  local log="$root.$1.log" what="$2" command="$3" t0=$SECONDS status=0
  echo "bare machine: running $what as $user (log: $log)"
  in_root "cd ~/henna && $command" >"$log" 2>&1 </dev/null || status=$?
  local took=$((SECONDS - t0))
  if [ "$status" -eq 0 ]; then
    echo "bare machine: $what passed in $((took / 60)) min $((took % 60)) s"
  else
    failed=1
    tail -n 30 "$log" >&2
    echo "bare machine: $what FAILED (exit $status) after $((took / 60)) min $((took % 60)) s"
  fi
  grep -E 'tests passed|tests failed' "$log" | tail -n 1 || true
}

run test "'$test_command'" "$test_command"
run play "'$play_command'" "$play_command"
# The root has no display, so the play command above fell back to the headless bot. The window
# is tried too, in a virtual display (setup installed Xvfb): it must open, not fall back, and
# draw its first scene.
run window "'$play_command' in a virtual display" "
  set -o pipefail && rm -rf ~/window-shots &&
  xvfb-run -a -s '-screen 0 720x1280x24' $play_command --seconds 10 --screenshots ~/window-shots \
    2>&1 | tee ~/window-play.log &&
  grep -q '^\[info\] Window ' ~/window-play.log && ! grep -q '^play: ' ~/window-play.log &&
  ls ~/window-shots/*.png"
if [ "$package" -eq 1 ]; then
  # What a Debian user does with the packages: install them with apt, play the installed game,
  # purge them; afterwards nothing of theirs may be left but the player's data. What the setup
  # step made before (its list of source packages) is not the packages'. (A user's PATH has
  # /usr/games; root's has not.)
  run package "the packages (build, install, play, purge)" '
    ours() { sudo find /usr /etc /var/lib/dpkg/info -name "henna*" | sort; } &&
    make package &&
    ours >~/before-install.txt &&
    sudo apt-get install -y -qq ./build/henna_*.deb ./build/henna-data_*.deb &&
    (cd ~ && PATH="$PATH:/usr/games" && henna --version &&
      henna --headless --autoplay --data-dir ~/installed-data) &&
    sudo apt-get purge -y -qq henna henna-data &&
    left="$(ours | comm -13 ~/before-install.txt -)" &&
    if [ -n "$left" ]; then echo "left after purge: $left"; false; fi &&
    test -f ~/installed-data/SavedGame.json'
fi
echo "bare machine: debootstrap took $((bootstrap_seconds / 60)) min $((bootstrap_seconds % 60)) s; \
whole check $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
exit "$failed"
