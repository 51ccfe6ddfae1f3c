// The per-fix processing of the GPS thread: the fix becomes the processed position, predicted
// 1500 ms ahead, and the view follows the vehicle.
#include "core/draw/draw_context.h"
#include "core/draw/scoped_context_lock.h"
#include "core/map/ctx_chart.h"

namespace mv {
namespace {

constexpr u32 kPredictionMilliseconds = 1500;
constexpr f64 kStandingSpeed = 0.5;

}  // namespace

bool jDrawContext::ProcessFix() {
    const NewFix flag = fix.Flag();
    if (flag == NewFix::kNone) return false;
    if (mapSwitching) {
        fix.ClearFlag(flag);
        return false;
    }
    const ScopedLock view(*this, &jDrawContext::LockView);
    if (!view.held()) return false;
    // The shell swaps the documents under the view lock: a switch that began while this pass
    // waited for the lock drops the fix too, before any cell of the old map is touched.
    if (mapSwitching) {
        fix.ClearFlag(flag);
        return false;
    }
    if (!LockPosition(true)) return false;
    const GpsFix taken = fix.Read();
    if (taken.quality < 0.0 || (taken.latitude == 0.0 && taken.longitude == 0.0)) {
        const bool changed = taken.quality != position.quality;
        position.quality = taken.quality;
        position.fixTick = GetTickCount();
        LockPosition(false);
        fix.ClearFlag(flag);
        OnTrackPoint();
        return changed;
    }
    position.quality = taken.quality;
    if (flag == NewFix::kReal) {
        position.course = taken.course;
        position.previousFixTick = position.fixTick;
        position.fixTick = taken.receiveTick;
        position.previousSpeed = position.speed;
        position.speed = taken.speed;
        position.fix = {taken.latitude, taken.longitude};
        if (coverage.current >= 0 && ++atlasFixCount % 10 == 0)
            ChooseAtlasMap(coverage, taken.latitude, taken.longitude);
        if (position.previousSpeed > kStandingSpeed && position.speed <= kStandingSpeed)
            position.stop = position.fix;
    }
    PredictPosition(taken.latitude, taken.longitude, kPredictionMilliseconds,
                    position.predicted.latitude, position.predicted.longitude);
    position.displayed = position.predicted;
    const GeoPoint predicted = position.predicted;
    LockPosition(false);

    if (flag == NewFix::kDeadReckoned) {
        IntPoint screen;
        GeoToScreen(predicted.latitude, predicted.longitude, screen);
        FixPass pass;
        pass.kind = flag;
        pass.processed = position.fix;
        pass.displayed = position.displayed;
        OnFixProcessed(pass);
        fix.ClearFlag(flag);
        return screen != vehicleScreenPoint;
    }

    OnTrackPoint();
    FixPass pass;
    pass.kind = flag;
    // Without a finish the position is tied to the nearest fitting road edge.
    if (!GetRouteFinish(nullptr)) {
        jCtxChart* routing = LoadRoutingChart();
        const bool routable =
            routing != nullptr && (routing->flags & jCtxChart::kFlagRoutable) != 0;
        pass.matchedEdge = static_cast<i32>(ChooseRoadEdge(routable ? routing : nullptr));
    }
    pass.processed = position.fix;
    pass.displayed = position.displayed;
    OnFixProcessed(pass);
    // The first real fix only takes the position; view following waits for the vehicle to be
    // drawn.
    u8 expected = 0;
    vehiclePositionTaken.compare_exchange_strong(expected, 1);
    fix.ClearFlag(flag);
    return true;
}

}  // namespace mv
