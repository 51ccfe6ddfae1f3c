#!/usr/bin/env python3
"""check_layers.py on small trees of its own: what it reports, and that it fails for it."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

CORE_CMAKE = """\
set(engine_support_sources
    "${CMAKE_CURRENT_SOURCE_DIR}/map/alloc.cpp")
add_library(engine_support STATIC ${engine_support_sources})
add_library(core_current STATIC ${core_sources})
target_link_libraries(core_current PUBLIC engine_support
    # ui once stood here
    PRIVATE ZLIB::ZLIB)
"""
UI_CMAKE = "add_library(ui STATIC ${ui_sources})\ntarget_link_libraries(ui PUBLIC engine_support)\n"
APP_CMAKE = ("add_library(maravel_app STATIC ${{app_sources}})\n"
             "target_link_libraries(maravel_app PUBLIC {links})\n")


class CheckLayers(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as folder:
            project = pathlib.Path(folder)
            tree = {"src/core/CMakeLists.txt": CORE_CMAKE, "src/ui/CMakeLists.txt": UI_CMAKE}
            for name, text in {**tree, **files}.items():
                (project / name).parent.mkdir(parents=True, exist_ok=True)
                (project / name).write_text(text)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                status = check_layers.main([folder])
            return status, out.getvalue().splitlines()

    def test_reports_each_offence_with_its_place(self):
        cases = [
            ("a layer's folders and those below it", {
                "src/core/draw/view/a.cpp": '#include "core/draw/context/b.h"\n'
                                            '#include "core/route/c.h"\n',
                "src/ui/menu.cpp": '#include "core/map/alloc.h"\n#include <string>\n',
            }, []),
            ("an include of a layer above", {
                "src/core/map/chart.h": '#pragma once\n  #  include "core/route/router.h"\n',
            }, ["src/core/map/chart.h:2: core/map includes core/route: core/route/router.h"]),
            ("a relative include beside the engine", {
                "src/ui/menu.cpp": '#include "../core/draw/view/a.h"\n',
                "src/core/draw/view/a.h": "",
            }, ["src/ui/menu.cpp:1: ui includes core/draw: ../core/draw/view/a.h"]),
            ("the older edition on the current edition's drawing", {
                "src/classic/view_state.cpp": '#include "core/draw/view/a.h"\n'
                                              '#include "core/route/router.h"\n',
            }, ["src/classic/view_state.cpp:1: classic includes core/draw: core/draw/view/a.h"]),
            ("the engine support above core/map", {
                "src/core/map/alloc.cpp": '#include "core/map/geo.h"\n',
            }, ["src/core/map/alloc.cpp:1: engine_support includes core/map: core/map/geo.h"]),
            ("a link back up", {
                "src/core/CMakeLists.txt": CORE_CMAKE.replace("engine_support\n", "engine_support ui\n"),
            }, ["src/core/CMakeLists.txt:5: core_current links ui"]),
            ("the replay rig on either edition's engine, the program on the rig", {
                "src/replay/current_receiver.h": '#include "core/gps/gps_context.h"\n',
                "src/replay/classic_receiver.h": '#include "classic/gps_context.h"\n',
                "src/replay/CMakeLists.txt": "add_library(replay_rig STATIC a.cpp)\n",
                "src/app/feed.h": '#include "replay/replay_rig.h"\n',
                "src/app/CMakeLists.txt": APP_CMAKE.format(links="replay_rig"),
            }, []),
            ("a tool's header or library in the program", {
                "src/app/feed.h": '#include "nmea_replay/replay_rig.h"\n'
                                  '#include "../../tools/nmea_replay/replay_rig.h"\n',
                "tools/nmea_replay/replay_rig.h": "",
                "tools/nmea_replay/CMakeLists.txt": "add_library(nmea_replay STATIC a.cpp)\n",
                "src/app/CMakeLists.txt": APP_CMAKE.format(links="nmea_replay"),
            }, ["src/app/feed.h:1: app includes tools: nmea_replay/replay_rig.h",
                "src/app/feed.h:2: app includes tools: ../../tools/nmea_replay/replay_rig.h",
                "src/app/CMakeLists.txt:2: maravel_app links nmea_replay"]),
            ("a split folder's subfolders on those they may reach, a level deeper too", {
                "src/platform/widgets/dialogs/a.cpp": '#include "platform/widgets/controls/b.h"\n'
                                                      '#include "platform/window/window.h"\n'
                                                      '#include "platform/int_types.h"\n',
                "src/platform/time/clock.cpp": '#include "platform/locks/mutex.h"\n',
            }, []),
            ("a split folder's subfolder on one it may not reach", {
                "src/platform/time/clock.h": '#include "platform/window/window.h"\n',
                "src/platform/widgets/controls/b.h": '#include "platform/widgets/dialogs/a.h"\n',
                "src/platform/int_types.h": '#include "platform/text/text.h"\n',
            }, ["src/platform/int_types.h:1: platform includes platform/text: platform/text/text.h",
                "src/platform/time/clock.h:1: platform/time includes platform/window: "
                "platform/window/window.h",
                "src/platform/widgets/controls/b.h:1: platform/widgets/controls includes "
                "platform/widgets/dialogs: platform/widgets/dialogs/a.h"]),
            ("a test on its layer, those below, the test support and fixtures on them", {
                "tests/core/route/a_test.cpp": '#include "core/map/geo.h"\n'
                                               '#include "core/route/router.h"\n'
                                               '#include "support/road_chart.h"\n'
                                               '#include "cellwriter/cell_writer.h"\n',
                "tests/support/road_chart.h": "",
                "tools/cellwriter/cell_writer.h": "",
            }, []),
            ("a test on a layer above its own, a fixture above it, another test's header", {
                "tests/core/route/a_test.cpp": '#include "core/draw/portrayal/pres_inform.h"\n'
                                               '#include "nmea_replay/nmea_replay.h"\n'
                                               '#include "core/gps/nmea_text.h"\n',
                "tests/classic/b_test.cpp": '#include "../core/gps/nmea_text.h"\n',
                "tests/core/gps/nmea_text.h": "",
                "tools/nmea_replay/nmea_replay.h": "",
            }, ["tests/classic/b_test.cpp:1: classic includes core/gps: ../core/gps/nmea_text.h",
                "tests/core/route/a_test.cpp:1: core/route includes core/draw: "
                "core/draw/portrayal/pres_inform.h",
                "tests/core/route/a_test.cpp:2: core/route includes tools/nmea_replay: "
                "nmea_replay/nmea_replay.h",
                "tests/core/route/a_test.cpp:3: core/route includes core/gps: "
                "core/gps/nmea_text.h"]),
            ("a test on a tool no fixture, beside the tools' own tests", {
                "tests/core/map/a_test.cpp": '#include "mapmaker/osm_reader.h"\n',
                "tests/tools/b_test.cpp": '#include "mapmaker/osm_reader.h"\n'
                                          '#include "app/program_run.h"\n',
                "tests/app/program_run.h": '#include "app/shell/program.h"\n',
                "tools/mapmaker/osm_reader.h": "",
            }, ["tests/core/map/a_test.cpp:1: core/map includes tools/mapmaker: "
                "mapmaker/osm_reader.h"]),
            ("a tool on the program and other tools, never on a test's code", {
                "tools/mvtool/a.cpp": '#include "app/shell/program.h"\n'
                                      '#include "tool_options/arguments.h"\n'
                                      '#include "support/manual_clock.h"\n',
                "tools/tool_options/arguments.h": "",
                "tests/support/manual_clock.h": "",
            }, ["tools/mvtool/a.cpp:3: tools includes tests/support: support/manual_clock.h"]),
            ("a benchmark on anything, a test folder the layers do not name", {
                "bench/a_bench.cpp": '#include "app/shell/program.h"\n'
                                     '#include "support/manual_clock.h"\n'
                                     '#include "nmea_replay/nmea_replay.h"\n',
                "tests/support/manual_clock.h": "",
                "tools/nmea_replay/nmea_replay.h": "",
                "tests/extras/a_test.cpp": "",
            }, ["tests/extras/a_test.cpp:1: tests/extras has no place in the layers"]),
            ("a subfolder its split folder does not name", {
                "src/classic/extras/a.cpp": "",
            }, ["src/classic/extras/a.cpp:1: src/classic/extras has no place in classic's "
                "folders"]),
        ]
        for what, files, reported in cases:
            with self.subTest(what):
                status, lines = self.run_on(files)
                self.assertEqual(lines, reported)
                self.assertEqual(status, 1 if reported else 0)


if __name__ == "__main__":
    unittest.main()
