#!/usr/bin/env bash
# Installs what is missing, builds Orunel and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORUNEL_BUILD_TESTS=OFF >/dev/null
cmake --build build/release
program=build/release/bin/orunel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Orunel is a desktop program; to run it without a screen use:"
  echo "  xvfb-run -a $program"
  exit 1
fi
exec "$program" "$@"
