#pragma once

#include <span>

#include "core/map/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// The camera and the frame of the perspective, in the order the transform keeps them. Lengths
// are pixels: the camera looks at the flat view from `cameraHeight` above it and
// `cameraDistance` back from it; a larger perspective value stands it farther back and so
// tilts the view less.
struct PerspectiveFields {
    f64 cameraDistance = 1.0;  // b = 1.1 h v
    f64 width = 1.0;           // w
    f64 cameraHeight = 1.0;    // a = 1.1 h
    f64 viewAngle = 0.0;       // theta = atan2(a, b)
    f64 halfFieldAngle = 0.0;  // phi = atan2(w / 2, b)
    f64 tanHalfField = 0.0;
    f64 sinViewAngle = 0.0;
    f64 distanceCos = 0.0;  // b cos theta
    f64 distanceSin = 0.0;  // b sin theta
    f64 topWidth = 0.0;     // the width of the footprint at the top row
    f64 bottomWidth = 0.0;  // and at the bottom row
    f64 depthLimit = 0.0;   // 1.1 h v v less 1e-5: the farthest depth below a that projects
    f64 topOffset = 0.0;    // h / 20, added to every flat row
    f64 topRow = 0.0;       // the unscaled row of the flat top edge
    f64 verticalScale = 1.0;
    f64 horizontalScale = 1.0;
    f64 height = 0.0;  // h
    f64 verticalStretch = 1.0;
    i32 horizonShift = 0;  // n, the rows cut off at the top
};

// The older edition's perspective view: the flat view's top and bottom edges stay where they
// are and the rows between are pressed toward the top and widened toward the bottom. The
// geometry is f64; the angles go through the single-precision FastAtan2 and SinCos, so that an
// unprojected point comes back within single-precision error.
//
// A transform that is not set up for a frame with area and a positive perspective value is the
// plan: every operation gives the point back as it is.
class PerspectiveTransform {
public:
    PerspectiveTransform();

    // Prepares a frame of width x height pixels with the perspective value v: afterwards the
    // flat points (width / 2, 0) and (width / 2, height) project to rows 0 and height and
    // (0, 0) to column 0. The horizon shift is reset to 0. A frame lower or narrower than one
    // pixel, or a value that is not positive or gives no finite camera, leaves the plan.
    void Setup(i32 width, i32 height, f64 value);

    // Cuts n rows off the top: what lay on row n now lies on row 0, and the bottom row stays.
    // A shift of the height or more is taken as one row less than the height; the plan takes no
    // shift.
    void SetHorizonShift(i32 rows);

    // Flat to perspective. 1, or 0 when a coordinate was clamped into the i32 range (a point at
    // or beyond the depth limit projects onto the limit's row).
    int Project(f64 x, f64 y, f64& outX, f64& outY) const;
    // Perspective to flat, the inverse of Project while the point lies short of the depth limit.
    void Unproject(f64 x, f64 y, f64& outX, f64& outY) const;
    // The same on integer pixels, both outputs rounded half away from zero (saturating).
    int ProjectInt(i32 x, i32 y, i32& outX, i32& outY) const;
    void UnprojectInt(i32 x, i32 y, i32& outX, i32& outY) const;

    bool IsTilted() const { return tilted_; }
    const PerspectiveFields& Fields() const { return fields_; }

private:
    void InitCamera(f64 width, f64 cameraHeight, f64 cameraDistance);
    void BecomePlan(i32 height);

    PerspectiveFields fields_;
    bool tilted_ = false;
};

// Replaces every point by its ProjectInt image, from the last to the first; a point that is
// clamped keeps its clamped image.
void PerspectiveProjectPoints(const PerspectiveTransform& transform, std::span<IntPoint> points);

}  // namespace mv::classic
