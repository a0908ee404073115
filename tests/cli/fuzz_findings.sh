#!/bin/sh
# tools/fuzz keeps a finding's input where its message says, after it has exited: run with
# stand-in targets, one of which reports a crash the way libFuzzer does.
# Usage: fuzz_findings.sh SOURCE_DIR
set -u
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for name in snapshot numbers xml preferences; do
    printf '#!/bin/sh\nexit 0\n' >"$work/bin/fuzz_$name"
done
# The stand-in for a target with a finding: writes its input under -artifact_prefix, fails.
cat >"$work/bin/fuzz_xml" <<'TARGET'
#!/bin/sh
for arg; do case "$arg" in -artifact_prefix=*) prefix="${arg#-artifact_prefix=}";; esac; done
printf 'the input' >"${prefix}crash-1234"
echo "Test unit written to ${prefix}crash-1234"
exit 1
TARGET
chmod +x "$work/bin"/*
GILLCREST_FUZZ_BUILD="$work/bin" GILLCREST_FUZZ_FINDINGS="$work/findings" bash "$source_dir/tools/fuzz" 1 >"$work/out" 2>&1
status=$?
kept="$(sed -n 's/^input (\(.*\)): .*/\1/p' "$work/out")"
if [ "$status" -eq 0 ] || [ -z "$kept" ] || [ "$(cat "$kept" 2>/dev/null)" != "the input" ]; then
    echo "FAIL: exit $status, the finding's input is not where the message says:"; cat "$work/out"
    exit 1
fi
echo "ok: exit $status, finding kept at $kept"
