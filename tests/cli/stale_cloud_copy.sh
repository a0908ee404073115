#!/bin/sh
# Two computers on one synchronised cloud folder, as the issue was found: a copy of the real
# game started earlier must not write its stale snapshot over the newer one another computer
# saved meanwhile; it merges, keeps the other version under a dated name and says so.
# Usage: stale_cloud_copy.sh GILLCREST
set -u
game="$1"
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/cloud"
printf 'reef-preferences 1\ncloudsaves_askAgain=0\ncloudsaves_enabled=1\ntranslate_askAgain=0\nend 3\n' >"$work/data/preferences.txt"
printf ';total_xp:1000,;;;;' >"$work/cloud/snapshot.txt"
"$game" --headless --frames 100000000 --data-dir "$work/data" --cloud-dir "$work/cloud" 2>"$work/err" &
pid=$!
for _ in $(seq 1 200); do [ -s "$work/data/notifications.txt" ] && break; sleep 0.05; done
sleep 0.2
# The other computer's save arrives through the synchroniser (a rename, as it writes).
printf ';player_level:3,total_xp:2000,;;;;' >"$work/cloud/new" && mv "$work/cloud/new" "$work/cloud/snapshot.txt"
kill "$pid"; wait "$pid"; status=$?
saved="$(cat "$work/cloud/snapshot.txt")"
failed=0
case "$saved" in *total_xp:2000,*) ;; *) echo "FAIL: the newer progress was written over: $saved"; failed=1;; esac
case "$saved" in *player_level:3,*) ;; *) echo "FAIL: the other computer's level is lost: $saved"; failed=1;; esac
ls "$work/cloud" | grep -q '^snapshot.txt.another-computer-' || { echo "FAIL: no dated copy: $(ls "$work/cloud")"; failed=1; }
grep -q "merged" "$work/err" || { echo "FAIL: nothing said: $(cat "$work/err")"; failed=1; }
[ "$status" -eq 0 ] || { echo "FAIL: exit $status"; failed=1; }
[ "$failed" -eq 0 ] && echo "ok: merged, exit 0, said: $(cat "$work/err")"
exit "$failed"
