#pragma once

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"

namespace mv {

class jContext;
class jChart;
struct ChartTransform;

// The scale the routing cell's overlays measure the view against: the Catalog's when a map
// archive is open, else the cell's own.
f64 RoutingReferenceScale(const jContext& context, const jChart& chart);

// The view box in cell units of a view rectangle widened by 10 pixels: which roads to draw.
struct RoadViewBox {
    IntPoint min{INT32_MIN, INT32_MIN};
    IntPoint max{INT32_MAX, INT32_MAX};
    // The line's bounds meet the box, edges included.
    bool Meets(const ChartLine& line) const;
};
// The whole plane when the rectangle's corners cannot be mapped.
RoadViewBox RoadViewBoxOf(const ChartTransform& transform, i32 left, i32 top, i32 right,
                          i32 bottom);

}  // namespace mv
