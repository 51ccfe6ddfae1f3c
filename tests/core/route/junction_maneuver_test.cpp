#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cellwriter/road_cell.h"
#include "core/route/maneuver_decision.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "support/road_chart.h"
#include "support/route_fixtures.h"
#include "support/speaking_context.h"

namespace mv {
namespace {

using test::Along;

constexpr i32 kTwoWay = 1;
constexpr i32 kOneWay = 2;
constexpr i32 kRoundabout = 1;
constexpr i32 kAnnouncedTurn = 3;
constexpr i32 kUturnLane = 4;

// Every cell starts with line 1 from (0,0) to (1000,0), driven east; y grows to the south.
// Returns the start road's feature.
u32 StartRoad(cellwriter::RoadCell& cell, i32 linkType) {
    const u32 start = cell.AddLine({{0, 0}, {1000, 0}});
    return cell.AddRoad({Along(start)}, linkType, 50, false, u"Start Road");
}

// A one-way ring entered at its west point A (1000,0) and driven anticlockwise on the map,
// A-S-E-N-A, with an exit road at S, E and N; the route leaves at N, the third exit.
cellwriter::RoadCell RoundaboutCell(u32& finish) {
    cellwriter::RoadCell cell;
    StartRoad(cell, kTwoWay);
    const u32 ring[] = {
        cell.AddLine({{1000, 0}, {1200, 200}}),
        cell.AddLine({{1200, 200}, {1400, 0}}),
        cell.AddLine({{1400, 0}, {1200, -200}}),
        cell.AddLine({{1200, -200}, {1000, 0}}),
    };
    const u32 south = cell.AddLine({{1200, 200}, {1200, 1200}});
    const u32 east = cell.AddLine({{1400, 0}, {2400, 0}});
    const u32 north = cell.AddLine({{1200, -200}, {1200, -1200}});
    cell.SetRoadKind(cell.AddRoad({Along(ring[0]), Along(ring[1]), Along(ring[2]), Along(ring[3])},
                                  kOneWay, 50, false, u"Ring"),
                     kRoundabout);
    for (const u32 exit : {south, east, north})
        cell.AddRoad({Along(exit)}, kTwoWay, 50);
    finish = north;
    return cell;
}

// The start line is the last part of a one-way ring; at (1000,0) the ring bends away to the
// left and the route goes straight on out of it.
cellwriter::RoadCell RoundaboutExitCell(u32& finish) {
    cellwriter::RoadCell cell;
    cell.SetRoadKind(StartRoad(cell, kOneWay), kRoundabout);
    const u32 ring = cell.AddLine({{1000, 0}, {1300, -300}});
    const u32 out = cell.AddLine({{1000, 0}, {2000, 0}});
    cell.SetRoadKind(cell.AddRoad({Along(ring)}, kOneWay, 50), kRoundabout);
    cell.AddRoad({Along(out)}, kTwoWay, 50, false, u"Out Road");
    finish = out;
    return cell;
}

// Two one-way carriageways 800 units apart, eastbound on y = 0 and westbound on y = -800,
// joined at x = 1000 by a lane of road kind `laneKind`; the finish is on the westbound
// carriageway.
cellwriter::RoadCell UturnLaneCell(i32 laneKind, u32& finish) {
    cellwriter::RoadCell cell;
    StartRoad(cell, kOneWay);
    const u32 eastOn = cell.AddLine({{1000, 0}, {2000, 0}});
    const u32 westIn = cell.AddLine({{2000, -800}, {1000, -800}});
    const u32 westOn = cell.AddLine({{1000, -800}, {0, -800}});
    const u32 lane = cell.AddLine({{1000, 0}, {1000, -800}});
    cell.AddRoad({Along(eastOn)}, kOneWay, 50);
    cell.AddRoad({Along(westIn)}, kOneWay, 50);
    cell.AddRoad({Along(westOn)}, kOneWay, 50, false, u"Back Road");
    cell.SetRoadKind(cell.AddRoad({Along(lane)}, kOneWay, 50), laneKind);
    finish = westOn;
    return cell;
}

// A road going straight on at (1000,0) and a slip road bearing off gently to the right; the
// finish is on the slip road, whose road kind is `slipKind`.
cellwriter::RoadCell SlipRoadCell(i32 slipKind, u32& finish) {
    cellwriter::RoadCell cell;
    StartRoad(cell, kTwoWay);
    const u32 straight = cell.AddLine({{1000, 0}, {2000, 0}});
    const u32 slip = cell.AddLine({{1000, 0}, {1500, 100}, {2000, 100}});
    cell.AddRoad({Along(straight)}, kTwoWay, 50);
    cell.SetRoadKind(cell.AddRoad({Along(slip)}, kOneWay, 50, false, u"Slip Road"), slipKind);
    finish = slip;
    return cell;
}

TEST(JunctionManeuver, CellJunctionsAreDecidedAndSaidThroughTheRouteFollowing) {
    struct Case {
        const char* what;
        cellwriter::RoadCell (*cell)(u32& finish);
        i16 kind, exitNumber, kindAfter;
        std::string said;
    };
    const Case cases[] = {
        {"roundabout, third exit", RoundaboutCell, kManeuverCircle, 3, 0, "Circle/1 3/1 Exit/0"},
        {"leaving the roundabout", RoundaboutExitCell, kManeuverExit, 0, 0, "Exit/0"},
        {"U-turn lane between the carriageways",
         [](u32& finish) { return UturnLaneCell(kUturnLane, finish); }, kManeuverUturn, 0, 0,
         "Uturn/0"},
        // The two turns are 80 m apart, too far to join into a U-turn by themselves.
        {"the same crossing on a plain road", [](u32& finish) { return UturnLaneCell(0, finish); },
         kManeuverLeft, 0, kManeuverLeft, "Left/1 then/1 Left/0"},
        {"slip road, always announced",
         [](u32& finish) { return SlipRoadCell(kAnnouncedTurn, finish); }, kManeuverRight, 0, 0,
         "Right/0"},
        {"the same bend onto a plain road", [](u32& finish) { return SlipRoadCell(0, finish); },
         kManeuverKeepRight, 0, 0, "KeepRight/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        u32 finish = 0;
        const std::unique_ptr<jChart> chart = test::LoadRoadCell(c.cell(finish));
        jRouter router;
        ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
        ASSERT_EQ(router.AttachStart(1, 100, 0, {}), 1);
        ASSERT_EQ(router.AttachFinish(finish, router.GetLineLength(finish) / 2), 1);
        ASSERT_GT(router.FindRoute({}), 0);
        router.ResetGuidance();
        const f64 metres = router.MetresPerUnit();
        // Along the start line towards the junction at 10 m/s: one prompt, the near one.
        test::SpeakingContext context;
        std::string said;
        for (f64 x = 100; x < 1000; x += 10) {
            context.said.clear();
            ASSERT_TRUE(router.UpdateGuidance(context, nullptr, x, 0.0, 90.0, 30.0 / metres));
            router.SetOnRoute(true);
            i32 distance = 0;
            router.AnnounceManeuver(context, distance, 10);
            if (!context.said.empty()) said += (said.empty() ? "" : " | ") + context.said;
        }
        EXPECT_EQ(said, c.said);
        const RouteView view(router);
        EXPECT_EQ(view.Guidance().nextKind, c.kind);
        EXPECT_EQ(view.Guidance().exitNumber, c.exitNumber);
        EXPECT_EQ(view.Guidance().kindAfter, c.kindAfter);
    }
}

}  // namespace
}  // namespace mv
