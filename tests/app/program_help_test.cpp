// The Help command from outside: the manual that ships beside the program, in the desktop's
// browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_run.h"
#include "platform/program_folder.h"
#include "support/file_contents.h"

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

}  // namespace
}  // namespace mv
