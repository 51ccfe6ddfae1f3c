#!/usr/bin/env python3
"""Checks that a program's link lays the code its start runs side by side.

usage: start_order.py ORDER_FILE PROGRAM...

ORDER_FILE names the functions a start runs, a symbol a line. For each program, the functions of
its code from the first of those to the last, in address order, must be mostly those of the list
(code a start does not run between them costs resident memory). A few others may lie among them:
a function of a library compiled without a section per function comes with its neighbours.
Prints "PROGRAM ORDERED OF SPAN" a line and exits 1 when a program's span is not mostly listed.
"""
import pathlib
import subprocess
import sys

MOSTLY = 0.8
CODE_TYPES = {"T", "t", "W", "w"}


def code_symbols(program):
    """(address, name) of the program's functions, in address order."""
    listing = subprocess.run(["nm", "--defined-only", "--numeric-sort", str(program)],
                             capture_output=True, text=True, check=True).stdout
    symbols = []
    for line in listing.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in CODE_TYPES:
            symbols.append((int(parts[0], 16), parts[2]))
    return symbols


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    listed = set(pathlib.Path(arguments[0]).read_text().split())
    failed = False
    for program in arguments[1:]:
        names = [name for _, name in code_symbols(program)]
        places = [i for i, name in enumerate(names) if name in listed]
        if not places:
            print(f"{pathlib.Path(program).name}: none of the listed functions")
            failed = True
            continue
        span = places[-1] - places[0] + 1
        print(f"{pathlib.Path(program).name} {len(places)} of {span}")
        if len(places) < MOSTLY * span:
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
