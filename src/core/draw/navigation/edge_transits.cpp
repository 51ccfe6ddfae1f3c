// The list of road edges driven that the traffic service uploads, and the travel statistics
// that closing a transit updates.
#include <algorithm>
#include <optional>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/context/win_context.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/router.h"

namespace mv {
namespace {

// A closed transit older than this many seconds falls off when the next one is closed.
constexpr i64 kTransitAgeSeconds = 3601;

struct LineEndPoints {
    IntPoint first;
    IntPoint last;
};

// The line of a signed edge value; 0 for none.
u32 LineOf(i64 edge) {
    return static_cast<u32>(std::min<i64>(edge < 0 ? -edge : edge, 0xffffffff));
}

std::optional<LineEndPoints> EndsOf(const jChart& chart, u32 line) {
    if (line == 0 || line >= chart.LineCount()) return std::nullopt;
    const ChartLine record = chart.GetLine(line);
    const u32 count = GetLinePointCount(record);
    if (count == 0) return std::nullopt;
    return LineEndPoints{GetLinePoint(record, 0), GetLinePoint(record, count - 1)};
}

// The signed edges of a passage from `from` to `to` (positive = along the point order), with
// the answer the caller gets; none when nothing is recorded.
struct Passage {
    i32 from = 0;
    i32 to = 0;
};

// Matched edges: the end points they share tell the directions. None for edges that do not
// meet or that close a loop.
std::optional<Passage> MatchedPassage(const LineEndPoints& old, const LineEndPoints& now,
                                      i32 oldLine, i32 newLine) {
    struct Case {
        bool meets;
        bool otherPair;
        bool oldForward;
        bool newForward;
    };
    const Case cases[] = {
        {old.last == now.first, old.first == now.last, true, true},
        {old.first == now.first, old.last == now.last, false, true},
        {old.first == now.last, old.last == now.first, false, false},
        {old.last == now.last, old.first == now.first, true, false},
    };
    for (const Case& c : cases) {
        if (!c.meets) continue;
        if (c.otherPair) return std::nullopt;
        return Passage{c.oldForward ? oldLine : -oldLine, c.newForward ? newLine : -newLine};
    }
    return std::nullopt;
}

}  // namespace

i32 jDrawContext::OnEdgeTransit(i32 fromEdge, i32 toEdge, i32 routeSteps) {
    if (fromEdge == toEdge || fromEdge == 0 || toEdge == 0) return 0;
    jCtxChart* routing = GetLoadedRoutingChart();
    jRouter* router = routing != nullptr ? GetChartRouter(*routing) : nullptr;
    if (router == nullptr) return 0;

    // Route steps carry the opposite sign of the direction of travel.
    const i64 from = routeSteps != 0 ? -i64{fromEdge} : i64{fromEdge};
    const i64 to = routeSteps != 0 ? -i64{toEdge} : i64{toEdge};
    const u32 oldLine = LineOf(from);
    const u32 newLine = LineOf(to);
    const auto oldEnds = EndsOf(*routing, oldLine);
    const auto newEnds = EndsOf(*routing, newLine);
    if (!oldEnds || !newEnds) return 0;

    Passage passage;
    i32 answer = 0;
    if (routeSteps != 0) {
        const IntPoint exit = from > 0 ? oldEnds->last : oldEnds->first;
        const IntPoint entry = to > 0 ? newEnds->first : newEnds->last;
        if (exit != entry) {
            const ScopedLock lock(TransitsLock());
            if (lock.held() && !navigation.edgeTransits.empty())
                navigation.edgeTransits[0].edge = 0;
            return 0;
        }
        passage = {static_cast<i32>(from), static_cast<i32>(to)};
    } else {
        const auto matched = MatchedPassage(*oldEnds, *newEnds, static_cast<i32>(oldLine),
                                            static_cast<i32>(newLine));
        if (!matched) return 0;
        passage = *matched;
        answer = passage.to > 0 ? -1 : 1;
    }

    const u32 now = jWinContext::CurrentLocalTime();
    const ScopedLock lock(TransitsLock());
    if (!lock.held()) return answer;
    try {
        if (!navigation.edgeTransits.empty() && navigation.edgeTransits[0].edge == passage.from) {
            EdgeTransit& open = navigation.edgeTransits[0];
            open.endTime = now;
            // A clock set back gives no duration: nothing is learnt of the speed.
            if (now > open.startTime) {
                const f64 metresPerUnit =
                    routing->GetScale() / (routing->GetGeoParameter() * 1000.0);
                const f64 length = router->GetLineLength(oldLine) * metresPerUnit;
                const u8 speedClass = passage.from > 0 ? router->ForwardSpeedClass(oldLine)
                                                       : router->BackwardSpeedClass(oldLine);
                const f64 classSpeed = speedClass * kMetresPerSecondPerKmh;
                const f64 achieved = length / (now - open.startTime);
                lengthSum += length;
                classSpeedSum += classSpeed * length;
                achievedSpeedSum += std::min(achieved, classSpeed) * length;
            }
            const bool keepOldest =
                navigation.edgeTransits.size() < NavigationState::kMaxEdgeTransits &&
                i64{now} - i64{navigation.edgeTransits.back().endTime} < kTransitAgeSeconds;
            if (keepOldest) {
                navigation.edgeTransits.insert(navigation.edgeTransits.begin(), EdgeTransit{});
            } else {
                std::rotate(navigation.edgeTransits.begin(), navigation.edgeTransits.end() - 1,
                            navigation.edgeTransits.end());
            }
        } else if (navigation.edgeTransits.empty()) {
            navigation.edgeTransits.emplace_back();
        }
        navigation.edgeTransits[0] = {now, 0, passage.to};
    } catch (const std::bad_alloc&) {
        TrimEdgeTransits(true);
    }
    return answer;
}

std::span<const EdgeTransit> jDrawContext::GetEdgeTransits() const {
    if (navigation.edgeTransits.size() < 2 || !KeepsRoadRules()) return {};
    return std::span<const EdgeTransit>(navigation.edgeTransits).subspan(1);
}

bool jDrawContext::AddJamReport(const EdgeTransit& report) {
    const ScopedLock lock(TransitsLock());
    if (!lock.held()) return false;
    try {
        if (navigation.edgeTransits.empty()) {
            navigation.edgeTransits.push_back({jWinContext::CurrentLocalTime(), 0, report.edge});
        }
        if (navigation.edgeTransits.size() >= NavigationState::kMaxEdgeTransits)
            navigation.edgeTransits.erase(navigation.edgeTransits.end() - 1);
        navigation.edgeTransits.push_back(report);
        return true;
    } catch (const std::bad_alloc&) {
        TrimEdgeTransits(true);
        return false;
    }
}

void jDrawContext::TrimEdgeTransits(bool all) {
    if (all) {
        navigation.edgeTransits.clear();
        navigation.edgeTransits.shrink_to_fit();
    } else if (navigation.edgeTransits.size() > 1) {
        navigation.edgeTransits.resize(1);
    }
}

}  // namespace mv
