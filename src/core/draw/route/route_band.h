#pragma once

#include <functional>
#include <span>

#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"

namespace mv {

// The shape of a band's end, from one side round the tip to the other: x along the band's
// direction and y across it toward the side the end starts from, both in half widths. The first
// point is (0, 1) and the last (0, -1).
using BandCap = std::span<const DoublePoint>;

// Half a regular octagon: the ends of the thick lines in plan.
inline constexpr DoublePoint kOctagonCap[] = {{0.0, 1.0},
                                              {0.7071067811865476, 0.7071067811865476},
                                              {1.0, 0.0},
                                              {0.7071067811865476, -0.7071067811865476},
                                              {0.0, -1.0}};
// Corners cut half a half width deep: the ends of the wide lines of the perspective view.
inline constexpr DoublePoint kChamferedCap[] = {{0.0, 1.0}, {0.5, 0.5}, {0.5, -0.5}, {0.0, -1.0}};

// Takes the points of the band's outline a piece at a time, `first` for the piece that starts it;
// the outline closes back to its first point. The points are the callee's to change.
using BandPointsCallback = std::function<void(std::span<DoublePoint> points, bool first)>;

// The band `halfWidth` to either side of the polyline as one closed figure whose parts all go
// round the same way, so that a fill by the nonzero rule paints their union once: as if every
// segment had been drawn on its own with `cap` at both ends. The outline has the caps at the two
// ends and, at each corner, the corners of both segments' caps outside the turn. Segments of no
// length are passed over.
void TraceRouteBand(std::span<const DoublePoint> points, f64 halfWidth, BandCap cap,
                    const BandPointsCallback& pieces);

// A segment of a band's polyline.
struct BandSegment {
    DoublePoint u;  // the unit direction
    DoublePoint n;  // (u.y, -u.x): the side the outline follows on its way out
    f64 length;
};

// Where two segments of a band meet, for its width: the cosine of how far the direction turns
// (angles are compared by their cosines, which fall from 0 to pi), the side outside the turn (+1
// the n side, -1 the other), whether the inner sides meet before either segment ends and, where
// they do not, whether the inner side must go through the corner point.
struct BandCorner {
    f64 turnCos;
    i32 outer;
    bool meet;
    bool pivot;
    DoublePoint miter;  // from the corner point to where the n sides meet, when they do
};

// Runs of a polyline with their segments measured once, for bands of several widths along them
// (the route's band and its core): a run traced as TraceRouteBand traces its points.
class BandRuns {
public:
    // Room for runs of `points` points in all; false when there is none.
    bool Reserve(std::size_t points);
    // Adds a run, passing over its segments of no length. False when it cannot be stored.
    bool Add(std::span<const DoublePoint> points);
    std::size_t Count() const { return runs_.size(); }
    // The band along run `run`, as TraceRouteBand draws it.
    void Trace(std::size_t run, f64 halfWidth, BandCap cap, const BandPointsCallback& pieces);

private:
    struct Run {
        std::size_t firstPoint;
        std::size_t firstSegment;
        std::size_t segments;
    };

    EngineVector<DoublePoint> points_{MV_ALLOC_TAG};
    EngineVector<BandSegment> segments_{MV_ALLOC_TAG};
    EngineVector<Run> runs_{MV_ALLOC_TAG};
    // The corners of the run being traced, for its width.
    EngineVector<BandCorner> corners_{MV_ALLOC_TAG};
};

}  // namespace mv
