#!/usr/bin/env python3
"""mvtool's commands on the recorded logs and the sample map, as others read their output: a
case a check, named as its CTest test.

    mvtool_commands_test.py --build BUILD [CASE ...]
    mvtool_commands_test.py --list"""

import os
import re
import zipfile

from command_checks import (NMEA_LOGS, SOURCE, TOOL_TESTS, field, identifier, main, nmea_logs,
                            number, records)

SAMPLE_SOURCE = os.path.join(SOURCE, "data", "osm", "liechtenstein-2013-08-03.osm.pbf")
ACROSS_LIECHTENSTEIN = "47.0660,9.5030:47.2380,9.5270"


def font_info_missing(checks):
    run = checks.run("mvtool", "font-info", "no-such.mvf")
    checks.check(run.status == 1, "exit status 1", run)


def xml_refused(checks):
    run = checks.run("mvtool", "xml", os.path.join(TOOL_TESTS, "fixtures", "unclosed.utf16.xml"),
                     merged=True)
    checks.check((run.out, run.status) == ("error 9 3 2 Error reading end tag.\n", 1),
                 "the error's line and exit status 1", run)


def nmea_chunks(log):
    """Every log gives the same fixes whether the port hands out whole reads or a byte a read."""
    def case(checks):
        whole = checks.run("mvtool", "nmea", log)
        checks.check(whole.status == 0 and whole.out, "exit status 0 and fixes", whole)
        single = checks.run("mvtool", "nmea", log, "--one-byte")
        checks.check(single.status == 0 and single.out.rstrip("\n") == whole.out.rstrip("\n"),
                     "exit status 0 and the output of whole reads", single)
    return case


def nmea_pinned(expected, log, *options):
    """An output checked by hand against its sentences."""
    def case(checks):
        run = checks.run("mvtool", "nmea", os.path.join(NMEA_LOGS, log + ".log"), *options,
                         binary=True)
        checks.check_same(run.out, os.path.join(TOOL_TESTS, "nmea", expected + ".txt"), run)
    return case


def unreadable(command, file):
    """A log or a correction file missing or a folder: one line on standard error, exit 1."""
    return lambda checks: checks.check_refused(checks.run("mvtool", command, file))


def lines_svg_unwritable(checks):
    run = checks.run("mvtool", "lines", checks.sample_map, "--size", "48x64", "--center",
                     "47.14,9.52", "--scale", "25000", "--svg", "/nonexistent/lines.svg")
    checks.check(run.status == 1 and run.err_line_count() == 1,
                 "exit status 1 and one line on standard error", run)


def render_route_malformed(checks):
    run = checks.run("mvtool", "render", checks.sample_map, "--size", "48x64", "--center",
                     "47.14,9.52", "--scale", "25000", "--route", "47.06,9.50", "--out",
                     "render_route_malformed.png")
    checks.check(run.status == 2, "exit status 2", run)


def object_mark_refused(mark, name):
    """A cell the view does not attach, or a feature its cell lacks."""
    def case(checks):
        run = checks.run("mvtool", "render", checks.sample_map, "--size", "48x64", "--center",
                         "47.14,9.52", "--scale", "10000", "--object-mark", mark, "--out",
                         "render_object_mark_%s.png" % name)
        checks.check(run.status == 1 and run.err_line_count() == 1,
                     "exit status 1 and one line on standard error", run)
    return case


def view_line(checks, run):
    views = [line for line in run.lines() if line.startswith("view")]
    checks.check(views, "a view line", run)
    return views[0].split()


def whole_route_view_again(tilt_options):
    """The whole route's view as --stats prints it draws the same view again: the printed centre
    within 0.0002 degrees (a part of a pixel) of the one given, the same scale."""
    def case(checks):
        route = ["--route", ACROSS_LIECHTENSTEIN, "--stats"]
        first = checks.run("mvtool", "render", checks.sample_map, "--size", "240x320",
                           *tilt_options, *route, "--out", "whole_route.png")
        view = view_line(checks, first)
        lat, lon, scale = field(view, 2), field(view, 3), field(view, 5)
        again = checks.run("mvtool", "render", checks.sample_map, "--size", "240x320",
                           *tilt_options, *route, "--center", "%s,%s" % (lat, lon), "--scale",
                           scale, "--out", "whole_route_again.png")
        shown = view_line(checks, again)
        off = (number(field(shown, 2)) - number(lat)) ** 2 + \
            (number(field(shown, 3)) - number(lon)) ** 2
        checks.check(off <= 4e-8 and number(field(shown, 5)) == number(scale),
                     "view %s %s scale %s" % (lat, lon, scale), again)
    return case


