#!/usr/bin/env bash
# maravel's resident memory in a window under Xvfb at 480x640, once it has painted the sample map,
# stays under 30 MiB, as scripts/measure-memory measures it (in an Xvfb of its own); skipped (77)
# where xvfb-run is missing.
#   resident_memory.sh MARAVEL
set -euo pipefail
if ! command -v xvfb-run > /dev/null; then
    echo "xvfb-run is missing: skipped"
    exit 77
fi
source "$(dirname "$0")/program_home.sh"
trap 'rm -rf "$program_home"' EXIT
limit_kb=$((30 * 1024))
report=$(env -u IN_XVFB "$(dirname "$0")/../../scripts/measure-memory" "$1" 480x640)
echo "$report"
# Measured once the map is on the screen: the report begins with the traced view of the map.
if ! head -1 <<< "$report" | grep -q '^view '; then
    echo "measured before the map was painted"; exit 1
fi
resident_kb=$(awk '/^VmRSS:/ { print $2 }' <<< "$report")
if [ -z "$resident_kb" ]; then
    echo "no resident memory measured"; exit 1
fi
if [ "$resident_kb" -ge "$limit_kb" ]; then
    echo "resident memory $resident_kb kB, over the limit of $limit_kb kB"; exit 1
fi
