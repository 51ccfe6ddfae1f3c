#pragma once

#include <algorithm>
#include <vector>

#include "cellwriter/road_cell.h"
#include "core/route/router.h"

namespace mv::test {

constexpr u32 Along(u32 line) {
    return cellwriter::GeoRef(line, cellwriter::kRefLine);
}

// A start line, a slow direct line to the finish line and a fast detour of three lines around
// it, all 1000 units a side:
//
//   1 start (0,0)-(1000,0), 2 direct (1000,0)-(3000,0), 6 finish (3000,0)-(4000,0);
//   3 (1000,0)-(1000,1000), 4 (1000,1000)-(3000,1000), 5 (3000,1000)-(3000,0).
inline constexpr u32 kLadderStart = 1;
inline constexpr u32 kLadderFinish = 6;
enum class LadderVariant {
    Plain,
    // No turn from the start line onto the direct line.
    NoTurn,
    // The direct line is one-way towards the start.
    OneWay,
    // The start line is one-way along its points.
    OneWayStart,
    // The direct line has speed class 0, and no turn leads onto the detour.
    StoppedDirect,
};

inline cellwriter::RoadCell LadderCell(LadderVariant variant) {
    using enum LadderVariant;
    cellwriter::RoadCell cell;
    const u32 start = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 direct = cell.AddLine({{1000, 0}, {3000, 0}});
    const u32 down = cell.AddLine({{1000, 0}, {1000, 1000}});
    const u32 across = cell.AddLine({{1000, 1000}, {3000, 1000}});
    const u32 up = cell.AddLine({{3000, 1000}, {3000, 0}});
    const u32 finish = cell.AddLine({{3000, 0}, {4000, 0}});
    cell.AddRoad({Along(start)}, variant == OneWayStart ? 2 : 1, 50, false, u"Start Road (old)");
    cell.AddRoad({Along(direct)}, variant == OneWay ? 3 : 1, variant == StoppedDirect ? 0 : 5,
                 false, u"Direct Lane");
    // The detour is a side passage.
    cell.SetRoadKind(cell.AddRoad({Along(down), Along(across), Along(up)}, 1, 50, false, u"Detour"),
                     2);
    cell.AddRoad({Along(finish)}, 1, 50, false, u"Finish Street");
    if (variant == NoTurn) cell.AddRestriction({Along(start), Along(direct)});
    if (variant == StoppedDirect) cell.AddRestriction({Along(start), Along(down)});
    return cell;
}

// Two ways into the junction X at (2000,0) from the start line's end: line 2 turns left into
// line 5 and is taken first, line 3 (slower) goes straight on and is cheaper in the end; line 4
// runs around to the finish line and costs between the two.
inline constexpr u32 kCheaperLaterFinish = 6;
inline cellwriter::RoadCell CheaperLaterCell() {
    cellwriter::RoadCell cell;
    const u32 start = cell.AddLine({{0, 0}, {1000, 0}});
    const u32 left = cell.AddLine({{1000, 0}, {2000, -100}, {2000, 0}});
    const u32 straight = cell.AddLine({{1000, 0}, {2000, 0}});
    const u32 around = cell.AddLine({{1000, 0}, {2000, 458}, {3000, 0}});
    const u32 on = cell.AddLine({{2000, 0}, {3000, 0}});
    const u32 finish = cell.AddLine({{3000, 0}, {4000, 0}});
    cell.AddRoad({Along(start), Along(left), Along(around), Along(on), Along(finish)}, 1, 50);
    cell.AddRoad({Along(straight)}, 1, 40);
    return cell;
}

// Line 1 from (0,0) to (1000,0) with `spokes` other lines leaving each of its ends.
inline cellwriter::RoadCell DoubleStarCell(i32 spokes) {
    cellwriter::RoadCell cell;
    std::vector<u32> references = {Along(cell.AddLine({{0, 0}, {1000, 0}}))};
    for (i32 i = 0; i < spokes; ++i) {
        references.push_back(Along(cell.AddLine({{0, 0}, {-1000, -1000 + 50 * i}})));
        references.push_back(Along(cell.AddLine({{1000, 0}, {2000, -1000 + 50 * i}})));
    }
    cell.AddRoad(references, 1, 50);
    return cell;
}

// What a search must leave as it found it: the nodes' edges and every byte of the graph's own
// edges.
inline std::vector<u8> GraphDigestBytes(const jRouter& router) {
    std::vector<u8> bytes;
    for (u32 i = 0; i < router.NodeCount() + kExtraNodes; ++i) {
        const ConstRoadNode node = router.Node(i);
        for (const u32 value : {node.FirstEdge(), node.EdgeCount()}) {
            for (int b = 0; b < 4; ++b)
                bytes.push_back(static_cast<u8>(value >> (8 * b)));
        }
    }
    const u8* edges = router.Edge(0).bytes;
    bytes.insert(bytes.end(), edges, edges + std::size_t{router.EdgeCount()} * kRoadEdgeSize);
    return bytes;
}

}  // namespace mv::test
