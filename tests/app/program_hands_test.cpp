// The driver's hands on the running program: taps in the tap zones, a held zoom zone, a tap on
// a road with its menu, a route set by the menu and an edit of it saved at the close.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"

namespace mv {
namespace {

// 240 x 320 with the task bar above the view: the view's client pixel (x, y) is the screen's
// (x, y + 26), and the view is 268 pixels high.
constexpr int kViewTop = 26;

// The program with `settings` and `script`; on the command line's sample map, or without
// `commandLine` on the map it had open last, where the settings left the view.
test::ToolRun RunHands(const test::ProgramHomeLinks& home, const std::string& settings,
                       const std::string& script, bool commandLine = true,
                       const std::string& lang = "C") {
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n" + settings);
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(
        home,
        "LANG=" + lang + " MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() +
            "'",
        (commandLine ? "'" + home.SampleMap().string() + "'" : std::string()) + " 2>&1");
}

std::string Tap(int x, int y) {
    return "tap " + std::to_string(x) + " " + std::to_string(y + kViewTop) + "\n";
}

std::vector<double> Scales(const std::string& out) {
    std::vector<double> scales;
    const std::regex scale("scale ([0-9]+)");
    for (const std::string& line : test::LinesStartingWith(out, "view ")) {
        std::smatch m;
        if (std::regex_search(line, m, scale)) scales.push_back(std::stod(m[1]));
    }
    return scales;
}

// Find's zone is answered by the script, so that its search does not take the taps after it.
TEST(ProgramHands, EachTapZoneActsOnItsRelease) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunHands(home, "",
                 "wait 100\n" + Tap(20, 248) + Tap(220, 248) + Tap(20, 134) +
                     "search none 0 0 0 0\n" + Tap(220, 134) + Tap(120, 248) + "cmdmenu -\n" +
                     Tap(220, 14) + Tap(20, 14) + "wait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "zone "),
              (std::vector<std::string>{"zone 32777", "zone 32778", "zone 32779", "zone 32802",
                                        "zone 32801", "zone 1", "zone 32868"}))
        << run.out;
    EXPECT_NE(run.out.find("fullscreen 1"), std::string::npos) << run.out;
}

// The quick command menu's keyword, in any case, runs its command; an unknown one does nothing.
TEST(ProgramHands, TheCommandMenusKeywordRunsItsCommand) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunHands(home, "",
                 "wait 100\ncmdmenu PALETTE\n" + Tap(220, 14) + "cmdmenu Frobnicate\n" +
                     Tap(220, 14) + "cmdmenu Minimize\n" + Tap(220, 14) + "wait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "keyword "),
              (std::vector<std::string>{"keyword palette", "keyword minimize"}))
        << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "command 32877").size(), 1u) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "minimize").size(), 1u) << run.out;
}

TEST(ProgramHands, AHeldZoomZoneZoomsByTheFourthPowerOfANinth) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run = RunHands(home, "", "wait 100\nhold 20 274 1050\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<double> scales = Scales(run.out);
    ASSERT_GE(scales.size(), 2u) << run.out;
    EXPECT_NEAR(scales.back(), scales.front() * std::pow(0.9, 4), 0.5) << run.out;
}

// The script's F1 and F2 are the window's: the hardware buttons that zoom in and out.
TEST(ProgramHands, TheScriptsF1AndF2ZoomAsTheWindowsDo) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run = RunHands(home, "StartScale=dword:100000\n",
                                       "wait 100\nkey F1\nwait 100\nkey F2\nkey F2\n"
                                       "wait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "key "),
              (std::vector<std::string>{"key 0", "key 1", "key 1"}))
        << run.out;
    const std::vector<double> scales = Scales(run.out);
    ASSERT_EQ(scales.size(), 4u) << run.out;
    EXPECT_LT(scales[1], scales[0]) << run.out;
    EXPECT_GT(scales[2], scales[1]) << run.out;
    EXPECT_GT(scales[3], scales[2]) << run.out;
}

// The sample map open last, the view's top left pixel on its road 1602, at 1 : 5 000 with every
// road edit shown.
std::string OnARoad(const test::ProgramHomeLinks& home) {
    return "StartLat=dword:82320199\nStartLon=dword:16598081\nStartScale=dword:5000\n"
           "ShowTraffic=dword:7\nRecentFile=string:" +
           home.SampleMap().string() + "\n";
}

