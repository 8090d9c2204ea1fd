#!/usr/bin/env bash
# Cross-builds QUOLSA for 64-bit Windows (quolsa.exe, the Windows test executables, the viewer
# benchmarks and the portable package) in build-win/ and runs the tests under Wine, with a virtual
# X server for the windows. Needs nothing of the Linux build.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-build.sh

windows_build || exit 1
cmake --build "$build" --target windows_package >/dev/null ||
  { echo "test-windows: the package could not be made" >&2; exit 1; }

source scripts/xvfb.sh
start_xvfb || exit 1
wine_session || exit 1

echo "=== tests: windows (Wine) ==="
status=0
ctest --test-dir "$build" --output-on-failure -j "${QUOLSA_JOBS:-2}" || status=1

if [ $status = 0 ]; then echo "test-windows: all Windows tests passed"; else echo "test-windows: FAILED" >&2; fi
exit $status
