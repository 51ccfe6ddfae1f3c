// The program with its settings file: what it reads at start and how it traces what it stores.
#include "app/settings/program_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/program_folder.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// A finish kept from the last run is set again at start, which stores it again at once; the
// trace shows each value as the file holds it and the flush.
TEST(ProgramSettings, TheProgramTracesWhatItStores) {
    test::TempDir home;
    const auto file = home.path() / "maravel.settings";
    test::WriteFile(file,
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\r\n"
                    "finishlat=dword:83000000\r\n"
                    "FINISHLON=dword:-16600000\r\n");
    const std::string map = (platform::ProgramFolder() / "liechtenstein.qmf").string();
    const test::ToolRun run = test::RunCommand(
        "MARAVEL_VIDEO=headless MARAVEL_TRACE=1 MARAVEL_HOME='" + home.path().string() + "' '" +
        MARAVEL_PROGRAM + "' '" + map + "' 2>&1 < /dev/null");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("setting FinishLat=dword:83000000\n"
                           "setting FinishLon=dword:-16600000\n"
                           "settings flush ok\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(test::ReadFile(file),
              "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
              "finishlat=dword:83000000\n"
              "FINISHLON=dword:-16600000\n");
}

}  // namespace
}  // namespace mv
