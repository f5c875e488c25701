#!/usr/bin/env bash
# Installs what is missing, builds Quistral for release, and makes its Debian package; prints
# the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/common.sh

scripts/install-packages.sh "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}"
build_program
# cpack gives the archive's members the modes of the files it writes: the same for everyone.
(cd "$PROGRAM_BUILD" && umask 022 && cpack)
ls "$PWD/$PROGRAM_BUILD"/quistral_*.deb
