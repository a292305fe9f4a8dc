#!/usr/bin/env bash
# Checks the formatting and the lint, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors) and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
# After each step the CPU time (user + system) its commands took is printed,
# so the command's cost can be followed from its log. CMAKE_BUILD_PARALLEL_LEVEL
# and ZENDEL_TEST_JOBS bound the build's and ctest's parallel jobs.
cpu_before=0
cpu_file=$(mktemp)
trap 'rm -f "$cpu_file"' EXIT
step_cpu() {
  local now
  times >"$cpu_file" # in this shell: a command substitution would time its own subshell
  now=$(awk 'NR == 2 { split($0, t, /[ms]+/); print t[1] * 60 + t[2] + t[3] * 60 + t[4] }' "$cpu_file")
  awk -v n="$now" -v b="$cpu_before" -v s="$1" 'BEGIN { printf "cpu: %s %.1f s\n", s, n - b }'
  cpu_before=$now
}
bash scripts/deps.sh
bash scripts/format.sh --check
bash scripts/lint.sh
step_cpu "format check"
build=${ZENDEL_BUILD_DIR:-build/test}
# A new build folder takes clang when there is one (it compiles the
# sanitized build about twice as fast as gcc); CC and CXX choose otherwise.
# A folder keeps the compiler it was made with. gcc still builds the module
# in the optimised build (scripts/run.sh).
if [[ -z "${CXX:-}" ]] && command -v clang++ >/dev/null; then
  export CC=clang CXX=clang++
fi
# With clang the fuzz targets are built here too, linking this build's module
# objects (the module is compiled once); with another compiler
# scripts/fuzz.sh makes its own clang build folder.
fuzz=OFF
if [[ "$("${CXX:-c++}" --version 2>/dev/null | head -n 1)" == *clang* ]]; then
  fuzz=ON
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDEL_SANITIZE=ON -DZENDEL_FUZZ=$fuzz >/dev/null
step_cpu configuration
cmake --build "$build"
step_cpu build
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "${ZENDEL_TEST_JOBS:-$(nproc)}"
step_cpu ctest
if [[ $fuzz == ON ]]; then
  ZENDEL_FUZZ_BUILD_DIR="$build" bash scripts/fuzz.sh
else
  bash scripts/fuzz.sh
fi
step_cpu fuzzing
