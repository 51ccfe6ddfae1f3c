#include "core/route/road_edit_rules.h"

#include "core/map/geometry/angle_units.h"
#include "core/route/router.h"

namespace mv {

std::u16string_view TurnGlyphs(f64 angle) {
    if (angle > kStraightOnRadians) return u"lin";
    if (angle >= 0.0) return u"rin";
    if (angle >= -kStraightOnRadians) return u"spq";
    return u"opq";
}

OneWayArrows OneWayArrowsFor(u8 directionCode) {
    // The arrow glyph points along the writing: the way the road may be driven.
    switch (directionCode) {
        case kAlongOnly:
            return OneWayArrows::kAlongPoints;
        case kAgainstOnly:
            return OneWayArrows::kAgainstPoints;
        default:
            return OneWayArrows::kNone;
    }
}

std::array<SpeedSign, 2> RoadSpeedSigns(i32 forward, i32 backward, u8 directionCode, bool split) {
    // A direction without a class of its own shows the other's.
    if (forward < 0) {
        forward = backward;
    } else if (backward < 0) {
        backward = forward;
    }
    if (directionCode == kAlongOnly) backward = -1;
    if (directionCode == kAgainstOnly) forward = -1;
    if (forward == backward && !split) return {SpeedSign{forward, 0}, SpeedSign{}};
    std::array<SpeedSign, 2> signs{};
    std::size_t n = 0;
    if (forward >= 0) signs[n++] = {forward, 1};
    if (backward >= 0) signs[n++] = {backward, -1};
    return signs;
}

bool CollectLineSpeedClasses(const jRouter& router, u32 lineCount, EngineVector<i8>& forward,
                             EngineVector<i8>& backward) {
    if (!ReserveOrRefuse(forward, lineCount) || !ReserveOrRefuse(backward, lineCount)) {
        return false;
    }
    forward.assign(lineCount, -1);
    backward.assign(lineCount, -1);
    for (u32 e = router.EdgeCount(); e-- > 0;) {
        const ConstRoadEdge edge = router.Edge(e);
        if ((edge.CostWord() >> 29) != 0 || edge.Line() >= lineCount) continue;
        (edge.Reversed() ? backward : forward)[edge.Line()] = static_cast<i8>(edge.SpeedClass());
    }
    return true;
}

}  // namespace mv
