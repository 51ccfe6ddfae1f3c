#!/usr/bin/env python3
"""docs/scripting.md and the programs in step.

Every script line the player reads (the device's own in src/platform/scripts/input_script.cpp, those the
programs add through AddScriptLine) has a row in the table of script lines, and every row there
names a line the player reads. Every trace line whose first word is written out where it is
traced (Trace, DeviceTrace) has a row in the table of trace lines.

    check_script_docs.py PROJECT
"""
import pathlib
import re
import sys

DEVICE_VERB = re.compile(r'\bverb == "([a-z][a-z-]*)"')
ADDED_VERB = re.compile(r'\bAddScriptLine\(\s*"([a-z][a-z-]*)"')
TRACED_WORD = re.compile(r'\b(?:Device)?Trace\(\s*(?:std::string\()?"([a-z][a-z-]*)')
ROW_WORDS = re.compile(r"`([^`]+)`")


def table_keywords(markdown, heading):
    """The first words of the first column of the table under `heading`."""
    words = set()
    inside = False
    for line in markdown.splitlines():
        if line.startswith("## "):
            inside = line[3:].strip() == heading
            continue
        if not inside or not line.startswith("|"):
            continue
        first = line.split("|")[1]
        words.update(word.split()[0] for word in ROW_WORDS.findall(first) if word.split())
    return words


def source_words(files, pattern):
    return {word for path in files for word in pattern.findall(path.read_text(errors="replace"))}


def main(argv):
    project = pathlib.Path(argv[0])
    sources = sorted((project / "src").rglob("*.cpp"))
    markdown = (project / "docs" / "scripting.md").read_text()
    accepted = source_words([project / "src/platform/scripts/input_script.cpp"], DEVICE_VERB)
    accepted |= source_words(sources, ADDED_VERB)
    documented = table_keywords(markdown, "Script lines")
    traced = source_words(sources, TRACED_WORD)
    told = table_keywords(markdown, "Trace lines")
    faults = [f"script line '{word}' is read but has no row in docs/scripting.md"
              for word in sorted(accepted - documented)]
    faults += [f"script line '{word}' has a row in docs/scripting.md but is not read"
               for word in sorted(documented - accepted)]
    faults += [f"trace line '{word}' is traced but has no row in docs/scripting.md"
               for word in sorted(traced - told)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
