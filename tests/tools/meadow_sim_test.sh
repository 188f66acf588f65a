#!/bin/sh
# The runner's command line contract: exit codes, one-line errors, the JSON of show and play.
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

# play: five blues in the top row make a rocket in the tapped cell (a column
# rocket with seed 4); a lone box spends nothing; tapping the rocket spends a
# move and fires it: the two boxes below it at 2 x 2 points each, plus the
# rocket's own 10. Each tap reports the score once it has settled.
out=$("$sim" play --level-file "$levels/blue_run.json" --seed 4 --taps "0,0;2,0;0,0") || fail "play exited $?"
case "$out" in
  *'"taps":[{"i":0,"j":0,"accepted":true,"created":32,"score":10},{"i":2,"j":0,"accepted":false,"created":0,"score":10},{"i":0,"j":0,"accepted":true,"created":0,"score":28}]}') ;;
  *) fail "play taps are not as expected: $out" ;;
esac
for part in '"moves":8' '"score":28' '"state":"WAITING_USER_SWAP"' '"row":3'; do
  case "$out" in *"$part"*) ;; *) fail "play output lacks $part: $out" ;; esac
done
again=$("$sim" play --level-file "$levels/blue_run.json" --seed 4 --taps "0,0;2,0;0,0")
[ "$out" = "$again" ] || fail "play with the same seed and taps differs"
none=$("$sim" play --level-file "$levels/blue_run.json" --taps "") || fail "play without taps exited $?"
case "$none" in *'"moves":10'*'"taps":[]}') ;; *) fail "play without taps: $none" ;; esac

for taps in "x" "1" "0,0;;1" "-1,0" "3,0" "0,5"; do
  err=$("$sim" play --level-file "$levels/blue_run.json" --taps "$taps" 2>&1 >/dev/null)
  code=$?
  [ "$code" -eq 2 ] || fail "--taps '$taps' exited $code, not 2"
  [ -n "$err" ] || fail "--taps '$taps' printed no error"
done
"$sim" play --level-file "$levels/blue_run.json" >/dev/null 2>&1
[ $? -eq 2 ] || fail "play without --taps is a usage error"
"$sim" play --level 1 --seed 2 --taps "0,0;1,1;2,2;3,3;4,4;5,5" >/dev/null || fail "shipped level 1 does not play"

# --data-dir keeps the game's data on disk across commands; prefs get reads it back.
data=$(mktemp -d)
"$sim" show --level 3 --data-dir "$data/game" >/dev/null || fail "show with --data-dir exited $?"
[ -f "$data/game/prefs.db" ] || fail "no preference store in the data folder"
saved=$("$sim" prefs get GameData --data-dir "$data/game") || fail "prefs get GameData exited $?"
case "$saved" in '{"Life":5,'*'"CurLevel":2,'*) ;; *) fail "the saved record lacks the chosen level: $saved" ;; esac
[ "$("$sim" prefs get showStartAnim --data-dir "$data/game")" = "0" ] || fail "integers read back as numbers"
"$sim" prefs get NoSuchKey --data-dir "$data/game" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing key exits 1"
"$sim" prefs get GameData >/dev/null 2>&1
[ $? -eq 1 ] || fail "without --data-dir nothing is stored"
"$sim" prefs >/dev/null 2>&1
[ $? -eq 2 ] || fail "prefs without get KEY is a usage error"
rm -rf "$data"

if [ "$failures" -eq 0 ]; then echo "meadow-sim contract: all passed"; fi
exit "$failures"
