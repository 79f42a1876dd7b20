#!/bin/sh
# The toolkit's own words follow the language: started in Romanian (whose words for the toolkit
# the program carries itself) the save dialog is titled "Salvare ca"; with German chosen from the menu
# it is titled "Speichern unter", and the close question answers to Alt+J ("Ja"). Runs the
# real program under a virtual X server of its own with a window manager, driven by keys like
# a pupil would; needs Xvfb, openbox and xdotool.
#
#   standard_texts.sh PATH/TO/tarvo
set -eu

. "$(dirname "$0")/own_display.sh"
begin_real_window_test

start_own_display "$scratch" || fail "the virtual X server did not start"
# A window manager hands the keyboard to each new window, as on a pupil's desktop; without
# one it can stay with a dialog that has closed.
openbox --sm-disable >"$scratch/wm.log" 2>&1 &
wm=$!
sleep 0.5

# A portable copy, the title of German marked so the window shows when it is applied.
copy_program "$1"
sed -i 's/^MainTitle=.*/MainTitle=Tarvo DE/' "$folder/Language/Deutsch.lng"

(cd "$scratch" && exec "$folder/tarvo") >"$scratch/out.log" 2>&1 &
pid=$!
# A window that goes while it is searched (the splash) can make one search fail: it is tried again.
window=
for try in 1 2 3 4 5 6; do
    window=$(first_window 30 '^Tarvo ver\. 2\.20\.00') || window=
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || fail "no main window"

shown() { xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | tr '\n' '|'; }

# cancel TITLE: clicks the Cancel button of the shown file dialog titled TITLE (the lower
# of the two buttons at its right edge).
cancel() {
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        xdotool mousemove --window "$id" $((WIDTH - 40)) $((HEIGHT - 23)) click 1
    done
}

# Keys sent before a window is ready are lost, so each step is tried again, with longer
# pauses, until it shows.
focus() {
    xdotool key Escape Escape
    xdotool mousemove --window "$window" 300 200 click 1
    sleep "$1"
}

# choose_language DOWNS TITLE: Options (Alt+O) > Language (second item) > the language DOWNS
# places below the first, until the main window is titled TITLE.
choose_language() {
    for pause in 0.3 0.6 1 1.5 2; do
        focus "$pause"
        xdotool key alt+o
        sleep "$pause"
        xdotool key Down Right
        sleep "$pause"
        i=0
        while [ "$i" -lt "$1" ]; do
            xdotool key Down
            i=$((i + 1))
        done
        xdotool key Return
        timeout 5 xdotool search --sync --onlyvisible --name "^$2 ver\. 2\.20\.00" >/dev/null && return 0
    done
    fail "choosing the language did not change the title to '$2' (windows shown: $(shown))"
}

# save_as_title TITLE: Ctrl+S on the unnamed program opens the save dialog, which must be
# titled TITLE; its Cancel button closes it again.
save_as_title() {
    for pause in 0.3 0.6 1 1.5 2; do
        focus "$pause"
        xdotool key ctrl+s
        dialog=$(first_window 5 "^$1\$") || dialog=
        if [ -n "$dialog" ]; then
            for again in 1 2 3 4 5; do
                sleep "$pause"
                xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
                cancel "^$1\$"
            done
            fail "the dialog titled '$1' did not close"
        fi
    done
    fail "no save dialog titled '$1' (windows shown: $(shown))"
}

save_as_title 'Salvare ca'  # Romanian: the program's own translation of the toolkit's words
choose_language 3 'Tarvo DE'
save_as_title 'Speichern unter'

# Alt+X asks the close question; its Yes button is "&Ja" in German, so Alt+J answers it and
# the program ends. With English buttons Alt+J does nothing and the program stays.
asked=
for pause in 0.3 0.6 1 1.5 2; do
    focus "$pause"
    xdotool key alt+x
    if timeout 5 xdotool search --sync --onlyvisible --name '^Tarvo version 2\.20\.00' >/dev/null; then
        asked=yes
        break
    fi
done
[ -n "$asked" ] || fail "the close question did not appear"
for pause in 0.3 0.6 1 1.5 2; do
    sleep "$pause"
    kill -0 "$pid" 2>/dev/null || break
    xdotool key alt+j
done
i=0
while kill -0 "$pid" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -lt 30 ] || fail "Alt+J did not answer the close question: its buttons are not German"
    sleep 0.1
done
wait "$pid" || fail "the program ended with an error"
pid=
echo "PASS: the save dialog and the close question speak the applied language"
