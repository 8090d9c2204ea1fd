#!/usr/bin/env bash
# The viewer benchmarks of the Windows build, run under Wine on a virtual X server: page turn,
# scroll step and repaint against the bare engine (viewer_bench), and the window's answering while
# it renders the heavy drawings (viewer_responsiveness_bench). They print their figures as on Linux.
#   bash scripts/bench-windows.sh [document.pdf [rounds]]   (the arguments go to viewer_bench)
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-build.sh

windows_build viewer_bench viewer_responsiveness_bench || exit 1
source scripts/xvfb.sh
start_xvfb || exit 1
wine_session || exit 1

status=0
for bench in viewer_bench viewer_responsiveness_bench; do
  echo "=== $bench (Windows build, Wine) ==="
  if [ $bench = viewer_bench ]; then args=("$@"); else args=(); fi
  bash scripts/wine-run.sh "$build/bin/$bench.exe" "${args[@]}" || status=1
done
exit $status
