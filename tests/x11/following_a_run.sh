#!/bin/sh
# What a pupil sees of a run and of the editor in the real window, under a virtual X server of
# its own and a window manager where one is installed, driven by keys through xdotool and
# checked on screenshots (the first shipped language is Romanian: PAS steps, ROTIRE turns):
#
#   following_a_run.sh PATH/TO/tarvo CASE
#
#   in-view    a program longer than the editor, halted with F7 forty times: the line it
#              halted at (far below the editor's first page) is marked where the pupil sees it;
#   continue   '[', PAS, PAS, ']' halted with F7, one command carried out with F7, then F5:
#              the run goes on to its end, one end message, the actor two points on (a second
#              run would have walked on and said so twice);
#   refused    a letter the language's code page cannot hold (a Cyrillic zhe), typed with the
#              pointer resting below the line: one second later a screenshot still shows why
#              it was not taken.
#
# Exits 77 (skipped) when there is no Xvfb. TARVO_SHOTS=folder keeps the screenshots.
set -eu

program=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/own_display.sh"
begin_real_window_test xdotool xwininfo import convert awk
fail_prefix="$case_name: "

start_own_display "$scratch" || fail "Xvfb did not start"
if command -v openbox >/dev/null 2>&1; then
    openbox >"$scratch/openbox.log" 2>&1 &
    wm=$!
    sleep 0.5
fi

copy_program "$program"
lesson=$scratch/lesson.trv
case $case_name in
    in-view)
        {
            printf '[\r\n'
            i=0
            while [ "$i" -lt 50 ]; do printf 'ROTIRE\r\n'; i=$((i + 1)); done
            printf ']\r\n'
        } >"$lesson"
        ;;
    continue) printf '[\r\nPAS\r\nPAS\r\n]\r\n' >"$lesson" ;;
    refused) printf '[\r\n\r\n]\r\n' >"$lesson" ;;
    *) fail "no such case" ;;
esac
(cd "$folder" && exec ./tarvo "$lesson") >"$scratch/tarvo.log" 2>&1 &
pid=$!

# A search fails as a whole when a window it looks at goes meanwhile (the splash closes while
# the main window comes), so it is asked again until the main window is there.
tries=0
until xdotool search --onlyvisible --name '^Tarvo ver\. 2\.20\.00' 2>/dev/null | grep -q .; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || fail "no main window"
    sleep 0.1
done
# The window manager frames and places the window after it maps: the window and its place are
# taken once that has settled.
sleep 1
window=$(xdotool search --onlyvisible --name '^Tarvo ver\. 2\.20\.00' 2>/dev/null | tail -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The window is the menu bar over the 632 x 434 client area (a window manager frames it
# outside); the editor's text lies at (29, 24) in the client area, 205 x 408.
menu=$((HEIGHT - 434))
[ "$WIDTH" -eq 632 ] && [ "$menu" -ge 0 ] && [ "$menu" -lt 60 ] || fail "main window is $WIDTH x $HEIGHT"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 200 $((menu + 40)) click 1
sleep 0.3

# Photographs the whole screen, as a pupil would see it, and checks the rules in $2 against
# the window's client area (anything shown over it counts).
look() {
    # Where the window lies on the screen, as the X server says (xdotool's figure counts the
    # frame's offset twice under some window managers).
    X=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $NF }')
    Y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $NF }')
    import -window root "$shots/$1.png"
    convert "$shots/$1.png" -crop "632x434+$X+$((Y + menu))" +repage -depth 8 -compress none "ppm:$scratch/$1.ppm"
    awk -f "$here/pixels.awk" "$2" "$scratch/$1.ppm" >"$scratch/$1.report" ||
        { cat "$scratch/$1.report" >&2; fail "$1: the window does not show what it should"; }
}

end_message() { xdotool search --onlyvisible --name 'by Zendor$' 2>/dev/null | head -n 1; }

running="255 236 150"
case $case_name in
    in-view)
        i=0
        while [ "$i" -lt 40 ]; do
            xdotool key F7
            sleep 0.1
            i=$((i + 1))
        done
        sleep 1
        cat >"$scratch/in-view.rules" <<EOF
count 29 24 233 431 $running 300 100000   the band of the line the run halted at, in the editor
EOF
        look in-view "$scratch/in-view.rules"
        echo "PASS: the line a halted run is at stays in view"
        ;;
    continue)
        xdotool key F7
        sleep 0.5
        xdotool key F7
        sleep 0.5
        xdotool key F5
        tries=0
        until [ -n "$(end_message)" ]; do
            tries=$((tries + 1))
            [ "$tries" -lt 100 ] || fail "no end message"
            sleep 0.1
        done
        xdotool windowactivate --sync "$(end_message)" 2>/dev/null || xdotool windowfocus "$(end_message)"
        xdotool key Return
        sleep 2
        [ -z "$(end_message)" ] || fail "a second end message: F5 started another run"
        cat >"$scratch/continue.rules" <<EOF
count 273 43 308 43 0 0 0 36 36       the trail of two steps along row 0
count 310 43 344 43 0 0 0 0 0         and no further (the tail tip is at 309)
count 309 5 348 44 160 64 0 100 1600  the actor at (2, 0)
EOF
        look continue "$scratch/continue.rules"
        echo "PASS: F5 lets a halted run go on to its end"
        ;;
    refused)
        xdotool mousemove --window "$window" 120 $((menu + 60)) click 1
        sleep 0.3
        # The pupil's pointer rests just below the line typed on, where a note beside the caret
        # comes: a tool tip there goes as soon as the pointer is over it (a key release does not
        # take one away under X11).
        xdotool mousemove --window "$window" 120 $((menu + 95))
        sleep 0.3
        # From a key of the keyboard's own, as on a Russian layout: a letter that xdotool lends
        # a spare key for is pressed and released by other rules.
        if command -v xmodmap >/dev/null 2>&1; then
            xmodmap -e 'keycode 200 = Cyrillic_zhe Cyrillic_ZHE'
            sleep 0.3
            xdotool keydown Cyrillic_zhe
            sleep 0.2
            xdotool keyup Cyrillic_zhe
        else
            xdotool type --delay 40 'ж'
        fi
        sleep 1
        cat >"$scratch/refused.rules" <<EOF
count 0 0 631 433 255 255 220 500 1000000   the note's pale yellow, a second after the key
EOF
        look refused "$scratch/refused.rules"
        echo "PASS: the refused letter's note is there a second after the key"
        ;;
esac
