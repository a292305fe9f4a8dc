#!/usr/bin/env bash
# Builds the module, the runner and the benchmarks (optimised) and runs the
# runner. Without arguments the runner plays the sample game from the start
# screen to the credits by the playthrough input script and checks its
# milestones; otherwise the arguments go to the runner, e.g. the sample
# session (the camp fight, the book and Mira's talk from the level choice):
#   bash scripts/run.sh --frames 30 --play-frames 4200 --stage interface \
#     --input build/release/data/input/sample_input.json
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
# Without arguments the runner plays the playthrough: start-up must reach the
# interface, and the run fails with the first milestone it does not reach.
if [ $# -eq 0 ]; then
  set -- --frames 30 --play-frames 5000 --seed 4242 --stage interface \
    --input "$build/data/input/playthrough.json" \
    --expect-milestones "$build/data/input/playthrough_milestones.json"
fi
"$build/zendel-run" "$@"
