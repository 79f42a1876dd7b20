# Sourced by the tests that drive the real window, first thing. begin_real_window_test TOOL...
# does what each of them does before anything else: skips (77) where there is no Xvfb, fails
# where a tool it names is missing, makes the test's folder (scratch; screenshots go to shots,
# which TARVO_SHOTS may name to keep them), and at the exit stops the program (pid), whatever
# else also_stop names, the window manager (wm) and the X server (xvfb), and removes the folder
# (made writable first: a test may make an installed tree read-only in it).
begin_real_window_test() {
    command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit 77; }
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing" >&2; exit 1; }
    done
    scratch=$(mktemp -d)
    shots=${TARVO_SHOTS:-$scratch}
    mkdir -p "$shots"
    pid=
    also_stop=
    wm=
    xvfb=
    trap end_real_window_test EXIT
}

end_real_window_test() {
    for process in $pid $also_stop $wm $xvfb; do kill "$process" 2>/dev/null || true; done
    chmod -R u+w "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
}

# fail MESSAGE: the test fails, saying why (after fail_prefix, when the script sets one) and
# what the program wrote.
fail() {
    echo "FAIL: ${fail_prefix:-}$*" >&2
    [ -f "$scratch/tarvo.log" ] && sed 's/^/  tarvo: /' "$scratch/tarvo.log" >&2
    describe_display >&2
    exit 1
}

# What was on the screen and whether the program still ran, so that a failure seen once on
# another machine says what happened there.
describe_display() {
    if [ -n "$pid" ]; then
        if kill -0 "$pid" 2>/dev/null; then echo "  the program is running"; else echo "  the program is not running"; fi
    fi
    [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null 2>&1 || return 0
    for shown in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "  window $shown: $(xdotool getwindowname "$shown" 2>/dev/null)"
    done
}

# wait_for TENTHS COMMAND...: waits up to TENTHS tenths of a second for the command to succeed.
wait_for() {
    wait_tries=$1
    shift
    while ! "$@" >/dev/null 2>&1; do
        wait_tries=$((wait_tries - 1))
        [ "$wait_tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# start_own_display FOLDER starts an X server
# of the test's own on the first free display (it names the display once it is ready, so tests
# running at the same time never share one), exports DISPLAY, sets xvfb to its process id for
# the caller's clean-up, and makes Qt use the screen even when the other tests run offscreen.
# The user's folders (settings, recovery copies) are pointed into FOLDER, away from the real
# home, and the locale names no language, so a first start is in language 0 whoever runs it.
# The screen is 1024 x 768 unless a second argument gives its size ("1920x1080").
# Returns 1 when the server does not come up within ten seconds.
start_own_display() {
    rm -f "$1/display"
    Xvfb -displayfd 3 -screen 0 "${2:-1024x768}x24" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
    xvfb=$!
    tries=0
    until [ -s "$1/display" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || return 1
        sleep 0.05
    done
    DISPLAY=:$(head -n 1 "$1/display")
    export DISPLAY
    QT_QPA_PLATFORM=xcb
    export QT_QPA_PLATFORM
    XDG_CONFIG_HOME=$1/config
    XDG_DATA_HOME=$1/data
    export XDG_CONFIG_HOME XDG_DATA_HOME
    LC_ALL=C.UTF-8
    export LC_ALL
}

# start_window_manager FOLDER puts a window manager (openbox) on the display, as on a pupil's
# desktop: frames with title bars, and windows placed by it. Sets wm to its process id for the
# caller's clean-up. Returns 1 when there is no openbox.
start_window_manager() {
    command -v openbox >/dev/null 2>&1 || return 1
    openbox >"$1/openbox.log" 2>&1 &
    wm=$!
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || return 1
        sleep 0.05
    done
}

# wait_for_window SECONDS PATTERN: prints the ids of the visible windows whose names match, as
# soon as there is one; returns 1 when none comes in time. A search fails as a whole when a
# window it looks at goes meanwhile (the splash closes while the main window comes), so it is
# asked again rather than trusted once.
wait_for_window() {
    window_tries=$(($1 * 10))
    while [ "$window_tries" -gt 0 ]; do
        window_found=$(xdotool search --onlyvisible --name "$2" 2>/dev/null) && [ -n "$window_found" ] && { echo "$window_found"; return 0; }
        window_tries=$((window_tries - 1))
        sleep 0.1
    done
    return 1
}

# copy_program TARVO copies the program and its Language folder into $scratch/program (folder):
# a test never writes the build tree's catalogue, whose kept choices would change the next one.
copy_program() {
    folder=$scratch/program
    mkdir -p "$folder"
    cp "$1" "$folder/tarvo"
    cp -r "$(dirname "$1")/Language" "$folder/Language"
}

# file_holds FILE EXPECTED MESSAGE waits up to ten seconds for FILE to be written, then fails
# with MESSAGE and both files' bytes unless it holds exactly what the file EXPECTED holds.
file_holds() {
    wait_for 100 test -s "$1" || fail "no file was saved"
    sleep 0.3
    cmp -s "$1" "$2" || {
        echo "saved:" >&2; od -c "$1" >&2
        echo "expected:" >&2; od -c "$2" >&2
        fail "$3"
    }
}

# first_window SECONDS PATTERN: the id of the first window wait_for_window finds; returns 1
# when none comes in time (a pipe into head would hide that).
first_window() {
    first_found=$(wait_for_window "$1" "$2") || return 1
    echo "$first_found" | head -n 1
}

# look_at_client NAME RULES WIDTH: photographs the main window ($window, its menu bar $menu
# pixels high) as NAME.png in $shots and checks the rules in the file RULES (pixels.awk) against
# the client area WIDTH x 434 under the menu bar; tries again while the window is still being
# painted, up to about ten seconds.
look_at_client() {
    look_tries=20
    while :; do
        import -window "$window" "$shots/$1.png"
        convert "$shots/$1.png" -crop "${3}x434+0+$menu" +repage -depth 8 -compress none "ppm:$scratch/$1.ppm"
        awk -f "$(dirname "$0")/pixels.awk" "$2" "$scratch/$1.ppm" >"$scratch/$1.report" && return 0
        look_tries=$((look_tries - 1))
        [ "$look_tries" -gt 0 ] || { cat "$scratch/$1.report" >&2; fail "$1: the window does not show what it should"; }
        sleep 0.5
    done
}
