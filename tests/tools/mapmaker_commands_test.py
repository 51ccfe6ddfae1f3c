#!/usr/bin/env python3
"""The command-line contract of mapmaker: an input it cannot read gives one line on standard
error, exit status 1 and no archive, not even a partial one. A case an input, made in the case's
folder.

    mapmaker_commands_test.py --build BUILD [CASE ...]
    mapmaker_commands_test.py --list"""

import os

from command_checks import SOURCE, main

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


CASES = {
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
