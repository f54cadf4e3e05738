#!/usr/bin/env bash
# Messages per second of `tessaly-cli send` against `tessaly-listen` on loopback, next to a bare
# reference client (reference_client.cpp) and to python-hl7 (python_hl7_client.py) in the same
# run, with window 1 (one message, then its acknowledgement) and window 0 (no waiting). Each
# round runs the three clients back to back, so that they meet the same load of the machine;
# each round's ratios are taken and the median over the rounds is reported. Goals: window 1
# >= 95 % of the reference's round trips per second, window 0 >= 4 times python-hl7's messages
# per second. Without python3-hl7 its column is left out and the others are still measured.
# Not pinned by default, as the goals are meant. PIN=1 (with taskset and two or more CPUs) puts
# the listener on CPU 0 and the clients on CPU 1: on a busy machine a round trip otherwise
# measures mostly where the scheduler happened to wake each process.
# Beside them, tessaly-cli send --tls against tessaly-listen --tls (a CA and a server certificate
# made for the run with openssl), reported as rates and as the ratio TLS/TCP of each round: the
# price of encryption. Without the openssl command those rows are left out.
# A benchmark, not a test: it prints figures and exits 0 whenever it could measure.
#   bench/throughput.sh [ROUNDS]      (default 9; COUNT1 and COUNT0 set the message counts,
#                                      COUNTPY1 and COUNTPY0 those of python-hl7)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-9}"
count1="${COUNT1:-10000}"
count0="${COUNT0:-200000}"
# Rates are per second, so python-hl7 may send fewer where it is slow, to keep a round short.
countpy1="${COUNTPY1:-10000}"
countpy0="${COUNTPY0:-100000}"
build="$root/build-bench"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_UI=OFF \
    -DTESSALY_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" \
    --target tessaly-cli tessaly-listen >/dev/null
"${CXX:-c++}" -O2 -std=c++20 -Wall -Wextra -o "$build/reference_client" \
    "$root/bench/reference_client.cpp"
cli="$build/src/cli/tessaly-cli"
listen="$build/src/listener/tessaly-listen"
python=/usr/bin/python3
have_python=1
if ! "$python" -c 'import hl7.client, hl7.mllp' 2>/dev/null; then
    have_python=0
    echo "python3-hl7 is not installed (no module hl7 for $python): its column is left out"
fi

work="$(mktemp -d)"
listener_pids=()
cleanup() {
    local pid
    for pid in "${listener_pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A CA and a server certificate for 127.0.0.1, for this run only.
tls="$work/tls"
have_tls=1
make_certificates() {
    mkdir "$tls" && cd "$tls" || return 1
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 \
        -subj "/CN=Throughput CA" -keyout ca.key -out ca.pem \
        -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign &&
        openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes \
            -subj "/CN=localhost" -keyout server.key -out server.csr &&
        printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\n' >server.ext &&
        openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
            -extfile server.ext -out server.pem
}
if ! command -v openssl >/dev/null; then
    have_tls=0
    echo "the openssl command is not installed: the TLS rows are left out"
elif ! (make_certificates) >"$work/openssl.log" 2>&1; then
    echo "throughput.sh: openssl could not make the certificates:" >&2
    cat "$work/openssl.log" >&2
    exit 1
fi

listener_cpu=()
client_cpu=()
if [ "${PIN:-0}" != 0 ] && command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ]; then
    listener_cpu=(taskset -c 0)
    client_cpu=(taskset -c 1)
fi
# start_listener NAME [OPTIONS]: tessaly-listen in the background, its output in NAME.out; sets
# listener_port to the port it reports.
start_listener() {
    local name="$1"
    shift
    "${listener_cpu[@]}" "$listen" --port 0 "$@" >"$work/$name.out" 2>&1 &
    listener_pids+=($!)
    listener_port=""
    for _ in $(seq 50); do
        listener_port="$(sed -n 's/^Listening on 127\.0\.0\.1:\([0-9]*\) (TCP\( + TLS\)\{0,1\})$/\1/p' \
            "$work/$name.out")"
        [ -n "$listener_port" ] && return 0
        sleep 0.1
    done
    echo "throughput.sh: the listener ($name) did not start:" >&2
    cat "$work/$name.out" >&2
    exit 1
}
start_listener listener
port="$listener_port"
if [ "$have_tls" = 1 ]; then
    start_listener tls-listener --tls --cert "$tls/server.pem" --key "$tls/server.key"
    tls_port="$listener_port"
fi

