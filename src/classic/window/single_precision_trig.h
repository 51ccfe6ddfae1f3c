#pragma once

#include "platform/int_types.h"

namespace mv::classic {

struct SineCosine {
    f32 sine = 0.0f;
    f32 cosine = 1.0f;
};

// Sine and cosine in single precision through tan(z / 2) from a continued fraction of three
// terms: close for |z| up to about pi / 4, and rougher the farther z lies beyond.
SineCosine FastSinCos(f32 z);

// FastSinCos kept within its close range for angles above pi / 4 by taking the complement,
// whose sine is the angle's cosine. The perspective's angles lie between about -pi / 4 and
// pi / 2, where this stays within a few units of the last place.
SineCosine SinCos(f32 z);

}  // namespace mv::classic
