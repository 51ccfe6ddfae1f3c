#!/usr/bin/env bash
# maravel in a real X window under Xvfb, worked by real keys: Return shows the cursor's
# cross-hair on the screen, Left moves it without scrolling the map, and Return again opens the
# context menu where it stands.
#   cursor_in_window.sh MARAVEL CLOSE_WINDOW
set -euo pipefail
source "$(dirname "$0")/in_xvfb.sh"
source "$(dirname "$0")/program_home.sh"
source "$(dirname "$0")/close_by_window_manager.sh"
source "$(dirname "$0")/wait_for_trace.sh"
maravel=$1 close_window=$2
work=$(mktemp -d)
trap 'rm -rf "$work" "$program_home"' EXIT

MARAVEL_TRACE=1 "$maravel" "$sample_map" > "$work/trace" &
pid=$!
wait_for '^view '
window=$(xdotool search --sync --onlyvisible --name '^Maravel$' | head -1)
# The window is mapped; the first paint has been shown.
sleep 0.5
xwd -root -silent > "$work/plain.xwd"
xdotool key --window "$window" Return
wait_for '^cursor 1$'
sleep 0.5
xwd -root -silent > "$work/cross.xwd"
if cmp -s "$work/plain.xwd" "$work/cross.xwd"; then
    echo "no cross-hair on the screen"; exit 1
fi
xdotool key --window "$window" Left
sleep 0.5
xwd -root -silent > "$work/moved.xwd"
if cmp -s "$work/cross.xwd" "$work/moved.xwd"; then
    echo "the cross-hair did not move"; exit 1
fi
xdotool key --window "$window" Return
wait_for '^popup track '
# Left moved the cross-hair, not the map; only the menu ended the cursor.
steps=$(grep -oE '^(key [0-9]+|cursor [01]|tapped)' "$work/trace" | paste -sd ' ')
if [ "$steps" != "key 20 cursor 1 cursor 0 tapped" ]; then
    echo "the keys did: $steps"; cat "$work/trace"; exit 1
fi
if [ "$(grep -c '^view ' "$work/trace")" -ne 1 ]; then
    echo "the map moved:"; cat "$work/trace"; exit 1
fi
xdotool key --window "$window" Escape
sleep 0.3
close_by_window_manager "$close_window" "$window" "$pid"
