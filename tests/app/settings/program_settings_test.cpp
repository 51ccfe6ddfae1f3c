// The program with its settings file: what it reads at start and how it traces what it stores.
#include "app/settings/program_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "app/program_run.h"
#include "support/file_contents.h"

namespace mv {
namespace {

// A finish kept from the last run is set again at start, which stores it again at once; the
// trace shows each value as the file holds it and the flush. Their lines, which that changes
// nothing, stay as they were, to the spelling of the names and the line ends.
TEST(ProgramSettings, TheProgramTracesWhatItStores) {
    const test::ProgramHomeLinks home;
    const auto file = home.path() / "maravel.settings";
    test::WriteFile(file,
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\r\n"
                    "finishlat=dword:83000000\r\n"
                    "FINISHLON=dword:-16600000\r\n");
    const test::ToolRun run =
        test::RunProgram(home, "MARAVEL_TRACE=1", "'" + home.SampleMap().string() + "' 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("setting FinishLat=dword:83000000\n"
                           "setting FinishLon=dword:-16600000\n"
                           "settings flush ok\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(test::ReadFile(file).find("\nfinishlat=dword:83000000\r\nFINISHLON=dword:-16600000\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace mv
