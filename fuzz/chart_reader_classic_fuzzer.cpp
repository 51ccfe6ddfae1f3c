// Random and mutated cells through the older edition's cell reader, grid cells above all: it
// must refuse or load, never overrun, and a loaded cell's system maps every point, through
// latitude and longitude and through the cell's transform to a view, with no undefined step.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "chart_walk.h"
#include "core/map/cells/chart_load_context.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"

namespace {

// Maps through the chart's system and through its transform to a view over it.
void MapEveryPoint(const mv::jCtxChart& chart) {
    using namespace mv;
    const jTransform& transform = *chart.Transform()->transform;
    for (u32 i = 1; i < chart.PointCount(); ++i) {
        const IntPoint point = chart.GetPoint(i);
        GeoPoint geo;
        DoublePoint plane, pixel;
        if (chart.Geo()->Inverse(point.x, point.y, geo) &&
            chart.Geo()->Forward(geo.latitude, geo.longitude, plane)) {
            volatile i32 x = RoundToInt(plane.x);
            (void)x;
        }
        if (transform.Forward(point.x, point.y, pixel) &&
            transform.Backward(pixel.x, pixel.y, plane)) {
            volatile i32 y = RoundToInt(plane.y);
            (void)y;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    auto chart = std::make_unique<jCtxChart>();
    MemoryLoadContext source(std::span<const u8>(data, size));
    if (ReadChart(*chart, source) != kChartLoaded) return 0;
    fuzz::WalkChart(*chart);

    jContext context(4.0);
    context.SetScreenSize(240, 320);
    context.SetScale(chart->GetScale());
    f64 north, west, south, east;
    chart->Geo()->GetBounds(north, west, south, east);
    context.MoveToGeoPoint((north + south) / 2, (west + east) / 2);
    if (!chart->Attach(context)) return 0;
    // The context destroys what is attached to it.
    MapEveryPoint(*chart.release());
    return 0;
}
