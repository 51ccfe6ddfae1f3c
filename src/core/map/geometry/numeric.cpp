#include "core/map/geometry/numeric.h"
#include "core/map/geometry/angle_units.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mv {
namespace {

struct DegreeTables {
    std::array<f32, 91> sine{};
    std::array<f32, 91> cosine{};
};

// Built once, before any coordinate system uses them; f32 as the shared tables always were, so
// that rotated points come out the same on every run and in both editions.
const DegreeTables& Tables() {
    static const DegreeTables tables = [] {
        DegreeTables t;
        for (int i = 0; i <= 90; ++i) {
            const double radians = i * kRadiansPerDegree;
            t.sine[i] = static_cast<f32>(std::sin(radians));
            t.cosine[i] = static_cast<f32>(std::cos(radians));
        }
        return t;
    }();
    return tables;
}

i32 ReduceDegrees(i32 degrees) {
    if (degrees >= 0 && degrees <= 360) return degrees;
    const i32 reduced = degrees % 360;
    return reduced < 0 ? reduced + 360 : reduced;
}

}  // namespace

f64 SinDeg(i32 degrees) {
    const auto& t = Tables().sine;
    const i32 d = ReduceDegrees(degrees);
    if (d <= 90) return t[d];
    if (d <= 180) return t[180 - d];
    if (d <= 270) return -t[d - 180];
    return -t[360 - d];
}

f64 CosDeg(i32 degrees) {
    const auto& t = Tables().cosine;
    const i32 d = ReduceDegrees(degrees);
    if (d <= 90) return t[d];
    if (d <= 180) return -t[180 - d];
    if (d <= 270) return -t[d - 180];
    return t[360 - d];
}

f64 FastAtan2(f64 y, f64 x) {
    if (x == 0.0) return y < 0.0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    int quadrant = 0;
    if (x < 0.0) quadrant = 1;
    if (y < 0.0) quadrant = x < 0.0 ? 3 : 2;
    x = std::fabs(x);
    y = std::fabs(y);

    f32 t = static_cast<f32>(y / x);
    const bool inverted = t > 1.0f;
    if (inverted) t = 1.0f / t;
    int sixths = 0;
    while (t > 0.2617994f) {  // pi/12
        t = (t * 1.7320508f - 1.0f) / (t + 1.7320508f);
        ++sixths;
    }
    const f32 t2 = t * t;
    f32 a = (0.5591371f / (t2 + 1.4087812f) + 0.6031058f - t2 * 0.05160454f) * t;
    a += static_cast<f32>(sixths) * 0.5235988f;
    if (inverted) a = 1.5707964f - a;

    switch (quadrant) {
        case 1:
            return std::numbers::pi - a;
        case 2:
            return -static_cast<f64>(a);
        case 3:
            return a - std::numbers::pi;
        default:
            return a;
    }
}

u32 IntSqrt(u32 n) {
    // The double root of a 32-bit value is within one of the floor root; the two corrections
    // make it exact for every input.
    u64 root = static_cast<u64>(std::sqrt(static_cast<f64>(n)));
    while (root * root > n)
        --root;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return static_cast<u32>(root);
}

f64 FastSqrt(f64 x) {
    if (!(x >= 0.0)) return 0.0;
    if (x < 42949672.0) return IntSqrt(static_cast<u32>(100.0 * x + 0.5)) * 0.1;
    return std::sqrt(x);
}

DegreeRotation RotationByDegrees(i32 degrees) {
    // North up, the usual case, needs no tables: what they give for no turn and a whole turn,
    // the sine of which is the table's 0 negated.
    if (degrees == 0) return {};
    if (degrees == 360) return {1.0, -0.0};
    return {CosDeg(degrees), SinDeg(degrees)};
}

i32 RotatePoint(f64& x, f64& y, i32 degrees) {
    RotationByDegrees(degrees).Apply(x, y);
    return 1;
}

}  // namespace mv
