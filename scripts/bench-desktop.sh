#!/usr/bin/env bash
# The desktop host's cost on a virtual X display at 1024 x 768, as the learner runs the game:
# share of a core on the main menu and in a game, start to first frame, the longest frame of
# a scene change, peak memory. Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target desktop_cost_bench
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
read -r display <&3
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
DISPLAY=":$display" build/default/bench/host/desktop_cost_bench "$@"
