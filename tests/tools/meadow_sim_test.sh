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

# Obstacles report their hits left and the colours that mean something.
out=$("$sim" show --level-file "$levels/big_items.json" --seed 3) || fail "show of the big items exited $?"
for part in '"hp":[[3,null,4,null,4,null],' '"colors":[[-1,-1,-1,-1,-1,-1],' '"collectibleColumns":[0]'; do
  case "$out" in *"$part"*) ;; *) fail "big items: show output lacks $part: $out" ;; esac
done
out=$("$sim" show --level-file "$levels/layer_blockers.json" --seed 3) || fail "show of the layer blockers exited $?"
for part in '"overs":[[0,3,0,0,1],[2,0,0,0,0],' '[2,null,null,null,null]]' '"colors":[[0,1,2,4,3],'; do
  case "$out" in *"$part"*) ;; *) fail "layer blockers: show output lacks $part: $out" ;; esac
done
# The blue pair under the cookie bites it once.
out=$("$sim" play --level-file "$levels/hit_point_blockers.json" --seed 3 --taps "0,2") || fail "play of the hit-point blockers exited $?"
case "$out" in *'"hp":[[null,2,'*) ;; *) fail "hit-point blockers: the cookie did not lose one bite: $out" ;; esac

for bad in bad_rows bad_json bad_slot bad_weights bad_type bad_big bad_filler missing; do
  err=$("$sim" show --level-file "$levels/$bad.json" 2>&1 >/dev/null)
  code=$?
  [ "$code" -eq 1 ] || fail "$bad exited $code, not 1"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$bad printed more than one line: $err"
  case "$err" in *"$bad.json"*) ;; *) fail "$bad: the error does not name the file: $err" ;; esac
done

# Damaged level files, each with the words its one line must hold. Every
# limit names itself; the level is inline, so the case shows what is wrong.
work=$(mktemp -d)
{ yes '[' | head -n 100000; yes ']' | head -n 100000; } | tr -d '\n' >"$work/deep.json"
dd if=/dev/zero of="$work/big.json" bs=1048576 count=5 2>/dev/null
mkdir "$work/folder.json"
# A palette whose cookies name a template nobody registers.
mkdir -p "$work/assets/Data"
cp "$levels/../../../assets/Data/BgConfigInfor.json" "$levels/../../../assets/Data/TargetData.json" \
   "$levels/../../../assets/Data/StartBoosterInfo.json" "$work/assets/Data/"
sed 's/"PrefabName": "Cookies1"/"PrefabName": "Unbuilt"/' "$levels/../../../assets/Data/BlockConfigInfo.json" \
  >"$work/assets/Data/BlockConfigInfo.json"
one='"NumRow":1,"NumCol":1,"NumOfMove":5'
cell='"RowItems":[{"Cells":[{"SlotIndex":3}]}]'
while IFS='|' read -r name words text; do
  file="$work/$name.json"
  [ -n "$text" ] && printf '%s\n' "$text" >"$file"
  err=$(MEADOW_ASSETS="$work/assets" "$sim" show --level-file "$file" 2>&1 >/dev/null)
  code=$?
  [ "$code" -eq 1 ] || fail "$name exited $code, not 1: $err"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$name printed more than one line: $err"
  case "$err" in "$file: "*"$words"*) ;; *) fail "$name: wanted '$file: ...$words...', got: $err" ;; esac
