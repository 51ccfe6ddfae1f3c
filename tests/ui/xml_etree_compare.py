#!/usr/bin/env python3
"""Checks `mvtool xml` against Python's xml.etree parser on every test file both accept.

usage: xml_etree_compare.py MVTOOL FOLDER

Each FOLDER/*.xml (kept as UTF-8) is written as little-endian UTF-16 and read by both. Text is
condensed as the program does (runs of 0x09-0x0D and blanks become one blank, ends trimmed,
blank text dropped); declarations and unknown constructs are left out of the comparison, since
the Python parser reports neither. Files that either side refuses are skipped; at least one
file must be compared.
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

WHITESPACE = "\t\n\x0b\x0c\r "


def escape(text):
    out = []
    for char in text:
        code = ord(char)
        if char == "\\":
            out.append("\\\\")
        elif char == "\n":
            out.append("\\n")
        elif char == "\r":
            out.append("\\r")
        elif char == "\t":
            out.append("\\t")
        elif code < 0x20:
            out.append("\\x%02X" % code)
        else:
            out.append(char)
    return "".join(out)


class Lines:
    """A parser target that prints what it is told in mvtool's form."""

    def __init__(self):
        self.lines = []
        self.depth = 0
        self.text = []

    def flush(self):
        text = "".join(self.text).strip(WHITESPACE)
        self.text = []
        text = re.sub("[" + WHITESPACE + "]+", " ", text)
        if text:
            self.lines.append("%d text %s" % (self.depth, escape(text)))

    def start(self, tag, attributes):
        self.flush()
        self.lines.append("%d element %s" % (self.depth, tag))
        for name, value in attributes.items():
            self.lines.append("%d attribute %s=%s" % (self.depth + 1, name, escape(value)))
        self.depth += 1

    def end(self, tag):
        self.flush()
        self.depth -= 1

    def data(self, data):
        self.text.append(data)

    def comment(self, text):
        self.flush()
        self.lines.append("%d comment %s" % (self.depth, escape(text)))

    def close(self):
        return self.lines


def main():
    mvtool, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    compared = 0
    with tempfile.TemporaryDirectory() as scratch:
        for source in sorted(folder.glob("*.xml")):
            data = source.read_text(encoding="utf-8").encode("utf-16-le")
            path = pathlib.Path(scratch) / source.name
            path.write_bytes(data)
            run = subprocess.run([mvtool, "xml", str(path)], capture_output=True, text=True)
            if run.returncode != 0:
                print("skipped %s: mvtool refuses it: %s" % (source.name, run.stdout.strip()))
                continue
            parser = ElementTree.XMLParser(target=Lines())
            try:
                parser.feed(data)
                expected = parser.close()
            except ElementTree.ParseError as error:
                print("skipped %s: Python refuses it: %s" % (source.name, error))
                continue
            kept = [line for line in run.stdout.splitlines()
                    if line.split(" ")[1] not in ("declaration", "unknown")]
            if kept != expected:
                print("%s differs:\n  mvtool: %s\n  Python: %s" % (source.name, kept, expected))
                return 1
            print("same: %s (%d lines)" % (source.name, len(kept)))
            compared += 1
    return 0 if compared > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
