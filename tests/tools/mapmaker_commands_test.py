#!/usr/bin/env python3
"""The command-line contract of mapmaker: an input it cannot read gives one line on standard
error, exit status 1 and no archive, not even a partial one; a map made names each file it wrote
on standard output, and tells each stage of its work as it ends on standard error. A case an
input, made in the case's folder.

    mapmaker_commands_test.py --build BUILD [CASE ...]
    mapmaker_commands_test.py --list"""

import os

from command_checks import SOURCE, TOOL_TESTS, main, records

SAMPLE_SOURCE = os.path.join(SOURCE, "data", "osm", "liechtenstein-2013-08-03.osm.pbf")
SMALL_TOWN = os.path.join(TOOL_TESTS, "fixtures", "small_town.osm")
# The stages of making the small town's map that both editions share, in order.
TOWN_STAGES = [
    "read 3 tagged nodes, 6 ways, 3 areas, 0 turn restrictions",
    "collected 15 map features",
    "planned 8 map cells",
    "built 4 road lines",
    "planned the routing cell",
]


def truncated_pbf(checks):
    with open(SAMPLE_SOURCE, "rb") as source, open(checks.file("cut.osm.pbf"), "wb") as out:
        out.write(source.read(3000))


def refuses(input_name, prepare=None):
    def case(checks):
        if prepare:
            prepare(checks)
        run = checks.run("mapmaker", input_name, "map.qmf")
        left = [name for name in ("map.qmf", "map.qmf.tmp") if os.path.exists(checks.file(name))]
        checks.check(run.status == 1 and not left and run.err_line_count() == 1,
                     "exit status 1, one line on standard error and no archive",
                     "%s\n  left: %s" % (run, " ".join(left) or "nothing"))
    return case


def says_what_it_wrote(checks):
    run = checks.run("mapmaker", SMALL_TOWN, checks.file("town.qmf"))
    written = [checks.file(name) for name in ("town.qmf", "town.roads.tsv", "town.peaks.txt")]
    checks.check(run.status == 0 and run.lines() == [f"mapmaker: wrote {path}" for path in written]
                 and all(os.path.isfile(path) for path in written),
                 "status 0 and a line for each file written: " + ", ".join(written), run)


def tells_its_stages(options, stages):
    """The stages of making the small town's map, in the order they end, each with its count;
    the lines of the files written stay on standard output."""
    def case(checks):
        run = checks.run("mapmaker", *options, SMALL_TOWN, checks.file("town.qmf"))
        expected = ["mapmaker: " + stage for stage in stages]
        checks.check(run.status == 0 and records(run.err) == expected and len(run.lines()) == 3,
                     "status 0, three lines on standard output and on standard error:\n    "
                     + "\n    ".join(expected), run)
    return case


CASES = {
    "mapmaker.says_what_it_wrote": says_what_it_wrote,
    # The older edition's map has no road graph member.
    "mapmaker.tells_its_stages.current": tells_its_stages([], TOWN_STAGES + [
        "encoded 14 archive members"]),
    "mapmaker.tells_its_stages.classic": tells_its_stages(["--classic"], TOWN_STAGES + [
        "encoded 13 archive members"]),
    "mapmaker.refuses.missing_file": refuses("missing.osm.pbf"),
    "mapmaker.refuses.not_xml": refuses("bad.osm", lambda c: c.write("bad.osm", "not a map\n")),
    "mapmaker.refuses.truncated_pbf": refuses("cut.osm.pbf", truncated_pbf),
    "mapmaker.refuses.unknown_format": refuses("notes.txt",
                                               lambda c: c.write("notes.txt", "text\n")),
    "mapmaker.refuses.no_map_data": refuses(
        "empty.osm", lambda c: c.write("empty.osm", '<osm version="0.6"/>\n')),
}

if __name__ == "__main__":
    main(CASES)
