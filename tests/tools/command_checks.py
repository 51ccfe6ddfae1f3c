"""The frame of the command-line check scripts: each script holds a table of named cases, one
CTest test a case, and runs them through main(), by name or all of them:

    SCRIPT --build BUILD [CASE ...]    runs the cases named (all of them when none is)
    SCRIPT --list                      prints the case names, separated by ";", for CMake

Each case is a function of a Checks, which runs the build's programs in a folder of the case's
own. A failed check prints the command, what was expected and what came out; the folder is kept
for a look."""

import argparse
import difflib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import traceback

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NMEA_LOGS = os.path.join(SOURCE, "data", "nmea")
TOOL_TESTS = os.path.join(SOURCE, "tests", "tools")
# A check's command is ended as hung after this long; CTest's own time-out covers the whole case.
COMMAND_SECONDS = 600


def nmea_logs():
    """The recorded logs, by their names up to the first dot, in name order."""
    names = sorted(name for name in os.listdir(NMEA_LOGS) if name.endswith(".log"))
    return {name.split(".")[0]: os.path.join(NMEA_LOGS, name) for name in names}


def identifier(text):
    """`text` with every character that cannot be in a C identifier made "_", as CMake's
    string(MAKE_C_IDENTIFIER) does: the test names the checks had."""
    name = "".join(c if c.isascii() and (c.isalnum() or c == "_") else "_" for c in text)
    return "_" + name if name[:1].isdigit() else name


class Failure(Exception):
    pass


def number(text):
    """The number at the start of `text`, 0 when there is none: how awk reads a field."""
    match = re.match(r"\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?", text)
    return float(match.group(0)) if match else 0.0


def records(text):
    """The lines of `text` as awk and grep take them: split at line ends, \r kept."""
    return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n") if text else []


def field(fields, at):
    """Field `at` (from 1) of a split line, "" past its end: awk's $at."""
    return fields[at - 1] if 0 < at <= len(fields) else ""


class Run:
    """One command run to its end: its exit status and its output (text, or bytes when asked
    for)."""

    def __init__(self, command, status, out, err):
        self.command, self.status, self.out, self.err = command, status, out, err

    def lines(self):
        return records(self.out)

    def err_line_count(self):
        """The lines on standard error, counted by their ends as wc -l does."""
        return self.err.count("\n")

    def __str__(self):
        def shown(text):
            if isinstance(text, bytes):
                text = text.decode(errors="replace")
            lines = text.splitlines()
            cut = lines[:40] + (["... %d lines more" % (len(lines) - 40)] if lines[40:] else [])
            return "".join("\n    " + line for line in cut) if cut else " (nothing)"
        return "exit status %d\n  standard output:%s\n  standard error:%s" % (
            self.status, shown(self.out), shown(self.err))


