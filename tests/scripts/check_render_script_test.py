#!/usr/bin/env python3
"""scripts/render started from another folder writes its picture there, and says where.

The script runs in a copy of the project's scripts whose setup, CMake and mvtool are stand-ins:
mvtool writes the file named after --out, so the test sees where the picture goes without a
build.
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

PROJECT = pathlib.Path(__file__).resolve().parents[2]
MVTOOL = """#!/usr/bin/env bash
while [ $# -gt 0 ]; do
    if [ "$1" = --out ]; then echo picture > "$2"; fi
    shift
done
"""


def executable(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    path.chmod(0o755)


class RenderScript(unittest.TestCase):
    def test_a_picture_named_from_another_folder_is_written_there(self):
        with tempfile.TemporaryDirectory() as folder:
            top = pathlib.Path(folder)
            project = top / "project"
            executable(project / "scripts" / "render", (PROJECT / "scripts" / "render").read_text())
            executable(project / "scripts" / "setup", "#!/usr/bin/env bash\n")
            executable(project / "build" / "bin" / "mvtool", MVTOOL)
            executable(top / "path" / "cmake", "#!/usr/bin/env bash\n")
            caller = top / "caller"
            caller.mkdir()
            for given, written in (("v.png", caller / "v.png"),
                                   (str(top / "abs.png"), top / "abs.png")):
                with self.subTest(given=given):
                    run = subprocess.run(
                        [str(project / "scripts" / "render"), given], cwd=caller,
                        env=dict(os.environ, PATH=f"{top / 'path'}:{os.environ['PATH']}"),
                        capture_output=True, text=True)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertEqual(written.read_text(), "picture\n")
                    self.assertEqual(run.stdout, f"wrote {written}\n")
            self.assertFalse((project / "v.png").exists())


if __name__ == "__main__":
    sys.exit(unittest.main())
