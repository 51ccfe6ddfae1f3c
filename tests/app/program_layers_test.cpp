// The layers file on the running program: the map it names is shown without the layers it hides,
// and the main window takes the map's title.
#include <gtest/gtest.h>

#include <string>

#include "app/program_run.h"
#include "support/file_contents.h"

namespace mv {
namespace {

// The program on the sample map opened last at 1 : 5 000 in Vaduz, with `layers` as its layers
// file (none when empty); the screen it shows is written to shot.png.
test::ToolRun RunWithLayers(const test::ProgramHomeLinks& home, const std::string& layers) {
    if (!layers.empty()) test::WriteFile(home.path() / "layers", layers);
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
                    "StartLat=dword:82320199\nStartLon=dword:16598081\nStartScale=dword:5000\n"
                    "RecentFile=string:" +
                        home.SampleMap().string() + "\n");
    test::WriteFile(home.path() / "script",
                    "wait 100\nshot " + (home.path() / "shot.png").string() + "\n");
    return test::RunProgram(
        home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
        "2>&1");
}

TEST(ProgramLayers, ALayersFileHidingLayerTwoChangesTheScreen) {
    const test::ProgramHomeLinks plain;
    const test::ToolRun shown = RunWithLayers(plain, "");
    ASSERT_EQ(shown.status, 0) << shown.out;
    EXPECT_TRUE(test::Has(shown.out, "title \"liechtenstein\"\nlayers hidden 0\n")) << shown.out;

    const test::ProgramHomeLinks hiding;
    const test::ToolRun hidden =
        RunWithLayers(hiding, "#1 !dont edit 1st line!\nother.qmf 0\nLIECHTENSTEIN.QMF 2\n");
    ASSERT_EQ(hidden.status, 0) << hidden.out;
    EXPECT_TRUE(test::Has(hidden.out, "layers hidden 2\n")) << hidden.out;

    const std::string before = test::ReadFile(plain.path() / "shot.png");
    ASSERT_FALSE(before.empty());
    EXPECT_NE(test::ReadFile(hiding.path() / "shot.png"), before);
}

}  // namespace
}  // namespace mv
