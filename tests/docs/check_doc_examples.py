#!/usr/bin/env python3
"""The command examples of README.md and docs/*.md run as written and print what they show.

An example is an indented block after a marker line:

    <!-- example: run in FOLDER -->      FOLDER "." (the project's folder) or "build/bin"
    <!-- example: not run: REASON -->

Its lines that start with "$ " are commands (a line ending in "\\" goes on in the next), run with
bash in a scratch copy of the project's layout, one a document, so that an example may use
the files an example before it made: the project's files linked in, the build's
programs and sample maps in build/bin, which is also on the PATH and MARAVEL_HOME. The lines after a command are
what it prints on stdout, a line "..." standing for any number of lines and a line ending in
" ..." for a line that starts with what comes before; a command followed by no
lines may print anything, a command ending in "&" runs in the background until the document's
examples are done, and every command must end with status 0 unless the next line is
"(status N)". A block that holds a command without a marker fails the check, so that no example
escapes it.

    check_doc_examples.py PROJECT BUILD_BIN [DOCUMENT ...]
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

MARKER = re.compile(r"<!-- example: (run in (\S+)|not run: .+) -->")
STATUS = re.compile(r"\(status (\d+)\)")


def blocks(markdown):
    """(marker line or None, first line number, lines) of each indented block."""
    found = []
    lines = markdown.splitlines()
    i = 0
    while i < len(lines):
        if lines[i].startswith("    ") and (i == 0 or not lines[i - 1].strip()):
            start = i
            body = []
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                body.append(lines[i][4:])
                i += 1
            while body and not body[-1].strip():
                body.pop()
            marker = None
            j = start - 1
            while j >= 0 and not lines[j].strip():
                j -= 1
            if j >= 0 and MARKER.fullmatch(lines[j].strip()):
                marker = lines[j].strip()
            found.append((marker, start + 1, body))
        else:
            i += 1
    return found


def commands(body):
    """(command, expected lines or None, status) of each "$ " line of a block."""
    steps = []
    i = 0
    while i < len(body):
        line = body[i]
        i += 1
        if not line.startswith("$ "):
            continue
        command = line[2:]
        while command.endswith("\\") and i < len(body):
            command = command[:-1] + " " + body[i].strip()
            i += 1
        expected = []
        status = 0
        while i < len(body) and not body[i].startswith("$ "):
            match = STATUS.fullmatch(body[i].strip())
            if match:
                status = int(match.group(1))
            else:
                expected.append(body[i])
            i += 1
        steps.append((command, expected or None, status))
    return steps


def matches(expected, printed):
    """Whether `printed` lines are `expected`, each "..." any number of lines."""
    if not expected:
        return not printed
    if expected[0] == "...":
        return any(matches(expected[1:], printed[k:]) for k in range(len(printed) + 1))
    if not printed:
        return False
    line = expected[0]
    same = printed[0].startswith(line[:-3]) if line.endswith(" ...") else printed[0] == line
    return same and matches(expected[1:], printed[1:])


def scratch(project, build_bin, folder):
    """A folder laid out as the project with its build, its programs linked in."""
    top = pathlib.Path(folder)
    for entry in project.iterdir():
        if entry.name not in (".git", "build"):
            (top / entry.name).symlink_to(entry)
    bin_folder = top / "build" / "bin"
    bin_folder.mkdir(parents=True)
    for entry in build_bin.iterdir():
        (bin_folder / entry.name).symlink_to(entry)
    return top


def check(project, build_bin, document):
    faults = []
    background = []
    with tempfile.TemporaryDirectory() as scratch_folder:
        top = scratch(project, build_bin, scratch_folder)
        environment = dict(os.environ, LANG="C",
                           PATH=f"{top / 'build' / 'bin'}:{os.environ.get('PATH', '')}")
        for name in [name for name in environment if name.startswith("MARAVEL_")]:
            del environment[name]
        # What the programs keep goes into the scratch folder, not beside the build's programs.
        environment["MARAVEL_HOME"] = str(top / "build" / "bin")
        for marker, number, body in blocks(document.read_text()):
            steps = commands(body)
            where = f"{document.relative_to(project)}:{number}"
            if not steps:
                continue
            if marker is None:
                faults.append(f"{where}: a command example without an example marker")
                continue
            folder = MARKER.fullmatch(marker).group(2)
            if folder is not None:
                faults += run_example(where, steps, top / folder, environment, background)
        for process in background:
            process.terminate()
            process.wait()
    return faults


def run_example(where, steps, folder, environment, background):
    for command, expected, status in steps:
        if command.rstrip().endswith("&"):
            background.append(subprocess.Popen(
                ["bash", "-c", "exec " + command.rstrip()[:-1]], cwd=folder, env=environment,
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            continue
        run = subprocess.run(["bash", "-c", command], cwd=folder, env=environment,
                             capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=60)
        if run.returncode != status:
            return [f"{where}: $ {command}\n  status {run.returncode}, not {status}"
                    f"\n  stderr: {run.stderr.strip()}"]
        printed = run.stdout.splitlines()
        if expected is not None and not matches(expected, printed):
            return [f"{where}: $ {command}\n  expected:\n    " + "\n    ".join(expected) +
                    "\n  printed:\n    " + "\n    ".join(printed)]
    return []


def main(argv):
    project = pathlib.Path(argv[0]).resolve()
    build_bin = pathlib.Path(argv[1]).resolve()
    documents = [project / name for name in argv[2:]] or \
        [project / "README.md", *sorted((project / "docs").glob("*.md"))]
    faults = [fault for document in documents for fault in check(project, build_bin, document)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
