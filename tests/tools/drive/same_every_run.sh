#!/bin/sh
# Runs one drive five times and compares the outputs byte for byte.
# usage: same_every_run.sh NAME MVTOOL DRIVE-ARGUMENTS...
set -e
name=$1
mvtool=$2
shift 2
"$mvtool" drive "$@" >"$name.1"
for run in 2 3 4 5; do
    "$mvtool" drive "$@" >"$name.$run"
    if ! cmp -s "$name.1" "$name.$run"; then
        echo "run $run differs from run 1:"
        diff "$name.1" "$name.$run" | head -20
        exit 1
    fi
done
