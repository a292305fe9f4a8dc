#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build/fuzz
# (or in ZENDEL_FUZZ_BUILD_DIR: a sanitizer build folder configured with
# ZENDEL_FUZZ=ON, as scripts/test.sh makes, is used as it is, so its module
# objects serve the tests and the fuzzing), writes their seed corpora (test
# libraries made with the stand-in host's writer; the sample data set
# compiled from data/src; the game's own save and the saves the runner
# writes while it plays the playthrough: a hero with a fight, a talk, a trade
# and a crossing behind him),
# and fuzzes each for a sixth of a bounded time (ZENDEL_FUZZ_SECONDS, 100 by
# default): fuzz_library_loader over the common layer's test types,
# fuzz_game_libraries over every type of the game, loading and reloading,
# fuzz_gui_scenes over the stand-in host's scene reader (seeded with the
# scenes of data/gui), fuzz_game_saves over the game's reading of its saves
# (seeded with the game's own save of the sample level), fuzz_game_levels
# over the reading of level files (seeded with data/levels) and
# fuzz_game_library_play over the game played on a changed library source
# (seeded with data/src).
# Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${ZENDEL_FUZZ_BUILD_DIR:-build/fuzz}
seconds=${ZENDEL_FUZZ_SECONDS:-100}
share=$(((seconds + 5) / 6))
if ! grep -qs '^ZENDEL_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDEL_FUZZ=ON \
    -DZENDEL_TESTS=OFF -DZENDEL_BENCH=OFF -DZENDEL_SANITIZE=ON >/dev/null
fi
cmake --build "$build" --target fuzz_library_loader fuzz_library_seeds fuzz_game_libraries fuzz_game_seeds \
  fuzz_gui_scenes fuzz_game_saves fuzz_game_save_seeds fuzz_game_levels fuzz_game_library_play zendel-run
corpora=("$build/corpus" "$build/corpus-game" "$build/corpus-gui" "$build/corpus-save" "$build/corpus-level"
  "$build/corpus-library-play")
saves="$build/playthrough-saves"
rm -rf "${corpora[@]}" "$build/findings" "$saves"
mkdir -p "${corpora[@]}" "$build/findings"
cp data/gui/*.gui "$build/corpus-gui/"
cp data/levels/*.json "$build/corpus-level/"
cp data/src/*.json "$build/corpus-library-play/"
"$build/fuzz/fuzz_library_seeds" "$build/corpus"
"$build/fuzz/fuzz_game_seeds" data/src "$build/corpus-game"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The playthrough's saves reach much of the save reading that a save made
# right after a new game leaves out (the quests on, the items traded, the
# companion in the party).
if ! "$build/zendel-run" --frames 30 --play-frames 5000 --seed 4242 --stage interface \
  --input data/input/playthrough.json --saves "$saves" >"$build/playthrough-saves.log" 2>&1; then
  tail -n 20 "$build/playthrough-saves.log"
  echo "fuzz: the playthrough that writes the save seeds failed (log in $build/playthrough-saves.log)"
  exit 1
fi
"$build/fuzz/fuzz_game_save_seeds" "$build/corpus-save" "$saves"/*.sav
# Each fuzzer's progress goes to a log; only its summary is printed, or the
# whole log when it finds something.
# An input that runs past the timeout (seconds; 10 unless a third argument
# says otherwise) is a finding: the library play target starts a whole game
# and plays its fight for each input.
fuzz() {
  local target=$1 corpus=$2 timeout=${3:-10} log="$build/$1.log"
  if "$build/fuzz/$target" -max_total_time="$share" -timeout="$timeout" -rss_limit_mb=4096 \
    -max_len=1048576 -print_final_stats=1 -artifact_prefix="$build/findings/" "$corpus" >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || tail -n 5 "$log"
    echo "fuzz: $target, ${share}s, no finding"
  else
    cat "$log"
    echo "fuzz: $target found a fault (inputs in $build/findings/)"
    exit 1
  fi
}
fuzz fuzz_library_loader "$build/corpus"
fuzz fuzz_game_libraries "$build/corpus-game"
fuzz fuzz_gui_scenes "$build/corpus-gui"
fuzz fuzz_game_saves "$build/corpus-save"
fuzz fuzz_game_levels "$build/corpus-level"
fuzz fuzz_game_library_play "$build/corpus-library-play" 60
