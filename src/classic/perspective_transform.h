#pragma once

#include <span>

#include "core/map/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// Where the camera stands over the flat view and what follows from it for one frame. Lengths
// are pixels: the camera looks down at the flat view from `cameraHeight` above it and
// `cameraDistance` back from it. The larger the perspective value, the farther back it stands
// and the less the view tilts.
struct PerspectiveFields {
    f64 cameraDistance = 1.0;  // the camera height times the perspective value
    f64 width = 1.0;           // of the frame
    f64 cameraHeight = 1.0;    // 1.1 frame heights
    f64 viewAngle = 0.0;       // of the line of sight below the horizontal
    f64 halfFieldAngle = 0.0;  // half the angle the frame's width takes at the camera
    f64 tanHalfField = 0.0;
    f64 sinViewAngle = 0.0;
    f64 distanceCos = 0.0;  // cameraDistance * cos(viewAngle)
    f64 distanceSin = 0.0;  // cameraDistance * sin(viewAngle)
    f64 topWidth = 0.0;     // of the ground the camera sees at the top row
    f64 bottomWidth = 0.0;  // and at the bottom row
    f64 depthLimit = 0.0;   // how far past the camera height a flat row may lie and still project
    f64 topOffset = 0.0;    // added to every flat row before it projects
    f64 topRow = 0.0;       // the unscaled projected row of the flat top edge
    f64 verticalScale = 1.0;
    f64 horizontalScale = 1.0;
    f64 height = 0.0;  // of the frame
    f64 verticalStretch = 1.0;
    i32 horizonShift = 0;  // rows cut off at the top
};

// Tilts the older edition's flat map as if seen from a camera above and behind the screen's
// bottom edge: the screen's first and last rows keep their places, the far ground between
// crowds upward and the near ground spreads sideways. Lengths are f64, angles go through the
// single-precision FastAtan2 and SinCos, so a point taken there and back again returns to within
// single-precision error.
//
// A transform that is not set up for a frame with area and a positive perspective value is the
// plan: every operation gives the point back as it is.
class PerspectiveTransform {
public:
    PerspectiveTransform();

    // Prepares a frame of width x height pixels for the perspective `value`: afterwards the
    // flat points (width / 2, 0) and (width / 2, height) project to rows 0 and height and
    // (0, 0) to column 0. The horizon shift is reset to 0. A frame lower or narrower than one
    // pixel, or a value that is not positive or gives no finite camera, leaves the plan.
    void Setup(i32 width, i32 height, f64 value);

    // Cuts `rows` rows off the top: what lay on the first row kept now lies on row 0, and the
    // bottom row stays.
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
