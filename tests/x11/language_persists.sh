#!/bin/sh
# The pupil's language survives a restart of the real program, run under a virtual X server
# of its own; needs Xvfb and xdotool. The program is driven with keys like a pupil would: the
# pupil picks English from Options > Language, leaves with Alt+X and answers Yes; started
# again, the program comes up in English, and a second confirmed close keeps the choice.
#
#   language_persists.sh PATH/TO/tarvo
#       A portable copy: the executable with its Language folder beside it, in a folder the
#       user may write. The choice is kept in that folder's catalogue, whatever the working
#       directory (each start is from another one, one of them with a catalogue of its own).
#
#   language_persists.sh --installed BUILD_FOLDER
#       The build installed into a scratch root that is then made read-only, as a package
#       installs it. The choice goes to the user's settings under XDG_CONFIG_HOME; the closes
#       give no error; the shipped catalogue and the working directory stay as they were.
#       Both starts open a lesson named on the command line, as a double click does.
set -eu

. "$(dirname "$0")/own_display.sh"
begin_real_window_test

start_own_display "$scratch" || fail "the virtual X server did not start"

# English gets a title of its own, so the window shows which language it started in.
mark_english() { sed -i 's/^MainTitle=.*/MainTitle=Tarvo EN/' "$1/English.lng"; }

if [ "$1" = --installed ]; then
    installed=yes
    root=$scratch/root
    cmake --install "$2" --prefix "$root" >"$scratch/install.log" 2>&1 || {
        cat "$scratch/install.log" >&2
        fail "cmake --install"
    }
    tarvo=$root/bin/tarvo
    languages=$root/share/tarvo/Language
    mark_english "$languages"
    chmod -R a-w "$root"
    XDG_CONFIG_HOME=$scratch/config
    export XDG_CONFIG_HOME
    settings=$XDG_CONFIG_HOME/tarvo/settings.ini
    lesson=$scratch/lessons/square.trv
    mkdir -p "$scratch/lessons"
    # Words of no language: a lesson in one language's words would bring, in another, the
    # offer to rewrite it, which this test does not answer.
    printf '[\r\n// a lesson\r\n]\r\n' >"$lesson"
    set -- "$lesson"
    file_title='  \[square\.trv\]'
else
    installed=
    folder=$scratch/program
    mkdir -p "$folder"
    cp "$1" "$folder/tarvo"
    cp -r "$(dirname "$1")/Language" "$folder/Language"
    tarvo=$folder/tarvo
    languages=$folder/Language
    mark_english "$languages"
    settings=$languages/Language.INI
    set --
    file_title=
fi
catalogue=$languages/Language.INI
cp "$catalogue" "$scratch/catalogue.before"

# A working directory with a catalogue of its own that names another language.
elsewhere=$scratch/elsewhere
mkdir -p "$elsewhere/Language"
printf '[Current]\r\nLang=3\r\n' >"$elsewhere/Language/Language.ini"
cp "$elsewhere/Language/Language.ini" "$scratch/decoy.ini"

saved_lang() { [ -f "$settings" ] && sed -n 's/^Lang *= *\([^\r]*\).*/\1/p' "$settings"; }

# start DIR TITLE [ARGUMENT...]: starts the program from working directory DIR with the
# arguments and waits for the main window titled TITLE (and the lesson's name, if any).
start() {
    dir=$1
    title=$2
    shift 2
    # A locale that names no language: the first start is in language 0, whoever runs this.
    (cd "$dir" && exec env LC_ALL=C.UTF-8 "$tarvo" "$@") >"$scratch/out.log" 2>&1 &
    pid=$!
    window=$(first_window 30 "^$title ver\. 2\.20\.00$file_title") ||
        fail "no main window titled '$title$file_title'"
    # There is no window manager: the window gets the keyboard by a click into it.
    xdotool mousemove --window "$window" 300 200 click 1
    sleep 0.3
}

# Alt+X asks the question (a box titled with the application's name); Alt+Y answers Yes (the
# default button is No, so that a stray Return keeps the program open). Keys sent before a
# window is ready are lost, so each step waits for what it needs and is tried again when it
# does not come. A close that cannot keep the choice shows an error box and does not end: the
# program must end by itself.
leave() {
    tries=0
    while :; do
        tries=$((tries + 1))
        [ "$tries" -le 5 ] || fail "the close question did not appear"
        xdotool mousemove --window "$window" 300 200 click 1
        sleep 0.2
        xdotool key --window "$window" alt+x
        wait_for_window 5 "^Tarvo version 2\.20\.00" >/dev/null && break
    done
    xdotool key alt+y
    i=0
    while kill -0 "$pid" 2>/dev/null; do
        i=$((i + 1))
        [ "$i" -lt 150 ] || fail "the program did not end after Yes (an error at close?)"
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
        wait_for_window 5 "^Tarvo EN ver\. 2\.20\.00" >/dev/null && return 0
    done
    fail "choosing English did not change the title"
}

if [ -n "$installed" ]; then
    [ ! -e "$settings" ] || fail "the user's settings exist before the first start"
else
    [ -z "$(saved_lang)" ] || fail "the shipped catalogue should save no language"
fi

start "$elsewhere" "Tarvo" "$@"
choose_english
leave

[ "$(saved_lang)" = 1 ] || fail "Lang is '$(saved_lang)' after choosing English and closing, not 1"
cmp -s "$elsewhere/Language/Language.ini" "$scratch/decoy.ini" ||
    fail "the working directory's catalogue was written"

if [ -n "$installed" ]; then
    cmp -s "$catalogue" "$scratch/catalogue.before" || fail "the shipped catalogue was written"
    empty=$scratch/empty
    mkdir "$empty"
    start "$empty" "Tarvo EN" "$@"
    leave
    [ -z "$(ls -A "$empty")" ] || fail "the program wrote into its working directory: $(ls -A "$empty")"
else
    start / "Tarvo EN"
    leave
fi
[ "$(saved_lang)" = 1 ] || fail "Lang is '$(saved_lang)' after the second close, not 1"
echo "PASS: the language chosen before closing is the language of the next start"
