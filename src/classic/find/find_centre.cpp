#include "classic/find/find_centre.h"

#include "classic/gps/gps_context.h"

namespace mv::classic {

GeoPoint FindRadiusCentre(jGPSContext& context) {
    GeoPoint centre;
    if (context.GetVehiclePosition(&centre)) return centre;
    if (context.perspective != 0.0) {
        const ViewRect view = context.GetViewRect();
        IntPoint ground{(view.left + view.right) / 2, view.bottom};
        context.Perspective().UnprojectInt(ground.x, ground.y, ground.x, ground.y);
        if (context.ScreenToGeo(ground.x, ground.y, centre)) return centre;
    }
    f64 north = 0.0, west = 0.0, south = 0.0, east = 0.0;
    context.GetProjectionBounds(north, west, south, east);
    return {(north + south) / 2.0, (west + east) / 2.0};
}

}  // namespace mv::classic
