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
