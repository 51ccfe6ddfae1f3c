#pragma once

#include <span>
#include <vector>

#include "platform/int_types.h"

namespace mv {

// One passage over a road edge, as the traffic service uploads it.
struct EdgeTransit {
    u32 startTime = 0;  // local seconds since 1970 when the edge was entered
    u32 endTime = 0;    // when it was left; 0 while it is driven
    i32 edge = 0;       // road edge; negative when driven against its line's point order
    bool operator==(const EdgeTransit&) const = default;
};

inline constexpr std::size_t kEdgeTransitSize = 12;

// The records as the traffic client uploads them: 12 little-endian bytes each, in list order.
std::vector<u8> WriteEdgeTransits(std::span<const EdgeTransit> transits);

}  // namespace mv
