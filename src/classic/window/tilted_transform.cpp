#include "classic/window/tilted_transform.h"

#include <cmath>
#include <limits>

#include "classic/window/single_precision_trig.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv::classic {
namespace {

// The camera is mounted 1.1 frame heights above the flat view.
constexpr f64 kCameraHeightFactor = 1.1;
// A tilted frame shows the lower 95 % of the ground the flat view holds; the rest, at the top,
// would only be squeezed into a few rows near the horizon.
constexpr f64 kShownShare = 0.95;
// So every flat row is pushed down by that hidden share of the height before it is projected.
constexpr f64 kTopOffsetFactor = 1.0 - kShownShare;
// Projected coordinates stay within the i32 range.
constexpr f64 kLeastColumn = std::numeric_limits<i32>::min();
constexpr f64 kMostColumn = std::numeric_limits<i32>::max();
constexpr f64 kMostRow = std::numeric_limits<i32>::max();

// Tangents use the fast single-precision sine and cosine in both directions alike, so that
// Unproject stays the inverse of Project.
f64 SinglePrecisionTangent(f64 angle) {
    const SineCosine sc = SinCos(static_cast<f32>(angle));
    return static_cast<f64>(sc.sine / sc.cosine);
}

}  // namespace

PerspectiveTransform::PerspectiveTransform() {
    InitCamera(1.0, 1.0, 1.0);
}

void PerspectiveTransform::InitCamera(f64 width, f64 cameraHeight, f64 cameraDistance) {
    PerspectiveFields& f = fields_;
    f.cameraDistance = cameraDistance;
    f.width = width;
    f.cameraHeight = cameraHeight;
    f.viewAngle = std::atan2(cameraHeight, cameraDistance);
    f.halfFieldAngle = std::atan2(width * 0.5, cameraDistance);
    f.tanHalfField = std::tan(f.halfFieldAngle);
    f.sinViewAngle = std::sin(f.viewAngle);
    f.distanceCos = cameraDistance * std::cos(f.viewAngle);
    f.distanceSin = cameraDistance * f.sinViewAngle;
    f.topWidth = cameraDistance * f.tanHalfField * 2.0;
    f.bottomWidth = (cameraDistance - f.distanceSin * f.sinViewAngle) * f.tanHalfField * 2.0;
}

void PerspectiveTransform::BecomePlan(i32 height) {
    fields_ = PerspectiveFields{};
    fields_.height = height;
    InitCamera(1.0, 1.0, 1.0);
    tilted_ = false;
}

void PerspectiveTransform::Setup(i32 width, i32 height, f64 value) {
    BecomePlan(height);
    // Without rows, columns or a camera distance the scales below divide by nothing.
    if (width < 1 || height < 1 || !(value > 0.0)) return;
    PerspectiveFields& f = fields_;
    f.topOffset = height * kTopOffsetFactor;
    const f64 cameraHeight = height * kCameraHeightFactor;
    const f64 cameraDistance = cameraHeight * value;
    // Just short of the ground under the camera's line of sight, where rows run off to infinity.
    f.depthLimit = cameraDistance * value - 0.00001;
    InitCamera(width, cameraHeight, cameraDistance);
    tilted_ = true;

    const f64 middle = static_cast<f64>(width / 2);
    f64 x = 0.0;
    f64 bottomRow = 0.0;
    f64 topRow = 0.0;
    Project(middle, height, x, bottomRow);
    Project(middle, 0.0, x, topRow);
    f.topRow = topRow;
    f.verticalScale = height / (bottomRow - topRow);
    f64 leftColumn = 0.0;
    f64 y = 0.0;
    Project(0.0, 0.0, leftColumn, y);
    f.horizontalScale = width / (width - 2.0 * leftColumn);
    // A value so large or so small that the camera's numbers overflow or vanish.
    if (!std::isfinite(f.depthLimit) || !std::isfinite(f.topRow) ||
        !std::isfinite(f.verticalScale) || !std::isfinite(f.horizontalScale) ||
        !(f.verticalScale > 0.0) || !(f.horizontalScale > 0.0)) {
        BecomePlan(height);
    }
}

