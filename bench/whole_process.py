#!/usr/bin/env python3
"""How long the tools take as whole processes, from their start to their exit, on the sample map.

usage: bench/whole_process.py [--runs N] [BIN_FOLDER]

Runs each command N times (21 by default) from BIN_FOLDER (build/bin by default) and prints its
best and median wall time in milliseconds, its median processor time (user and system, which a
busy machine disturbs less than the wall's), and how many shared libraries its program loads.
Run it by hand on a quiet machine; the tests hold only the library count.
"""
import os
import pathlib
import resource
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "linking"))
from loaded_libraries import loaded_libraries  # noqa: E402

SAMPLE_MAP = "liechtenstein.qmf"
CLASSIC_MAP = "li-classic.qmf"
# Name, then the program and its arguments.
COMMANDS = [
    ("mvtool route", ["mvtool", "route", SAMPLE_MAP, "--from", "47.2380,9.5250",
                      "--to", "47.0660,9.5030"]),
    ("mvtool doc-info", ["mvtool", "doc-info", SAMPLE_MAP]),
    ("mvtool geo", ["mvtool", "geo", "47.14", "9.52"]),
    ("mvtool-classic route", ["mvtool-classic", "route", CLASSIC_MAP, "--from", "47.2380,9.5250",
                              "--to", "47.0660,9.5030"]),
    ("mapmaker (usage)", ["mapmaker"]),
    ("mvfgen (usage)", ["mvfgen"]),
]


def processor_ms():
    """The user and system time of the finished children so far, in milliseconds."""
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (used.ru_utime + used.ru_stime) * 1000.0


def run_times(bin_folder, command, runs):
    """The wall and the processor times of `runs` runs of `command`, in milliseconds."""
    program = [str(bin_folder / command[0])] + command[1:]
    environment = dict(os.environ, MARAVEL_HOME=str(bin_folder))
    walls, processors = [], []
    for _ in range(runs):
        start, used = time.perf_counter(), processor_ms()
        subprocess.run(program, cwd=bin_folder, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=environment)
        walls.append((time.perf_counter() - start) * 1000.0)
        processors.append(processor_ms() - used)
    return walls, processors


def main(arguments):
    runs = 21
    if arguments[:1] == ["--runs"] and len(arguments) > 1 and arguments[1].isdigit():
        runs = max(1, int(arguments[1]))
        arguments = arguments[2:]
    if len(arguments) > 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    bin_folder = pathlib.Path(arguments[0] if arguments else "build/bin").resolve()
    print(f"{'command':<24} {'best ms':>8} {'median ms':>10} {'cpu ms':>8} {'libraries':>10}")
    for name, command in COMMANDS:
        if not (bin_folder / command[0]).is_file():
            print(f"{name:<24} (no {command[0]} in {bin_folder})")
            continue
        walls, processors = run_times(bin_folder, command, runs)
        libraries = len(loaded_libraries(bin_folder / command[0]))
        print(f"{name:<24} {min(walls):8.2f} {statistics.median(walls):10.2f} "
              f"{statistics.median(processors):8.2f} {libraries:10d}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
