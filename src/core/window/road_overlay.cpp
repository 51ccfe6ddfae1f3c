#include "core/window/road_overlay.h"

#include "core/map/cells/chart.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"

namespace mv {

f64 RoutingReferenceScale(const jContext& context, const jChart& chart) {
    return context.catalog.HasDocument() ? static_cast<f64>(context.catalog.scale)
                                         : chart.GetScale();
}

bool RoadViewBox::Meets(const ChartLine& line) const {
    IntPoint low, high;
    LineBounds(line, low, high);
    return low.x <= max.x && low.y <= max.y && min.x <= high.x && min.y <= high.y;
}

RoadViewBox RoadViewBoxOf(const ChartTransform& transform, i32 left, i32 top, i32 right,
                          i32 bottom) {
    DoublePoint low, high;
    if (!TransformedBounds(transform, left - 10.0, top - 10.0, right + 10.0, bottom + 10.0, low,
                           high)) {
        return {};
    }
    return {{RoundToInt(low.x), RoundToInt(low.y)}, {RoundToInt(high.x), RoundToInt(high.y)}};
}

}  // namespace mv
