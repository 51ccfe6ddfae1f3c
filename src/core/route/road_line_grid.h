#pragma once

#include <span>

#include "core/map/alloc.h"
#include "core/map/points.h"
#include "platform/int_types.h"

namespace mv {

class jChart;

// The road features of a routing chart (link types 1 to 3) filed under the squares of a grid
// that their lines' boxes touch, so that a search near a point visits only what lies near it.
class RoadLineGrid {
public:
    // A road feature's line with its box, kept so that a scan of every road line tests boxes
    // without reading features or points.
    struct LineBox {
        u32 line = 0;
        IntPoint min;
        IntPoint max;
    };

    // Files the chart's road features; false, and an empty grid, when memory runs out.
    bool Build(const jChart& chart);
    bool Empty() const { return starts_.empty(); }
    // The side of the square that holds every road line; 0 for an empty grid.
    f64 Span() const { return Empty() ? 0.0 : square_ * kSide; }

    // The road features whose lines' boxes may reach into the box, each once, from the last
    // feature to the first (the order of a scan of the whole chart).
    void FeaturesNear(f64 minX, f64 minY, f64 maxX, f64 maxY, EngineVector<u32>& features) const;
    // Every road line in the order of a scan of the whole chart: features from the last to the
    // first, each feature's lines in its own order.
    std::span<const LineBox> RoadLines() const { return roadLines_; }

private:
    static constexpr i32 kSide = 64;

    f64 originX_ = 0.0;
    f64 originY_ = 0.0;
    f64 square_ = 1.0;
    EngineVector<u32> starts_{MV_ALLOC_TAG};
    EngineVector<u32> features_{MV_ALLOC_TAG};
    EngineVector<LineBox> roadLines_{MV_ALLOC_TAG};
};

}  // namespace mv
