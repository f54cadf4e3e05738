#!/usr/bin/env bash
# The listener side of the throughput: frames per second that tessaly-listen answers for the bare
# reference client (reference_client.cpp), with window 1 (one message, then its reply) and
# window 0 (no waiting), and its resident memory while a client sends without ever reading the
# replies. The listener of an earlier revision runs beside today's in the same run, round by
# round, so that both meet the same load of the machine; medians and ratios are reported.
# A benchmark, not a test: it prints figures and exits 0 whenever it could measure.
#   bench/listener.sh [BASE_REVISION] [ROUNDS]
#     BASE_REVISION  default: the revision before the listener was hardened
#     ROUNDS         default 7; COUNT sets the messages per run (default 20000)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
base="${1:-$(git -C "$root" log --format=%H --grep='^Harden tessaly-listen' -1)^}"
rounds="${2:-7}"
count="${COUNT:-20000}"
build="$root/build-bench"
work="$(mktemp -d)"
listener_pid=""
cleanup() {
    if [ -n "$listener_pid" ]; then kill -TERM "$listener_pid" 2>/dev/null || true; fi
    git -C "$root" worktree remove --force "$work/base" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_UI=OFF \
    -DTESSALY_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" --target tessaly-listen >/dev/null
git -C "$root" worktree add --detach "$work/base" "$base" >/dev/null 2>&1
cmake -S "$work/base" -B "$work/base-build" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_UI=OFF \
    -DTESSALY_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/base-build" --parallel "$(nproc 2>/dev/null || echo 2)" \
    --target tessaly-listen >/dev/null
"${CXX:-c++}" -O2 -std=c++20 -Wall -Wextra -o "$work/reference_client" \
    "$root/bench/reference_client.cpp"
declare -A listeners=([before]="$work/base-build/src/listener/tessaly-listen"
                      [after]="$build/src/listener/tessaly-listen")

listener_cpu=()
client_cpu=()
if [ "${PIN:-1}" != 0 ] && command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ]; then
    listener_cpu=(taskset -c 0)
    client_cpu=(taskset -c 1)
fi

start_listener() {
    "${listener_cpu[@]}" "$1" --port 0 >"$work/listener.out" 2>&1 &
    listener_pid=$!
    port=""
    for _ in $(seq 50); do
        port="$(sed -n 's/^Listening on 127\.0\.0\.1:\([0-9]*\) (TCP)$/\1/p' "$work/listener.out")"
        [ -n "$port" ] && return 0
        sleep 0.1
    done
    echo "listener.sh: the listener did not start" >&2
    exit 1
}
stop_listener() {
    kill -TERM "$listener_pid" 2>/dev/null || true
    wait "$listener_pid" 2>/dev/null || true
    listener_pid=""
}
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

for _ in $(seq "$rounds"); do
    for which in before after; do
        start_listener "${listeners[$which]}"
        for window in 1 0; do
            "${client_cpu[@]}" "$work/reference_client" 127.0.0.1 "$port" "$count" "$window" |
                awk '{print $3}' >>"$work/$which$window"
        done
        stop_listener
    done
done

# Memory while one client sends for 10 s and never reads: sampled every half second.
flood() {
    /usr/bin/python3 - "$1" "$2" <<'PY'
import os, socket, sys, time
port, pid = int(sys.argv[1]), int(sys.argv[2])
frame = (b"\x0bMSH|^~\\&|MONITOR|ICU|MORLENT|HOSPITAL|20260305140709||ORU^R01|MSG1|P|2.5\r"
         b"PID|1||P001||John^Doe||19810101|M\x1c\r") * 64
peer = socket.create_connection(("127.0.0.1", port))
peer.setblocking(False)
def rss():
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) // 1024
samples, sent, end, next_sample = [], 0, time.monotonic() + 10, time.monotonic()
while time.monotonic() < end:
    try:
        sent += peer.send(frame)
    except BlockingIOError:
        time.sleep(0.01)
    if time.monotonic() >= next_sample:
        samples.append(rss())
        next_sample += 0.5
print("%d %d %d %.0f" % (samples[0], max(samples), samples[-1], sent / 1e6))
PY
}
memory=()
for which in before after; do
    start_listener "${listeners[$which]}"
    read -r first most last sent < <(flood "$port" "$listener_pid")
    stop_listener
    memory+=("$(printf '%-6s  RSS %4d MB at the start, %4d MB at most, %4d MB after 10 s (%s MB sent)' \
        "$which" "$first" "$most" "$last" "$sent")")
done

pinned="not pinned"
[ ${#client_cpu[@]} -gt 0 ] && pinned="listener on CPU 0, client on CPU 1"
echo "tessaly-listen before ($(git -C "$root" rev-parse --short "$base")) and after, $rounds rounds of $count messages ($pinned)"
for window in 1 0; do
    b="$(median <"$work/before$window")"
    a="$(median <"$work/after$window")"
    awk -v w="$window" -v b="$b" -v a="$a" 'BEGIN {
        printf "window %s  before %9.0f frames/s   after %9.0f frames/s   after/before %.2f\n", w, b, a, a / b
    }'
done
echo "A client that never reads its replies:"
printf '  %s\n' "${memory[@]}"
