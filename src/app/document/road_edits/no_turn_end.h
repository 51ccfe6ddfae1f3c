#pragma once

#include "core/map/geometry/points.h"

namespace mv {

// Which end of the second road a no-turn edit turns onto, for two roads that share both end
// points (first with first and last with last, or crosswise): kFarEndMark when the tap lies
// nearer the second road's last point than its first, else 0. Roads that do not share both ends
// meet at one junction only: 0.
u32 NoTurnEndMark(IntPoint firstStart, IntPoint firstEnd, IntPoint secondStart, IntPoint secondEnd,
                  DoublePoint tap);

}  // namespace mv
