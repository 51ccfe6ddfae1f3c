#include "core/map/geometry/trans_dscu2merc.h"

namespace mv {
namespace {

// `from`'s plane to `to`'s through the geographic point, which starts at (0, 0).
bool ThroughGeographic(const jGeo& from, const jGeo& to, f64 x, f64 y, DoublePoint& out) {
    GeoPoint geo{0.0, 0.0};
    return from.Inverse(x, y, geo) && to.Forward(geo.latitude, geo.longitude, out);
}

}  // namespace

bool jTransDSCU2Merc::Forward(f64 x, f64 y, DoublePoint& out) const {
    return ThroughGeographic(*source_, *target_, x, y, out);
}

bool jTransDSCU2Merc::Backward(f64 x, f64 y, DoublePoint& out) const {
    return ThroughGeographic(*target_, *source_, x, y, out);
}

}  // namespace mv
