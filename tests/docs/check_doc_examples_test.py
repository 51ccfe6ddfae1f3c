#!/usr/bin/env python3
"""check_doc_examples.py on small documents of its own: what it runs, matches and reports."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_doc_examples  # noqa: E402

DOCUMENT = """\
# Tool

<!-- example: run in . -->

    $ printf 'one\\ntwo\\nthree\\nfour 4.2\\n' > out.txt
    $ cat out.txt
    one
    ...
    four ...
    $ test -e missing
    (status 1)

Its usage:

    usage: tool FILE

In a window:

<!-- example: not run: it needs a window -->

    $ tool --window
"""


class CheckDocExamples(unittest.TestCase):
    def check(self, text):
        with tempfile.TemporaryDirectory() as folder:
            project = pathlib.Path(folder) / "project"
            build_bin = pathlib.Path(folder) / "bin"
            (project / "docs").mkdir(parents=True)
            build_bin.mkdir()
            document = project / "docs" / "tool.md"
            document.write_text(text)
            return check_doc_examples.check(project, build_bin, document)

    def test_examples_as_printed_pass(self):
        self.assertEqual(self.check(DOCUMENT), [])

    def test_a_line_printed_otherwise_fails_naming_the_command(self):
        faults = self.check(DOCUMENT.replace("    one\n", "    zero\n"))
        self.assertEqual(len(faults), 1)
        self.assertTrue(faults[0].startswith("docs/tool.md:5: $ cat out.txt"), faults[0])

    def test_another_status_fails(self):
        faults = self.check(DOCUMENT.replace("(status 1)", "(status 0)"))
        self.assertEqual(len(faults), 1)
        self.assertIn("status 1, not 0", faults[0])

    def test_a_command_without_a_marker_fails(self):
        faults = self.check(DOCUMENT.replace("<!-- example: not run: it needs a window -->\n", ""))
        self.assertEqual(faults, ["docs/tool.md:20: a command example without an example marker"])

    def test_lines_match_with_gaps_and_beginnings(self):
        matches = check_doc_examples.matches
        self.assertTrue(matches(["a", "...", "d"], ["a", "b", "c", "d"]))
        self.assertTrue(matches(["a", "..."], ["a"]))
        self.assertTrue(matches(["ms ..."], ["ms 45.1"]))
        self.assertFalse(matches(["a", "d"], ["a", "b", "d"]))
        self.assertFalse(matches(["ms ..."], ["s 45.1"]))


if __name__ == "__main__":
    unittest.main()
