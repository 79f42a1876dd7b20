#!/bin/sh
# What a picture costs a class run: tarvo-run over a folder of small programs, once without
# pictures and once with --png FOLDER, and the difference per picture. CPU time (user + system)
# is measured as well as wall time, since it is the better figure on a busy machine.
#
#   bench/png_cost.sh build/bin/tarvo-run [programs] [rounds]
set -eu

runner=$1
count=${2:-1000}
rounds=${3:-5}
language=$(dirname "$runner")/Language/English.lng

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/programs"
# Small pupils' programs, all different: a few lines each, as a first lesson's.
i=1
while [ "$i" -le "$count" ]; do
  printf '[\r\nREPEAT %d TIMES\r\nSTEP\r\nEND REPEAT\r\nROTATE\r\nREPEAT %d TIMES\r\nJUMP\r\nEND REPEAT\r\n]\r\n' \
    $((i % 17 + 1)) $((i % 7 + 1)) >"$work/programs/p$i.trv"
  i=$((i + 1))
done

# Prints "wall_ms cpu_ms" for one run of the runner with the given options.
measure() {
  /usr/bin/time -f '%e %U %S' -o "$work/time" "$runner" --json --language "$language" "$@" \
    "$work"/programs/*.trv >/dev/null || true
  awk '{ printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000 }' "$work/time"
}

best() { sort -n -k"$1" | head -1 | cut -d' ' -f"$1"; }

: >"$work/plain"
: >"$work/png"
r=0
while [ "$r" -lt "$rounds" ]; do
  measure >>"$work/plain"
  rm -rf "$work/pictures"
  measure --png "$work/pictures" >>"$work/png"
  r=$((r + 1))
done
plain_wall=$(best 1 <"$work/plain"); plain_cpu=$(best 2 <"$work/plain")
png_wall=$(best 1 <"$work/png"); png_cpu=$(best 2 <"$work/png")
echo "$count programs, best of $rounds rounds"
echo "without pictures: ${plain_wall} ms wall, ${plain_cpu} ms CPU"
echo "with --png:       ${png_wall} ms wall, ${png_cpu} ms CPU"
awk -v a="$plain_wall" -v b="$png_wall" -v c="$plain_cpu" -v d="$png_cpu" -v n="$count" \
  'BEGIN { printf "per picture:      %.2f ms wall, %.2f ms CPU\n", (b - a) / n, (d - c) / n }'
