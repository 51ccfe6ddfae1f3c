#!/usr/bin/env python3
"""Counts the shared libraries that the dynamic loader maps for a program as it starts.

usage: loaded_libraries.py [--most N] PROGRAM...

Prints "PROGRAM COUNT" a line. With --most, exits 1 when a program loads more than N, and then
names what it loads. The count is the loader's own answer (its --list mode, which reads every
dynamic section it reaches and runs nothing of the program): the loader itself and every library
that the program and its libraries need, the kernel's vDSO left out. The sanitizers' runtimes,
which only an instrumented build brings, are not counted either.
"""
import pathlib
import re
import subprocess
import sys

INTERPRETER = re.compile(r"\[Requesting program interpreter: ([^\]]+)\]")
# "libz.so.1 => /lib/x86_64-linux-gnu/libz.so.1 (0x...)" or "/lib64/ld-linux-x86-64.so.2 (0x...)".
LOADED = re.compile(r"^\s*(?:\S+ => )?(/\S+) \(0x[0-9a-f]+\)$")
SANITIZER_RUNTIME = re.compile(r"/lib(?:asan|ubsan|tsan|lsan|hwasan)\.so")


def interpreter_of(program):
    """The dynamic loader that `program` names, or None for a program without one."""
    headers = subprocess.run(["readelf", "--program-headers", "--wide", str(program)],
                             capture_output=True, text=True, check=True).stdout
    found = INTERPRETER.search(headers)
    return found.group(1) if found else None


def loaded_libraries(program):
    """The paths of the shared libraries that the loader maps for `program`, in its order."""
    interpreter = interpreter_of(program)
    if interpreter is None:
        return []
    listing = subprocess.run([interpreter, "--list", str(program)], capture_output=True,
                             text=True, check=True).stdout
    paths = [m.group(1) for m in map(LOADED.match, listing.splitlines()) if m]
    return [path for path in paths if not SANITIZER_RUNTIME.search(path)]


def main(arguments):
    most = None
    if arguments[:1] == ["--most"] and len(arguments) > 1 and arguments[1].isdigit():
        most = int(arguments[1])
        arguments = arguments[2:]
    if not arguments or any(a.startswith("-") for a in arguments):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    over = False
    for program in arguments:
        libraries = loaded_libraries(pathlib.Path(program))
        print(f"{pathlib.Path(program).name} {len(libraries)}")
        if most is not None and len(libraries) > most:
            over = True
            print(f"  more than {most}:", *libraries, sep="\n    ")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
