#!/usr/bin/env python3
"""A lockstep mvtool drive with the traffic worker against the test server: every passage the
drive closed reaches the server once, in uploads the server accepted.
traffic_test.py MVTOOL NETSERVER MAP FORM WORK."""

import os
import subprocess
import sys
import time

MVTOOL, NETSERVER, MAP, FORM, WORK = sys.argv[1:6]


def main():
    os.makedirs(WORK, exist_ok=True)
    port_file = os.path.join(WORK, "port")
    record = os.path.join(WORK, "record")
    password = os.path.join(WORK, "password")
    for stale in (port_file, record):
        if os.path.exists(stale):
            os.remove(stale)
    with open(password, "w") as out:
        out.write("secret\n")
    log = os.path.join(WORK, "drive.log")
    with open(log, "wb") as out:
        subprocess.run([MVTOOL, "nmeagen", MAP, "--from", "47.1660,9.5090",
                        "--to", "47.1395,9.5225", "--speed", "60"], stdout=out, check=True)
    server = subprocess.Popen([sys.executable, NETSERVER, "--port-file", port_file,
                               "--login", "user", "--password-file", password,
                               "--record", record])
    try:
        for _ in range(500):
            if os.path.exists(port_file):
                break
            time.sleep(0.01)
        with open(port_file) as source:
            port = int(source.read())
        home = os.path.join(WORK, "home")
        os.makedirs(home, exist_ok=True)
        environment = dict(os.environ, MARAVEL_HOME=home, MARAVEL_PASSWORD="secret")
        environment.pop("MARAVEL_CONNMGR", None)
        done = subprocess.run([MVTOOL, "drive", MAP, "--nmea", log, "--to", "47.1395,9.5225",
                               "--traffic", "127.0.0.1:%d" % port, "--login", "user"],
                              capture_output=True, text=True, env=environment, timeout=300)
    finally:
        server.terminate()
        assert server.wait(10) == 0
    assert done.returncode == 0, done.stderr
    subprocess.run(["awk", "-f", FORM], input=done.stdout, text=True, check=True)
    lines = [line.split("\t") for line in done.stdout.splitlines()]
    transits = sorted(tuple(line[2:]) for line in lines if line[0] == "transit")
    uploads = [line for line in lines if line[0] == "upload"]
    with open(record, encoding="utf-8") as source:
        received = sorted(tuple(line.rstrip("\n").split("\t")[2:]) for line in source
                          if line.startswith("transit\t"))
    assert len(transits) > 1, done.stdout
    assert transits == received, (transits, received)
    # More than one upload: the period ran out during the drive, and the last wake took the rest.
    assert len(uploads) > 1 and all(line[3] == "ok" for line in uploads), uploads
    assert sum(int(line[2]) for line in uploads) == len(transits), uploads


main()
