#!/usr/bin/env bash
# A blind user's order, with the real screen reader: Orca runs on a private X server, D-Bus
# session and accessibility bus, the program is driven by keyboard alone, and what Orca says
# is read from its debug log (each utterance is logged there before it goes to speech).
# With `de`, the program speaks German: Orca must hear the German captions as the first
# steps go through the form by Tab and by the German access keys.
# Usage: orca-takes-an-order.sh path/to/quistral [de]
set -uo pipefail
program=$1
language=${2:-}
here=$(dirname "$(realpath "$0")")
source "$here/../support/x-session.sh"
source "$here/../support/processes.sh"
for tool in Xvfb xdotool orca dbus-run-session dbus-send script; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

scratch=$(mktemp -d)
on_exit '[ -n "${KEEP:-}" ] || rm -rf "$scratch"'
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Orca and speech-dispatcher need a locale the system has; the program gets its own below.
export LANG=C.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb
# No speech server: Orca logs each utterance first, and with no server to start it goes on
# without sound at once instead of waiting on one that cannot open an audio device.
export SPEECHD_CMD=/bin/false
own_display "$scratch/xvfb.log"

log=$scratch/orca.log
# Run inside the private D-Bus session: the accessibility bus, Orca, then the program.
session() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    kill -0 $! 2>/dev/null || fail "the accessibility bus did not start"
    sleep 0.1
  done
  # Orca writes its debug log through a buffer unless the log is a terminal: script gives it
  # one, and copies every line to the log file as it comes.
  script -qfec "orca --replace --debug-file=/dev/stdout" "$log" >/dev/null 2>&1 &
  for _ in $(seq 300); do grep -aq "Screen reader on" "$log" 2>/dev/null && break; sleep 0.1; done
  grep -aq "Screen reader on" "$log" || fail "Orca did not start: $(tail -n 3 "$log" 2>/dev/null)"
  if [ "$language" = de ]; then
    LANG=de_DE.UTF-8 "$program" >"$scratch/program.log" 2>&1 &
  else
    LANG=en_US.UTF-8 "$program" >"$scratch/program.log" 2>&1 &
  fi
  local window
  window=$(wait_for_window '^Quistral$') || fail "no window named Quistral appeared"
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
  wait_for "the window" "Name: text"
  if [ "$language" = de ]; then
    step "first Tab, in German" "Straße: text" key Tab
    step "access key into Beschreibung" "Beschreibung: text" alt b
    step "Bearbeiten menu" "Nächster Artikel" alt t
    step "Next Item with no quantity, in German" "Geben Sie eine Menge als Zahl ein" key n
    echo "Orca said every step's words, in German."
    return 0
  fi

  # Each step: keys, then what Orca must have said since the step began.
  step "first Tab into an empty box" "Street: text" key Tab
  step "access key into Description" "Description: text" alt d
  xdotool type --delay 50 Teapot
  step "Quantity" "Quantity: text" alt q
  xdotool type 2
  step "Weight" "Weight: text" alt w
  xdotool type 3
  step "Price" "Price: text" alt r
  xdotool type 10
  step "Edit menu" "Next Item" alt e
  step "Next Item moves to Description" "Description: text" key n
  step "Edit menu again" "Next Item" alt e
  step "Next Item with no quantity" "Enter a numeric quantity" key n
  xdotool key Return
  gone '^Validation Error$' || fail "Return did not dismiss the message"
  # No window manager gives the focus back once the message is gone; do as one would.
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
  step "City" "City: text" alt c
  step "Zip" "Zip: text" alt z
  step "State" "State: text" alt a
  xdotool type ca
  step "File menu" "Print Form" alt f
  step "Summary" "Description: text" key s
  xdotool key Tab Tab Tab
  step "Total after Price" "Total Amount Due.*[$]24[.]10|[$]24[.]10.*Total Amount Due" key Tab
  step "Shipping" "Shipping and Handling.*[$]2[.]50|[$]2[.]50.*Shipping and Handling" key Tab
  step "Sales Tax" "Sales Tax.*[$]1[.]60|[$]1[.]60.*Sales Tax" key Tab
  step "Amount Due" "Dollar Amount Due.*[$]20[.]00|[$]20[.]00.*Dollar Amount Due" key Tab
  echo "Orca said every step's words."
}
# Alt held while the letter is pressed, long enough for a busy screen reader to see both.
alt() { xdotool keydown alt sleep 0.2 key "$1" sleep 0.2 keyup alt; }
said() { grep -a "SPEECH OUTPUT" "$log" | tail -n +"$1" | sed -E "s/.*SPEECH OUTPUT: '([^']*)'.*/\1/"; }
wait_for() {  # name, pattern[, first line]
  for _ in $(seq 100); do said "${3:-1}" | tr '\n' ' ' | grep -Eq "$2" && return 0; sleep 0.1; done
  fail "$1: Orca did not say /$2/; it said: $(said "${3:-1}" | tr '\n' '|')"
}
step() {  # name, pattern, xdotool arguments
  local name=$1 pattern=$2 first
  shift 2
  first=$(($(grep -ac "SPEECH OUTPUT" "$log") + 1))
  if [ "$1" = alt ]; then alt "$2"; else xdotool "$@"; fi
  wait_for "$name" "$pattern" "$first"
  echo "ok: $name: $(said "$first" | tr '\n' '|')"
}
export -f session alt said wait_for step fail wait_for_window gone
export log program scratch language
# All that the session starts, the buses, Orca and the program, is in its process group.
start dbus-run-session -- bash -c session
wait "$started"
