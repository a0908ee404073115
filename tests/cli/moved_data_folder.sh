#!/bin/sh
# The data folder moved or deleted while the real game runs: the game goes on saving where
# its lock is and never makes an unlocked folder in the old place, so a second copy started
# there keeps its own progress; both say what happened.
# Usage: moved_data_folder.sh GILLCREST
set -u
game="$1"
work="$(mktemp -d)"
trap 'kill "$first" "$second" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
first=""
second=""

fail() { echo "FAIL: $1"; failed=1; }

# A data folder past the start-up questions whose saved progress holds total_xp.
make_folder() {  # FOLDER TOTAL_XP
    mkdir -p "$1"
    printf 'reef-preferences 1\ncloudsaves_askAgain=0\ndata=;total_xp:%s,;;;;\ntranslate_askAgain=0\nend 3\n' "$2" \
        >"$1/preferences.txt"
}

start() {  # FOLDER ERRORS: starts the game; returns once it has loaded the progress
    "$game" --headless --frames 100000000 --data-dir "$1" 2>"$2" &
    for _ in $(seq 1 200); do [ -s "$1/notifications.txt" ] && break; sleep 0.05; done
}

saved_xp() { sed -n 's/^data=.*total_xp:\([0-9]*\),.*/\1/p' "$1/preferences.txt" 2>/dev/null; }

# Moved: the first copy keeps saving in the moved folder, the second has the old place.
make_folder "$work/data" 9999
start "$work/data" "$work/first.err"; first=$!
mv "$work/data" "$work/moved"
make_folder "$work/data" 4321
start "$work/data" "$work/second.err"; second=$!
kill "$second"; wait "$second"; status_second=$?
kill "$first"; wait "$first"; status_first=$?
[ "$status_second" -eq 0 ] || fail "the second copy exited $status_second: $(cat "$work/second.err")"
[ "$(saved_xp "$work/data")" = 4321 ] || fail "the old place holds total_xp $(saved_xp "$work/data"), not the second copy's 4321"
[ "$(saved_xp "$work/moved")" = 9999 ] || fail "the moved folder holds total_xp $(saved_xp "$work/moved"), not 9999"
grep -q "was moved to \"$work/moved\"" "$work/first.err" || fail "the first copy did not say its folder moved: $(cat "$work/first.err")"
[ "$failed" -eq 0 ] && echo "ok: moved: each copy kept its own progress; said: $(cat "$work/first.err")"

# Deleted: nothing is made in its place, the game says so, and its exit code says so too.
make_folder "$work/gone" 77
start "$work/gone" "$work/gone.err"; first=$!
# Out of its place at once, then removed (again if a save of the game lands in it meanwhile).
mv "$work/gone" "$work/removed"
while [ -e "$work/removed" ]; do rm -rf "$work/removed" 2>/dev/null; done
kill "$first"; wait "$first"; status=$?
[ ! -e "$work/gone" ] || fail "a folder was made in place of the deleted one: $(ls -A "$work/gone")"
grep -q "was deleted while the game was running" "$work/gone.err" || fail "deleted: said: $(cat "$work/gone.err")"
[ "$status" -ne 0 ] || fail "deleted: the game exited 0 although its last save failed"
[ "$failed" -eq 0 ] && echo "ok: deleted: exit $status, said: $(cat "$work/gone.err")"
exit "$failed"