done <<CASES
weights_twice|ItemsWeight sums to 4294967294, more than 2147483647|{$one,"ItemsWeight":[2147483647,2147483647,0,0,0],$cell}
weights_thrice|ItemsWeight sums to 6442450941, more than 2147483647|{$one,"ItemsWeight":[2147483647,2147483647,2147483647,0,0],$cell}
weight_negative|ItemsWeight has a negative weight|{$one,"ItemsWeight":[10,-1,10,10,10],$cell}
stars_wrap|Stars add up to 2147483648, more than 2147483647|{$one,"Stars":[2147483647,1,0],$cell}
star_negative|Stars[1] is negative|{$one,"Stars":[100,-50,100],$cell}
rows|board size 31 x 1 is larger than 30 x 30|{"NumRow":31,"NumCol":1,"NumOfMove":5}
columns|board size 1 x 2000000000 is larger than 30 x 30|{"NumRow":1,"NumCol":2000000000,"NumOfMove":5}
no_moves|NumOfMove is 0; a level needs at least 1 move|{"NumRow":1,"NumCol":1,$cell}
negative_moves|NumOfMove is -3; a level needs at least 1 move|{"NumRow":1,"NumCol":1,"NumOfMove":-3,$cell}
unbuilt|cell (0, 1): kind COOKIES1 (SlotIndex 28) has no template Prefabs/Items/Unbuilt|{"NumRow":1,"NumCol":2,"NumOfMove":5,"RowItems":[{"Cells":[{"SlotIndex":3},{"SlotIndex":28}]}]}
deep|nested deeper than 64 levels|
big|larger than 4 MiB, the limit of a data file|
folder|not a regular file|
CASES
err=$("$sim" show --level-file /dev/zero 2>&1 >/dev/null)
[ $? -eq 1 ] || fail "/dev/zero as a level file does not exit 1"
[ "$err" = "/dev/zero: not a regular file" ] || fail "/dev/zero: $err"
rm -rf "$work"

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
# A caged box keeps its cell when its group goes, then falls; the rocket
# that falls after it into the tapped cell was not made by the tap.
out=$("$sim" play --level-file "$levels/caged_under_rocket.json" --seed 1 --taps "1,0") || fail "play exited $?"
case "$out" in
  *'"items":[['*'],[32,'*'"taps":[{"i":1,"j":0,"accepted":true,"created":0,'*) ;;
  *) fail "a power-up that fell into the tapped cell is reported as made: $out" ;;
esac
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
[ "$("$sim" prefs get LiveCountdownc --data-dir "$data/game")" = "0" ] || fail "integers read back as numbers"
# The runner skips the start banner without leaving its switch in the player's store.
"$sim" play --level 3 --taps "0,0" --data-dir "$data/game" >/dev/null || fail "play with --data-dir exited $?"
"$sim" prefs get showStartAnim --data-dir "$data/game" >/dev/null 2>&1
[ $? -eq 1 ] || fail "the runner wrote its banner switch into the player's store"
"$sim" prefs get NoSuchKey --data-dir "$data/game" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing key exits 1"
"$sim" prefs get GameData >/dev/null 2>&1
[ $? -eq 1 ] || fail "without --data-dir nothing is stored"
"$sim" prefs >/dev/null 2>&1
[ $? -eq 2 ] || fail "prefs without get KEY is a usage error"
rm -rf "$data"

# The end of a level: two blues meet the goal with 4 moves left; the finishing
# show runs to the win screen, and with --data-dir the win is stored.
data=$(mktemp -d)
out=$("$sim" play --level-file "$levels/two_blues.json" --seed 3 --taps "0,0" --data-dir "$data/game") \
  || fail "play to a win exited $?"
for part in '"result":"won"' '"moves":0' '"targets":[{"Type":2,"TargetAmount":2,"Color":0,"Remaining":0}'; do
  case "$out" in *"$part"*) ;; *) fail "a won play lacks $part: $out" ;; esac
done
case "$out" in *'"star":0,'*|*'"bonus":0,'*) fail "a first win with stars reports them and its bonus: $out" ;; esac
saved=$("$sim" prefs get GameData --data-dir "$data/game")
case "$saved" in *'"MaxLevelPlayed":2,'*'"Levels":[{"IsOpen":true,"Star":'[123]',"Score":'*'"IsCompleted":true},{"IsOpen":true,'*) ;;
  *) fail "the win is not stored: $saved" ;; esac
rm -rf "$data"

# Out of moves: the offer, five bought moves, a booster, and the offer only once.
out=$("$sim" play --level-file "$levels/one_move.json" --seed 3 --taps "0,0") || fail "play out of moves exited $?"
case "$out" in *'"result":"out_of_moves"'*) ;; *) fail "no out-of-moves offer: $out" ;; esac
out=$("$sim" play --level-file "$levels/one_move.json" --seed 3 --coins 250 --taps "0,0;buy5;hammer@1,1") \
  || fail "buy5 exited $?"
