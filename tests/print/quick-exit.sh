#!/usr/bin/env bash
# Closing the window ends the program within a second whatever the print server does: the
# real program, on a private X server with a window manager, prints to a server that takes
# the connection and then says nothing (silent) or answers each request only after two
# seconds (slow), and its window is closed through the window manager soon after the print has
# reached the server, before the "Printing…" notice shows; or the notice's Cancel is pressed
# and File › Exit chosen.
# Prints the milliseconds from the close to the program's end (the program gives a stuck
# print half a second); fails if it is still running 5 s after the close, which only a close
# that waits on the print server comes to, or if it ends with a failure or says anything on
# its error stream (a sanitizer's report). The time itself is measured, not judged: a loaded
# machine's X server and sanitizers add to it. A close that reaches the program only after
# the notice has shown is refused, as under any modal dialog: on a machine too loaded to
# close in time, the close is tried again, three times at most.
# Usage: quick-exit.sh path/to/quistral silent|slow close|cancel-exit
set -euo pipefail
program=$(realpath "$1")
server=$2
how=$3

source "$(dirname "$(realpath "$0")")/../support/x-session.sh"
source "$(dirname "$(realpath "$0")")/../support/processes.sh"
for tool in systemd-socket-activate wmctrl; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/test.sh installs it"
done

scratch=
on_exit '[ -z "$scratch" ] || rm -rf "$scratch"'
scratch=$(mktemp -d)
own_display "$scratch/xvfb.log"
own_window_manager "$scratch/openbox.log"
[[ $server == silent || $server == slow ]] || fail "no such server: $server"
mkdir -m 700 "$scratch/run"
shown() { xdotool search --onlyvisible --class quistral 2>/dev/null | wc -l; }
windows() { xdotool search --onlyvisible --name '^Quistral$' 2>/dev/null | wc -l; }
# Framed: the window manager has it, and closes it when asked. Any window of that name the
# manager frames is the one; a loaded machine may take a while to frame it.
framed() {
  local each
  for each in $(xdotool search --onlyvisible --name '^Quistral$' 2>/dev/null); do
    xprop -id "$each" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && window=$each && return 0
  done
  return 1
}

# One try, with a print server of its own. Prints the milliseconds to the end; returns 2 where
# the close came after the notice had shown.
attempt() {
  local socket=$scratch/cups-$1.sock server_pid pid before start end status=0
  case $server in
    # Takes the connection and never reads: libcups's request goes into the socket's buffer.
    silent) start systemd-socket-activate -l "$socket" sleep 600 >/dev/null 2>&1 ;;
    slow)
      start systemd-socket-activate --inetd -a -l "$socket" sh -c \
        'sleep 2; printf "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n"' \
        >/dev/null 2>&1
      ;;
  esac
  server_pid=$started
  # Whether a print has reached the server: the silent one becomes its command on its first
  # connection, the slow one starts one for each.
  reached() {
    [ "$(cat "/proc/$server_pid/comm" 2>/dev/null)" = sleep ] || pgrep -P "$server_pid" >/dev/null
  }
  for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done

  XDG_RUNTIME_DIR=$scratch/run CUPS_SERVER=$socket start "$program" >"$scratch/out" 2>"$scratch/err"
  pid=$started
  window=$(wait_for_window '^Quistral$') ||
    fail "no window named Quistral appeared: $(cat "$scratch/err")"
  timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null ||
    timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
  for _ in $(seq 300); do framed && break; sleep 0.1; done
  framed || fail "the window manager did not frame the window" \
    "$(kill -0 "$window_manager" 2>/dev/null || echo "(it has ended)"): $(cat "$scratch/openbox.log")"
  # File, and once its menu shows, Print Form.
  before=$(shown)
  xdotool key alt+f || fail "xdotool could not type"
  for _ in $(seq 200); do [ "$(shown)" -gt "$before" ] && break; sleep 0.1; done
  [ "$(shown)" -gt "$before" ] || fail "the File menu did not open"
  xdotool key p || fail "xdotool could not type"
  for _ in $(seq 2000); do reached && break; sleep 0.01; done
  reached || fail "File › Print Form did not reach the print server"
  if [ "$how" = close ]; then
    # Soon after the print has reached its server, well before the notice shows: the window
    # manager is asked to close the window, as its title bar's close button does.
    sleep 0.15
    start=$(date +%s%N)
    wmctrl -i -c "$window" || fail "the window manager was not asked to close the window"
  else
    for _ in $(seq 50); do [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
    xdotool key Escape || fail "xdotool could not type"
    # Once the notice has gone, File, and once its menu shows, Exit.
    for _ in $(seq 100); do [ "$(windows)" -le 1 ] && break; sleep 0.05; done
    before=$(shown)
    xdotool key alt+f || fail "xdotool could not type"
    for _ in $(seq 200); do [ "$(shown)" -gt "$before" ] && break; sleep 0.05; done
    start=$(date +%s%N)
    xdotool key x || fail "xdotool could not type"
  fi
  for _ in $(seq 500); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  end=$(date +%s%N)
  if kill -0 "$pid" 2>/dev/null; then
    if [ "$how" = close ] && [ "$(windows)" -ge 2 ]; then
      kill -KILL -- "-$pid" "-$server_pid" 2>/dev/null
      wait "$pid" "$server_pid" 2>/dev/null || true
      gone '^Quistral$' || fail "the program's windows stayed after it was ended"
      return 2
    fi
    fail "the program still runs $(((end - start) / 1000000)) ms after the close, with" \
      "$(windows) windows" \
      "$(kill -0 "$window_manager" 2>/dev/null || echo "and no window manager left to close it")"
  fi
  wait "$pid" || status=$?
  echo "$(((end - start) / 1000000))"
  [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$scratch/err")"
  [ ! -s "$scratch/err" ] || fail "the program said: $(cat "$scratch/err")"
  kill -TERM "$server_pid" 2>/dev/null || true
}

for try in 1 2 3; do
  status=0
  attempt "$try" || status=$?
  [ "$status" -eq 2 ] || exit "$status"
  echo "the close came after the notice had shown: trying again" >&2
done
fail "the close was refused under the notice three times: a loaded machine, or a close" \
  "ignored while printing"
