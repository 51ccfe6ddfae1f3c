#!/usr/bin/env python3
"""Every program and tool answers --help and --version on standard output with status 0
(PROGRAM.about.help, PROGRAM.about.version), the version line the programs' own; and mvtool's
commands answer `help COMMAND` and `COMMAND --help` with their own lines of the usage
(TOOL.about.COMMAND). The programs refuse an option they do not know, and a value of the environment; the older
edition's start tells why its document does not open.

    help_and_version_test.py --build BUILD [CASE ...]
    help_and_version_test.py --list"""

import re

from command_checks import main

PROGRAMS = ["maravel", "maravel-classic", "mvtool", "mvtool-classic", "mapmaker", "mvfgen",
            "ttfgen", "match_agreement", "nmeareplay"]
# Commands whose usage runs over more than one line, the last of the usage among them.
COMMANDS = {
    "mvtool": ["geo", "render", "route", "monitor", "update"],
    "mvtool-classic": ["perspective", "find", "route", "traffic"],
}


def help_case(program):
    def case(checks):
        run = checks.run(program, "--help")
        checks.check(run.status == 0 and run.out.startswith("usage: ") and run.err == "",
                     "status 0 and the usage on standard output alone", run)
    return case


def version_case(program):
    def case(checks):
        run = checks.run(program, "--version")
        programs = checks.run("maravel", "--version")
        checks.check(run.status == 0 and re.fullmatch(r"\d+\.\d+\.\d+\.\d+\n", run.out)
                     and run.out == programs.out and run.err == "",
                     "status 0 and the programs' version line " + programs.out.strip(), run)
    return case


def command_case(program, command):
    def case(checks):
        asked = checks.run(program, "help", command)
        given = checks.run(program, command, "--help")
        whole = checks.run(program, "help")
        lines = asked.lines()
        checks.check(asked.status == 0 and given.status == 0 and asked.out == given.out
                     and lines and lines[0].startswith(f"usage: {program} {command} ")
                     and all(line.strip() in whole.out for line in lines[1:])
                     and len(lines) < len(whole.lines()),
                     f"the lines of `{program} help` that show {command}, both ways", asked)
    return case


def unknown_option_case(program):
    """An option the program does not know is refused, not taken for a document."""
    def case(checks):
        run = checks.run(program, "--bogus",
                         env={"MARAVEL_VIDEO": "headless", "MARAVEL_HOME": checks.work})
        told = f"{program}: unknown option '--bogus' ({program} --help)\n"
        checks.check(run.status == 2 and run.err == told and run.out == "",
                     "status 2 and " + told.strip(), run)
    return case


def unknown_setting_case(program, variable, value):
    """A value of the environment the program does not know is refused, not passed over."""
    def case(checks):
        run = checks.run(program, env={"MARAVEL_VIDEO": "headless", "MARAVEL_HOME": checks.work,
                                       variable: value})
        checks.check(run.status == 2 and run.err_line_count() == 1 and variable in run.err,
                     f"status 2 and one line on standard error that names {variable}", run)
    return case


def classic_document_case(kind, told):
    """The older edition's start tells why the document it was given does not open."""
    def case(checks):
        path = checks.file("map.qmf")
        if kind == "text":
            checks.write("map.qmf", "no map here\n")
        run = checks.run("maravel-classic", path,
                         env={"MARAVEL_VIDEO": "headless", "MARAVEL_HOME": checks.work})
        line = f"maravel-classic: cannot open {path}: {told}\n"
        checks.check(run.status == 1 and run.err == line, "status 1 and " + line.strip(), run)
    return case


def unknown_command_case(program):
    def case(checks):
        run = checks.run(program, "help", "frobnicate")
        checks.check(run.status == 2 and run.err_line_count() == 1 and run.out == "",
                     "status 2 and one line on standard error", run)
    return case


CASES = {}
for name in PROGRAMS:
    CASES[f"{name}.about.help"] = help_case(name)
    CASES[f"{name}.about.version"] = version_case(name)
for name in ["maravel", "maravel-classic"]:
    CASES[f"{name}.about.unknown_option"] = unknown_option_case(name)
    for variable, value in (("MARAVEL_TRACE", "yes"), ("MARAVEL_CODEPAGE", "437")):
        CASES[f"{name}.about.{variable}_{value}"] = unknown_setting_case(name, variable, value)
for kind, told in (("missing", "no file"), ("text", "not a map")):
    CASES[f"maravel-classic.start.{kind}_document"] = classic_document_case(kind, told)
for name, commands in COMMANDS.items():
    for command in commands:
        CASES[f"{name}.about.{command}"] = command_case(name, command)
    CASES[f"{name}.about.unknown_command"] = unknown_command_case(name)

if __name__ == "__main__":
    main(CASES)
