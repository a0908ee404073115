#!/bin/sh
# A missing or broken XML catalogue, language list or translation: the real game names the
# file and the fault on stderr and exits with code 2 before any play, creating no data folder.
# Usage: broken_data_files.sh GILLCREST RESOURCES
set -u
game="$1"
resources="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# CASE FILE CONTENT MESSAGE: FILE replaced by CONTENT ("-" removes it) in a copy of Resources.
check() {
    what="$1"; file="$2"; content="$3"; message="$4"
    rm -rf "$work/res" "$work/data"
    cp -rs "$(cd "$resources" && pwd)" "$work/res"
    rm -f "$work/res/$file"
    [ "$content" = "-" ] || printf '%s' "$content" >"$work/res/$file"
    "$game" --headless --frames 1 --resources "$work/res" --data-dir "$work/data" 2>"$work/err"
    status=$?
    if [ "$status" -ne 2 ] || ! grep -q "$file\" $message" "$work/err" || [ -e "$work/data" ]; then
        echo "FAIL: $what: exit $status, said: $(cat "$work/err")"
        failed=1
    else
        echo "ok: $what: $(cat "$work/err")"
    fi
}

check "catalogue missing" xml/enemies.xml - "is missing"
check "catalogue cut short" xml/level.xml '<levels><level id="1"' "is not well-formed XML (line 1"
check "quests without their root" quest/quests.xml '<other/>' "has no <quests> element"
check "translation broken" translate/de/main.xml "$(printf '<translations>\n<text key="a">x</txt>\n</translations>')" "is not well-formed XML (line 2"
check "translation missing" translate/tr/calendar.xml - "is missing"
check "no language listed" translate/translate_setting.xml '<translations/>' "lists no language"
exit "$failed"
