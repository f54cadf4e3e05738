#!/usr/bin/env bash
# Starts the desktop program as a user would on a machine without a display: --help and
# --version answer and exit 0, every other start says in one line that a display is missing and
# exits 1, and none of them reaches Qt's platform plugin.
#   start_test.sh TESSALY VERSION
set -uo pipefail
tessaly="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

no_display_line='tessaly: no display found; set DISPLAY or run under Xvfb (QT_QPA_PLATFORM=offscreen for tests)'
# Each case: name | display (none, or a value for DISPLAY that no server answers) | arguments |
# exit status | what standard output must hold (a grep -x pattern on one of its lines, or empty
# for no output) | what standard error must be (exact).
cases=(
    "help|none|--help|0|Usage: tessaly .*|"
    "short help|none|-h|0|Usage: tessaly .*|"
    "help names the settings file|none|--help|0|  TESSALY_SETTINGS_FILE|"
    "version|none|--version|0|tessaly $version|"
    "help after Qt options|none|-style Fusion -reverse --help|0|Usage: tessaly .*|"
    "help before reaching the display|:9999|--help|0|Usage: tessaly .*|"
    "version before reaching the display|:9999|--version|0|tessaly $version|"
    "no display|none||1||$no_display_line"
    "a Qt option is no help|none|-stylesheet style.qss|1||$no_display_line"
    "an unknown option is left to Qt|none|--no-such-option|1||$no_display_line"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name display arguments status stdout_pattern stderr_text <<<"$case"
    read -ra args <<<"$arguments"
    env_args=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    [ "$display" = none ] || env_args+=("DISPLAY=$display")
    # A program that waited for a display that never answers would otherwise hold up the suite.
    timeout 20 env "${env_args[@]}" "$tessaly" "${args[@]}" >"$work/out" 2>"$work/err"
    actual=$?
    if [ "$actual" != "$status" ]; then
        fail "$name: exit status $actual, expected $status; stderr: $(head -c 400 "$work/err")"
        continue
    fi
    if [ -n "$stdout_pattern" ]; then
        grep -qx -- "$stdout_pattern" "$work/out" \
            || fail "$name: no line of standard output is '$stdout_pattern': $(head -c 400 "$work/out")"
    elif [ -s "$work/out" ]; then
        fail "$name: expected no standard output, got: $(head -c 400 "$work/out")"
    fi
    [ "$(cat "$work/err")" = "$stderr_text" ] \
        || fail "$name: standard error is '$(head -c 400 "$work/err")', expected '$stderr_text'"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures of ${#cases[@]} cases failed" >&2
    exit 1
fi
echo "${#cases[@]} cases passed"
