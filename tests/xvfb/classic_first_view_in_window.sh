#!/usr/bin/env bash
# maravel-classic opens its window on the desktop and paints its first view there, in a program
# folder of its own that links the build's older sample map and symbol fonts.
#   classic_first_view_in_window.sh BUILD_FOLDER MARAVEL_CLASSIC
set -euo pipefail
source "$(dirname "$0")/in_xvfb.sh"
build=$1
program=$2
home=$(mktemp -d)
for file in "$build"/li-classic.qmf "$build"/*.ttf; do
    ln -s "$file" "$home/"
done
trace=$home/trace.txt
MARAVEL_HOME=$home MARAVEL_TRACE=1 "$program" > "$trace" 2>&1 &
pid=$!
trap 'kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null; rm -rf "$home"' EXIT
for _ in $(seq 100); do
    grep -q '^view ' "$trace" && exit 0
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
echo "no view painted in a window:"
cat "$trace"
exit 1
