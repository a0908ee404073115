#!/bin/sh
# The real game refuses, with a message and exit code 2 before any play: a second copy on a
# data folder in use, a data folder that is a file, and a cloud folder that is a file.
# Usage: save_folders.sh GILLCREST
set -u
game="$1"
work="$(mktemp -d)"
trap 'kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
failed=0

expect_refused() {  # WHAT MESSAGE ARGS...
    what="$1"; message="$2"; shift 2
    "$game" --headless --frames 1 "$@" 2>"$work/err"
    status=$?
    if [ "$status" -ne 2 ] || ! grep -q "$message" "$work/err"; then
        echo "FAIL: $what: exit $status, said: $(cat "$work/err")"
        failed=1
    else
        echo "ok: $what: $(cat "$work/err")"
    fi
}

"$game" --headless --frames 100000000 --data-dir "$work/data" 2>/dev/null &
first=$!
for _ in $(seq 1 200); do [ -s "$work/data/.lock" ] && break; sleep 0.05; done
expect_refused "second copy" "another copy of the game" --data-dir "$work/data"
kill "$first"; wait "$first" 2>/dev/null

echo "not a folder" >"$work/file"
expect_refused "data folder is a file" "Not a directory" --data-dir "$work/file"
expect_refused "cloud folder is a file" "Not a directory" --data-dir "$work/data2" --cloud-dir "$work/file"
exit "$failed"
