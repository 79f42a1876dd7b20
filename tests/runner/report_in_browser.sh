#!/bin/sh
# The class report as a teacher opens it: a real headless browser loads index.html from the
# disk, a checking script added to a copy of the page writes down what the browser made of
# it (the rows, and each image's decoded size), and the dumped page is read back.
# Usage: report_in_browser.sh TARVO-RUN SOURCE-FOLDER
set -eu
runner=$1
source=$2
teacher=$source/tests/runner/teacher
browser=$(command -v chromium || true)
if [ -z "$browser" ]; then
  echo "chromium is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A pupil's file name is outside input: it must reach the page as text, never as markup.
hostile='<img src=x onerror=alert(1)> "pupil", 7 & co.trv'
cp "$teacher/line.trv" "$work/$hostile"
set +e
"$runner" --report "$work/report" --language "$source/tests/runner/programs/example.lng" \
  --compare-to "$teacher/square-loop.trv" "$teacher/square-unrolled.trv" "$work/$hostile" \
  "$teacher/back-and-forth.trv" >/dev/null
status=$?
set -e
[ "$status" -eq 1 ] || { echo "expected status 1 (two programs differ), got $status" >&2; exit 1; }

sed 's#</body>#<script src="check.js"></script></body>#' "$work/report/index.html" >"$work/report/check.html"
cat >"$work/report/check.js" <<'JS'
window.addEventListener('load', function () {
  var lines = [];
  var rows = document.querySelectorAll('tbody tr');
  lines.push('rows ' + rows.length);
  for (var i = 0; i < rows.length; i++)
    lines.push('row ' + rows[i].cells[0].textContent + ' | ' + rows[i].cells[5].textContent);
  var images = document.images;
  lines.push('images ' + images.length);
  for (var k = 0; k < images.length; k++)
    lines.push('image ' + images[k].naturalWidth + 'x' + images[k].naturalHeight);
  var out = document.createElement('pre');
  out.id = 'checked';
  out.textContent = lines.join('\n');
  document.body.appendChild(out);
});
JS

. "$(dirname "$0")/page_in_browser.sh"
checked=$(dump_checked_page "$work")
printf '%s\n' "$checked"
fail() { echo "FAILED: $1" >&2; exit 1; }
[ -n "$checked" ] || fail "the checking script did not run"
printf '%s\n' "$checked" | grep -qx 'rows 3' || fail "three rows"
printf '%s\n' "$checked" | grep -qx 'images 6' || fail "a drawing and the reference's in every row"
[ "$(printf '%s\n' "$checked" | grep -c '^image 384x418$')" -eq 6 ] || fail "every image decodes to 384 x 418"
# The two programs that differ come first, and the hostile name is shown as it is written.
printf '%s\n' "$checked" | sed -n 's/^row //p' >"$work/rows"
expected=$(printf '%s\n' "$work/$hostile | no" "$teacher/back-and-forth.trv | no" "$teacher/square-unrolled.trv | yes" |
  sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g')
[ "$(cat "$work/rows")" = "$expected" ] || { cat "$work/rows" >&2; fail "the rows in their order"; }
echo "the report loads in $browser with every row and every picture"
