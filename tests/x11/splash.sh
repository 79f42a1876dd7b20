#!/bin/sh
# The splash window is painted while the program starts: under a virtual screen of its own with
# a window manager, the splash window is photographed twice while the windows are made. Each
# photograph shows its title bar in a gradient from teal and its grey face with the logo; the
# progress bar has moved on between them; and the main window shows once the splash has gone.
#
#   splash.sh PATH/TO/tarvo      (its Language folder lies beside it)
#
# Exits 77 (skipped) when there is no Xvfb. TARVO_SHOTS=folder keeps the screenshots.
set -eu

program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/own_display.sh"
begin_real_window_test xdotool import convert compare openbox xprop awk

. "$(dirname "$0")/zoom_common.sh"
start_own_display "$scratch" || fail "Xvfb did not start"
start_window_manager "$scratch" || fail "the window manager did not start"

(cd "$folder" && exec ./tarvo) >"$scratch/tarvo.log" 2>&1 &
pid=$!
# Polled by hand: xdotool's own --sync looks only every half second.
tries=500
until splash=$(xdotool search --onlyvisible --name 'Loading\.\.\.$' 2>/dev/null | head -n 1) && [ -n "$splash" ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "no splash window"
    sleep 0.02
done

# The splash lasts about one and a half seconds: a photograph early in it and one later.
sleep 0.3
import -window "$splash" "$shots/splash-early.png" || fail "the splash window could not be photographed (early)"
sleep 0.6
import -window "$splash" "$shots/splash-later.png" || fail "the splash window could not be photographed (later)"

face="240 240 240"
teal="0 128 128"
cat >"$scratch/splash.rules" <<EOF
pixel 3 10 $teal                 the title bar starts in teal
count 0 0 381 184 $face 15000 70000   the grey face around the logo and the lines
EOF
for shot in early later; do
    convert "$shots/splash-$shot.png" -depth 8 -compress none "ppm:$scratch/splash-$shot.ppm"
    awk -f "$here/pixels.awk" "$scratch/splash.rules" "$scratch/splash-$shot.ppm" >"$scratch/$shot.report" || {
        cat "$scratch/$shot.report" >&2
        fail "the splash window is not painted ($shot)"
    }
done
# The progress bar: the bottom rows of the window.
for shot in early later; do
    convert "$shots/splash-$shot.png" -gravity south -crop 382x18+0+0 +repage "$scratch/bar-$shot.png"
done
if compare -metric AE "$scratch/bar-early.png" "$scratch/bar-later.png" null: 2>/dev/null; then
    fail "the progress bar did not move"
fi

find_window window '^Tarvo ver\. 2\.20\.00' 300 || fail "no main window"
xdotool search --onlyvisible --name 'Loading\.\.\.$' >/dev/null 2>&1 && fail "the splash window stayed"
echo "PASS: the splash window shows its title bar, its face and its progress while the program starts"
