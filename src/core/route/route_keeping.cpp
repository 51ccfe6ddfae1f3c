// A route and its guidance taken aside and put back: the position processing tries positions and
// routes in place of the ones in force and keeps them only when they serve.
#include <algorithm>
#include <utility>

#include "core/map/support/alloc.h"
#include "core/route/router.h"

namespace mv {

bool jRouter::SaveRoute(SavedRoute& saved) const {
    OwnedBlock<RouteStep> steps;
    if (routeStepCount_ > 0) {
        if (!steps.Allocate(static_cast<u32>(routeStepCount_), MV_ALLOC_TAG)) return false;
        std::copy_n(routeSteps_.data(), routeStepCount_, steps.data());
    }
    saved.steps_ = std::move(steps);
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
    routeSteps_ = std::move(saved.steps_);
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
