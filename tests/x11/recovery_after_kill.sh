#!/bin/sh
# Unsaved work survives the real program being killed, under a virtual X server of its own;
# needs Xvfb and xdotool. Driven with keys like a pupil would:
#
#  1. the pupil types a command at once, without clicking into the editor first (a click on
#     the field gives the window the keyboard, since there is no window manager); within a
#     few seconds the recovery copy in the user's data folder holds it;
#  2. the program is killed (no clean exit), and the copy stays;
#  3. started again, the program offers the program back; Return restores it, and the title
#     marks it as unsaved;
#  4. saved with Ctrl+S under a name, the file holds exactly what was typed, and the copy is
#     gone;
#  5. Alt+X and a hasty Return keep the program open (the close question defaults to No);
#     Alt+X and Alt+D (the Romanian Yes) end it without a further question, and leave no copy behind.
#
#   recovery_after_kill.sh PATH/TO/tarvo      (its Language folder lies beside it)
set -eu

program=$1
. "$(dirname "$0")/own_display.sh"
begin_real_window_test

start_own_display "$scratch" || fail "the virtual X server did not start"

copy_program "$program"
copy=$XDG_DATA_HOME/tarvo/recovery-0.trv
saved=$scratch/kept

# Starts the program and waits for its main window.
start() {
    (cd "$scratch" && exec "$folder/tarvo") >>"$scratch/tarvo.log" 2>&1 &
    pid=$!
    window=$(first_window 30 "^Tarvo ver\. 2\.20\.00") ||
        fail "no main window"
}

copy_is() { [ -f "$copy" ] && [ "$(tr -d '\r' <"$copy")" = "$1" ]; }

typed=$(printf 'tarvo/recovery UTF-8\nTarv0001.trv\n[\n\nPAS\n]')

start
xdotool mousemove --window "$window" 400 200 click 1
sleep 0.5
xdotool type --delay 40 PAS
wait_for 100 copy_is "$typed" || fail "the recovery copy does not hold the typed command"

kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
[ -f "$copy" ] || fail "the recovery copy went with the killed program"
# The killed window is gone before the next one is looked for.
wait_for 100 sh -c '! xdotool search --onlyvisible --name "^Tarvo ver" >/dev/null' ||
    fail "the killed program's window stayed"
# The folder as the next start finds it: which copies and locks, and whose.
describe_copies() {
    for file in "$XDG_DATA_HOME"/tarvo/*; do
        [ -f "$file" ] || continue
        echo "  $(basename "$file"): $(tr '\n' ' ' <"$file" | cut -c1-120)"
    done
}
fail_prefix="(the folder before the restart: $(describe_copies | tr '\n' ';')) "

start
wait_for_window 30 "by Zendor\$" >/dev/null || fail "no offer to restore"
fail_prefix=
sleep 0.5
xdotool key Return
wait_for_window 10 '\[\*Tarv0001\.trv\]$' >/dev/null ||
    fail "the restored program is not marked as unsaved"

# Ctrl+S: the save dialog takes the full name typed into it.
xdotool mousemove --window "$window" 400 200 click 1
sleep 0.3
xdotool key ctrl+s
wait_for_window 10 "^(Salvare ca|Save As)$" >/dev/null || fail "no save dialog"
sleep 0.5
xdotool type --delay 20 "$saved"
xdotool key Return
wait_for 100 test -f "$saved.trv" || fail "the restored program was not saved"
[ "$(od -An -c "$saved.trv" | tr -s ' \n' ' ')" = " [ \r \n \r \n P A S \r \n ] \r \n " ] ||
    fail "the saved program is not what was typed: $(od -An -c "$saved.trv")"
wait_for 50 test ! -f "$copy" || fail "the recovery copy stayed after the save"

# Alt+X and Return: the question's default is No.
wait_for_window 10 '\[kept\.trv\]$' >/dev/null || fail "no saved title"
ask_to_close() {
    xdotool mousemove --window "$window" 400 200 click 1
    sleep 0.3
    xdotool key alt+x
    wait_for_window 10 "by Zendor\$" >/dev/null || fail "no close question"
    sleep 0.3
}
ask_to_close
xdotool key Return
wait_for 50 sh -c '! xdotool search --onlyvisible --name "by Zendor\$" >/dev/null' || fail "the question stayed"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "Return on the close question ended the program"

# A clean close: Alt+D, the Yes button ("&Da") of the Romanian question.
ask_to_close
xdotool key alt+d
wait_for 150 sh -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end"
wait "$pid" || fail "the program ended with an error"
pid=
[ ! -f "$copy" ] || fail "a recovery copy is left after a clean exit"
echo "PASS: a killed program's unsaved work comes back at the next start"
