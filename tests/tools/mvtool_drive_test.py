#!/usr/bin/env python3
"""mvtool nmeagen and mvtool drive on the sample map: made-up drives as a receiver reports them,
and made-up and recorded logs replayed through a pseudo-terminal into the receiver threads, in
lockstep with a hand-moved clock unless --speedup says otherwise. A case a check, named as its
CTest test.

    mvtool_drive_test.py --build BUILD [CASE ...]
    mvtool_drive_test.py --list"""

import difflib
import os
import re

from command_checks import (NMEA_LOGS, TOOL_TESTS, field, identifier, main, nmea_logs, number,
                            records)

DRIVE = os.path.join(TOOL_TESTS, "drive")
FORM = os.path.join(DRIVE, "form.awk")
SCHAAN_VADUZ = ["--from", "47.1660,9.5090", "--to", "47.1395,9.5225"]
TO_VADUZ = ["--to", "47.1395,9.5225"]
ACROSS_VADUZ = ["--from", "47.1395,9.5225", "--to", "47.1300,9.5150", "--speed", "90"]


def nmeagen(checks, log, *options, ends=SCHAAN_VADUZ):
    """A made-up drive (Schaan to Vaduz unless `ends` say otherwise) written to `log`."""
    run = checks.run("mvtool", "nmeagen", checks.sample_map, *ends, *options, out=log)
    checks.check(run.status == 0, "exit status 0", run)
    return checks.read(log)


def drive(checks, log, *options, out):
    run = checks.run("mvtool", "drive", checks.sample_map, "--nmea", log, *options, out=out)
    checks.check(run.status == 0, "exit status 0", run)
    return records(checks.read(out))


def check_form(checks, out):
    """Every line of a drive's output one of its event lines, its times never going back, and
    last the summary."""
    run = checks.run("awk", "-f", FORM, out)
    checks.check(run.status == 0, "the form of a drive's output", run)


def events(lines):
    """The event lines of a drive's output, split at their tabs."""
    return [line.split("\t") for line in lines]


def nmeagen_form(text):
    """The count of RMC sentences of a log in form, None for one out of it: an RMC and a GGA in
    turn, a second apart from 08:00:00, at least 250 of them, the last three standing at one
    place."""
    bad, speeds, places = False, [], []
    for at, line in enumerate(records(text)):
        fields = line.split(",")
        if at % 2 == 0:
            clock = field(fields, 2)
            seconds = number(clock[0:2]) * 3600 + number(clock[2:4]) * 60 + number(clock[4:6])
            bad = bad or field(fields, 1) != "$GPRMC" or seconds < 28800 + len(speeds)
            speeds.append(field(fields, 8))
            places.append(field(fields, 4) + field(fields, 6))
        elif field(fields, 1) != "$GPGGA":
            bad = True
    count = len(speeds)
    if bad or count < 250 or speeds[-1] != "0.0" or speeds[-3] != "0.0" or places[-1] != places[-3]:
        return None
    return count


def nmeagen_schaan_vaduz(checks):
    """Well formed, every sentence taken by the engine's reader, and a fix throughout."""
    log = nmeagen(checks, "plain.log")
    count = nmeagen_form(log)
    checks.check(count, "a log in form", log)
    checks.check(sum(1 for line in records(log) if re.search(",08[0-9]*,", line)) == 2 * count,
                 "every sentence at 08 hours", log)
    read = checks.run("mvtool", "nmea", "plain.log")
    checks.check(read.lines()[-1:] == ["sentences %d accepted %d rejected 0 fixes %d" % (
        (2 * count,) * 3)], "every sentence accepted, each a fix", read)
    checks.check(",V," not in log, "no sentence without a fix", log)


