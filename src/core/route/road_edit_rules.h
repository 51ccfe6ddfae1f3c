#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/map/support/alloc.h"
#include "core/route/router.h"
#include "platform/int_types.h"

namespace mv {

// The layered glyphs of a restricted turn by `angle` radians: sharp or slight, either way. A
// turn that is not straight on has glyphs of its own and, zoomed in, stands back along the
// arriving road.
std::u16string_view TurnGlyphs(f64 angle);

// Which way the arrows along a one-way road are written, by its one-way code.
enum class OneWayArrows {
    kNone,
    kAlongPoints,    // from the line's first point to its last
    kAgainstPoints,  // from its last point to its first
};
OneWayArrows OneWayArrowsFor(u8 directionCode);

// One speed sign of a road: its class, and the direction glyph (0 none, 1 forward, -1 backward).
struct SpeedSign {
    i32 value = -1;
    i32 direction = 0;
    friend bool operator==(const SpeedSign&, const SpeedSign&) = default;
};
// The speed signs of a road whose edges carry the classes `forward` and `backward` (-1 none, at
// least one of them set): one for both directions when they agree and the road is not `split`
// for editing its directions apart, else one per direction the one-way code leaves open. Unused
// places hold value -1.
std::array<SpeedSign, 2> RoadSpeedSigns(i32 forward, i32 backward, u8 directionCode, bool split);

// A forbidden turn from one road onto another, each signed by its way of travel.
struct TurnPair {
    i32 from = 0;
    i32 to = 0;
};

// The forbidden turns at the far end of every edge, from the last, whose road `inView` takes, at
// most four per road of the `lineCount`, sorted by their bytes (equal pairs side by side). None
// without memory for them.
template <typename InView>
requires std::predicate<InView&, u32> EngineVector<TurnPair> CollectTurnPairs(const jRouter& router,
                                                                              u32 lineCount,
                                                                              InView&& inView) {
    EngineVector<TurnPair> pairs{MV_ALLOC_TAG};
    const std::size_t room = std::size_t{lineCount} * 4;
    if (!ReserveOrRefuse(pairs, room)) return pairs;
    const u32 edgeTotal = router.EdgeCount();
    for (u32 e = edgeTotal; e-- > 0 && pairs.size() < room;) {
        const ConstRoadEdge edge = router.Edge(e);
        if (!inView(edge.Line()) || edge.Target() >= router.NodeCount()) continue;
        const ConstRoadNode node = router.Node(edge.Target());
        const u32 first = node.FirstEdge();
        if (first >= edgeTotal || node.EdgeCount() > edgeTotal - first) continue;
        for (u32 k = node.EdgeCount(); k-- > 0 && pairs.size() < room;) {
            const ConstRoadEdge next = router.Edge(first + k);
            if (next.NoTurnClosed() && next.Line() < lineCount) {
                pairs.push_back({edge.SignedLine(), next.SignedLine()});
            }
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const TurnPair& a, const TurnPair& b) {
        return std::memcmp(&a, &b, sizeof(TurnPair)) < 0;
    });
    return pairs;
}

// Per road of the `lineCount`, the speed class of its forward and of its backward edges (-1
// none); edges closed by a rule or marked by a route attachment give none. False without memory.
bool CollectLineSpeedClasses(const jRouter& router, u32 lineCount, EngineVector<i8>& forward,
                             EngineVector<i8>& backward);

}  // namespace mv
