#!/usr/bin/env bash
# Builds the Debian package twice, as scripts/package.sh builds it: in the checkout itself,
# where the README's commands and the package checks then use it, and from a copy of the
# source in another folder, with a different umask, time zone and locale, and nothing reused
# between them; the two packages must be the same to the byte. Where they differ, diffoscope
# says how. Prints the checkout's package last.
# Usage: reproducible.sh source-dir
set -uo pipefail
source_dir=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
# The copy is built beside the checkout's build, on the same file system: cpack counts each
# folder's size as the file system gives it into the package's Installed-Size (4 KiB on ext4,
# less on tmpfs, which Debian 13 has for /tmp).
mkdir -p "$source_dir/build"
scratch=$(mktemp -d "$source_dir/build/reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

build() {  # folder, umask, TZ, LC_ALL
  local folder=$1 log=$scratch/$(basename "$1").log
  if [ "$folder" != "$source_dir" ]; then
    mkdir -p "$folder"
    (cd "$source_dir" && git ls-files -z | tar --null -T - -cf -) | tar -xf - -C "$folder"
  fi
  (cd "$folder" && umask "$2" && TZ=$3 LC_ALL=$4 scripts/package.sh) >"$log" 2>&1 ||
    { tail -n 20 "$log"; fail "scripts/package.sh failed in $folder"; }
  tail -n 1 "$log"
}
first=$(build "$source_dir" 0022 UTC C.UTF-8) || exit 1
sleep 1  # a second apart, so that any time of the build itself would show
second=$(build "$scratch/elsewhere/two" 0002 Pacific/Auckland de_DE.UTF-8) || exit 1
if ! cmp -s "$first" "$second"; then
  diffoscope --text - "$first" "$second" | head -n 200
  fail "two builds of one source made different packages"
fi
echo "two builds, in $(dirname "$first") and $(dirname "$second"), made the same package:" \
  "$(sha256sum "$first" | cut -c1-16)… ($(stat -c %s "$first") bytes)"
echo "$first"
