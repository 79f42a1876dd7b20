# Checks pixel rules against a plain (P3) PPM picture. The first file holds the rules, one a
# line, each followed by words that say what it is about:
#
#   pixel X Y R G B ...                    the pixel at (X, Y) has this colour
#   count X0 Y0 X1 Y1 R G B MIN MAX ...    MIN..MAX pixels of the rectangle (corners included)
#                                          have this colour
#
# Prints every rule with its outcome; the exit status is 1 when any rule fails.
#
#   awk -f pixels.awk RULES PICTURE.ppm

FNR == NR {
    rules[++nrules] = $0
    next
}

# The picture: "P3", width, height, maximum value, then the numbers, in any layout; comments
# start with "#".
{
    sub(/#.*/, "")
    for (i = 1; i <= NF; i++) {
        if (header < 4) {
            head[++header] = $i
            continue
        }
        value[n++] = $i
    }
}

function colour(x, y,    at) {
    if (x < 0 || y < 0 || x >= width || y >= height) return "outside"
    at = 3 * (y * width + x)
    return value[at] " " value[at + 1] " " value[at + 2]
}

function about(first,    i, text) {
    text = ""
    for (i = first; i <= NF; i++) text = text " " $i
    return text
}

END {
    if (head[1] != "P3") {
        print "not a plain PPM picture"
        exit 1
    }
    width = head[2]
    height = head[3]
    failed = 0
    for (r = 1; r <= nrules; r++) {
        $0 = rules[r]
        if ($1 == "pixel") {
            want = $4 " " $5 " " $6
            got = colour($2, $3)
            ok = got == want
            printf "%s pixel (%d, %d) is %s, wanted %s:%s\n", ok ? "ok  " : "FAIL", $2, $3, got, want, about(7)
        } else if ($1 == "count") {
            want = $6 " " $7 " " $8
            seen = 0
            for (y = $3; y <= $5; y++)
                for (x = $2; x <= $4; x++)
                    if (colour(x, y) == want) seen++
            ok = seen >= $9 && seen <= $10
            printf "%s %d pixels of %s in (%d, %d)-(%d, %d), wanted %d..%d:%s\n", ok ? "ok  " : "FAIL", seen, want,
                   $2, $3, $4, $5, $9, $10, about(11)
        } else if ($0 !~ /^[ \t]*$/) {
            ok = 0
            print "FAIL unknown rule: " $0
        } else {
            continue
        }
        if (!ok) failed = 1
    }
    exit failed
}
