#!/bin/sh
# The runner against the local backend: a session signs in, logs in a social
# user through the rankings popup and dumps both boards; bad backend addresses
# are bad command lines. The backend runs on a free port and is stopped after.
sim="$1"
server="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

ann=$("$server" add-user Ann --data-dir "$work/backend") || fail "add-user exited $?"
ann_id=$(printf '%s' "$ann" | sed 's/.*"id":"\([0-9]*\)".*/\1/')
printf '%s\n' "$ann" | sed 's/.*"token":"\([0-9A-F]*\)".*/\1/' >"$work/token"
"$server" add-user Bob --friend "$ann_id" --data-dir "$work/backend" >/dev/null || fail "add-user with a friend"
"$server" add-user Cy --friend 999 --data-dir "$work/backend" >/dev/null 2>&1 && fail "a friend who does not exist was taken"

"$server" serve --port 0 --data-dir "$work/backend" >"$work/listening" &
pid=$!
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
  [ -s "$work/listening" ] && break
  sleep 0.1
done
url=$(sed -n 's/^listening on \(http:\/\/127\.0\.0\.1:[0-9]*\)$/\1/p' "$work/listening")
[ -n "$url" ] || fail "no listening line: $(cat "$work/listening")"

out=$("$sim" session --backend "$url" --social-token-file "$work/token" --data-dir "$work/game" \
  --steps "wait 2; press ButtonRank; wait 1; dump; press Tab1; press _buttonLoginFacebook; wait 1; press ButtonClose; wait 1; press ButtonRank; wait 1; dump") \
  || fail "session exited $?"
first=$(printf '%s\n' "$out" | sed -n 1p)
last=$(printf '%s\n' "$out" | sed -n 2p)
case "$first" in *'"rankings":{"global":[],"friends":[]}'*) ;; *) fail "before any score the boards are empty: $first" ;; esac
case "$first" in *'"_buttonLoginFacebook"'*) fail "the login button shows on the global page: $first" ;; esac
for part in '"global":[{"rank":1,"name":"You","level":"0","score":0,"own":true}]' \
            '"friends":[{"rank":1,"name":"You","level":"0","score":0,"own":true}]'; do
  case "$last" in *"$part"*) ;; *) fail "after the login the dump lacks $part: $last" ;; esac
done

# The token went to the owner-only token file, never into the saved record.
[ -f "$work/game/access_token" ] || fail "no token file"
grep -q "$(cat "$work/token")" "$work/game"/*.sqlite* 2>/dev/null && fail "the token is in the preference store"

"$sim" session --backend "http://example.com" --steps "dump" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a plain http backend off this machine is not a bad command line"

[ "$failures" -eq 0 ] && echo "rankings session: all checks passed"
exit "$failures"
