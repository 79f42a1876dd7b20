#!/usr/bin/env bash
# Builds the Debian package of Tarvo: a Release build of its own in build-package/ (no tests,
# no benchmarks) with the compiler and linker flags Debian builds its packages with, installed
# under /usr, stripped and packed by CPack. Prints the package's path on standard output, the
# build's progress on standard error.
#
#   scripts/build_package.sh [BUILD_FOLDER]
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build-package}

# Hardening as in Debian's own packages: stack protector, fortified functions, read-only
# relocations bound at start. The file prefix map keeps this machine's folders out of the
# binaries.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_PATH=$top
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARVO_BUILD_TESTS=OFF -DTARVO_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$(nproc)" >&2
rm -f "$build"/tarvo_*.deb
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || { echo "cpack failed; see $build/_CPack_Packages" >&2; exit 1; }
ls "$build"/tarvo_*.deb
