#!/usr/bin/env bash
# Starts the print service with a PDF queue "PDF" as the default printer, and a second PDF queue
# "PDF2" to switch to, for the tests that print through the system's spooler. Needs root (or
# sudo). Exits non-zero when it cannot.
set -uo pipefail
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo -n)
command -v cupsd >/dev/null || exit 1
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    "${sudo[@]}" cupsd || exit 1
    for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
fi
lpstat -r 2>/dev/null | grep -q "is running" || exit 1
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -f $ppd ]] || ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
for queue in PDF PDF2; do
    if ! lpstat -p "$queue" >/dev/null 2>&1; then
        "${sudo[@]}" lpadmin -p "$queue" -v cups-pdf:/ -P "$ppd" -E || exit 1
    fi
done
"${sudo[@]}" lpadmin -d PDF || exit 1
