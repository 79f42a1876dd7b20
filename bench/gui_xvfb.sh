#!/bin/sh
# The painted-run benchmark (bench_gui) measured the same way twice: offscreen, and in a real
# X window under a virtual X server of its own (the xcb platform), where every pass of
# painting costs a trip to the display. Needs Xvfb.
#
#   bench/gui_xvfb.sh build/bin/bench_gui
set -eu

bench=$1
folder=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$folder"' EXIT

# The server picks a free display itself, so that nothing else running can take it over.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$folder/display" ] && break; sleep 0.1; done
display=:$(cat "$folder/display")

quiet() { grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR -e PulseAudio -e 'No audio device' || true; }

echo "offscreen"
QT_QPA_PLATFORM=offscreen "$bench" 2>&1 | quiet
echo "xcb under Xvfb ($display)"
DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench" 2>&1 | quiet
