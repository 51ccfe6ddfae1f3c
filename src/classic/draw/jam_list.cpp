// The traffic-jam list of the older edition's window context: one entry per jam and direction.
#include <algorithm>
#include <new>

#include "classic/draw/win_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/support/error_log.h"
#include "core/route/router.h"

namespace mv::classic {
namespace {

// Road numbers have 18 bits in an entry, between the value's 8 and the direction bits.
constexpr u32 kLargestJamRoad = (u32{1} << 18) - 1;

constexpr u32 JamListEntry(u32 road, i32 value, u32 direction) {
    return (static_cast<u32>(value) & 0xff) | (road << 8) | direction;
}

}  // namespace

void jWinContext::ClearTrafficJams() {
    trafficJams_.clear();
    trafficJams_.shrink_to_fit();
}

i32 jWinContext::ApplyTrafficJams(std::span<const u32> roads, std::span<const i32> forward,
                                  std::span<const i32> reverse) {
    ClearTrafficJams();
    jCtxChart* chart = GetLoadedRoutingChart();
    jRouter* router = chart != nullptr ? GetChartRouter(*chart) : nullptr;
    if (router == nullptr || !router->HasGraph()) return 0;
    const u32 lineCount = std::min(router->LineCount(), chart->LineCount());
    const std::size_t count = std::min({roads.size(), forward.size(), reverse.size()});
    const auto valid = [](i32 value) { return value >= 0 && value <= 255; };
    try {
        for (std::size_t i = 0; i < count; ++i) {
            const u32 road = roads[i];
            if (road > kLargestJamRoad) {
                // Its entry would name another road.
                ErrorLog("jam on road %u skipped: beyond 18 bits", road);
                continue;
            }
            if (road == 0 || road >= lineCount) continue;
            if (valid(forward[i]) && forward[i] == reverse[i]) {
                trafficJams_.push_back(JamListEntry(road, forward[i], 0));
                continue;
            }
            if (valid(forward[i]))
                trafficJams_.push_back(JamListEntry(road, forward[i], kJamFirstWay));
            if (valid(reverse[i]))
                trafficJams_.push_back(JamListEntry(road, reverse[i], kJamSecondWay));
        }
    } catch (const std::bad_alloc&) {
        ClearTrafficJams();
    }
    return static_cast<i32>(trafficJams_.size());
}

}  // namespace mv::classic