case "$out" in *'"result":"playing"'*'"moves":4,'*|*'"moves":4,'*'"result":"playing"'*) ;; *) fail "buy5 and a hammer: $out" ;; esac
case "$out" in *'{"step":"buy5","accepted":true,'*'"booster":"hammer"}'*) ;; *) fail "buy5 and booster steps: $out" ;; esac
err=$("$sim" play --level-file "$levels/one_move.json" --taps "buy5" 2>&1 >/dev/null)
[ $? -eq 4 ] || fail "buy5 without an offer does not exit 4"
case "$err" in *"tap 1 (buy5)"*) ;; *) fail "the buy5 error names no step: $err" ;; esac
out=$("$sim" play --level-file "$levels/two_blues.json" --seed 3 --boosters rocket,bomb,disc --taps "") || fail "--boosters exited $?"
case "$out" in *32*|*34*) ;; *) fail "no pre-level rocket on the board: $out" ;; esac
"$sim" play --level-file "$levels/two_blues.json" --boosters rocket,cake --taps "" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown pre-level booster is a usage error"
"$sim" play --level-file "$levels/two_blues.json" --taps "spoon@0,0" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown booster step is a usage error"
"$sim" play --help | grep -q 'buy5' || fail "--help does not list the steps"

# session: the whole game from the splash through the main menu to the win
# screen and back to the main menu, once the first win's coins have landed.
out=$("$sim" session --level-file "$levels/two_blues.json" --seed 3 \
      --steps "dump; wait 1.5; dump; press ButtonPlay; press ButtonPlay; wait 2; tap 0,0; wait 20; dump; press buttonContinue; wait 4; dump") \
  || fail "session exited $?"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 4 ] || fail "session printed not one line per dump: $out"
splash=$(printf '%s\n' "$out" | sed -n 1p)
menu=$(printf '%s\n' "$out" | sed -n 2p)
won=$(printf '%s\n' "$out" | sed -n 3p)
back=$(printf '%s\n' "$out" | sed -n 4p)
case "$splash" in *'"front":"StartLoading"'*'"board":null'*) ;; *) fail "session does not start on the splash: $splash" ;; esac
case "$menu" in *'"front":"MainMenu"'*'"ButtonPlay"'*'"board":null'*) ;; *) fail "the splash does not lead to the main menu: $menu" ;; esac
case "$won" in *'"front":"Popup/WinPopup"'*'"result":"won"'*) ;; *) fail "session did not reach the win screen: $won" ;; esac
case "$won" in *'"events":[{"name":"PLAYING","params":{"level":1}},{"name":"PLAYING_TIME","params":{"Level":"1","Time":"'*'","Result":"Win"}}]'*) ;;
  *) fail "the won level's analytics are not its start and its play time: $won" ;; esac
case "$back" in *'"front":"MainMenu"'*'"CurLevel":1,'*'"board":null'*) ;; *) fail "Continue did not lead back to the menu: $back" ;; esac
# A first start with tutorials on: the menu bubbles, then level 1 takes only
# its highlighted tap, records the step, and a replay shows no tutorial.
out=$("$sim" session --tutorials on --seed 3 \
      --steps "wait 4; press buttonNext; wait 1; press buttonNext; wait 1; press buttonNext; wait 1; press buttonNext; wait 1; press buttonNext; wait 1; press buttonNext; wait 2; press ButtonPlay; press ButtonPlay; wait 6; dump; tap 0,0; dump; tap 5,2; wait 3; dump") \
  || fail "the tutorial session exited $?"
case "$(printf '%s\n' "$out" | sed -n 1p)" in *'"TutorialDoneState":[0,2,3,4,5,6]'*'"tutorial":{"step":"Level1","cells":[[5,1],[5,2],[5,3]],"button":null}'*) ;;
  *) fail "level 1 did not open its tutorial after the menu steps: $out" ;; esac