TEST(ProgramHands, ATapOnARoadOpensItsEditsOverThePointItems) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunHands(home, OnARoad(home), "wait 100\npick none\n" + Tap(0, 0), false);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "popup track"),
              std::vector<std::string>{
                  "popup track 32843 - 32845 - 32824 32825* 32826 32827 32828 32829 32830 32831 "
                  "32832 32834 32823 - 32859 - 32854 - 32804 32805 - 32779"})
        << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "tapped ").size(), 1u) << run.out;
    EXPECT_NE(run.out.find(" road -1602"), std::string::npos) << run.out;
}

// A Russian system gets the same menu on the road, and the close asks in Russian.
TEST(ProgramHands, InRussianTheRoadsMenuIsTheSameAndTheCloseAsksInRussian) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunHands(home, OnARoad(home), "wait 100\npick 32823\n" + Tap(0, 0) + "answer no\n", false,
                 "ru_RU.UTF-8");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "popup track"),
              std::vector<std::string>{
                  "popup track 32843 - 32845 - 32824 32825* 32826 32827 32828 32829 32830 32831 "
                  "32832 32834 32823 - 32859 - 32854 - 32804 32805 - 32779"})
        << run.out;
    EXPECT_NE(run.out.find("msgbox question yesnocancel \"Сохранить дорожную обстановку?\" -> no"),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "liechtenstein.user.upd"));
}

// A route set through the menu is the one mvtool finds between the tapped points; "No way" on
// its first road makes it go round, and the close saves the edit where mvtool reads it back.
TEST(ProgramHands, ARouteByTheMenuAndANoWayEditSavedAtTheClose) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        RunHands(home, OnARoad(home),
                 "wait 100\npick 32804\n" + Tap(0, 0) + "pick 32805\n" + Tap(200, 200) +
                     "pick 32823\n" + Tap(0, 0) + "answer yes\n",
                 false);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> tapped = test::LinesStartingWith(run.out, "tapped ");
    ASSERT_EQ(tapped.size(), 3u) << run.out;
    const auto at = [](const std::string& line) {
        std::istringstream in(line);
        std::string word, latitude, longitude;
        in >> word >> latitude >> longitude;
        return latitude + "," + longitude;
    };
    const std::vector<std::string> routes = test::LinesStartingWith(run.out, "route found");
    ASSERT_EQ(routes.size(), 2u) << run.out;
    const test::ToolRun mvtool = test::RunCommand(std::string("'") + MARAVEL_MVTOOL + "' route '" +
                                                  home.SampleMap().string() + "' --from " +
                                                  at(tapped[0]) + " --to " + at(tapped[1]));
    ASSERT_EQ(mvtool.status, 0) << mvtool.out;
    // The same metres, give or take the rounding of the traced points to a millionth of a
    // degree (about 0.1 m).
    const auto metres = [](const std::string& text, const char* pattern) {
        std::smatch m;
        return std::regex_search(text, m, std::regex(pattern)) ? std::stod(m[1]) : -1.0;
    };
    const double expected = metres(mvtool.out, "length_m ([0-9]+)");
    ASSERT_GT(expected, 0) << mvtool.out;
    EXPECT_NEAR(metres(routes[0], "length ([0-9]+)$"), expected, 1.0) << routes[0] << "\n"
                                                                      << mvtool.out;
    EXPECT_NE(run.out.find("edit speed 1602 0 0 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("msgbox question yesnocancel \"Save Traffic Conditions?\" -> yes"),
              std::string::npos)
        << run.out;

    const test::ToolRun corrections = test::RunCommand(
        std::string("'") + MARAVEL_MVTOOL + "' road-edits '" + home.SampleMap().string() +
        "' --corrections '" + (home.path() / "liechtenstein.user.upd").string() + "'");
    ASSERT_EQ(corrections.status, 0) << corrections.out;
    EXPECT_NE(corrections.out.find("edit speed 1602 both 0"), std::string::npos) << corrections.out;
}

}  // namespace
}  // namespace mv
