#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv {

// Below this a point is treated as lying on the horizon: its projection would be unbounded.
inline constexpr f64 kHorizonEpsilon = 0.01;

// Sentinel y outputs of a failed projection: callers recognise and skip such points.
inline constexpr f64 kBeyondHorizonY = 2147483647.0;
inline constexpr f64 kAboveHorizonY = -2147483648.0;

// Projected corners of a band beyond this, in pixels, are too far off for a path's coordinates.
inline constexpr f64 kFarCorner = 32000.0;

// The values of the projection, in the order the transform keeps them, with the values it holds
// before its first set-up.
struct PerspectiveFields {
    f64 centreX = 0.0;         // half the frame width, pixels
    f64 height = 0.0;          // frame height h: the bottom edge y = h is the fixed line
    f64 eyeDistance = 0.0;     // D, the distance of the eye, pixels
    f64 eyeDistanceSin = 0.0;  // D sin(a), a the view angle of the last set-up
    f64 cosAngle = 0.0;        // cos(a); positive once set up, which the operations test
    f64 magnification = 10.0;  // m, never changed
    f64 tilt = 80.0;           // degrees; only SetTilt changes it
    f64 fieldOfView = 89.0;    // degrees, never changed
    f64 horizonMargin = 0.0;   // 5 once set up
};

// What ClipBelowHorizon makes of a window rectangle.
struct HorizonClip {
    ClipRect flat;      // flat pixels: the rectangle bounding the visible trapezoid
    bool sky = false;   // the top was pulled down, so the horizon shows in the window
    f64 horizon = 0.0;  // window y of the horizon line, 25 above the clipped top
    f64 top = 0.0;      // window y of the clipped top, the first row of the map shown
};

// The perspective (3D) view: the map is drawn flat and every point projected as seen by a raised
// eye looking over the bottom edge of the frame. The bottom line stays in place (stretched m
// times about the centre), points farther up are pulled toward a horizon.
class PerspectiveTransform {
public:
    // Stores `degrees` and returns true when it lies within 78..88; otherwise false, unchanged.
    bool SetTilt(f64 degrees);
    f64 GetTilt() const { return fields_.tilt; }
    const PerspectiveFields& Fields() const { return fields_; }

    // Prepares the projection for a width x height frame. A frame without area (or one whose
    // diagonal does not fit 32 bits) is refused: false, and the previous set-up stays in force,
    // so a transient empty window cannot put infinities into the next frame's geometry.
    bool Setup(i32 width, i32 height);

    // Flat to window pixels. False for a point at or behind the eye's horizon (and for a
    // non-finite one): outY becomes kBeyondHorizonY and outX is left as it was. Inline: the
    // route's outlines project every point.
    bool Project(f64 x, f64 y, f64& outX, f64& outY) const {
        const PerspectiveFields& f = fields_;
        const f64 q = f.eyeDistance - f.cosAngle * (y - f.height);
        // Written so that a NaN depth fails too.
        if (!(q > kHorizonEpsilon) || !std::isfinite(x) || !std::isfinite(y)) {
            outY = kBeyondHorizonY;
            return false;
        }
        const f64 inverse = 1.0 / q;
        outX = inverse * f.eyeDistance * f.magnification * (x - f.centreX) + f.centreX;
        outY = inverse * f.magnification * f.eyeDistanceSin * (y - f.height) + f.height;
        return true;
    }
    // Projects a and b as Project would each, into outA and outB: bit 0 of the result is set when
    // a is shown, bit 1 when b is; the output of a point refused means nothing. One division
    // serves both points.
    int ProjectPair(DoublePoint a, DoublePoint b, DoublePoint& outA, DoublePoint& outB) const;

    // Window to flat pixels, the exact inverse of Project. False for a point at or above the
    // horizon (or non-finite): outY becomes kAboveHorizonY and outX is left as it was.
    bool Unproject(f64 x, f64 y, f64& outX, f64& outY) const;

    // The same on integer pixels, outputs rounded half away from zero with saturation. On failure
    // outY is 2147483647 (ProjectInt) or -2147483648 (UnprojectInt) and outX means nothing.
    bool ProjectInt(i32 x, i32 y, i32& outX, i32& outY) const;
    bool UnprojectInt(i32 x, i32 y, i32& outX, i32& outY) const;

