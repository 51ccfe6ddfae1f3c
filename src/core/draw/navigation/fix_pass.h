#pragma once

#include <array>

#include "core/draw/navigation/gps_fix.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// What set a route calculation of the position processing going.
enum class RouteTrigger : u8 {
    kRequest,    // a new finish asked for one
    kPosition,   // the vehicle left the route: from where it is shown
    kCandidate,  // the vehicle left the route: from a road near it
};

// One route calculation of a pass and the route in force after it.
struct RouteAttempt {
    RouteTrigger trigger = RouteTrigger::kRequest;
    // kCandidate: the candidate's place, 0 the nearest.
    i32 candidate = 0;
    bool found = false;
    // Steps of the route in force afterwards, 0 none; a found route's metres from where the
    // vehicle was placed on it to the finish.
    i32 steps = 0;
    i32 metres = 0;
};

// What one pass of the per-fix processing did with a position (a real or a dead-reckoned fix),
// handed to jDrawContext::OnFixProcessed at the end of the pass. The engine keeps none of it.
struct FixPass {
    static constexpr std::size_t kMaxAttempts = 16;

    NewFix kind = NewFix::kNone;
    GeoPoint processed;  // the last real fix, radians
    GeoPoint displayed;  // where the vehicle is shown
    // The route step the vehicle is placed on, -1 off the route or without one, with the metres
    // and seconds to the finish (-1 unless placed).
    i32 routeStep = -1;
    i32 metresToFinish = -1;
    i32 secondsToFinish = -1;
    // The road edge a real fix without a finish was matched to; 0 none.
    i32 matchedEdge = 0;
    // A calculation was due but a failed one less than 15 s before held it back.
    bool routeHeld = false;
    // The route calculations of the pass, in order.
    std::array<RouteAttempt, kMaxAttempts> attempts{};
    std::size_t attemptCount = 0;
};

}  // namespace mv
