#!/bin/sh
# A zoom kept from the last session shows the window exactly as the same zoom chosen during a
# session does. The program runs under a virtual 1920 x 1080 screen of its own with a window
# manager:
#
#  1. started at the designed size, Ctrl+= shows it at 2x: the strip of quick buttons (and
#     the tool bar's top and the field's top beside it) is photographed;
#  2. started again, the kept 2x shows the same strip, pixel for pixel;
#  3. Ctrl+0 and Ctrl+= again give the same strip once more.
#
#   kept_zoom.sh PATH/TO/tarvo      (its Language folder lies beside it)
#
# Exits 77 (skipped) when there is no Xvfb. TARVO_SHOTS=folder keeps the screenshots.
set -eu

program=$1
. "$(dirname "$0")/own_display.sh"
begin_real_window_test xdotool import compare openbox xprop

. "$(dirname "$0")/zoom_common.sh"
start_own_display "$scratch" 1920x1080 || fail "Xvfb did not start"
start_window_manager "$scratch" || fail "the window manager did not start"

# The client area at 2x is 1264 x 868 under the menu bar; the quick buttons lie in its top
# 44 rows (the editor, with its blinking caret, starts below them).
at_twice() {
    wait_for_size "$window" 1264x$((868 + menu2))
    settled_shot "$window" "$shots/$1.png" "1264x44+0+$menu2"
}

start_tarvo
menu1=$(($(size_of "$window" | cut -dx -f2) - 434))
xdotool windowactivate --sync "$window"
xdotool key --window "$window" ctrl+equal
# The menu bar's text grows with the window.
sleep 1
menu2=$(($(size_of "$window" | cut -dx -f2) - 868))
[ "$menu2" -gt "$menu1" ] || fail "the menu bar is $menu2 high at 2x, $menu1 at 1x"
at_twice chosen
grep -q '^Zoom=2' "$catalogue" || fail "the zoom was not kept"
stop_tarvo

start_tarvo
at_twice kept
same_picture "$shots/chosen.png" "$shots/kept.png" || fail "the kept zoom shows another window than the chosen one"

xdotool windowactivate --sync "$window"
xdotool key --window "$window" ctrl+0
wait_for_size "$window" 632x$((434 + menu1))
xdotool key --window "$window" ctrl+equal
at_twice again
same_picture "$shots/chosen.png" "$shots/again.png" || fail "back to 1x and to 2x again, the window differs"
stop_tarvo
echo "PASS: a kept zoom shows the window as the zoom chosen in the session does"
