// Dead reckoning: where the processed speed and course carry a position, slowing down as the
// vehicle slowed between its last two fixes.
#include <cmath>

#include "core/draw/context/draw_context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"

namespace mv {
bool jDrawContext::PredictPosition(f64 latitude, f64 longitude, u32 milliseconds, f64& outLatitude,
                                   f64& outLongitude) const {
    outLatitude = latitude;
    outLongitude = longitude;
    const f64 v = navigation.position.speed;
    const f64 course = navigation.position.course;
    if (!MovesForDeadReckoning(v) || course == kNoHeading || !std::isfinite(course)) return false;
    const f64 t = milliseconds / 1000.0;
    f64 s = v * t;
    // A vehicle that slowed down between its last two fixes keeps slowing down; two fixes at
    // the same tick tell nothing of it.
    const u32 between = navigation.position.fixTick - navigation.position.previousFixTick;
    if (navigation.position.previousSpeed > v && between > 0 && between < 3000) {
        const f64 a = (navigation.position.previousSpeed - v) * 4000.0 / between;
        s = v * t - 0.5 * a * t * t;
    }
    if (s <= 0.0) return true;

    const f64 d = s * 1.5706706731410453e-7;
    const i32 c = WholeDegrees(course);
    outLatitude = latitude + CosDeg(c) * d;
    const i32 latitudeDegrees = WholeDegrees(latitude * kDegreesPerRadian);
    // At a pole no eastward distance can be turned into longitude: it stays.
    if (latitudeDegrees != 90 && latitudeDegrees != 270) {
        outLongitude = longitude + SinDeg(c) / std::fabs(CosDeg(latitudeDegrees)) * d;
    }
    return true;
}

}  // namespace mv