reference() { "${client_cpu[@]}" "$build/reference_client" 127.0.0.1 "$port" "$1" "$2" | awk '{print $3}'; }
tessaly() {
    "${client_cpu[@]}" "$cli" send --target "127.0.0.1:$port" --count "$1" --window "$2" --json 2>/dev/null |
        sed -n 's/.*"messagesPerSecond":\([0-9.]*\).*/\1/p'
}
tessaly_tls() {
    "${client_cpu[@]}" "$cli" send --target "127.0.0.1:$tls_port" --tls --ca "$tls/ca.pem" \
        --count "$1" --window "$2" --json 2>/dev/null |
        sed -n 's/.*"messagesPerSecond":\([0-9.]*\).*/\1/p'
}
python_hl7() {
    "${client_cpu[@]}" "$python" "$root/bench/python_hl7_client.py" 127.0.0.1 "$port" "$1" "$2" |
        awk '{print $3}'
}
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

for _ in $(seq "$rounds"); do
    for window in 1 0; do
        count="$count1"
        countpy="$countpy1"
        if [ "$window" = 0 ]; then
            count="$count0"
            countpy="$countpy0"
        fi
        r="$(reference "$count" "$window")"
        c="$(tessaly "$count" "$window")"
        echo "$r" >>"$work/ref$window"
        echo "$c" >>"$work/cli$window"
        awk -v r="$r" -v c="$c" 'BEGIN {print 100 * c / r}' >>"$work/ratio$window"
        if [ "$have_tls" = 1 ]; then
            t="$(tessaly_tls "$count" "$window")"
            echo "$t" >>"$work/tls$window"
            awk -v t="$t" -v c="$c" 'BEGIN {print 100 * t / c}' >>"$work/tlsratio$window"
        fi
        if [ "$have_python" = 1 ]; then
            p="$(python_hl7 "$countpy" "$window")"
            echo "$p" >>"$work/py$window"
            awk -v p="$p" -v c="$c" 'BEGIN {print c / p}' >>"$work/factor$window"
        fi
    done
done

# report WINDOW GOAL_PERCENT GOAL_FACTOR: an empty goal is printed without a verdict.
report() {
    local window="$1" percent_goal="$2" factor_goal="$3" name ref cli ratio py="" factor=""
    name="window $window"
    ref="$(median <"$work/ref$window")"
    cli="$(median <"$work/cli$window")"
    ratio="$(median <"$work/ratio$window")"
    if [ "$have_python" = 1 ]; then
        py="$(median <"$work/py$window")"
        factor="$(median <"$work/factor$window")"
    fi
    awk -v n="$name" -v r="$ref" -v c="$cli" -v p="$py" 'BEGIN {
        printf "%-9s reference %9.0f msg/s   tessaly-cli %9.0f msg/s", n, r, c
        if (p != "") printf "   python-hl7 %9.0f msg/s", p
        printf "\n"
    }'
    awk -v q="$ratio" -v g="$percent_goal" 'BEGIN {
        printf "          tessaly/reference  %5.1f %%", q
        if (g != "") printf "  (goal %d %%: %s)", g, (q >= g ? "met" : "NOT met")
        printf "\n"
    }'
    echo "          ratios per round: $(sort -g "$work/ratio$window" | awk '{printf "%.0f ", $1}')"
    if [ "$have_python" = 1 ]; then
        awk -v f="$factor" -v g="$factor_goal" 'BEGIN {
            printf "          tessaly/python-hl7 %5.1fx", f
            if (g != "") printf "   (goal %gx: %s)", g, (f >= g ? "met" : "NOT met")
            printf "\n"
        }'
        echo "          ratios per round: $(sort -g "$work/factor$window" | awk '{printf "%.1fx ", $1}')"
    elif [ -n "$factor_goal" ]; then
        echo "          tessaly/python-hl7  (goal ${factor_goal}x: not measured, python3-hl7 missing)"
    fi
    if [ "$have_tls" = 1 ]; then
        awk -v t="$(median <"$work/tls$window")" -v q="$(median <"$work/tlsratio$window")" 'BEGIN {
            printf "          tessaly-cli --tls %9.0f msg/s   TLS/TCP %5.1f %%\n", t, q
        }'
        echo "          ratios per round: $(sort -g "$work/tlsratio$window" | awk '{printf "%.0f ", $1}')"
    fi
}
pinned="not pinned"
[ ${#client_cpu[@]} -gt 0 ] && pinned="listener on CPU 0, clients on CPU 1"
echo "Loopback, $rounds rounds ($pinned); window 1: $count1 messages, window 0: $count0;"
if [ "$have_python" = 1 ]; then
    echo "python-hl7: window 1: $countpy1 messages, window 0: $countpy0 (rates per second, so"
    echo "the counts may differ);"
fi
if [ "$have_tls" = 1 ]; then
    echo "TLS: tessaly-cli send --tls against tessaly-listen --tls, the same counts;"
fi
echo "medians of the rates and of the per-round ratios"
report 1 95 ""
report 0 "" 4
