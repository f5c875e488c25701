# Helpers for the tests that drive the real program on an X server with xdotool; sourced,
# with processes.sh, whose `start` own_display and own_window_manager use.
# Every wait is bounded: xdotool's own --sync waits forever, and a hung test says nothing.
# shellcheck shell=bash

fail() { echo "FAIL: $*" >&2; exit 1; }

# Prints the first visible window whose name matches; false if none appears within 20 s.
wait_for_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# Waits until no visible window has that name; false if one is still there after 5 s.
gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# Waits for a process to end; false if it is still running after 5 s.
ended() {
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# Starts a private X server (1024x768 unless a screen is given) and points DISPLAY at it,
# its messages in LOG. Xvfb binds a free display before it names it, so no two tests share
# one; it is started with processes.sh's `start`, so it is ended and waited for with the
# test, and no server still ending holds a display another test has picked.
# Usage: own_display LOG [WxHxDEPTH]
own_display() {
  local folder display
  folder=$(mktemp -d)
  mkfifo "$folder/display" || fail "no pipe for Xvfb to name its display in"
  exec 3<>"$folder/display" # both ways, so that opening it waits for no one
  rm -rf "$folder"
  # -noreset: a server that resets as its last client leaves refuses the next one meanwhile.
  start Xvfb -displayfd 3 -screen 0 "${2:-1024x768x24}" -nolisten tcp -noreset >"$1" 2>&1
  read -r -t 20 display <&3 || fail "Xvfb did not start: $(cat "$1")"
  exec 3>&-
  export DISPLAY=:$display
  unset XAUTHORITY
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "Xvfb on $DISPLAY takes no client: $(cat "$1")"
}

# Starts openbox, its messages in LOG, and waits until it manages the screen: a window mapped
# while it starts may never be framed. Its process is then in $window_manager.
# Usage: own_window_manager LOG
own_window_manager() {
  command -v openbox >/dev/null || fail "openbox is missing; scripts/test.sh installs it"
  start openbox >"$1" 2>&1
  window_manager=$started
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$window_manager" 2>/dev/null || fail "openbox ended as it started: $(cat "$1")"
    sleep 0.1
  done
  fail "openbox did not manage the screen within 30 s: $(cat "$1")"
}
