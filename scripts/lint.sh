#!/usr/bin/env bash
# Source checks the sanitizer build cannot make. gcc's -Wdangling-else fires
# on a gtest assertion that is the whole body of an if without an else (the
# assertion macros end in an if-else of their own); clang stays silent there,
# so the test command, which builds with clang, would not see it, and gcc's
# builds of the tests would fail under -Werror. Each such if needs braces.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard 'tests/*.cpp' 'tests/*.h')
[ ${#files[@]} -gt 0 ] || exit 0
awk '
  FNR == 1 { state = 0 }
  # state 0: nothing pending; 1: an if without a brace on the line before;
  # 2: inside its assertion, up to the statement end; 3: after it, waiting
  # for the next line to tell whether an else follows.
  {
    line = $0
    if (state == 3) {
      if (line ~ /^[ \t]*$/) next
      if (line !~ /^[ \t]*else([^A-Za-z0-9_]|$)/) { print FILENAME ":" at ": braces needed around the assertion under this if"; bad = 1 }
      state = 0
    }
    if (state == 2) {
      if (line ~ /;[ \t]*(\/\/.*)?$/) state = 3
      next
    }
    if (state == 1) {
      if (line ~ /^[ \t]*(EXPECT|ASSERT)_[A-Z_]+[ \t]*\(/) {
        state = (line ~ /;[ \t]*(\/\/.*)?$/) ? 3 : 2
        next
      }
      state = 0
    }
    if (line ~ /^[ \t]*(else[ \t]+)?if[ \t]*\(.*\)[ \t]*(\/\/.*)?$/) { state = 1; at = FNR }
  }
  END { exit bad }
' "${files[@]}" || { echo "lint: gcc -Wdangling-else would fail on the lines above"; exit 1; }
