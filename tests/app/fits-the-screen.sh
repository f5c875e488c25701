#!/usr/bin/env bash
# On a 1024x768 screen at 200 % with a Plasma user's 14-point font, under a window manager
# that frames the window, the whole window, its frame included, must be on the screen: the
# form scrolls within it.
# Usage: fits-the-screen.sh path/to/quistral
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$(realpath "$0")")/../support/x-session.sh"
source "$(dirname "$(realpath "$0")")/../support/processes.sh"
config=$(mktemp -d)
on_exit 'rm -rf "$config"'
own_display "$config/xvfb.log"
own_window_manager "$config/openbox.log"
# A Plasma user's desktop font, larger than the form was drawn for: the form scrolls.
printf '[General]\nfont=DejaVu Sans,14,-1,5,50,0,0,0,0,0\n' >"$config/kdeglobals"
XDG_CONFIG_HOME=$config XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 QT_FONT_DPI=192 \
  start "$program" >/dev/null 2>&1

window=$(wait_for_window '^Quistral$') || fail "no window named Quistral appeared"
# The place of the window within its frame, and of the frame on the screen, once the window
# manager has framed it and the window has stopped moving.
place() {
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',')
  [ -n "$extents" ] || return 0
  xwininfo -id "$window" | awk -v extents="$extents" '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width/ { w = $NF } /^  Height/ { h = $NF }
    END { split(extents, e, " "); print x - e[1], y - e[3], x + w + e[2], y + h + e[4] }'
}
last=
for _ in $(seq 50); do
  now=$(place)
  [ -n "$now" ] && [ "$now" = "$last" ] && break
  last=$now
  sleep 0.2
done
[ -n "$now" ] || fail "the window manager did not frame the window"
read -r left top right bottom <<<"$now"
# Narrower than the screen, the form did not need to scroll, and nothing was proved.
[ "$((right - left))" -ge 1000 ] ||
  fail "the window is $((right - left)) wide: the desktop's font was not taken"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1024 ] && [ "$bottom" -le 768 ] ||
  fail "the framed window spans $left,$top to $right,$bottom, off the 1024x768 screen"
echo "the framed window spans $left,$top to $right,$bottom on the 1024x768 screen"
