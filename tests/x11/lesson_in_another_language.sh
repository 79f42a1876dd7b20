#!/bin/sh
# A lesson written in German, opened on the command line in a window that speaks Romanian
# (language 0, the first start of a user whose locale names no language): the real program
# under a virtual X server of its own, driven by xdotool like a pupil would.
#
#  1. the window asks whether to rewrite the program in Romanian words or to switch to German;
#  2. Return takes the offer (rewrite): the title marks the program as changed;
#  3. Ctrl+S writes the program (straight back, or under a new name when Save As asks): the
#     file holds the lesson in Romanian words, comment, count and blanks as they were.
#
#   lesson_in_another_language.sh PATH/TO/tarvo      (its Language folder lies beside it)
set -eu

program=$1
. "$(dirname "$0")/own_display.sh"
begin_real_window_test

start_own_display "$scratch" || fail "the virtual X server did not start"

copy_program "$program"
mkdir -p "$scratch/config" "$scratch/data"
lesson=$scratch/lesson.trv
printf '// Ein Quadrat\r\n[\r\nWIEDERHOLE  4 MAL\r\n  SCHRITT\r\n  DREHE\r\nENDE WIEDERHOLE\r\n]\r\n' >"$lesson"
(cd "$folder" && exec ./tarvo "$lesson") >"$scratch/tarvo.log" 2>&1 &
pid=$!

# The main window shows the lesson's name once the splash window has gone; the question
# is then the one window titled with the application's name.
window=$(first_window 30 '^Tarvo ver\. 2\.20\.00 .*lesson\.trv') || fail "no main window with the lesson"
question=$(first_window 10 '^Tarvo version 2\.20\.00 by Zendor$') || fail "no question about the program's language"
# There is no window manager: the box is given the keyboard, and Return takes its default.
xdotool windowfocus --sync "$question" 2>/dev/null || true
sleep 0.3
xdotool key Return
tries=0
while xdotool search --onlyvisible --name '^Tarvo version 2\.20\.00 by Zendor$' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || fail "the question stays open"
    sleep 0.1
done
sleep 0.3
title=$(xdotool getwindowname "$window")
case $title in
    *'[*lesson.trv]'*) ;;
    *) fail "the title does not mark the rewritten program as changed: $title" ;;
esac

# Saved: straight back to the lesson, or, where Save As asks, under a new name.
cp "$lesson" "$scratch/before.trv"
saved=
tries=0
while [ -z "$saved" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 5 ] || fail "the program was not saved"
    xdotool mousemove --window "$window" 120 300 click 1
    sleep 0.2
    xdotool key ctrl+s
    sleep 1
    if xdotool search --onlyvisible --name '^Save As$' >/dev/null 2>&1; then
        xdotool type --delay 20 "$scratch/rewritten"
        xdotool key Return
        wait=0
        until [ -s "$scratch/rewritten.trv" ]; do
            wait=$((wait + 1))
            [ "$wait" -lt 100 ] || fail "no file was saved from Save As"
            sleep 0.1
        done
        saved=$scratch/rewritten.trv
    elif ! cmp -s "$lesson" "$scratch/before.trv"; then
        saved=$lesson
    fi
done
sleep 0.3

printf '// Ein Quadrat\r\n[\r\nREPETA  4 ORI\r\n  PAS\r\n  ROTIRE\r\nSFIRSIT REPETA\r\n]\r\n' >"$scratch/expected"
cmp -s "$saved" "$scratch/expected" || {
    echo "saved:" >&2; od -c "$saved" >&2
    echo "expected:" >&2; od -c "$scratch/expected" >&2
    fail "the saved program is not the lesson in Romanian words"
}
echo "PASS: the German lesson was offered, rewritten in Romanian words and saved so"
