#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# each for a bounded time from the committed seeds, two at a time (one per core). Fails on the
# first finding. TARVO_FUZZ_SECONDS sets the time per target (default 60).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
seconds=${TARVO_FUZZ_SECONDS:-60}
targets=(integer program_text ini run rewrite codepage catalogue whole_file language_file class_report task)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_FUZZ=ON \
  -DTARVO_BUILD_GUI=OFF -DTARVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/findings
fuzz_one() {
  local t=$1
  mkdir -p "$work/$t"
  cp fuzz/corpus/"$t"/* "$work/$t/"
  exec build-fuzz/bin/fuzz_"$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/"$t"- "$work/$t" fuzz/corpus/"$t" >"$work/$t.log" 2>&1
}

# Reports one finished target; stops everything at its finding.
finish() {
  local t=$1 status=$2
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/$t.log"
    echo "fuzz_$t found a fault; the input is in build-fuzz/findings/" >&2
    exit 1
  fi
  echo "fuzz_$t:"
  grep -E '^stat::number_of_executed_units|^Done' "$work/$t.log" || true
}

for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pair=("${targets[@]:i:2}")
  echo "fuzzing ${pair[*]} for ${seconds}s"
  pids=()
  for t in "${pair[@]}"; do
    fuzz_one "$t" &
    pids+=($!)
  done
  for j in "${!pair[@]}"; do
    status=0
    wait "${pids[j]}" || status=$?
    # A finding in the first target ends the script; the second one must not outlive it.
    if [ "$status" -ne 0 ] && [ "$j" -eq 0 ] && [ "${#pids[@]}" -gt 1 ]; then kill "${pids[1]}" 2>/dev/null || true; fi
    finish "${pair[j]}" "$status"
  done
done
echo "fuzzing: all targets ran without a finding"
