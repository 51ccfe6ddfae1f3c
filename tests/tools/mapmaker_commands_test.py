#!/usr/bin/env python3
"""The command-line contract of mapmaker: an input it cannot read gives one line on standard
error, exit status 1 and no archive, not even a partial one; a map made names each file it wrote.
A case an input, made in the case's folder.

    mapmaker_commands_test.py --build BUILD [CASE ...]
    mapmaker_commands_test.py --list"""

import os

from command_checks import SOURCE, TOOL_TESTS, main

SAMPLE_SOURCE = os.path.join(SOURCE, "data", "osm", "liechtenstein-2013-08-03.osm.pbf")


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
    run = checks.run("mapmaker", os.path.join(TOOL_TESTS, "fixtures", "small_town.osm"),
                     checks.file("town.qmf"))
    written = [checks.file(name) for name in ("town.qmf", "town.roads.tsv", "town.peaks.txt")]
    checks.check(run.status == 0 and run.lines() == [f"mapmaker: wrote {path}" for path in written]
                 and all(os.path.isfile(path) for path in written),
                 "status 0 and a line for each file written: " + ", ".join(written), run)


CASES = {
    "mapmaker.says_what_it_wrote": says_what_it_wrote,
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
