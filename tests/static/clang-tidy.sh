#!/usr/bin/env bash
# clang-tidy 22 with the checks .clang-tidy names, over the sources of BUILD's compile commands
# that match the path pattern, and the project's headers they include. The commands are read
# without g++'s precompiled headers, which clang-tidy cannot load: each file is checked with
# the headers it includes itself. Any finding fails.
# Usage: tests/static/clang-tidy.sh BUILD PATTERN
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BUILD PATTERN" >&2; exit 2; }
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -E 's# -Winvalid-pch##g; s# -include [^ ]*/cmake_pch\.hxx##g' "$1/compile_commands.json" \
  >"$commands/compile_commands.json"
run-clang-tidy-22 -p "$commands" -quiet "$2"
