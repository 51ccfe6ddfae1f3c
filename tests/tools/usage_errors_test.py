#!/usr/bin/env python3
"""The command lines the tools refuse as usage errors (exit status 2) before they read anything,
a case a line, named PROGRAM.usage.LINE with the line made an identifier; and mvtool's numbers
outside their options' ranges, refused with one line that says what the option takes
(mvtool.range.LINE).

    usage_errors_test.py --build BUILD [CASE ...]
    usage_errors_test.py --list"""

import os
import shlex

from command_checks import TOOL_TESTS, identifier, main

TEN = "--size 10x10 --center 47,9 --scale 1000"
CLASSIC_VIEW = "--size 240x320 --center 47,9 --scale 25000"
FIXTURES = os.path.join(TOOL_TESTS, "fixtures")

USAGE = {
    "mvtool": [
        "geo", "geo 1", "geo --datum XYZ 1 2", "geo --scale abc 1 2", "view 1,1",
        "view --size 0x5 1,1", "view --size 10x10 --zoom sideways", "frobnicate", "geo 95 0",
        "geo -90 0", "view --size 10x10 --center 90,0 1,1",
        "view --size 10x10 --center 0,1e300 1,1",
        "view --size 10x10 --center 0,-180.5 1,1", "font-info a b", "text", "text Hi",
        "text --size 14 Hi", "text --font Tahoma Hi", "text --font Tahoma --size abc Hi",
        "text --font Tahoma --size 0.5 Hi", "text --font Tahoma --size 14 --angle nan Hi",
        "text --font Tahoma --size 14 a b", "text --font Tahoma --size 14 --bold Hi",
        "render map.qmf --size 5000x100 --center 47,9 --scale 1000 --out x.png",
        "lines map.qmf --size 10x10 --scale 1000",
        "nmea", "nmea a.log b.log", "nmea a.log --baud 299", "nmea a.log --baud 4000001",
        "nmea a.log --baud 4800.5", "nmea a.log --tail -1", "nmea a.log --tail",
        "nmea a.log --fast",
        "xml", "xml f.xml --index", "xml f.xml --index x", "xml f.xml --bogus", "xml f.xml --query",
        "graph", "graph a b", "graph a --frobnicate", "nearest a", "nearest a 1", "nearest a 95,1",
        "nearest a 1,1 --count 0", "nearest a 1,1 --count 33", "nearest a 1,1 --count 2.5",
        "nearest a 1,1 --radius-m x", "nearest a 1,1 --radius-m -5",
        "route a", "route a --from 1,1", "route a --from 91,1 --to 1,1",
        "route a --from 1,181 --to 1,1", "route a --from 1,1 --to 1,1 --type car",
        "route a --from 1,1 --to 1,1 --walk 0", "route a --from 1,1 --to 1,1 --walk -3",
        "prompts", "prompts map.qmf --from 47,9", "prompts map.qmf --from 47,9 --to 47,9 --speed 0",
        "prompts map.qmf --from 47,9 --to 47,9 --type fast",
        "prompts map.qmf --from 47,9 --to 47,9 --warn-time -1",
        "prompts map.qmf --from 95,9 --to 47,9",
        "match", "match a 47,9 90", "match a 47,9 x 50", "match a 95,9 90 50", "match a 47,9 90 -1",
        "match a 47,9 90 50 extra", "match a 47,9 90 50 --tolerance-level 7",
        "match a 47,9 90 50 --route 47,9", "match a 47,9 90 50 --type car",
        "search", "search map.qmf", "search map.qmf a b", "search map.qmf --kind shops a",
        "search map.qmf --near 47,9 a", "search map.qmf --radius 5 a",
        "search map.qmf --kind all --near 47,9 --radius 5 a",
        "search map.qmf --kind houses --near 47,9 --radius 5 a",
        "search map.qmf --kind places --near 47,9 --radius 0.5 a", "search map.qmf --bogus a",
        "view --size 240x320 --scale 10000 --follow 47,9,90",
        "view --size 240x320 --scale 10000 --follow 95,9,90,50",
        "view --size 240x320 --scale 10000 --follow 47,9,90,-1",
        "view --size 240x320 --scale 10000 --course-up",
        "view --size 240x320 --scale 10000 --follow 47,9,90,50 --auto-zoom 1.5",
        "nmeagen", "nmeagen map.qmf --from 47,9", "nmeagen map.qmf --from 47,9 --to 47,9 --speed 0",
        "nmeagen map.qmf --from 47,9 --to 47,9 --type fast",
        "nmeagen map.qmf --from 47,9 --to 47,9 --leave-at -1",
        "nmeagen map.qmf --from 47,9 --to 47,9 --silence 5",
        "nmeagen map.qmf --from 47,9 --to 47,9 --no-fix 5:1.5",
        "nmeagen map.qmf --from 47,9 --to 47,9 --stop 100",
        "nmeagen map.qmf --from 47,9 --to 47,9 --stop x:3",
        "nmeagen map.qmf --from 47,9 --to 47,9 --noise -1",
        "nmeagen map.qmf --from 47,9 --to 47,9 --seed -1",
        "nmeagen map.qmf --from 47,9 --to 47,9 --seed",
        "nmeagen map.qmf --from 47,9 --to 47,9 --fast",
        "drive", "drive map.qmf", "drive map.qmf --nmea", "drive --nmea a.log",
        "drive map.qmf --nmea a.log --speedup 0", "drive map.qmf --nmea a.log --speedup 101",
        "drive map.qmf --nmea a.log --speedup 2.5", "drive map.qmf --nmea a.log --tail -1",
        "drive map.qmf --nmea a.log --to 95,9", "drive map.qmf --nmea a.log --type car",
        "drive map.qmf --nmea a.log --fast", "drive map.qmf b.qmf --nmea a.log",
        "lang --frobnicate", "lang --codepage x", "lang --codepage -1", "lang --find menu",
        "lang --language 1.5", "lang --image a b c 2", "lang --button text 0x5 0 f.png",
        "lang --button text 5 0 f.png", "lang --button text 5x5 yes f.png", "lang --packs",
        "menu", "menu --size 240x320", "menu index --size 0x5", "menu index --size 240",
        "menu index --flags -1", "menu index --repeat", "menu index --frobnicate",
        # A tap that gives no place is a script line the menu refuses.
        "menu index --script {fixtures}/menu_script_unplaced_tap.txt",
        "menu index --script /nonexistent/script",
    ],
    "mvtool-classic": [
        "frobnicate", "cell-info", "cell-info a b c",
        "transform", f"transform {CLASSIC_VIEW}", f"transform a b c {CLASSIC_VIEW}",
        f"transform a --bogus 1 {CLASSIC_VIEW}", "transform a --center 47,9 --scale 25000",
        "transform a --size 240x320 --center 47,9", "transform a --size 240x320 --scale 25000",
        f"transform a {CLASSIC_VIEW} --rotate 400",
        "transform a --size 0x320 --center 47,9 --scale 25000",
        f"transform a {CLASSIC_VIEW} --center 91,9",
        "perspective", "perspective 1,1", "perspective --size 240x320",
        "perspective --size 240x320 --value nan 1,1", "perspective --size 240x320 --shift 1.5 1,1",
        "perspective --size -1x320 1,1", "perspective --size 240x320 --bogus 1,1",
        "perspective --size 240x320 1", "perspective --size 240x320 1,x",
        "clip", "clip 0,0,100,100", "clip 0,0,100 1,1", "clip 5,0,0,100 1,1", "clip 0,5,100,0 1,1",
        "clip 0,0,100,100 1.5,1", "clip 0,0,100,100 3000000000,1", "clip --bogus 0,0,100,100 1,1",
        "clip 0,0,100,100 1,1 --bogus",
        "glyphs", "glyphs abc", "glyphs abc 1", "glyphs --height 0 abc 1,1",
        "glyphs --height 1.5 abc 1,1", "glyphs --advance -1 abc 1,1", "glyphs --offset nan abc 1,1",
        "glyphs --angle-offset 1.5 abc 1,1", "glyphs --bogus abc 1,1", "glyphs --font",
        "glyphs abc 1,x", "fonts extra", "fonts --bogus", "fonts --folder", "fonts --style",
        "render", "render a", "render --out a.png", "render a --out a.png --scale 10000",
        "render a --out a.png --center 47,9", f"render a --out a.png {CLASSIC_VIEW} --route 47,9",
        f"render a --out a.png {CLASSIC_VIEW} --bogus", f"render a b --out a.png {CLASSIC_VIEW}",
        f"render a --out a.png {CLASSIC_VIEW} --size 5000x10",
        f"render a --out a.png {CLASSIC_VIEW} --edits 8",
        f"render a --out a.png {CLASSIC_VIEW} --paints 0",
        f"render a --out a.png {CLASSIC_VIEW} --mark 47,9",
        f"render a --out a.png {CLASSIC_VIEW} --object-mark 5",
        f"render a --out a.png {CLASSIC_VIEW} --jams",
        f"render a --out a.png {CLASSIC_VIEW} --speed 1",
        "cells", "cells a", "cells a --size 240x320 --center 47,9",
        "cells a --size 240x320 --scale 10000", f"cells a b {CLASSIC_VIEW}",
        f"cells a {CLASSIC_VIEW} --then 47,9", f"cells a {CLASSIC_VIEW} --then 47,9,0",
        f"cells a {CLASSIC_VIEW} --then 95,9,1000", f"cells a {CLASSIC_VIEW} --bogus",
        "route", "route a --from 47,9", "route a --to 47,9",
        "route a --from 47,9 --to 47,9 --type fast",
        "route a --from 47,9 --to 47,9 --course 400",
        "drive", "drive a", "drive a --nmea f --speedup 0", "drive a --nmea f --tail -1",
        "drive a --nmea f --bogus",
        "find", "find a --radius 5", "find a --near 47,9 --radius 0", "find a --action every",
        "find a --house 0", "find a --restore x --kind y", "find a b c", "find a --bogus",
    ],
    "mapmaker": ["--classic only-one", "--classic a b c", "a b c"],
    "nmeareplay": ["", "a.log --speedup 0", "a.log --speedup 101", "a.log --speedup x",
                   "a.log --speedup", "a.log b.log", "a.log --fast"],
}

