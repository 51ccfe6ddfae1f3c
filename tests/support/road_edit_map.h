#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "support/route_fixtures.h"
#include "support/routing_context.h"
#include "support/temp_dir.h"

namespace mv::test {

// A small grid for road edits, y growing downwards:
//
//   A(0,0) -1- B(1000,0) -2-> C(2000,0)
//     |3         |4             |5
//   D(0,1000) -6- E(1000,1000) -7- F(2000,1000)
//                  \____8 (by (1500,1300))____/
//
// Line 2 is one-way along its points, line 4 has class 30, line 6 class 0 ("No way"), line 8
// (class 40) shares both ends with line 7. Restrictions: from 4 onto 7 at E, listed twice, and
// from 7 onto 8 at F only (8 entered against its points from the junction where 7 ends).
inline constexpr u32 kOneWayLine = 2;
inline constexpr u32 kSlowLine = 4;
inline constexpr u32 kStoppedLine = 6;
inline constexpr u32 kStraightLine = 7;
inline constexpr u32 kBowLine = 8;

inline cellwriter::RoadCell EditGridCell() {
    using cellwriter::GeoRef;
    using cellwriter::kRefLine;
    using cellwriter::kRefReversed;
    cellwriter::RoadCell cell;
    const auto line = [&](std::vector<IntPoint> points) {
        return GeoRef(cell.AddLine(std::move(points)), kRefLine);
    };
    const u32 ab = line({{0, 0}, {1000, 0}});
    const u32 bc = line({{1000, 0}, {2000, 0}});
    const u32 ad = line({{0, 0}, {0, 1000}});
    const u32 be = line({{1000, 0}, {1000, 1000}});
    const u32 cf = line({{2000, 0}, {2000, 1000}});
    const u32 de = line({{0, 1000}, {1000, 1000}});
    const u32 ef = line({{1000, 1000}, {2000, 1000}});
    const u32 bow = line({{1000, 1000}, {1500, 1300}, {2000, 1000}});
    cell.AddRoad({ab, ad, cf, ef}, 1, 50, false, u"Grid");
    cell.AddRoad({bc}, 2, 50, false, u"One Way");
    cell.AddRoad({be}, 1, 30, false, u"Slow");
    cell.AddRoad({de}, 1, 0, false, u"Closed");
    cell.AddRoad({bow}, 1, 40, true, u"Bow");
    cell.AddRestriction({be, ef});
    cell.AddRestriction({be, ef});
    cell.AddRestriction({ef, bow | kRefReversed});
    return cell;
}

// A map archive of one routing cell, opened in a routing context with its graph.
class RoadEditMap {
public:
    explicit RoadEditMap(const cellwriter::RoadCell& cell = EditGridCell(), u16 version = 3) {
        const std::string catalog =
            "#title:Grid\n#codepage:1252\n#version:" + std::to_string(version) +
            "\n#scale:10000\n1 47.2 9.4 47.0 9.6\n*@roads 47.2 9.4 47.0 9.6 0 0 100\n";
        const std::vector<cellwriter::ZipMember> members = {
            {"Catalog", {catalog.begin(), catalog.end()}, false},
            {"roads", cellwriter::WriteCell(cell.Contents()), true}};
        EXPECT_TRUE(cellwriter::WriteZipArchive(Path(), members));
        Reopen();
    }

    // A new context over the same archive: the map as it was, without edits.
    void Reopen() {
        context = std::make_unique<RoutingContext>(power);
        EXPECT_EQ(context->OpenDocument(platform::Utf8ToUtf16(Path().string())), 0);
        chart = context->LoadRoutingChart();
        ASSERT_NE(chart, nullptr);
        router = context->GetChartRouter(*chart);
        ASSERT_NE(router, nullptr);
        ASSERT_TRUE(router->HasGraph());
    }

    std::filesystem::path Path() const { return folder.path() / "grid.qmf"; }
    std::filesystem::path File(std::string_view name) const { return folder.path() / name; }

    TempDir folder;
    platform::PowerNotifications power;
    std::unique_ptr<RoutingContext> context;
    jCtxChart* chart = nullptr;
    jRouter* router = nullptr;
};

// The graph's own edges and the router's byte table: what a fresh build gives.
inline std::vector<u8> GraphState(const jRouter& router) {
    std::vector<u8> bytes = GraphDigestBytes(router);
    for (u32 line = 0; line < router.LineCount(); ++line) {
        bytes.push_back(router.DirectionCode(line));
        bytes.push_back(router.ForwardSpeedClass(line));
        bytes.push_back(router.BackwardSpeedClass(line));
    }
    return bytes;
}

// Whether the turn from signed line `from` onto signed line `to` is closed by a restriction.
inline bool TurnClosed(const jRouter& router, i32 from, i32 to) {
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        const ConstRoadEdge into = router.Edge(e);
        if (into.SignedLine() != from) continue;
        const ConstRoadNode node = router.Node(into.Target());
        for (u32 i = 0; i < node.EdgeCount(); ++i) {
            const ConstRoadEdge next = router.Edge(node.FirstEdge() + i);
            if (next.SignedLine() == to) return next.NoTurnClosed();
        }
    }
    ADD_FAILURE() << "no turn from " << from << " onto " << to;
    return false;
}

}  // namespace mv::test
