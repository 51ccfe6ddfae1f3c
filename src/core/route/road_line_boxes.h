#pragma once

#include <span>

#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class jChart;

// The road lines of a routing chart (link types 1 to 3) with their boxes, listed once when the
// road graph is built, so that a search over every road line tests boxes only.
class RoadLineBoxes {
public:
    // A road feature's line with its box, kept so that a scan of every road line tests boxes
    // without reading features or points.
    struct LineBox {
        u32 line = 0;
        IntPoint min;
        IntPoint max;
    };

    // Lists the chart's road lines; false, and an empty list, when memory runs out.
    bool Build(const jChart& chart);
    bool Empty() const { return roadLines_.empty(); }
    // The longer side of the box around every road line; 0 when empty.
    f64 Span() const { return span_; }

    // Every road line in the order of a scan of the whole chart: features from the last to the
    // first, each feature's lines in its own order.
    std::span<const LineBox> RoadLines() const { return roadLines_; }

private:
    f64 span_ = 0.0;
    EngineVector<LineBox> roadLines_{MV_ALLOC_TAG};
};

}  // namespace mv
