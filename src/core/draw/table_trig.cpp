#include "core/draw/table_trig.h"

#include "core/map/angle_units.h"
#include "core/map/numeric.h"
#include "core/map/rounding.h"

namespace mv {
namespace {

// The whole degree in 0..359; a NaN or far-out angle saturates before the reduction.
i32 WholeDegrees(f64 radians) {
    const i32 degrees = RoundToInt(radians * kDegreesPerRadian) % 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

f64 TableSinRad(f64 radians) {
    return SinDeg(WholeDegrees(radians));
}

f64 TableCosRad(f64 radians) {
    return CosDeg(WholeDegrees(radians));
}

}  // namespace mv
