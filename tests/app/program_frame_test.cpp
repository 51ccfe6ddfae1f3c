// The program's frame from outside: the command bar's buttons and menu, full screen, each run
// in a program folder of its own.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "support/file_contents.h"

namespace mv {
namespace {

using test::Has;

// The program on the sample map with `script`, traced.
test::ToolRun RunScript(const test::ProgramHomeLinks& home, const std::string& script,
                        const std::string& variables = "") {
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(home,
                            "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" +
                                (home.path() / "script").string() + "' " + variables,
                            "'" + home.SampleMap().string() + "' 2>&1");
}

TEST(ProgramFrame, TheSixToolButtonsSendTheirCommands) {
    const struct {
        const char* screen;
        const char* dpi;
        // The middles of the six buttons, on the line along the bar's middle.
        std::array<int, 6> x;
        int y;
    } cases[] = {
        {"240x320", "96", {68, 92, 116, 140, 164, 188}, 307},
        {"480x640", "192", {132, 172, 212, 268, 324, 364}, 614},
    };
    for (const auto& c : cases) {
        const test::ProgramHomeLinks home;
        std::string taps = "wait 100\n";
        for (const int x : c.x) {
            const std::string at = std::to_string(x) + " " + std::to_string(c.y) + "\n";
            taps += "down " + at + "up " + at;
        }
        const test::ToolRun run =
            RunScript(home, taps + "wait 100\n",
                      std::string("MARAVEL_SCREEN=") + c.screen + " MARAVEL_DPI=" + c.dpi);
        ASSERT_EQ(run.status, 0) << run.out;
        std::size_t at = 0;
        for (const char* command : {"32777", "32778", "32798", "32801", "32818", "32802"}) {
            at = run.out.find(std::string("\ncommand ") + command + " ", at);
            EXPECT_NE(at, std::string::npos) << c.screen << " " << command << "\n" << run.out;
        }
    }
}

TEST(ProgramFrame, TheMenusAboutItemShowsTheMapAndItsVersion) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run = RunScript(home, "wait 100\nmenu Menu/About...\npress 1\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "\nsize 240 268\n")) << run.out;
    EXPECT_TRUE(Has(test::WithoutPlaces(run.out),
                    "popup bar 57601 32802 32818~ 32803~ - > > > > - 32800 57664 "
                    "57670 57665\ncommand 57664 app\ndialog 100 open \"Information\"\n"
                    "dialog 100 text 1030 \"Map: liechtenstein\"\n"
                    "dialog 100 text 1031 \"Version: 1.0\"\n"))
        << run.out;
}

TEST(ProgramFrame, AMissingMenuItemEndsTheScriptSayingWhichLine) {
    const test::ProgramHomeLinks home;
    // The map is not turned: there is nothing to orient.
    const test::ToolRun run = RunScript(home, "wait 100\nmenu Menu/View/Orient to North\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.out, "maravel: " + (home.path() / "script").string() +
                                 ": line 2: no menu item \"Orient to North\"\n"))
        << run.out;
}

TEST(ProgramFrame, FullScreenFromTheSettingsAndTheMenuTakesItAway) {
    const test::ProgramHomeLinks home;
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nFullScreen=dword:1\n");
    const test::ToolRun run = RunScript(home, "wait 100\nmenu Menu/View/Full Screen\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "\nsize 240 268\n")) << run.out;
    const std::string out = test::WithoutPlaces(run.out);
    const std::size_t full = out.find("\nsize 240 320\nfullscreen 1\n");
    ASSERT_NE(full, std::string::npos) << run.out;
    const std::size_t left =
        out.find(" 32868*\ncommand 32868 doc\nsize 240 268\nfullscreen 0\n", full);
    EXPECT_NE(left, std::string::npos) << run.out;
    EXPECT_TRUE(Has(test::ReadFile(home.path() / "maravel.settings"), "\nFullScreen=dword:0\n"));
}

}  // namespace
}  // namespace mv
