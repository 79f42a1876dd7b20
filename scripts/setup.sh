#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine is missing, builds Tarvo, then either starts the
# desktop program (run), runs every test (test), or builds the Debian package (package).
set -euo pipefail

mode=${1:-}
case "$mode" in
  run|test|package) ;;
  *) echo "usage: scripts/setup.sh run|test|package" >&2; exit 2 ;;
esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libsimpleini-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core qt6-translations-l10n qt6-l10n-tools
  xvfb xauth xdotool imagemagick openbox x11-utils chromium
  dbus-daemon at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info man-db
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

if [ "$mode" = package ]; then
  deb=$(bash scripts/build_package.sh)
  echo "The package: $deb"
  echo "Install it with: sudo apt-get install $deb"
  exit 0
fi

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

if [ "$mode" = run ]; then
  exec build/bin/tarvo
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
(cd build && ctest --output-on-failure -j "$jobs")

# The core and the runner once more under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON \
  -DTARVO_BUILD_GUI=OFF -DTARVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")

# Every fuzz target for a bounded time, under the sanitizers.
bash scripts/fuzz.sh

# The Debian package, built as users get it, and what it ships.
bash scripts/check_package.sh
