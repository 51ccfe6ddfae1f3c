#!/usr/bin/env bash
# maravel's window opens under Xvfb without a session bus and launches none: starting one runs
# dbus-launch, a fork and a search of the path, on every start, for a bus nothing of it uses.
# A session bus that the user's session names is left to SDL as it was.
#   window_launches_no_session_bus.sh MARAVEL
set -euo pipefail
source "$(dirname "$0")/in_xvfb.sh"
source "$(dirname "$0")/program_home.sh"
maravel=$1
# A dbus-launch found first on the path, which tells of each run it makes.
launcher=$(mktemp -d)
launched=$launcher/launched
printf '#!/bin/sh\necho "$DBUS_SESSION_BUS_ADDRESS" >> %s\nexit 1\n' "$launched" \
    > "$launcher/dbus-launch"
chmod +x "$launcher/dbus-launch"
trace=$(mktemp)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null; rm -rf "$trace" "$launcher" "$program_home"' EXIT

# Starts the program, waits for its first paint, and ends it.
start() {
    : > "$trace"
    PATH="$launcher:$PATH" MARAVEL_TRACE=1 "$maravel" "$sample_map" > "$trace" &
    pid=$!
    for _ in $(seq 100); do
        grep -q '^view ' "$trace" && break
        sleep 0.1
    done
    kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null || true
    pid=
    if ! grep -q '^view ' "$trace"; then
        echo "no paint within 10 s"; exit 1
    fi
}

(unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR; start)
if [ -e "$launched" ]; then
    echo "the window launched a session bus:"; cat "$launched"; exit 1
fi
# An empty runtime folder holds no bus either.
(unset DBUS_SESSION_BUS_ADDRESS; XDG_RUNTIME_DIR=$launcher start)
if [ -e "$launched" ]; then
    echo "the window launched a session bus beside an empty runtime folder:"; cat "$launched"
    exit 1
fi
# The address the user named reaches libdbus: one that names autolaunch runs dbus-launch.
(DBUS_SESSION_BUS_ADDRESS=autolaunch: start)
if [ ! -e "$launched" ]; then
    echo "the session bus the user named was not asked for"; exit 1
fi
