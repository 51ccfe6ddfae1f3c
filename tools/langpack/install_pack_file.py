#!/usr/bin/env python3
"""Writes a language pack file, kept as UTF-8 in the source tree, as the program reads the packs:
UTF-16LE with a byte-order mark, line ends as they are.

usage: install_pack_file.py SOURCE.xml OUTPUT.xml
"""
import sys
from pathlib import Path


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text = Path(sys.argv[1]).read_bytes().decode("utf-8")
    output = Path(sys.argv[2])
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))


if __name__ == "__main__":
    main()
