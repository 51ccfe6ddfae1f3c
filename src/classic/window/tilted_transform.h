#pragma once

#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv::classic {

// The camera of one tilted frame and the numbers derived from it. All lengths are in pixels: the
// camera looks down on the flat view from `cameraHeight` above it and `cameraDistance` behind it.
// A larger perspective value moves it farther back, so the view tilts less.
struct PerspectiveFields {
    f64 cameraDistance = 1.0;  // grows with the perspective value
    f64 width = 1.0;           // of the frame
    f64 cameraHeight = 1.0;    // a little above the frame's height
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

// Shows the flat map as a camera behind and above the bottom of the screen would see it: the top
// and bottom rows stay where they are, the distant ground is pushed together toward the top and
// the near ground is spread out. Positions are f64 while angles use the fast single-precision
// FastAtan2 and SinCos, which is why projecting a point and back gives it again only to within
// single-precision error.
//
// Until it is set up for a frame with area and a positive perspective value it is the plan view:
// every operation returns the point unchanged.
class PerspectiveTransform {
public:
    PerspectiveTransform();

    // Places the camera for a width x height frame and the perspective `value`, scaled so that
    // the middle of the flat top and bottom edges lands on the screen's top and bottom rows and
    // the flat top-left corner on its left column; any horizon shift is cleared. An empty frame,
    // a value that is not positive, or one that gives no finite camera keeps the plan view.
    void Setup(i32 width, i32 height, f64 value);

    // Hides the top `rows` rows by stretching the rest: the first row still shown moves up to
    // row 0 while the bottom row stays. More rows than the frame has less one are capped there;
    // the plan view ignores it.
    void SetHorizonShift(i32 rows);

    // Flat to tilted. Returns 0 when the result had to be clamped into the i32 range, else 1;
    // ground at or past the depth limit lands on the limit's row.
    int Project(f64 x, f64 y, f64& outX, f64& outY) const;
    // Tilted to flat: undoes Project for any point short of the depth limit.
    void Unproject(f64 x, f64 y, f64& outX, f64& outY) const;
    // Both on whole pixels, rounding halves away from zero and saturating.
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

// Projects a polyline in place with ProjectInt, last point first; clamped points stay clamped.
void PerspectiveProjectPoints(const PerspectiveTransform& transform, std::span<IntPoint> points);

}  // namespace mv::classic
