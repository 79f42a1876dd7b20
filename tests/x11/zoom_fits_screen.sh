#!/bin/sh
# Zoom on a projector's screen: only the steps whose window fits the screen are offered, and
# the other windows are shown at the main window's zoom. Under a virtual 1920 x 1080 screen with
# a window manager:
#
#  1. a kept 4x starts at 2x, the largest that fits, and Ctrl+= does not go beyond it;
#  2. the help window (F1) is twice its designed 458 x 428;
#  3. the message box after Check is at least 1.5 times as wide and as high as the same box
#     at 1x (a box sizes itself by its layout; at 1x its width is held up by the title bar's
#     text, which the window manager draws at one size).
#
# Then under a 1366 x 768 screen the same kept 4x starts at the designed size.
#
#   zoom_fits_screen.sh PATH/TO/tarvo      (its Language folder lies beside it)
#
# Exits 77 (skipped) when there is no Xvfb. TARVO_SHOTS=folder keeps the screenshots.
set -eu

program=$1
. "$(dirname "$0")/own_display.sh"
begin_real_window_test xdotool import compare openbox xprop xwininfo

. "$(dirname "$0")/zoom_common.sh"

width_of() { size_of "$1" | cut -dx -f1; }

# Clicks Check (the fourth tool button, at (15, 84) of the designed client area) at zoom $1
# and prints the size of the message box that answers; the box is closed with Return.
check_box_size() {
    xdotool mousemove --window "$window" $((15 * $1)) $((84 * $1 + $2)) click 1
    find_window box 'by Zendor$' 150 || fail "no message after Check"
    sleep 0.5
    size_of "$box"
    xdotool windowactivate --sync "$box" key Return
    tries=50
    while xdotool search --onlyvisible --name 'by Zendor$' >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "the message box stayed"
        sleep 0.1
    done
}

printf '\n[View]\nZoom=4\n' >>"$catalogue"

start_own_display "$scratch" 1920x1080 || fail "Xvfb did not start"
start_window_manager "$scratch" || fail "the window manager did not start"
start_tarvo
sleep 1
[ "$(width_of "$window")" = 1264 ] || fail "a kept 4x on 1920 x 1080 starts $(size_of "$window") large, not at 2x"
menu2=$(($(size_of "$window" | cut -dx -f2) - 868))
# xdotool places a framed window off by its frame; xwininfo gives the place on the screen.
top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
bottom=$((top + $(size_of "$window" | cut -dx -f2)))
[ "$bottom" -le 1080 ] || fail "the window reaches below the screen, to row $bottom"
xdotool windowactivate --sync "$window"
xdotool key --window "$window" ctrl+equal
sleep 1
[ "$(width_of "$window")" = 1264 ] || fail "Zoom In went beyond the screen: $(size_of "$window")"
grep -q '^Zoom=4' "$catalogue" || fail "the kept choice was overwritten"

xdotool key --window "$window" F1
find_window help '^Ajutor$' 150 || fail "no help window"
wait_for_size "$help" 916x856
settled_shot "$help" "$shots/help.png" 916x856+0+0
xdotool windowactivate --sync "$help" key Escape
sleep 0.5

boxAt2=$(check_box_size 2 "$menu2")
xdotool windowactivate --sync "$window"
xdotool key --window "$window" ctrl+0
sleep 1
menu1=$(($(size_of "$window" | cut -dx -f2) - 434))
boxAt1=$(check_box_size 1 "$menu1")
echo "message box: $boxAt1 at 1x, $boxAt2 at 2x"
w1=${boxAt1%x*} h1=${boxAt1#*x} w2=${boxAt2%x*} h2=${boxAt2#*x}
[ $((w2 * 2)) -ge $((w1 * 3)) ] && [ $((h2 * 2)) -ge $((h1 * 3)) ] ||
    fail "the message box at 2x ($boxAt2) is not grown with the zoom from its 1x size ($boxAt1)"
stop_tarvo
kill "$wm" "$xvfb"
wm= xvfb=

sed -i 's/^Zoom=.*/Zoom=4/' "$catalogue"
start_own_display "$scratch" 1366x768 || fail "Xvfb did not start"
start_window_manager "$scratch" || fail "the window manager did not start"
start_tarvo
sleep 1
[ "$(width_of "$window")" = 632 ] || fail "a kept 4x on 1366 x 768 starts $(size_of "$window") large, not at 1x"
xdotool windowactivate --sync "$window"
xdotool key --window "$window" ctrl+equal
sleep 1
[ "$(width_of "$window")" = 632 ] || fail "Zoom In went beyond the 1366 x 768 screen: $(size_of "$window")"
stop_tarvo
echo "PASS: only the zoom steps that fit are offered, and the other windows follow the zoom"
