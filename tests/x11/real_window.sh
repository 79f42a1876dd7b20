#!/bin/sh
# The real program in a real window: started under a virtual X server of its own, its main
# window is photographed after start-up and after a short run, and pixels of the field and the
# sprite are checked:
#
#  1. after start-up: the silver field with its yellow grid points, and the actor's brown body
#     at its first place, the top-left grid point facing East;
#  2. after typing '[', 'PAS', 'PAS', ']' (the first shipped language is Romanian), clicking
#     Execute and answering the end message: a black trail along row 0 and the actor two
#     points further on.
#
#   real_window.sh PATH/TO/tarvo      (its Language folder lies beside it)
#
# Exits 77 (skipped) when there is no Xvfb. TARVO_SHOTS=folder keeps the screenshots.
set -eu

program=$1
. "$(dirname "$0")/own_display.sh"
begin_real_window_test xdotool import convert awk

start_own_display "$scratch" || fail "Xvfb did not start"

# A copy of the program's folder, so that nothing of the build tree is touched.
copy_program "$program"
(cd "$folder" && exec ./tarvo) >"$scratch/tarvo.log" 2>&1 &
pid=$!

# The main window shows once the splash window has gone.
window=$(first_window 30 '^Tarvo ver\. 2\.20\.00') ||
    fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Without a window manager there is no frame: the window is the menu bar over the 632 x 434
# client area.
menu=$((HEIGHT - 434))
[ "$WIDTH" -eq 632 ] && [ "$menu" -ge 0 ] && [ "$menu" -lt 60 ] || fail "main window is $WIDTH x $HEIGHT"
echo "main window $window at $X,$Y, $WIDTH x $HEIGHT; client area from y $menu"

look() { look_at_client "$1" "$2" 632; }

# Client pixel of grid point (X, Y): (273 + 18X, 43 + 18Y). The sprite is 40 x 40 at
# (273 + 18X + dx, 5 + 18Y + dy), (dx, dy) = (0, 0) facing East.
silver="192 192 192"
yellow="255 255 0"
black="0 0 0"
brown="160 64 0"
cat >"$scratch/started.rules" <<EOF
pixel 588 243 $silver   right of the last column of points
pixel 282 52 $silver    inside the first cell
pixel 570 412 $silver   inside the last cell
pixel 291 61 $yellow    grid point (1, 1)
pixel 363 223 $yellow   grid point (5, 10)
pixel 579 61 $yellow    grid point (17, 1)
pixel 273 421 $yellow   grid point (0, 21)
pixel 579 421 $yellow   grid point (17, 21)
count 273 5 312 44 $brown 100 1600   the actor at (0, 0)
count 313 5 352 44 $brown 0 0        nothing of the actor further on
count 274 43 308 43 $black 0 0       no trail yet (the tail tip is at 273)
EOF
look started "$scratch/started.rules"

# Into the editor, replace the new program, run it; the end message is answered with Return.
xdotool mousemove --window "$window" 120 $((menu + 300)) click 1
xdotool key ctrl+a
for line in '[' PAS PAS; do
    xdotool type --delay 30 "$line"
    xdotool key Return
done
xdotool type --delay 30 ']'
xdotool mousemove --window "$window" 13 $((menu + 130)) click 1
box=$(first_window 15 'by Zendor$') || fail "no end message"
xdotool windowfocus "$box"
xdotool key Return
wait_for 100 sh -c '! xdotool search --onlyvisible --name "by Zendor\$"' || fail "the end message stayed"

cat >"$scratch/run.rules" <<EOF
count 273 43 308 43 $black 36 36     the trail of two steps along row 0
count 273 5 308 44 $brown 0 0        nothing of the actor at its old place
count 309 5 348 44 $brown 100 1600   the actor at (2, 0)
pixel 291 61 $yellow                 grid point (1, 1)
pixel 588 243 $silver                right of the last column of points
EOF
look run "$scratch/run.rules"
echo "PASS: the real window shows the field, the actor and the trail of a run"
