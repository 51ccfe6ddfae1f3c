#!/usr/bin/env python3
"""Every program and tool answers --help and --version on standard output with status 0
(PROGRAM.about.help, PROGRAM.about.version), the version line the programs' own; and mvtool's
commands answer `help COMMAND` and `COMMAND --help` with their synopsis and every option they
take, each with its meaning, every option told taken and docs/mvtool.md's synopsis naming the
same options (TOOL.about.COMMAND). The other tools' and the programs' help tells their options
the same way, each taken and its value's words read as told (PROGRAM.about.options), and the
programs' help every MARAVEL_ variable they read, each with its meaning; netserver's help
its options, each with its meaning (netserver.about.help). The programs and tools
refuse an option they do not know, and the programs a value of the environment; the older
edition's start tells why its document does not open.

    help_and_version_test.py --build BUILD [CASE ...]
    help_and_version_test.py --list"""

import os
import re
import sys

from command_checks import SOURCE, main

PROGRAMS = ["maravel", "maravel-classic", "mvtool", "mvtool-classic", "mapmaker", "mvfgen",
            "ttfgen", "match_agreement", "nmeareplay"]
# The programs and tools whose help tells their options itself, not command by command.
OPTIONED = ["maravel", "maravel-classic", "mapmaker", "mvfgen", "ttfgen", "match_agreement",
            "nmeareplay"]
# What the programs run with when a check starts one.
PROGRAM_ENV = {"MARAVEL_VIDEO": "headless"}
GUIDE = os.path.join(SOURCE, "docs", "mvtool.md")
# The words before the options of a command whose first word chooses what it does.
LEADING = {("mvtool", "monitor"): ["targets"]}
OPTION_LINE = re.compile(r"^  (--[a-z0-9-]+)((?: [^ ]+)*)(?:  +(.*)|\n {4,}(.*))?$", re.M)
VARIABLE_LINE = re.compile(r"^  (MARAVEL_[A-Z0-9_]+?)(n?)=\S*(?:  +(.*)|\n {4,}(.*))?$", re.M)


def guide_synopses():
    """The synopsis of each command of both mvtools in docs/mvtool.md: the indented lines under
    its heading before the first paragraph, by tool and command."""
    synopses = {}
    tool = None
    command = None
    lines = open(GUIDE, encoding="utf-8").read().split("\n")
    for at, line in enumerate(lines):
        if line.startswith("## "):
            tool = line[3:].strip() if line[3:].strip() in ("mvtool", "mvtool-classic") else None
        elif line.startswith("### ") and tool:
            command = line[4:].strip()
            block = []
            for following in lines[at + 2:]:
                if not following.startswith("    "):
                    break
                block.append(following)
            synopses[(tool, command)] = "\n".join(block)
    return synopses


SYNOPSES = guide_synopses()


def told_options(text):
    """The options a help tells, each with its value's words and its meaning."""
    options = {}
    for match in OPTION_LINE.finditer(text):
        value = match.group(2).split()
        options[match.group(1)] = (value, (match.group(3) or match.group(4) or "").strip())
    return options


def check_told_options(checks, line, asked, env=None):
    """The options that the help `asked` of the command `line` names, each told on a line with a
    meaning, and each taken by the command: with as many words after it as its value names, it is
    not refused as unknown; with none, the value it wants is missed. Answers the options."""
    options = told_options(asked.out)
    named = set(re.findall(r"(?<![\w-])--[a-z0-9-]+", asked.out))
    checks.check(named == set(options) and all(meaning for _, meaning in options.values()),
                 "a line with a meaning for every option the help names", asked)
    env = dict(env or {}, MARAVEL_HOME=checks.work)
    for option, (value, _) in options.items():
        run = checks.run(*line, option, *["x"] * len(value), env=env)
        checks.check(f"'{option}'" not in run.err, f"{option} taken", run)
        if value:
            run = checks.run(*line, option, env=env)
            checks.check(run.status == 2 and f"{option} needs a value" in run.err,
                         f"status 2 and {option} needs a value", run)
    return options


