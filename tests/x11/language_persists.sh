#!/bin/sh
# The pupil's language survives a restart of the real program, run under a virtual X server
# of its own; needs Xvfb and xdotool. The program is driven with keys like a pupil would:
#
#  1. started from another working directory (whose own catalogue must not matter), the pupil
#     picks English from Options > Language, leaves with Alt+X and answers Yes;
#  2. the catalogue in the program's folder now says Lang=1, the other one is untouched;
#  3. started again from yet another directory, the program comes up in English, and a
#     second confirmed close keeps Lang=1.
#
#   language_persists.sh PATH/TO/tarvo      (its Language folder lies beside it)
set -eu

program=$1
scratch=$(mktemp -d)
pid=
xvfb=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

. "$(dirname "$0")/own_display.sh"
start_own_display "$scratch" || fail "the virtual X server did not start"

# The program's folder: the executable with a copy of its languages. English gets a title of
# its own, so the window shows which language it started in.
folder=$scratch/program
mkdir -p "$folder"
cp "$program" "$folder/tarvo"
cp -r "$(dirname "$program")/Language" "$folder/Language"
sed -i 's/^MainTitle=.*/MainTitle=Tarvo EN/' "$folder/Language/English.lng"
catalogue=$folder/Language/Language.INI

# A working directory with a catalogue of its own that names another language.
elsewhere=$scratch/elsewhere
mkdir -p "$elsewhere/Language"
printf '[Current]\r\nLang=3\r\n' >"$elsewhere/Language/Language.ini"
cp "$elsewhere/Language/Language.ini" "$scratch/decoy.ini"

saved_lang() { sed -n 's/^Lang *= *\([^\r]*\).*/\1/p' "$catalogue"; }

# Starts the program from a working directory and waits for the main window titled $2.
start() {
    # A locale that names no language: the first start is in language 0, whoever runs this.
    (cd "$1" && exec env LC_ALL=C.UTF-8 "$folder/tarvo") >"$scratch/out.log" 2>&1 &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$2 ver\. 2\.20\.00" | head -n 1) ||
        fail "no main window titled '$2'"
    # There is no window manager: the window gets the keyboard by a click into it.
    xdotool mousemove --window "$window" 300 200 click 1
    sleep 0.3
}

# Alt+X asks the question (a box titled with the application's name); Return answers it with
# the default button, Yes. Keys sent before a window is ready are lost, so each step waits for
# what it needs and is tried again when it does not come.
leave() {
    tries=0
    while :; do
        tries=$((tries + 1))
        [ "$tries" -le 5 ] || fail "the close question did not appear"
        xdotool mousemove --window "$window" 300 200 click 1
        sleep 0.2
        xdotool key --window "$window" alt+x
        timeout 5 xdotool search --sync --onlyvisible --name "^Tarvo version 2\.20\.00" >/dev/null && break
    done
    xdotool key Return
    i=0
    while kill -0 "$pid" 2>/dev/null; do
        i=$((i + 1))
        [ "$i" -lt 150 ] || fail "the program did not end after Yes"
        sleep 0.1
    done
    wait "$pid" || fail "the program ended with an error"
    pid=
}

# Options (Alt+O) > Language (second item) > English (second language), until the title says
# the language changed; a slow machine gets longer between the keys on each try.
choose_english() {
    for pause in 0.3 0.6 1 1.5 2; do
        xdotool key Escape Escape
        xdotool mousemove --window "$window" 300 200 click 1
        sleep "$pause"
        xdotool key --window "$window" alt+o
        sleep "$pause"
        xdotool key Down Right
        sleep "$pause"
        xdotool key Down Return
        timeout 5 xdotool search --sync --onlyvisible --name "^Tarvo EN ver\. 2\.20\.00" >/dev/null && return 0
    done
    fail "choosing English did not change the title"
}

[ -z "$(saved_lang)" ] || fail "the shipped catalogue should save no language"

start "$elsewhere" "Tarvo"
choose_english
leave

[ "$(saved_lang)" = 1 ] || fail "Lang is '$(saved_lang)' after choosing English and closing, not 1"
cmp -s "$elsewhere/Language/Language.ini" "$scratch/decoy.ini" ||
    fail "the working directory's catalogue was written"

start / "Tarvo EN"
leave
[ "$(saved_lang)" = 1 ] || fail "Lang is '$(saved_lang)' after the second close, not 1"
echo "PASS: the language chosen before closing is the language of the next start"
