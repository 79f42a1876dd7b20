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
# A class meets every way of not matching: an endless loop that turns for ever (stopped by the
# default count), one that carries out nothing (stopped by the default clock), a typo that
# the check rejects and a run error, each with the line to look at.
printf '[\r\nWHILE NOT LINE\r\nROTATE\r\nROTATE\r\nROTATE\r\nROTATE\r\nEND WHILE\r\n]\r\n' >"$work/spin.trv"
cp "$source/tests/runner/endless.trv" "$work/empty-loop.trv"
printf '[\r\nSTEP\r\nSTPE\r\n]\r\n' >"$work/typo.trv"
printf '[\r\nSTEP\r\nREPEAT X TIMES\r\nSTEP\r\nEND REPEAT\r\n]\r\n' >"$work/count.trv"
set +e
"$runner" --report "$work/report" --language "$source/tests/runner/programs/example.lng" \
  --compare-to "$teacher/square-loop.trv" "$teacher/square-unrolled.trv" "$work/$hostile" \
  "$teacher/back-and-forth.trv" "$work/spin.trv" "$work/empty-loop.trv" "$work/typo.trv" "$work/count.trv" >/dev/null
status=$?
set -e
[ "$status" -eq 1 ] || { echo "expected status 1 (six programs differ), got $status" >&2; exit 1; }

. "$(dirname "$0")/page_in_browser.sh"
checked=$(check_report_page "$work" <<'JS'
  var lines = [];
  var rows = document.querySelectorAll('tbody tr');
  lines.push('rows ' + rows.length);
  for (var i = 0; i < rows.length; i++) {
    var cells = rows[i].cells;
    var why = Array.prototype.map.call(cells[3].children, function (part) { return part.textContent; });
    lines.push('row ' + cells[0].textContent + ' | ' + cells[1].textContent + ' | ' + why.join(' / ') + ' | ' +
               cells[6].textContent);
    // The pupil's program, on demand.
    var text = cells[9].querySelector('details');
    lines.push('text ' + (text ? text.querySelector('summary').textContent + ' ' + text.open + ' ' +
                                 JSON.stringify(text.querySelector('pre').textContent.split('\n')[0]) : 'none'));
    // Each thumbnail shows a part of the picture, as large as it was drawn or larger, and a
    // click opens the whole picture.
    var thumbs = rows[i].querySelectorAll('a.thumb');
    for (var t = 0; t < thumbs.length; t++) {
      var image = thumbs[t].querySelector('img');
      var scale = image.getBoundingClientRect().width / image.naturalWidth;
      var box = thumbs[t].getBoundingClientRect();
      lines.push('thumb ' + (thumbs[t].getAttribute('href') === image.getAttribute('src')) + ' ' +
                 (scale >= 1) + ' ' + (box.width < image.getBoundingClientRect().width - 1));
    }
  }
  var images = document.images;
  lines.push('images ' + images.length);
  for (var k = 0; k < images.length; k++)
    lines.push('image ' + images[k].naturalWidth + 'x' + images[k].naturalHeight);
JS
)
printf '%s\n' "$checked"
fail() { echo "FAILED: $1" >&2; exit 1; }
printf '%s\n' "$checked" | grep -qx 'rows 7' || fail "seven rows"
printf '%s\n' "$checked" | grep -qx 'images 14' || fail "a drawing and the reference's in every row"
[ "$(printf '%s\n' "$checked" | grep -c '^image 384x418$')" -eq 14 ] || fail "every image decodes to 384 x 418"
[ "$(printf '%s\n' "$checked" | grep -c '^thumb true true true$')" -eq 14 ] ||
  fail "every thumbnail is a part of its picture, enlarged, that opens the whole picture"
[ "$(printf '%s\n' "$checked" | grep -c '^text Program text false "\["$')" -eq 7 ] ||
  fail "every program's text, closed until asked for"
# The programs that differ come first, each with the reason in words and the line to look at;
# the hostile name is shown as it is written.
printf '%s\n' "$checked" | sed -n 's/^row //p' >"$work/rows"
differs='Differs from the reference in: the drawing'
expected=$(printf '%s\n' \
  "$work/$hostile | finished | $differs, the end point | no" \
  "$teacher/back-and-forth.trv | finished | $differs | no" \
  "$work/spin.trv | stopped: no end after 1000000 commands | $differs | no" \
  "$work/empty-loop.trv | stopped: no end after 10 seconds | $differs | no" \
  "$work/typo.trv | rejected by the check | $differs / Line 3: STPE | no" \
  "$work/count.trv | run error | $differs, the end point / Line 3: REPEAT X TIMES | no" \
  "$teacher/square-unrolled.trv | finished |  | yes" |
  sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g')
[ "$(cat "$work/rows")" = "$expected" ] || { cat "$work/rows" >&2; fail "the rows in their order"; }
echo "the report loads in $browser with every row, its reason and every picture"
