# Sourced by the real-window zoom tests, after own_display.sh: a copy of the program's folder to
# start from, and photographs of its windows that wait until the window has settled.
#
# Needs: scratch (the test's folder), program (the executable, its Language folder beside it).

# A copy of the program's folder, so that nothing of the build tree is touched; the view's
# choices are kept in its catalogue.
copy_program "$program"
catalogue=$folder/Language/Language.INI

# Sets $1 to the first visible window whose name matches $2, waiting up to $3 tenths of a
# second. Searched again and again by hand: a search fails outright when a window it looks at
# goes away meanwhile (the splash window does, as the main window comes).
find_window() {
    tries=$3
    while :; do
        found=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1) || found=
        [ -n "$found" ] && break
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
    eval "$1=\$found"
}

# Starts the program and sets window to its main window.
start_tarvo() {
    (cd "$folder" && exec ./tarvo) >"$scratch/tarvo.log" 2>&1 &
    pid=$!
    find_window window '^Tarvo ver\. 2\.20\.00' 300 || fail "no main window"
}

stop_tarvo() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# The size of window $1 without its frame, as "WIDTHxHEIGHT".
size_of() {
    WIDTH= HEIGHT=
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    echo "${WIDTH}x$HEIGHT"
}

# Waits up to five seconds for window $1 to be $2 ("WIDTHxHEIGHT") large.
wait_for_size() {
    tries=50
    until [ "$(size_of "$1")" = "$2" ]; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "window $1 is $(size_of "$1"), not $2"
        sleep 0.1
    done
}

# Photographs window $1 into $2 (a PNG), cropped to $3 (an ImageMagick geometry), once two
# photographs a moment apart agree.
settled_shot() {
    import -window "$1" -crop "$3" +repage "$2"
    tries=20
    while :; do
        sleep 0.3
        import -window "$1" -crop "$3" +repage "$2.next.png"
        compare -metric AE "$2" "$2.next.png" null: 2>/dev/null && break
        mv "$2.next.png" "$2"
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "window $1 does not settle"
    done
    rm -f "$2.next.png"
}

# Whether two pictures are the same pixel for pixel; prints how many pixels differ when not.
same_picture() {
    differ=$(compare -metric AE "$1" "$2" null: 2>&1) && return 0
    echo "$differ pixels differ between $(basename "$1") and $(basename "$2")" >&2
    return 1
}
