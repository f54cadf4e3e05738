#!/usr/bin/env bash
# Messages per second of `tessaly-cli send` against `tessaly-listen` on loopback, next to a bare
# reference client (reference_client.cpp) in the same run, with window 1 (one message, then its
# acknowledgement) and window 0 (no waiting). Each round runs the reference and tessaly-cli back
# to back, so that both meet the same load of the machine; the ratio of each round's pair is
# taken and the median over the rounds is reported. Goals: window 1 >= 90 % of the reference's
# round trips per second, window 0 >= 50 % of its frames per second.
# With taskset and two or more CPUs, the listener runs on CPU 0 and the clients on CPU 1 (the
# same for both clients): on a busy machine a round trip otherwise measures mostly where the
# scheduler happened to wake each process. PIN=0 turns that off.
# A benchmark, not a test: it prints figures and exits 0 whenever it could measure.
#   bench/throughput.sh [ROUNDS]      (default 9; COUNT1 and COUNT0 set the message counts)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-9}"
count1="${COUNT1:-10000}"
count0="${COUNT0:-200000}"
build="$root/build-bench"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_UI=OFF \
    -DTESSALY_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" \
    --target tessaly-cli tessaly-listen >/dev/null
"${CXX:-c++}" -O2 -std=c++20 -Wall -Wextra -o "$build/reference_client" \
    "$root/bench/reference_client.cpp"
cli="$build/src/cli/tessaly-cli"
listen="$build/src/listener/tessaly-listen"

work="$(mktemp -d)"
listener_pid=""
cleanup() {
    if [ -n "$listener_pid" ]; then kill -TERM "$listener_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

listener_cpu=()
client_cpu=()
if [ "${PIN:-1}" != 0 ] && command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ]; then
    listener_cpu=(taskset -c 0)
    client_cpu=(taskset -c 1)
fi
"${listener_cpu[@]}" "$listen" --port 0 >"$work/listener.out" 2>&1 &
listener_pid=$!
port=""
for _ in $(seq 50); do
    port="$(sed -n 's/^Listening on 127\.0\.0\.1:\([0-9]*\) (TCP)$/\1/p' "$work/listener.out")"
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "throughput.sh: the listener did not start" >&2; exit 1; }

reference() { "${client_cpu[@]}" "$build/reference_client" 127.0.0.1 "$port" "$1" "$2" | awk '{print $3}'; }
tessaly() {
    "${client_cpu[@]}" "$cli" send --target "127.0.0.1:$port" --count "$1" --window "$2" --json 2>/dev/null |
        sed -n 's/.*"messagesPerSecond":\([0-9.]*\).*/\1/p'
}
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

for _ in $(seq "$rounds"); do
    for window in 1 0; do
        count="$count1"
        [ "$window" = 0 ] && count="$count0"
        r="$(reference "$count" "$window")"
        c="$(tessaly "$count" "$window")"
        echo "$r" >>"$work/ref$window"
        echo "$c" >>"$work/cli$window"
        awk -v r="$r" -v c="$c" 'BEGIN {print 100 * c / r}' >>"$work/ratio$window"
    done
done

report() {
    local window="$1" goal="$2" name ref cli ratio
    name="window $window"
    ref="$(median <"$work/ref$window")"
    cli="$(median <"$work/cli$window")"
    ratio="$(median <"$work/ratio$window")"
    awk -v n="$name" -v r="$ref" -v c="$cli" -v q="$ratio" -v g="$goal" 'BEGIN {
        printf "%-9s reference %9.0f msg/s   tessaly-cli %9.0f msg/s   ratio %5.1f %%  (goal %d %%: %s)\n",
            n, r, c, q, g, (q >= g ? "met" : "NOT met")
    }'
    echo "          ratios per round: $(sort -g "$work/ratio$window" | awk '{printf "%.0f ", $1}')"
}
pinned="not pinned"
[ ${#client_cpu[@]} -gt 0 ] && pinned="listener on CPU 0, clients on CPU 1"
echo "Loopback, $rounds rounds ($pinned); window 1: $count1 messages, window 0: $count0;"
echo "medians of the rates and of the per-round ratios"
report 1 90
report 0 50
