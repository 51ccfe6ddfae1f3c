#!/usr/bin/env bash
# One instance of maravel to a program folder: a second start is answered by the first, which
# raises its window, and ends with 255, saying so in one line and writing nothing; a start on
# another folder runs beside it; a killed instance leaves nothing that holds up the next.
#   one_instance.sh MARAVEL
set -euo pipefail
build_home=$MARAVEL_HOME
source "$(dirname "$0")/../xvfb/program_home.sh"
maravel=$1
work=$(mktemp -d)
other_home=$(mktemp -d)
first=
trap '[ -z "$first" ] || kill -9 "$first" 2> /dev/null || true; rm -rf "$work" "$program_home" "$other_home"' EXIT
export MARAVEL_VIDEO=headless LANG=C MARAVEL_TRACE=1
# Ten minutes of the wall's time, handling what comes meanwhile.
echo "wait 600000" > "$work/script"

fail() {
    echo "$1"
    shift
    for file in "$@"; do echo "--- $file:"; cat "$file"; done
    exit 1
}

wait_for() {  # wait_for FILE PATTERN: until a line of FILE matches (30 s at most)
    for _ in $(seq 300); do
        grep -q "$2" "$1" && return 0
        sleep 0.1
    done
    fail "no line \"$2\"" "$1"
}

first_answers_second() {  # a first instance that stays, and a second start that it answers
    MARAVEL_SPEEDUP=1 MARAVEL_SCRIPT="$work/script" "$maravel" "$sample_map" > "$work/first" 2>&1 &
    first=$!
    # The start writes the map named for the next one after its first paint.
    wait_for "$work/first" '^settings flush '
    find "$program_home" -mindepth 1 -printf '%p %s %T@\n' | sort > "$work/before"
    status=0
    MARAVEL_SCREENSHOT="$work/second.png" "$maravel" "$sample_map" > "$work/second" 2>&1 ||
        status=$?
    [ "$status" = 255 ] || fail "the second start ended with $status" "$work/second"
    [ "$(cat "$work/second")" = "maravel: already running on this program folder: its window comes forward" ] ||
        fail "the second start did not say that the first runs" "$work/second"
    [ ! -e "$work/second.png" ] || fail "the second start wrote its screen"
    find "$program_home" -mindepth 1 -printf '%p %s %T@\n' | sort > "$work/after"
    cmp -s "$work/before" "$work/after" || fail "the folder changed" "$work/before" "$work/after"
    wait_for "$work/first" '^raise$'
}

first_answers_second

# Another program folder is another instance.
for name in system.mvf LangPack Voice liechtenstein.qmf; do
    ln -s "$build_home/$name" "$other_home/$name"
done
status=0
MARAVEL_HOME=$other_home "$maravel" > "$work/other" 2>&1 || status=$?
[ "$status" = 0 ] || fail "a start on another folder ended with $status" "$work/other"

# Killed, the first leaves the name free: the next start is the first again.
kill -9 "$first"
wait "$first" || true
first_answers_second
