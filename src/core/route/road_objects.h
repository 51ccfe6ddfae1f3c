#pragma once

#include <optional>
#include <span>

#include "core/map/cells/chart.h"
#include "core/map/support/alloc.h"
#include "core/route/no_turn_pairs.h"
#include "core/route/road_records.h"
#include "core/route/router.h"

namespace mv {

// The road link type of an object: attribute 1698's byte, else attribute 1651's value.
inline constexpr u16 kAttributeLinkType = 1698;
inline constexpr u16 kAttributeLinkTypeWide = 1651;
// The link type of a restriction object that a correction disabled.
inline constexpr i8 kLinkDisabled = 127;

// Codes of the chart's edit list (the product corrections kept with the routing chart): the
// line in bits 8-31, the code in bits 0-7. 121..123 give the line direction code 1..3, 124 and
// 125 name one line of a no-turn pair each (125 with kFarEndMark), consecutive entries forming a
// pair; any other code is the line's speed class.
inline constexpr u8 kEditAlongOnly = 121;
inline constexpr u8 kEditAgainstOnly = 122;
inline constexpr u8 kEditBothWays = 123;
inline constexpr u8 kEditNoTurn = 124;
inline constexpr u8 kEditNoTurnFarEnd = 125;

// A line that can carry road edges: 1 .. L - 1 with at least two points.
bool IsRoadLine(const jChart& chart, u32 line);
IntPoint FirstPoint(const jChart& chart, u32 line);
IntPoint LastPoint(const jChart& chart, u32 line);

// The direction code a road object of link type 1..3 gives a line it names, reversed when its
// reference has the orientation flag.
u8 RoadDirectionOf(i32 linkType, bool reversed);

// The no-turn pair of two line references of a restriction object: from the first line onto
// the second, with kFarEndMark when the second is taken against its point order from the point
// where the first begins as travelled; none when either is no road line.
std::optional<NoTurnPair> RestrictionPair(const jChart& chart, u32 from, u32 to);

// The value that names the line `next` enters after `edge` in a no-turn pair: its line, plus
// kFarEndMark when it runs against its point order from the point where `edge`'s line begins as
// travelled.
u32 EnteredLineValue(const jChart& chart, ConstRoadEdge edge, ConstRoadEdge next);

// Calls `visit(lineReference)` for each line reference of a road feature's geometry reference.
template <typename Visit>
void ForEachLineReference(const jChart& chart, u32 reference, Visit visit) {
    const u8 flags = GeoRefFlags(reference);
    if (GeoRefFlag2(flags)) {
        if (GeoRefIndex(reference) >= chart.AreaCount()) return;
        const ChartArea area = chart.GetArea(GeoRefIndex(reference));
        const u32 count = GetRefCount(area);
        for (u32 i = 0; i < count; ++i)
            visit(GetAreaRef(area, i));
    } else if (GeoRefIsLine(flags)) {
        visit(reference);
    }
}

// The road network as the map itself gives it: the road objects and restriction objects, then
// the chart's edit list. Per line: the direction code (0 not a road), the speed class byte
// (kSpeedAbsent when none is given) and the owning feature; and the restrictions' pairs,
// sorted, each once.
struct MapRoadState {
    EngineVector<u8> directions{MV_ALLOC_TAG};
    EngineVector<u8> speeds{MV_ALLOC_TAG};
    EngineVector<u32> features{MV_ALLOC_TAG};
    EngineVector<NoTurnPair> pairs{MV_ALLOC_TAG};
};
// Throws std::bad_alloc when memory runs out.
void ReadMapRoadState(const jChart& chart, std::span<const u32> edits, MapRoadState& state);

// Whether a sorted list of pairs has one from `from`.
bool HasPairFrom(std::span<const NoTurnPair> sortedPairs, u32 from);

// The visits of every turn of the graph: `visit(into, next)` for each edge `next` that leaves
// the node an edge `into` reaches, once per node. Throws std::bad_alloc when memory runs out.
template <typename Visit>
void ForEachTurn(const jRouter& router, Visit visit) {
    EngineVector<u8> seen(router.NodeCount(), u8{0}, EngineAllocator<u8>(MV_ALLOC_TAG));
    for (u32 e = router.EdgeCount(); e-- > 0;) {
        const ConstRoadEdge into = router.Edge(e);
        const u32 target = into.Target();
        if (target >= router.NodeCount() || seen[target] != 0) continue;
        seen[target] = 1;
        const ConstRoadNode node = router.Node(target);
        for (u32 i = 0; i < node.EdgeCount(); ++i)
            visit(into, node.FirstEdge() + i);
    }
}

}  // namespace mv