case "$(printf '%s\n' "$out" | sed -n 2p)" in *'"tutorial":{"step":"Level1"'*'"moves":20'*) ;; *) fail "a tap beside the highlight went through: $out" ;; esac
case "$(printf '%s\n' "$out" | sed -n 3p)" in *'"TutorialDoneState":[0,2,3,4,5,6,8]'*'"tutorial":null'*'"moves":19'*) ;;
  *) fail "the highlighted tap was not taken and recorded: $out" ;; esac
# A lost level takes a life; closed for one life's interval, the game gives it back.
out=$("$sim" session --level-file "$levels/one_move.json" --seed 3 \
      --steps "wait 1.5; press ButtonPlay; press ButtonPlay; wait 2; tap 0,0; wait 3; press ButtonClose; press buttonSure; dump; close; reopen 1800; dump") \
  || fail "session with a loss exited $?"
case "$(printf '%s\n' "$out" | sed -n 1p)" in *'"front":"Popup/LosePopup"'*'"Life":4,'*) ;; *) fail "no lose screen with a life taken: $out" ;; esac
case "$(printf '%s\n' "$out" | sed -n 2p)" in *'"Life":5,'*) ;; *) fail "the time away did not give the life back: $out" ;; esac
err=$("$sim" session --steps "wait 1.5; press NoSuchButton" 2>&1 >/dev/null)
[ $? -eq 4 ] || fail "pressing a missing button does not exit 4"
case "$err" in *"step 2 (press NoSuchButton)"*"ButtonPlay"*) ;; *) fail "the press error names no step or buttons: $err" ;; esac
"$sim" session --steps "jump 3" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown step is a usage error"
err=$("$sim" session --steps "tap 0,0" 2>&1 >/dev/null)
[ $? -eq 4 ] || fail "a tap with no level being played does not exit 4"
# The level map on the main menu: scroll it and press its level buttons.
out=$("$sim" session --steps "wait 2; scroll 1; dump; scroll 0; dump; press Level2; dump; back; press Level1; dump; back; scroll 1; press Level300; dump") \
  || fail "the map steps exited $?"
case "$(printf '%s\n' "$out" | sed -n 1p)" in *'"front":"MainMenu"'*'"Level300"'*) ;; *) fail "the top of the map shows no Level300: $out" ;; esac
case "$(printf '%s\n' "$out" | sed -n 1p)" in *'"Level1"'*) fail "a button far off the view is listed" ;; esac
case "$(printf '%s\n' "$out" | sed -n 2p)" in *'"Level1"'*) ;; *) fail "the bottom of the map shows no Level1: $out" ;; esac
case "$(printf '%s\n' "$out" | sed -n 3p)" in *'"front":"Popup/NeedUnlockPopup"'*'"CurLevel":0,'*) ;; *) fail "locked Level2 did not tell so: $out" ;; esac
case "$(printf '%s\n' "$out" | sed -n 4p)" in *'"front":"Popup/StartPopup"'*) ;; *) fail "Level1 did not open its start screen: $out" ;; esac
case "$(printf '%s\n' "$out" | sed -n 5p)" in *'"front":"Popup/NeedUnlockPopup"'*) ;; *) fail "Level300 at the top is not clear of the top bar: $out" ;; esac
err=$("$sim" session --steps "scroll 0.5" 2>&1 >/dev/null)
[ $? -eq 4 ] || fail "scrolling before the map is shown does not exit 4"
case "$err" in *"step 1 (scroll 0.5)"*"no level map"*"StartLoading"*) ;; *) fail "the scroll error names no step: $err" ;; esac
"$sim" session --steps "scroll 1.5" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a scroll past the top is a usage error"

# session: the prize wheel with an advertisement that always fills; a spin
# turns and stops on its segment, the claim pays.
out=$("$sim" session --ads fill --seed 4 --steps "wait 2; press ButtonSpin; press _buttonFreeSpin; press _buttonWatchAds; dump; press _buttonSpin; wait 8; dump") \
  || fail "session with the wheel exited $?"
