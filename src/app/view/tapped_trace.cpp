#include "app/view/tapped_trace.h"

#include <cstdio>

#include "core/map/geometry/angle_units.h"

namespace mv {

std::string TappedTraceLine(bool known, GeoPoint point, i32 road) {
    if (!known) return "tapped none road " + std::to_string(road);
    char line[96];
    std::snprintf(line, sizeof line, "tapped %.6f %.6f road %d", point.latitude / kRadiansPerDegree,
                  point.longitude / kRadiansPerDegree, road);
    return line;
}

}  // namespace mv
