#!/usr/bin/env bash
# A print service of the tests' own: its configuration, spool, logs and socket in one folder,
# reached only through CUPS_SERVER=<socket>, so the machine's own print service and its printers
# are never touched. Two queues, "PDF" (the service's default) and "PDF2", print through the real
# filter chain into a backend of ours that keeps each job's document in <folder>/out as
# job-<id>.pdf, with what the job asked for (copies, options) in job-<id>.args. Run by root, the
# service runs its filters as the user lp, who reads the spool, the printer's description and
# the filters: the service's files live in a folder of their own under /tmp, which lp reaches
# wherever the build is (a home of mode 0700 included), and FOLDER is a link to it.
#   print_service.sh start FOLDER SOCKET    starts the service, replacing anything at FOLDER
#   print_service.sh stop FOLDER            stops it by its process id and removes its files
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "print service: $*" >&2
    exit 1
}

running() {
    CUPS_SERVER=$1 lpstat -r 2>/dev/null | grep -q "is running"
}

stop() {
    local link=$1 folder=$1
    [[ -L $link ]] && folder=$(readlink "$link")
    if [[ -f $folder/cupsd.pid ]]; then
        local pid
        pid=$(<"$folder/cupsd.pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$pid" 2>/dev/null
    fi
    [[ -f $folder/socket ]] && rm -f "$(<"$folder/socket")"
    rm -rf "$folder"
    rm -f "$link"
}

start() {
    local link=$1 socket=$2 folder
    command -v cupsd >/dev/null || fail "cupsd is not installed (Debian package cups)"
    stop "$link"
    mkdir -p "$(dirname "$link")" || fail "cannot create the folder of $link"
    folder=$(mktemp -d /tmp/dorvelle-print.XXXXXX) || fail "cannot create a folder in /tmp"
    ln -s "$folder" "$link" || { rm -rf "$folder"; fail "cannot link $link to $folder"; }
    mkdir -p "$folder"/{etc/ppd,spool/tmp,cache,state,log,out,bin/backend} || fail "cannot create $folder"
    echo "$socket" >"$folder/socket"
    rm -f "$socket"

    # The system's filters, and a backend of our own in place of the system's.
    for part in filter cgi-bin daemon driver monitor notifier; do
        [[ -e /usr/lib/cups/$part ]] && ln -s "/usr/lib/cups/$part" "$folder/bin/$part"
    done
    cat >"$folder/bin/backend/keep" <<'BACKEND'
#!/bin/sh
# keep:FOLDER  writes each job's document to FOLDER/job-ID.pdf
if [ $# -eq 0 ]; then
    echo 'file keep "Unknown" "The document as the printer receives it"'
    exit 0
fi
out=${DEVICE_URI#keep:}
printf 'copies=%s\noptions=%s\ntitle=%s\n' "$4" "$5" "$3" >"$out/job-$1.args"
if [ -n "${6:-}" ]; then cat "$6"; else cat; fi >"$out/.job-$1.pdf" || exit 1
mv "$out/.job-$1.pdf" "$out/job-$1.pdf"
BACKEND
    # Run as the service's own user: no more rights than the service has.
    chmod 0700 "$folder/bin/backend/keep"
    chmod 0755 "$folder" "$folder/bin" "$folder/bin/backend"
    chmod 1777 "$folder/spool/tmp" "$folder/out"

    local user group
    user=$(id -un)
    group=$(id -gn)
    cat >"$folder/etc/cups-files.conf" <<CONF
ServerRoot $folder/etc
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ServerBin $folder/bin
DataDir /usr/share/cups
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
SystemGroup $group
CONF
    if [[ $(id -u) -ne 0 ]]; then
        echo "User $user" >>"$folder/etc/cups-files.conf"
        echo "Group $group" >>"$folder/etc/cups-files.conf"
    fi
    cat >"$folder/etc/cupsd.conf" <<CONF
Listen $socket
Browsing Off
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel warn
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

    cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
        </dev/null >>"$folder/log/cupsd.out" 2>&1 &
    echo $! >"$folder/cupsd.pid"
    for _ in $(seq 100); do running "$socket" && break; sleep 0.05; done
    running "$socket" || { cat "$folder/log/"* >&2; stop "$folder"; fail "cupsd did not start"; }

    export CUPS_SERVER=$socket
    for queue in PDF PDF2; do
        # lpadmin warns that printer descriptions (PPD files) are going away one day.
        lpadmin -p "$queue" -v "keep:$folder/out" -P "$here/test_printer.ppd" -E 2>&1 |
            grep -v "drivers are deprecated" >&2
        [[ ${PIPESTATUS[0]} -eq 0 ]] || fail "cannot add the queue $queue"
    done
    lpadmin -d PDF || fail "cannot make PDF the default"
}

case "${1:-}" in
start) [[ $# -eq 3 ]] || fail "usage: $0 start FOLDER SOCKET"; start "$2" "$3" ;;
stop) [[ $# -eq 2 ]] || fail "usage: $0 stop FOLDER"; stop "$2" ;;
*) fail "usage: $0 start FOLDER SOCKET | stop FOLDER" ;;
esac
