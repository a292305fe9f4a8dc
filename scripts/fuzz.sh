#!/usr/bin/env bash
# Builds the library loader's fuzz target with clang (libFuzzer, ASan, UBSan)
# in build/fuzz, writes its seed corpus with the stand-in host's library
# writer, and fuzzes the loader for a bounded time (ZENDEL_FUZZ_SECONDS, 60 by
# default). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${ZENDEL_FUZZ_BUILD_DIR:-build/fuzz}
seconds=${ZENDEL_FUZZ_SECONDS:-60}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDEL_FUZZ=ON \
  -DZENDEL_TESTS=OFF -DZENDEL_BENCH=OFF -DZENDEL_SANITIZE=OFF >/dev/null
cmake --build "$build" --target fuzz_library_loader fuzz_library_seeds
corpus="$build/corpus"
rm -rf "$corpus" "$build/findings"
mkdir -p "$corpus" "$build/findings"
"$build/fuzz/fuzz_library_seeds" "$corpus"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The fuzzer's progress goes to a log; only its summary is printed, or the
# whole log when it finds something.
log="$build/fuzz.log"
if "$build/fuzz/fuzz_library_loader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -max_len=1048576 -print_final_stats=1 -artifact_prefix="$build/findings/" "$corpus" >"$log" 2>&1; then
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || tail -n 5 "$log"
  echo "fuzz: library loader, ${seconds}s, no finding"
else
  cat "$log"
  echo "fuzz: library loader found a fault (inputs in $build/findings/)"
  exit 1
fi
