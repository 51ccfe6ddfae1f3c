// The Help command from outside: the manual that ships beside the program, in the desktop's
// browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_run.h"
#include "platform/files/program_folder.h"
#include "support/desktop_opener.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(ProgramHelp, TheManualShipsBesideTheProgramAndHelpOpensItFromThere) {
    const std::string manual = test::ReadFile(platform::ProgramFolder() / "Help/MaravelManual.htm");
    EXPECT_NE(manual.find("<title>Maravel"), std::string::npos);

    const test::ProgramHomeLinks home;
    const std::filesystem::path script = home.path() / "script";
    { std::ofstream(script) << "command 57670\nwait 100\n"; }
    const test::ToolRun run = test::RunProgram(
        home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + script.string() + "'", "2>&1");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("command 57670 app\nshell open \"Help/MaravelManual.htm\"\n"),
              std::string::npos)
        << run.out;
}

TEST(ProgramHelp, AMachineWithoutAProgramToOpenTheManualIsToldSo) {
    struct Case {
        bool opener;
        bool told;
    };
    // Headless, an opener shows nothing, and nothing is amiss.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        const test::ProgramHomeLinks home;
        const test::TempDir programs;
        const std::filesystem::path script = home.path() / "script";
        { std::ofstream(script) << "command 57670\nwait 100\n"; }
        const test::ToolRun run =
            test::RunProgram(home,
                             test::SearchPathWithOpener(programs.path(), c.opener) +
                                 " LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + script.string() + "'",
                             "2>&1");
        EXPECT_EQ(run.status, 0);
        const std::size_t box = run.out.find("msgbox stop ok \"No program to open ");
        EXPECT_EQ(box != std::string::npos, c.told) << run.out;
        if (c.told) {
            EXPECT_NE(run.out.find("Help/MaravelManual.htm\" -> ok\n", box), std::string::npos)
                << run.out;
        }
    }
}

}  // namespace
}  // namespace mv
