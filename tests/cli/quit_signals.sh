#!/bin/sh
# Asked to quit by a signal (SIGTERM, SIGINT, or SIGHUP when the terminal closes), the real
# game saves the progress it loaded and exits with code 0.
# Usage: quit_signals.sh GILLCREST
set -u
game="$1"
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
pid=""

for signal in TERM INT HUP; do
    data="$work/$signal"
    mkdir -p "$data"
    # Past the start-up questions, so the progress is loaded without anyone answering.
    printf 'reef-preferences 1\ncloudsaves_askAgain=0\ntranslate_askAgain=0\nend 2\n' >"$data/preferences.txt"
    "$game" --headless --frames 100000000 --data-dir "$data" 2>"$work/err" &
    pid=$!
    # The day's reminders are written once the progress is loaded.
    for _ in $(seq 1 200); do [ -s "$data/notifications.txt" ] && break; sleep 0.05; done
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ] || ! grep -q '^data=' "$data/preferences.txt"; then
        echo "FAIL: SIG$signal: exit $status, saved: $(grep -c '^data=' "$data/preferences.txt") snapshot(s); said: $(cat "$work/err")"
        failed=1
    else
        echo "ok: SIG$signal: exit 0, progress saved"
    fi
done
exit "$failed"
