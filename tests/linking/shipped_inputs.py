#!/usr/bin/env python3
"""Building a program alone builds every file it ships with: Ninja's inputs of each program named
take in each source file named after it (PROGRAM=FILE,FILE...).

    shipped_inputs.py NINJA BUILD_DIR SOURCE_DIR PROGRAM=FILE[,FILE...] ...
"""
import os
import subprocess
import sys


def main(argv):
    if len(argv) < 5:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    ninja, build, source = argv[1:4]
    if not os.path.exists(os.path.join(build, "build.ninja")):
        print("not a Ninja build: nothing to check")
        return 0
    failures = 0
    for pair in argv[4:]:
        program, files = pair.split("=", 1)
        inputs = subprocess.run([ninja, "-C", build, "-t", "inputs", program], check=True,
                                capture_output=True, text=True).stdout.split()
        inputs = {os.path.abspath(os.path.join(build, item)) for item in inputs}
        for file in files.split(","):
            if os.path.abspath(os.path.join(source, file)) not in inputs:
                print(f"building {program} alone does not build {file}")
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
