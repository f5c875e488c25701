#!/usr/bin/env bash
# Runs a command against a print server of its own, started as whoever runs this, root or
# not: a cupsd with its configuration, spool and socket in a new folder (no network port),
# whose one printer, the default, has Debian's PDF printer's description and a backend of
# this script's, which writes each job as a PDF into the folder. Nothing is mounted, and the
# system's print server is never used or changed. The folder goes with the server.
#
# Usage: with-private-cups.sh command [argument...]
# The command sees CUPS_SERVER (the socket), PRINTER_NAME, and PRINTED_PDF_DIR, the folder
# where the printer puts what it prints.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../support/processes.sh"
fail() { echo "with-private-cups: $*" >&2; exit 1; }

folder=
on_exit '[ -z "$folder" ] || rm -rf "$folder"'
export PATH="$PATH:/usr/sbin:/sbin"
for tool in cupsd lpadmin lpstat gs; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/test.sh installs it"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || fail "the PDF printer's description (printer-driver-cups-pdf) is missing"

folder=$(mktemp -d "${TMPDIR:-/tmp}/quistral-cups.XXXXXX")
mkdir -p "$folder"/{etc,spool/tmp,cache,state,log,pdf,bin/backend}
# The server's programs are the system's, but for the backend.
for part in cgi-bin daemon driver filter monitor notifier; do
  ln -s "/usr/lib/cups/$part" "$folder/bin/$part"
done
# The PDF printer's description makes each job PostScript; the backend makes that a PDF,
# whole under its name once written.
cat >"$folder/bin/backend/pdf" <<BACKEND
#!/bin/sh
[ \$# -ge 5 ] || { echo 'direct pdf "Unknown" "Quistral test PDF printer"'; exit 0; }
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile="$folder/pdf/.job-\$1" "\${6:--}" &&
  mv "$folder/pdf/.job-\$1" "$folder/pdf/job-\$1.pdf"
BACKEND
chmod 755 "$folder/bin/backend/pdf"
# Started as root, cupsd runs the backend as lp, who must reach the folder.
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$folder"
  chown lp "$folder/pdf"
fi

cat >"$folder/etc/cupsd.conf" <<CONF
Listen $folder/cups.sock
LogLevel info
Browsing No
WebInterface No
# The documents stay in the spool, so that a test can read a job as it was sent.
PreserveJobFiles Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$folder/etc/cups-files.conf" <<CONF
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
Printcap $folder/printcap
ServerBin $folder/bin
DataDir /usr/share/cups
CONF

start cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
  >"$folder/log/cupsd.out" 2>&1
server=$started
export CUPS_SERVER=$folder/cups.sock
# lpstat -r succeeds whether or not the server runs; only its words tell.
running() { LC_ALL=C lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }
for _ in $(seq 100); do
  running && break
  kill -0 "$server" 2>/dev/null || fail "cupsd did not start: $(cat "$folder/log/cupsd.out")"
  sleep 0.1
done
running || fail "cupsd did not answer on $CUPS_SERVER"

export PRINTER_NAME=QuistralPDF
# lpadmin warns that printer drivers are deprecated even when it works; only a failure counts.
answer=$(lpadmin -p "$PRINTER_NAME" -E -v pdf:/ -P "$ppd" 2>&1 && lpadmin -d "$PRINTER_NAME" 2>&1) ||
  fail "the PDF printer could not be added: $answer"
export PRINTED_PDF_DIR=$folder/pdf
export PRINT_SPOOL_DIR=$folder/spool

status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- print server log" >&2
  tail -n 40 "$folder/log/error_log" >&2 || true
fi
exit "$status"
