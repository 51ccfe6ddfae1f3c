#!/usr/bin/env python3
"""mvtool-classic's commands: the older edition's engine seen from the command line, beside
mvtool where both are asked the same. A case a check, named as its CTest test.

    mvtool_classic_commands_test.py --build BUILD [CASE ...]
    mvtool_classic_commands_test.py --list"""

from command_checks import field, main, number, records

FROM_SCHAAN = ["--from", "47.1660,9.5090", "--to", "47.1395,9.5225"]


def glyphs_unwritable(checks):
    """A picture that cannot be written is an error of one line and exit status 1."""
    run = checks.run("mvtool-classic", "glyphs", "--out", "/nonexistent/glyphs.png", "ab", "1,1",
                     "50,1")
    checks.check(run.status == 1 and run.err_line_count() == 1,
                 "exit status 1 and one line on standard error", run)


def fonts_no_folder(checks):
    checks.check_refused(checks.run("mvtool-classic", "fonts", "--folder", "/nonexistent"))


def columns(run, *at):
    """The fields `at` of each line, as awk '{ print $a, $b }' prints them."""
    return "\n".join(" ".join(field(line.split(), k) for k in at) for line in run.lines())


def route_as_mvtool(start, finish):
    """The older edition's route, on its own sample map, as long and as quick as the current
    edition's on the same roads."""
    def case(checks):
        current = checks.run("mvtool", "route", checks.sample_map, "--from", start, "--to", finish)
        older = checks.run("mvtool-classic", "route", checks.classic_map, "--from", start, "--to",
                           finish)
        length_and_time = columns(current, 3, 7)
        checks.check(columns(older, 3, 5) and columns(older, 3, 5) == length_and_time,
                     "length and time " + length_and_time, older)
    return case


def route_none(checks):
    run = checks.run("mvtool-classic", "route", "/nonexistent.qmf", "--from", "47,9", "--to",
                     "47.1,9.5")
    checks.check(run.status == 1, "exit status 1", run)


def classic_drive(checks, log, *options, nmeagen=(), drive=()):
    """A log of mvtool nmeagen from Schaan to Vaduz replayed into the older edition's receiver
    threads in lockstep: the events, split at their tabs."""
    made = checks.run("mvtool", "nmeagen", checks.sample_map, *FROM_SCHAAN, *nmeagen, out=log)
    checks.check(made.status == 0, "exit status 0", made)
    run = checks.run("mvtool-classic", "drive", checks.classic_map, "--nmea", log, "--to",
                     "47.1395,9.5225", *drive)
    checks.check(run.status == 0, "exit status 0", run)
    return run, [line.split("\t") for line in run.lines()]


def drive_schaan_vaduz(checks):
    """One route, on it from the second fix, the distance to the finish never growing by 10 m,
    "Finish" the last prompt and the last distance under 30 m."""
    run, events = classic_drive(checks, "drive.log")
    routes = fixes = 0
    distance, prompt, bad = None, "", False
    for event in events:
        kind = field(event, 1)
        if kind == "route":
            routes += 1
        if kind == "fix":
            fixes += 1
            bad = bad or (fixes == 2 and field(event, 7) != "on")
            if field(event, 8) != "-":
                bad = bad or (distance is not None and number(field(event, 8)) > distance + 10)
                distance = number(field(event, 8))
        if kind == "prompt":
            prompt = field(event, 3)
    checks.check(routes == 1 and prompt == "Finish/0" and distance is not None and distance < 30
                 and not bad, "one route followed to the finish", run)


def drive_leave(checks):
    """Leaving the route 500 m on: a route from a candidate road after the first, "NewRoute" once
    for each route found, and the finish reached."""
    run, events = classic_drive(checks, "leave.log", nmeagen=["--leave-at", "500"])
    found = new_routes = 0
    again, prompt = False, ""
    for event in events:
        kind, what = field(event, 1), field(event, 3)
        if kind == "route" and field(event, 4) == "found":
            found += 1
            again = again or (found > 1 and what.startswith("candidate:"))
        if kind == "prompt" and what == "NewRoute/0":
            new_routes += 1
        if kind == "prompt":
            prompt = what
    checks.check(again and new_routes == found and prompt == "Finish/0",
                 "a route from a candidate road, NewRoute for each route found, the finish", run)


