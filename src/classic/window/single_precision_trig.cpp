#include "classic/window/single_precision_trig.h"

#include <initializer_list>

namespace mv::classic {

SineCosine FastSinCos(f32 z) {
    const f32 half = z * 0.5f;
    const f32 halfSquared = half * half;
    f32 fraction = 0.0f;
    for (const f32 k : {7.0f, 5.0f, 3.0f})
        fraction = halfSquared / (k - fraction);
    const f32 tangent = half / (1.0f - fraction);
    const f32 r = 1.0f / (tangent * tangent + 1.0f);
    return {r * tangent * 2.0f, (1.0f - tangent * tangent) * r};
}

SineCosine SinCos(f32 z) {
    if (static_cast<f64>(z) <= 0.7853981633974483) return FastSinCos(z);
    const SineCosine complement = FastSinCos(static_cast<f32>(1.5707963267948966) - z);
    return {complement.cosine, complement.sine};
}

}  // namespace mv::classic
