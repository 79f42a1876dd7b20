#!/bin/sh
# What a screen reader finds in the real program: the program runs under a virtual X server
# of its own, in a D-Bus session of its own with the accessibility bus, and its tree is read
# over AT-SPI as Orca reads it. In English and in German: every control of the main window,
# of the condition and speed dialogs, of the box at the end of a run, of the help window's
# pages, the about window, the Save as Task dialog, the question before a task is opened and
# of the opened task's panel that takes the keyboard's focus has a name, and the names are the
# language's texts; the field's description changes after a one-line program runs and after a
# turn by hand, and says where Tarvo went; the end of the run's message can be read in the tree.
#
#   accessibility.sh PATH/TO/tarvo      (its Language and lessons folders lie beside it)
# Skips (77) where Xvfb, xdotool, dbus-run-session, the accessibility bus or python3-pyatspi
# is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
tarvo=$1
tree=$here/accessibility_tree.py
launcher=/usr/libexec/at-spi-bus-launcher

for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: no $tool"; exit 77; }
done
[ -x "$launcher" ] || { echo "SKIP: no accessibility bus (at-spi2-core)"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: no python3-pyatspi"; exit 77; }

# A session bus of the test's own, so that the tree read is this program's and nobody else's.
if [ -z "${TARVO_OWN_SESSION_BUS:-}" ]; then
    exec env TARVO_OWN_SESSION_BUS=1 dbus-run-session -- sh "$0" "$@"
fi

. "$here/own_display.sh"
begin_real_window_test
lang=

# What the tree shows, besides what the program wrote, when something is missing.
fail() {
    echo "FAIL: $*" >&2
    [ -n "$pid" ] && echo "What the tree shows:" >&2 && /usr/bin/python3 "$tree" dump "$lang" >&2
    [ -f "$scratch/out.log" ] && tail -n 20 "$scratch/out.log" >&2
    exit 1
}

start_own_display "$scratch" || fail "the virtual X server did not start"
start_window_manager "$scratch" || true

"$launcher" --launch-immediately >"$scratch/bus.log" 2>&1 &
also_stop=$!
# Qt's bridge to the accessibility bus, on without a screen reader running.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

lessons=$(dirname "$tarvo")/lessons
copy_program "$tarvo"

read_tree() { /usr/bin/python3 "$tree" "$@"; }
# value_of KEY FILE: the text of the key, from the file's code page into the tree's UTF-8.
value_of() {
    page=$(sed -n 's/^Codepage=\([^\r]*\).*/\1/p' "$2" | head -n 1)
    sed -n "s/^$1=\([^\r]*\).*/\1/p" "$2" | head -n 1 | iconv -f "${page:-ISO-8859-1}" -t UTF-8
}

# try SECONDS COMMAND...: the command again until it succeeds, the tree following the
# window a moment later.
try() {
    tries=$(($1 * 5))
    shift
    until "$@" 2>"$scratch/try.log"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { cat "$scratch/try.log" >&2; return 1; }
        sleep 0.2
    done
}

# click_named KEY: a click on the control named by the language's text of KEY.
click_named() {
    place=$(read_tree place "$lang" "$1") || fail "no control named by $1"
    # shellcheck disable=SC2086
    xdotool mousemove $place click 1
    sleep 0.3
}

# choose MENU ITEM: the item of the menu bar's menu (both by their keys) clicked where the tree
# shows it, the menu opened by its access key. Keys sent before the window has the keyboard
# again are lost: a slow machine gets longer between them on each try.
choose() {
    letter=$(value_of "$1" "$lang" | sed -n 's/.*&\(.\).*/\1/p' | tr '[:upper:]' '[:lower:]')
    for pause in 0.3 0.6 1 1.5 2; do
        xdotool key --window "$window" "alt+$letter"
        sleep "$pause"
        place=$(read_tree item "$lang" "$2") && break
        xdotool key Escape Escape
    done
    [ -n "$place" ] || fail "no menu item $2 in the menu $1 ($lang)"
    # shellcheck disable=SC2086
    xdotool mousemove $place click 1
    sleep 0.5
}

# dialog_shown: whether a dialog of the program is on the screen.
dialog_shown() { read_tree dump "$lang" | grep -q '^dialog '; }

# not_shown KEY: whether no shown part is named by the text of KEY.
not_shown() { ! read_tree shown "$lang" "$1"; }

# field_reads TEXT: whether the field's description begins with TEXT.
field_reads() {
    case "$(read_tree field "$lang")" in
        "$1"*) return 0 ;;
        *) return 1 ;;
    esac
}