# Options of mvtool render refused over a frame of the sample map that is otherwise whole.
RENDER_OVERLAYS = [
    "--object-mark 12", "--object-mark a:-1", "--vehicle 47,9", "--vehicle 47,9,x,10",
    "--vehicle 95,9,-,10", "--vehicle 47,9,-,-1", "--gps abc", "--gps -2", "--scale-bar wide",
    "--panel side", "--paints 0", "--paints 1.5", "--mark 47,9", "--bookmark x,9,Home",
]

# A number outside its option's range.
RANGE = [
    "upd-info f.upd --map-id -1", "upd-info f.upd --map-id 65536", "upd-info f.upd --map-id 1.5",
    "road-edits map.qmf --map-id 32768", "road-edits map.qmf --speed 1:20:-2",
    "road-edits map.qmf --noturn 1:4294967296", "road map.qmf 47,9 --scale 0.5",
    f"render map.qmf {TEN} --edits 8 --out x.png", f"render map.qmf {TEN} --edits -1 --out x.png",
    f"render map.qmf {TEN} --jams-mode 3 --out x.png",
    f"render map.qmf {TEN} --paints 0 --out x.png",
    f"render map.qmf {TEN} --monitoring s.mon --monitoring-length -1 --out x.png",
    f"render map.qmf {TEN} --object-mark a:4294967296 --out x.png",
    f"render map.qmf {TEN} --vehicle 47,9,400,10 --out x.png",
    f"render map.qmf {TEN} --vehicle 47,9,-,1e300 --out x.png",
    f"render map.qmf {TEN} --mark 47,181,A --out x.png",
    f"render map.qmf {TEN} --gps 1e300 --out x.png",
    "render map.qmf --size 10x10 --center 47,9 --scale 1e300 --out x.png",
    "view --size 10x10 --rotate 1e300 1,1", "view --size 10x10 --auto-zoom 128 1,1",
    "view --size 10x10 3e9,1", "view --size 10x10 --follow 47,9,0,-1 1,1",
    "view --size 10x10 --follow 47,9,1e300,1 1,1",
    "geo --units-per-mm 1e300 1 2", "geo 47 200", "geo --ref 91,0 47 9", "geo --inverse 1e300 0",
    "text --font Tahoma --size 1e300 Hi", "text --font Tahoma --size 14 --angle 1e300 Hi",
    "nearest a 1,1 --radius-m 1e300", "nearest a 1,1 --count 1e300",
    "route a --from 1,1 --to 1,1 --walk 1e300", "route a --from 1,200 --to 1,1",
    "search a --near 1,1 --radius 1e300 x", "prompts a --from 1,1 --to 1,1 --warn-time 61",
    "prompts a --from 1,1 --to 1,1 --speed 0.5", "match a 1,1 400 10", "match a 1,1 0 1e300",
    "match a 1,1 0 10 --tolerance-level 1e300",
    "nmeagen a --from 1,1 --to 1,1 --seed 4294967296",
    "nmeagen a --from 1,1 --to 1,1 --silence 1:1e300",
    "nmeagen a --from 1,1 --to 1,1 --leave-at 1e300", "drive a --nmea f --speedup 101",
    "drive a --nmea f --tail 1e300", "nmea a.log --tail 86401", "nmea a.log --baud 1e300",
    "xml f.xml --index 2147483648",
]


