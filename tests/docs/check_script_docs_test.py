#!/usr/bin/env python3
"""check_script_docs.py on small trees of its own: what it reports, and that it fails for it."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_script_docs  # noqa: E402

PLAYER = 'if (verb == "tap" || verb == "rdown") {}\nif (verb == "quit") {}\n'
PROGRAM = 'platform::AddScriptLine("page", ReadPageLine);\nTrace("open \\"" + path);\n'
DEVICE = 'DeviceTrace(std::string("gx ") + what);\n'
DOCS = """\
# Scripting

## Script lines

| Line | Arguments | Meaning | Example |
|---|---|---|---|
| `tap` | X Y | Down and up. | `tap 1 2` |
| `rdown` | X Y | The right button. | `rdown 1 2` |
| `quit` | | Ends the script. | `quit` |
| `page` | N | A page. | `page 3` |

## Trace lines

| Line | Arguments | Meaning | Example |
|---|---|---|---|
| `open` | "PATH" R | A map opened. | `open "a.qmf" 0` |
| `gx open` | `ok\\|failed` | The buttons taken. | `gx open ok` |
"""


class CheckScriptDocs(unittest.TestCase):
    def run_on(self, player=PLAYER, program=PROGRAM, docs=DOCS):
        with tempfile.TemporaryDirectory() as folder:
            project = pathlib.Path(folder)
            files = {"src/platform/scripts/input_script.cpp": player, "src/app/lines.cpp": program,
                     "src/platform/buttons.cpp": DEVICE, "docs/scripting.md": docs}
            for name, text in files.items():
                (project / name).parent.mkdir(parents=True, exist_ok=True)
                (project / name).write_text(text)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                status = check_script_docs.main([folder])
            return status, out.getvalue().splitlines()

    def test_reports_each_line_out_of_step_and_fails(self):
        cases = [
            ("in step", {}, []),
            ("a device line added without a row",
             {"player": PLAYER + 'if (verb == "shake") {}\n'},
             ["script line 'shake' is read but has no row in docs/scripting.md"]),
            ("a program line added without a row",
             {"program": PROGRAM + 'AddScriptLine(\n    "zoom", ReadZoom);\n'},
             ["script line 'zoom' is read but has no row in docs/scripting.md"]),
            ("a row for a line no longer read",
             {"player": PLAYER.replace('verb == "rdown"', 'verb == "rup"'),
              "docs": DOCS.replace("| `rdown` |", "| `rup` |").replace(
                  "| `quit` |", "| `rdown` |\n| `quit` |")},
             ["script line 'rdown' has a row in docs/scripting.md but is not read"]),
            ("a trace line added without a row",
             {"program": PROGRAM + 'Trace("route found steps " + steps);\n'},
             ["trace line 'route' is traced but has no row in docs/scripting.md"]),
            ("a script line's row under the trace lines",
             {"docs": DOCS.replace("| `page` | N | A page. | `page 3` |\n", "") +
              "| `page` | N | A page. | `page 3` |\n"},
             ["script line 'page' is read but has no row in docs/scripting.md"]),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                status, lines = self.run_on(**changes)
                self.assertEqual(lines, expected)
                self.assertEqual(status, 1 if expected else 0)


if __name__ == "__main__":
    unittest.main()
