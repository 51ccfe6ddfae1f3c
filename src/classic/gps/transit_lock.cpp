// The transit lock and what it guards: the road-edge transits of the traffic service, the jam
// reports among them and the travel sums of the edges driven.
#include <algorithm>
#include <cstdlib>

#include "classic/gps/gps_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/router.h"
#include "platform/time/calendar.h"
#include "platform/time/clock.h"

namespace mv::classic {
namespace {

// A holder of the transit lock is waited for this many times 100 ms at the most.
constexpr i32 kBusyWaits = 101;
constexpr f64 kMetresPerSecondPerKmh = 1.0 / 3.6;

u64 LocalSeconds() {
    return static_cast<u64>(platform::CalendarSeconds(platform::LocalTime()));
}

}  // namespace

i32 jGPSContext::Lock(bool enter) NO_THREAD_SAFETY_ANALYSIS {
    if (!enter) {
        transitBusy_ = false;
        transitLock_.unlock();
        return 1;
    }
    transitLock_.lock();
    // The flag is tested and set in one step: no two holders see it clear.
    for (i32 waits = 0; transitBusy_.exchange(true);) {
        platform::Sleep(100);
        if (++waits >= kBusyWaits) {
            transitLock_.unlock();
            return 0;
        }
    }
    return 1;
}

i32 jGPSContext::AddJamReport(const EdgeTransitRecord& report) {
    if (Lock(true) == 0) return 0;
    bool kept = false;
    {
        const platform::LockGuard lock(transitLock_);
        // A list that cannot grow keeps what it holds.
        kept = transits.AppendReport(report, LocalSeconds());
    }
    Lock(false);
    return kept ? 1 : 0;
}

i32 jGPSContext::OnEdgeTransit(i32 left, i32 entered, i32) {
    if (left == 0 || entered == 0 || left == entered) return 0;
    if (Lock(true) == 0) return 0;
    const u64 now = LocalSeconds();
    u64 since = now;
    {
        const platform::LockGuard lock(transitLock_);
        if (transits.Count() != 0) since = transits.Records().front().entered;
        transits.Enter(entered, now);
    }
    Lock(false);
    AddToTravelSums(left, now - since);
    return 1;
}

void jGPSContext::AddToTravelSums(i32 edge, u64 seconds) {
    jCtxChart* chart = GetLoadedRoutingChart();
    jRouter* router = chart != nullptr ? GetChartRouter(*chart) : nullptr;
    if (router == nullptr) return;
    const u32 line = static_cast<u32>(std::abs(edge));
    if (line >= router->LineCount()) return;
    const f64 metres = router->GetLineLength(line) * router->MetresPerUnit();
    const f64 classSpeed = router->ForwardSpeedClass(line) * kMetresPerSecondPerKmh;
    if (metres <= 0.0 || classSpeed <= 0.0) return;
    const f64 driven =
        seconds > 0 ? std::min(metres / static_cast<f64>(seconds), classSpeed) : classSpeed;
    lengthSum += metres;
    classSpeedSum += classSpeed * metres;
    achievedSpeedSum += driven * metres;
}

}  // namespace mv::classic
