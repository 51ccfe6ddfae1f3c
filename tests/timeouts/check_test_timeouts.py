#!/usr/bin/env python3
"""Checks that every test of a build has a time limit of its own (the CTest property TIMEOUT),
so that one that hangs fails by itself rather than holding the whole run.

usage: check_test_timeouts.py CTEST BUILD_FOLDER

Prints each test without one, one a line, and exits 1 when there is any.
"""
import json
import subprocess
import sys


def main():
    ctest, build = sys.argv[1:3]
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    unlimited = [test["name"] for test in json.loads(listing).get("tests", [])
                 if not any(p["name"] == "TIMEOUT" for p in test.get("properties", []))]
    for name in unlimited:
        print("no TIMEOUT: " + name)
    sys.exit(1 if unlimited else 0)


if __name__ == "__main__":
    main()
