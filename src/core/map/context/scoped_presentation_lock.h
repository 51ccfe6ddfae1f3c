#pragma once

#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"

namespace mv {

// Holds a chart presentation's lock for its scope, which guards the road graph, the route and
// the guidance of a routing chart; no chart, or a chart without a presentation, needs none.
class ScopedPresentationLock {
public:
    explicit ScopedPresentationLock(jCtxChart* chart)
        : presentation_(chart != nullptr ? chart->presentation.get() : nullptr),
          held_(presentation_ == nullptr || presentation_->Lock(true)) {}
    explicit ScopedPresentationLock(jCtxChart& chart) : ScopedPresentationLock(&chart) {}
    ~ScopedPresentationLock() {
        if (held_ && presentation_ != nullptr) presentation_->Lock(false);
    }
    ScopedPresentationLock(const ScopedPresentationLock&) = delete;
    ScopedPresentationLock& operator=(const ScopedPresentationLock&) = delete;
    bool held() const { return held_; }

private:
    jPresentation* presentation_;
    bool held_;
};

}  // namespace mv
