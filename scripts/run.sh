#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
# It needs a display (DISPLAY or WAYLAND_DISPLAY); without one it says so and exits with 1.
# For a throw-away preferences store instead of the user's own, set TESSALY_SETTINGS_FILE to the
# path of an INI file, e.g. TESSALY_SETTINGS_FILE=/tmp/tessaly.ini scripts/run.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" --target tessaly
exec "$root/build/src/tessaly" "$@"
