#!/usr/bin/env bash
# Runs the checks that need a real X server under Xvfb: a long translation wraps only at blanks, and
# Tamil copied from the Tamil pane (with the names a translation keeps in their own letters) reads back
# as Unicode Tamil through xclip.
#   tools/check-x11-desktop.sh [build folder, default build/dev]
set -euo pipefail
build=${1:-build/dev}
tests="$build/tests/orunel_ui_workbench_tests"
[ -x "$tests" ] || { echo "build the tests first: $tests is missing" >&2; exit 1; }
command -v xclip >/dev/null || { echo "xclip is missing (tools/setup-deps.sh installs it)" >&2; exit 1; }
QT_QPA_PLATFORM=xcb xvfb-run -a "$tests" --gtest_filter='X11DesktopTest.*'
# The lock keys (Scroll Lock switches the post editor's script) come from the server's indicators.
QT_QPA_PLATFORM=xcb xvfb-run -a "$build/tests/orunel_ui_common_tests" --gtest_filter='X11LockKeysTest.*'
