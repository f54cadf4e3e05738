#!/usr/bin/env bash
# Installs what is missing, builds the three programs (tessaly, tessaly-cli, tessaly-listen),
# and starts the desktop program.
#   scripts/run.sh [ARGUMENTS]  the desktop program, with ARGUMENTS (see build/src/tessaly --help);
#                           it needs a display (DISPLAY or WAYLAND_DISPLAY): without one this says
#                           so before building anything and exits with 1
#   scripts/run.sh --demo   also starts the test listener tessaly-listen on 127.0.0.1 (port 2575,
#                           or a free one when 2575 is taken) and points the program at it through
#                           a throw-away store; the listener stops when the program exits. Without
#                           a display, tessaly-cli runs the default patient against the listener
#                           for 30 seconds instead of the desktop program
# For a throw-away preferences store instead of the user's own, set TESSALY_SETTINGS_FILE to the
# path of an INI file, e.g. TESSALY_SETTINGS_FILE=/tmp/tessaly.ini scripts/run.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
demo=0
case "${1:-}" in
    --demo) demo=1; shift ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
esac

# The same test as the program's own, made before a build that can take a quarter of an hour
# on a fresh clone: QT_QPA_PLATFORM or -platform choose a platform without a display server.
display=0
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    display=1
fi
for arg in "$@"; do
    case "$arg" in -platform|--platform) display=1 ;; esac
done
if [ "$display" -eq 0 ] && [ "$demo" -eq 0 ]; then
    echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are empty), so the desktop program cannot start; use xvfb-run, or scripts/run.sh --demo for the command-line demo" >&2
    exit 1
fi
if [ "$display" -eq 0 ]; then
    echo "run.sh: no display, so the demo runs tessaly-cli instead of the desktop program"
fi

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The programs and their man pages, so that cpack and cmake --install work on this build; the
# tests and benchmarks are built by scripts/test.sh.
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" \
    --target tessaly tessaly-cli tessaly-listen tessaly_man_pages
if [ "$demo" -eq 0 ]; then
    exec "$root/build/src/tessaly" "$@"
fi

demo_dir="$(mktemp -d)"
log="$root/build/demo-listener.log"
listener_pid=""
stop_listener() {
    if [ -n "$listener_pid" ]; then
        # Ctrl+C reaches the listener as well, which then ends by itself.
        kill -TERM "$listener_pid" 2>/dev/null || true
        wait "$listener_pid" 2>/dev/null || true
        echo "Listener summary (full log in $log):"
        sed -n '/^Summary:/,$p' "$log"
    fi
    rm -rf "$demo_dir"
}
trap stop_listener EXIT

start_listener() {
    "$root/build/src/listener/tessaly-listen" --port "$1" --print >"$log" 2>&1 &
    listener_pid=$!
    for _ in $(seq 50); do
        port="$(sed -n 's/^Listening on 127\.0\.0\.1:\([0-9]*\) (TCP)$/\1/p' "$log")"
        [ -n "$port" ] && return 0
        kill -0 "$listener_pid" 2>/dev/null || break
        sleep 0.1
    done
    wait "$listener_pid" 2>/dev/null || true
    listener_pid=""
    return 1
}
port=""
start_listener 2575 || start_listener 0 || { cat "$log" >&2; exit 1; }
echo "tessaly-listen is answering on 127.0.0.1:$port; every message it receives is in $log"

# The demo's own store, so that the user's saved target and patients are neither used nor changed.
cat >"$demo_dir/tessaly.ini" <<INI
[General]
target_ip=127.0.0.1
target_port=$port
protocol=TCP
wait_ack=true
INI
status=0
if [ "$display" -eq 1 ]; then
    TESSALY_SETTINGS_FILE="$demo_dir/tessaly.ini" "$root/build/src/tessaly" "$@" || status=$?
else
    echo "tessaly-cli run: the default patient's four devices for 30 seconds (Ctrl+C ends it sooner)"
    "$root/build/src/cli/tessaly-cli" run --target "127.0.0.1:$port" \
        --settings "$demo_dir/tessaly.ini" --duration 30 || status=$?
fi
exit "$status"
