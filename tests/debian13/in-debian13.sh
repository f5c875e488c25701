#!/usr/bin/env bash
# Runs a command of the checkout inside a Debian 13 ("trixie") root, as on a fresh Debian 13:
# the root is made with mmdebstrap under build/, or the one kept there is reused; the
# checkout's files (what git tracks, and new files it does not ignore) are copied into it.
# Mounts are made in a mount namespace of this command's own, so they end with it and
# nothing outside ever sees the root's /dev or /proc.
# Usage: in-debian13.sh source-dir command [argument...]   (command relative to the checkout)
# Exit status 77: no Debian mirror could be reached to make the root (not with CI=true).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 source-dir command [argument...]" >&2; exit 2; }
source_dir=$(realpath "$1")
shift
root=$source_dir/build/debian13-root
cd "$source_dir"
source scripts/common.sh

if [ ! -x "$root/usr/bin/apt-get" ]; then
  echo "Making a Debian 13 root with mmdebstrap in $root"
  rm -rf "$root.new"
  if ! as_root mmdebstrap --variant=apt --include=ca-certificates,git,sudo,locales-all \
    trixie "$root.new" >"$source_dir/build/debian13-mmdebstrap.log" 2>&1; then
    if ! timeout 20 bash -c 'exec 3<>/dev/tcp/deb.debian.org/80' 2>/dev/null; then
      [ "${CI:-}" = true ] && { echo "FAIL: no Debian mirror answers (deb.debian.org)" >&2; exit 1; }
      echo "SKIPPED: no Debian mirror answers (deb.debian.org); the Debian 13 stage did not run" >&2
      exit 77
    fi
    tail -n 20 "$source_dir/build/debian13-mmdebstrap.log" >&2
    echo "FAIL: mmdebstrap could not make the Debian 13 root" >&2
    exit 1
  fi
  as_root mv "$root.new" "$root"
fi

# The checkout as it is now; the builds made there before are kept, as in a checkout.
as_root mkdir -p "$root/src"
as_root find "$root/src" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
git ls-files -z --cached --others --exclude-standard | as_root tar -c --null -T - -f - |
  as_root tar -x -C "$root/src" -f -
as_root cp /etc/resolv.conf "$root/etc/resolv.conf"

# shellcheck disable=SC2016 # expanded by the inner shell
as_root env CI="${CI:-}" unshare --mount --propagation private bash -euc '
  root=$1
  shift
  mount --rbind /dev "$root/dev"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount -t tmpfs tmpfs "$root/tmp"
  exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    CI="${CI:-}" TERM=dumb bash -c "cd /src && \"\$@\"" _ "$@"
' _ "$root" "$@"