void PerspectiveTransform::SetHorizonShift(i32 rows) {
    if (!tilted_) return;
    PerspectiveFields& f = fields_;
    // At the height or beyond the stretch would divide by nothing or turn the view over.
    const i32 lowestShift = static_cast<i32>(f.height) - 1;
    f.horizonShift = rows < lowestShift ? rows : lowestShift;
    f.verticalStretch = f.horizonShift == 0 ? 1.0 : f.height / (f.height - f.horizonShift);
}

int PerspectiveTransform::Project(f64 x, f64 y, f64& outX, f64& outY) const {
    if (!tilted_) {
        outX = x;
        outY = y;
        return 1;
    }
    const PerspectiveFields& f = fields_;
    const f64 cameraHeight = f.cameraHeight;
    const f64 farthest = cameraHeight + f.depthLimit;
    f64 depth = y + f.topOffset;
    if (!(depth < farthest)) depth = farthest;
    const f64 rise =
        SinglePrecisionTangent(f.viewAngle - FastAtan2(cameraHeight - depth, f.cameraDistance)) *
        f.distanceCos;
    const f64 footprint = f.topWidth - ((f.topWidth - f.bottomWidth) / cameraHeight) * depth;

    int result = 1;
    f64 row = (rise / f.distanceSin) * cameraHeight;
    row = (row - f.topRow) * f.verticalScale;
    row = (row - f.horizonShift) * f.verticalStretch;
    if (!(row <= kMostRow)) {
        row = kMostRow;
        result = 0;
    }
    const f64 width = f.width;
    f64 column = ((x - width * 0.5) / footprint) * width * f.horizontalScale + width * 0.5;
    // Written so that a NaN column is clamped too.
    if (!(column >= kLeastColumn)) {
        column = kLeastColumn;
        result = 0;
    } else if (column > kMostColumn) {
        column = kMostColumn;
        result = 0;
    }
    outX = column;
    outY = row;
    return result;
}

void PerspectiveTransform::Unproject(f64 x, f64 y, f64& outX, f64& outY) const {
    if (!tilted_) {
        outX = x;
        outY = y;
        return;
    }
    const PerspectiveFields& f = fields_;
    const f64 cameraHeight = f.cameraHeight;
    f64 row = y / f.verticalStretch + f.horizonShift;
    row = row / f.verticalScale;
    row = (row + f.topRow) / cameraHeight;
    const f64 rise = row * f.distanceSin;
    const f64 depth =
        cameraHeight -
        SinglePrecisionTangent(f.viewAngle - FastAtan2(rise, f.distanceCos)) * f.cameraDistance;
    const f64 footprint = f.topWidth - (f.topWidth - f.bottomWidth) * (1.0 / cameraHeight) * depth;
    const f64 width = f.width;
    outX = ((x - width * 0.5) / f.horizontalScale + width * 0.5) / width * footprint +
           (width - footprint) * 0.5;
    outY = depth - f.topOffset;
}

int PerspectiveTransform::ProjectInt(i32 x, i32 y, i32& outX, i32& outY) const {
    f64 projectedX = 0.0;
    f64 projectedY = 0.0;
    const int result = Project(x, y, projectedX, projectedY);
    outX = RoundToInt(projectedX);
    outY = RoundToInt(projectedY);
    return result;
}

void PerspectiveTransform::UnprojectInt(i32 x, i32 y, i32& outX, i32& outY) const {
    f64 flatX = 0.0;
    f64 flatY = 0.0;
    Unproject(x, y, flatX, flatY);
    outX = RoundToInt(flatX);
    outY = RoundToInt(flatY);
}

void PerspectiveProjectPoints(const PerspectiveTransform& transform, std::span<IntPoint> points) {
    for (auto p = points.rbegin(); p != points.rend(); ++p)
        transform.ProjectInt(p->x, p->y, p->x, p->y);
}

}  // namespace mv::classic
