#!/usr/bin/env bash
# How a whole ward keeps its schedule, against tessaly-listen on loopback:
#  ward      25,000 patients (100,000 devices) at real time, started 1 ms apart (--stagger 1),
#            one message in flight as the desktop program sends: the runner's share of one core
#            once every device has started (median of 2-second samples), and how late the latest
#            send was handled. Goals: under 10 % of one core, every send within 100 ms.
#  fast      5,000 patients at 100x time scale, pipelined (--in-flight 0): the sends made against
#            the sends that fell due on the schedule, and the runner's share of one core. The
#            runner of an earlier revision (one timer per device) runs the same ward from a
#            stored list, beside today's, in the same run.
# A benchmark, not a test: it prints figures and exits 0 whenever it could measure.
#   bench/scale.sh [BASE_REVISION]   (default: the revision before the single scheduler timer)
#   WARD_SECONDS (default 60) and FAST_SECONDS (default 30) set how long each case runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
base="${1:-$(git -C "$root" log --format=%H --grep='^Deliver strictly' -1)^}"
ward_seconds="${WARD_SECONDS:-60}"
fast_seconds="${FAST_SECONDS:-30}"
build="$root/build-bench"
work="$(mktemp -d)"
listener_pid=""
cleanup() {
    if [ -n "$listener_pid" ]; then kill -TERM "$listener_pid" 2>/dev/null || true; fi
    git -C "$root" worktree remove --force "$work/base" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_UI=OFF \
    -DTESSALY_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$jobs" --target tessaly-cli tessaly-listen >/dev/null
git -C "$root" worktree add --detach "$work/base" "$base" >/dev/null 2>&1
cmake -S "$work/base" -B "$work/base-build" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_UI=OFF \
    -DTESSALY_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/base-build" --parallel "$jobs" --target tessaly-cli >/dev/null
cli="$build/src/cli/tessaly-cli"
base_cli="$work/base-build/src/cli/tessaly-cli"
listen="$build/src/listener/tessaly-listen"
hz="$(getconf CLK_TCK)"

start_listener() {
    "$listen" --port 0 >"$work/listener.out" 2>&1 &
    listener_pid=$!
    port=""
    for _ in $(seq 50); do
        port="$(sed -n 's/^Listening on 127\.0\.0\.1:\([0-9]*\) (TCP)$/\1/p' "$work/listener.out")"
        [ -n "$port" ] && return 0
        sleep 0.1
    done
    echo "scale.sh: the listener did not start" >&2
    exit 1
}
stop_listener() {
    kill -TERM "$listener_pid" 2>/dev/null || true
    wait "$listener_pid" 2>/dev/null || true
    listener_pid=""
}

# Runs a command in the background and samples its CPU time every 2 s into $work/samples
# ("seconds-since-start cpu-ticks rss-kB"); the JSON summary goes to $work/out.
sampled() {
    : >"$work/samples"
    "$@" >"$work/out" 2>/dev/null &
    local pid=$! started
    started="$(date +%s.%N)"
    while kill -0 "$pid" 2>/dev/null; do
        if read -r -a stat <"/proc/$pid/stat" 2>/dev/null; then
            local rss
            rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)"
            echo "$(awk -v a="$(date +%s.%N)" -v b="$started" 'BEGIN {print a - b}') \
$((stat[13] + stat[14])) ${rss:-0}" >>"$work/samples"
        fi
        sleep 2
    done
    wait "$pid" || true
}
# Median share of one core, in percent, of the samples taken after $1 seconds.
median_cpu_after() {
    awk -v from="$1" -v hz="$hz" 'NR > 1 && $1 > from && t > from {
        print 100 * ($2 - c) / hz / ($1 - t) } { t = $1; c = $2 }' "$work/samples" |
        sort -g | awk '{v[NR] = $1} END {
            if (NR == 0) print "n/a"; else printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
peak_rss_mb() { awk '$3 > m {m = $3} END {printf "%.0f", m / 1024}' "$work/samples"; }
field() { sed -n "s/.*\"$1\":\([0-9.]*\).*/\1/p" "$work/out"; }

# The ward at real time: every device has started after 25,000 x 1 ms plus three devices.
start_listener
sampled "$cli" run --target "127.0.0.1:$port" --patients 25000 --stagger 1 \
    --duration "$ward_seconds" --json
stop_listener
ward_cpu="$(median_cpu_after 27)"
echo "ward: 25,000 patients, 100,000 devices, real time, --stagger 1, $ward_seconds s"
echo "  sent $(field sent), acknowledged $(field acknowledged), sends due $(field sendsDue)," \
    "the latest $(field latestMs) ms late (goal 100 ms)"
awk -v c="$ward_cpu" 'BEGIN { printf "  runner: %s %% of one core once all had started (goal under 10 %%: %s)\n",
    c, (c != "n/a" && c + 0 < 10) ? "met" : "NOT met" }'
echo "  peak memory $(peak_rss_mb) MB"

# 5,000 patients at 100x: the same stored list for both revisions.
store="$work/store.ini"
python3 - "$store" <<'EOF'
import json, sys
devices = [{"type": "Monitor", "interval": 10}, {"type": "Ventilator", "interval": 30},
           {"type": "Blood Gas", "interval": 300}, {"type": "Infusion Pump", "interval": 60}]
patients = [{"id": "P%05d" % (n + 1), "name": "Ward Patient", "age": 50, "gender": "M",
             "service": "ICU", "devices": devices} for n in range(5000)]
document = json.dumps({"patients": patients}, separators=(",", ":"))
with open(sys.argv[1], "w", encoding="utf-8") as ini:
    ini.write("[General]\n")
    ini.write('patients_data="' + document.replace("\\", "\\\\").replace('"', '\\"') + '"\n')
EOF
# Sends that fall due per simulated second once every patient has started.
per_second="$(awk 'BEGIN {print 5000 * (1 / 10 + 1 / 30 + 1 / 300 + 1 / 60)}')"
simulated=$((fast_seconds * 100))
for which in before after; do
    start_listener
    runner="$cli"
    extra=(--in-flight 0)
    if [ "$which" = before ]; then
        runner="$base_cli"
        extra=()
    fi
    TESSALY_TIME_SCALE=0.01 sampled "$runner" run --target "127.0.0.1:$port" --settings "$store" \
        --duration "$simulated" --json "${extra[@]}"
    stop_listener
    sent="$(field sent)"
    # Patients start 0.2 simulated seconds apart (the 200 ms stagger): on average each one
    # sends for 500 s less than the run lasts.
    expected="$(awk -v p="$per_second" -v s="$simulated" 'BEGIN {printf "%.0f", p * (s - 500)}')"
    awk -v w="$which" -v s="$sent" -v e="$expected" -v c="$(median_cpu_after 2)" -v m="$(peak_rss_mb)" \
        'BEGIN { printf "fast %-6s 5,000 patients at 100x: sent %d of about %d due (%.0f %%), runner %s %% of one core, peak %d MB\n",
            w, s, e, 100 * s / e, c, m }'
done
