#!/bin/sh
# Tries the Debian package as on a fresh Debian 12 machine: a minimal Debian 12 made by
# debootstrap in ROOT (kept for the next try), the package (re)installed there by apt-get with
# nothing but its own dependencies, then inside it
#
#  1. tarvo-run carries out a shipped example with the default language;
#  2. tarvo, on a virtual X server of this machine shared into ROOT, must show its main window
#     ("Tarvo ver. 2.20.00" in its title) within 30 seconds; a screenshot of the screen is left
#     in ROOT/../tarvo-screen.png either way.
#
#   tools/try_package_in_debian12.sh PACKAGE.deb ROOT
#
# Needs root, debootstrap, the Debian mirror that apt uses, Xvfb, xdotool and ImageMagick.
# Not part of the tests: it downloads about 120 MB and takes minutes.
set -eu

deb=$(readlink -f "$1")
root=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)

if [ ! -f "$root/etc/debian_version" ]; then
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/root/"

xvfb=
pid=
scratch=$(mktemp -d)
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    mountpoint -q "$root/tmp/.X11-unix" && umount "$root/tmp/.X11-unix"
    mountpoint -q "$root/proc" && umount "$root/proc"
    rm -rf "$scratch"
}
trap cleanup EXIT
mount -t proc proc "$root/proc"

chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C sh -c \
    "apt-get update -qq && apt-get install -y -qq --reinstall --no-install-recommends ./root/$(basename "$deb")" >/dev/null
echo "installed: $(chroot "$root" dpkg-query -W -f='${Package} ${Version}' tarvo)"

chroot "$root" tarvo-run /usr/share/tarvo/examples/Romana/square.trv | sed -n '2,3p'
echo "tarvo-run: exit status 0"

. "$here/../tests/x11/own_display.sh"
start_own_display "$scratch" || { echo "Xvfb did not start" >&2; exit 1; }
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
chroot "$root" env DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb HOME=/root sh -c 'cd /root && exec tarvo' \
    >"$scratch/tarvo.log" 2>&1 &
pid=$!
shown=0
timeout 30 xdotool search --sync --onlyvisible --name '^Tarvo ver\. 2\.20\.00' >/dev/null 2>&1 && shown=1
import -window root "$root/../tarvo-screen.png"
sed 's/^/  tarvo: /' "$scratch/tarvo.log"
if [ "$shown" = 1 ]; then
    echo "tarvo: the main window is shown"
else
    echo "tarvo: no main window within 30 s; see $root/../tarvo-screen.png" >&2
    exit 1
fi
