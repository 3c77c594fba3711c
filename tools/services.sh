# shellcheck shell=bash
# The local services, shared by all of one user's game windows: the first window to open starts them, and the last
# to close stops them. Sourced by ./play. Their state folder holds
#
#   lock        held while a window joins or leaves, so that no two of those interleave
#   windows     every open window holds a shared lock on it: a leaving window that can lock it alone was the last
#   pid, url    the services that run now: their pid and start time, and their address
#   output, log their standard output, whose first line gives the URL, and their standard error
#
# The kernel keeps the window locks, so a window that is killed stops counting by itself. Services found running
# when no window is open were left behind by such a one, and the next window replaces them with a fresh start of
# the binary as it is built now.

if [[ -d ${XDG_RUNTIME_DIR:-} && -w ${XDG_RUNTIME_DIR:-} ]]; then
    SERVICES_STATE=$XDG_RUNTIME_DIR/vantoro-carrom
else
    SERVICES_STATE=/tmp/vantoro-$(id -u)
fi
SERVICES_URL=
SERVICES_WINDOW=

# Prints when process $1 started, which tells it from a later process given the same pid. Fails when there is no
# such process, or only a zombie that its parent has yet to collect.
started() {
    local stat fields
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -ra fields <<<"${stat##*) }"
    [[ ${fields[0]} != Z ]] && echo "${fields[19]}"
}

# Whether the services in the state folder still run.
services_running() {
    local pid start
    read -r pid start 2>/dev/null <"$SERVICES_STATE/pid" || return 1
    [[ -n $start && -s $SERVICES_STATE/url && $(started "$pid") == "$start" ]]
}

# Starts BINARY on a port of its choosing, out of the terminal's session so that a Ctrl-C in the first window's
# terminal leaves them to the others, and reads the URL from their first line. Run with the lock held.
services_start() {
    local binary=$1 data=$2 line pid=
    rm -f "$SERVICES_STATE"/{pid,url}
    : >"$SERVICES_STATE/output"
    mkdir -p "$data"
    # The shell writes its pid before it becomes the services; stdbuf makes them print each line as it is written.
    # shellcheck disable=SC2016 # expanded by that shell
    setsid bash -c 'echo $$ >"$0/pid" && exec stdbuf -oL "$@"' "$SERVICES_STATE" "$binary" --port 0 --data-dir "$data" \
        </dev/null >"$SERVICES_STATE/output" 2>"$SERVICES_STATE/log" {SERVICES_LOCK}>&- &

    local deadline=$((SECONDS + 20))
    until IFS= read -r line <"$SERVICES_STATE/output"; do
        [[ -n $pid ]] || read -r pid 2>/dev/null <"$SERVICES_STATE/pid" || true
        if [[ -n $pid ]] && ! started "$pid" >/dev/null; then
            return 1
        elif ((SECONDS > deadline)); then
            [[ -n $pid ]] && kill "$pid" 2>/dev/null
            return 1
        fi
        sleep 0.1
    done
    [[ $line == "listening on "* ]] || return 1
    [[ -n $pid ]] || read -r pid <"$SERVICES_STATE/pid"
    echo "${line#listening on }" >"$SERVICES_STATE/url"
    echo "$pid $(started "$pid")" >"$SERVICES_STATE/pid"
    services_running
}

services_stop() {
    services_running || return 0
    local pid tries=100
    read -r pid _ <"$SERVICES_STATE/pid"
    kill -TERM "$pid" || true
    while started "$pid" >/dev/null && ((tries-- > 0)); do
        sleep 0.1
    done
    started "$pid" >/dev/null && kill -KILL "$pid"
    rm -f "$SERVICES_STATE"/{pid,url}
}

# services_join BINARY DATA_DIR: counts this window in, starting the services if this is the first, and sets
# SERVICES_URL.
# Fails when they would not start; their log is then in $SERVICES_STATE/log.
services_join() {
    mkdir -m 700 "$SERVICES_STATE" 2>/dev/null || true
    [[ -d $SERVICES_STATE && -O $SERVICES_STATE && ! -L $SERVICES_STATE ]] ||
        fail "$SERVICES_STATE is not a folder of this user's own"
    exec {SERVICES_LOCK}>"$SERVICES_STATE/lock"
    flock "$SERVICES_LOCK"
    if flock -x -n "$SERVICES_STATE/windows" true; then
        services_stop
    fi
    if services_running || services_start "$@"; then
        exec {SERVICES_WINDOW}>>"$SERVICES_STATE/windows"
        flock -s "$SERVICES_WINDOW"
        SERVICES_URL=$(<"$SERVICES_STATE/url")
    fi
    exec {SERVICES_LOCK}>&-
    [[ -n $SERVICES_URL ]]
}

# Counts this window out, and stops the services if it was the last.
services_leave() {
    [[ -n $SERVICES_WINDOW ]] || return 0
    exec {SERVICES_LOCK}>"$SERVICES_STATE/lock"
    flock "$SERVICES_LOCK"
    exec {SERVICES_WINDOW}>&-
    SERVICES_WINDOW=
    if flock -x -n "$SERVICES_STATE/windows" true; then
        services_stop
    fi
    exec {SERVICES_LOCK}>&-
}