case "$(printf '%s\n' "$out" | sed -n 1p)" in *'"wheel":{"spins":1,"adSpin":"'*'"picked":null}'*) ;; *) fail "the watched advertisement gave no spin: $out" ;; esac
case "$(printf '%s\n' "$out" | sed -n 2p)" in *'"wheel":{"spins":0,'*'"picked":{"segment":'*) ;; *) fail "the turn shows no picked segment: $out" ;; esac
out=$("$sim" session --ads none --steps "wait 2; press ButtonSpin; press _buttonFreeSpin; press _buttonWatchAds; dump") \
  || fail "session without advertisements exited $?"
case "$out" in *'"wheel":{"spins":0,"adSpin":"ready"'*) ;; *) fail "no advertisement still gave a spin: $out" ;; esac
"$sim" session --ads google --steps "dump" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown --ads is not a usage error"
adsrec=$(mktemp)
a=$("$sim" session --ads fill --seed 4 --record "$adsrec" \
  --steps "wait 2; press ButtonSpin; press _buttonFreeSpin; press _buttonWatchAds; press _buttonSpin; wait 8; dump" | grep -o '"wheel":.*')
b=$("$sim" session --replay "$adsrec" --steps dump | grep -o '"wheel":.*')
[ -n "$a" ] && [ "$a" = "$b" ] || fail "a replay does not use the recorded advertising: $a vs $b"
rm -f "$adsrec"

# bot: many plays; the same seed gives the same figures whatever the jobs.
strip_seconds() { sed 's/"seconds":[0-9.e+-]*//g'; }
a=$("$sim" bot --level-file "$levels/two_blues.json" --plays 12 --seed 5 --jobs 1 | strip_seconds) || fail "bot exited $?"
b=$("$sim" bot --level-file "$levels/two_blues.json" --plays 12 --seed 5 --jobs 4 | strip_seconds) || fail "bot with jobs exited $?"
[ "$a" = "$b" ] || fail "bot figures depend on --jobs: $a vs $b"
case "$a" in *'"plays":12,"wins":12,"win_rate":1.0'*) ;; *) fail "bot does not win the two blues every time: $a" ;; esac
c=$("$sim" bot --level-file "$levels/two_blues.json" --plays 12 --seed 5 --policy random | strip_seconds)
d=$("$sim" bot --level-file "$levels/two_blues.json" --plays 12 --seed 5 --policy random | strip_seconds)
[ "$c" = "$d" ] || fail "the same seed gives other figures: $c vs $d"
botlog=$(mktemp)
e=$("$sim" bot --level-file "$levels/no_groups.json" --plays 3 2>"$botlog") || fail "an unwinnable level exits $?"
case "$e" in *'"win_rate":0.0'*'"stuck":3'*) ;; *) fail "an unwinnable level is not reported as lost and stuck: $e" ;; esac
grep -q "stuck play: level 1 play 0 seed " "$botlog" || fail "a stuck play is not logged with its seed"
rm -f "$botlog"
# Every spawning and spreading kind on one board: no play may hang, also when
# thrown popcorn and balls leave no group to tap (the level then ends by moves).
f=$("$sim" bot --level-file "$levels/spawning_blockers.json" --plays 200 --seed 1 --policy random --jobs 3 2>/dev/null) \
  || fail "the spawning blockers' bot run exited $?"
case "$f" in *'"plays":200,'*'"stuck":0,'*) ;; *) fail "a play of the spawning blockers hung: $f" ;; esac
g=$("$sim" bot --level-file "$levels/reactive_blockers.json" --plays 200 --seed 1 --policy random --jobs 3 2>/dev/null) \
  || fail "the reactive blockers' bot run exited $?"
case "$g" in *'"plays":200,'*'"stuck":0,'*) ;; *) fail "a play of the reactive blockers hung: $g" ;; esac
g=$("$sim" bot --level-file "$levels/collectible_shows.json" --plays 120 --seed 1 --policy random --jobs 3 2>/dev/null) \
  || fail "the butterflies' and rice cakes' bot run exited $?"
case "$g" in *'"plays":120,'*'"stuck":0,'*) ;; *) fail "a play of the butterflies and rice cakes hung: $g" ;; esac
"$sim" bot --level-file "$levels/two_blues.json" --policy smart >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown policy is not a usage error"
"$sim" bot --level-file "$levels/bad_json.json" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a bad level file is not exit 1 for the bot"