def nmeagen_silence_no_fix_stop(checks):
    """Seconds 10 to 14 silent, 20 and 21 without a fix, 4 s standing after 300 m."""
    base = nmeagen(checks, "base.log")
    troubles = nmeagen(checks, "troubles.log", "--silence", "10:5", "--no-fix", "20:2", "--stop",
                       "300:4")
    fixes = sum(1 for line in records(base) if "RMC" in line)
    rmc = [line for line in records(troubles) if "RMC" in line]
    checks.check(fixes and len(rmc) == fixes + 4 - 5, "%d RMC sentences" % (fixes - 1), troubles)
    checks.check(not re.search(",08001[0-4],", troubles), "nothing from 08:00:10 to 08:00:14",
                 troubles)
    checks.check([line.split(",")[1] for line in records(troubles) if ",V," in line] ==
                 ["080020", "080021"], "no fix at 08:00:20 and 08:00:21 only", troubles)
    checks.check(sum(1 for line in rmc if ",0.0," in line) == 7, "7 RMC sentences standing",
                 troubles)


def nmeagen_noise(checks):
    """The same log from the same seed, another from another, as many fixes as without."""
    route = ["nmeagen", checks.sample_map] + SCHAAN_VADUZ
    runs = [checks.run("mvtool", *route, *options) for options in
            (["--noise", "5", "--seed", "3"], ["--noise", "5", "--seed", "3"],
             ["--noise", "5", "--seed", "4"], [])]
    for run in runs:
        checks.check(run.status == 0, "exit status 0", run)
    same, again, other, plain = (run.out for run in runs)
    checks.check(same == again and same != other and same != plain and
                 len(same.splitlines()) == len(plain.splitlines()),
                 "the same log from seed 3 twice, another from seed 4, as long as the plain one",
                 runs[2])


def nmeagen_leave_at(checks):
    """Leaving the route 500 m on: another drive, well formed, that still ends at the finish."""
    stay = nmeagen(checks, "stay.log")
    leave = nmeagen(checks, "leave.log", "--leave-at", "500")
    checks.check(nmeagen_form(leave) and leave != stay, "another log in form", leave)
    end = [records(log)[-1].split(",")[2:6] if log else [] for log in (stay, leave)]
    checks.check(end[0] == end[1], "the end of the drive along the route, %s" % end[0], end[1])


def nmeagen_refused(map_name, *options):
    """No road to leave by beyond the route's end, no map: one line, exit 1."""
    def case(checks):
        map_path = checks.sample_map if map_name is None else map_name
        checks.check_refused(checks.run("mvtool", "nmeagen", map_path, *SCHAAN_VADUZ, *options))
    return case


def drive_schaan_vaduz(checks):
    """A fix line for every fix of the log (the GPS thread takes an epoch's RMC and GGA
    together), counted in the summary."""
    log = nmeagen(checks, "drive.log")
    out = drive(checks, "drive.log", *TO_VADUZ, out="drive.out")
    check_form(checks, "drive.out")
    fixes = sum(1 for line in out if line.startswith("fix\t"))
    checks.check(fixes and fixes == sum(1 for line in records(log) if "RMC" in line),
                 "a fix line for each RMC sentence", out)
    checks.check(out[-1:] and out[-1].startswith("fixes %d " % fixes), "fixes %d" % fixes, out[-1:])


def drive_silence(checks):
    """40 s of silence after 300 s: no signal 15100 ms after the last fix, the receiver's time-out
    15100 ms later, and dead reckoning only within 6000 ms of a fix."""
    nmeagen(checks, "silence.log", "--speed", "30", "--silence", "300:40")
    out = drive(checks, "silence.log", *TO_VADUZ, "--dr", "--tail", "40", out="silence.out")
    check_form(checks, "silence.out")
    fix = no_signal = timeout = 0
    bad = late = False
    for event in events(out):
        kind, time = field(event, 1), number(field(event, 2))
        if kind == "fix":
            fix = time
        if kind == "dr" and time - fix > 6000:
            bad = True
        if kind == "status" and field(event, 3) == "nosignal" and not no_signal:
            no_signal = time
            bad = bad or no_signal - fix != 15100
        if kind == "timeout" and no_signal and not timeout:
            timeout = time
            bad = bad or timeout - no_signal != 15100
        if kind == "dr" and time > 300000:
            late = True
    checks.check(no_signal and timeout and late and not bad,
                 "no signal 15100 ms after the last fix, the time-out 15100 ms later, dead "
                 "reckoning after 300 s and only within 6000 ms of a fix", "\n".join(out))


