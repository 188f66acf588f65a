#!/bin/sh
# The meadow command line as scripts and tests use it, run headless.
# usage: meadow_cli_test.sh MEADOW LEVELS_DIR
set -u
meadow="$1"
levels="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { if [ "$1" -ne "$2" ]; then echo "FAIL: $3 (exit $1, wanted $2)"; fail=1; fi; }

"$meadow" --screenshot "$work/one.png" --frames 5 --level 1 --seed 2 2>"$work/err"
check $? 0 "screenshot of level 1"
if [ "$(head -c 8 "$work/one.png" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
  echo "FAIL: no PNG written"; fail=1
fi

"$meadow" --screenshot "$work/file.png" --frames 2 --level-file "$levels/hole_and_cage.json" 2>"$work/err"
check $? 0 "screenshot of a level file"

"$meadow" --screenshot "$work/bad.png" --frames 2 --level-file "$levels/bad_rows.json" 2>"$work/err"
check $? 1 "bad level file"
if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q "bad_rows.json" "$work/err"; then
  echo "FAIL: a bad level file gets one line naming it:"; cat "$work/err"; fail=1
fi

# The window's launch checks the level first, so no display is needed to see the refusal.
"$meadow" --level-file "$levels/bad_json.json" 2>"$work/err"
check $? 1 "bad level file, window"

"$meadow" --frames 3 2>/dev/null
check $? 2 "frames without a screenshot"

# A tap off the level's board is a bad command line, as for meadow-sim.
"$meadow" --screenshot "$work/off.png" --frames 2 --level-file "$levels/hole_and_cage.json" --taps "0,0;2,0" \
  2>"$work/err"
check $? 2 "a tap off the board"
grep -q "tap 2 (2,0) is off the 2 x 2 board" "$work/err" || { echo "FAIL: the off-board tap is not named:"; cat "$work/err"; fail=1; }
[ ! -e "$work/off.png" ] || { echo "FAIL: a refused run wrote its picture"; fail=1; }

"$meadow" --screenshot "$work/huge.png" --frames 1 --size 30000x30000 2>"$work/err"
check $? 2 "a window past the size limit"
grep -q "16384x16384" "$work/err" || { echo "FAIL: the size error does not name the limit:"; cat "$work/err"; fail=1; }

"$meadow" --screenshot "$work/dir.png" --frames 1 --level-file "$levels" 2>"$work/err"
check $? 1 "a folder as the level file"
grep -q "not a regular file" "$work/err" || { echo "FAIL: a folder is not named as such:"; cat "$work/err"; fail=1; }

"$meadow" --screenshot "$work/steps.png" --frames 2 --level 2 --steps "wait 1.5; press ButtonPlay; dump; press ButtonPlay; wait 2.5; dump" \
  >"$work/out" 2>"$work/err"
check $? 0 "a screenshot after steps"
[ "$(wc -l <"$work/out")" -eq 2 ] || { echo "FAIL: the steps' dumps are not two lines"; cat "$work/out"; fail=1; }
grep -q '"TxtLevel":"Level 2"' "$work/out" || { echo "FAIL: the start screen is not level 2's"; cat "$work/out"; fail=1; }
"$meadow" --screenshot "$work/steps.png" --frames 2 --steps "press Nothing" 2>"$work/err"
check $? 4 "a press of a button that is not there"
"$meadow" --screenshot "$work/steps.png" --frames 2 --steps "fly" 2>"$work/err"
check $? 2 "a malformed step"

# A recorded window play (SIGINT is SDL's quit: the player closes the window)
# and its replay, drawn offscreen; a broken recording is exit 1 naming it.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -s INT 3 \
  "$meadow" --record "$work/play.jsonl" --data-dir "$work/data" --level 2 2>"$work/err"
head -n 1 "$work/play.jsonl" | grep -q '"format":"meadow-recording","version":1,"by":"meadow"' ||
  { echo "FAIL: the window wrote no recording header"; fail=1; }
grep -q '"level":2,"screen":{"width":540,"height":960}' "$work/play.jsonl" ||
  { echo "FAIL: the recording lacks the level or the screen"; fail=1; }
tail -n 2 "$work/play.jsonl" | tr -d '\n' | grep -q '"event":"close".*"event":"end"' ||
  { echo "FAIL: closing the window did not end the recording"; fail=1; }
"$meadow" --screenshot "$work/replay.png" --frames 1 --replay "$work/play.jsonl" --steps dump >"$work/out" 2>"$work/err"
check $? 0 "the offscreen replay of a window recording"
grep -q '"CurLevel":1,' "$work/out" || { echo "FAIL: the replay is not on the recorded level"; fail=1; }
printf '%s\n' '{"format":"meadow-recording","version":1,"seed":1}' >"$work/broken.jsonl"
"$meadow" --screenshot "$work/x.png" --frames 1 --replay "$work/broken.jsonl" 2>"$work/err"
check $? 1 "a broken recording"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "broken.jsonl: line 1" "$work/err" ||
  { echo "FAIL: the broken recording's error is not one line naming it: $(cat "$work/err")"; fail=1; }
"$meadow" --screenshot "$work/x.png" --frames 1 --replay "$work/play.jsonl" --level 3 2>/dev/null
check $? 2 "--level beside --replay"

"$meadow" --help >"$work/out" 2>&1
check $? 0 "--help"
grep -q "screenshot" "$work/out" || { echo "FAIL: --help prints no usage"; fail=1; }

if [ $fail -eq 0 ]; then echo "meadow cli: all passed"; fi
exit $fail
