#!/bin/sh
# Takes the screenshot that the software catalogues show: the freshly built program in a real
# window under a virtual X server of its own, in English, after running the spiral example,
# which is typed into the editor as a pupil would.
#
#   tools/make_screenshot.sh [PATH/TO/tarvo [OUT.png]]
#
# Defaults: build/bin/tarvo (its Language folder lies beside it) and
# packaging/screenshots/main-window.png. Needs Xvfb, xdotool and ImageMagick. The program runs
# from a copy of its folder, so nothing of the build tree is written.
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/bin/tarvo}
out=${2:-$top/packaging/screenshots/main-window.png}
example=$top/examples/English/spiral.trv

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "make_screenshot: $tool is missing" >&2; exit 1; }
done

scratch=$(mktemp -d)
pid=
xvfb=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "make_screenshot: $*" >&2
    [ -f "$scratch/tarvo.log" ] && sed 's/^/  tarvo: /' "$scratch/tarvo.log" >&2
    exit 1
}

. "$top/tests/x11/own_display.sh"
start_own_display "$scratch" || fail "Xvfb did not start"

# A copy of the program's folder whose catalogue has English chosen (language 1).
folder=$scratch/program
mkdir -p "$folder"
cp "$program" "$folder/tarvo"
cp -r "$(dirname "$program")/Language" "$folder/Language"
# [Current] is the catalogue's last section.
printf 'Lang=1\n' >>"$folder/Language/Language.INI"
(cd "$scratch" && exec "$folder/tarvo") >"$scratch/tarvo.log" 2>&1 &
pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tarvo ver\. 2\.20\.00' | head -n 1) ||
    fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 434))

# Into the editor (no window manager: a click gives it the keyboard), replace the new
# program by the example line by line, then Execute.
xdotool mousemove --window "$window" 120 $((menu + 300)) click 1
xdotool key ctrl+a
first=1
tr -d '\r' <"$example" | while IFS= read -r line; do
    [ "$first" = 1 ] || xdotool key Return
    first=0
    xdotool type --delay 15 "$line"
done
xdotool key ctrl+Home
xdotool mousemove --window "$window" 13 $((menu + 130)) click 1

# The end message is a box of its own; once it is answered, the main window shows the figure.
box=$(timeout 120 xdotool search --sync --onlyvisible --name 'by Zendor$' | head -n 1) || fail "no end message"
xdotool windowfocus "$box"
xdotool key Return
tries=100
while xdotool search --onlyvisible --name 'by Zendor$' >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the end message stayed"
    sleep 0.1
done
sleep 0.5

# Without metadata (no dates), so the same window gives the same file.
mkdir -p "$(dirname "$out")"
import -window "$window" "png:$scratch/shot.png"
convert "$scratch/shot.png" -strip "png:$out"
echo "$out: $(identify -format '%w x %h' "$out")"