def drive_no_fix(checks):
    """40 s without a fix after 300 s: one change to no fix a second after the last fix, one back
    to a fix, and no dead reckoning while there is none."""
    nmeagen(checks, "no_fix.log", "--speed", "30", "--no-fix", "300:40")
    out = drive(checks, "no_fix.log", *TO_VADUZ, "--dr", out="no_fix.out")
    check_form(checks, "no_fix.out")
    fix = lost = back = 0
    none = bad = False
    for event in events(out):
        kind, time, state = field(event, 1), number(field(event, 2)), field(event, 3)
        if kind == "fix":
            fix, none = time, False
        if kind == "status" and state == "nofix":
            lost += 1
            none = True
            bad = bad or time - fix != 1000
        if kind == "status" and state == "fix" and lost:
            back += 1
        if kind == "dr" and (none or time - fix > 6000):
            bad = True
    checks.check(lost == 1 and back == 1 and not bad,
                 "one change to no fix a second after the last fix, one back, no dead reckoning "
                 "without a fix", "\n".join(out))


def drive_speedup(checks):
    """Paced by a clock ten times the wall's, a short drive across Vaduz comes to the lockstep's
    summary: the counts of fixes and matches within 3, the reroutes and prompts the same."""
    nmeagen(checks, "speedup.log", ends=ACROSS_VADUZ)
    summaries = []
    for options in ([], ["--speedup", "10"]):
        run = checks.run("mvtool", "drive", checks.sample_map, "--nmea", "speedup.log", "--to",
                         "47.1300,9.5150", *options)
        summaries.append(run.lines()[-1] if run.lines() else "")
    words = (summaries[0] + " / " + summaries[1]).split()

    def value(at):
        return field(words, at)
    close = value(1) == "fixes" and value(9) == "/" and \
        abs(number(value(2)) - number(value(11))) <= 3 and \
        abs(number(value(4)) - number(value(13))) <= 3 and \
        "".join(words[4:8]) == "".join(words[13:17])
    checks.check(close, "the lockstep's summary " + summaries[0], summaries[1])


def drive_speedup5(checks):
    """At five times the wall's pace (the pace of the threaded checks) a drive runs clean."""
    nmeagen(checks, "speedup5.log", ends=ACROSS_VADUZ)
    drive(checks, "speedup5.log", "--to", "47.1300,9.5150", "--speedup", "5", "--dr",
          out="speedup5.out")
    check_form(checks, "speedup5.out")


def drive_frames(checks):
    """Every paint written as a numbered picture."""
    os.mkdir(checks.file("frames"))
    nmeagen(checks, "frames.log", ends=ACROSS_VADUZ)
    run = checks.run("mvtool", "drive", checks.sample_map, "--nmea", "frames.log",
                     "--perspective", "--frames", "frames")
    checks.check(run.status == 0, "exit status 0", run)
    names = os.listdir(checks.file("frames"))
    pictures = [name for name in names if re.fullmatch(r"[0-9]{6}\.png", name)]
    first = checks.file(os.path.join("frames", "000000.png"))
    checks.check(os.path.exists(first) and os.path.getsize(first) > 0 and len(pictures) > 10
                 and len(pictures) == len(names),
                 "over 10 numbered pictures from 000000.png, nothing else", sorted(names))