def render_corrections_missing(checks):
    run = checks.run("mvtool", "render", checks.sample_map, "--size", "48x64", "--center",
                     "47.14,9.52", "--scale", "25000", "--corrections", "render_missing.upd",
                     "--out", "render_corrections_missing.png", merged=True)
    checks.check((run.out, run.status) == ("mvtool: cannot load render_missing.upd\n", 1)
                 and not os.path.exists(checks.file("render_corrections_missing.png")),
                 "the one line, exit status 1 and no picture", run)


def render_jams_malformed(checks):
    checks.write("render_jams_malformed.txt", "5 10\n")
    run = checks.run("mvtool", "render", checks.sample_map, "--size", "48x64", "--center",
                     "47.14,9.52", "--scale", "25000", "--jams", "render_jams_malformed.txt",
                     "--out", "render_jams_malformed.png", merged=True)
    checks.check((run.out, run.status) == (
        "mvtool: render_jams_malformed.txt line 1: expected LINE FORWARD REVERSE\n", 1),
        "the line at fault and exit status 1", run)


def render_whole_route(checks):
    """mvtool render --route without a view of its own shows the whole route."""
    run = checks.run("mvtool", "render", checks.sample_map, "--size", "240x320", "--route",
                     "47.1410,9.5215:47.1650,9.5100", "--out", "render_whole_route.png")
    made = os.path.exists(checks.file("render_whole_route.png")) and \
        os.path.getsize(checks.file("render_whole_route.png")) > 0
    checks.check(run.status == 0 and made, "exit status 0 and a picture", run)


def graph_build_gives_the_archive_graph(checks):
    """Building the graph anew gives the one of the archive's own "Router.ndx"."""
    archive = checks.run("mvtool", "graph", checks.sample_map)
    built = checks.run("mvtool", "graph", checks.sample_map, "--build")
    digest = [line for line in archive.lines() if "digest" in line]
    checks.check(digest, "a digest", archive)
    checks.check([line for line in built.lines() if "digest" in line] == digest,
                 "the archive's " + digest[0], built)
    checks.check("source built" in built.lines(), "source built", built)


def graph_two_nodes_per_road(checks):
    run = checks.run("mvtool", "graph", checks.sample_map)
    counts = {line.split()[0]: number(field(line.split(), 2)) for line in run.lines()
              if line.startswith(("roads ", "nodes "))}
    roads, nodes = counts.get("roads", 0), counts.get("nodes", 0)
    checks.check(roads > 1000 and nodes == 2 * roads, "over 1000 roads and two nodes a road", run)


def graph_scratch_file(checks):
    run = checks.run("mvtool", "graph", checks.sample_map, "--mapper-dir", checks.work)
    checks.check("storage file" in run.lines(), "storage file", run)
    checks.check(not os.path.exists(checks.file("~index")), "no scratch file left", run)


def no_map(command, *arguments):
    """A map that cannot be opened: one line on standard error, exit 1."""
    return lambda checks: checks.check_refused(checks.run("mvtool", command, "missing.qmf",
                                                          *arguments))


def nearest_none(checks):
    run = checks.run("mvtool", "nearest", checks.sample_map, "47.5,9.0", "--radius-m", "10")
    checks.check(run.status == 1 and run.out.rstrip("\n") == "none", "exit status 1 and none", run)


ROUTE_LINE = re.compile(r"^route length_m [0-9]+ time_s [0-9]+ steps [0-9]+$")


def quickest_route(start, finish, metres):
    """A quickest car route within 5 % of the length another router gives."""
    def case(checks):
        run = checks.run("mvtool", "route", checks.sample_map, "--from", start, "--to", finish)
        lines = run.lines()
        words = lines[0].split() if lines else []
        checks.check(len(lines) == 1 and ROUTE_LINE.match(lines[0]) and
                     0.95 * metres < number(field(words, 3)) < 1.05 * metres and
                     number(field(words, 5)) > 0,
                     "one route line of %d m within 5 %% and some time" % metres, run)
    return case


def route_types(checks):
    for kind in ("optimal", "shortest", "emergency", "pedestrian"):
        run = checks.run("mvtool", "route", checks.sample_map, "--from", "47.1410,9.5215", "--to",
                         "47.1650,9.5100", "--type", kind)
        checks.check(any(line.startswith("route length_m") for line in run.lines()),
                     "a route", run)


