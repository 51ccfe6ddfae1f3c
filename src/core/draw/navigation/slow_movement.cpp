// The slow-movement detection: a vehicle that has crept 50 to 400 metres along one road edge in
// more than two minutes is offered a jam report for that road.
#include <cmath>
#include <new>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/navigation/fix_distance.h"

namespace mv {
namespace {

// The window spans this much time, in steps of one fix each.
constexpr u32 kWindowMilliseconds = 120000;
constexpr i16 kMaxWindowSteps = 179;
constexpr f64 kMinSlowDistance = 50.0;
constexpr f64 kMaxSlowDistance = 400.0;

}  // namespace

void jDrawContext::EnableJamSuspicion(bool on) {
    const ScopedLock lock(PositionLock());
    if (!lock.held()) return;
    if (!on) {
        navigation.slowMovement.reset();
    } else if (!navigation.slowMovement) {
        navigation.slowMovement.reset(new (std::nothrow) std::array<SlowMovementStep, 180>{});
    }
    navigation.slowMovementCount = 0;
    navigation.slowMovementChart = nullptr;
}

void jDrawContext::DetectSlowMovement() {
    const ScopedLock lock(PositionLock());
    if (!lock.held() || navigation.slowMovementCount <= 0 || !navigation.slowMovement) return;
    auto& window = *navigation.slowMovement;
    const u32 now = navigation.position.fixTick;
    window[navigation.slowMovementCount - 1].distance = static_cast<f32>(FixDistanceMetres(
        navigation.slowMovementStart, navigation.position.fix, navigation.position.fix.latitude));

    f64 driven = 0.0;
    for (i16 i = 0; i < navigation.slowMovementCount; ++i)
        driven += window[i].distance;
    // Unsigned differences of ticks hold across the wrap of the tick count.
    if (now - window[0].time > kWindowMilliseconds && driven > kMinSlowDistance &&
        driven < kMaxSlowDistance && KeepsRoadRules()) {
        OnSlowMovement(navigation.slowMovementEdge);
        navigation.slowMovementCount = 0;
        const ScopedLock transits(TransitsLock());
        // The slow passage is reported as a jam, not uploaded as a normal transit.
        if (transits.held() && !navigation.edgeTransits.empty() &&
            std::abs(i64{navigation.edgeTransits[0].edge}) ==
                std::abs(i64{navigation.slowMovementEdge})) {
            navigation.edgeTransits[0].edge = 0;
        }
        return;
    }

    navigation.slowMovementStart = navigation.position.fix;
    window[navigation.slowMovementCount] = {0.0f, now};
    ++navigation.slowMovementCount;

    i16 old = 0;
    while (old < navigation.slowMovementCount && now - window[old].time > kWindowMilliseconds)
        ++old;
    if (old == 0 && navigation.slowMovementCount >= kMaxWindowSteps) old = 1;
    if (old > 0) {
        std::copy(window.begin() + old, window.begin() + navigation.slowMovementCount,
                  window.begin());
        navigation.slowMovementCount = static_cast<i16>(navigation.slowMovementCount - old);
    }
}

void jDrawContext::ClearSlowMovement() {
    const ScopedLock lock(PositionLock());
    if (lock.held()) navigation.slowMovementCount = 0;
}

bool jDrawContext::GetVehiclePosition(GeoPoint* point, f64* course, f64* speed) {
    if (GetGpsState() == 0 || navigation.vehiclePositionTaken == 0) return false;
    const std::optional<NavPosition> p = ProcessedPosition();
    if (!p || p->quality < 0.0) return false;
    if (point != nullptr) *point = p->fix;
    if (course != nullptr) *course = p->course;
    if (speed != nullptr) *speed = p->speed;
    return true;
}

std::optional<NavPosition> jDrawContext::ProcessedPosition() const {
    const ScopedLock lock(PositionLock());
    if (!lock.held()) return std::nullopt;
    return navigation.position;
}

}  // namespace mv