def same_every_run(nmeagen_options, drive_options):
    """In lockstep a drive is the same on every run: five runs, byte for byte."""
    def case(checks):
        nmeagen(checks, "same.log", "--speed", "60", *nmeagen_options)
        first = checks.run("mvtool", "drive", checks.sample_map, "--nmea", "same.log", *TO_VADUZ,
                           *drive_options)
        checks.check(first.status == 0, "exit status 0", first)
        for again in range(2, 6):
            run = checks.run("mvtool", "drive", checks.sample_map, "--nmea", "same.log",
                             *TO_VADUZ, *drive_options)
            checks.check(run.status == 0, "exit status 0", run)
            difference = difflib.unified_diff(first.out.splitlines(), run.out.splitlines(),
                                              "run 1", "run %d" % again, lineterm="")
            checks.check(run.out == first.out, "run %d as run 1" % again,
                         "\n".join(list(difference)[:20]))
    return case


def large_epoch(kind):
    """An epoch larger than a pseudo-terminal's line holds is written in pieces the line can
    take: the drive takes its four fixes and ends."""
    def case(checks):
        made = checks.run(os.path.join(DRIVE, "large_epoch_log.sh"), kind, checks.path("mvtool"),
                          checks.sample_map, out="large.log")
        checks.check(made.status == 0, "exit status 0", made)
        run = checks.run("mvtool", "drive", checks.sample_map, "--nmea", "large.log")
        checks.check(run.status == 0 and not run.err and run.lines()[-1:] and
                     run.lines()[-1].startswith("fixes 4 "), "fixes 4, nothing on standard error",
                     run)
    return case


def recorded_log(log):
    """A recorded log runs through clean: a fix line for each fix counted."""
    def case(checks):
        run = checks.run("mvtool", "drive", checks.sample_map, "--nmea", log, "--tail", "2",
                         out="log.out")
        checks.check(run.status == 0 and not run.err, "exit status 0, nothing on standard error",
                     run)
        check_form(checks, "log.out")
        out = records(checks.read("log.out"))
        fixes = sum(1 for line in out if line.startswith("fix\t"))
        checks.check(out[-1:] and out[-1].startswith("fixes %d " % fixes), "fixes %d" % fixes,
                     out[-1:])
    return case


def drive_refused(map_name, nmea):
    """A log or a map that cannot be read: one line, exit 1."""
    def case(checks):
        map_path = checks.sample_map if map_name is None else map_name
        checks.check_refused(checks.run("mvtool", "drive", map_path, "--nmea", nmea))
    return case


def maneuvers(checks, out):
    run = checks.run("awk", "-f", os.path.join(DRIVE, "maneuvers.awk"), out)
    return run.out


def drive_schaan_vaduz_followed(checks):
    """One route calculation (the finish's), on the route from the second fix, the distance to the
    finish never growing by 10 m, the prompts of mvtool prompts in their order, and the finish
    reached."""
    nmeagen(checks, "followed.log")
    out = drive(checks, "followed.log", *TO_VADUZ, out="followed.out")
    checks.run("mvtool", "prompts", checks.sample_map, *SCHAAN_VADUZ, out="prompts.out")
    expected, said = maneuvers(checks, "prompts.out"), maneuvers(checks, "followed.out")
    checks.check(said == expected, "the prompts of mvtool prompts:\n" + expected, said)
    routes = fixes = 0
    last = None
    bad = False
    for event in events(out):
        if field(event, 1) == "route":
            routes += 1
        if field(event, 1) == "fix":
            fixes += 1
            bad = bad or (fixes > 1 and field(event, 7) != "on")
            if field(event, 8) != "-":
                bad = bad or (last is not None and number(field(event, 8)) - last >= 10)
                last = number(field(event, 8))
    checks.check(routes == 1 and last is not None and last < 30 and not bad,
                 "one route, on it from the second fix, the distance to the finish never growing "
                 "by 10 m and under 30 m at the end", "\n".join(out))


