#include "core/map/context/ctx_chart.h"

#include <algorithm>
#include <new>

#include "core/map/context/context.h"
#include "core/map/context/presentation.h"

namespace mv {
namespace {

template <typename Map>
bool MappedBounds(Map map, f64 x1, f64 y1, f64 x2, f64 y2, DoublePoint& min, DoublePoint& max) {
    const DoublePoint corners[] = {{x1, y1}, {x2, y2}, {x2, y1}, {x1, y2}};
    bool inRange = true;
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        DoublePoint p;
        inRange = map(corners[i].x, corners[i].y, p) && inRange;
        if (i == 0) {
            min = max = p;
            continue;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return inRange;
}

}  // namespace

jCtxChart::jCtxChart() = default;

jCtxChart::~jCtxChart() {
    router.reset();
    presentation.reset();
    if (context_ != nullptr) {
        if (next_ != nullptr) next_->previous_ = previous_;
        if (previous_ != nullptr) {
            previous_->next_ = next_;
        } else {
            context_->attachedCharts = next_;
        }
        previous_ = next_ = nullptr;
        transform_.reset();
        context_->OnChartDestroyed(*this);
        context_->redraw = true;
    }
}

bool jCtxChart::Attach(jContext& context) {
    if (transform_ || Geo() == nullptr) return false;
    // Without memory for its transform the chart stays unattached: everything that draws an
    // attached chart maps it through the transform.
    std::unique_ptr<ChartTransform> transform(new (std::nothrow) ChartTransform);
    if (!transform) return false;
    transform->chartSystem = Geo();
    transform->viewProjection = &context.Projection();
    if (!MakeChartTransform(*transform)) return false;
    transform_ = std::move(transform);
    context_ = &context;

    if (context.attachedCharts == nullptr) {
        context.attachedCharts = this;
    } else {
        jCtxChart* last = context.attachedCharts;
        while (last->next_ != nullptr)
            last = last->next_;
        last->next_ = this;
        previous_ = last;
    }
    context.redraw = true;
    return true;
}

void jCtxChart::RenewTransform() {
    if (transform_) MakeChartTransform(*transform_);
}

bool TransformedBounds(const ChartTransform& transform, f64 x1, f64 y1, f64 x2, f64 y2,
                       DoublePoint& min, DoublePoint& max) {
    return MappedBounds(
        [&](f64 x, f64 y, DoublePoint& p) { return transform.transform->Backward(x, y, p); }, x1,
        y1, x2, y2, min, max);
}

bool ChartTransformBounds(const ChartTransform& transform, f64 x1, f64 y1, f64 x2, f64 y2,
                          DoublePoint& min, DoublePoint& max) {
    return MappedBounds(
        [&](f64 x, f64 y, DoublePoint& p) { return transform.transform->Forward(x, y, p); }, x1, y1,
        x2, y2, min, max);
}

}  // namespace mv
