#!/usr/bin/env bash
# Builds the Debian package (scripts/build_package.sh) and checks what it ships:
#
#  - its dependencies were computed from the binaries (libraries it was never told about);
#  - the desktop entry, the AppStream metadata (also against the desktop entry it names) and
#    the type of program files are valid, and the manual pages render without a warning;
#  - lintian finds no error and no warning beyond those the package overrides with a reason;
#  - unpacked into a scratch root, the runner there finds its languages under that root,
#    carries out an example and draws its picture through its drawing helper, and itself loads
#    no Qt library.
#
# Prints the package's installed size and how long the check took.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
started=$(date +%s)
deb=$(bash "$top/scripts/build_package.sh")
built=$(date +%s)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg -x "$deb" "$root"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# Libraries that no file of the project names: only dpkg-shlibdeps can have put them there.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
missing=
for package in libc6 libstdc++6 libqt6gui6 libqt6widgets6 libqt6multimedia6 fonts-liberation fonts-dejavu-core \
    qt6-translations-l10n; do
    grep -qxF "$package" <<<"$names" || missing="$missing $package"
done
[ -z "$missing" ] && pass "Depends: $depends" || fail "Depends lacks$missing: $depends"

desktop-file-validate "$root/usr/share/applications/tarvo.desktop" && pass "desktop entry" ||
    fail "desktop-file-validate"
# Without the network: the screenshot's address is where the project is to publish it.
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$scratch/appstream" &&
    appstreamcli validate-tree --no-net "$root" >>"$scratch/appstream" && pass "AppStream metadata" ||
    { cat "$scratch/appstream" >&2; fail "appstreamcli validate"; }

# Every shipped language's locale (Locale= of its file; English is the untranslated text) has
# the entry's Name and Comment and the metadata's name and summary in its words.
untranslated=
for file in "$root"/usr/share/tarvo/Language/*.lng; do
    locale=$(sed -n 's/^Locale=\([^\r]*\).*/\1/p' "$file")
    [ -z "$locale" ] || [ "$locale" = en ] && continue
    for key in Name Comment; do
        grep -q "^$key\[$locale\]=" "$root/usr/share/applications/tarvo.desktop" || untranslated="$untranslated $key[$locale]"
    done
    for element in name summary; do
        grep -q "<$element xml:lang=\"$locale\">" "$root"/usr/share/metainfo/*.metainfo.xml ||
            untranslated="$untranslated <$element xml:lang=$locale>"
    done
done
[ -z "$untranslated" ] && pass "desktop entry and metadata in every shipped language" ||
    fail "not translated:$untranslated"

# The type database built from the package's file alone knows *.trv.
cp -r "$root/usr/share/mime" "$scratch/mime"
XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>"$scratch/mime.log"
if [ -s "$scratch/mime.log" ] || ! grep -q ':text/x-tarvo-program:\*\.trv' "$scratch/mime/globs2"; then
    cat "$scratch/mime.log" >&2
    fail "the MIME type of program files"
else
    pass "MIME type text/x-tarvo-program for *.trv"
fi
if grep -q ':application/x-tarvo-task:\*\.tvt' "$scratch/mime/globs2" &&
    grep -q 'application/x-tarvo-task;' "$root/usr/share/applications/tarvo.desktop" &&
    [ -f "$root/usr/share/icons/hicolor/48x48/mimetypes/application-x-tarvo-task.png" ]; then
    pass "MIME type application/x-tarvo-task for *.tvt, its icon, and the desktop entry opens it"
else
    fail "the MIME type of task files"
fi

for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] && pass "manual page $(basename "$page")" || fail "$(basename "$page"): $warnings"
done

# Warnings that the package keeps are overridden in packaging/lintian-overrides, each with its
# reason, so any other warning fails here.
if lintian --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1; then
    pass "lintian"
else
    grep -v '^running with root' "$scratch/lintian" >&2
    fail "lintian"
fi

# The unpacked runner, called by its path: its default language is the first one of the
# unpacked catalogue, and the end message is that language's own.
run=$root/usr/bin/tarvo-run
examples=$root/usr/share/tarvo/examples
languages=$root/usr/share/tarvo/Language
first=$(sed -n 's/^File0=\([^\r]*\).*/\1/p' "$languages/Language.INI")
finished=$(sed -n 's/^Msg1=\([^\r]*\).*/\1/p' "$languages/$first")
folder=${first%.lng}
set +e
out=$("$run" "$examples/$folder/square.trv" 2>&1)
status=$?
set -e
if [ "$status" -eq 0 ] && grep -qxF "message:  $finished" <<<"$out"; then
    pass "tarvo-run from the scratch root: $finished"
else
    fail "tarvo-run on $folder/square.trv ended with $status: $out"
fi
set +e
out=$("$run" --language "$languages/English.lng" --png "$scratch/spiral.png" "$examples/English/spiral.trv" 2>&1)
status=$?
set -e
if [ "$status" -eq 0 ] && grep -qxF "message:  The program has finished." <<<"$out" &&
    file "$scratch/spiral.png" | grep -q 'PNG image data, 384 x 418'; then
    pass "tarvo-run from the scratch root draws a picture"
else
    fail "tarvo-run --png ended with $status: $out"
fi
# A lesson for every language of the catalogue, and the unpacked runner checks a program against
# one of its tasks.
lessons=$root/usr/share/tarvo/lessons
missing=""
for language in "$languages"/*.lng; do
    name=$(basename "$language" .lng)
    [ "$(find "$lessons/$name" -name '*.tvt' 2>/dev/null | wc -l)" -ge 12 ] || missing="$missing $name"
done
printf '[\r\nSTEP\r\nSTEP\r\nSTEP\r\nSTEP\r\n]\r\n' >"$scratch/line.trv"
set +e
out=$("$run" --task "$lessons/English/01-line.tvt" "$scratch/line.trv" 2>&1)
status=$?
set -e
if [ -z "$missing" ] && [ "$status" -eq 0 ] && grep -qx 'verdict:  Solved!' <<<"$out"; then
    pass "a lesson of tasks for every language; tarvo-run --task solves the first"
else
    fail "lessons missing for:$missing; tarvo-run --task ended with $status: $out"
fi
# The runner starts fast because it loads no toolkit: Qt is only in its drawing helper.
qt=$(readelf -d "$run" | grep -o 'Shared library: \[libQt[^]]*\]' || true)
[ -z "$qt" ] && [ -x "$root/usr/lib/tarvo/tarvo-run-draw" ] &&
    pass "tarvo-run links no Qt; its drawing is usr/lib/tarvo/tarvo-run-draw" ||
    fail "tarvo-run links $qt, or usr/lib/tarvo/tarvo-run-draw is missing"

echo "package: $deb"
echo "Installed-Size: $(dpkg-deb -f "$deb" Installed-Size) KiB; unpacked: $(du -sk "$root/usr" | cut -f1) KiB; package file: $(($(stat -c %s "$deb") / 1024)) KiB"
echo "package check: build $((built - started)) s, checks $(($(date +%s) - built)) s"
if [ "$failures" -gt 0 ]; then
    echo "$failures package checks failed" >&2
    exit 1
fi
