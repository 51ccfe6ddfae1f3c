// Routes on the sample map: the search alone (start and finish attached, the graph searched)
// and the whole calculation (both ends matched, searched, the start placed on the route).
#include <benchmark/benchmark.h>

#include <algorithm>

#include <memory>
#include <vector>

#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/context/win_context.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/match_candidates.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "sample_map.h"

namespace {

struct RouteEnds {
    mv::GeoPoint from;
    mv::GeoPoint to;
};
// Ruggell to Balzers, Vaduz to Schaan, Triesenberg to Eschen.
const RouteEnds kRoutes[] = {
    {{47.2380 * mv::kRadiansPerDegree, 9.5250 * mv::kRadiansPerDegree},
     {47.0660 * mv::kRadiansPerDegree, 9.5030 * mv::kRadiansPerDegree}},
    {{47.1410 * mv::kRadiansPerDegree, 9.5215 * mv::kRadiansPerDegree},
     {47.1650 * mv::kRadiansPerDegree, 9.5100 * mv::kRadiansPerDegree}},
    {{47.1180 * mv::kRadiansPerDegree, 9.5430 * mv::kRadiansPerDegree},
     {47.2110 * mv::kRadiansPerDegree, 9.5220 * mv::kRadiansPerDegree}},
};

class BenchContext final : public mv::jWinContext {
public:
    explicit BenchContext(mv::platform::PowerNotifications& power) : jWinContext(power) {}
    mv::u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(mv::i32) override {}
};

// The sample map with its routing chart, opened once for every benchmark.
struct SampleMap {
    mv::platform::PowerNotifications power;
    BenchContext context{power};
    mv::jCtxChart* chart = nullptr;
    mv::jRouter* router = nullptr;

    SampleMap() {
        if (context.OpenDocument(mv::platform::Utf8ToUtf16(mv::bench::SampleMapPath().string())) !=
            0)
            return;
        chart = context.LoadRoutingChart();
        router = chart != nullptr ? context.GetChartRouter(*chart) : nullptr;
    }
};

SampleMap& Map() {
    static SampleMap map;
    return map;
}

struct MatchedEnd {
    mv::u32 line = 0;
    mv::DoublePoint point;
    mv::i32 offset = 0;
};

MatchedEnd Match(const mv::jChart& chart, mv::GeoPoint end) {
    mv::DoublePoint plane;
    chart.Geo()->Forward(end.latitude, end.longitude, plane);
    MatchedEnd matched;
    mv::CollectMatchCandidates(chart, plane.x, plane.y, 1, {&matched.line, 1}, {&matched.point, 1},
                               {&matched.offset, 1}, {}, 1e10);
    return matched;
}

// The route's length in kilometres as the route drawing measures it.
double RouteKilometres(SampleMap& map) {
    auto* presentation = dynamic_cast<mv::jPresInform*>(map.chart->presentation.get());
    if (presentation == nullptr) return 0.0;
    mv::i32 count = 0;
    presentation->GetRoutePolyline(count);
    return mv::RouteView(*map.router).RouteLength() * map.router->MetresPerUnit() / 1000.0;
}

void BM_RouteSearch(benchmark::State& state) {
    SampleMap& map = Map();
    if (map.router == nullptr) {
        state.SkipWithError("the sample map is missing; build it first");
        return;
    }
    const RouteEnds& ends = kRoutes[state.range(0)];
    const MatchedEnd from = Match(*map.chart, ends.from);
    const MatchedEnd to = Match(*map.chart, ends.to);
    for (auto _ : state) {
        map.router->AttachStart(from.line, from.offset, 0, {});
        map.router->AttachFinish(to.line, to.offset);
        benchmark::DoNotOptimize(map.router->FindRoute({}));
    }
    state.counters["nodes"] = map.router->NodesTaken();
    state.counters["km"] = RouteKilometres(map);
}
BENCHMARK(BM_RouteSearch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_RouteCalculation(benchmark::State& state) {
    SampleMap& map = Map();
    if (map.router == nullptr) {
        state.SkipWithError("the sample map is missing; build it first");
        return;
    }
    const RouteEnds& ends = kRoutes[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            map.context.CalculateRoute(*map.chart, ends.from, ends.to, mv::kNoHeading));
    }
    state.counters["nodes"] = map.router->NodesTaken();
    state.counters["km"] = RouteKilometres(map);
}
BENCHMARK(BM_RouteCalculation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

// The edge choice without a route over 10,000 positions near the sample map's roads (a few metres
// off the first point of each road line in turn, at 36 km/h on varied courses): every fix tests
// the box of every road line.
void BM_EdgeChoice(benchmark::State& state) {
    SampleMap& map = Map();
    if (map.router == nullptr) {
        state.SkipWithError("the sample map is missing; build it first");
        return;
    }
    std::vector<mv::GeoPoint> positions;
    for (mv::u32 line = 1; positions.size() < 10000;
         line = line % (map.chart->LineCount() - 1) + 1) {
        if (map.router->DirectionCode(line) == mv::kNotRoad) continue;
        const mv::IntPoint first = mv::GetLinePoint(map.chart->GetLine(line), 0);
        mv::GeoPoint at;
        map.chart->Geo()->Inverse(first.x + 40.0, first.y + 30.0, at);
        positions.push_back(at);
    }
    mv::i64 matched = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        {
            const mv::ScopedLock position(map.context.PositionLock());
            if (!position.held()) {
                state.SkipWithError("the position lock was refused");
                return;
            }
            map.context.navigation.position.predicted = positions[next];
            map.context.navigation.position.course = static_cast<double>((next * 37) % 360);
            map.context.navigation.position.speed = 10.0;
        }
        matched += map.context.ChooseRoadEdge(map.chart) != 0;
        next = (next + 1) % positions.size();
    }
    state.counters["matched_share"] = static_cast<double>(matched) /
                                      static_cast<double>(std::max<mv::i64>(state.iterations(), 1));
}
BENCHMARK(BM_EdgeChoice)->Unit(benchmark::kMicrosecond);
