#!/usr/bin/env python3
"""mvtool monitor targets and tracks against the test server, one case a run:
monitor_commands_test.py MVTOOL NETSERVER CASE."""

import json
import os
import subprocess
import sys
import tempfile

from test_server import TestServer

MVTOOL, NETSERVER, CASE = sys.argv[1:4]
TARGETS = {"targets": [
    {"id": 7, "name": "Car", "points": [[9.52, 47.14, "2013-06-01T09:00:00Z"],
                                        [9.53, 47.15, "2013-06-01T09:30:00Z"],
                                        [9.54, 47.16, "2013-06-01T10:30:00Z"]]},
    {"id": 9, "name": "Truck \"2\"", "points": []}]}
# FILETIMEs of 09:30 and 10:30 on 2013-06-01.
AT_0930, AT_1030 = 130145526000000000, 130145562000000000


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def Server(work, *options):
    targets = os.path.join(work, "targets.json")
    with open(targets, "w") as out:
        json.dump(TARGETS, out)
    return TestServer(NETSERVER, work, "--targets", targets, *options)


def run_done(work, server, exchange, *options, store=None):
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    environment = dict(os.environ, MARAVEL_HOME=home, MARAVEL_PASSWORD="secret")
    environment.pop("MARAVEL_CONNMGR", None)
    return subprocess.run([MVTOOL, "monitor", exchange, "--server", "127.0.0.1:%d" % server.port,
                           "--store", store or os.path.join(work, "maravel.mon"),
                           "--login", "user", "--timeout", "5", "--attempts", "0"]
                          + list(options),
                          capture_output=True, text=True, env=environment, timeout=60)


def run(work, server, exchange, *options):
    done = run_done(work, server, exchange, *options)
    return done.returncode, done.stdout.splitlines()


def targets_then_tracks(work):
    with Server(work) as server:
        status, out = run(work, server, "targets")
        check(status == 0 and out == ["outcome 0", "store 2", 'track 7 hidden 0 "Car"',
                                      'track 9 hidden 0 "Truck \\"2\\""'], out)
        status, out = run(work, server, "tracks", "--show", "7", "--length", "60",
                          "--now", "2013-06-01T10:45:00Z")
    check(status == 0 and out == ["outcome 0", "store 2", 'track 7 shown 2 "Car"',
                                  "point 9.5300000 47.1500000 %d" % AT_0930,
                                  "point 9.5400000 47.1600000 %d" % AT_1030,
                                  'track 9 hidden 0 "Truck \\"2\\""'], out)
    # A relative request of the track length: the newest hour of the server's points.
    check(server.events("request") == [["request", "2", "7", "36000000000", "0", "0", "0"]],
          server.events("request"))
    check(server.events("sent") == [["sent", "1", "targets", "2", "0"],
                                    ["sent", "2", "tracks", "1", "2"]], server.events("sent"))
    # The store file keeps what was printed.
    stored = subprocess.run([MVTOOL, "monitor", "store", os.path.join(work, "maravel.mon")],
                            capture_output=True, text=True, check=True).stdout.splitlines()
    check(stored == out[1:], stored)


def refusal(work):
    with Server(work, "--fault", "answer=7@2", "--fault", "count-over@3") as server:
        run(work, server, "targets")
        status, out = run(work, server, "targets")
        check(status == 1 and out[0] == "outcome 8" and out[1] == "store 2", out)
        status, out = run(work, server, "targets")
    # An unreadable list changes nothing: the store stays as the first exchange left it.
    check(status == 1 and out[0] == "outcome 13" and out[1] == "store 2", out)


def store_bytes(work):
    with open(os.path.join(work, "maravel.mon"), "rb") as source:
        return source.read()


# Frame faults on the second exchange, after a whole first one filled the store: each exchange
# ends with the step's outcome and leaves the store as it was. A stall comes before the server's
# first send after the login and lasts longer than a run may (a minute): the client's own wait of
# --timeout ends it.
FAULTS = [("close-mid-frame", "targets", 10), ("close-mid-frame", "tracks", 13),
          ("huge-length", "targets", 10), ("huge-length", "tracks", 13),
          ("garbage", "targets", 10), ("garbage", "tracks", 12),
          ("stall=120", "targets", 10), ("stall=120", "tracks", 11)]


def frame_faults(work):
    for fault, exchange, outcome in FAULTS:
        folder = os.path.join(work, "%s-%s" % (fault, exchange))
        os.makedirs(folder)
        with Server(folder, "--fault", fault + "@2") as server:
            status, out = run(folder, server, "targets")
            check(status == 0 and out[0] == "outcome 0", out)
            before = store_bytes(folder)
            status, out = run(folder, server, exchange, "--show", "7", "--length", "60",
                              "--timeout", "2")
        check(status == 1 and out[0] == "outcome %d" % outcome, (fault, exchange, out))
        check(store_bytes(folder) == before, (fault, exchange, "store changed"))


def history_and_store_failure(work):
    with Server(work) as server:
        history = os.path.join(work, "home", "History.txt")
        for exchange in ("targets", "tracks"):
            status, out = run(work, server, exchange, "--no-log")
            check(status == 0 and out[0] == "outcome 0", (exchange, out))
            check(not os.path.exists(history), (exchange, "History.txt written with --no-log"))
        run(work, server, "targets")
        check(os.path.exists(history), "History.txt not written without --no-log")
        # A store the disk refuses, after an exchange that went well: the command line was right.
        for exchange in ("targets", "tracks"):
            store = os.path.join(work, "missing", "maravel.mon")
            done = run_done(work, server, exchange, store=store)
            check(done.returncode == 1 and done.stdout.splitlines()[0] == "outcome 0",
                  (exchange, done.returncode, done.stdout, done.stderr))
            check(done.stderr == "mvtool: cannot write %s\n" % store, (exchange, done.stderr))


CASES = {"targets_then_tracks": targets_then_tracks, "refusal": refusal,
         "frame_faults": frame_faults, "history_and_store_failure": history_and_store_failure}

with tempfile.TemporaryDirectory() as folder:
    CASES[CASE](folder)
