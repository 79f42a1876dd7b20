#!/bin/sh
# Keys a pupil types reach the program file as the editor shows them: the real program under a
# virtual X server of its own (the first shipped language is Romanian, code page ISO-8859-16),
# driven by xdotool:
#
#  1. into the editor: "[", Return, Tab, "PAS", Shift+Return, "// ș ş ț ж", Return, "]";
#     Tab gives two blanks, Shift+Return a plain line break, s with a cedilla becomes s with a
#     comma below, and the Cyrillic letter, which the code page cannot hold, is not taken;
#  2. Ctrl+S, the file's name typed into the save dialog and Return;
#  3. the file holds exactly those lines in ISO-8859-16, with CR LF.
#
#   typed_text.sh PATH/TO/tarvo      (its Language folder lies beside it)
set -eu

program=$1
. "$(dirname "$0")/own_display.sh"
begin_real_window_test

start_own_display "$scratch" || fail "the virtual X server did not start"

copy_program "$program"
mkdir -p "$scratch/config" "$scratch/data"
(cd "$folder" && XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data exec ./tarvo) >"$scratch/tarvo.log" 2>&1 &
pid=$!

window=$(first_window 30 '^Tarvo ver\. 2\.20\.00') ||
    fail "no main window"
# There is no window manager: a click into the editor gives it the keyboard. Keys go to the
# focused window (keys sent to a named window arrive as synthetic events, which may be lost).
xdotool mousemove --window "$window" 120 300 click 1
sleep 0.3
xdotool key ctrl+a BackSpace
xdotool type --delay 40 '['
xdotool key Return Tab
xdotool type --delay 40 'PAS'
xdotool key shift+Return
# xdotool types a letter that the keyboard map lacks by lending it a spare key for a moment;
# sent back to back, two such letters can race the program's reading of the map, so each
# gets its own turn.
xdotool type --delay 40 '// '
for letter in ș ' ' ş ' ' ț ' ' ж; do
    xdotool type --delay 40 "$letter"
    sleep 0.3
done
xdotool key Return
xdotool type --delay 40 ']'

saved=$scratch/typed.trv
tries=0
# Titled in the language's words: Romanian here, English where the language declares none.
until xdotool search --onlyvisible --name '^(Salvare ca|Save As)$' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -le 5 ] || fail "the save dialog did not open"
    xdotool mousemove --window "$window" 120 300 click 1
    sleep 0.2
    xdotool key ctrl+s
    sleep 1
done
xdotool type --delay 20 "$scratch/typed"
xdotool key Return

printf '[\r\n  PAS\r\n// \272 \272 \376 \r\n]\r\n' >"$scratch/expected"
file_holds "$saved" "$scratch/expected" "the file does not hold what was typed"
echo "PASS: Tab, Shift+Return and the Romanian letters reach the file as the editor shows them"
