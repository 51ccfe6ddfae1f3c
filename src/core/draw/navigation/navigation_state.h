#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

#include "core/draw/context/context_lock.h"
#include "core/draw/navigation/edge_transit.h"
#include "core/draw/navigation/gps_fix.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;

// The processed vehicle position, written by the per-fix processing.
struct NavPosition {
    GeoPoint fix;  // the last real fix
    GeoPoint displayed;
    GeoPoint predicted;  // 1500 ms ahead
    GeoPoint stop;       // where the vehicle stopped; 0 none
    f64 course = kNoHeading;
    f64 speed = 0.0;
    f64 previousSpeed = 0.0;  // the speed before the last real fix
    // Receive tick of the last real fix (for a fix without position, the tick of its
    // processing), and the one before.
    u32 fixTick = 0;
    u32 previousFixTick = 0;
    f64 quality = -3.0;
};

// The voice guidance's progress along the followed route; a new route finish clears it.
struct PromptState {
    // Metres to the next manoeuvre: at least 1 while a route is followed, 0 otherwise.
    u32 maneuverDistance = 0;
};

// One step of the slow-movement window: the distance driven and the time of its fix.
struct SlowMovementStep {
    f32 distance = 0.0f;
    u32 time = 0;
};

// What the receiver's thread and the position processing write and the drawing reads: the fix,
// the processed position, the route ends and requests, the edge transits and the slow-movement
// window, each beside the context lock that guards it.
struct NavigationState {
    // The locks are the context's, taken through its virtual operations.
    explicit NavigationState(jDrawContext& context);

    // A route end whose latitude is this or more is not set.
    static constexpr f64 kUnsetLatitude = 3.141592653589793;
    // The most records the transit list holds (its count is 16-bit); then the oldest falls off.
    static constexpr std::size_t kMaxEdgeTransits = 32767;

    SharedGpsFix fix;
    // A good sentence came since the last reset; fixes are dropped while a map is switched.
    std::atomic<bool> fixSeen{false};
    std::atomic<bool> mapSwitching{false};
    // The receiver threads are to run.
    std::atomic<bool> receiverRunning{false};

    // Taken by const readers too.
    mutable ContextLock positionLock;
    NavPosition position GUARDED_BY(positionLock);

    // The frames and the position processing hold the view lock throughout.
    mutable ContextLock viewLock;
    PromptState prompt GUARDED_BY(viewLock);
    // The announcement state of the last real fix, which dead-reckoned passes show again.
    PromptState savedPrompt GUARDED_BY(viewLock);
    GeoPoint routeStart GUARDED_BY(viewLock){kUnsetLatitude, 0.0};
    GeoPoint routeFinish GUARDED_BY(viewLock){kUnsetLatitude, 0.0};
    f64 startCourse GUARDED_BY(viewLock) = kNoHeading;
    bool routeCalculationRequested GUARDED_BY(viewLock) = false;
    // Tick of the last failed route search from the vehicle's position; none while the last
    // search did not fail.
    std::optional<u32> routeFailureTick GUARDED_BY(viewLock);
    // 0 none; 1 taken by a fix or a frame's layers; 2 the vehicle was drawn since.
    std::atomic<u8> vehiclePositionTaken{0};
    // A route put back by the position processing: the next paint draws the frame's overlays
    // again even when the map itself is not marked.
    std::atomic<bool> routeRedraw{false};

    mutable ContextLock transitsLock;
    // The open transit first, then the closed ones newest first, jam reports at the end.
    EngineVector<EdgeTransit> edgeTransits GUARDED_BY(transitsLock){
        EngineAllocator<EdgeTransit>(MV_ALLOC_TAG)};

    // The slow-movement window, under the position lock: its steps (none while the detection is
    // off), the signed edge it runs on and the number of steps taken.
    std::unique_ptr<std::array<SlowMovementStep, 180>> slowMovement GUARDED_BY(positionLock)
        PT_GUARDED_BY(positionLock);
    i32 slowMovementEdge GUARDED_BY(positionLock) = 0;
    i16 slowMovementCount GUARDED_BY(positionLock) = 0;
    // The routing chart the window belongs to, and the position at its previous step.
    const jCtxChart* slowMovementChart GUARDED_BY(positionLock) = nullptr;
    GeoPoint slowMovementStart GUARDED_BY(positionLock);
    // The road edge (line) of the last match without a route; 0 none.
    i32 matchedEdge = 0;
};

}  // namespace mv
