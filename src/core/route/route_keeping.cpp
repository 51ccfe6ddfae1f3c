// A route and its guidance taken aside and put back: the position processing tries positions and
// routes in place of the ones in force and keeps them only when they serve.
#include <algorithm>
#include <utility>

#include "core/map/alloc.h"
#include "core/route/router.h"

namespace mv {

SavedRoute::~SavedRoute() {
    MV_FREE(steps_);
}

bool jRouter::SaveRoute(SavedRoute& saved) const {
    RouteStep* steps = nullptr;
    if (routeStepCount_ > 0) {
        steps = static_cast<RouteStep*>(MV_ALLOC(routeStepCount_ * sizeof(RouteStep)));
        if (steps == nullptr) return false;
        std::copy_n(routeSteps_, routeStepCount_, steps);
    }
    MV_FREE(saved.steps_);
    saved.steps_ = steps;
    saved.count_ = routeStepCount_;
    saved.startLine_ = startLine_;
    saved.finishLine_ = finishLine_;
    saved.startPosition_ = startPosition_;
    saved.finishPosition_ = finishPosition_;
    saved.length_ = routeLength_;
    return true;
}

void jRouter::RestoreRoute(SavedRoute& saved) {
    FreeRouteSteps();
    routeSteps_ = std::exchange(saved.steps_, nullptr);
    routeStepCount_ = std::exchange(saved.count_, 0);
    startLine_ = saved.startLine_;
    finishLine_ = saved.finishLine_;
    startPosition_ = saved.startPosition_;
    finishPosition_ = saved.finishPosition_;
    routeLength_ = saved.length_;
}

void jRouter::SaveGuidance(GuidanceCopy& copy) const {
    copy.state = guidance_;
    const auto count =
        static_cast<std::size_t>(std::clamp(guidance_.junctionCount, 0, kMaxJunctionRecords));
    std::copy_n(junctions_.begin(), count, copy.junctions.begin());
}

void jRouter::RestoreGuidance(const GuidanceCopy& copy) {
    guidance_ = copy.state;
    const auto count =
        static_cast<std::size_t>(std::clamp(guidance_.junctionCount, 0, kMaxJunctionRecords));
    std::copy_n(copy.junctions.begin(), count, junctions_.begin());
}

}  // namespace mv
