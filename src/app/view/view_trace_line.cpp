#include "app/view/view_trace_line.h"

#include <cstdio>

#include "core/map/geometry/angle_units.h"

namespace mv {

std::string ViewTraceLine(jContext& context, bool perspective, bool night) {
    const IntPoint centre = ViewCentre(context.GetViewRect());
    GeoPoint geo;
    context.ScreenToGeo(centre.x, centre.y, geo);
    char line[160];
    std::snprintf(
        line, sizeof line, "view %.6f %.6f scale %.0f rotation %.0f perspective %d night %d",
        geo.latitude / kRadiansPerDegree, geo.longitude / kRadiansPerDegree, context.GetScale(),
        static_cast<f64>(context.Projection().RotationDeg()), perspective ? 1 : 0, night ? 1 : 0);
    return line;
}

}  // namespace mv