def options_case(program):
    """The help of a program or tool that reads one command line tells every option it takes,
    from the table its command line is read by; an option it does not know is refused."""
    def case(checks):
        env = PROGRAM_ENV if program.startswith("maravel") else {}
        check_told_options(checks, [program], checks.run(program, "--help"), env)
        run = checks.run(program, "--bogus", env=dict(env, MARAVEL_HOME=checks.work))
        told = f"{program}: unknown option '--bogus' ({program} --help)\n"
        checks.check(run.status == 2 and run.err == told and run.out == "",
                     "status 2 and " + told.strip(), run)
    return case


def script_help_case(script):
    """A script tool's help tells every option it takes with its meaning; Python's own reader
    words the rest of its command line."""
    def case(checks):
        run = checks.run(sys.executable, os.path.join(SOURCE, script), "--help")
        options = told_options(run.out)
        named = set(re.findall(r"(?<![\w-])--[a-z0-9-]+", run.out))
        checks.check(run.status == 0 and run.out.startswith("usage: ") and named == set(options)
                     and all(meaning for _, meaning in options.values()),
                     "status 0 and a line with a meaning for every option the help names", run)
    return case


def read_variables():
    """The MARAVEL_ variables that the programs' code reads, as it names them."""
    names = set()
    for folder, _, files in os.walk(os.path.join(SOURCE, "src")):
        for name in files:
            if name.endswith((".cpp", ".h")):
                text = open(os.path.join(folder, name), encoding="utf-8").read()
                names.update(re.findall(r'"(MARAVEL_[A-Z0-9_]+)', text))
    return names


def variables_case(program):
    """The program's help tells every variable of the environment it reads, with its meaning;
    MARAVEL_COMn stands for each serial port's."""
    def case(checks):
        run = checks.run(program, "--help")
        told = {match.group(1): (match.group(2), match.group(3) or match.group(4))
                for match in VARIABLE_LINE.finditer(run.out)}
        missing = [name for name in sorted(read_variables())
                   if name not in told and not any(name.startswith(stem) and numbered
                                                   for stem, (numbered, _) in told.items())]
        checks.check(not missing and all(meaning for _, meaning in told.values()),
                     f"a line with a meaning for every variable read (missing: {missing})", run)
    return case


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
        checks.check(asked.status == 0 and given.status == 0 and asked.out == given.out
                     and asked.out.startswith(f"usage: {program} {command}")
                     and re.search(rf"^  {re.escape(command)}  +\S", whole.out, re.M),
                     f"{command}'s help both ways, and {command} in the list of commands", asked)
        options = check_told_options(checks, [program, command] + LEADING.get((program, command), []),
                                     asked)
        documented = set(re.findall(r"(?<![\w-])--[a-z0-9-]+", SYNOPSES[(program, command)]))
        checks.check(documented == set(options),
                     f"docs/mvtool.md's synopsis of {command} with the options of its help "
                     f"(only there: {sorted(documented - set(options))}, only in the help: "
                     f"{sorted(set(options) - documented)})", asked)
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
for name in OPTIONED:
    CASES[f"{name}.about.options"] = options_case(name)
CASES["netserver.about.help"] = script_help_case(os.path.join("tools", "netserver", "netserver.py"))
for name in ["maravel", "maravel-classic"]:
    CASES[f"{name}.about.variables"] = variables_case(name)
    for variable, value in (("MARAVEL_TRACE", "yes"), ("MARAVEL_CODEPAGE", "437")):
        CASES[f"{name}.about.{variable}_{value}"] = unknown_setting_case(name, variable, value)
for kind, told in (("missing", "no file"), ("text", "not a map")):
    CASES[f"maravel-classic.start.{kind}_document"] = classic_document_case(kind, told)
for (name, command) in SYNOPSES:
    CASES[f"{name}.about.{command}"] = command_case(name, command)
for name in ["mvtool", "mvtool-classic"]:
    CASES[f"{name}.about.unknown_command"] = unknown_command_case(name)

if __name__ == "__main__":
    main(CASES)