TRACK_POINT = re.compile(r'<trkpt lat="47\.[0-9]{7}" lon="9\.[0-9]{7}"/>')


def route_gpx(checks):
    """The GPX track runs from the start to the finish without repeated points."""
    run = checks.run("mvtool", "route", checks.sample_map, "--from", "47.1410,9.5215", "--to",
                     "47.1650,9.5100", "--gpx", "route.gpx")
    checks.check(run.status == 0, "exit status 0", run)
    gpx = checks.read("route.gpx")
    points = [line for line in records(gpx) if "trkpt" in line]
    checks.check('<gpx version="1.1"' in gpx and "<trk><name>route</name><trkseg>" in gpx and
                 sum(1 for line in records(gpx) if TRACK_POINT.search(line)) > 10 and
                 all(a != b for a, b in zip(points, points[1:])),
                 "a track of over 10 points, none repeated", gpx)


WALK_LINE = re.compile(r"^walk at_m [0-9]+ step [0-9]+ to_finish_m [0-9]+ time_s [0-9]+ "
                       r"junctions [0-9]+ street ")


def route_walk(checks):
    """A walk every 100 m: one line per position, from the whole route down to the finish."""
    run = checks.run("mvtool", "route", checks.sample_map, "--from", "47.1410,9.5215", "--to",
                     "47.1650,9.5100", "--walk", "100")
    lines = run.lines()
    length = number(field(lines[0].split(), 3)) if lines else 0
    walk = lines[1:]
    steady = all(WALK_LINE.match(line) and
                 -10 <= number(line.split()[6]) - (length - number(line.split()[2])) <= 10
                 for line in walk)
    last = number(walk[-1].split()[6]) if walk else 0
    checks.check(steady and len(walk) == int(length / 100) + 1 and last < 100,
                 "a walk line every 100 m, its distance to the finish within 10 m, the last "
                 "under 100 m", run)


def route_far_finish(checks):
    """A finish thousands of kilometres from every road is on none of them, while one a few
    kilometres off the map still reaches its nearest road."""
    far = checks.run("mvtool", "route", checks.sample_map, "--from", "47.0660,9.5030", "--to",
                     "10,10")
    checks.check(far.status == 1 and far.out.rstrip("\n") == "no route",
                 "exit status 1 and no route", far)
    near = checks.run("mvtool", "route", checks.sample_map, "--from", "47.0660,9.5030", "--to",
                      "47.0,9.45")
    checks.check(any(line.startswith("route length_m") for line in near.lines()), "a route", near)


def pinned(folder, expected, *arguments):
    """An output pinned as looked at."""
    def case(checks):
        run = checks.run("mvtool", *arguments, binary=True)
        checks.check_same(run.out, os.path.join(TOOL_TESTS, folder, expected + ".txt"), run)
    return case


def prompts_pinned(expected, *options):
    return lambda checks: pinned("prompts", expected, "prompts", checks.sample_map, "--from",
                                 "47.1660,9.5090", "--to", "47.1395,9.5225", *options)(checks)


def match_pinned(expected, *arguments):
    return lambda checks: pinned("match", expected, "match", checks.sample_map, *arguments)(checks)


def one_line_on_error(*arguments):
    """Exit status 1 and one line on standard error."""
    def case(checks):
        run = checks.run("mvtool", *arguments)
        checks.check(run.status == 1 and run.err_line_count() == 1,
                     "exit status 1 and one line on standard error", run)
    return case


# A map document that does not open, told as the program tells its user: missing, a text, and
# the sample map cut short.
OPEN_FAILURES = {"missing": "no file", "text": "not a map", "cut_short": "the file is damaged"}
VIEW = ["--size", "10x10", "--center", "47.14,9.52", "--scale", "1000"]
OPENING_COMMANDS = {
    ("mvtool", "doc_info"): ["doc-info", "{map}"],
    ("mvtool", "render"): ["render", "{map}", *VIEW, "--out", "x.png"],
    ("mvtool", "lines"): ["lines", "{map}", *VIEW],
    ("mvtool", "search"): ["search", "{map}", "a"],
    ("mvtool-classic", "render"): ["render", "{map}", *VIEW, "--out", "x.png"],
    ("mvtool-classic", "route"): ["route", "{map}", "--from", "47.14,9.52", "--to", "47.16,9.51"],
}