# Record and replay: a session with taps, the back key, a close and a reopen,
# recorded and played back, ends on the same dump byte for byte; the data
# folder's store as the recording began comes along in the file.
rec=$(mktemp -d)
"$sim" session --data-dir "$rec/data" --level-file "$levels/two_blues.json" --seed 3 \
  --steps "wait 1.5; press ButtonPlay; press ButtonPlay; wait 2; tap 0,0; wait 20; press buttonContinue; close" >/dev/null \
  || fail "the session that makes progress exited $?"
recorded=$("$sim" session --data-dir "$rec/data" --level-file "$levels/one_move.json" --seed 5 \
  --record "$rec/play.jsonl" \
  --steps "wait 1.5; press ButtonPlay; press ButtonPlay; wait 2; tap 0,0; wait 3; back; wait 1; close; reopen 600; wait 1; dump") \
  || fail "session --record exited $?"
replayed=$("$sim" session --replay "$rec/play.jsonl" --steps "dump") || fail "session --replay exited $?"
[ -n "$recorded" ] && [ "$recorded" = "$replayed" ] ||
  fail "the replay ends elsewhere: $(printf '%s' "$recorded" | cut -c1-300) / $(printf '%s' "$replayed" | cut -c1-300)"
case "$recorded" in *'"MaxLevelPlayed":2,'*) ;; *) fail "the recording did not start on the stored progress" ;; esac
head -n 1 "$rec/play.jsonl" | grep -q '"format":"meadow-recording","version":1' || fail "no versioned header"
head -n 1 "$rec/play.jsonl" | grep -q '"persistent":true,"store":\[{"key":"GameData".*"legacyFile":"0001000000ffffffff' ||
  fail "the header does not carry the store on disk and the legacy file"
grep -q '"event":"reopen","seconds":600' "$rec/play.jsonl" || fail "the reopen is not recorded"
tail -n 1 "$rec/play.jsonl" | grep -q '"event":"end"' || fail "the recording has no end line"
# Broken recordings: exit 1, one line naming the file.
printf '%s\n' '{"format":"meadow-recording","version":9}' >"$rec/future.jsonl"
head -n 2 "$rec/play.jsonl" >"$rec/cut.jsonl"
printf '%s\n' '{"frame": 1, "event": "jump"}' >>"$rec/cut.jsonl"
for bad in future cut missing; do
  err=$("$sim" session --replay "$rec/$bad.jsonl" --steps dump 2>&1 >/dev/null)
  code=$?
  [ "$code" -eq 1 ] || fail "replay of $bad exited $code, not 1"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "replay of $bad printed more than one line: $err"
  case "$err" in *"$bad.jsonl"*) ;; *) fail "replay of $bad: the error does not name the file: $err" ;; esac
done
# A stored record at the top of the coins and the stars takes a win without
# wrapping (the recording's store is the start: edit it, replay on it).
"$sim" session --level-file "$levels/two_blues.json" --seed 3 --record "$rec/win.jsonl" \
  --steps "wait 1.5; press ButtonPlay; press ButtonPlay; wait 2; tap 0,0; wait 20; press buttonContinue; wait 3" >/dev/null \
  || fail "the winning session exited $?"
store='"store":[{"key":"GameData","text":"{\\"Coin\\":2147483640,\\"CountStars\\":2147483647}"}]'
sed "1s/\"store\":\[\]/$store/" "$rec/win.jsonl" >"$rec/rich.jsonl"
rich=$("$sim" session --replay "$rec/rich.jsonl" --steps dump) || fail "the replay on a rich record exited $?"
case "$rich" in *'"Coin":2147483647,'*'"CountStars":2147483647,'*) ;;
  *) fail "a win on coins and stars at the top did not stay there: $(printf '%s' "$rich" | cut -c1-400)" ;; esac
"$sim" session --replay "$rec/play.jsonl" --seed 2 --steps dump >/dev/null 2>&1
[ $? -eq 2 ] || fail "--seed beside --replay is not a usage error"
rm -rf "$rec"

if [ "$failures" -eq 0 ]; then echo "meadow-sim contract: all passed"; fi
exit "$failures"
