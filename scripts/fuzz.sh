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
# The targets run side by side, as many at a time as there are processors.
jobs=$(nproc)
fuzz() {
  local target=$1 corpus=$work/${1#fuzz_} log=$work/$1.log
  mkdir -p "$corpus"
  # New inputs go to a scratch corpus; a finding is left in build/fuzz/findings.
  local status=0
  "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$target-" "$corpus" "tests/fuzz/corpus/${target#fuzz_}" >"$log" 2>&1 ||
    status=$?
  echo "$status" >"$work/$target.status"
}
mkdir -p build/fuzz/findings
targets=(fuzz_defaults fuzz_import fuzz_pathfile fuzz_steamlibraries)
failed=()
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  echo "== $target for ${seconds}s"
  fuzz "$target" &
  running=$((running + 1))
done
wait
for target in "${targets[@]}"; do
  if [ "$(cat "$work/$target.status")" = 0 ]; then
    echo "== $target"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$target.log"
  else
    tail -n 60 "$work/$target.log"
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "${failed[*]} found a fault: build/fuzz/findings/" >&2
  exit 1
fi
