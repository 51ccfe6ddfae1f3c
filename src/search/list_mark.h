#pragma once

#include <string>
#include <string_view>

#include "core/map/points.h"
#include "platform/int_types.h"

namespace mv {

// The mark name of a list place: "FACE:SIZE:SYMBOL|" (the line's symbol, else the list's default
// one; no prefix without either) and the place's short name (up to its first '^'), at most 256
// UTF-16 units.
std::u16string ListMarkName(std::string_view name, i32 symbol, u32 listIndex);

// Marks the place of list line `line` (of the list `listIndex`, counted from 0, of the open map)
// on the map and widens the box `min`..`max` (latitude, longitude in radians) by it. False
// without a map, such a list or a position.
bool MarkListLine(std::string_view line, u32 listIndex, GeoPoint& min, GeoPoint& max);

}  // namespace mv
