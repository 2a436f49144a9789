#!/usr/bin/env bash
# Builds Orunel in Release and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORUNEL_BUILD_TESTS=OFF -DORUNEL_BUILD_BENCH=ON >/dev/null
cmake --build build/bench
for program in build/bench/bench/*_bench; do
  echo "== $(basename "$program")"
  "$program"
done
# Translation quality against the reference set (the full report lands in build/bench).
echo "== translation quality"
build/bench/build-tools/quality_report