def drive_leave_at(checks):
    """Leaving the route 500 m on: a route from a road near the vehicle within 3 fixes of the
    second where the drive leaves the route (the first fix that differs from the drive along it),
    one "NewRoute" for it, and the finish reached."""
    stay = nmeagen(checks, "stay.log")
    leave = nmeagen(checks, "leave.log", "--leave-at", "500")
    out = drive(checks, "leave.log", *TO_VADUZ, out="leave.out")
    check_form(checks, "leave.out")
    for log, fixes in ((stay, "stay.fixes"), (leave, "leave.fixes")):
        checks.write(fixes, "".join(",".join(line.split(",")[1:6]) + "\n"
                                    for line in records(log) if "RMC" in line))
    difference = checks.run("diff", "stay.fixes", "leave.fixes")
    left = re.match("[0-9]*", (difference.lines() or [""])[0]).group(0)
    checks.check(left, "a fix of the drive off the route", difference)
    left_at = (int(left) - 1) * 1000 + 200
    first = candidates = said = 0
    finish = False
    last = None
    for event in events(out):
        kind, time, what = field(event, 1), number(field(event, 2)), field(event, 3)
        if kind == "route" and not first:
            first = time
        if kind == "route" and what.startswith("candidate:") and field(event, 4) == "found" and \
                left_at <= time <= left_at + 3000:
            candidates += 1
        if kind == "prompt" and what == "NewRoute/0" and time > first:
            said += 1
        if kind == "fix" and field(event, 8) != "-":
            last = field(event, 8)
        if kind == "prompt" and what == "Finish/0":
            finish = True
    checks.check(candidates == 1 and said == 1 and finish and last not in (None, "") and
                 number(last) < 30,
                 "a route from a candidate road within 3 s of %d ms, one NewRoute for it and the "
                 "finish reached" % left_at, "\n".join(out))


CASES = {
    # Each log is an RMC and a GGA a second from 08:00:00 that the engine's reader takes whole,
    # ending 3 s still at the finish; the options change what they say and nothing else.
    "mvtool.nmeagen.schaan_vaduz": nmeagen_schaan_vaduz,
    "mvtool.nmeagen.silence_no_fix_stop": nmeagen_silence_no_fix_stop,
    "mvtool.nmeagen.noise": nmeagen_noise,
    "mvtool.nmeagen.leave_at": nmeagen_leave_at,
    "mvtool.nmeagen.refused_leave_past_the_end": nmeagen_refused(None, "--leave-at", "100000"),
    "mvtool.nmeagen.refused_no_map": nmeagen_refused("nmeagen_missing.qmf"),
    "mvtool.drive.schaan_vaduz": drive_schaan_vaduz,
    "mvtool.drive.silence": drive_silence,
    "mvtool.drive.no_fix": drive_no_fix,
    "mvtool.drive.speedup": drive_speedup,
    "mvtool.drive.speedup5": drive_speedup5,
    "mvtool.drive.frames": drive_frames,
    # Two noisy drives, one with silence, a spell without a fix and dead reckoning, one that
    # leaves the route.
    "mvtool.drive.same_every_run.noisy": same_every_run(
        ["--silence", "100:20", "--no-fix", "160:10", "--noise", "5", "--seed", "3"],
        ["--dr", "--tail", "20"]),
    "mvtool.drive.same_every_run.leave": same_every_run(
        ["--leave-at", "500", "--noise", "3", "--seed", "8"], ["--dr"]),
    # 240 sentences of satellites, or 5000 random bytes.
    "mvtool.drive.large_epoch.satellites": large_epoch("satellites"),
    "mvtool.drive.large_epoch.random": large_epoch("random"),
}
for name, log in nmea_logs().items():
    CASES["mvtool.drive.log." + identifier(name)] = recorded_log(log)
CASES.update({
    "mvtool.drive.refused_no_log": drive_refused(None, "drive_missing.log"),
    "mvtool.drive.refused_log_folder": drive_refused(None, NMEA_LOGS),
    "mvtool.drive.refused_no_map": drive_refused("drive_missing.qmf",
                                                 os.path.join(NMEA_LOGS, "tcp-test.log")),
    "mvtool.drive.schaan_vaduz_followed": drive_schaan_vaduz_followed,
    "mvtool.drive.leave_at": drive_leave_at,
})

if __name__ == "__main__":
    main(CASES)
