#!/bin/sh
# Stepping back in a real window: a program is carried out one command at a time (F7) and the
# part of the window that the field and the actor cover is photographed at every moment; after
# the run, Step Back (Shift+F7) goes back through the same moments, and each photograph must
# equal the one taken at that moment going forward, pixel for pixel.
#
#   step_back.sh PATH/TO/tarvo      (its Language folder lies beside it)
#
# Exits 77 (skipped) when there is no Xvfb. TARVO_SHOTS=folder keeps the screenshots.
set -eu

program=$1
. "$(dirname "$0")/own_display.sh"
begin_real_window_test xdotool import convert compare

start_own_display "$scratch" || fail "Xvfb did not start"

copy_program "$program"
(cd "$folder" && exec ./tarvo) >"$scratch/tarvo.log" 2>&1 &
pid=$!

window=$(first_window 30 '^Tarvo ver\. 2\.20\.00') ||
    fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 434))

# The field and the actor, wherever the actor may stand: client pixels x 235..618, y 5..422.
# Shot twice a little apart until both agree, so that a picture still being painted is not taken.
shoot() {
    tries=20
    while :; do
        import -window "$window" "$scratch/a.png"
        sleep 0.3
        import -window "$window" "$scratch/b.png"
        for f in a b; do convert "$scratch/$f.png" -crop "384x418+235+$((menu + 5))" +repage "$scratch/$f-field.png"; done
        if [ "$(compare -metric AE "$scratch/a-field.png" "$scratch/b-field.png" null: 2>&1)" = 0 ]; then
            cp "$scratch/a-field.png" "$shots/$1.png"
            return 0
        fi
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$1: the field does not settle"
    done
}

# Step, rotate, step, jump, step: five commands (the first language is Romanian).
xdotool mousemove --window "$window" 120 $((menu + 300)) click 1
xdotool key ctrl+a
for line in '[' PAS ROTIRE PAS SALT PAS; do
    xdotool type --delay 30 "$line"
    xdotool key Return
done
xdotool type --delay 30 ']'

# F7 from idle halts before the first command; each further F7 carries out one.
xdotool key F7
sleep 0.5
shoot forward0
for k in 1 2 3 4 5; do
    xdotool key F7
    sleep 0.5
    shoot "forward$k"
done
# One more F7 lets the run end; its message is answered.
xdotool key F7
box=$(first_window 15 'by Zendor$') || fail "no end message"
xdotool windowfocus "$box"
xdotool key Return
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$HEIGHT" -eq $((menu + 434)) ] || fail "the window is not its designed size after the run"

for k in 4 3 2 1 0; do
    xdotool windowfocus "$window"
    xdotool key shift+F7
    sleep 0.5
    shoot "back$k"
    differ=$(compare -metric AE "$shots/forward$k.png" "$shots/back$k.png" null: 2>&1) || true
    [ "$differ" = 0 ] || fail "after stepping back to command $k the field differs from that moment going forward in $differ pixels"
done
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$HEIGHT" -gt $((menu + 434)) ] || fail "no timeline under the field"
echo "PASS: stepping back shows each moment of the run as it was shown going forward"
