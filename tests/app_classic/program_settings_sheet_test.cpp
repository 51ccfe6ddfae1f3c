// maravel-classic's settings sheet on its sample map, headless: values changed on two pages reach
// the settings file with the values it does not know and a port its list cannot show kept, and
// the pages look as they did in English and Russian.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

constexpr const char* kSettingsHead = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n";

using test::ShellQuoted;

// The program on its sample map in `home` with `settings` and `script`, in `lang`, with the
// environment `variables` besides.
test::ToolRun RunSheet(const std::filesystem::path& home, const std::string& settings,
                       const std::string& script, const std::string& lang = "C",
                       const std::string& variables = "") {
    test::LinkClassicProgramFiles(home);
    test::WriteFile(home / "maravel.settings", kSettingsHead + settings);
    test::WriteFile(home / "script", script);
    return test::RunCommand("MARAVEL_HOME=" + ShellQuoted(home) +
                            " MARAVEL_VIDEO=headless LANG=" + lang + " " + variables +
                            " MARAVEL_SCRIPT=" + ShellQuoted(home / "script") +
                            " '" MARAVEL_CLASSIC_PROGRAM "' " +
                            ShellQuoted(home / "li-classic.qmf") + " </dev/null 2>&1");
}

TEST(ClassicProgramSettingsSheet, TwoPagesChangedReachTheSettingsFileWithTheOthersKept) {
    const test::TempDir home;
    const test::ToolRun run = RunSheet(
        home.path(),
        "COMport=dword:25\nCOMbaud=dword:4\nMonitorServer=string:elsewhere\nAtlas=string:a.qmf\n",
        "command 32800\nset 1083 1\npage 3\nset 1010 2\nset 1005 0\npress 1\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string settings = test::ReadFile(home.path() / "maravel.settings");
    for (const char* value :
         {"Restart=dword:1\n", "ShowScale=dword:2\n", "Orienter=dword:0\n", "COMport=dword:25\n",
          "COMbaud=dword:4\n", "MonitorServer=string:elsewhere\n", "Atlas=string:a.qmf\n"}) {
        EXPECT_TRUE(settings.find(value) != std::string::npos) << value << settings;
    }
}

TEST(ClassicProgramSettingsSheet, StoredValuesNoItemStandsForAreShownUnselectedAndKeptByOk) {
    const test::TempDir home;
    const test::ToolRun run =
        RunSheet(home.path(),
                 "COMport=dword:99\nTouchButtons=dword:255\n"
                 "NavPanStyle=dword:99\nUpdPeriod=dword:20\nShowScale=dword:7\n",
                 "command 32800\npage 1\npage 2\npage 3\npage 4\npress 1\n"
                 "wait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string settings = test::ReadFile(home.path() / "maravel.settings");
    // Every map button ticked: the bit no box stands for is dropped.
    for (const char* value :
         {"COMport=dword:99\n", "NavPanStyle=dword:99\n", "UpdPeriod=dword:20\n",
          "ShowScale=dword:7\n", "TouchButtons=dword:253\n"}) {
        EXPECT_TRUE(settings.find(value) != std::string::npos) << value << settings;
    }
}

TEST(ClassicProgramSettingsSheet, CancelWritesTheValuesAsTheyWere) {
    const test::TempDir home;
    const test::ToolRun run = RunSheet(home.path(), "ShowScale=dword:0\nRestart=dword:1\n",
                                       "command 32800\nset 1083 0\npage 3\nset 1010 2\npress 2\n"
                                       "wait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string settings = test::ReadFile(home.path() / "maravel.settings");
    EXPECT_TRUE(settings.find("ShowScale=dword:0\n") != std::string::npos) << settings;
    EXPECT_TRUE(settings.find("Restart=dword:1\n") != std::string::npos) << settings;
}

TEST(ClassicProgramSettingsSheet, FindTakesTheKeyOfZoomOutThroughTheKeyDialog) {
    const test::TempDir home;
    const test::ToolRun run = RunSheet(
        home.path(), "Buttons=string:C1 C2 C3 C4\n",
        "command 32800\npage 2\nset 230 1\nset 231 6\nkey App2\npress 1\npress 1\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string settings = test::ReadFile(home.path() / "maravel.settings");
    EXPECT_TRUE(settings.find("Buttons=string:C1 0 C3 C4 0 C2 0 0 0 0 0 0 0 0 0 0 0\n") !=
                std::string::npos)
        << settings;
}

TEST(ClassicProgramSettingsSheet, ALayersFileThatCannotBeWrittenIsTold) {
    const test::TempDir home;
    std::filesystem::create_directory(home.path() / "layers");
    const test::ToolRun run =
        RunSheet(home.path(), "", "command 32800\npage 3\nset 1081 2\npress 1\nwait 100\n", "C",
                 "MARAVEL_TRACE=1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("msgbox exclamation ok \"Cannot save <" +
                           (home.path() / "layers").string() + ">\""),
              std::string::npos)
        << run.out;
}

TEST(ClassicProgramSettingsSheet, ThePagesLookAsTheyDid) {
    const char* names[] = {"gps", "traffic", "control", "view", "router"};
    for (const char* lang : {"C", "ru_RU.UTF-8"}) {
        const test::TempDir home;
        const auto shot = [&home](int n) {
            return (home.path() / ("page" + std::to_string(n) + ".png")).string();
        };
        std::string script = "command 32800\n";
        for (int page = 0; page < 5; ++page)
            script += "page " + std::to_string(page) + "\nshot " + shot(page) + "\n";
        const test::ToolRun run = RunSheet(home.path(), "", script + "press 2\n", lang);
        ASSERT_EQ(run.status, 0) << run.out;
        const std::string suffix = std::string(lang) == "C" ? "_en" : "_ru";
        for (int n = 0; n < 5; ++n) {
            EXPECT_TRUE(test::MatchesGoldenFile(
                shot(n), MARAVEL_GOLDEN_DIR, std::string("classic_settings_") + names[n] + suffix));
        }
    }
}

}  // namespace
}  // namespace mv
