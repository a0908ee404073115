#!/bin/sh
# The game opens its sound library when the sound starts, after the first frame. A library of
# that name without the mixer's functions (SDL's own library stands in) must leave a game that
# plays on silently, exits cleanly and says so in one line.
# Usage: sound_library_missing.sh GILLCREST
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sdl="$(ldd "$game" | awk '/libSDL2-2\.0\.so\.0/ { print $3 }')"
[ -n "$sdl" ] || { echo "FAIL: the game does not link SDL2"; exit 1; }
mkdir "$work/lib"
ln -s "$sdl" "$work/lib/libSDL2_mixer-2.0.so.0"

LD_LIBRARY_PATH="$work/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
    "$game" --frames 30 --data-dir "$work/data" 2>"$work/said.txt"
code=$?
[ "$code" -eq 0 ] || { echo "FAIL: exited $code"; cat "$work/said.txt"; exit 1; }
lines="$(grep -c . "$work/said.txt")"
if [ "$lines" -ne 1 ] || ! grep -q "libSDL2_mixer-2.0.so.0 could not be loaded.*the game plays silently" "$work/said.txt"; then
    echo "FAIL: expected one line saying the game plays silently, got:"
    cat "$work/said.txt"
    exit 1
fi
