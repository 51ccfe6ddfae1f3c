#!/usr/bin/env python3
"""mvtool render --monitoring over a store written here, one case a run:
monitoring_render_test.py MVTOOL MAP WORK CASE. Checks the --stats line of the overlay, or for
the case "names" the track lines of mvtool monitor store."""

import os
import struct
import subprocess
import sys

MVTOOL, MAP, WORK, CASE = sys.argv[1:5]
# 2026-12-14 09:30 UTC as a FILETIME, and a minute of it.
MORNING = 134417142000000000
MINUTE = 600000000
METRES_PER_DEGREE = 111120.0


def point(longitude, latitude, time):
    return struct.pack("<dd", longitude, latitude) + struct.pack("<II", time >> 32,
                                                                 time & 0xFFFFFFFF)


def track(ident, name, points, shown):
    units = name.encode("utf-16-le")
    return (struct.pack("<II", ident, len(units) // 2) + units + struct.pack("<I", len(points))
            + b"".join(point(*p) for p in points) + struct.pack("<I", 1 if shown else 0))


# Near the middle of the view: a car three short steps along, a hidden van, and a bus whose two
# points lie 30 km apart.
CAR = [(9.520, 47.140 + i * 100 / METRES_PER_DEGREE, MORNING + i * MINUTE) for i in range(3)]
VAN = [(9.515, 47.135, MORNING)]
BUS = [(9.525, 47.145, MORNING), (9.525, 47.145 - 30000 / METRES_PER_DEGREE, MORNING + MINUTE)]
TRACKS = [track(7, "Car", CAR, True), track(8, "Van", VAN, False), track(9, "Bus", BUS, True)]
CASES = {
    "tracks": ([], "monitoring pieces 3 labels 6 arrows 0 markers 0"),
    "markers": (["--monitoring-length", "0"], "monitoring pieces 0 labels 2 arrows 0 markers 2"),
    "missing_store": (["--missing"], "monitoring pieces 0 labels 0 arrows 0 markers 0"),
    "damaged_store": (["--damaged"], "monitoring pieces 1 labels 2 arrows 0 markers 0"),
}

os.makedirs(WORK, exist_ok=True)
store = os.path.join(WORK, CASE + ".mon")
if CASE == "names":
    # Quotes are escaped, and a character beyond the 16-bit plane stays one UTF-8 character.
    with open(store, "wb") as out:
        out.write(struct.pack("<I", 2) + track(7, 'Car "1"', CAR, True)
                  + track(9, "Bus \U0001F68C", BUS, False))
    done = subprocess.run([MVTOOL, "monitor", "store", store], capture_output=True, timeout=60)
    names = [line for line in done.stdout.decode("utf-8").splitlines() if line.startswith("track ")]
    expected = ['track 7 shown 3 "Car \\"1\\""', 'track 9 hidden 2 "Bus \U0001F68C"']
    if done.returncode != 0 or names != expected:
        sys.exit("expected %r, got %r (%s)" % (expected, names, done.stderr))
    sys.exit(0)
options, expected = CASES[CASE]
with open(store, "wb") as out:
    if "--damaged" in options:
        # The count promises more than there is, and the second track is cut short: the first
        # stays.
        out.write(struct.pack("<I", 1000) + TRACKS[0] + TRACKS[2][:30])
    elif "--missing" not in options:
        out.write(struct.pack("<I", len(TRACKS)) + b"".join(TRACKS))
if "--missing" in options:
    os.remove(store)
options = [o for o in options if o not in ("--missing", "--damaged")]
done = subprocess.run([MVTOOL, "render", MAP, "--size", "240x320", "--center", "47.14,9.52",
                       "--scale", "25000", "--monitoring", store, "--stats",
                       "--out", os.path.join(WORK, CASE + ".png")] + options,
                      capture_output=True, text=True, timeout=120)
if done.returncode != 0:
    sys.exit("mvtool failed: %s" % done.stderr)
lines = [line for line in done.stdout.splitlines() if line.startswith("monitoring ")]
if lines != [expected]:
    sys.exit("expected %r, got %r" % (expected, lines))
