#!/bin/sh
# A shipped task named on the command line, solved in the real window: started under a virtual
# X server of its own with the square of the English lesson, the window shows the task's panel
# beside the field and the square drawn faintly; the solution is typed with xdotool (the first
# shipped language is Romanian, so its words), run with F5 and the end message answered; then
# the panel shows the verdict and the faint square is still there beside the pupil's lines.
#
#   task_window.sh PATH/TO/tarvo      (its Language and lessons folders lie beside it)
#
# Exits 77 (skipped) when there is no Xvfb. TARVO_SHOTS=folder keeps the screenshots.
set -eu

program=$1
. "$(dirname "$0")/own_display.sh"
begin_real_window_test xdotool import convert awk

start_own_display "$scratch" || fail "Xvfb did not start"

copy_program "$program"
mkdir -p "$scratch/lesson"
cp "$(dirname "$program")/lessons/English/"*.tvt "$scratch/lesson/"
(cd "$folder" && exec ./tarvo "$scratch/lesson/03-square.tvt") >"$scratch/tarvo.log" 2>&1 &
pid=$!

window=$(first_window 30 '^Tarvo ver\. 2\.20\.00') || fail "no main window"
# The panel lies right of the designed 632 x 434 client area, 200 pixels wide; the task is
# opened once the window is there.
width_is() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -eq "$1" ]
}
wait_for 100 width_is 832 || true
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 434))
[ "$WIDTH" -eq 832 ] && [ "$menu" -ge 0 ] && [ "$menu" -lt 60 ] || fail "main window is $WIDTH x $HEIGHT, not 832 wide with the task's panel"

look() { look_at_client "$1" "$2" 832; }

# Client pixel of grid point (X, Y): (273 + 18X, 43 + 18Y); the square runs from (2, 2) to
# (5, 5), its ghost a pale band one pixel either side of the grid line.
silver="192 192 192"
ghost="150 190 255"
black="0 0 0"
brown="160 64 0"
cat >"$scratch/opened.rules" <<EOF
pixel 314 78 $ghost        beside the top edge of the square
pixel 362 120 $ghost       beside the right edge
pixel 282 52 $silver       inside the first cell, away from the square
count 309 41 348 80 $brown 100 1600  the actor at the task's start, (2, 2)
count 636 130 828 430 $black 0 0     no verdict yet in the panel
EOF
look opened "$scratch/opened.rules"

xdotool mousemove --window "$window" 120 $((menu + 300)) click 1
xdotool key ctrl+a
xdotool type --delay 20 '['
xdotool key Return
for side in 1 2 3 4; do
    for line in PAS PAS PAS ROTIRE; do
        xdotool type --delay 20 "$line"
        xdotool key Return
    done
done
xdotool type --delay 20 ']'
xdotool key F5
box=$(first_window 30 'by Zendor$') || fail "no end message"
xdotool windowfocus "$box"
xdotool key Return
wait_for 100 sh -c '! xdotool search --onlyvisible --name "by Zendor\$"' || fail "the end message stayed"

cat >"$scratch/solved.rules" <<EOF
count 309 79 363 79 $black 55 55     the pupil's top edge along row 2
pixel 314 78 $ghost                  the ghost beside it, under the pupil's line
pixel 362 120 $ghost                 and beside the right edge
count 636 130 828 430 $black 20 100000   the verdict in the panel
EOF
look solved "$scratch/solved.rules"
echo "PASS: a task opened from the command line shows its ghost, and a typed solution its verdict"
