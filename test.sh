#!/usr/bin/env bash
# Checks the layer rules, installs what is missing, builds Orunel with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Then builds it once more optimised as a packager
# builds it (-O2, tests and benchmarks included) and runs the tests there too: some warnings, and
# some faults, only show optimised. Last, the fuzz targets, when clang is at hand.
#
# Each phase prints how long it took, so that a run's split can be read off its log (bench/README.md
# says how the two-core figure is taken). Everything runs on the cores there are (nproc).
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
started=$SECONDS
phase_started=$SECONDS
phase() {
  echo "== $1: $((SECONDS - phase_started)) s (total $((SECONDS - started)) s)"
  phase_started=$SECONDS
}

tools/check-layers.sh
tools/setup-deps.sh
phase "set-up"

# What the CI runs compile from a clean tree: unity builds (each library and test program compiled
# as a few large files, so the Qt, GoogleTest and standard headers are parsed once per batch rather
# than once per file). Debug information is kept as line tables only, which is what a sanitizer's
# stack trace reads; the optimised build needs none.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 "${unity[@]}" \
  -DORUNEL_SANITIZE=ON -DORUNEL_BUILD_TESTS=ON >/dev/null
cmake --build build/test -j "$jobs"
phase "sanitizer build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$jobs"
phase "sanitizer tests"

cmake -S . -B build/test-opt -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" "${unity[@]}" -DORUNEL_BUILD_TESTS=ON \
  -DORUNEL_BUILD_BENCH=ON >/dev/null
cmake --build build/test-opt -j "$jobs"
phase "optimised build"
ctest --test-dir build/test-opt --output-on-failure -j "$jobs"
phase "optimised tests"

# The fuzz targets, 20 s each, when clang is at hand (libFuzzer comes with it), as many at once as
# there are cores. Optimised, they try about three times as many inputs in that time.
if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" "${unity[@]}" -DORUNEL_SANITIZE=ON \
    -DORUNEL_FUZZ=ON -DORUNEL_BUILD_TESTS=OFF -DORUNEL_BUILD_UI=OFF >/dev/null
  fuzz_targets=(tamil_text dictionary_source translate composers rtf text_file)
  cmake --build build/fuzz -j "$jobs" --target "${fuzz_targets[@]/%/_fuzzer}"
  phase "fuzz build"
  run_fuzzer() {
    local target=$1 work="build/fuzz/corpus-$1" dict="fuzz/$1.dict"
    mkdir -p "$work"
    [ -f "$dict" ] || dict=fuzz/english.dict
    if build/fuzz/bin/"${target}"_fuzzer -max_total_time=20 -timeout=10 -dict="$dict" \
      -artifact_prefix="build/fuzz/$target-" "$work" "fuzz/corpus/$target" "fuzz/regressions/$target" \
      >"build/fuzz/$target.log" 2>&1; then
      echo "fuzz $target: $(grep -E '^Done [0-9]+ runs' "build/fuzz/$target.log" || echo done)"
    else
      cat "build/fuzz/$target.log"
      echo "fuzz $target: FAILED (build/fuzz/$target.log)"
      return 1
    fi
  }
  failed=0
  running=0
  for target in "${fuzz_targets[@]}"; do
    run_fuzzer "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || failed=1
      running=$((running - 1))
    fi
  done
  while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
  done
  phase "fuzz runs"
  [ "$failed" -eq 0 ]
fi
