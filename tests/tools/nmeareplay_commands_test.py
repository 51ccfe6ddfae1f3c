#!/usr/bin/env python3
"""The command-line contract of nmeareplay: a log it cannot read, and one nobody reads, end with
one line on standard error and exit status 1.

    nmeareplay_commands_test.py --build BUILD [CASE ...]
    nmeareplay_commands_test.py --list"""

import os

from command_checks import NMEA_LOGS, main


def refused(log):
    def case(checks):
        run = checks.run("nmeareplay", log)
        checks.check(run.status == 1 and run.err_line_count() == 1,
                     "exit status 1 and one line on standard error", run)
    return case


def nobody_reads(checks):
    """A log larger than the line holds ends once the line has taken nothing for a while, where
    it used to wait for ever."""
    checks.write("unread.log", "$GPGSV,1,1,00*79\r\n" * 20000)
    refused(checks.file("unread.log"))(checks)


CASES = {
    "nmeareplay.missing": refused("no-such.log"),
    "nmeareplay.folder": refused(NMEA_LOGS),
    "nmeareplay.nobody_reads": nobody_reads,
}

if __name__ == "__main__":
    main(CASES)
