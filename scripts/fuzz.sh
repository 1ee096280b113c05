#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60) from its seed corpus.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh fuzz
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The defaults are written and read back on every run: a memory-backed folder keeps that quick.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in fuzz_defaults fuzz_import fuzz_pathfile fuzz_steamlibraries; do
  corpus=$work/${target#fuzz_}
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  # New inputs go to a scratch corpus; a finding is left in build/fuzz/findings.
  mkdir -p build/fuzz/findings
  log=$work/$target.log
  if ! "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/$target-" "$corpus" "tests/fuzz/corpus/${target#fuzz_}" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target found a fault: build/fuzz/findings/" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
done
