# Shared by the scripts: where the program's build is, and how to run a command as root.
# shellcheck shell=bash

# The preset that the run command and the package build, in its tree build/<preset>
# (CMakePresets.json's binaryDir).
PROGRAM_PRESET=program
PROGRAM_BUILD=build/$PROGRAM_PRESET
# CMake writes the path of the program it built into this file, so that no script spells out
# the folder it lands in.
PROGRAM_PATH_FILE=$PROGRAM_BUILD/quistral-program-path

# Configures and builds the program preset, stamped with one time: every time the build
# writes (resources, archive members) is the newest changelog entry's, as dpkg-buildpackage
# sets it, unless the caller sets one. A tree the run command built then makes the same
# package as one the package command built: Qt's resource compiler stamps each file it
# embeds with its modification time otherwise.
build_program() {
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
    export SOURCE_DATE_EPOCH
  fi
  cmake --preset "$PROGRAM_PRESET"
  cmake --build --preset "$PROGRAM_PRESET"
}

# Runs a command as root: directly when we are root (a fresh Debian has no sudo), else
# through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}
