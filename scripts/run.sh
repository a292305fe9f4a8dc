#!/usr/bin/env bash
# Builds the module, the runner and the benchmarks (optimised) and runs the
# runner. Without arguments the runner loads the data libraries that the
# build compiled from data/src (its default data folder)
# and runs 60 frames; otherwise the arguments go to the runner:
#   bash scripts/run.sh --data FOLDER --frames N --seed N --input SCRIPT
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${ZENDEL_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDEL_TESTS=OFF -DZENDEL_BENCH=ON >/dev/null
# The build's own output goes to a log, shown only when the build fails, so
# that the runner's report is what the command prints.
log="$build/run-build.log"
echo "building the module, the runner and the benchmarks in $build ..."
if ! cmake --build "$build" >"$log" 2>&1; then
  cat "$log"
  exit 1
fi
# Without arguments the runner plays the sample input script, so that the
# report shows the hero walking, running and turning in the sample level, and
# start-up must reach the interface (the start screen, shown in the report).
if [ $# -eq 0 ]; then
  set -- --frames 30 --play-frames 2330 --stage interface --input "$build/data/input/sample_input.json"
fi
"$build/zendel-run" "$@"
