#!/usr/bin/env bash
# Runs a command of the checkout inside a Debian 13 ("trixie") root, as on a fresh Debian 13.
# The root is unpacked anew under build/debian13/root for each run, from a tarball made with
# mmdebstrap the first time, and removed at the end; what is kept for the next run belongs to
# whoever runs this: the tarball, the packages apt downloaded and the builds, all under
# build/debian13. The checkout's files, as a clone with the changes not yet committed would
# have them, are copied in as a git checkout of their own. Mounts are made in a mount
# namespace of this command's own, so they end with it and nothing outside ever sees them.
# Usage: in-debian13.sh source-dir command [argument...]   (command relative to the checkout)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
[ $# -ge 2 ] || { echo "usage: $0 source-dir command [argument...]" >&2; exit 2; }
source_dir=$(realpath "$1")
shift
[ -f "$source_dir/scripts/common.sh" ] || fail "$source_dir is not a Quistral checkout"
cd "$source_dir"
source scripts/common.sh

kept=$source_dir/build/debian13
root=$kept/root
tarball=$kept/trixie.tar
owner=$(id -u):$(id -g)
mkdir -p "$kept/apt" "$kept/build"
exec 9>"$kept/lock"
flock -n 9 || fail "another run is using $root"
cleanup() {
  # The root is root's to remove; --one-file-system, so that nothing mounted is gone into.
  as_root rm -rf --one-file-system "$root"
  # What root wrote into the kept folders goes back to whoever runs this.
  as_root chown -R "$owner" "$kept/apt" "$kept/build"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

if [ ! -s "$tarball" ]; then
  echo "Making a Debian 13 root with mmdebstrap into $tarball"
  as_root rm -f "$tarball.new"
  as_root mmdebstrap --variant=apt --format=tar --include=ca-certificates,git,sudo,locales-all \
    trixie "$tarball.new" >"$kept/mmdebstrap.log" 2>&1 || {
    tail -n 20 "$kept/mmdebstrap.log" >&2
    fail "mmdebstrap could not make the Debian 13 root (does deb.debian.org answer?)"
  }
  as_root chown "$owner" "$tarball.new"
  mv "$tarball.new" "$tarball"
fi
as_root rm -rf --one-file-system "$root"  # left by a run that was killed
as_root mkdir -p "$root"
as_root tar -xf "$tarball" -C "$root"

# The files a clone would have: those git tracks that are there, and new ones it does not
# ignore.
as_root mkdir -p "$root/src/build"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
  done | as_root tar -c --null -T - -f - | as_root tar -x -C "$root/src" -f -

# A resolver that answers inside the root: the machine's, or where that is a local stub
# (systemd-resolved's 127.0.0.53), the servers behind it.
resolver=/etc/resolv.conf
if grep -q '^nameserver 127\.' "$resolver" && [ -f /run/systemd/resolve/resolv.conf ]; then
  resolver=/run/systemd/resolve/resolv.conf
fi
grep -q '^nameserver' "$resolver" || fail "no name server in $resolver"
as_root rm -f "$root/etc/resolv.conf"
as_root cp "$resolver" "$root/etc/resolv.conf"

# shellcheck disable=SC2016 # expanded by the inner shells
as_root env CI="${CI:-}" unshare --mount --propagation private bash -euc '
  root=$1 kept=$2
  shift 2
  mount --rbind /dev "$root/dev"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount -t tmpfs tmpfs "$root/tmp"
  mount --bind "$kept/apt" "$root/var/cache/apt/archives"
  mount --bind "$kept/build" "$root/src/build"
  exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    CI="${CI:-}" TERM=dumb bash -c "cd /src && git init -q && git add -A && \"\$@\"" _ "$@"
' _ "$root" "$kept" "$@"
