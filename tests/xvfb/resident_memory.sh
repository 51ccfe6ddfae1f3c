#!/usr/bin/env bash
# maravel's resident memory in a window under Xvfb at 480x640, once it has painted the sample map
# at the country view and at the street view, stays under 30 MiB at each, as scripts/measure-memory
# measures it (in an Xvfb of its own); skipped (77) where xvfb-run is missing.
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
# Measured once the map is on the screen, at the country view and again at the street view: each
# figure follows the traced view it was taken at.
figures=$(awk -v limit="$limit_kb" '
    /^view / { painted = 1 }
    /^VmRSS:/ {
        if (!painted) { print "measured before the map was painted"; exit 1 }
        if ($2 >= limit) { print "resident memory " $2 " kB, over the limit of " limit " kB"; exit 1 }
        painted = 0; ++figures
    }
    END { if (figures != 2) { print figures + 0 " figures, not the two views"; exit 1 } }
' <<< "$report") || { echo "$figures"; exit 1; }
