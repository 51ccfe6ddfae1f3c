#include "core/window/portrayal/table_trig.h"

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {
f64 TableSinRad(f64 radians) {
    return SinDeg(WholeDegrees(radians * kDegreesPerRadian));
}

f64 TableCosRad(f64 radians) {
    return CosDeg(WholeDegrees(radians * kDegreesPerRadian));
}

}  // namespace mv
