#pragma once

#include <string>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// What the full search dialog returns: a kind, a name and the two corners of the result's
// extent in radians, equal for a single point.
struct FullSearchResult {
    // 0 none, 1 Show, 2 ShowAll, 3 SetStart, 4 SetFinish, 5 AddToBookmark; others are none.
    i32 kind = 0;
    std::u16string name;
    GeoPoint first;
    GeoPoint second;
};

inline constexpr i32 kSearchShow = 1;
inline constexpr i32 kSearchShowAll = 2;
inline constexpr i32 kSearchSetStart = 3;
inline constexpr i32 kSearchSetFinish = 4;
inline constexpr i32 kSearchAddToBookmark = 5;

}  // namespace mv
