// The settings sheet on the running program over the sample map: each page changed by script in
// English and Russian and the settings file after the close, a layer hidden, a key given through
// the key dialog, and the pages as they look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/rendered_route.h"
#include "support/file_contents.h"
#include "support/golden_image.h"

namespace mv {
namespace {

constexpr const char* kSettingsHead = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n";

// The program on the sample map with `settings` and `script`, traced, in `lang`.
test::ToolRun RunSheet(const test::ProgramHomeLinks& home, const std::string& settings,
                       const std::string& script, const std::string& lang = "C") {
    test::WriteFile(home.path() / "maravel.settings", kSettingsHead + settings);
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(home,
                            "LANG=" + lang + " MARAVEL_TRACE=1 MARAVEL_SCRIPT='" +
                                (home.path() / "script").string() + "'",
                            "'" + home.SampleMap().string() + "' 2>&1");
}

std::string SettingsFile(const test::ProgramHomeLinks& home) {
    return test::ReadFile(home.path() / "maravel.settings");
}

TEST(ProgramSettingsSheet, EachPageChangedByScriptReachesTheSettingsFile) {
    const std::string script =
        "command 32800\nset 1010 2\nset 1125 0\npage 1\nset 1101 0\nset 1112 0\npage 2\n"
        "set 1117 4\nset 1122 1\npage 3\nset 1015 1\nset 1083 1\npage 4\nset 1038 driver\n"
        "set 1041 3\nset 1040 2\npress 1\nwait 100\n";
    const struct {
        const char* lang;
        std::string caption;
    } cases[] = {{"C", "\"Settings\""}, {"ru_RU.UTF-8", "\"Настройки\""}};
    for (const auto& c : cases) {
        const test::ProgramHomeLinks home;
        const test::ToolRun run = RunSheet(home, "TouchButtons=dword:252\n", script, c.lang);
        ASSERT_EQ(run.status, 0) << run.out;
        std::vector<std::string> shown;
        for (int page = 0; page < 5; ++page)
            shown.push_back("sheet " + c.caption + " page " + std::to_string(page));
        shown.push_back("sheet end ok");
        EXPECT_EQ(test::LinesStartingWith(run.out, "sheet "), shown) << run.out;
        const std::string settings = SettingsFile(home);
        for (const char* value :
             {"ShowScale=dword:2", "CameraElevation=dword:820", "TouchButtons=dword:188",
              "FastFind=dword:0", "WarnTime=dword:5", "ShowSpeed=dword:1", "COMbaud=dword:2",
              "Restart=dword:1", "SendTrafficPeriod=dword:3", "UpdPeriod=dword:10"}) {
            EXPECT_TRUE(test::Has(settings, value)) << c.lang << " " << value << "\n" << settings;
        }
        EXPECT_FALSE(test::Has(settings, "UpdLogin=string:\n")) << settings;
    }
}

TEST(ProgramSettingsSheet, CancelKeepsEveryPageAsItWasAndTheSheetOpensOnTheLastOkPage) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunSheet(home, "ShowScale=dword:1\n",
                 "command 32800\npage 2\npress 1\ncommand 32800\npage 0\nset 1010 0\npage 4\n"
                 "set 1038 someone\npress 2\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "sheet "),
              (std::vector<std::string>{"sheet \"Settings\" page 0", "sheet \"Settings\" page 2",
                                        "sheet end ok", "sheet \"Settings\" page 2",
                                        "sheet \"Settings\" page 0", "sheet \"Settings\" page 4",
                                        "sheet end cancel"}))
        << run.out;
    const std::string settings = SettingsFile(home);
    EXPECT_TRUE(test::Has(settings, "ShowScale=dword:1")) << settings;
}

TEST(ProgramSettingsSheet, DumpShowsThePageShown) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunSheet(home, "SendTrafficPeriod=dword:0\n", "command 32800\npage 4\ndump\npress 2\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(test::Has(run.out,
                          "dump 236\ncontrol 65535 static enabled \"Login:\"\n"
                          "control 1038 edit enabled \"\"\n"))
        << run.out;
    EXPECT_TRUE(test::Has(run.out,
                          "control 1041 combo enabled sel 0 \"never\"\n"
                          "item 1041 0 0 \"never\"\nitem 1041 1 1 \"1 min.\"\n"))
        << run.out;
    EXPECT_TRUE(test::Has(run.out, "control 1040 combo disabled sel 0 \"never\"\n")) << run.out;
    EXPECT_TRUE(
        test::Has(run.out, "control 1080 check disabled checked 0 \"Send jams information\"\n"))
        << run.out;
}

