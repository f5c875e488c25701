#!/usr/bin/env bash
# Inside a Debian 13 root (see in-debian13.sh): what a newcomer's test command does there,
# less what Debian 12 already proves once: installs what is missing, builds the everyday
# preset, runs the static checks and every test of it, the package checks among them.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
echo "== Debian 13: build (preset dev)"
cmake --preset dev
cmake --build --preset dev
echo "== Debian 13: static checks (clang-tidy $(clang-tidy-22 --version | sed -n 's/.*version \([0-9.]*\).*/\1/p'))"
tests/static/clang-tidy.sh build/dev "$PWD/(order|window|app|tests|bench|tools)/"
echo "== Debian 13: tests (preset dev)"
ctest --preset dev
