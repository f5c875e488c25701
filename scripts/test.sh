#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds everything and runs every test, each
# check where it proves something, once: the static checks; the package, built twice from
# two folders and compared, which the package checks then use; every test of the everyday
# build, the program as a whole among them; the unit and window tests again under
# AddressSanitizer, and the window and its printing under ThreadSanitizer; the fuzz targets;
# the other builds people make (release with g++ and clang++, the core alone) with their
# unit tests; the README's run and package commands as it gives them; and last the build, the
# static checks and the everyday tests again on Debian 13. Each build is a preset of
# CMakePresets.json, built in build/<preset>.
#
# Two lanes run side by side, so that no core waits: the everyday build with its checks, the
# fuzz targets and the clang and core builds in one; the package, the sanitizers, the
# release build and the README's commands in the other. Builds and static checks give way
# to tests (nice), and one test run goes at a time, as tests share displays and timings.
# Each stage's time is printed as it ends, each line with its lane's name.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
start=$SECONDS
mkdir -p build
rm -f build/package.path
fuzz_seconds=${QUISTRAL_FUZZ_SECONDS:-60}

stage() {  # name, command...
  local name=$1 began=$SECONDS
  shift
  echo "== $name"
  "$@"
  echo "[time] $name: $((SECONDS - began)) s"
}
quietly() { nice -n 10 "$@"; }
one_test_run() { flock build/tests.lock "$@"; }
preset() {  # name: configured, built and its tests run
  cmake --preset "$1" >/dev/null
  quietly cmake --build --preset "$1"
  one_test_run ctest --preset "$1"
}

formatting() {
  local sources
  mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null ||
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
  [ ${#sources[@]} -gt 0 ] || { echo "No sources found to check." >&2; return 1; }
  clang-format --dry-run --Werror "${sources[@]}"
}
dev_build() {
  cmake --preset dev
  cmake --build --preset dev
}
static_checks() {
  quietly tests/static/clang-tidy.sh build/dev "$PWD/(order|window|app|tests|bench|tools)/"
  quietly tests/static/clang-tidy.sh build/fuzz "$PWD/fuzz/"
}
package_twice() {
  quietly tests/package/reproducible.sh . | tee build/reproducible.log
  tail -n 1 build/reproducible.log >build/package.path
}
dev_tests() {
  while [ ! -s build/package.path ]; do
    kill -0 "$builds" 2>/dev/null || { echo "the package was not built" >&2; return 1; }
    sleep 2
  done
  QUISTRAL_PACKAGE=$(cat build/package.path) one_test_run ctest --preset dev
}
fuzzing() {
  quietly cmake --build --preset fuzz
  one_test_run ctest --preset fuzz
  # How much each target tried, from its final statistics: a report, so it never fails the run.
  grep -E '^[0-9]+/[0-9]+ Test: [A-Za-z]+Fuzz$|^Done [0-9]+ runs' \
    build/fuzz/Testing/Temporary/LastTest.log || echo "(no fuzz statistics found in the log)"
}

in_lane() {  # name, function: its output's lines begin with the lane's name
  "$2" > >(sed -u "s/^/[$1] /") 2>&1
}
builds_lane() {
  stage "The package, built twice from two folders, alike to the byte" package_twice
  stage "Unit and window tests under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer" preset asan
  stage "The window and its printing under ThreadSanitizer" preset tsan
  stage "Build and unit tests (preset release)" preset release
  # After the release build, whose programs the README and CONTRIBUTING name.
  stage "The README's commands, as a newcomer runs them" one_test_run tests/readme/run-readme-commands.sh .
}
checks_lane() {
  stage "Build (preset dev)" dev_build
  stage "Static checks (clang-tidy, .clang-tidy)" static_checks
  stage "Tests (preset dev), the package's checks on that package" dev_tests
  stage "Fuzzing, $fuzz_seconds s a target" fuzzing
  stage "Build and unit tests (preset release-clang)" preset release-clang
  stage "Build and unit tests (preset core)" preset core
}

stage "Formatting" formatting
# The fuzz targets need clang; configured now, as the static checks read how they build and
# the other lane builds them.
cmake --preset fuzz -DQUISTRAL_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
set -m  # each lane its own process group, so that a failed lane can stop the other whole
in_lane builds builds_lane &
builds=$!
in_lane checks checks_lane &
checks=$!
set +m
for _ in 1 2; do
  failed=0
  wait -n "$builds" "$checks" || failed=$?
  if [ "$failed" -ne 0 ]; then
    echo "== A lane failed (exit $failed); the other is stopped"
    kill -TERM -- "-$builds" "-$checks" 2>/dev/null || true
    exit "$failed"
  fi
done
echo "== Debian 12 stages passed in $((SECONDS - start)) s"

began=$SECONDS
echo "== Debian 13: build, static checks and the everyday tests in a Debian 13 root"
status=0
tests/debian13/in-debian13.sh . tests/debian13/stage.sh || status=$?
if [ "$status" -eq 77 ]; then
  echo "(the Debian 13 stage did not run: no Debian mirror could be reached)"
elif [ "$status" -ne 0 ]; then
  exit "$status"
fi
echo "[time] Debian 13: build, static checks and the everyday tests in a Debian 13 root: $((SECONDS - began)) s"
echo "== All passed in $((SECONDS - start)) s"