class Checks:
    """The programs of a build, run in the case's folder."""

    def __init__(self, build, work):
        self.build = os.path.abspath(build)
        self.bin = os.path.join(self.build, "bin")
        self.work = work
        self.sample_map = self.path("liechtenstein.qmf")
        self.classic_map = self.path("li-classic.qmf")
        self.commands = []

    def path(self, name):
        """A program or file of the build's program folder."""
        return os.path.join(self.bin, name)

    def file(self, name):
        """A file of the case's folder."""
        return os.path.join(self.work, name)

    def run(self, program, *arguments, out=None, stdin=None, env=None, merged=False, binary=False):
        """Runs a program of the build, of the system (by its name) or by its path with
        `arguments` in the case's folder. `out` names a file of the folder that takes its
        standard output; `merged` puts standard error into standard output, in the order written,
        as CTest reads a test's output; `stdin` is a file of the folder to read."""
        if os.sep not in program:
            program = self.path(program) if os.path.exists(self.path(program)) \
                else shutil.which(program) or program
        command = [program] + [str(a) for a in arguments]
        self.commands.append(command)
        environment = dict(os.environ, **(env or {}))
        target = open(self.file(out), "wb") if out else subprocess.PIPE
        source = open(self.file(stdin), "rb") if stdin else subprocess.DEVNULL
        try:
            done = subprocess.run(command, stdin=source, stdout=target,
                                  stderr=subprocess.STDOUT if merged else subprocess.PIPE,
                                  cwd=self.work, env=environment, timeout=COMMAND_SECONDS)
        finally:
            for opened in (target, source):
                if hasattr(opened, "close"):
                    opened.close()
        stdout, stderr = done.stdout or b"", done.stderr or b""
        if binary:
            return Run(command, done.returncode, stdout, stderr.decode(errors="replace"))
        return Run(command, done.returncode, stdout.decode(errors="replace"),
                   stderr.decode(errors="replace"))

    def read(self, name):
        """A file of the case's folder, which the case's commands were to write."""
        self.check(os.path.isfile(self.file(name)), "a file " + name, "none")
        with open(self.file(name), encoding="utf-8", errors="replace", newline="") as source:
            return source.read()

    def write(self, name, text):
        with open(self.file(name), "w", newline="") as out:
            out.write(text)

    def check(self, condition, expected, got):
        """Fails the case unless `condition`: the command (got's, when got is a Run, else the
        last one run), what was expected and what came out go into the message."""
        if not condition:
            command = got.command if isinstance(got, Run) else \
                self.commands[-1] if self.commands else ["(none)"]
            raise Failure("command: %s\nexpected: %s\ngot: %s" % (
                " ".join(shlex.quote(word) for word in command), expected, got))

    def check_refused(self, run, status=1):
        """A refusal: `status`, nothing on standard output and one line on standard error."""
        self.check(run.status == status and not run.out and run.err_line_count() == 1,
                   "exit status %d, nothing on standard output, one line on standard error"
                   % status, run)

    def check_shipped_beside(self, program, *arguments, out=None):
        """A program whose $MARAVEL_HOME keeps only the user's files takes what ships with it from
        beside it: with an empty home it answers as with none, its file `out` too."""
        answers = []
        for home in ("", self.file("home")):
            os.makedirs(self.file("home"), exist_ok=True)
            run = self.run(program, *arguments, env={"MARAVEL_HOME": home}, binary=True)
            written = b""
            if out:
                with open(self.file(out), "rb") as source:
                    written = source.read()
                os.remove(self.file(out))
            answers.append(((run.status, run.out, written), run))
        self.check(answers[0][0] == answers[1][0],
                   "with an empty MARAVEL_HOME what came without one: %s" % answers[0][1],
                   answers[1][1])

    def check_same(self, got, expected_file, run):
        """Output the same, byte for byte, as a file of pinned output."""
        with open(expected_file, "rb") as source:
            expected = source.read()
        if got != expected:
            difference = difflib.unified_diff(
                expected.decode(errors="replace").splitlines(),
                got.decode(errors="replace").splitlines(), expected_file, "output", lineterm="")
            self.check(False, "the output of %s" % expected_file,
                       "\n".join(list(difference)[:40]) + "\n(from %s)" % run)


def main(cases):
    """Runs the cases asked for, each in a new folder; exits 1 when one fails."""
    parser = argparse.ArgumentParser(description=sys.modules["__main__"].__doc__)
    parser.add_argument("--build", help="the build folder, whose bin/ holds the programs")
    parser.add_argument("--list", action="store_true", help="print the case names for CMake")
    parser.add_argument("case", nargs="*", help="the cases to run; all of them by default")
    options = parser.parse_args()
    if options.list:
        print(";".join(cases), end="")
        return
    if not options.build:
        parser.error("--build is needed to run cases")
    unknown = [name for name in options.case if name not in cases]
    if unknown:
        parser.error("no case " + ", ".join(unknown))
    failed = []
    for name in options.case or list(cases):
        work = tempfile.mkdtemp(prefix="maravel-checks-")
        checks = Checks(options.build, work)
        try:
            cases[name](checks)
        except Failure as failure:
            failed.append(name)
            print("FAIL %s\n%s\nfolder kept: %s" % (name, failure, work))
            continue
        except (OSError, subprocess.SubprocessError):
            failed.append(name)
            print("FAIL %s\n%s\nfolder kept: %s" % (name, traceback.format_exc(), work))
            continue
        shutil.rmtree(work, ignore_errors=True)
        if not options.case or len(options.case) > 1:
            print("ok %s" % name)
    sys.exit(1 if failed else 0)
