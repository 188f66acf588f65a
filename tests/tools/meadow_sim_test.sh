#!/bin/sh
# The runner's command line contract: exit codes, one-line errors, the JSON of show.
sim="$1"
levels="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$sim" show --level-file "$levels/hole_and_cage.json" --seed 3) || fail "show of a good file exited $?"
for part in '"row":2' '"column":2' '"moves":7' '"state":"WAITING_USER_SWAP"' '"stars":[100,300,600]' \
            '"tiles":[[3,1],[3,3]]' '"items":[[3,0],[4,0]]' '"cages":[[1,0],[0,0]]' \
            '{"Type":2,"TargetAmount":4,"Color":1,"Remaining":4}' '"collectibleColumns":[]'; do
  case "$out" in *"$part"*) ;; *) fail "show output lacks $part: $out" ;; esac
done

for bad in bad_rows bad_json bad_slot bad_weights bad_type missing; do
  err=$("$sim" show --level-file "$levels/$bad.json" 2>&1 >/dev/null)
  code=$?
  [ "$code" -eq 1 ] || fail "$bad exited $code, not 1"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$bad printed more than one line: $err"
  case "$err" in *"$bad.json"*) ;; *) fail "$bad: the error does not name the file: $err" ;; esac
done

"$sim" show >/dev/null 2>&1
[ $? -eq 2 ] || fail "show without a level is a usage error"
"$sim" show --level 1 >/dev/null || fail "shipped level 1 does not show"

if [ "$failures" -eq 0 ]; then echo "meadow-sim contract: all passed"; fi
exit "$failures"
