#!/usr/bin/env bash
# Checks the layer rules, installs what is missing, builds Orunel with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Then builds it once more optimised as a packager
# builds it (RelWithDebInfo: -O2 -g, tests and benchmarks included) and runs the tests there too:
# some warnings, and some faults, only show optimised.
set -euo pipefail
cd "$(dirname "$0")"
tools/check-layers.sh
tools/setup-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORUNEL_SANITIZE=ON -DORUNEL_BUILD_TESTS=ON >/dev/null
cmake --build build/test
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

cmake -S . -B build/test-opt -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORUNEL_BUILD_TESTS=ON \
  -DORUNEL_BUILD_BENCH=ON >/dev/null
cmake --build build/test-opt
ctest --test-dir build/test-opt --output-on-failure -j "$(nproc)"

# The fuzz targets, about 20 s each, when clang is at hand (libFuzzer comes with it). Optimised,
# they try about three times as many inputs in that time.
if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORUNEL_SANITIZE=ON \
    -DORUNEL_FUZZ=ON -DORUNEL_BUILD_TESTS=OFF -DORUNEL_BUILD_UI=OFF >/dev/null
  fuzz_targets=(tamil_text dictionary_source translate composers rtf text_file)
  cmake --build build/fuzz --target "${fuzz_targets[@]/%/_fuzzer}"
  for target in "${fuzz_targets[@]}"; do
    work="build/fuzz/corpus-$target"
    mkdir -p "$work"
    dict="fuzz/$target.dict"
    [ -f "$dict" ] || dict=fuzz/english.dict
    build/fuzz/bin/${target}_fuzzer -max_total_time=20 -timeout=10 -dict="$dict" \
      -artifact_prefix="build/fuzz/$target-" "$work" "fuzz/corpus/$target" "fuzz/regressions/$target"
  done
fi