def drive_silence(checks):
    """Forty seconds of silence 300 s on: no signal, and the time-out, 15 to 16.6 s after the last
    fix."""
    run, events = classic_drive(checks, "silence.log", nmeagen=["--speed", "30", "--silence",
                                                                "300:40"], drive=["--tail", "40"])
    fix = no_signal = timeout = 0
    for event in events:
        kind, time = field(event, 1), number(field(event, 2))
        if kind == "fix":
            fix = time
        if kind == "status" and field(event, 3) == "nosignal" and not no_signal:
            no_signal = time - fix
        if kind == "timeout" and not timeout:
            timeout = time - fix
    checks.check(15000 <= no_signal <= 16600 and 15000 <= timeout <= 16600,
                 "no signal and the time-out 15000 to 16600 ms after the last fix", run)


def find_ambiguous(checks):
    """A street without a house asks before it becomes the finish."""
    run = checks.run("mvtool-classic", "find", checks.classic_map, "--kind", "street",
                     "Im Pardiel", "--action", "finish")
    checks.check(" ".join(run.lines()[-2:]) + " " == "ambiguous open " and run.status != 0,
                 "ambiguous, open last and a failed exit status", run)


def find_house_as_mvtool(checks):
    """The house is where the current edition's search finds it on its own sample map."""
    codepage = {"MARAVEL_CODEPAGE": "1252"}
    search = checks.run("mvtool", "search", checks.sample_map, "--kind", "houses",
                        "Im Pardiel, 61", env=codepage)
    first = search.lines()[:1]
    found = "".join("%.6f %.6f" % (number(field(line.split("|"), 4)),
                                   number(field(line.split("|"), 5))) for line in first)
    marked = checks.run("mvtool-classic", "find", checks.classic_map, "--kind", "street",
                        "Im Pardiel", "--house", "38", env=codepage)
    place = "".join("%.6f %.6f" % (number(field(line.split(), 3)), number(field(line.split(), 4)))
                    for line in records(marked.out) if field(line.split(), 1) == "find")
    checks.check(found and place == found, "found at " + found, marked)


CASES = {
    "mvtool-classic.glyphs.unwritable": glyphs_unwritable,
    "mvtool-classic.fonts.no_folder": fonts_no_folder,
}
for name, start, finish in (("balzers_ruggell", "47.0660,9.5030", "47.2380,9.5270"),
                            ("vaduz", "47.1410,9.5215", "47.1650,9.5090"),
                            ("schaan_vaduz", "47.1660,9.5090", "47.1395,9.5225"),
                            ("triesen", "47.1080,9.5280", "47.1410,9.5215"),
                            ("eschen_schaan", "47.2100,9.5220", "47.1660,9.5090")):
    CASES["mvtool-classic.route." + name] = route_as_mvtool(start, finish)
CASES.update({
    "mvtool-classic.route.none": route_none,
    "mvtool-classic.drive.schaan_vaduz": drive_schaan_vaduz,
    "mvtool-classic.drive.leave": drive_leave,
    "mvtool-classic.drive.silence": drive_silence,
    "mvtool-classic.find.ambiguous": find_ambiguous,
    "mvtool-classic.find.house_as_mvtool": find_house_as_mvtool,
    # The symbol fonts ship beside the program.
    "mvtool-classic.shipped_beside.render":
        lambda checks: checks.check_shipped_beside(
            "mvtool-classic", "render", checks.classic_map, "--center", "47.14,9.52", "--scale",
            "10000", "--out", checks.file("render.png"), out="render.png"),
    "mvtool-classic.shipped_beside.fonts":
        lambda checks: checks.check_shipped_beside("mvtool-classic", "fonts"),
})

if __name__ == "__main__":
    main(CASES)
