#!/usr/bin/env bash
# Installs what is missing, builds every preset and runs every test, stage by stage as the
# table below lists them. Each build is a preset of CMakePresets.json, in build/<preset>.
#   scripts/test.sh              every stage
#   scripts/test.sh STAGE...     just those, e.g. scripts/test.sh formatting static
#   scripts/test.sh --list       the stages
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

# The "first" stages run in turn before the lanes, and the "last" ones after them. The two
# lanes run side by side, one stage after another, so that neither core waits.
stages=(
  # name        | lane   | command               | what it proves
  "formatting    | first  | formatting            | every C++ source is as .clang-format says"
  "package       | first  | package_twice         | the package, built twice from two folders, is alike to the byte"
  "static        | checks | static_checks         | clang-tidy 22 finds nothing in the dev and fuzz builds' sources"
  "dev           | checks | dev_tests             | every test of the everyday build, the package's on that package"
  "fuzz          | checks | fuzzing               | the fuzz targets find nothing in \$QUISTRAL_FUZZ_SECONDS (60) s each"
  "asan          | builds | preset asan           | the unit and window tests under ASan, UBSan and LSan"
  "tsan          | builds | preset tsan           | the window and its printing under ThreadSanitizer"
  "release       | builds | preset release        | Release with g++ builds, and its unit tests and benchmarks run"
  "release-clang | builds | preset release-clang  | Release with clang++ builds, and its unit tests pass"
  "core          | builds | preset core           | the order core builds alone, and its tests pass"
  "readme        | last   | readme_commands       | the README's run and package commands work as given"
  "debian13      | last   | debian13              | the package, static and dev stages again on Debian 13"
)

quietly() { nice -n 10 "$@"; }                     # builds give way to tests
one_test_run() { flock build/tests.lock "$@"; }    # tests share displays and timings
preset() {
  cmake --preset "$1" >/dev/null
  quietly cmake --build --preset "$1"
  one_test_run ctest --preset "$1"
}

formatting() {
  local sources
  mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
  [ ${#sources[@]} -gt 0 ] || { echo "No sources found to check." >&2; return 1; }
  clang-format --dry-run --Werror "${sources[@]}"
}
package_twice() {
  quietly tests/package/reproducible.sh . | tee build/reproducible.log
  # The dev stage checks this package, not one of its own.
  QUISTRAL_PACKAGE=$(tail -n 1 build/reproducible.log)
  export QUISTRAL_PACKAGE
}
static_checks() {
  cmake --preset dev >/dev/null
  quietly cmake --build --preset dev
  cmake --preset fuzz -DQUISTRAL_FUZZ_SECONDS="${QUISTRAL_FUZZ_SECONDS:-60}" >/dev/null
  quietly tests/static/clang-tidy.sh build/dev "$PWD/(order|print|window|app|tests|bench|tools)/"
  quietly tests/static/clang-tidy.sh build/fuzz "$PWD/fuzz/"
}
dev_tests() { preset dev; }
fuzzing() {
  cmake --preset fuzz -DQUISTRAL_FUZZ_SECONDS="${QUISTRAL_FUZZ_SECONDS:-60}" >/dev/null
  preset fuzz
  # How much each target tried, from its final statistics: a report, never a failure.
  grep -E '^[0-9]+/[0-9]+ Test: [A-Za-z]+Fuzz$|^Done [0-9]+ runs' \
    build/fuzz/Testing/Temporary/LastTest.log || echo "(no fuzz statistics found in the log)"
}
readme_commands() { one_test_run tests/readme/run-readme-commands.sh .; }
debian13() {
  if grep -qx 'VERSION_CODENAME=trixie' /etc/os-release; then
    echo "This machine is Debian 13: the stages above ran on it."
    return 0
  fi
  tests/debian13/in-debian13.sh . scripts/test.sh package static dev
}

field() { local value; IFS='|' read -r -a value <<<"$1"; read -r value <<<"${value[$2]}"; echo "$value"; }
run_stage() {  # one line of the table
  local name began=$SECONDS command
  name=$(field "$1" 0)
  command=$(field "$1" 2)
  echo "== $name: $(field "$1" 3)"
  $command
  echo "[time] $name: $((SECONDS - began)) s"
}
run_lane() {  # lane name: its chosen stages in turn
  local line
  for line in "${chosen[@]}"; do
    [ "$(field "$line" 1)" = "$1" ] || continue
    run_stage "$line"
  done
}

chosen=()
case "${1:-}" in
  --list)
    for line in "${stages[@]}"; do
      printf '%-14s %-7s %s\n' "$(field "$line" 0)" "$(field "$line" 1)" "$(field "$line" 3)"
    done
    exit 0 ;;
  "") chosen=("${stages[@]}") ;;
  *)
    for name in "$@"; do
      found=
      for line in "${stages[@]}"; do [ "$(field "$line" 0)" = "$name" ] && found=$line; done
      [ -n "$found" ] || { echo "No stage '$name'; scripts/test.sh --list names them." >&2; exit 2; }
    done
    # In the table's order, whatever the order given.
    for line in "${stages[@]}"; do
      [[ " $* " == *" $(field "$line" 0) "* ]] && chosen+=("$line")
    done ;;
esac

scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
start=$SECONDS
mkdir -p build
run_lane first

# Each lane in a process group of its own (set -m), so that a failed lane, or Ctrl+C, stops
# the other whole; its lines begin with its name.
lanes=()
trap 'kill -TERM -- "${lanes[@]/#/-}" 2>/dev/null; exit 130' INT TERM
set -m
for lane in checks builds; do
  run_lane "$lane" > >(sed -u "s/^/[$lane] /") 2>&1 &
  lanes+=("$!")
done
set +m
while [ ${#lanes[@]} -gt 0 ]; do
  status=0
  wait -n -p ended "${lanes[@]}" || status=$?
  for i in "${!lanes[@]}"; do [ "${lanes[$i]}" != "$ended" ] || unset 'lanes[i]'; done
  if [ "$status" -ne 0 ]; then
    echo "== A lane failed (exit $status); the other is stopped"
    kill -TERM -- "${lanes[@]/#/-}" 2>/dev/null
    wait
    exit "$status"
  fi
done
trap - INT TERM

run_lane last
echo "== Passed in $((SECONDS - start)) s: $(for line in "${chosen[@]}"; do field "$line" 0; done | xargs)"
