#!/usr/bin/env bash
# How long ./test.sh takes on a fresh clone, on the given cores (two by default, as a small CI
# machine has): clones the committed HEAD into a scratch folder, runs ./test.sh there under taskset
# and time, and prints the phases the run reported. Usage: bench/test_time.sh [cores] [folder]
#   bench/test_time.sh 0,1          # two cores
#   bench/test_time.sh 0-7          # eight
set -euo pipefail
cores=${1:-0,1}
here=$(cd "$(dirname "$0")/.." && pwd)
folder=${2:-$(mktemp -d /tmp/orunel-test-time.XXXXXX)}
git clone -q "$here" "$folder/clone"
log="$folder/test.log"
echo "cores $cores, clone of $(git -C "$here" rev-parse --short HEAD) in $folder/clone, log $log"
start=$(date +%s)
status=0
(cd "$folder/clone" && taskset -c "$cores" ./test.sh) >"$log" 2>&1 || status=$?
end=$(date +%s)
grep -E '^== ' "$log" || true
echo "wall: $(((end - start) / 60)) min $(((end - start) % 60)) s, exit status $status"
exit "$status"
