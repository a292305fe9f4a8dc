#!/usr/bin/env bash
# Builds the module and the runner (optimised) and runs it; arguments go to the runner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${ZENDEL_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDEL_TESTS=OFF -DZENDEL_BENCH=ON >/dev/null
cmake --build "$build" --target zendel-run ZendelGame
"$build/zendel-run" "$@"
