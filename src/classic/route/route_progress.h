#pragma once

#include <array>

#include "platform/int_types.h"

namespace mv::classic {

// The manoeuvre bits: the next manoeuvre, the one that follows it within 100 m (the same four
// shifted by 4) and the finish.
inline constexpr u32 kTurnRight = 1;
inline constexpr u32 kTurnLeft = 2;
inline constexpr u32 kKeepRight = 4;
inline constexpr u32 kKeepLeft = 8;
inline constexpr u32 kThenShift = 4;
inline constexpr u32 kFinishKind = 256;
// The turn angle at the finish.
inline constexpr i32 kNoTurnAngle = -7200;

// Where a position lies on the route, as the guidance step hands it on: metres and seconds
// rounded half away from zero; empty (distance 0) when there is no result.
struct RouteProgress {
    i32 distanceToManeuver = 0;
    u32 kind = 0;
    // The route step (signed road) at the manoeuvre; -1 at the finish.
    i32 maneuverEdge = 0;
    i32 currentEdge = 0;
    i32 distanceToFinish = 0;
    i32 turnAngle = 0;
    u32 sideCount = 0;
    const i16* sideAngles = nullptr;
    i32 timeToFinish = 0;
};

// The analysis of the route ahead, carried from one position to the next while the vehicle
// stays on the same route step: distances in cell units and times in seconds from the end of
// the current step.
struct ManeuverInfo {
    i16 turnAngle = 0;
    i32 maneuverEdge = 0;
    std::array<i16, 8> sideAngles{};
    u16 sideCount = 0;
    u16 kind = 0;
    i32 distanceToManeuver = 0;
    i32 distanceToFinish = 0;
    f64 timeToManeuver = 0.0;
    f64 timeToFinish = 0.0;
};

}  // namespace mv::classic
