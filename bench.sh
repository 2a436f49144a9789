#!/usr/bin/env bash
# Builds Orunel in Release, runs every benchmark (medians of three repetitions) and prints a
# summary table of the figures that matter.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORUNEL_BUILD_TESTS=OFF -DORUNEL_BUILD_BENCH=ON >/dev/null
cmake --build build/bench
results=build/bench/results
rm -rf "$results"
mkdir -p "$results"
# The start-up benchmark starts the program under an X server: the display in use, or else a
# virtual one for the run (without either it falls back to the offscreen platform and says so).
x_server=()
if [[ -z ${DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then
  x_server=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
for program in build/bench/bench/*_bench; do
  name=$(basename "$program")
  echo "== $name"
  runner=()
  [[ $name == startup_process_bench ]] && runner=("${x_server[@]}")
  "${runner[@]}" "$program" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json
done
echo
/usr/bin/python3 bench/summary.py "$results"
# Translation quality against the four reference sets, reference.tsv, longer.tsv,
# conversation.tsv and constructions.tsv, the faults of the WordNet examples the dictionary covers
# (skipped without wordnet-base), and the frequent words the dictionary lacks (the full report
# lands in build/bench/quality_report.txt).
echo "== translation quality"
build/bench/build-tools/quality_report
