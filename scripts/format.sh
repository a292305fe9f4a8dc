#!/usr/bin/env bash
# Formats the C++ sources (tracked, and new ones not ignored) with the repository's .clang-format, or with
# --check reports every file that differs and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.h' '*.cpp')
if [ "${1:-}" = "--check" ]; then
  if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/zendel-format.$$; then
    grep -E '^[^ ]+:[0-9]+:[0-9]+: error' /tmp/zendel-format.$$ | cut -d: -f1 | sort -u | sed 's/^/format differs: /'
    rm -f /tmp/zendel-format.$$
    echo "run: bash scripts/format.sh"
    exit 1
  fi
  rm -f /tmp/zendel-format.$$
else
  clang-format -i "${files[@]}"
fi