def open_failure(program, command, kind):
    def case(checks):
        path = checks.file("map.qmf")
        if kind == "text":
            checks.write("map.qmf", "no map here\n")
        elif kind == "cut_short":
            with open(checks.sample_map, "rb") as whole, open(path, "wb") as cut:
                cut.write(whole.read(4096))
        arguments = [word.format(map=path) for word in OPENING_COMMANDS[program, command]]
        run = checks.run(program, *arguments)
        told = f"{program}: cannot open {path}: {OPEN_FAILURES[kind]} (result "
        checks.check(run.status == 1 and run.err_line_count() == 1 and run.err.startswith(told)
                     and run.out == "", f"exit status 1 and one line: {told}N)", run)
    return case


# A cell that does not load: cell-info prints its result and says why on standard error.
CELL_FAILURES = {
    "missing": (["{dir}/none.dat"], "cannot open {dir}/none.dat: no file (result 1)"),
    "text": (["{dir}/map.qmf"], "cannot open {dir}/map.qmf: not a map (result 2)"),
    "no_member": (["{map}", "Nope"], "{map} has no member Nope"),
}


def cell_info_failure(program, kind):
    def case(checks):
        checks.write("map.qmf", "no map here\n")
        sample = checks.sample_map if program == "mvtool" else checks.classic_map
        words, told = CELL_FAILURES[kind]
        run = checks.run(program, "cell-info",
                         *[word.format(dir=checks.work, map=sample) for word in words])
        told = f"{program}: " + told.format(dir=checks.work, map=sample) + "\n"
        checks.check(run.status == 1 and run.out.startswith("result ") and run.err == told,
                     "exit status 1, the result and " + told.strip(), run)
    return case


# The sample map with its routing cell cut short, or no longer marked as the routing cell.
ROUTING_CELL_FAULTS = {"damaged": "mvtool: the routing cell of {map} is damaged\n",
                       "none": "mvtool: {map} has no routing cell\n"}


