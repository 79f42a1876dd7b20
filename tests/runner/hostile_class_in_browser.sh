#!/bin/sh
# A class whose pupils named their files to do harm, reported with "-- *" as a teacher would
# and opened in a real headless browser: every pupil has a row showing the name as it is
# written, no name ran a script or became an element, options stayed file names, and the
# page and the table are valid UTF-8.
# Usage: hostile_class_in_browser.sh TARVO-RUN SOURCE-FOLDER
set -eu
runner=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source=$2
browser=$(command -v chromium || true)
if [ -z "$browser" ]; then
  echo "chromium is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/class"
# The program text is the pupil's too: the page shows it on demand, as text.
program=$work/line.trv
printf '[\r\n// </pre><script>window.ran=1</script><img src=x onerror=window.ran=1>\r\nSTEP\r\nSTEP\r\n]\r\n' >"$program"
# Names read as options, spreadsheet formulas, markup, a newline, terminal escapes, and bytes
# that are no UTF-8 (overlong, a surrogate, a lead byte above F4). The JavaScript below lists
# each as the page must show it.
for name in '--png' '-x.trv' '=HYPERLINK("x")&1.trv' '+1.trv' '@SUM(A1).trv' '<script>window.ran=1;.trv' \
  '<img src=x onerror=window.ran=1>.trv' 'new\nline.trv' '\033]0;owned\007\033[31mred.trv' '\300\257.trv' \
  '\355\240\200.trv' '\365\200\200\200.trv' '\tTab.trv' 'a "quoted", & co.trv'; do
  file=$(printf "x$name")
  cp "$program" "$work/class/${file#x}"
done
set +e
(cd "$work/class" && "$runner" --report "$work/report" --language "$source/tests/runner/programs/example.lng" -- * >/dev/null)
status=$?
set -e
fail() { echo "FAILED: $1" >&2; exit 1; }
[ "$status" -eq 0 ] || fail "expected status 0 (every pupil's program finishes), got $status"
for file in "$work/class"/* "$work/class/--png"; do
  cmp -s "$program" "$file" || fail "a pupil's program was written over: $file"
done
for file in index.html results.csv; do
  iconv -f UTF-8 -t UTF-8 "$work/report/$file" >/dev/null 2>&1 || fail "$file is not valid UTF-8"
done
grep -q "^'=HYPERLINK" "$work/report/results.csv" || grep -q "^\"'=HYPERLINK" "$work/report/results.csv" ||
  fail "a formula name is kept as text in results.csv"

. "$(dirname "$0")/page_in_browser.sh"
checked=$(check_report_page "$work" <<'JS'
  var expected = ['--png', '-x.trv', '=HYPERLINK("x")&1.trv', '+1.trv', '@SUM(A1).trv', '<script>window.ran=1;.trv',
                  '<img src=x onerror=window.ran=1>.trv', 'new\nline.trv', '\x1b]0;owned\x07\x1b[31mred.trv',
                  '\u00c0\u00af.trv', '\u00ed\u00a0\u0080.trv', '\u00f5\u0080\u0080\u0080.trv', '\tTab.trv',
                  'a "quoted", & co.trv'];
  var lines = [];
  var rows = document.querySelectorAll('tbody tr');
  var shown = [];
  for (var i = 0; i < rows.length; i++) shown.push(rows[i].cells[0].textContent);
  lines.push('rows ' + rows.length + ' of ' + expected.length);
  for (var k = 0; k < expected.length; k++) {
    var times = shown.filter(function (name) { return name === expected[k]; }).length;
    if (times !== 1) lines.push('missing ' + JSON.stringify(expected[k]) + ' shown ' + times + ' times');
  }
  if (window.ran !== undefined) lines.push('a name ran a script');
  if (document.scripts.length !== 1) lines.push('scripts ' + document.scripts.length);
  if (document.querySelectorAll('[onerror]').length !== 0) lines.push('an onerror attribute');
  var inside = document.querySelectorAll('tbody *');
  for (var e = 0; e < inside.length; e++)
    if (['TR', 'TD', 'A', 'IMG', 'DIV', 'CODE', 'DETAILS', 'SUMMARY', 'PRE'].indexOf(inside[e].tagName) < 0)
      lines.push('element ' + inside[e].tagName);
  var images = document.querySelectorAll('tbody img');
  var drawn = 0;
  for (var m = 0; m < images.length; m++) if (images[m].naturalWidth === 384) drawn++;
  lines.push('drawings ' + drawn);
JS
)
printf '%s\n' "$checked"
[ "$checked" = "$(printf 'rows 14 of 14\ndrawings 14')" ] || fail "every pupil's row, no script, no element from a name"
echo "the hostile class's report loads in $browser with every row, no script run and no element from a name"
