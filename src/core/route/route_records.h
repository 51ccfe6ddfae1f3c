#pragma once

#include <array>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

class jContext;

// One step of a route: the line entered, positive when it is travelled against its point order
// (the sign describes the line as seen walking the route backwards from the finish), and the
// edge that entered it (0 for the steps of a route along one line, which no edge enters).
struct RouteStep {
    i32 line = 0;
    u32 edge = 0;
};

// Which restrictions close an edge and what it costs, from the three route-type flags.
struct RouteType {
    bool ignoreSpeed = false;
    bool ignoreNoTurn = false;
    bool ignoreOneWay = false;

    // The route mode setting: 1 ignores speed, 2 no-turn restrictions, 4 one-way rules.
    static RouteType FromMode(i32 mode) {
        return {(mode & 1) != 0, (mode & 2) != 0, (mode & 4) != 0};
    }
    // Cost plus turn weights, every closing bit counts.
    bool Optimal() const { return !ignoreSpeed && !ignoreNoTurn && !ignoreOneWay; }
    // Pedestrian: every restriction ignored.
    bool Pedestrian() const { return ignoreSpeed && ignoreNoTurn && ignoreOneWay; }
    // The cost-word bits that close an edge.
    u32 ClosingBits() const;
};
RouteType RouteTypeOf(const jContext& context);

inline constexpr i32 kMaxJunctionRecords = 64;
inline constexpr i32 kMaxBranches = 16;
// A branch count has 4 bits.
inline constexpr i32 kMaxCountedBranches = 15;

// One junction of the route ahead. A record with no branches and a continuation of 0 marks the
// finish.
struct Maneuver {
    // Bits 0-3 open branches, 4-7 closed branches, 8-11 road kind of the arriving line.
    u16 countsAndKind = 0;
    // The route step that arrives at the junction; 0 only in the finish marker.
    u16 step = 0;
    // Turn angle onto the route's continuation, whole degrees, negative to the left.
    i16 routeAngle = 0;
    std::array<i16, kMaxBranches> openBranches{};
    std::array<i16, kMaxBranches> closedBranches{};
    u32 toFinish = 0;      // metres
    u32 continuation = 0;  // metres of the route's next line
    u32 timeToFinish = 0;  // seconds

    i32 OpenCount() const { return countsAndKind & 0xf; }
    i32 ClosedCount() const { return (countsAndKind >> 4) & 0xf; }
    i32 RoadKind() const { return (countsAndKind >> 8) & 0xf; }
    bool IsFinishMarker() const {
        return OpenCount() == 0 && ClosedCount() == 0 && continuation == 0;
    }
    // Keeps the first 15 branches of each kind: the counts have 4 bits.
    void AddOpenBranch(i16 angle);
    void AddClosedBranch(i16 angle);
    void SetRoadKind(i32 kind) {
        countsAndKind = static_cast<u16>((countsAndKind & 0xf0ff) | ((kind & 0xf) << 8));
    }
};

// What route following keeps about the position on the route, and the manoeuvre fields that
// the announcement keeps beside it.
struct GuidanceState {
    i32 junctionCount = 0;
    i32 maneuverStep = -1;
    f64 routeHeading = kNoHeading;
    DoublePoint projectedPoint;
    i16 promptsGiven = 0;
    i16 nextKind = 0;
    i16 kindAfter = 0;
    i16 exitNumber = 0;
    i32 currentStep = -1;
    i32 segment = 0;
    i32 distanceToFinish = 0;  // metres
    i32 timeToFinish = 0;      // seconds
    bool onRoute = false;
};

}  // namespace mv
