#include "core/window/portrayal/table_trig.h"

#include "core/map/angle_units.h"
#include "core/map/numeric.h"
#include "core/map/rounding.h"

namespace mv {
f64 TableSinRad(f64 radians) {
    return SinDeg(WholeDegrees(radians * kDegreesPerRadian));
}

f64 TableCosRad(f64 radians) {
    return CosDeg(WholeDegrees(radians * kDegreesPerRadian));
}

}  // namespace mv
