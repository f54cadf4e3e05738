#!/usr/bin/env bash
# What the traffic log costs the desktop program, against tessaly-listen on loopback, with the
# window drawn offscreen:
#  cpu     the program's share of one core while it logs 100 and 1,000 messages a second, with
#          the Log tab shown and following, beside the Home tab shown and beside a run that
#          records nothing (the reference); median of ROUNDS runs of CPU_SECONDS each.
#          Goals: under 5 % and 25 % of one core with the log shown. A ward of 25 patients (100
#          devices) sends the rate with its interval second set to 1000 ms / 100 ms.
#  memory  the resident memory once 1,000,000 messages were logged (one interval second lasts
#          1 ms, messages pipelined), with the Log tab shown, beside the same run recording
#          nothing. Goal: under 150 MB.
# A benchmark, not a test: it prints figures and exits 0 whenever it could measure.
#   bench/log.sh            ROUNDS (default 3), CPU_SECONDS (default 20), MESSAGES (1000000)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${ROUNDS:-3}"
cpu_seconds="${CPU_SECONDS:-20}"
messages="${MESSAGES:-1000000}"
build="$root/build-bench-ui"
listener_pid=""
work="$(mktemp -d)"
cleanup() {
    if [ -n "$listener_pid" ]; then kill -TERM "$listener_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$jobs" --target log_load tessaly-listen >/dev/null
load="$build/bench/log_load"
listen="$build/src/listener/tessaly-listen"
export QT_QPA_PLATFORM=offscreen

"$listen" --port 0 >"$work/listen.out" 2>"$work/listen.err" &
listener_pid=$!
port=""
for _ in $(seq 1 100); do
    port="$(sed -n 's/^Listening on 127\.0\.0\.1:\([0-9]*\) (TCP)$/\1/p' "$work/listen.out")"
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "log.sh: the listener did not start" >&2; exit 1; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { awk -v name="$1" '{ for (i = 1; i < NF; ++i) if ($i == name) print $(i + 1) }'; }

echo "Traffic log: share of one core (median of $rounds runs of ${cpu_seconds} s)"
printf '  %-12s %14s %14s %14s\n' "rate" "nothing logged" "Home shown" "Log shown"
for rate in 100 1000; do
    # 25 patients of four devices, each sending once per interval second.
    second_ms=$((100000 / rate))
    declare -A cpu=()
    for case in reference home log; do
        : >"$work/$case"
        for _ in $(seq 1 "$rounds"); do
            case "$case" in
                reference) extra=(--tab home --no-log) ;;
                home) extra=(--tab home) ;;
                log) extra=(--tab log) ;;
            esac
            "$load" --port "$port" --patients 25 --second-ms "$second_ms" \
                --seconds "$cpu_seconds" "${extra[@]}" >>"$work/$case" 2>>"$work/load.err"
        done
        cpu[$case]="$(field cpu <"$work/$case" | median)"
        achieved[$rate]="$(field rate <"$work/$case" | median)"
    done
    printf '  %-12s %13s%% %13s%% %13s%%   (%s msg/s achieved)\n' "$rate msg/s" \
        "${cpu[reference]}" "${cpu[home]}" "${cpu[log]}" "${achieved[$rate]}"
done

echo "Traffic log: resident memory after $messages messages"
for case in reference log; do
    case "$case" in
        reference) extra=(--tab home --no-log) ;;
        log) extra=(--tab log) ;;
    esac
    line="$("$load" --port "$port" --patients 25 --second-ms 1 --in-flight 0 \
        --messages "$messages" --warmup 0 "${extra[@]}" 2>>"$work/load.err")"
    printf '  %-16s RSS %6s MB, peak %6s MB, %s rows kept (%s messages sent)\n' "$case" \
        "$(echo "$line" | field rss)" "$(echo "$line" | field peak)" \
        "$(echo "$line" | field logged)" "$(echo "$line" | field sent)"
done
