#!/usr/bin/env bash
# Installs, from Debian's packages and only where missing, what building and running the
# programs needs; with --test also what the tests, the benchmarks, the formatting check, the
# package check and the screenshots need. Safe to run again: it does nothing when all is there.
#   scripts/install-deps.sh          build and run (scripts/run.sh)
#   scripts/install-deps.sh --test   and test (scripts/test.sh, scripts/screenshots.sh, CI)
set -euo pipefail

test_deps=0
for arg in "$@"; do
    case "$arg" in
        --test) test_deps=1 ;;
        -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
        *) echo "install-deps.sh: unknown option '$arg'" >&2; exit 2 ;;
    esac
done

# python3 writes the man pages from the programs' --help; build-essential brings dpkg-dev,
# whose dpkg-shlibdeps finds the package's library dependencies; qt6-l10n-tools brings lrelease,
# which compiles the translation catalogues. The openssl command makes the certificates of the
# TLS tests and benchmark at run time.
packages=(
    build-essential cmake pkg-config python3
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev
    nlohmann-json3-dev
    fonts-noto-color-emoji fonts-dejavu-core
)
if [ "$test_deps" -eq 1 ]; then
    packages+=(
        clang-format libbenchmark-dev
        python3-hl7 openssl
        xvfb xauth imagemagick
        dpkg-dev appstream desktop-file-utils man-db
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
else
    echo "Missing packages (${missing[*]}) and neither root nor sudo is available." >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
