#!/usr/bin/env bash
# maravel in a real X window under Xvfb: a stylus drag of (40, 40) moves the view by it, the
# screen changes, and the window manager's close ends the program with 0.
#   drag_in_window.sh MARAVEL MVTOOL CLOSE_WINDOW
set -euo pipefail
source "$(dirname "$0")/in_xvfb.sh"
source "$(dirname "$0")/program_home.sh"
source "$(dirname "$0")/close_by_window_manager.sh"
maravel=$1 mvtool=$2 close_window=$3
work=$(mktemp -d)
trap 'rm -rf "$work" "$program_home"' EXIT

views() {  # the view lines of the trace, without the program's other trace lines
    grep '^view ' "$work/trace" || true
}

has_lines() {  # has_lines N SECONDS: whether the trace shows N views within SECONDS
    for _ in $(seq $(($2 * 10))); do
        [ "$(views | wc -l)" -ge "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

wait_lines() {  # wait_lines N: until the trace shows N views (10 s at most)
    has_lines "$1" 10 && return 0
    echo "the trace shows fewer than $1 views:"; cat "$work/trace"; exit 1
}

MARAVEL_TRACE=1 "$maravel" "$sample_map" > "$work/trace" &
pid=$!
wait_lines 1
window=$(xdotool search --sync --onlyvisible --name '^Maravel$' | head -1)
# The window is mapped; the first paint has been shown.
sleep 0.5
xwd -root -silent > "$work/before.xwd"
read -r _ lat lon _ scale _ < <(views | head -1)
views | head -1 | grep -q 'perspective 0 night 0$'

drag() {
    xdotool mousemove --window "$window" 100 100 mousedown 1
    for step in 10 20 30 40; do
        xdotool mousemove --window "$window" $((100 + step)) $((100 + step))
        sleep 0.05
    done
    xdotool mouseup 1
}
# A program still busy with its first frames under a loaded machine may take the events as they
# come all at once; a drag that moved nothing left no trace line and is made again.
for _ in 1 2 3; do
    drag
    has_lines 2 5 && break
done
wait_lines 2
xwd -root -silent > "$work/after.xwd"
if cmp -s "$work/before.xwd" "$work/after.xwd"; then
    echo "the screen did not change"; exit 1
fi

# The new centre is what lay under (cx - 40, cy - 40) before, within a pixel: the view is the
# screen less the task bar above it and the command bar below it, 240 x 268.
read -r _ lat2 lon2 _ < <(views | sed -n 2p)
"$mvtool" view --size 240x268 --center "$lat,$lon" --scale "$scale" 80,94 81,95 > "$work/view"
awk -v lat="$lat2" -v lon="$lon2" '
    NR == 2 { la = $2; lo = $3 }
    NR == 3 { dla = $2 - la; dlo = $3 - lo
              if (dla < 0) dla = -dla; if (dlo < 0) dlo = -dlo
              e1 = lat - la; e2 = lon - lo; if (e1 < 0) e1 = -e1; if (e2 < 0) e2 = -e2
              if (e1 > dla + 1e-6 || e2 > dlo + 1e-6) { print "centre", lat, lon, "expected", la, lo; exit 1 } }
' "$work/view"

close_by_window_manager "$close_window" "$window" "$pid"
