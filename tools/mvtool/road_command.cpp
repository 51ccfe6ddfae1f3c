// mvtool road: the road a tap at a point finds, with its speeds, one-way rule and restricted
// turns, as the road-edit menu shows them.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/road_edits.h"
#include "core/route/road_objects.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "routing_map.h"

namespace mv::tool {
namespace {

constexpr i32 kViewWidth = 480;
constexpr i32 kViewHeight = 640;

// The restricted turns out of either end of `line`: (line, the line entered with its far-end
// mark), each once, in the order of the edges.
std::vector<std::pair<u32, u32>> RestrictedTurns(const jRouter& router, u32 line) {
    std::vector<std::pair<u32, u32>> turns;
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        const ConstRoadEdge edge = router.Edge(e);
        if (edge.Line() != line || edge.Target() >= router.NodeCount()) continue;
        const ConstRoadNode node = router.Node(edge.Target());
        for (u32 i = 0; i < node.EdgeCount(); ++i) {
            const ConstRoadEdge next = router.Edge(node.FirstEdge() + i);
            if (!next.NoTurnClosed()) continue;
            const std::pair turn{line, EnteredLineValue(*router.Chart(), edge, next)};
            if (std::find(turns.begin(), turns.end(), turn) == turns.end()) turns.push_back(turn);
        }
    }
    return turns;
}

std::string ClassText(i32 speedClass) {
    return speedClass < 0 ? "-" : std::to_string(speedClass);
}

}  // namespace

int RunRoad(Arguments& args) {
    std::string path;
    std::optional<GeoPoint> at;
    f64 scale = 5000;
    const OptionTable options{
        Valued("--scale", "N", "the map scale 1:N the road is looked for at (5000)",
               [&scale](std::string_view value) {
                   scale = ParseNumber(value, "--scale", 1.0, kLargestScale);
               }),
    };
    ReadOptions(args, options, [&](std::string_view word) {
        if (path.empty()) {
            path = word;
        } else if (!at) {
            at = ParseRouteEnd(word, "LAT,LON");
        } else {
            ThrowUnexpected(word);
        }
    });
    if (path.empty() || !at) throw UsageError{"road needs ARCHIVE LAT,LON"};

    platform::PowerNotifications power;
    ToolContext context(power);
    jCtxChart* chart = LoadRoutingMap(context, path);
    if (chart == nullptr) return 1;
    context.SetScreenSize(kViewWidth, kViewHeight);
    context.SetView(scale, *at, IntPoint{kViewWidth / 2, kViewHeight / 2});
    const i32 road = FindRoadAtPoint(context, kViewWidth / 2, kViewHeight / 2);
    std::printf("road %d\n", road);
    if (road == 0) return 0;
    const u32 line = static_cast<u32>(road < 0 ? -road : road);
    i32 forward = -1, backward = -1;
    GetRoadSpeedClasses(context, line, forward, backward);
    std::printf("speed %s %s\n", ClassText(forward).c_str(), ClassText(backward).c_str());
    std::printf("oneway %d\n", GetRoadOneWay(context, line));
    for (const auto& [from, to] : RestrictedTurns(*context.GetChartRouter(*chart), line))
        std::printf("noturn %u %u\n", from, to);
    return 0;
}

}  // namespace mv::tool
