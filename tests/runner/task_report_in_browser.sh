#!/bin/sh
# The class report checked against a shipped task, as a teacher opens it: a real headless
# browser loads the page, a checking script added to a copy of it writes down what the browser
# shows (each row's verdict, and the target and difference beside the drawing: how large it
# is drawn, and whether the missing lines are dashed and the extra ones solid).
# Usage: task_report_in_browser.sh TARVO-RUN SOURCE-FOLDER
set -eu
runner=$1
source=$2
lessons=$source/lessons/English
references=$source/tests/runner/lessons/English
browser=$(command -v chromium || true)
if [ -z "$browser" ]; then
  echo "chromium is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The pupil's name is outside input, in the verdict's picture as much as in its row.
hostile='<svg onload=alert(1)> "jump".trv'
cp "$references/04-jump.trv" "$work/$hostile"
set +e
"$runner" --report "$work/report" --task "$lessons/03-square.tvt" "$references/03-square.trv" \
  "$references/02-corner.trv" "$work/$hostile" >/dev/null
status=$?
set -e
[ "$status" -eq 1 ] || { echo "expected status 1 (two programs miss the task), got $status" >&2; exit 1; }

. "$(dirname "$0")/page_in_browser.sh"
checked=$(check_report_page "$work" <<'JS'
  var lines = [];
  var head = Array.prototype.map.call(document.querySelectorAll('thead th'), function (th) { return th.textContent; });
  var solved = head.indexOf('Solved'), verdict = head.indexOf('Verdict'), target = head.indexOf('Task and difference');
  lines.push('legend ' + document.querySelector('p.legend').textContent);
  var rows = document.querySelectorAll('tbody tr');
  lines.push('rows ' + rows.length);
  for (var i = 0; i < rows.length; i++) {
    var cells = rows[i].cells;
    lines.push('row ' + cells[0].textContent + ' | ' + cells[solved].textContent + ' | ' + cells[verdict].innerText);
    var svg = cells[target].querySelector('svg');
    var box = svg.getBoundingClientRect();
    var kinds = ['target', 'missing', 'extra'].map(function (kind) {
      var path = svg.querySelector('path.' + kind);
      if (!path) return kind + ' none';
      var style = getComputedStyle(path);
      var dashed = style.strokeDasharray !== 'none' && style.strokeDasharray !== '';
      return kind + ' ' + style.stroke + (dashed ? ' dashed' : ' solid') + ' ' +
             (path.getTotalLength() > 0 ? 'drawn' : 'empty');
    });
    // As large as the drawing's thumbnail beside it.
    var thumb = rows[i].querySelector('a.thumb').getBoundingClientRect();
    lines.push('picture ' + (box.width > 100 && Math.abs(box.width - thumb.width) < 3 &&
                             Math.abs(box.height - thumb.height) < 3) + ' ' + kinds.join(', '));
  }
  lines.push('scripts ' + document.scripts.length);
JS
)
printf '%s\n' "$checked"
fail() { echo "FAILED: $1" >&2; exit 1; }
printf '%s\n' "$checked" | grep -q '^legend Beside each drawing, .* dashed in red, .* solid in blue\.$' ||
  fail "the legend says in words which line is which"
printf '%s\n' "$checked" | grep -qx 'scripts 1' || fail "the page has no script of its own, nor one from a name"
printf '%s\n' "$checked" | sed -n 's/^row //p' >"$work/rows"
expected=$(printf '%s\n' \
  "$references/02-corner.trv | no | 6 lines missing, the end point is wrong, Tarvo faces the wrong way" \
  "$work/$hostile | no | 10 lines missing, 1 line too many, the end point is wrong, Tarvo faces the right way" \
  "$references/03-square.trv | yes | Solved!" | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g')
[ "$(cat "$work/rows")" = "$expected" ] || { cat "$work/rows" >&2; fail "each row's verdict in words, in order"; }
printf '%s\n' "$checked" | sed -n 's/^picture //p' >"$work/pictures"
grey='target rgb(200, 200, 200) solid drawn'
missing='missing rgb(192, 0, 0) dashed drawn'
extra='extra rgb(0, 80, 208) solid drawn'
expected=$(printf '%s\n' "true $grey, $missing, extra none" "true $grey, $missing, $extra" \
  "true $grey, missing none, extra none")
[ "$(cat "$work/pictures")" = "$expected" ] ||
  { cat "$work/pictures" >&2; fail "the target beside each drawing, missing lines dashed, extra lines solid"; }
echo "the task report loads in $browser with each verdict and the difference drawn"