# check_language NUMBER FILE: the program started in that language of the catalogue.
check_language() {
    lang=$folder/Language/$2
    cp "$(dirname "$tarvo")/Language/Language.INI" "$folder/Language/Language.INI"
    printf '[Current]\r\nLang=%s\r\n' "$1" >>"$folder/Language/Language.INI"
    # The run before was ended with its program unsaved: no offer to bring it back.
    rm -rf "$XDG_DATA_HOME"
    "$folder/tarvo" >"$scratch/out.log" 2>&1 &
    pid=$!
    window=$(first_window 30 'ver\. 2\.20\.00') || fail "no main window ($2)"
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool mousemove --window "$window" 300 200 click 1
    sleep 0.5

    # The tool buttons by their hints, the quick buttons, the editor and the field.
    try 10 read_tree names "$lang" Run Check Stop ManualExec AutoExec PauseRun OneStep Step Jump Rotate ProgramName FieldName ||
        fail "the main window's controls are not named in $2"
    before=$(read_tree field "$lang")
    [ -n "$before" ] || fail "the field has no description ($2)"

    # A one-line program (the new program's caret stands between its brackets), run with F5:
    # the run's end message is in the tree, with its button.
    xdotool type --delay 50 "$(value_of FStep "$lang")"
    xdotool key F5
    try 10 read_tree shown "$lang" Msg1 || fail "the end of the run's message is not in the tree ($2)"
    try 5 read_tree names "$lang" OK || fail "the message box's button is not named in $2"
    xdotool key Return
    sleep 0.5
    after=$(read_tree field "$lang")
    [ "$after" != "$before" ] || fail "the field's description did not change after a step ($2): $after"
    expected=$(printf '%s' "$(value_of FieldWalker "$lang")" | sed "s/%s/2/; s/%s/1/; s/%s/$(value_of FieldEast "$lang")/")
    case "$after" in
        "$expected"*) ;;
        *) fail "the field's description after a step is '$after', not '$expected...' ($2)" ;;
    esac

    # By hand: manual execution, then the rotate quick button, found and pressed where the
    # tree says it is. The reader is told of the turn at once.
    click_named ManualExec
    click_named Rotate
    expected=$(printf '%s' "$(value_of FieldWalker "$lang")" | sed "s/%s/2/; s/%s/1/; s/%s/$(value_of FieldSouth "$lang")/")
    try 5 field_reads "$expected" || fail "the field's description after a turn by hand is '$(read_tree field "$lang")', not '$expected...' ($2)"
    click_named AutoExec

    # The condition dialog, from the Commands menu's key; only its button closes it.
    xdotool key ctrl+F7
    try 10 read_tree names "$lang" OK || fail "the condition dialog's controls are not named in $2"
    xdotool key Tab space
    sleep 0.5
    # The speed dialog, the first item of the Options menu. Keys sent before the menu is open
    # are lost: a slow machine gets longer between them on each try.
    for pause in 0.3 0.6 1 1.5 2; do
        xdotool key --window "$window" alt+o
        sleep "$pause"
        xdotool key Return
        try 3 read_tree names "$lang" Choose_Speed && break
        xdotool key Escape Escape
    done
    try 10 read_tree names "$lang" Choose_Speed Ok Cancel || fail "the speed dialog's controls are not named in $2"
    xdotool key Escape
    sleep 0.5

    # The help window from its key, page by page: its pages, the credits and the compound
    # commands' text are named.
    xdotool key F1
    try 10 read_tree names "$lang" Help About BasicC AdvC || fail "the help window's controls are not named in $2"
    xdotool key ctrl+Tab
    try 5 read_tree shown "$lang" StepHelp || fail "the help window's second page did not come ($2)"
    read_tree names "$lang" Help BasicC || fail "the help window's second page is not named in $2"
    xdotool key ctrl+Tab
    try 5 not_shown StepHelp || fail "the help window's third page did not come ($2)"
    read_tree names "$lang" Help AdvC || fail "the help window's third page is not named in $2"
    xdotool key Escape
    sleep 0.5
    # The about window, from the Help menu.
    choose Help About
    try 10 read_tree names "$lang" About || fail "the about window's controls are not named in $2"
    xdotool key Escape
    sleep 0.5
    # Save as Task: every field is named by its label.
    choose File SaveAsTask
    try 10 read_tree names "$lang" SaveAsTaskName SaveAsTaskText SaveAsTaskDraw SaveAsTaskMaxLines SaveAsTaskMaxCommands SaveAsTaskEnd SaveAsTaskHeading ||
        fail "the Save as Task dialog's controls are not named in $2"
    xdotool key Escape
    sleep 0.5
    # A shipped prediction task of the language's lesson, opened from the File menu: the
    # program typed above is given up (the question's buttons are named too), and the panel's
    # buttons are named.
    choose File OpenTask
    try 10 dialog_shown || fail "no file dialog came for the task ($2)"
    sleep 0.3
    xdotool type --delay 20 "$lessons/$(basename "$2" .lng)/12-predict-stairs.tvt"
    xdotool key Return
    try 10 read_tree names "$lang" SaveButton DiscardButton || fail "the question before the task is not named in $2"
    click_named DiscardButton
    try 10 read_tree names "$lang" TaskPrevious TaskNext PredictClear || fail "the task's panel is not named in $2"

    echo "$2: $after"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

check_language 1 English.lng
check_language 3 Deutsch.lng
echo "PASS: every focused control is named in the language, the field is described and the end message can be read"
