#!/usr/bin/env bash
# Times a clean sanitizer test build (the configuration of scripts/test.sh)
# of a source tree, without the compiler cache, and prints the wall time,
# the CPU time, the machine's load before and after, and the compile time per
# part (module, host, tests, other) from ninja's log. To compare two trees,
# time them back to back in one sitting: the machine is shared.
# The compiler is the one scripts/test.sh picks (clang when there is one);
# CC and CXX choose another (CC=gcc CXX=g++ for a tree whose tests build
# with gcc).
#   bash scripts/build-time.sh [source-dir] [build-dir]
set -euo pipefail
if [[ -z "${CXX:-}" ]] && command -v clang++ >/dev/null; then
  export CC=clang CXX=clang++
fi
src=$(cd "${1:-$(dirname "$0")/..}" && pwd)
build=${2:-/tmp/zendel-build-time-$$}
rm -rf "$build"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDEL_SANITIZE=ON >/dev/null
echo "tree: $src ($(git -C "$src" rev-parse --short HEAD 2>/dev/null || echo '?')), compiler: $(${CXX:-c++} --version | head -n 1)"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s.%N)
CCACHE_DISABLE=1 /usr/bin/time -f "cpu: %U s user, %S s system" cmake --build "$build" >"$build/build.log" 2>"$build/time.log" ||
  { tail -n 30 "$build/build.log"; exit 1; }
end=$(date +%s.%N)
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v s="$start" -v e="$end" 'BEGIN { printf "wall: %.1f s\n", e - s }'
tail -n 1 "$build/time.log"
# Summed job times per part (each job's wall time: on a loaded machine more
# than its CPU time, but comparable within one sitting).
awk -F'\t' 'NR > 1 {
    part = "other"
    if ($4 ~ /Zendel\/|Zendel(Common|GameLayer|PlayLayer)\.dir/) part = "module"
    else if ($4 ~ /\/host\//) part = "host"
    else if ($4 ~ /tests\/|test_[A-Za-z]*\.dir\/Unity|cmake_pch/) part = "tests"
    t[part] += ($2 - $1) / 1000; n[part]++
  } END { for (p in t) printf "  %-7s %4d jobs %8.1f s\n", p, n[p], t[p] }' "$build/.ninja_log"
[[ -n "${2:-}" ]] || rm -rf "$build"
