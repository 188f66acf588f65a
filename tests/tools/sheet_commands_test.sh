#!/bin/sh
# The runner's sheet commands: every sheet table through export-sheet and
# import-sheet unchanged; a bad sheet exits 1 with one line and the asset as
# it was; a bad command line exits 2.
sim="$1"
shipped="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$shipped"/*.json "$work/"

for table in StartBoosterInfo TutorialInfo PopupContent LevelRef; do
  "$sim" export-sheet --table "$table" >"$work/$table.csv" || fail "export of $table exited $?"
  echo '{}' >"$work/$table.json"
  "$sim" import-sheet --table "$table" --csv "$work/$table.csv" --out "$work" >/dev/null ||
    fail "import of $table exited $?"
  cmp -s "$work/$table.json" "$shipped/$table.json" || fail "$table changed through its sheet"
done
"$sim" export-sheet --table BlockConfigInfo --list Items >"$work/items.csv" || fail "export of Items exited $?"
"$sim" export-sheet --table BlockConfigInfo --list ItemsOvers >"$work/overs.csv" || fail "export of ItemsOvers exited $?"
"$sim" import-sheet --table BlockConfigInfo --csv "$work/items.csv" --csv "$work/overs.csv" --out "$work" >/dev/null ||
  fail "import of BlockConfigInfo exited $?"
cmp -s "$work/BlockConfigInfo.json" "$shipped/BlockConfigInfo.json" || fail "BlockConfigInfo changed through its sheets"

printf 'Name,Cost1\r\n-,-\r\nRocket,12x' >"$work/bad.csv"
err=$("$sim" import-sheet --table StartBoosterInfo --csv "$work/bad.csv" --out "$work" 2>&1 >/dev/null)
code=$?
[ "$code" -eq 1 ] || fail "a bad cell exited $code, not 1"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "a bad cell printed more than one line: $err"
case "$err" in *'row 3, column B (Cost1): "12x" is not an integer'*) ;; *) fail "the line does not name the cell: $err" ;; esac
cmp -s "$work/StartBoosterInfo.json" "$shipped/StartBoosterInfo.json" || fail "a bad cell changed the asset"

err=$("$sim" import-sheet --table StartBoosterInfo --doc KEY --sheet 0 --host http://127.0.0.1:1 --out "$work" 2>&1 >/dev/null)
code=$?
[ "$code" -eq 1 ] || fail "a failed download exited $code, not 1"
case "$err" in *"the download failed"*) ;; *) fail "a failed download said: $err" ;; esac
cmp -s "$work/StartBoosterInfo.json" "$shipped/StartBoosterInfo.json" || fail "a failed download changed the asset"

for args in "--table Shop --csv x" "--csv x" "--table LevelRef" "--table LevelRef --csv a --doc K --sheet 1" \
            "--table LevelRef --csv a --colour red"; do
  # shellcheck disable=SC2086
  "$sim" import-sheet $args --out "$work" >/dev/null 2>&1
  code=$?
  [ "$code" -eq 2 ] || fail "import-sheet $args exited $code, not 2"
done
"$sim" export-sheet --table BlockConfigInfo --list BaseItems >/dev/null 2>&1
[ $? -eq 2 ] || fail "export of a list that is not imported did not exit 2"

[ "$failures" -eq 0 ] && echo "sheet commands: all passed"
exit "$failures"
