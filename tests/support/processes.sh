# Starting a test's processes so that none outlives it; sourced. Each one started with
# `start` is a process group (a session) of its own, with all it starts in turn; at exit,
# whether the test passed, failed or was stopped (Ctrl+C, a timeout's TERM), every group is
# ended, then the test's own cleanup runs.
# shellcheck shell=bash

started_groups=()

# Starts a command in the background as a new process group; its id is then in $started.
start() {
  setsid "$@" &
  started=$!
  started_groups+=("$started")
}

# Ends every group started: TERM, and after 5 s KILL for what is left.
stop_started() {
  local group left
  for group in "${started_groups[@]}"; do kill -TERM -- "-$group" 2>/dev/null || true; done
  for _ in $(seq 50); do
    left=
    for group in "${started_groups[@]}"; do kill -0 -- "-$group" 2>/dev/null && left=1; done
    [ -n "$left" ] || break
    sleep 0.1
  done
  for group in "${started_groups[@]}"; do kill -KILL -- "-$group" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

# Set before anything is started: at exit, the groups are ended, then the command given runs.
on_exit() {
  # shellcheck disable=SC2064 # the command is fixed now
  trap "stop_started; $1" EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP
}
