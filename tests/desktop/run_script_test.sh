#!/usr/bin/env bash
# scripts/run.sh on a machine without a display: it says so in one line and exits 1 before it
# installs or builds anything, which on a fresh clone would take a quarter of an hour. The tools
# it would call first are replaced by stubs that note every call.
#   run_script_test.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir "$work/bin"
for tool in cmake apt-get sudo dpkg-query; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done
# Every package counts as installed, so that a run.sh that went on would not reach apt-get.
echo 'echo "install ok installed"' >>"$work/bin/dpkg-query"

run() {
    : >"$work/calls"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" \
        timeout 20 bash "$source_dir/scripts/run.sh" "$@" >"$work/out" 2>"$work/err"
}

run
status=$?
[ "$status" -eq 1 ] || fail "without a display run.sh exits with $status, expected 1"
[ ! -s "$work/calls" ] || fail "without a display run.sh went on to: $(tr '\n' ';' <"$work/calls")"
[ ! -s "$work/out" ] || fail "run.sh wrote to standard output: $(cat "$work/out")"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'no display' "$work/err" \
    || fail "run.sh should say in one line that there is no display, said: $(cat "$work/err")"

run --help
status=$?
[ "$status" -eq 0 ] || fail "run.sh --help exits with $status"
grep -q -- '--demo' "$work/out" || fail "run.sh --help does not name --demo: $(cat "$work/out")"
[ ! -s "$work/calls" ] || fail "run.sh --help went on to: $(tr '\n' ';' <"$work/calls")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "run.sh checks passed"