    // Projects every point in place, from the last to the first; a point that fails keeps its x
    // and gets y = kBeyondHorizonY.
    void ProjectPolyline(std::span<DoublePoint> points) const;

    // Projects every point in place, each as Project would; a point Project refuses takes the
    // place of the last one it projected before it, `held` for the first. Returns the last point
    // projected, or `held` when there was none.
    DoublePoint ProjectHolding(std::span<DoublePoint> points, DoublePoint held) const;

    // Limits a window rectangle to what lies below the horizon and returns the flat rectangle that
    // bounds the visible part. Nothing before the first set-up or for a rectangle that does not
    // unproject (non-finite values): the caller then keeps its frame as it is.
    std::optional<HorizonClip> ClipBelowHorizon(const ClipRect& window) const;

private:
    bool IsSetUp() const { return fields_.cosAngle > 0.0; }

    PerspectiveFields fields_;
};

inline int PerspectiveTransform::ProjectPair(DoublePoint a, DoublePoint b, DoublePoint& outA,
                                             DoublePoint& outB) const {
#if defined(__SSE2__)
    // The two x side by side and the two y: each lane takes the operations of Project in the same
    // order, and so rounds as Project does. Built from and stored as single values, so that no
    // wide load waits for two narrow stores.
    const PerspectiveFields& f = fields_;
    const __m128d xs = _mm_setr_pd(a.x, b.x);
    const __m128d ys = _mm_setr_pd(a.y, b.y);
    const __m128d down = _mm_sub_pd(ys, _mm_set1_pd(f.height));
    const __m128d q =
        _mm_sub_pd(_mm_set1_pd(f.eyeDistance), _mm_mul_pd(_mm_set1_pd(f.cosAngle), down));
    // Points in front of the eye with both coordinates finite.
    const __m128d signless = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d largest = _mm_set1_pd(std::numeric_limits<f64>::max());
    const __m128d finite = _mm_and_pd(_mm_cmple_pd(_mm_and_pd(xs, signless), largest),
                                      _mm_cmple_pd(_mm_and_pd(ys, signless), largest));
    const int shown =
        _mm_movemask_pd(_mm_and_pd(_mm_cmpgt_pd(q, _mm_set1_pd(kHorizonEpsilon)), finite));
    const __m128d inverse = _mm_div_pd(_mm_set1_pd(1.0), q);
    const __m128d centreX = _mm_set1_pd(f.centreX);
    const __m128d outX =
        _mm_add_pd(_mm_mul_pd(_mm_mul_pd(_mm_mul_pd(inverse, _mm_set1_pd(f.eyeDistance)),
                                         _mm_set1_pd(f.magnification)),
                              _mm_sub_pd(xs, centreX)),
                   centreX);
    const __m128d outY =
        _mm_add_pd(_mm_mul_pd(_mm_mul_pd(_mm_mul_pd(inverse, _mm_set1_pd(f.magnification)),
                                         _mm_set1_pd(f.eyeDistanceSin)),
                              down),
                   _mm_set1_pd(f.height));
    _mm_storel_pd(&outA.x, outX);
    _mm_storel_pd(&outA.y, outY);
    _mm_storeh_pd(&outB.x, outX);
    _mm_storeh_pd(&outB.y, outY);
    return shown;
#else
    return (Project(a.x, a.y, outA.x, outA.y) ? 1 : 0) |
           (Project(b.x, b.y, outB.x, outB.y) ? 2 : 0);
#endif
}

// The one transform of the process, shared by the drawing context, the renderers, the overlays
// and the stylus handling.
PerspectiveTransform& GetPerspectiveTransform();

// Project, ProjectInt and UnprojectInt of the process-wide transform.
bool PerspectiveProject(f64 x, f64 y, f64& outX, f64& outY);
bool PerspectiveProjectInt(i32 x, i32 y, i32& outX, i32& outY);
bool PerspectiveUnprojectInt(i32 x, i32 y, i32& outX, i32& outY);
// The projected point, or the point itself where the transform refuses it.
DoublePoint PerspectiveProjected(f64 x, f64 y);

}  // namespace mv
