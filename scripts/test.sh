#!/usr/bin/env bash
# Builds everything and runs every test (core and GUI, the GUI ones offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
preset=dev
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset"
cmake --build --preset "$preset"
# The tests keep out of each other's way (own folders, own settings, own X servers).
ctest --preset "$preset" -j "$(nproc)" "$@"
