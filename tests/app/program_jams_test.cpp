// A jams file on the running program: a jam that closes a road of the route sends the route
// round it as mvtool's render does with the same jam, and once it has expired the jams timer
// reads the file again without it.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"
#include "support/jams_file_writer.h"

namespace mv {
namespace {

// The view's client pixel (x, y) is the screen's (x, y + 26) under the task bar.
constexpr int kJamsViewTop = 26;
// 2026-03-01 12:00:00 local: day 20513 since 1970.
constexpr i64 kJamsDay = 20513;

std::string TapInView(int x, int y) {
    return "tap " + std::to_string(x) + " " + std::to_string(y + kJamsViewTop) + "\n";
}

// "LAT,LON" of a "tapped LAT LON ..." line.
std::string TappedPoint(const std::string& line) {
    std::istringstream in(line);
    std::string word, latitude, longitude;
    in >> word >> latitude >> longitude;
    return latitude + "," + longitude;
}

// The steps and metres of a "route found steps S length M" line or of mvtool's
// "route steps S points P length M".
std::string StepsAndLength(const std::string& text) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("steps ([0-9]+).* length ([0-9]+)"))) return "";
    return m[1].str() + " " + m[2].str();
}

// The sample map's jams file: road 1425 closed both ways until `second` of the jams' day.
void WriteRoadClosedUntil(const test::ProgramHomeLinks& home, i64 second) {
    const std::vector<u8> jams =
        test::JamsFileBytes({{.object = 1425,
                              .forward = 0,
                              .reverse = 0,
                              .expiry = test::AutomationDate(kJamsDay, second)}},
                            "liechtenstein", 1);
    test::WriteFile(home.path() / "liechtenstein.jam", std::string(jams.begin(), jams.end()));
}

TEST(ProgramJams, AJamClosingARoadOfTheRouteSendsItRoundUntilItExpires) {
    const test::ProgramHomeLinks home;
    // Road 1425 (Krüzgass) on the route between the two taps closes for a minute both ways.
    WriteRoadClosedUntil(home, 12 * 3600 + 60);
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
                    "StartLat=dword:82320199\nStartLon=dword:16598081\nStartScale=dword:5000\n"
                    "RecentFile=string:" +
                        home.SampleMap().string() + "\n");
    test::WriteFile(home.path() / "script", "wait 100\npick 32804\n" + TapInView(0, 0) +
                                                "pick 32805\n" + TapInView(200, 200) +
                                                "command 32862\nwait 300000\nwait 100\n");
    const test::ToolRun run = test::RunProgram(
        home,
        "LANG=C MARAVEL_TRACE=1 MARAVEL_LOCAL_TIME=2026-03-01T12:00:00 MARAVEL_SCRIPT='" +
            (home.path() / "script").string() + "'",
        "2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "jams "),
              (std::vector<std::string>{"jams 1 ok kept 1 of 1 timer 300", "jams cleared",
                                        "jams 1 ok kept 0 of 1 timer none"}))
        << run.out;
    const std::vector<std::string> tapped = test::LinesStartingWith(run.out, "tapped ");
    const std::vector<std::string> routes = test::LinesStartingWith(run.out, "route found");
    ASSERT_EQ(tapped.size(), 2u) << run.out;
    ASSERT_EQ(routes.size(), 3u) << run.out;

    const std::string route = TappedPoint(tapped[0]) + ":" + TappedPoint(tapped[1]);
    test::WriteFile(home.path() / "closed.txt", "1425 0 0\n");
    const auto render = [&](const std::string& extra) {
        return test::RunCommand(std::string("'") + MARAVEL_MVTOOL + "' render '" +
                                home.SampleMap().string() + "' --size 240x268 --route " + route +
                                " --stats --out '" + (home.path() / "route.png").string() + "'" +
                                extra);
    };
    const test::ToolRun closed = render(" --jams '" + (home.path() / "closed.txt").string() + "'");
    ASSERT_EQ(closed.status, 0) << closed.out;
    const test::ToolRun open = render("");
    ASSERT_EQ(open.status, 0) << open.out;
    EXPECT_EQ(StepsAndLength(routes[1]), StepsAndLength(closed.out)) << run.out << closed.out;
    EXPECT_NE(StepsAndLength(routes[1]), StepsAndLength(routes[0])) << run.out;
    EXPECT_EQ(StepsAndLength(routes[2]), StepsAndLength(routes[0])) << run.out;
}

// Jams mode switched on by the Jams item is on again after a restart: the first paint applies
// the jams file, and the item is checked.
TEST(ProgramJams, JamsModeOutlivesARestart) {
    const test::ProgramHomeLinks home;
    WriteRoadClosedUntil(home, 13 * 3600);
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nRecentFile=string:" +
                        home.SampleMap().string() + "\n");
    const auto run = [&home](const std::string& script) {
        test::WriteFile(home.path() / "script", "wait 100\n" + script + "wait 100\n");
        const test::ToolRun ran = test::RunProgram(
            home,
            "LANG=C MARAVEL_TRACE=1 MARAVEL_LOCAL_TIME=2026-03-01T12:00:00 MARAVEL_SCRIPT='" +
                (home.path() / "script").string() + "'",
            "2>&1");
        EXPECT_EQ(ran.status, 0) << ran.out;
        return ran.out;
    };
    const std::string first = run("menu Menu/Traffic/Jams\n");
    // Applied, whatever the timer's seconds left to the jam's expiry.
    EXPECT_EQ(test::LinesStartingWith(first, "jams 1 ok kept 1 of 1 timer ").size(), 1u) << first;
    const std::string second = run("menu Menu/Traffic\n");
    EXPECT_EQ(test::LinesStartingWith(second, "jams 1 ok kept 1 of 1 timer ").size(), 1u) << second;
    EXPECT_TRUE(test::Has(second, " 32862* ")) << second;
}

}  // namespace
}  // namespace mv
