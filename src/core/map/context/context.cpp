#include "core/map/context/context.h"

#include "core/map/context/ctx_chart.h"

#include <algorithm>
#include <cstdint>

namespace mv {

jContext::jContext(f64 pixelsPerMillimetre)
    : projection_(0.0, 100000.0, pixelsPerMillimetre, "W84") {
    // Latitude 0, longitude 0 at the top-left pixel until the shell places the view; the
    // projection starts there already, so this records nothing.
    SetView(0.0, GeoPoint{0.0, 0.0}, std::nullopt);
}

jContext::~jContext() {
    catalog.Reset();
    // Each chart unlinks itself as it goes.
    while (attachedCharts != nullptr)
        delete attachedCharts;
}

void jContext::OnChartDestroyed(const jCtxChart& chart) {
    std::erase_if(marks, [&chart](const MarkNode& node) { return node.chart == &chart; });
    catalog.ForgetChart(chart);
}

i32 jContext::UnloadCells() {
    const bool savedRedraw = redraw;
    const i32 destroyed = catalog.UnloadCells();
    redraw = savedRedraw;
    return destroyed;
}

jCtxChart* jContext::GetLoadedRoutingChart() {
    auto& cells = catalog.cells;
    const i32 known = catalog.routingIndex;
    if (known >= 0 && static_cast<std::size_t>(known) < cells.size() &&
        cells[known].IsRoutingCell() && cells[known].chart != nullptr) {
        return cells[known].chart;
    }
    for (std::size_t i = cells.size(); i-- > 0;) {
        if (!cells[i].IsRoutingCell()) continue;
        if (cells[i].chart == nullptr) return nullptr;
        catalog.routingIndex = static_cast<i16>(i);
        return cells[i].chart;
    }
    return nullptr;
}

jRouter* jContext::GetChartRouter(jCtxChart&) {
    return nullptr;
}

bool jContext::LoadDocumentCells() {
    return false;
}

i32 jContext::OnEdgeTransit(i32, i32, i32) {
    return 0;
}

void jContext::PlayVoicePrompt(std::string_view, bool) {}

std::u16string_view jContext::GetDocumentPath() const {
    return {};
}

bool jContext::IsFullDetail() {
    return true;
}

i32 jContext::GetViewMargin() {
    return 25;
}

void jContext::SetLimits(i32 left, i32 right, i32 forward, i32 uTurn) {
    const auto store = [](i16& member, i32 value) {
        if (value >= 0) member = static_cast<i16>(std::min(value, i32{INT16_MAX}));
    };
    store(cross2Left, left);
    store(cross2Right, right);
    store(cross2Forward, forward);
    store(cross2UTurn, uTurn);
}

void jContext::SetRouteDefaults(u16 time, u8 newRoute) {
    warnTime = time;
    warnNewRoute = newRoute;
    straightAngle = 30;
}

}  // namespace mv
