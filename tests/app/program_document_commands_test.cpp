// The document's commands from outside: each command of the main menu on the sample map with
// what the trace, the screen or the settings after the close show of it, the route of a search's
// start and finish, and the Open command's scan of a device root with the route kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/rendered_route.h"
#include "platform/files/folder_walk.h"
#include "platform/text/text.h"
#include "support/file_contents.h"

namespace mv {
namespace {

// The program with `settings` and `script`, traced: on the sample map shown whole, or without
// `commandLine` on the sample map where the settings leave the view.
test::ToolRun RunCommands(const test::ProgramHomeLinks& home, const std::string& settings,
                          const std::string& script, const std::string& variables = "",
                          bool commandLine = true) {
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nRecentFile=string:" +
                        home.SampleMap().string() + "\n" + settings);
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(home,
                            "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" +
                                (home.path() / "script").string() + "' " + variables,
                            (commandLine ? "'" + home.SampleMap().string() + "'" : "") + " 2>&1");
}

// Whether lines matching `patterns` ('*' any run of characters) come in `out` in their order.
bool HasInOrder(const std::string& out, const std::vector<std::string>& patterns) {
    std::istringstream in(out);
    auto pattern = patterns.begin();
    for (std::string line; pattern != patterns.end() && std::getline(in, line);) {
        if (platform::MatchesWildcardIgnoringCase(platform::Utf8ToUtf16(line),
                                                  platform::Utf8ToUtf16(*pattern)))
            ++pattern;
    }
    return pattern == patterns.end();
}

// A view on a road, at a scale where its edits are shown.
constexpr const char* kOnARoad =
    "StartLat=dword:82320199\nStartLon=dword:16598081\nStartScale=dword:5000\n"
    "ShowTraffic=dword:7\n";

TEST(ProgramDocumentCommands, EachCommandDoesWhatItsItemSays) {
    const struct {
        const char* name;
        std::string settings;
        std::string script;
        std::vector<std::string> lines;
        std::string variables = "";
        bool commandLine = true;
    } cases[] = {
        {"scale presets, step back, zoom and overview",
         "",
         "states 32798\ncommand 32797\nwait 100\ncommand 32782\nwait 100\ncommand 32798\nwait "
         "100\ncommand 32777\nwait 100\ncommand 32778\nwait 100\ncommand 32776\nwait 100\n",
         {"command 32797 doc", "view * scale 250000000 *", "command 32782 doc",
          "view * scale 5000 *", "command 32798 doc", "view * scale 250000000 *",
          "command 32777 doc", "view * scale 125000000 *", "command 32778 doc",
          "view * scale 250000000 *", "command 32776 doc", "view 47.159* 9.553* scale *"}},
        {"screen modes and palette",
         "",
         "command 32879\nwait 100\nstates 32878 32879\ncommand 32878\ncommand 32877\nwait 100\n"
         "states 32877 32881\ncommand 32881\nstates 32881\n",
         {"command 32879 doc", "state 32878 enabled unchecked", "state 32879 enabled checked",
          "command 32878 doc", "command 32877 doc",
          "view 47.159510 9.553647 scale 516854 rotation 0 perspective 0 night 1",
          "state 32877 enabled checked", "state 32881 enabled unchecked", "command 32881 doc",
          "state 32881 enabled checked", "setting Palette=dword:1", "setting Screen=dword:0",
          "setting RouteScheme=dword:1"}},
        {"full screen and stylus select",
         "",
         "command 32868\nstates 32868 32819\ncommand 32819\nstates 32819\n",
         {"command 32868 doc", "fullscreen 1", "state 32868 enabled checked",
          "state 32819 enabled unchecked", "command 32819 doc", "state 32819 enabled checked",
          "setting FullScreen=dword:1", "setting GestControl=dword:1"}},
        {"auto-zoom and the road edits shown",
         "",
         "command 302\ncommand 32837\ncommand 32840\nstates 302 32837 32840 32841\n",
         {"command 302 doc", "command 32837 doc", "command 32840 doc",
          "state 302 enabled unchecked", "state 32837 enabled checked",
          "state 32840 enabled checked", "state 32841 enabled unchecked",
          "setting AutoZoom=dword:0", "setting ShowTraffic=dword:5"}},
        {"the receiver's commands need its port",
         "",
         "states 32799 32801 32813 32811\ncommand 32799\ncommand 32813\n",
         {"state 32799 greyed unchecked", "state 32801 greyed unchecked",
          "state 32813 greyed unchecked", "state 32811 greyed checked", "command 32799 doc",
          "command 32813 doc", "gx close ok"}},
        {"a port that cannot be opened, and the track log",
         "COMport=dword:1\n",
         "answer ok\ncommand 32799\nanswer ok\ncommand 32813\nstates 32813\nanswer ok\n"
         "command 32813\n",
         {"command 32799 doc", "msgbox stop ok \"Cannot open COM-port\" -> ok", "command 32813 doc",
          "msgbox information ok \"Write Track On\" -> ok", "state 32813 enabled checked",
          "msgbox information ok \"Write Track Off\" -> ok"},
         "MARAVEL_COM1=/nonexistent/port"},
        {"monitoring asks for the login",
         "",
         "answer ok\ncommand 32882\n",
         {"command 32882 doc",
          "msgbox exclamation ok \"Fill Login and Password in the Settings (Traffic Service "
          "tab)!\" -> ok"}},
        {"the settings sheet cancelled still writes the settings",
         "",
         "command 32800\nmark open\npress 2\nmark after\n",
         {"command 32800 doc", "sheet \"Settings\" page 0", "mark open", "sheet end cancel",
          "setting COMport=dword:0", "settings flush ok", "mark after"}},
        {"update and jams",
         "",
         "states 32860 32862\ncommand 32860\ncommand 32862\n",
         {"state 32860 greyed unchecked", "state 32862 enabled unchecked", "command 32860 doc",
          "command 32862 doc"}},
        {"highlight off and bookmarks",
         "",
         "states 32803 32818\nsearch bookmark 47.1 9.5 47.1 9.5\ncommand 32802\n"
         "states 32818\nbookmarks close changed\ncommand 32818\n",
         {"state 32803 greyed unchecked", "state 32818 greyed unchecked", "ask search",
          "bookmarks saved 1", "state 32818 enabled unchecked", "command 32818 doc",
          "ask bookmarks", "bookmarks saved 1"}},
        {"route overview and removal",
         "",
         "states 32812 32806\nsearch start 47.066 9.503 47.066 9.503\ncommand 32802\n"
         "states 32812 32806\ncommand 32812\ncommand 32806\nstates 32812\n",
         {"state 32812 greyed unchecked", "state 32806 greyed unchecked", "ask search",
          "state 32812 enabled unchecked", "state 32806 enabled unchecked", "command 32812 doc",
          "command 32806 doc", "state 32812 greyed unchecked"}},
        {"traffic edits saved and reset",
         kOnARoad,
         "wait 100\nstates 32838 32839\npick 32823\ntap 0 26\nstates 32838 32839 32862\n"
         "answer no\ncommand 32839\nanswer yes\ncommand 32838\nstates 32838\n",
         {"state 32838 greyed unchecked", "state 32839 greyed unchecked", "edit speed 1602 0 0 1",
          "state 32838 enabled unchecked", "state 32839 enabled unchecked",
          "state 32862 greyed unchecked", "command 32839 doc",
          "msgbox question yesno \"Reset Traffic Conditions?\" -> no", "command 32838 doc",
          "msgbox question yesno \"Save Traffic Conditions?\" -> yes",
          "state 32838 greyed unchecked"},
         "",
         false},
    };
    for (const auto& c : cases) {
        const test::ProgramHomeLinks home;
        const test::ToolRun run =
            RunCommands(home, c.settings, "wait 100\n" + c.script, c.variables, c.commandLine);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out;
        EXPECT_TRUE(HasInOrder(run.out, c.lines)) << c.name << "\n" << run.out;
    }
}

TEST(ProgramDocumentCommands, ASearchsStartAndFinishGiveTheRouteMvtoolRenders) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunCommands(home, "",
                    "wait 100\nsearch start 47.0660 9.5030 47.0660 9.5030\ncommand 32802\n"
                    "search finish 47.2380 9.5270 47.2380 9.5270 Ruggell\ncommand 32802\n"
                    "wait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    std::string mvtool;
    const std::string rendered =
        test::RenderedRouteLine(home, "47.0660,9.5030:47.2380,9.5270", "", mvtool);
    ASSERT_FALSE(rendered.empty()) << mvtool;
    EXPECT_TRUE(HasInOrder(run.out, {"ask search", "ask search", rendered})) << run.out << "\n"
                                                                             << mvtool;
}

TEST(ProgramDocumentCommands, OpenScansTheDeviceRootAndMakesTheTickedMapsTheAtlas) {
    const test::ProgramHomeLinks home;
    const test::TempDir root;
    const std::filesystem::path maps = root.path() / "Maps";
    std::filesystem::create_directories(maps);
    std::filesystem::create_directories(root.path() / ".hidden");
    std::filesystem::copy_file(home.SampleMap(), maps / "Region.QMF");
    std::filesystem::copy_file(home.SampleMap(), maps / "other.qmf");
    std::filesystem::copy_file(home.SampleMap(), root.path() / ".hidden" / "secret.qmf");
    test::WriteFile(maps / "region.qmf.bak", "x");
    const test::ToolRun run =
        RunCommands(home, "",
                    "wait 100\nsearch start 47.0660 9.5030 47.0660 9.5030\ncommand 32802\n"
                    "search finish 47.2380 9.5270 47.2380 9.5270\ncommand 32802\n"
                    "atlas check 1 check 2 open 2\ncommand 57601\nwait 100\n",
                    "MARAVEL_ROOT='" + root.path().string() + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string region = (maps / "Region.QMF").string();
    const std::string other = (maps / "other.qmf").string();
    EXPECT_TRUE(HasInOrder(run.out,
                           {"command 57601 doc", "atlas row 1 unchecked \"" + region + "\"",
                            "atlas row 2 unchecked \"" + other + "\"", "ask atlas", "atlas set 2",
                            "open \"" + other + "\" 0", "setting RecentFile=string:" + other,
                            // The route again on the map opened.
                            "route found steps *", "setting Atlas=string:" + region + "|" + other}))
        << run.out;
    EXPECT_EQ(run.out.find("atlas row 3"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace mv
