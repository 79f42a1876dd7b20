#!/bin/sh
# The real program's start-up under a virtual X server of its own: the time from launch until
# the main window is on the screen, less the splash window's fixed pauses (1,450 ms), and the
# process's peak memory with the main window up. A program with its Language folder beside it
# runs from a scratch copy of its folder, so that nothing is written into the build tree; an
# installed one (its data under PREFIX/share/tarvo) runs where it is, with the user's settings
# in a scratch folder. Needs Xvfb and xdotool.
#
#   bench/startup_process.sh build/bin/tarvo [runs]
#   bench/startup_process.sh PREFIX/bin/tarvo [runs]      (after cmake --install build --prefix PREFIX)
set -eu

program=$1
runs=${2:-5}
pauses_ms=1450

folder=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$folder"' EXIT

# The server picks a free display itself, so that nothing else running can take it over.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
xvfb=$!
until [ -s "$folder/display" ]; do sleep 0.05; done
DISPLAY=:$(cat "$folder/display")
export DISPLAY
if [ -d "$(dirname "$program")/Language" ]; then
    cp "$program" "$folder/tarvo"
    cp -r "$(dirname "$program")/Language" "$folder/Language"
    tarvo=$folder/tarvo
else
    tarvo=$program
    XDG_CONFIG_HOME=$folder/config
    export XDG_CONFIG_HOME
fi

now_ms() { date +%s%3N; }

i=0
while [ "$i" -lt "$runs" ]; do
    start=$(now_ms)
    "$tarvo" >/dev/null 2>&1 &
    pid=$!
    # Polled by hand: xdotool's own --sync looks only every half second.
    until xdotool search --onlyvisible --name ' ver\. 2\.20\.00' >/dev/null 2>&1; do sleep 0.01; done
    shown=$(now_ms)
    peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "run $((i + 1)): main window after $((shown - start - pauses_ms)) ms beyond the pauses" \
         "($((shown - start)) ms in all), peak memory $((peak_kb / 1024)) MB"
    i=$((i + 1))
done
