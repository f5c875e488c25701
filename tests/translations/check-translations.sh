#!/usr/bin/env bash
# Every translation is complete: lupdate, run over the code as it is now, finds no text that
# a .ts file lacks (it would be unfinished) and none that the code no longer has (the file
# would lose it), and every text in every file has its translation.
# Usage: check-translations.sh source-dir
set -euo pipefail
source_dir=$(realpath "$1")
# Qt 6's lupdate by its path: the first one on the PATH may be Qt 5's.
lupdate=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate
[ -x "$lupdate" ] || { echo "FAIL: no Qt 6 lupdate at $lupdate (qt6-l10n-tools)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$source_dir"/translations/*.ts "$scratch/"
"$lupdate" -silent -locations none -no-obsolete "$source_dir/window" -ts "$scratch"/*.ts

status=0
count=0
for ts in "$source_dir"/translations/*.ts; do
  name=$(basename "$ts")
  updated=$scratch/$name
  texts=$(grep -c '<source>' "$ts")
  if grep -qE 'type="(unfinished|vanished|obsolete)"' "$ts" "$updated"; then
    echo "FAIL: $name has texts without a translation after lupdate:" >&2
    grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$updated" | grep '<source>' >&2 || true
    status=1
  elif [ "$(grep -c '<source>' "$updated")" -ne "$texts" ]; then
    echo "FAIL: $name has $texts texts, the code $(grep -c '<source>' "$updated"):" >&2
    diff <(grep '<source>' "$ts") <(grep '<source>' "$updated") >&2 || true
    status=1
  fi
  count=$((count + 1))
done
[ "$status" -eq 0 ] && echo "$count translations, each with every one of the code's $texts texts"
exit "$status"
