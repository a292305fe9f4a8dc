#!/usr/bin/env bash
# Builds the module and the runner (optimised) and runs it. Without
# arguments the runner loads the data libraries from data/ and runs 60
# frames; otherwise the arguments go to the runner:
#   bash scripts/run.sh --data FOLDER --frames N
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${ZENDEL_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDEL_TESTS=OFF -DZENDEL_BENCH=ON >/dev/null
cmake --build "$build" --target zendel-run ZendelGame
if [ $# -eq 0 ]; then
  set -- --data data --frames 60
fi
"$build/zendel-run" "$@"
