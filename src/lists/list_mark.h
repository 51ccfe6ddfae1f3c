#pragma once

#include <string>
#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jContext;
struct StyleRecord;

// The mark name of a place of the list `list`: "FACE:SIZE:SYMBOL|" (the line's symbol, else the
// list's default one; no prefix without either) and the place's short name (up to its first '^'),
// at most 256 UTF-16 units.
std::u16string ListMarkName(std::string_view name, i32 symbol, const StyleRecord& list);

// Marks the place of the list line `line` (of the list `list`) on the map of `context` and widens
// the box `min`..`max` (latitude, longitude in radians) by it. False without a position.
bool MarkListLine(std::string_view line, const StyleRecord& list, jContext& context, GeoPoint& min,
                  GeoPoint& max);

}  // namespace mv
