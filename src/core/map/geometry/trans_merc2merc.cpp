#include "core/map/geometry/trans_merc2merc.h"

#include "core/map/geometry/numeric.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv {

jTransMerc2Merc::jTransMerc2Merc(const jGeoMercator& source, const jGeoMercator& target) {
    Reinit(source, target);
}

void jTransMerc2Merc::Reinit(const jGeoMercator& source, const jGeoMercator& target) {
    source_ = &source;
    target_ = &target;
    forward_ = ComputeMercatorAffine(source, target);
    backward_ = ComputeMercatorAffine(target, source);
}

jTransMerc2Merc::Affine jTransMerc2Merc::ComputeMercatorAffine(const jGeoMercator& from,
                                                               const jGeoMercator& to) {
    const f64 r = to.Factor() / from.Factor();
    const f64 unitsTo = to.UnitsPerMm();
    return Affine{(unitsTo / from.UnitsPerMm()) * r, (from.OffsetX() * r - to.OffsetX()) * unitsTo,
                  (to.OffsetY() - from.OffsetY() * r) * unitsTo};
}

DegreeRotation jTransMerc2Merc::ForwardRotation() const {
    return RotationByDegrees(360 - target_->RotationDeg());
}

bool jTransMerc2Merc::ForwardBy(const DegreeRotation& rotation, f64 x, f64 y,
                                DoublePoint& out) const {
    out = {forward_.s * x + forward_.ox, forward_.s * y + forward_.oy};
    rotation.Apply(out.x, out.y);
    return FitsInt32Range(out.x) && FitsInt32Range(out.y);
}

bool jTransMerc2Merc::Forward(f64 x, f64 y, DoublePoint& out) const {
    return ForwardBy(ForwardRotation(), x, y, out);
}

bool jTransMerc2Merc::ForwardPoints(std::span<const IntPoint> points,
                                    std::span<DoublePoint> out) const {
    const DegreeRotation rotation = ForwardRotation();
#if defined(__SSE2__)
    // A point's x and y side by side, each through the operations of ForwardBy in its order:
    // x cos + y (-sin) is x cos - y sin to the bit.
    const __m128d scale = _mm_set1_pd(forward_.s);
    const __m128d offset = _mm_setr_pd(forward_.ox, forward_.oy);
    const __m128d cos = _mm_set1_pd(rotation.cos);
    const __m128d sin = _mm_setr_pd(-rotation.sin, rotation.sin);
    const __m128d lowest = _mm_set1_pd(-2147483648.0);
    const __m128d highest = _mm_set1_pd(2147483647.0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const __m128d p =
            _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&points[i])));
        const __m128d v = _mm_add_pd(_mm_mul_pd(scale, p), offset);
        const __m128d r = _mm_add_pd(_mm_mul_pd(v, cos), _mm_mul_pd(_mm_shuffle_pd(v, v, 1), sin));
        _mm_storeu_pd(&out[i].x, r);
        if (_mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(r, lowest), _mm_cmple_pd(r, highest))) != 3) {
            return false;
        }
    }
    return true;
#else
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!ForwardBy(rotation, points[i].x, points[i].y, out[i])) return false;
    }
    return true;
#endif
}

bool jTransMerc2Merc::Backward(f64 x, f64 y, DoublePoint& out) const {
    RotatePoint(x, y, target_->RotationDeg());
    out = {backward_.s * x + backward_.ox, backward_.s * y + backward_.oy};
    return FitsInt32Range(out.x) && FitsInt32Range(out.y);
}

}  // namespace mv
