# Sourced by the tests that open a class report in headless Chromium. dump_checked_page WORK
# loads WORK/report/check.html (a copy of the page with a checking script of the test's own)
# and prints the text that script left in its <pre id="checked">; the browser keeps its
# profile, caches and crash reports in WORK. Ends the test with the browser's log when the
# browser fails.
dump_checked_page() {
    HOME=$1 XDG_CONFIG_HOME=$1/config XDG_CACHE_HOME=$1/cache "$browser" --headless --no-sandbox --disable-gpu \
      --disable-quic --no-first-run --disable-background-networking --disable-component-update --disable-sync \
      --user-data-dir="$1/profile" --allow-file-access-from-files --virtual-time-budget=5000 \
      --dump-dom "file://$1/report/check.html" >"$1/dom.html" 2>"$1/browser.log" || {
      cat "$1/browser.log" >&2
      exit 1
    }
    sed -n '/<pre id="checked">/,/<\/pre>/p' "$1/dom.html" | sed 's/<[^>]*>//g'
}

# check_report_page WORK: the class report in WORK/report checked in the browser by the script
# on the input, statements that run once the page has loaded and leave their findings in an
# array of lines, lines; prints those lines, and ends the test when the script did not run.
check_report_page() {
    sed 's#</body>#<script src="check.js"></script></body>#' "$1/report/index.html" >"$1/report/check.html"
    {
        echo "window.addEventListener('load', function () {"
        cat
        cat <<'END'
  var out = document.createElement('pre');
  out.id = 'checked';
  out.textContent = lines.join('\n');
  document.body.appendChild(out);
});
END
    } >"$1/report/check.js"
    page_checked=$(dump_checked_page "$1")
    [ -n "$page_checked" ] || { echo "FAILED: the checking script did not run" >&2; exit 1; }
    printf '%s\n' "$page_checked"
}
