#include "app/document/road_edits/no_turn_end.h"

#include "core/route/no_turn_pairs.h"

namespace mv {

u32 NoTurnEndMark(IntPoint firstStart, IntPoint firstEnd, IntPoint secondStart, IntPoint secondEnd,
                  DoublePoint tap) {
    const bool shareBoth =
        (IntPointsEqual(firstStart, secondStart) && IntPointsEqual(firstEnd, secondEnd)) ||
        (IntPointsEqual(firstStart, secondEnd) && IntPointsEqual(firstEnd, secondStart));
    if (!shareBoth) return 0;
    const auto squared = [&tap](IntPoint p) {
        const f64 dx = p.x - tap.x;
        const f64 dy = p.y - tap.y;
        return dx * dx + dy * dy;
    };
    return squared(secondEnd) < squared(secondStart) ? kFarEndMark : 0;
}

}  // namespace mv
