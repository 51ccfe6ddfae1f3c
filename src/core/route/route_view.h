#pragma once

#include <span>

#include "core/route/maneuver_decision.h"
#include "core/route/router.h"

namespace mv {

// What the guidance, the panel and the drawing read of a route, without a way to change it:
// the steps (from the finish, step 0, back to the start), the ends, the position on the route
// and the junctions ahead. Readers hold the routing chart's presentation lock while they read.
class RouteView {
public:
    explicit RouteView(const jRouter& router) : router_(router) {}

    std::span<const RouteStep> Steps() const {
        return {router_.routeSteps_.data(), static_cast<std::size_t>(router_.routeStepCount_)};
    }
    u32 StartLine() const { return router_.startLine_; }
    i32 StartPosition() const { return router_.startPosition_; }
    u32 FinishLine() const { return router_.finishLine_; }
    i32 FinishPosition() const { return router_.finishPosition_; }
    // The length of the route's polyline (cell units) as its last making measured it.
    f64 RouteLength() const { return router_.routeLength_; }

    const GuidanceState& Guidance() const { return router_.guidance_; }
    i32 CurrentStep() const { return router_.guidance_.currentStep; }
    i32 Segment() const { return router_.guidance_.segment; }
    DoublePoint ProjectedPoint() const { return router_.guidance_.projectedPoint; }
    f64 RouteHeading() const { return router_.guidance_.routeHeading; }
    bool OnRoute() const { return router_.guidance_.onRoute; }
    i32 DistanceToFinish() const { return router_.guidance_.distanceToFinish; }
    i32 TimeToFinish() const { return router_.guidance_.timeToFinish; }
    // The vehicle stands at the finish of the route held: located on the last step, with the
    // finish announced as the manoeuvre and nothing left to drive.
    bool AtFinish() const {
        const GuidanceState& g = router_.guidance_;
        return router_.routeStepCount_ > 0 && g.currentStep == 0 && g.maneuverStep == 0 &&
               g.nextKind == kManeuverFinish && g.distanceToFinish == 0;
    }
    std::span<const Maneuver> Junctions() const {
        return std::span<const Maneuver>(router_.junctions_)
            .first(static_cast<std::size_t>(router_.guidance_.junctionCount));
    }

private:
    const jRouter& router_;
};

}  // namespace mv