def usage_error(program, arguments):
    def case(checks):
        run = checks.run(program, *arguments)
        checks.check(run.status == 2, "exit status 2", run)
    return case


def out_of_range(arguments):
    def case(checks):
        run = checks.run("mvtool", *arguments)
        checks.check(run.status == 2 and run.err_line_count() == 1 and " takes " in run.err,
                     "exit status 2 and one line on standard error that says what it takes", run)
    return case


CASES = {}
for program, lines in USAGE.items():
    for line in lines:
        arguments = shlex.split(line.format(fixtures=FIXTURES))
        CASES["%s.usage.%s" % (program, identifier(line))] = usage_error(program, arguments)
# mapmaker takes an input and an archive, nothing less.
CASES["mapmaker.usage"] = usage_error("mapmaker", ["only-one"])


def without_password(program):
    """A service command with no $MARAVEL_PASSWORD says so before it asks any server."""
    def case(checks):
        saved = os.environ.pop("MARAVEL_PASSWORD", None)
        try:
            run = checks.run(program, "update", "--server", "127.0.0.1:9", "--map", "m.qmf",
                             "--login", "user", "--attempts", "1", "--timeout", "1",
                             env={"MARAVEL_HOME": checks.work})
        finally:
            if saved is not None:
                os.environ["MARAVEL_PASSWORD"] = saved
        checks.check(run.status == 2 and run.err_line_count() == 1 and "MARAVEL_PASSWORD" in run.err
                     and run.out == "", "exit status 2 and one line that names $MARAVEL_PASSWORD",
                     run)
    return case


for program in ("mvtool", "mvtool-classic"):
    CASES[f"{program}.usage.update_without_password"] = without_password(program)


def render_overlay_refused(options):
    def case(checks):
        usage_error("mvtool", ["render", checks.sample_map, "--size", "48x64", "--center",
                               "47.14,9.52", "--scale", "10000"] + options +
                    ["--out", "render_usage.png"])(checks)
    return case


for line in RENDER_OVERLAYS:
    CASES["mvtool.usage.render_overlays" + identifier(line)] = render_overlay_refused(
        shlex.split(line))
for line in RANGE:
    CASES["mvtool.range." + identifier(line)] = out_of_range(shlex.split(line))

if __name__ == "__main__":
    main(CASES)
