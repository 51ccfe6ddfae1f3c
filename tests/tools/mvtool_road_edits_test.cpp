// `mvtool road`, `road-edits`, `upd-info` and the edit actions of `route` on the sample map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/no_turn_pairs.h"
#include "core/route/road_objects.h"
#include "core/route/route_calculation.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/routing_context.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

std::string SampleMapPath() {
    return (platform::ProgramFolder() / "liechtenstein.qmf").string();
}

test::ToolRun Mvtool(std::vector<std::string> arguments) {
    return test::RunTool(MARAVEL_MVTOOL, arguments);
}

// The lines after "load ..." and the action lines: what the collection printed.
std::string EditLines(const std::string& out) {
    std::string edits;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end - at + 1);
        if (line.starts_with("edit ")) edits += line;
        at = end == std::string::npos ? out.size() : end + 1;
    }
    return edits;
}

TEST(MvtoolRoad, TapsTheRoadWithItsRestrictedTurns) {
    // Beside the sample map's restriction from line 2598 (one-way) onto 200.
    const test::ToolRun run =
        Mvtool({"road", SampleMapPath(), "47.21078,9.50298", "--scale", "1000"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "road -2598\nspeed 50 50\noneway 1\nnoturn 2598 200\n");
    EXPECT_EQ(Mvtool({"road", SampleMapPath(), "47.0,9.0"}).out, "road 0\n");
}

TEST(MvtoolRoadEdits, ActionsPrintTheirResultsAndTheEditsFollow) {
    EXPECT_EQ(Mvtool({"road-edits", SampleMapPath()}).out, "");
    const test::ToolRun run =
        Mvtool({"road-edits", SampleMapPath(), "--noturn", "2598:200", "--noturn", "200:2729",
                "--oneway", "2729:0", "--speed", "200:30:-1", "--speed", "2729:20:20", "--reset",
                "speed", "--speed", "2400:0:0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "noturn 2598 200 1\nnoturn 200 2729 1\noneway 2729 1 1\nspeed 200 1\n"
              "speed 2729 3\nreset speed\nspeed 2400 3\n"
              "edit speed 2400 both 0\n"
              "edit noturn removed 2598 200\nedit noturn added 200 2729\n"
              "edit oneway 2729 1\n");
}

TEST(MvtoolRoadEdits, SavedEditsReadBackAndDecode) {
    const test::TempDir folder;
    const std::string file = (folder.path() / "user.upd").string();
    const test::ToolRun saved =
        Mvtool({"road-edits", SampleMapPath(), "--noturn", "2598:200", "--oneway", "2729:1",
                "--speed", "200:30:-1", "--save", file});
    ASSERT_EQ(saved.status, 0);
    const std::string edits = EditLines(saved.out);
    EXPECT_EQ(edits,
              "edit speed 200 forward 30\nedit noturn removed 2598 200\nedit oneway 2729 1\n");
    EXPECT_TRUE(saved.out.ends_with("saved " + file + "\n"));

    const test::ToolRun loaded = Mvtool({"road-edits", SampleMapPath(), "--corrections", file});
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.out, "load " + file + " 1\n" + edits);

    const test::ToolRun info = Mvtool({"upd-info", file, "--map-id", "1"});
    EXPECT_EQ(info.status, 0);
    EXPECT_TRUE(info.out.starts_with("version 3\nmap-id 1\n" + edits + "date ")) << info.out;
    const std::string date = info.out.substr(info.out.find("date ") + 5, 8);
    EXPECT_TRUE(info.out.ends_with("stamp " + date + "\n")) << info.out;

    // Another map's identifier: refused, and the load exits 1.
    EXPECT_EQ(Mvtool({"upd-info", file, "--map-id", "2"}).out, "result other-map\n");
    const test::ToolRun other =
        Mvtool({"road-edits", SampleMapPath(), "--map-id", "2", "--save", file});
    EXPECT_EQ(other.status, 0);
    const test::ToolRun refused = Mvtool({"road-edits", SampleMapPath(), "--corrections", file});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "load " + file + " 0\n");
}

// Routes of `mvtool route` before and after one edit of a line the route takes.
class MvtoolRouteEdits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(SampleMapPath())), 0);
        jCtxChart* chart = context.LoadRoutingChart();
        ASSERT_NE(chart, nullptr);
        router = context.GetChartRouter(*chart);
        ASSERT_TRUE(CalculateRouteOnChart(
            context, *chart, {kFrom[0] * kRadiansPerDegree, kFrom[1] * kRadiansPerDegree},
            {kTo[0] * kRadiansPerDegree, kTo[1] * kRadiansPerDegree}, kNoHeading));
        // The steps run from the finish back to the start.
        const auto steps = RouteView(*router).Steps();
        travelled.assign(steps.rbegin(), steps.rend());
        ASSERT_GT(travelled.size(), 10u);
        plain = Route({});
        ASSERT_EQ(plain.status, 0);
    }

    test::ToolRun Route(std::vector<std::string> edits) {
        std::vector<std::string> arguments = {"route",      SampleMapPath(), "--from",
                                              "47.14,9.52", "--to",          "47.21,9.50"};
        arguments.insert(arguments.end(), edits.begin(), edits.end());
        return Mvtool(arguments);
    }

    static constexpr f64 kFrom[2] = {47.14, 9.52};
    static constexpr f64 kTo[2] = {47.21, 9.50};
    platform::PowerNotifications power;
    test::RoutingContext context{power};
    jRouter* router = nullptr;
    std::vector<RouteStep> travelled;
    test::ToolRun plain;
};

TEST_F(MvtoolRouteEdits, EachEditOfARouteLineChangesTheRoute) {
    const std::size_t middle = travelled.size() / 2;
    const RouteStep& here = travelled[middle];
    const RouteStep& next = travelled[middle + 1];
    const u32 line = static_cast<u32>(std::abs(here.line));
    const u32 entered =
        EnteredLineValue(*router->Chart(), router->Edge(here.edge), router->Edge(next.edge));
    // Code 2 leaves a line passable only against its points, 1 only along them.
    const std::string closing = router->Edge(here.edge).Reversed() ? "1" : "2";
    const std::vector<std::vector<std::string>> edits = {
        {"--noturn", std::to_string(line) + ":" + std::to_string(entered)},
        {"--oneway", std::to_string(line) + ":" + closing},
        {"--speed", std::to_string(line) + ":0:0"},
    };
    for (const auto& edit : edits) {
        const test::ToolRun run = Route(edit);
        EXPECT_EQ(run.status, 0) << edit[1];
        EXPECT_NE(run.out, plain.out) << edit[1];
    }
    // An edit undone by its reset leaves the route as it was.
    EXPECT_EQ(Route({"--speed", std::to_string(line) + ":0:0", "--reset", "speed"}).out, plain.out);
}

}  // namespace
}  // namespace mv