def routing_cell_fault(fault):
    def case(checks):
        path = checks.file("map.qmf")
        with zipfile.ZipFile(checks.sample_map) as whole, \
                zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as faulty:
            for member in whole.infolist():
                data = whole.read(member.filename)
                if fault == "damaged" and member.filename == "roads":
                    data = data[:len(data) // 2]
                if fault == "none" and member.filename == "Catalog":
                    data = data.replace(b"*@roads ", b"*roads ")
                faulty.writestr(member.filename, data)
        run = checks.run("mvtool", "route", path, "--from", "47.14,9.52", "--to", "47.16,9.51")
        told = ROUTING_CELL_FAULTS[fault].format(map=path)
        checks.check(run.status == 1 and run.err == told, "exit status 1 and " + told.strip(), run)
    return case


# What a route reads of the map: the document's Catalog and styles, the routing cell and its graph.
ROUTE_MEMBERS = {"Catalog", "places", "roads", "Router.ndx"}


def route_past_damaged_cells(checks):
    """Every other cell of the map cut short: a route reads none of them, so it is the same."""
    path = checks.file("map.qmf")
    with zipfile.ZipFile(checks.sample_map) as whole, \
            zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as faulty:
        for member in whole.infolist():
            data = whole.read(member.filename)
            if member.filename not in ROUTE_MEMBERS:
                data = data[:len(data) // 2]
            faulty.writestr(member.filename, data)
    ends = ["--from", "47.2380,9.5250", "--to", "47.0660,9.5030"]
    whole_run = checks.run("mvtool", "route", checks.sample_map, *ends)
    run = checks.run("mvtool", "route", path, *ends)
    checks.check(run.status == 0 and ROUTE_LINE.match(run.out.rstrip("\n")) and
                 run.out == whole_run.out and run.err == "",
                 "the route of the whole map: " + whole_run.out.strip(), run)


def match_far_away(checks):
    run = checks.run("mvtool", "match", checks.sample_map, "10,10", "90", "50")
    checks.check(run.status == 0 and field(run.lines(), 2) == "edge\tnone" and
                 run.out.count("\n") == 2, "exit status 0 and two lines, the edge none", run)


def match_no_route(checks):
    run = checks.run("mvtool", "match", checks.sample_map, "47.14,9.52", "90", "50", "--route",
                     "47.14,9.52:10,10")
    checks.check(run.status == 1 and run.lines()[-1:] == ["route\tnone"],
                 "exit status 1 and route none last", run)


def match_agrees_with_the_extract(checks):
    """200 fixes along the sample map's roads: the same lines in the same order as
    match_agreement's own nearest segments on the extract the map was made from, the points
    within 0.2 m."""
    roads = checks.path("liechtenstein.roads.tsv")
    points = checks.run("match_agreement", "points", SAMPLE_SOURCE, roads, "200",
                        out="match_agreement.fixes")
    checks.check(points.status == 0, "exit status 0", points)
    with open(checks.file("match_agreement.runs"), "w") as runs:
        for line in records(checks.read("match_agreement.fixes")):
            at, heading, speed = (line.rstrip().split(None, 2) + ["", "", ""])[:3]
            run = checks.run("mvtool", "match", checks.sample_map, at, heading, speed)
            checks.check(run.status == 0, "exit status 0", run)
            runs.write(run.out)
    compare = checks.run("match_agreement", "compare", SAMPLE_SOURCE, roads, "match_agreement.runs")
    checks.check(compare.status == 0, "exit status 0", compare)


def lang_png_unwritten(checks):
    run = checks.run("mvtool", "lang", "--button", "text", "30x30", "0",
                     "/nonexistent/folder/button.png", merged=True)
    checks.check((run.out, run.status) == ("button\ttext_30x30_0\t30x30\n", 1),
                 "the button's line and exit status 1", run)


def menu_error(checks):
    """A submenu that cannot be laid out ends the dialog and the run."""
    checks.write("fail.txt", "down 5 110\nup 5 110\nkey Action\n")
    run = checks.run("mvtool", "menu", "start", "--packs",
                     os.path.join(checks.build, "tools", "menu_tests", "packs"), "--script",
                     "fail.txt", merged=True)
    checks.check(run.out.endswith("step\t1\tstart\t0\ttall\t0\nend\t2\n"
                                  "mvtool: menu error 0x80070057 in tall\n") and run.status == 1,
                 "the step into tall, its error and exit status 1", run)


def menu_no_menu(checks):
    run = checks.run("mvtool", "menu", "nowhere", merged=True)
    checks.check((run.out, run.status) == ("mvtool: no menu nowhere\n", 1),
                 "no menu nowhere and exit status 1", run)


def menu_keyboard_no_map(checks):
    run = checks.run("mvtool", "menu", "alpha-eng", "--keyboard", "--content", "no-such-map.qmf")
    checks.check(run.status == 1 and "mvtool: cannot open no-such-map.qmf" in records(run.err),
                 "exit status 1 and the map it cannot open", run)


CASES = {
    "mvtool.font_info.missing": font_info_missing,
    "mvtool.xml.refused": xml_refused,
}
for name, log in nmea_logs().items():
    CASES["mvtool.nmea.chunks." + identifier(name)] = nmea_chunks(log)
for expected, log, options in (
        ("garmin17n", "garmin17n", []), ("tn200", "tn200", []),
        ("holux-gm-210", "holux-gm-210", []),
        ("garmin17n_300_tail", "garmin17n", ["--baud", "300", "--tail", "31"])):
    CASES["mvtool.nmea.pinned." + identifier(expected)] = nmea_pinned(expected, log, *options)
CASES.update({
    "mvtool.nmea.unreadable": unreadable("nmea", "/nonexistent/gps.log"),
    "mvtool.nmea.folder": unreadable("nmea", NMEA_LOGS),
    "mvtool.upd-info.unreadable": unreadable("upd-info", "/nonexistent/user.upd"),
    "mvtool.upd-info.folder": unreadable("upd-info", os.path.join(SOURCE, "data")),
    "mvtool.lines.svg_unwritable": lines_svg_unwritable,
    "mvtool.render.route_malformed": render_route_malformed,
    "mvtool.render.object_mark_refused_nocell_1": object_mark_refused("nocell:1", "nocell_1"),
    "mvtool.render.object_mark_refused_a2742_3790_999999":
        object_mark_refused("a2742_3790:999999", "a2742_3790_999999"),
    "mvtool.render.whole_route_view_again.plan": whole_route_view_again([]),
    "mvtool.render.whole_route_view_again.perspective": whole_route_view_again(["--perspective"]),
    "mvtool.render.corrections_missing": render_corrections_missing,
    "mvtool.render.jams_malformed": render_jams_malformed,
    "mvtool.render.whole_route": render_whole_route,
    "mvtool.graph.build_gives_the_archive_graph": graph_build_gives_the_archive_graph,
    "mvtool.graph.two_nodes_per_road": graph_two_nodes_per_road,
    "mvtool.graph.scratch_file": graph_scratch_file,
    "mvtool.graph.no_map": no_map("graph"),
    "mvtool.nearest.none": nearest_none,
    # Within 5 % of the lengths another router gives.
    "mvtool.route.ruggell_balzers": quickest_route("47.2380,9.5250", "47.0660,9.5030", 21040),
    "mvtool.route.vaduz_schaan": quickest_route("47.1410,9.5215", "47.1650,9.5100", 3060),
    "mvtool.route.triesenberg_eschen": quickest_route("47.1180,9.5430", "47.2110,9.5220", 14030),
    "mvtool.route.types": route_types,
    "mvtool.route.gpx": route_gpx,
    "mvtool.route.walk": route_walk,
    "mvtool.route.no_map": no_map("route", "--from", "47.1,9.5", "--to", "47.2,9.5"),
    "mvtool.route.far_finish": route_far_finish,
    "mvtool.route.past_damaged_cells": route_past_damaged_cells,
    # A drive from Schaan to Vaduz through the Adlerkreisel roundabout, at the default 50 km/h
    # and at 110 km/h (the far prompt).
    "mvtool.prompts.pinned.schaan_vaduz": prompts_pinned("schaan_vaduz"),
    "mvtool.prompts.pinned.schaan_vaduz_110_shortest":
        prompts_pinned("schaan_vaduz_110_shortest", "--speed", "110", "--type", "shortest"),
    "mvtool.prompts.unopenable": one_line_on_error("prompts", "/nonexistent/map.qmf", "--from",
                                                   "47,9", "--to", "47,9"),
    # A fix matched without a route, standing in Vaduz and driving south in Schaan, and along a
    # route from Vaduz to Schaan.
    "mvtool.match.pinned.vaduz_standing": match_pinned("vaduz_standing", "47.1400,9.5200", "none",
                                                       "0"),
    "mvtool.match.pinned.schaan_south": match_pinned("schaan_south", "47.1650,9.5100", "180", "40",
                                                     "--tolerance-level", "2"),
    "mvtool.match.pinned.vaduz_route": match_pinned("vaduz_route", "47.1400,9.5203", "90", "50",
                                                    "--route", "47.1400,9.5203:47.1650,9.5100"),
    "mvtool.match.far_away": match_far_away,
    "mvtool.match.no_route": match_no_route,
    "mvtool.match.no_map": no_map("match", "47.1,9.5", "90", "50"),
    "mvtool.match.agrees_with_the_extract": match_agrees_with_the_extract,
    "mvtool.search.unreadable": one_line_on_error("search", "no-such-map.qmf", "a"),
    "mvtool.bookmarks.missing": one_line_on_error("bookmarks", "no-such-bookmarks.dat"),
    "mvtool.lang.packs_missing": one_line_on_error("lang", "--packs", "no-such-folder"),
    "mvtool.text.unknown_font": one_line_on_error("text", "--font", "Nope", "--size", "14",
                                                  "--out", "x.png", "Hi"),
    "mvtool.lang.png_unwritten": lang_png_unwritten,
    "mvtool.menu.menu_error": menu_error,
    "mvtool.menu.no_menu": menu_no_menu,
    "mvtool.menu.keyboard_no_map": menu_keyboard_no_map,
})
# The language packs and the voices' texts ship beside the program.
CASES.update({
    "mvtool.shipped_beside.lang_translit":
        lambda checks: checks.check_shipped_beside("mvtool", "lang", "--translit", "Вадуц"),
    "mvtool.shipped_beside.menu_index":
        lambda checks: checks.check_shipped_beside("mvtool", "menu", "index", "--codepage", "1252"),
    "mvtool.shipped_beside.prompts":
        lambda checks: checks.check_shipped_beside("mvtool", "prompts", checks.sample_map, "--from",
                                                   "47.1660,9.5090", "--to", "47.1395,9.5225"),
})
CASES.update({f"mvtool.route.routing_cell.{fault}": routing_cell_fault(fault)
              for fault in ROUTING_CELL_FAULTS})
CASES.update({f"{program}.{command}.open_failure.{kind}": open_failure(program, command, kind)
              for program, command in OPENING_COMMANDS for kind in OPEN_FAILURES})
CASES.update({f"{program}.cell_info.{kind}": cell_info_failure(program, kind)
              for program in ("mvtool", "mvtool-classic") for kind in CELL_FAILURES})

if __name__ == "__main__":
    main(CASES)
