#!/usr/bin/env python3
"""The examples of docs/scripting.md's script lines are read by the programs.

Each program plays a script of "quit" followed by every example it reads (the lines marked
*current* by maravel alone): a script is read whole before it plays, so a line the program
cannot read ends the run with status 2 and names the line.

    check_script_examples.py PROJECT MARAVEL MARAVEL_CLASSIC MAP
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

CELL = re.compile(r"(?<!\\)\|")


def examples(markdown):
    """(example, current only) of each row of the table of script lines."""
    rows = []
    inside = False
    for line in markdown.splitlines():
        if line.startswith("## "):
            inside = line[3:].strip() == "Script lines"
            continue
        if not inside or not line.startswith("| `"):
            continue
        cells = [cell.strip() for cell in CELL.split(line)[1:-1]]
        example = cells[-1].strip("`").replace("\\|", "|")
        rows.append((example, "*current*" in cells[2]))
    return rows


def play(program, lines, document):
    with tempfile.TemporaryDirectory() as home:
        script = pathlib.Path(home) / "examples.script"
        script.write_text("quit\n" + "".join(line + "\n" for line in lines))
        environment = dict(os.environ, MARAVEL_HOME=home, MARAVEL_VIDEO="headless",
                           MARAVEL_SCRIPT=str(script))
        environment.pop("MARAVEL_TRACE", None)
        run = subprocess.run([program, document], env=environment, capture_output=True,
                             text=True, stdin=subprocess.DEVNULL)
        return run.returncode, run.stderr


def main(argv):
    project, current, classic, document = argv
    rows = examples((pathlib.Path(project) / "docs" / "scripting.md").read_text())
    faults = 0
    for program, lines in ((current, [example for example, _ in rows]),
                           (classic, [example for example, only in rows if not only])):
        status, errors = play(program, lines, document)
        if status != 0:
            print(f"{pathlib.Path(program).name} (status {status}): {errors.strip()}")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
