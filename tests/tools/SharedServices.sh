#!/usr/bin/env bash
# The local services that ./play shares between game windows: one set for all the windows open at once, kept up
# until the last of them closes, however the others end. Each window here is a shell that joins as ./play does and
# stays until it is told to close; the services are a stand-in that prints its address and waits.
set -euo pipefail
export PROGRAM=SharedServices
# shellcheck source=tools/common.sh
source "$(dirname "$0")/../../tools/common.sh"

scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# shellcheck source=tools/services.sh
source tools/services.sh
state=$SERVICES_STATE
declare -A window

cat >"$scratch/services" <<'STUB'
#!/usr/bin/env bash
echo "listening on http://127.0.0.1:$((40000 + $$ % 1000))"
exec sleep 60
STUB
chmod +x "$scratch/services"

cleanup() {
    local pid
    for pid in "${window[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    [[ -f $state/pid ]] && kill "$(services_pid)" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Window $1 joins, records the address it was given, and leaves when a line comes down its pipe. It waits in a
# read of its own rather than in a sleep, which would hold its lock for a moment after the window was killed.
open_window() {
    mkfifo "$scratch/close-$1"
    bash -c 'source tools/common.sh && source tools/services.sh
        exec {door}<>"$0/close-$1"
        services_join "$0/services" "$0/data" && echo "$SERVICES_URL" >"$0/url-$1"
        read -r -u "$door"
        services_leave' "$scratch" "$1" &
    window[$1]=$!
}
await_window() {
    local tries=200
    until [[ -s $scratch/url-$1 ]]; do
        ((tries-- > 0)) || fail "window $1 was given no address"
        sleep 0.05
    done
}
close_window() {
    echo >"$scratch/close-$1"
    wait "${window[$1]}"
}

services_pid() { read -r pid _ <"$state/pid" && echo "$pid"; }
url() { cat "$scratch/url-$1"; }
# Stopped services may linger as zombies until the system collects them: only a live process counts.
runs() { started "$1" >/dev/null; }

open_window A
open_window B
await_window A
await_window B
first=$(services_pid)
[[ $(url A) == "$(url B)" ]] || fail "two windows opened together were given different addresses"
runs "$first" || fail "the services do not run"

close_window A
runs "$first" || fail "the services stopped while a window was still open"
open_window C
await_window C
[[ $(url C) == "$(url B)" && $(services_pid) == "$first" ]] || fail "a window opened later started services of its own"

kill -KILL "${window[B]}"
wait "${window[B]}" 2>/dev/null || true
close_window C
! runs "$first" || fail "the services outlived the last window, with another window killed before it"
[[ ! -e $state/pid && ! -e $state/url ]] || fail "the services' pid and address outlived them"

open_window D
await_window D
left=$(services_pid)
[[ $left != "$first" ]] || fail "the next window was given services that had stopped"
runs "$left" || fail "the next window did not start the services afresh"
kill -KILL "${window[D]}"
wait "${window[D]}" 2>/dev/null || true
open_window E
await_window E
! runs "$left" || fail "services left behind by a killed window were kept, with no window open"
runs "$(services_pid)" || fail "a window opened after a killed one did not start services of its own"
close_window E
[[ ! -e $state/pid ]] || fail "the services outlived the only window"
say "one set of services served every window at once, and stopped with the last"
