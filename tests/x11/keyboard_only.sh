#!/bin/sh
# A whole small program by keys alone, as a pupil who cannot use a mouse works: the real
# program under a virtual X server of its own with a window manager (which gives the new
# window the keyboard), driven by xdotool keys only, never the mouse. The first shipped
# language is Romanian.
#
#  1. typed into the editor: "PAS", Return, "ROTIRE", Return;
#  2. a repeat inserted through the menu: Alt+C opens Comenzi, Down and Right open its
#     compound commands, Return takes the repeat, and its prompt is answered with 4 and Return;
#  3. the body typed: Up, Up, "PAS", Return, "ROTIRE";
#  4. below the repeat (Down, Down), a while block through the menu, its condition chosen in
#     the condition dialog with Down and taken with Return, and "SALT" typed into its body;
#  5. F5 runs it, and the end-of-run message is answered with Return;
#  6. Ctrl+S, the file's name typed into the save dialog and Return;
#  7. the file holds the program, and the field shows the square it drew.
# Any step that keys cannot do leaves the file missing or different, or the square undrawn.
#
#   keyboard_only.sh PATH/TO/tarvo      (its Language folder lies beside it)
set -eu

program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/own_display.sh"
begin_real_window_test xdotool import convert awk

start_own_display "$scratch" || fail "the virtual X server did not start"
start_window_manager "$scratch" || { echo "SKIP: no window manager (openbox) to give the window the keyboard"; exit 77; }

copy_program "$program"
(cd "$folder" && exec ./tarvo) >"$scratch/tarvo.log" 2>&1 &
pid=$!

window=$(first_window 30 '^Tarvo ver\. 2\.20\.00') || fail "no main window"
# The keyboard is the window's once the window manager has handed it over.
tries=0
until [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "the main window never got the keyboard"
    sleep 0.1
done
sleep 0.5

# Waits up to $1 seconds for a visible window whose name matches $2 to come (or, with "gone",
# to go).
wait_until_shown() { wait_for_window "$1" "$2" >/dev/null || fail "no window named like $2"; }
wait_until_gone() {
    tries=$(($1 * 10))
    while xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "the window named like $2 stayed"
        sleep 0.1
    done
}

# 1. The new program's caret stands on its second empty line.
xdotool type --delay 40 'PAS'
xdotool key Return
xdotool type --delay 40 'ROTIRE'
xdotool key Return

# 2. The menus by their letters and arrows; the prompt is titled after the menu item,
# "Repetă <N> ori".
xdotool key alt+c
sleep 0.5
xdotool key Down
sleep 0.2
xdotool key Right
sleep 0.3
xdotool key Return
wait_until_shown 10 '<N>'
sleep 0.3
xdotool type --delay 40 '4'
xdotool key Return
wait_until_gone 10 '<N>'
sleep 0.3

# 3. The caret ends below the inserted block: up to its empty body.
xdotool key Up Up
xdotool type --delay 40 'PAS'
xdotool key Return
xdotool type --delay 40 'ROTIRE'

# 4. Commands, compound commands, the fourth of them; the dialog is titled "Alegeți condiția".
xdotool key Down Down
xdotool key alt+c
sleep 0.5
xdotool key Down
sleep 0.2
xdotool key Right
sleep 0.3
xdotool key Down Down Down Return
wait_until_shown 10 '^Alege'
sleep 0.3
xdotool key Down Return
wait_until_gone 10 '^Alege'
sleep 0.3
xdotool key Up Up
xdotool type --delay 40 'SALT'

# 5. The run, and its end message (titled with the program's name) answered by key.
xdotool key F5
wait_until_shown 30 'by Zendor$'
sleep 0.3
xdotool key Return
wait_until_gone 10 'by Zendor$'

# 6. Saving a new program asks for its name.
xdotool key ctrl+s
wait_until_shown 10 '^(Salvare ca|Save As)$'
sleep 0.5
xdotool type --delay 20 "$scratch/square"
xdotool key Return
saved=$scratch/square.trv

# 7. The program as typed and inserted, and its drawing.
printf '[\r\n\r\nPAS\r\nROTIRE\r\nREPETA 4 ORI\r\nPAS\r\nROTIRE\r\nSFIRSIT REPETA\r\nCIT NU E_MARGINE\r\nSALT\r\nSFIRSIT CIT\r\n\r\n]\r\n' >"$scratch/expected"
file_holds "$saved" "$scratch/expected" "the file does not hold the program typed by keys"

# Client pixel of grid point (X, Y): (273 + 18X, 43 + 18Y). The square drawn, Tarvo jumps
# down to the edge, (1, 21), drawing nothing; the square's left and bottom sides lie clear of
# the sprite wherever it was.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 434))
[ "$WIDTH" -eq 632 ] && [ "$menu" -ge 0 ] && [ "$menu" -lt 60 ] || fail "main window is $WIDTH x $HEIGHT"
black="0 0 0"
cat >"$scratch/square.rules" <<EOF
count 273 46 273 60 $black 15 15     the square's left side, (0, 0) to (0, 1)
count 274 61 290 61 $black 17 17     its bottom side, (0, 1) to (1, 1)
count 292 62 400 200 $black 0 0      nothing drawn beyond it
EOF
tries=20
while :; do
    import -window "$window" "$scratch/square.png"
    convert "$scratch/square.png" -crop "632x434+0+$menu" +repage -depth 8 -compress none "ppm:$scratch/square.ppm"
    awk -f "$here/pixels.awk" "$scratch/square.rules" "$scratch/square.ppm" >"$scratch/square.report" && break
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || { cat "$scratch/square.report" >&2; fail "the field does not show the square"; }
    sleep 0.5
done
echo "PASS: a program typed, inserted through the menu, run, answered and saved by keys alone"