TEST(ProgramSettingsSheet, ALayerHiddenOnTheViewPageIsWrittenToTheLayersFile) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run = RunSheet(home, "", "command 32800\nset 1081 2\npress 1\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::ReadFile(home.path() / "layers"),
              "#1 !dont edit 1st line!\nliechtenstein.qmf 2\n");
}

TEST(ProgramSettingsSheet, FindTakesTheKeyOfZoomOutThroughTheKeyDialog) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run = RunSheet(
        home, "Buttons=string:C1 C2 C3 C4\n",
        "command 32800\npage 1\nset 230 1\nset 231 6\nkey App2\npress 1\npress 1\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(test::Has(run.out,
                          "dialog 226 open \"Button Setting\"\n"
                          "dialog 226 text 229 \"Operation <Find>\"\n"))
        << run.out;
    EXPECT_TRUE(test::Has(run.out, "dialog 226 end 1\n")) << run.out;
    EXPECT_TRUE(
        test::Has(SettingsFile(home), "Buttons=string:C1 0 C3 C4 0 C2 0 0 0 0 0 0 0 0 0 0 0\n"))
        << SettingsFile(home);
}

TEST(ProgramSettingsSheet, PedestrianRecalculatesTheRouteAsMvtoolRendersIt) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunSheet(home, "",
                 "wait 100\nsearch start 47.0660 9.5030 47.0660 9.5030\ncommand 32802\n"
                 "search finish 47.2380 9.5270 47.2380 9.5270\ncommand 32802\nwait 100\n"
                 "command 32800\npage 2\nset 1094 1\npress 1\ncommand 32800\nset 1097 1\n"
                 "press 1\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    std::string mvtool;
    const std::string rendered =
        test::RenderedRouteLine(home, "47.0660,9.5030:47.2380,9.5270", "--type pedestrian", mvtool);
    ASSERT_FALSE(rendered.empty()) << mvtool;
    // The route of the search, then the pedestrian's alone: Optimal was the type in force.
    const std::vector<std::string> routes = test::LinesStartingWith(run.out, "route found");
    ASSERT_EQ(routes.size(), 2u) << run.out;
    EXPECT_EQ(routes[1], rendered) << run.out << "\n" << mvtool;
    EXPECT_NE(routes[0], routes[1]);
    EXPECT_TRUE(test::Has(test::ReadFile(home.path() / "maravel.settings"), "RouteMode=dword:7"));
}

TEST(ProgramSettingsSheet, ThePagesAndTheKeyDialogLookAsTheyDid) {
    for (const char* lang : {"C", "ru_RU.UTF-8"}) {
        const test::ProgramHomeLinks home;
        const auto shot = [&home](int n) {
            return (home.path() / ("page" + std::to_string(n) + ".png")).string();
        };
        std::string script = "command 32800\n";
        for (int page = 0; page < 5; ++page)
            script += "page " + std::to_string(page) + "\nshot " + shot(page) + "\n";
        script += "page 1\nset 230 1\nset 231 6\nshot " + shot(5) + "\npress 2\npress 2\n";
        const test::ToolRun run = RunSheet(home, "", script, lang);
        ASSERT_EQ(run.status, 0) << run.out;
        const std::string suffix = std::string(lang) == "C" ? "_en" : "_ru";
        const char* names[] = {"view", "control", "router", "gps", "traffic", "key"};
        for (int n = 0; n < 6; ++n) {
            EXPECT_TRUE(test::MatchesGoldenFile(shot(n), MARAVEL_GOLDEN_DIR,
                                                std::string("settings_") + names[n] + suffix));
        }
    }
}

}  // namespace
}  // namespace mv
