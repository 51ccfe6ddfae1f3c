#!/usr/bin/env bash
# maravel in a real X window under Xvfb, typed into by real keys: the settings sheet opened by
# clicks where the trace places the menu item and the Traffic Service tab, the Login and Passwd
# edits clicked and typed with xdotool (a capital by Shift), Return for OK. The login stored is
# the one a headless run stores for the same texts set by script.
#   type_in_window.sh MARAVEL CLOSE_WINDOW
set -euo pipefail
source "$(dirname "$0")/in_xvfb.sh"
source "$(dirname "$0")/program_home.sh"
source "$(dirname "$0")/close_by_window_manager.sh"
source "$(dirname "$0")/wait_for_trace.sh"
maravel=$1 close_window=$2
work=$(mktemp -d) headless_home=$(mktemp -d)
trap 'rm -rf "$work" "$program_home" "$headless_home"' EXIT

click_on() {  # click_on PATTERN: a click amid the rectangle ending the last line that matches
    wait_for "$1"
    read -r left top right bottom < <(grep "$1" "$work/trace" | tail -1 |
        sed -E 's/.* (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+)( "[^"]*")?$/\1 \2 \3 \4/')
    xdotool mousemove --window "$window" $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}

stored_login() {  # the UpdLogin line of the settings file in the program folder $1 (the trace
    # names the setting but hides its value)
    grep '^UpdLogin=' "$1/maravel.settings" | tr -d '\r' | tail -1
}

# What the program stores for the texts when a script sets them.
printf 'command 32800\npage 4\nset 1038 user5\nset 1039 Pw9\npress 1\nwait 100\n' > "$work/script"
MARAVEL_HOME=$headless_home MARAVEL_VIDEO=headless MARAVEL_TRACE=1 MARAVEL_SCRIPT=$work/script \
    "$maravel" "$sample_map" < /dev/null > "$work/headless" 2>&1
expected=$(stored_login "$headless_home")
[ -n "$expected" ] && [ "$expected" != "UpdLogin=string:" ] ||
    { echo "the script stored no login"; exit 1; }

MARAVEL_TRACE=1 "$maravel" "$sample_map" > "$work/trace" &
pid=$!
wait_for '^view '
window=$(xdotool search --sync --onlyvisible --name '^Maravel$' | head -1)
sleep 0.5
# The command bar's menu button, bottom left of the 240 x 320 screen.
xdotool mousemove --window "$window" 24 307 click 1
click_on '^popup item .* "Settings..."$'
click_on '^place 0 12324 '
click_on '^place 236 1038 '
wait_for '^sip up$'
xdotool type --window "$window" --delay 50 'user5'
click_on '^place 236 1039 '
xdotool type --window "$window" --delay 50 'Pw9'
xdotool key --window "$window" Return
wait_for '^sheet end ok$'
wait_for '^setting UpdLogin='
close_by_window_manager "$close_window" "$window" "$pid"
got=$(stored_login "$program_home")
if [ "$got" != "$expected" ]; then
    echo "typed: $got, set by script: $expected"; cat "$work/trace"; exit 1
fi
