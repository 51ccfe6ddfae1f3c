#!/bin/sh
# in_own_home.sh BUILD_FOLDER PROGRAM [ARGS...]: runs the program with a program folder of its
# own that links the build's older sample map and symbol fonts, so that what the run writes
# beside the program (its settings) stays out of the build's folder.
build="$1"
shift
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
for file in "$build"/li-classic.qmf "$build"/*.ttf; do
    ln -s "$file" "$home/" || exit 1
done
MARAVEL_HOME="$home" "$@"
