#!/usr/bin/env bash
# Builds the program, runs it under Xvfb with a throw-away preferences file, and saves PNGs of
# the splash page, each tab, the notice after saving, the size guard and the pages after it
# into screenshots/ (the program photographs itself: TESSALY_SCREENSHOT_DIR).
#   scripts/screenshots.sh [build-dir]     default build dir: build
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${1:-$root/build}"

bash scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" --target tessaly

out="$root/screenshots"
mkdir -p "$out"
rm -f "$out"/*.png
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT

env -u QT_QPA_PLATFORM \
    TESSALY_SETTINGS_FILE="$store/settings.ini" \
    TESSALY_SCREENSHOT_DIR="$out" \
    timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" "$build/src/tessaly"
ls -1 "$out"/*.png
