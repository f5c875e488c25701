#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds everything and runs every test, each
# check where it proves something, once: the static checks; the package, built twice from
# two folders and compared, which the package checks then use; every test of the everyday
# build, the program as a whole among them; the unit and window tests again under
# AddressSanitizer, and the window and its printing under ThreadSanitizer; the fuzz targets;
# the other builds people make (release with g++ and clang++, the core alone) with their
# unit tests; the README's run and package commands as it gives them; and last the build, the
# static checks and the everyday tests again on Debian 13. Each build is a preset of
# CMakePresets.json, built in build/<preset>. Each stage's time is printed as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
start=$SECONDS
stage_start=$SECONDS
stage() {
  [ -z "${stage_name:-}" ] || echo "[time] $stage_name: $((SECONDS - stage_start)) s"
  stage_name=$1
  stage_start=$SECONDS
  echo "== $1"
}

stage "Formatting"
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ ${#sources[@]} -eq 0 ]; then
  echo "No sources found to check." >&2
  exit 1
fi
clang-format --dry-run --Werror "${sources[@]}"

stage "Build (preset dev)"
cmake --preset dev
cmake --build --preset dev
# The fuzz targets need clang; configured now so the static checks can read how they build.
cmake --preset fuzz -DQUISTRAL_FUZZ_SECONDS="${QUISTRAL_FUZZ_SECONDS:-60}"

stage "Static checks (clang-tidy, .clang-tidy)"
run-clang-tidy -p build/dev -quiet "$PWD/(order|window|app|tests|bench|tools)/"
run-clang-tidy -p build/fuzz -quiet "$PWD/fuzz/"

stage "The package, built twice from two folders, alike to the byte"
mkdir -p build
tests/package/reproducible.sh . | tee build/reproducible.log
package=$(tail -n 1 build/reproducible.log)

stage "Tests (preset dev), the package's checks on that package"
QUISTRAL_PACKAGE=$package ctest --preset dev

stage "Unit and window tests under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

stage "The window and its printing under ThreadSanitizer"
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan

stage "Fuzzing, ${QUISTRAL_FUZZ_SECONDS:-60} s a target"
cmake --build --preset fuzz
ctest --preset fuzz
# How much each target tried, from its final statistics: a report, so it never fails the run.
grep -E '^[0-9]+/[0-9]+ Test: [A-Za-z]+Fuzz$|^Done [0-9]+ runs' \
  build/fuzz/Testing/Temporary/LastTest.log || echo "(no fuzz statistics found in the log)"

for preset in release release-clang core; do
  stage "Build and unit tests (preset $preset)"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

stage "The README's commands, as a newcomer runs them"
tests/readme/run-readme-commands.sh .

echo "[time] $stage_name: $((SECONDS - stage_start)) s"
stage_name=
echo "== Debian 12 stages passed in $((SECONDS - start)) s"

stage "Debian 13: build, static checks and the everyday tests in a Debian 13 root"
status=0
tests/debian13/in-debian13.sh . tests/debian13/stage.sh || status=$?
if [ "$status" -eq 77 ]; then
  echo "(the Debian 13 stage did not run: no Debian mirror could be reached)"
elif [ "$status" -ne 0 ]; then
  exit "$status"
fi
echo "[time] $stage_name: $((SECONDS - stage_start)) s"
echo "== All passed in $((SECONDS - start)) s"
